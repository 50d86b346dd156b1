// The document model: characters counted as Word counts them, and a document
// read and written again keeps what the engine does not model.
#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/model/Xml.h"
#include "platform/word/WordError.h"
#include "tests/platform/word/PackageCheck.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/ZipFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using namespace quillo::word::model;
using quillo::test::visible;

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
    return QByteArray(
               R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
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

}  // namespace

TEST(Model, BlankDocumentIsOneFinalParagraphMark)
{
    auto m = DocumentModel::blank();
    EXPECT_EQ(visible(m->main().text()), QStringLiteral("<13>"));
}

TEST(Model, CharactersAreCountedAsWordCountsThem)
{
    struct Case {
        const char* body;
        const char* text;
    };
    const Case cases[] = {
        {"<w:p><w:r><w:t>Hello</w:t></w:r></w:p>", "Hello<13>"},
        {"<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p>", "a<9>b<11>c<13>"},
        {"<w:p><w:r><w:t>a</w:t><w:br w:type=\"page\"/></w:r></w:p><w:p/>", "a<12><13><13>"},
        {"<w:p><w:r><w:t>a</w:t></w:r><w:pPr><w:sectPr/></w:pPr></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>",
         "a<12>b<13>"},
        {"<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> PAGE "
         "</w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar "
         "w:fldCharType=\"end\"/></w:r></w:p>",
         "<19> PAGE <20>3<21><13>"},
        {"<w:p><w:fldSimple w:instr=\" SEQ Table \"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>",
         "<19> SEQ Table <20>1<21><13>"},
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
        "<w:bookmarkEnd w:id=\"0\"/><w:proofErr w:type=\"spellStart\"/><w:r><w:t xml:space=\"preserve\"> "
        "plain</w:t></w:r>"
        "<w:hyperlink w:anchor=\"start\" w:history=\"1\"><w:r><w:t>go</w:t></w:r></w:hyperlink></w:p>"
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DATE </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>2026</w:t></w:r><w:r><w:fldChar "
        "w:fldCharType=\"end\"/></w:r></w:p>"
        "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" "
        "w:left=\"1800\"/></w:sectPr>";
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
    const struct {
        std::vector<std::pair<const char*, QByteArray>> entries;
        const char* why;
    } cases[] = {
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

// A damaged part that the engine reads only when it needs it (the settings,
// the styles, the numbering) refuses the file as it opens, naming the part:
// read later, its refusal came out of the drawing of a page and ended the
// program.
TEST(Model, DocumentsWithADamagedPartReadLaterAreRefusedAsTheyOpen)
{
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?><Relationships )"
                            R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                            R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                            R"(relationships/%1" Target="%1.xml"/></Relationships>)";
    const struct {
        const char* type;
        const char* why;
    } cases[] = {
        {"settings", "the part word/settings.xml is damaged"},
        {"styles", "the part word/styles.xml is damaged"},
        {"numbering", "the part word/numbering.xml is damaged"},
    };
    for (const auto& c : cases) {
        const QByteArray part = QByteArray("word/") + c.type + ".xml";
        const std::vector<std::pair<const char*, QByteArray>> entries = {
            {"[Content_Types].xml", kTypes},
            {"_rels/.rels", kRels},
            {"word/document.xml", documentWith("<w:p><w:r><w:t>x</w:t></w:r></w:p>")},
            {"word/_rels/document.xml.rels", QString::fromUtf8(rels).arg(QLatin1String(c.type)).toUtf8()},
            {part.constData(), "<w:root><w:unclosed>"}};
        try {
            DocumentModel::fromBytes(test::zipOf(entries), QStringLiteral("bad.docx"));
            ADD_FAILURE() << c.why;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), wdErrBadFile);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.why))) << e.description().toStdString();
        }
    }
}

