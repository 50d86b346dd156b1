// The document model: characters counted as Word counts them, and a document
// read and written again keeps what the engine does not model.
#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Xml.h"
#include "platform/word/WordError.h"
#include "tests/platform/word/ZipFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using namespace quillo::word::model;

namespace {

const char* const kTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="bin" ContentType="application/octet-stream"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
const char* const kRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

QByteArray documentWith(const QByteArray& body)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:x="urn:example:unknown"><w:body>)") +
           body + "</w:body></w:document>";
}

std::unique_ptr<DocumentModel> modelOf(const QByteArray& body)
{
    return DocumentModel::fromBytes(test::zipOf({{"[Content_Types].xml", kTypes},
                                                 {"_rels/.rels", kRels},
                                                 {"word/document.xml", documentWith(body)},
                                                 {"custom/data.bin", QByteArray("\x01\x02\x03", 3)}}),
                                    QStringLiteral("t.docx"));
}

QString visible(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
    return out;
}

}  // namespace

TEST(Model, BlankDocumentIsOneFinalParagraphMark)
{
    auto m = DocumentModel::blank();
    EXPECT_EQ(visible(m->main().text()), QStringLiteral("<13>"));
}

TEST(Model, CharactersAreCountedAsWordCountsThem)
{
    struct Case { const char* body; const char* text; };
    const Case cases[] = {
        {"<w:p><w:r><w:t>Hello</w:t></w:r></w:p>", "Hello<13>"},
        {"<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p>", "a<9>b<11>c<13>"},
        {"<w:p><w:r><w:t>a</w:t><w:br w:type=\"page\"/></w:r></w:p><w:p/>", "a<12><13><13>"},
        {"<w:p><w:r><w:t>a</w:t></w:r><w:pPr><w:sectPr/></w:pPr></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>", "a<12>b<13>"},
        {"<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>",
         "<19> PAGE <20>3<21><13>"},
        {"<w:p><w:fldSimple w:instr=\" SEQ Table \"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>", "<19> SEQ Table <20>1<21><13>"},
        {"<w:p><w:r><w:t xml:space=\"preserve\"> </w:t></w:r></w:p>", " <13>"},
        {"<w:p><w:r><w:t>x</w:t><w:footnoteReference w:id=\"5\"/></w:r></w:p>", "x<2><13>"},
        {"<w:p><w:hyperlink w:anchor=\"b\"><w:r><w:t>link</w:t></w:r></w:hyperlink></w:p>", "link<13>"},
        {"", "<13>"},
    };
    for (const Case& c : cases) {
        auto m = modelOf(c.body);
        EXPECT_EQ(visible(m->main().text()), QString::fromUtf8(c.text)) << c.body;
    }
}

