// Hyperlinks in every story: the main text, headers and footers, footnotes
// and endnotes. A link's relationship id means something only in the
// relationships of the part its story is kept in, so each saved part must
// carry its own links' targets, and links in files from other writers (whose
// ids clash across parts) must read back with their own addresses.
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Sections.h"
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/References.h"
#include "platform/word/package/Package.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSet>

#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace quillo;
using namespace quillo::word;

namespace {

const QString kLinks = QStringLiteral(QUILLO_WORD_TESTDATA "/lo-links.docx");

// For each XML part of a saved package, the addresses its w:hyperlink
// elements lead to through the part's own relationships; an id the part's
// relationships lack shows as "unresolved rIdN".
std::map<QString, QStringList> linkTargetsByPart(const QString& file)
{
    Package p = Package::open(file);
    std::map<QString, QStringList> out;
    for (const QString& part : p.partNames()) {
        if (!part.endsWith(QLatin1String(".xml")) || part.startsWith(QLatin1String("[")))
            continue;
        const QByteArray data = p.part(part);
        pugi::xml_document doc;
        if (!doc.load_buffer(data.constData(), size_t(data.size())))
            continue;
        for (const pugi::xpath_node& n : doc.select_nodes("//w:hyperlink[@r:id]")) {
            const QString id = QString::fromUtf8(n.node().attribute("r:id").value());
            const auto rel = p.relationshipById(part, id);
            out[part].append(rel && rel->type == reltype::hyperlink ? rel->target : QStringLiteral("unresolved ") + id);
        }
    }
    return out;
}

// The text range of one story of a document, by the story's kind.
struct StoryCase {
    const char* name;
    const char* part;  // the saved part's name starts with this
    int storyType;
    std::function<RangePtr(Document&)> text;  // the story's text as it is
    std::function<RangePtr(Document&)> make;  // makes the story and answers its text range
};

RangePtr headerFooter(Document& doc, bool footer, int index)
{
    SectionPtr s = doc.Sections()->Item(1);
    return (footer ? s->Footers() : s->Headers())->Item(index)->Range();
}

const StoryCase kStories[] = {
    {"main", "word/document.xml", wdMainTextStory, [](Document& d) { return d.Content(); },
     [](Document& d) { return d.Range(0, 0); }},
    {"primary header", "word/header", wdPrimaryHeaderStory, [](Document& d) { return headerFooter(d, false, 1); },
     [](Document& d) { return headerFooter(d, false, 1); }},
    {"first-page footer", "word/footer", wdFirstPageFooterStory, [](Document& d) { return headerFooter(d, true, 2); },
     [](Document& d) {
         d.Sections()->Item(1)->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
         return headerFooter(d, true, 2);
     }},
    {"footnote", "word/footnotes.xml", wdFootnotesStory, [](Document& d) { return d.Footnotes()->Item(1)->Range(); },
     [](Document& d) { return d.Footnotes()->Add(d.Range(4, 4))->Range(); }},
    {"endnote", "word/endnotes.xml", wdEndnotesStory, [](Document& d) { return d.Endnotes()->Item(1)->Range(); },
     [](Document& d) { return d.Endnotes()->Add(d.Range(4, 4))->Range(); }},
};

}  // namespace