// Files this engine does not read are refused saying what they are: a
// Strict Open XML Document (by its relationships or by its namespaces), a
// document encrypted with a password (an OLE compound file holding the
// stream EncryptedPackage), and a part the file relates to but lacks.
TEST(Model, DocumentsOfFormsNotReadAreRefusedSayingWhichForm)
{
    const QByteArray strictRels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
    const QByteArray strictMain =
        R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://purl.oclc.org/ooxml/wordprocessingml/main">)"
        R"(<w:body><w:p/></w:body></w:document>)";
    const QByteArray notesRels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>)";
    // A compound file's header, then a directory entry's name as UTF-16LE.
    QByteArray encrypted = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0');
    for (char c : QByteArrayView("EncryptedPackage"))
        encrypted.append(c).append('\0');
    encrypted += QByteArray(512, '\0');
    QByteArray oleDoc = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(1024, '\0');  // a .doc of Word 97
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"Strict relationships",
         test::zipOf({{"[Content_Types].xml", kTypes}, {"_rels/.rels", strictRels}, {"word/document.xml", strictMain}}),
         "it is saved as a Strict Open XML Document, which is not read here"},
        {"Strict namespaces",
         test::zipOf({{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}, {"word/document.xml", strictMain}}),
         "it is saved as a Strict Open XML Document, which is not read here"},
        {"encrypted", encrypted, "it is encrypted (protected by a password to open)"},
        {"a compound file not encrypted", oleDoc, "it is not a Word document (not a zip package)"},
        {"a related part that is not there",
         test::zipOf({{"[Content_Types].xml", kTypes},
                      {"_rels/.rels", kRels},
                      {"word/_rels/document.xml.rels", notesRels},
                      {"word/document.xml", documentWith("<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>")}}),
         "the part word/footnotes.xml is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DocumentModel::fromBytes(c.bytes, QStringLiteral("other.docx"));
            ADD_FAILURE() << "opened";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), wdErrBadFile);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("The file other.docx cannot be opened: ") +
                                                   QString::fromUtf8(c.why)))
                << e.description().toStdString();
        }
    }
}