TEST(Model, SavedAndReopenedKeepsTextFormattingAndUnknownContent)
{
    const QByteArray body =
        "<x:block>kept block</x:block>"
        "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/><w:x-unknown w:a=\"1\"/><w:jc w:val=\"center\"/></w:pPr>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"start\"/><w:r><w:rPr><w:b/><w:i/></w:rPr><w:t>Bold</w:t></w:r>"
        "<w:bookmarkEnd w:id=\"0\"/><w:proofErr w:type=\"spellStart\"/><w:r><w:t xml:space=\"preserve\"> plain</w:t></w:r>"
        "<w:hyperlink w:anchor=\"start\" w:history=\"1\"><w:r><w:t>go</w:t></w:r></w:hyperlink></w:p>"
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DATE </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>2026</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
        "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\"/></w:sectPr>";
    auto m = modelOf(body);
    const QString before = m->main().text();
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("rt.docx"));
    m->save(path);
    auto r = DocumentModel::open(path);
    EXPECT_EQ(visible(r->main().text()), visible(before));
    EXPECT_EQ(visible(before), QStringLiteral("Bold plaingo<13><19> DATE <20>2026<21><13>"));
    // Formatting of runs and paragraphs.
    EXPECT_EQ(r->runFormats.at(r->main().attr(0).run).onOff("w:b"), std::optional<bool>(true));
    EXPECT_FALSE(r->runFormats.at(r->main().attr(5).run).has("w:b"));
    const ParaFormat& pf = r->paraFormats.at(r->main().attr(12).para);
    EXPECT_EQ(pf.val("w:pStyle"), std::optional<QString>(QStringLiteral("Heading1")));
    EXPECT_EQ(pf.val("w:jc"), std::optional<QString>(QStringLiteral("center")));
    EXPECT_TRUE(pf.has("w:x-unknown"));
    // Bookmarks, hyperlinks and the kept XML.
    ASSERT_EQ(r->main().bookmarks().size(), 1u);
    EXPECT_EQ(r->main().bookmarks()[0].name, QStringLiteral("start"));
    EXPECT_EQ(r->main().bookmarks()[0].start, 0);
    EXPECT_EQ(r->main().bookmarks()[0].end, 4);
    EXPECT_EQ(r->hyperlinks.at(r->main().attr(10).link).value("w:anchor"), QStringLiteral("start"));
    const QByteArray xml = r->package().part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains("<x:block>kept block</x:block>"));
    EXPECT_TRUE(xml.contains("<w:proofErr w:type=\"spellStart\"/>"));
    EXPECT_TRUE(xml.contains("w:right=\"1800\""));
    EXPECT_TRUE(xml.contains("xmlns:x=\"urn:example:unknown\""));
    EXPECT_EQ(r->package().part(QStringLiteral("custom/data.bin")), QByteArray("\x01\x02\x03", 3));
}

TEST(Model, DocumentsWithoutAMainPartAreRefused)
{
    const struct { std::vector<std::pair<const char*, QByteArray>> entries; const char* why; } cases[] = {
        {{{"[Content_Types].xml", kTypes}, {"word/document.xml", documentWith("")}}, "no main document part"},
        {{{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}}, "word/document.xml is missing"},
        {{{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}, {"word/document.xml", "<w:document><w:body>"}},
         "word/document.xml is damaged"},
    };
    for (const auto& c : cases) {
        try {
            DocumentModel::fromBytes(test::zipOf(c.entries), QStringLiteral("bad.docx"));
            ADD_FAILURE() << c.why;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), wdErrBadFile);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.why))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("bad.docx")));
        }
    }
}

TEST(Model, ControlCharactersInValuesAreEscapedAsWordWritesThem)
{
    const struct { QString raw; QString escaped; } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a\rb"), QStringLiteral("a_x000D_b")},
        {QString(QChar(1)) + QStringLiteral("x"), QStringLiteral("_x0001_x")},
        {QStringLiteral("_x0041_"), QStringLiteral("_x005F_x0041_")},
        {QStringLiteral("tab\there\n"), QStringLiteral("tab_x0009_here_x000A_")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xml::escapeControl(c.raw), c.escaped);
        EXPECT_EQ(xml::unescapeControl(c.escaped), c.raw);
    }
}

TEST(Model, TextOutsideTheBasicPlaneSurvivesSavingAndSavingAgain)
{
    // U+1F600 and U+1D11E are two UTF-16 units each; they must reach the file
    // as one four-byte UTF-8 character, not as two broken halves.
    const QString text = QStringLiteral("Smile \U0001F600 clef \U0001D11E end");
    auto m = modelOf("<w:p><w:r><w:t xml:space=\"preserve\">" + text.toUtf8() + "</w:t></w:r></w:p>"
                     "<w:p><w:r><w:t>second</w:t></w:r></w:p>");
    const QByteArray first = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("a.docx"))
                                 ->package().part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(first.contains(text.toUtf8())) << first.constData();
    auto r = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("b.docx"));
    EXPECT_EQ(r->main().text(), text + QChar(ch::ParagraphMark) + QStringLiteral("second") + QChar(ch::ParagraphMark));
    EXPECT_EQ(r->package().part(QStringLiteral("word/document.xml")), first);
}