TEST(Hyperlinks, InEveryStorySavedAgainstTheirOwnPart)
{
    const QString address = QStringLiteral("https://example.org/marlow?story=1&x=2");
    for (const StoryCase& c : kStories) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        auto [app, doc] = test::newDocument();
        doc->Range(0, 0)->setText(QStringLiteral("Body text."));
        // A link in the main text too, so a wrong part's relationships would show.
        doc->Hyperlinks()->Add(doc->Range(0, 4), QStringLiteral("https://example.org/body"));
        RangePtr text = c.make(*doc);
        text->setText(QStringLiteral("Hint from Professor Marlow"));
        EXPECT_EQ(text->StoryType(), c.storyType);
        RangePtr anchor = text->Duplicate();
        anchor->SetRange(text->Start() + 10, text->Start() + 26);
        HyperlinkPtr link = text->Hyperlinks()->Add(anchor, address);
        EXPECT_EQ(link->Address(), address);
        EXPECT_EQ(link->TextToDisplay(), QStringLiteral("Professor Marlow"));

        const QString file = dir.file(QStringLiteral("links.docx"));
        doc->SaveAs(file);
        // The part the story is kept in leads to the address through its own
        // relationships; no link anywhere points nowhere.
        const auto targets = linkTargetsByPart(file);
        bool found = false;
        for (const auto& [part, list] : targets) {
            for (const QString& t : list)
                EXPECT_FALSE(t.startsWith(QLatin1String("unresolved")))
                    << part.toStdString() << ": " << t.toStdString();
            if (part.startsWith(QLatin1String(c.part)) && list.contains(address))
                found = true;
        }
        EXPECT_TRUE(found) << "no link to the address in " << c.part;
        EXPECT_EQ(targets.at(QStringLiteral("word/document.xml")).contains(address), c.storyType == wdMainTextStory);

        DocumentPtr back = Application::create()->Documents()->Open(file);
        RangePtr again = c.text(*back);
        EXPECT_TRUE(again->Text().startsWith(QStringLiteral("Hint from Professor Marlow")))
            << again->Text().toStdString();
        // The main text holds the body's link behind the new one.
        HyperlinksPtr links = again->Hyperlinks();
        ASSERT_EQ(links->Count(), c.storyType == wdMainTextStory ? 2 : 1);
        EXPECT_EQ(links->Item(1)->Address(), address);
        EXPECT_EQ(links->Item(1)->TextToDisplay(), QStringLiteral("Professor Marlow"));
        const int body = back->Hyperlinks()->Count();
        EXPECT_EQ(back->Hyperlinks()->Item(body)->Address(), QStringLiteral("https://example.org/body"));
    }
}

// data/lo-links.docx: data/lo-links.fodt converted with soffice --convert-to
// docx. Every part numbers its relationships from rId1, so the header's,
// footer's and notes' link ids are the main part's styles relationship.
TEST(Hyperlinks, AnotherWritersLinksReadAndSavedInEachStory)
{
    struct Expected {
        const char* story;
        std::function<RangePtr(Document&)> text;
        const char* shown;
        const char* address;
    };
    const Expected expected[] = {
        {"main", [](Document& d) { return d.Content(); }, "Body link", "https://example.org/body"},
        {"header", [](Document& d) { return headerFooter(d, false, 1); }, "Header link", "https://example.org/header"},
        {"footer", [](Document& d) { return headerFooter(d, true, 1); }, "Footer link", "https://example.org/footer"},
        {"footnote", [](Document& d) { return d.Footnotes()->Item(1)->Range(); }, "Footnote link",
         "https://example.org/footnote"},
        {"endnote", [](Document& d) { return d.Endnotes()->Item(1)->Range(); }, "Endnote link",
         "https://example.org/endnote"},
    };
    auto check = [&](Document& doc) {
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.story);
            HyperlinksPtr links = e.text(doc)->Hyperlinks();
            ASSERT_EQ(links->Count(), 1);
            EXPECT_EQ(links->Item(1)->Address(), QString::fromUtf8(e.address));
            EXPECT_EQ(links->Item(1)->TextToDisplay(), QString::fromUtf8(e.shown));
        }
    };
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(kLinks);
    check(*doc);

    // Saved with an edit in every story, the links still lead where they did.
    test::TempDir dir;
    for (const Expected& e : expected)
        e.text(*doc)->InsertBefore(QStringLiteral("New "));
    const QString file = dir.file(QStringLiteral("resaved.docx"));
    doc->SaveAs(file);
    const auto targets = linkTargetsByPart(file);
    const std::map<QString, QStringList> want = {
        {QStringLiteral("word/document.xml"), {QStringLiteral("https://example.org/body")}},
        {QStringLiteral("word/header1.xml"), {QStringLiteral("https://example.org/header")}},
        {QStringLiteral("word/footer1.xml"), {QStringLiteral("https://example.org/footer")}},
        {QStringLiteral("word/footnotes.xml"), {QStringLiteral("https://example.org/footnote")}},
        {QStringLiteral("word/endnotes.xml"), {QStringLiteral("https://example.org/endnote")}},
    };
    EXPECT_EQ(targets, want);
    // The parts' own relationships are kept as they were (no duplicates).
    Package saved = Package::open(file);
    EXPECT_EQ(saved.relationships(QStringLiteral("word/header1.xml")).size(), 1);
    EXPECT_EQ(saved.relationships(QStringLiteral("word/footnotes.xml")).size(), 1);
    check(*Application::create()->Documents()->Open(file));
}