TEST(Model, ControlCharactersInValuesAreEscapedAsWordWritesThem)
{
    const struct {
        QString raw;
        QString escaped;
    } cases[] = {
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

namespace {

// The field marks (19, 20, 21) the saved XML holds, as a text such as "<19><20><21>".
QString fieldMarksIn(const QByteArray& xml)
{
    QString out;
    for (qsizetype at = xml.indexOf("w:fldCharType=\""); at >= 0; at = xml.indexOf("w:fldCharType=\"", at + 1)) {
        const QByteArray type = xml.mid(at + 15, 3);
        out += QStringLiteral("<%1>").arg(type == "beg" ? 19 : type == "sep" ? 20 : 21);
    }
    return out;
}

QString fieldMarksOf(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c == QChar(ch::FieldBegin) || c == QChar(ch::FieldSeparator) || c == QChar(ch::FieldEnd))
            out += QStringLiteral("<%1>").arg(c.unicode());
    return out;
}

}  // namespace

TEST(Model, BrokenMarksAreDroppedAndEveryCharacterOfTextKept)
{
    const QByteArray begin = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>";
    const QByteArray separate = "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
    const QByteArray end = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    auto t = [](const char* s) { return "<w:r><w:t>" + QByteArray(s) + "</w:t></w:r>"; };
    auto code = [](const char* s) {
        return "<w:r><w:instrText xml:space=\"preserve\">" + QByteArray(s) + "</w:instrText></w:r>";
    };
    struct Case {
        QByteArray body;
        const char* text;
    };
    const Case cases[] = {
        // Marks out of order: an end and a separator with no field open, then a begin that never ends.
        {"<w:p>" + t("a") + end + t("x") + separate + t("y") + begin + t("z") + "</w:p><w:p>" + t("next") + "</w:p>",
         "axyz<13>next<13>"},
        // A second separator; a field begun in one paragraph and never ended.
        {"<w:p>" + begin + code(" REF a ") + separate + t("r") + separate + t("s") + end + "</w:p><w:p>" + begin +
             code(" PAGE ") + separate + t("4") + "</w:p><w:p>" + t("tail") + "</w:p>",
         "<19> REF a <20>rs<21><13> PAGE 4<13>tail<13>"},
        // A field that never ends around one that does.
        {"<w:p>" + begin + code(" A ") + begin + code(" SEQ x ") + separate + t("1") + end + t("w") + "</w:p>",
         " A <19> SEQ x <20>1<21>w<13>"},
    };
    for (const Case& c : cases) {
        auto m = modelOf(c.body);
        EXPECT_EQ(visible(m->main().text()), QString::fromUtf8(c.text)) << c.body.constData();
        const QByteArray saved = m->toBytes();
        EXPECT_EQ(test::packageFaults(saved), QStringList()) << c.body.constData();
        auto r = DocumentModel::fromBytes(saved, QStringLiteral("r.docx"));
        EXPECT_EQ(visible(r->main().text()), QString::fromUtf8(c.text)) << c.body.constData();
        // Only the marks of whole fields are written, so Word reads no text as a field's code.
        const QByteArray xml = r->package().part(QStringLiteral("word/document.xml"));
        EXPECT_EQ(fieldMarksIn(xml), fieldMarksOf(m->main().text())) << xml.constData();
    }

    // Marks the program left without their field are not written either.
    auto m = modelOf("<w:p>" + t("ab") + "</w:p>");
    m->main().insert(1, QString(QChar(ch::FieldBegin)), CharAttr{});
    const QByteArray xml = m->toBytes();
    auto r = DocumentModel::fromBytes(xml, QStringLiteral("r.docx"));
    EXPECT_EQ(visible(r->main().text()), QStringLiteral("ab<13>"));
    EXPECT_FALSE(r->package().part(QStringLiteral("word/document.xml")).contains("fldChar"));
}

TEST(Model, BookmarksSharingAnIdAllKeepTheirText)
{
    auto m = modelOf("<w:p><w:bookmarkStart w:id=\"1\" w:name=\"m0\"/><w:r><w:t>b0</w:t></w:r>"
                     "<w:bookmarkStart w:id=\"1\" w:name=\"m1\"/><w:r><w:t>b1</w:t></w:r>"
                     "<w:bookmarkStart w:id=\"1\" w:name=\"m2\"/><w:r><w:t>b2</w:t></w:r><w:bookmarkEnd w:id=\"1\"/>"
                     "<w:r><w:t>after</w:t></w:r></w:p>");
    auto r = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("r.docx"));
    EXPECT_EQ(visible(r->main().text()), QStringLiteral("b0b1b2after<13>"));
    const struct {
        const char* name;
        int start, end;
    } expected[] = {{"m0", 0, 6}, {"m1", 2, 6}, {"m2", 4, 6}};
    ASSERT_EQ(r->main().bookmarks().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const model::Bookmark& b = r->main().bookmarks()[i];
        EXPECT_EQ(b.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(b.start, expected[i].start) << expected[i].name;
        EXPECT_EQ(b.end, expected[i].end) << expected[i].name;
    }
}

TEST(Model, ControlCharactersInTextNeverBecomeStructure)
{
    // A tab stays a tab, a line feed or carriage return reads as a blank,
    // any other control character as U+FFFD: no field, cell mark, page break
    // or paragraph comes out of text, and what is saved reads the same.
    const QString r = QString(QChar(QChar::ReplacementCharacter));
    struct Case {
        QByteArray body;
        QString text;
    };
    const Case cases[] = {
        {"<w:p><w:r><w:t>a&#19;b&#20;c&#21;d</w:t></w:r></w:p>", "a" + r + "b" + r + "c" + r + "d<13>"},
        {"<w:p><w:r><w:t>a&#7;b&#12;c&#13;d&#11;e</w:t></w:r></w:p>", "a" + r + "b" + r + "c d" + r + "e<13>"},
        {"<w:p><w:r><w:t xml:space=\"preserve\">a&#10;b&#9;c&#1;d&#30;&#31;&#xFFFF;</w:t></w:r></w:p>",
         "a b<9>c" + r + "d" + r + r + r + "<13>"},
        {"<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> REF a&#21;&#19; </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>",
         "<19> REF a" + r + r + " <21><13>"},
        {"<w:p><w:fldSimple w:instr=\" SEQ&#7;x&#10;\"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>",
         "<19> SEQ" + r + "x <20>1<21><13>"},
    };
    for (const Case& c : cases) {
        auto m = modelOf(c.body);
        EXPECT_EQ(visible(m->main().text()), c.text) << c.body.constData();
        const QByteArray bytes = m->toBytes();
        EXPECT_EQ(test::packageFaults(bytes), QStringList()) << c.body.constData();
        const QByteArray xml = DocumentModel::fromBytes(bytes, QStringLiteral("r.docx"))
                                   ->package()
                                   .part(QStringLiteral("word/document.xml"));
        EXPECT_FALSE(std::any_of(xml.begin(), xml.end(), [](char b) { return uchar(b) < 0x20; })) << xml.constData();
        EXPECT_EQ(visible(DocumentModel::fromBytes(bytes, QStringLiteral("r.docx"))->main().text()), c.text);
    }
    // A non-character the program put in the text is no XML character either.
    auto m = modelOf("<w:p/>");
    m->main().insert(0, QString(QChar(0xFFFF)), CharAttr{});
    const QByteArray xml = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("r.docx"))
                               ->package()
                               .part(QStringLiteral("word/document.xml"));
    EXPECT_FALSE(xml.contains("\xEF\xBF\xBF"));
    EXPECT_TRUE(xml.contains(r.toUtf8()));
}

TEST(Model, PropertiesAreWrittenInTheSchemasOrder)
{
    // CT_PPr: the paragraph's own properties, the mark's w:rPr, w:sectPr, w:pPrChange last;
    // CT_ParaRPr: the mark's w:ins first.
    auto m = modelOf("<w:p><w:pPr><w:pStyle w:val=\"Body\"/><w:jc w:val=\"left\"/>"
                     "<w:rPr><w:b/><w:ins w:id=\"4\" w:author=\"A\" w:date=\"2026-01-01T00:00:00Z\"/></w:rPr>"
                     "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr>"
                     "<w:pPrChange w:id=\"3\" w:author=\"A\" w:date=\"2026-01-01T00:00:00Z\"><w:pPr><w:jc "
                     "w:val=\"right\"/></w:pPr></w:pPrChange>"
                     "</w:pPr></w:p><w:p><w:r><w:t>next</w:t></w:r></w:p>");
    // Text typed into the empty paragraph takes its mark's formatting, but
    // not the mark's tracked insertion, which a run's w:rPr cannot hold.
    insertText(*m, m->main(), 0, QStringLiteral("typed"));
    const QByteArray xml = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("r.docx"))
                               ->package()
                               .part(QStringLiteral("word/document.xml"));
    const qsizetype pPr = xml.indexOf("<w:pPr>");
    const char* const order[] = {"<w:pStyle",      "<w:jc w:val=\"left\"", "<w:rPr><w:ins ",
                                 "<w:b/></w:rPr>", "<w:sectPr>",           "<w:pPrChange"};
    qsizetype at = pPr;
    for (const char* e : order) {
        const qsizetype next = xml.indexOf(e, at);
        EXPECT_GT(next, at) << e << " in " << xml.constData();
        at = std::max(at, next);
    }
    EXPECT_LT(at, xml.indexOf("</w:pPr>"));
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">typed</w:t></w:r>"))
        << xml.constData();
}

TEST(Model, SimpleFieldsKeepTheirDirtyAndLockFlags)
{
    auto m = modelOf("<w:p><w:fldSimple w:instr=\" DATE \" w:dirty=\"true\" w:fldLock=\"1\"><w:fldData>AQID</w:fldData>"
                     "<w:r><w:t>today</w:t></w:r></w:fldSimple></w:p>");
    EXPECT_EQ(visible(m->main().text()), QStringLiteral("<19> DATE <20>today<21><13>"));
    const QByteArray xml = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("r.docx"))
                               ->package()
                               .part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains(
        "<w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\" w:fldLock=\"1\"><w:fldData>AQID</w:fldData></w:fldChar>"))
        << xml.constData();
    EXPECT_EQ(xml.count("w:fldData"), 2);  // once, in the begin mark
}