TEST(Hyperlinks, MovedBetweenStoriesFollowsItsStory)
{
    // A link copied from the main text into a footnote and a header is
    // saved against the notes' and the header's relationships.
    test::TempDir dir;
    auto [app, doc] = test::newDocument();
    doc->Range(0, 0)->setText(QStringLiteral("See Marlow."));
    doc->Hyperlinks()->Add(doc->Range(4, 10), QStringLiteral("https://example.org/marlow"));
    FootnotePtr note = doc->Footnotes()->Add(doc->Range(11, 11), QString(), QStringLiteral("Note: "));
    RangePtr header = headerFooter(*doc, false, 1);
    header->setText(QStringLiteral("Head: "));
    doc->Range(4, 10)->Copy();
    RangePtr inNote = note->Range();
    inNote->Collapse(wdCollapseEnd);
    inNote->Paste();
    RangePtr inHeader = headerFooter(*doc, false, 1);
    inHeader->SetRange(6, 6);
    inHeader->Paste();
    // The main text's link goes, so only the copies hold the address.
    doc->Hyperlinks()->Item(1)->Delete();

    const QString file = dir.file(QStringLiteral("moved.docx"));
    doc->SaveAs(file);
    const auto targets = linkTargetsByPart(file);
    EXPECT_EQ(targets.count(QStringLiteral("word/document.xml")), 0u);
    EXPECT_EQ(targets.at(QStringLiteral("word/footnotes.xml")),
              QStringList{QStringLiteral("https://example.org/marlow")});
    bool inHeaderPart = false;
    for (const auto& [part, list] : targets)
        if (part.startsWith(QLatin1String("word/header")))
            inHeaderPart = list == QStringList{QStringLiteral("https://example.org/marlow")};
    EXPECT_TRUE(inHeaderPart);

    DocumentPtr back = Application::create()->Documents()->Open(file);
    EXPECT_EQ(back->Hyperlinks()->Count(), 0);
    ASSERT_EQ(back->Footnotes()->Item(1)->Range()->Hyperlinks()->Count(), 1);
    EXPECT_EQ(back->Footnotes()->Item(1)->Range()->Hyperlinks()->Item(1)->Address(),
              QStringLiteral("https://example.org/marlow"));
    ASSERT_EQ(headerFooter(*back, false, 1)->Hyperlinks()->Count(), 1);
    EXPECT_EQ(headerFooter(*back, false, 1)->Hyperlinks()->Item(1)->TextToDisplay(), QStringLiteral("Marlow"));
}