TEST(Model, TextOutsideTheBasicPlaneSurvivesSavingAndSavingAgain)
{
    // U+1F600 and U+1D11E are two UTF-16 units each; they must reach the file
    // as one four-byte UTF-8 character, not as two broken halves.
    const QString text = QStringLiteral("Smile \U0001F600 clef \U0001D11E end");
    auto m = modelOf("<w:p><w:r><w:t xml:space=\"preserve\">" + text.toUtf8() +
                     "</w:t></w:r></w:p>"
                     "<w:p><w:r><w:t>second</w:t></w:r></w:p>");
    const QByteArray first = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("a.docx"))
                                 ->package()
                                 .part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(first.contains(text.toUtf8())) << first.constData();
    auto r = DocumentModel::fromBytes(m->toBytes(), QStringLiteral("b.docx"));
    EXPECT_EQ(r->main().text(), text + QChar(ch::ParagraphMark) + QStringLiteral("second") + QChar(ch::ParagraphMark));
    EXPECT_EQ(r->package().part(QStringLiteral("word/document.xml")), first);
}

TEST(Model, FieldCodesSplitIntoWordsWithQuotedArgumentsWhole)
{
    struct Case {
        const char* code;
        QStringList words;
    };
    const Case cases[] = {
        {R"( TOC \o "1-3" \h \z \u )", {"TOC", "\\o", "1-3", "\\h", "\\z", "\\u"}},
        {R"( SEQ Figure \* ARABIC )", {"SEQ", "Figure", "\\*", "ARABIC"}},
        {R"( REF "my mark" \h )", {"REF", "my mark", "\\h"}},
        {R"( INCLUDETEXT "C:\\docs\\a b.docx" )", {"INCLUDETEXT", "C:\\\\docs\\\\a b.docx"}},
        {R"( DATE \@ "d MMMM yyyy" )", {"DATE", "\\@", "d MMMM yyyy"}},
        {"\tPAGE\t\\* MERGEFORMAT\n", {"PAGE", "\\*", "MERGEFORMAT"}},
        {R"( TOC \c "" )", {"TOC", "\\c", ""}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldCodeWords(QString::fromUtf8(c.code)), c.words) << c.code;
}

TEST(Model, StylesAreFoundByIdThroughEveryChangeOfThePart)
{
    auto m = DocumentModel::blank();
    StyleSheet sheet(*m);
    ASSERT_TRUE(sheet.byId(QStringLiteral("Normal")));
    const pugi::xml_node added = sheet.add(QStringLiteral("Block Quote"), 1);
    EXPECT_EQ(sheet.byId(QStringLiteral("BlockQuote")), added);

    // Made in the part and not recorded yet, then renamed in place.
    xml::appendRaw(sheet.root(), R"(<w:style w:type="paragraph" w:styleId="Late"><w:name w:val="Late"/></w:style>)");
    const pugi::xml_node late = sheet.byId(QStringLiteral("Late"));
    ASSERT_TRUE(late);
    late.attribute("w:styleId").set_value("Later");
    EXPECT_FALSE(sheet.byId(QStringLiteral("Late")));
    EXPECT_EQ(sheet.byId(QStringLiteral("Later")), late);

    // Removed, as Style.Delete removes it.
    sheet.root().remove_child(added);
    m->stylesChanged();
    EXPECT_FALSE(sheet.byId(QStringLiteral("BlockQuote")));
    EXPECT_EQ(sheet.byId(QStringLiteral("Later")), late);
}

TEST(Model, StylesInheritAlongTheirBasedOnChain)
{
    auto m = DocumentModel::blank();
    StyleSheet sheet(*m);
    xml::appendRaw(
        sheet.root(),
        R"(<w:style w:type="paragraph" w:styleId="Base"><w:name w:val="Base"/>)"
        R"(<w:pPr><w:jc w:val="center"/><w:keepNext/></w:pPr><w:rPr><w:b/><w:sz w:val="30"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Middle"><w:name w:val="Middle"/><w:basedOn w:val="Base"/>)"
        R"(<w:pPr><w:jc w:val="right"/></w:pPr><w:rPr><w:i/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Top"><w:name w:val="Top"/><w:basedOn w:val="Middle"/>)"
        R"(<w:rPr><w:sz w:val="40"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Ping"><w:name w:val="Ping"/><w:basedOn w:val="Pong"/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Pong"><w:name w:val="Pong"/><w:basedOn w:val="Ping"/></w:style>)");
    m->stylesChanged();

    QStringList ids;
    for (const pugi::xml_node& s : sheet.inheritanceChain(QStringLiteral("Top")))
        ids << StyleSheet::idOf(s);
    EXPECT_EQ(ids, QStringList({"Base", "Middle", "Top"}));
    EXPECT_TRUE(sheet.inheritanceChain(QStringLiteral("Missing")).empty());
    // A loop of bases ends after 32 styles.
    EXPECT_EQ(sheet.inheritanceChain(QStringLiteral("Ping")).size(), 32u);

    // The nearer style wins; what it leaves out comes from its bases.
    const PropertyBag run = sheet.runProps(QStringLiteral("Top"));
    EXPECT_EQ(run.val("w:sz"), QStringLiteral("40"));
    EXPECT_EQ(run.onOff("w:b"), true);
    EXPECT_EQ(run.onOff("w:i"), true);
    const PropertyBag para = sheet.paraProps(QStringLiteral("Top"));
    EXPECT_EQ(para.val("w:jc"), QStringLiteral("right"));
    EXPECT_EQ(para.onOff("w:keepNext"), true);
    EXPECT_FALSE(sheet.paraProps(QStringLiteral("Ping")).has("w:jc"));
}

// Line spacing, indents and fonts inherit attribute by attribute: a style
// that sets only the space around its paragraphs keeps its base's line
// spacing, and an attribute that says the same as an inherited one in other
// words (a hanging indent for a first-line one, a font for a theme font)
// replaces it.
TEST(Model, SpacingIndentAndFontsInheritAttributeByAttribute)
{
    auto m = DocumentModel::blank();
    StyleSheet sheet(*m);
    xml::appendRaw(
        sheet.root(),
        R"(<w:style w:type="paragraph" w:styleId="Spaced"><w:name w:val="Spaced"/>)"
        R"(<w:pPr><w:spacing w:after="0" w:line="520" w:lineRule="atLeast"/><w:ind w:left="720" w:firstLine="360"/></w:pPr>)"
        R"(<w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:hAnsi="Arial" w:cs="Arial"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Body"><w:name w:val="Body"/><w:basedOn w:val="Spaced"/>)"
        R"(<w:pPr><w:spacing w:before="240" w:after="120"/><w:ind w:hanging="200"/></w:pPr>)"
        R"(<w:rPr><w:rFonts w:ascii="Courier New"/></w:rPr></w:style>)");
    m->stylesChanged();

    const PropertyBag para = sheet.paraProps(QStringLiteral("Body"));
    EXPECT_EQ(para.attr("w:spacing", "w:line"), QStringLiteral("520"));
    EXPECT_EQ(para.attr("w:spacing", "w:lineRule"), QStringLiteral("atLeast"));
    EXPECT_EQ(para.attr("w:spacing", "w:before"), QStringLiteral("240"));
    EXPECT_EQ(para.attr("w:spacing", "w:after"), QStringLiteral("120"));
    EXPECT_EQ(para.attr("w:ind", "w:left"), QStringLiteral("720"));
    EXPECT_EQ(para.attr("w:ind", "w:hanging"), QStringLiteral("200"));
    EXPECT_EQ(para.attr("w:ind", "w:firstLine"), std::nullopt);

    const PropertyBag run = sheet.runProps(QStringLiteral("Body"));
    EXPECT_EQ(run.attr("w:rFonts", "w:ascii"), QStringLiteral("Courier New"));
    EXPECT_EQ(run.attr("w:rFonts", "w:asciiTheme"), std::nullopt);
    EXPECT_EQ(run.attr("w:rFonts", "w:hAnsi"), QStringLiteral("Arial"));

    // Direct formatting layers over the style the same way.
    PropertyBag direct(PropKind::Paragraph);
    direct.setAttr("w:spacing", "w:after", QStringLiteral("0"));
    PropertyBag effective = sheet.paraProps(QStringLiteral("Body"));
    effective.overlay(direct);
    EXPECT_EQ(effective.attr("w:spacing", "w:line"), QStringLiteral("520"));
    EXPECT_EQ(effective.attr("w:spacing", "w:after"), QStringLiteral("0"));
    EXPECT_EQ(effective.attr("w:spacing", "w:before"), QStringLiteral("240"));
}