TEST(Hyperlinks, AddedToAPartThatNeverDeclaredTheRelationshipsPrefix)
{
    // Another writer's footer without links has no xmlns:r on its root; a
    // link added there needs it, or the saved part is not well-formed.
    test::TempDir dir;
    Package p = Package::open(kLinks);
    const QString footerPart = QStringLiteral("word/footer1.xml");
    QByteArray footer = p.part(footerPart);
    footer.replace(" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"", "");
    const qsizetype a = footer.indexOf("<w:hyperlink"), b = footer.indexOf("</w:hyperlink>");
    ASSERT_TRUE(a > 0 && b > a);
    footer.remove(a, b + 14 - a);
    ASSERT_FALSE(footer.contains("xmlns:r="));
    p.setPart(footerPart, footer);
    p.removeRelationship(footerPart, QStringLiteral("rId1"));
    const QString source = dir.file(QStringLiteral("plain-footer.docx"));
    p.save(source);

    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(source);
    RangePtr text = headerFooter(*doc, true, 1);
    ASSERT_EQ(text->Hyperlinks()->Count(), 0);
    RangePtr anchor = text->Duplicate();
    anchor->Collapse(wdCollapseStart);
    text->Hyperlinks()->Add(anchor, QStringLiteral("https://example.org/new"), QString(), QString(),
                            QStringLiteral("New link"));
    const QString file = dir.file(QStringLiteral("saved.docx"));
    doc->SaveAs(file);

    Package saved = Package::open(file);
    const QByteArray xml = saved.part(footerPart);
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(xml.constData(), size_t(xml.size())));
    EXPECT_STREQ(parsed.document_element().attribute("xmlns:r").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    EXPECT_EQ(linkTargetsByPart(file).at(footerPart), QStringList{QStringLiteral("https://example.org/new")});
    DocumentPtr back = Application::create()->Documents()->Open(file);
    ASSERT_EQ(headerFooter(*back, true, 1)->Hyperlinks()->Count(), 1);
    EXPECT_EQ(headerFooter(*back, true, 1)->Hyperlinks()->Item(1)->Address(),
              QStringLiteral("https://example.org/new"));
}

// Bookmark ids are unique across the whole document, as Word wants them:
// bookmarks in the main text, in two notes (written one note at a time) and
// in a header must not repeat an id, and every bookmark reads back.
TEST(Bookmarks, IdsAreUniqueAcrossEveryPart)
{
    test::TempDir dir;
    auto [app, doc] = test::newDocument();
    doc->Range(0, 0)->setText(QStringLiteral("Body text here."));
    doc->Bookmarks()->Add(QStringLiteral("inBody"), doc->Range(0, 4));
    RangePtr first = doc->Footnotes()->Add(doc->Range(4, 4))->Range();
    first->setText(QStringLiteral("First note."));
    first->Bookmarks()->Add(QStringLiteral("inFirstNote"), first);
    RangePtr second = doc->Footnotes()->Add(doc->Range(9, 9))->Range();
    second->setText(QStringLiteral("Second note."));
    second->Bookmarks()->Add(QStringLiteral("inSecondNote"), second);
    RangePtr header = headerFooter(*doc, false, 1);
    header->setText(QStringLiteral("Running head"));
    header->Bookmarks()->Add(QStringLiteral("inHeader"), header);
    const QString file = dir.file(QStringLiteral("bookmarks.docx"));
    doc->SaveAs(file);

    Package p = Package::open(file);
    QStringList ids;
    QStringList names;
    for (const QString& part : p.partNames()) {
        if (!part.endsWith(QLatin1String(".xml")))
            continue;
        const QByteArray data = p.part(part);
        pugi::xml_document x;
        if (!x.load_buffer(data.constData(), size_t(data.size())))
            continue;
        for (const pugi::xpath_node& n : x.select_nodes("//w:bookmarkStart")) {
            ids << QString::fromUtf8(n.node().attribute("w:id").value());
            names << QString::fromUtf8(n.node().attribute("w:name").value());
        }
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"inBody", "inFirstNote", "inHeader", "inSecondNote"}));
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << ids.join(u',').toStdString();

    DocumentPtr back = Application::create()->Documents()->Open(file);
    EXPECT_EQ(back->Footnotes()->Item(2)->Range()->Bookmarks()->Item(QStringLiteral("inSecondNote"))->Range()->Text(),
              QStringLiteral("Second note."));
}
