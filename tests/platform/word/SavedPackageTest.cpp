// Files other programs must open: whatever the engine accepts it saves as a
// package a strict reader takes (packageFaults finds nothing): parts in
// other encodings are written as UTF-8 that says so, and a reference to a
// relationship or a part the file did not have, or that the engine dropped,
// does not reach the saved file. Where another word processor is installed,
// it converts every saved file too.
#include "platform/word/WordError.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/package/Package.h"
#include "tests/platform/word/PackageCheck.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/ZipFixture.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::word;

namespace {

const QByteArray kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const QByteArray kNamespaces = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
                               R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
                               R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                               R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
                               R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture")";

QByteArray relsOf(const QByteArray& relationships)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
           relationships + "</Relationships>";
}
QByteArray rel(const char* id, const char* type, const char* target, bool external = false)
{
    return QByteArray(R"(<Relationship Id=")") + id + R"(" Type=")" + kRel + type + R"(" Target=")" + target + '"' +
           (external ? R"( TargetMode="External")" : "") + "/>";
}

QByteArray typesWith(const QByteArray& overrides)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Default Extension="png" ContentType="image/png"/>)"
           R"(<Override PartName="/word/document.xml" )"
           R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)" +
           overrides + "</Types>";
}

const QByteArray kRootRels = relsOf(rel("rId1", "officeDocument", "word/document.xml"));

// A main part with the given body, declaring what the cases use.
QByteArray documentWith(const QByteArray& body, const QByteArray& declaration = R"(encoding="UTF-8" standalone="yes")")
{
    return "<?xml version=\"1.0\" " + declaration + "?><w:document " + kNamespaces + "><w:body>" + body +
           "</w:body></w:document>";
}

QByteArray packageOf(const QByteArray& document, const QByteArray& documentRels,
                     const std::vector<std::pair<const char*, QByteArray>>& more = {}, const QByteArray& overrides = {})
{
    std::vector<std::pair<const char*, QByteArray>> entries = {{"[Content_Types].xml", typesWith(overrides)},
                                                               {"_rels/.rels", kRootRels},
                                                               {"word/document.xml", document},
                                                               {"word/_rels/document.xml.rels", documentRels}};
    entries.insert(entries.end(), more.begin(), more.end());
    return test::zipOf(entries);
}

// Text as UTF-16 bytes, little- or big-endian, after a byte order mark.
QByteArray utf16(const QByteArray& utf8, bool bigEndian)
{
    const QString s = QString::fromUtf8(utf8);
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : s) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

const QByteArray kHeaderType =
    R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)";
const QByteArray kStylesType =
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)";

QByteArray header(const char* text, const QByteArray& declaration = R"(encoding="UTF-8" standalone="yes")")
{
    return "<?xml version=\"1.0\" " + declaration + "?><w:hdr " + kNamespaces + "><w:p><w:r><w:t>" + text +
           "</w:t></w:r></w:p></w:hdr>";
}

const QByteArray kSectionWithHeader =
    R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdH"/><w:pgSz w:w="12240" w:h="15840"/></w:sectPr>)";

QByteArray inlinePicture(const char* relId)
{
    return QByteArray(R"(<w:r><w:drawing><wp:inline><wp:extent cx="952500" cy="952500"/><wp:docPr id="1" name="P"/>)"
                      R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
                      R"(<pic:pic><pic:nvPicPr><pic:cNvPr id="1" name="P"/><pic:cNvPicPr/></pic:nvPicPr>)"
                      R"(<pic:blipFill><a:blip r:embed=")") +
           relId +
           R"("/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr/></pic:pic></a:graphicData>)"
           R"(</a:graphic></wp:inline></w:drawing></w:r>)";
}

// Styles A, B and C: A based on B, B on C, C on A; each with a property of its own.
QByteArray loopedStyles()
{
    QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:styles " + kNamespaces + ">";
    for (const char* s : {"A|B|<w:b/>", "B|C|<w:i/>", "C|A|<w:u w:val=\"single\"/>"}) {
        const QList<QByteArray> f = QByteArray(s).split('|');
        styles += R"(<w:style w:type="paragraph" w:styleId=")" + f[0] + R"("><w:name w:val="Style )" + f[0] +
                  R"("/><w:basedOn w:val=")" + f[1] + R"("/><w:rPr>)" + f[2] + "</w:rPr></w:style>";
    }
    return styles + "</w:styles>";
}

// The main part of saved package bytes.
QByteArray savedDocument(const QByteArray& saved)
{
    return Package::fromBytes(saved, QStringLiteral("saved.docx")).part(QStringLiteral("word/document.xml"));
}

struct HostileCase {
    const char* name;
    QByteArray docx;
    // What else the saved file must show (text kept, what went); the saved
    // package bytes and the main text read back.
    std::function<void(const QByteArray& saved, const QString& text)> keeps;
};

std::vector<HostileCase> hostileCases()
{
    std::vector<HostileCase> cases;
    // Parts in UTF-16, as some programs write them, with their declarations.
    for (const bool bigEndian : {false, true}) {
        const QByteArray declared = R"(encoding="UTF-16" standalone="yes")";
        cases.push_back(
            {bigEndian ? "UTF-16BE parts" : "UTF-16LE parts",
             packageOf(
                 utf16(documentWith("<w:p><w:r><w:t>Gr\xC3\xBC\xC3\x9F"
                                    "e \xE2\x80\x9Cquoted\xE2\x80\x9D</w:t>"
                                    "</w:r></w:p>" +
                                        kSectionWithHeader,
                                    declared),
                       bigEndian),
                 relsOf(rel("rIdH", "header", "header1.xml") + rel("rIdS", "styles", "styles.xml")),
                 {{"word/header1.xml", utf16(header("Running head \xC3\xA9t\xC3\xA9", declared), bigEndian)},
                  {"word/styles.xml",
                   utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><w:styles " + kNamespaces + "/>", bigEndian)}},
                 kHeaderType + kStylesType),
             [](const QByteArray& saved, const QString& text) {
                 EXPECT_TRUE(text.startsWith(QStringLiteral("Grüße “quoted”"))) << text.toStdString();
                 const Package p = Package::fromBytes(saved, QStringLiteral("saved.docx"));
                 EXPECT_TRUE(p.part(QStringLiteral("word/header1.xml")).contains("Running head \xC3\xA9t\xC3\xA9"));
                 EXPECT_TRUE(savedDocument(saved).contains("r:id=\"rIdH\""));
             }});
    }
    // A part in Latin-1 that says so.
    cases.push_back(
        {"a Latin-1 main part",
         packageOf(documentWith("<w:p><w:r><w:t>caf\xE9 cr\xE8me</w:t></w:r></w:p>", R"(encoding="ISO-8859-1")"),
                   relsOf({})),
         [](const QByteArray&, const QString& text) {
             EXPECT_TRUE(text.startsWith(QStringLiteral("café crème"))) << text.toStdString();
         }});
    // A header whose relationship leads out of the package: dropped as the
    // file is read, and so is the section's reference to it.
    cases.push_back({"a header outside the package",
                     packageOf(documentWith("<w:p><w:r><w:t>Body text</w:t></w:r></w:p>" + kSectionWithHeader),
                               relsOf(rel("rIdH", "header", "../../header1.xml"))),
                     [](const QByteArray& saved, const QString& text) {
                         EXPECT_TRUE(text.startsWith(QStringLiteral("Body text")));
                         const QByteArray doc = savedDocument(saved);
                         EXPECT_FALSE(doc.contains("headerReference")) << doc.constData();
                         EXPECT_TRUE(doc.contains("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>"));  // the section stays
                     }});
    // A header and a footer whose parts the file does not have.
    cases.push_back({"header and footer parts that are missing",
                     packageOf(documentWith("<w:p><w:r><w:t>Body text</w:t></w:r></w:p>"
                                            R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdH"/>)"
                                            R"(<w:footerReference w:type="default" r:id="rIdF"/></w:sectPr>)"),
                               relsOf(rel("rIdH", "header", "header1.xml") + rel("rIdF", "footer", "footer1.xml")), {},
                               kHeaderType),
                     [](const QByteArray& saved, const QString&) {
                         EXPECT_FALSE(savedDocument(saved).contains("headerReference"));
                         EXPECT_FALSE(savedDocument(saved).contains("footerReference"));
                         const Package p = Package::fromBytes(saved, QStringLiteral("saved.docx"));
                         EXPECT_FALSE(p.relationshipById(QStringLiteral("word/document.xml"), QStringLiteral("rIdH")));
                     }});
    // A header beside one that is gone keeps its reference.
    cases.push_back(
        {"a header kept beside one that is gone",
         packageOf(documentWith("<w:p><w:r><w:t>Body</w:t></w:r></w:p>"
                                R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdH"/>)"
                                R"(<w:headerReference w:type="first" r:id="rIdGone"/><w:titlePg/></w:sectPr>)"),
                   relsOf(rel("rIdH", "header", "header1.xml") + rel("rIdGone", "header", "../../../first.xml")),
                   {{"word/header1.xml", header("Kept head")}}, kHeaderType),
         [](const QByteArray& saved, const QString&) {
             const QByteArray doc = savedDocument(saved);
             EXPECT_TRUE(doc.contains(R"(<w:headerReference w:type="default" r:id="rIdH"/>)")) << doc.constData();
             EXPECT_FALSE(doc.contains("rIdGone"));
             EXPECT_TRUE(doc.contains("<w:titlePg/>"));
         }});
    // Comment marks and a comment reference with no comments part: the
    // marks go, the text they stood around stays.
    cases.push_back({"comment references without comments",
                     packageOf(documentWith(R"(<w:p><w:commentRangeStart w:id="0"/><w:r><w:t>Commented</w:t></w:r>)"
                                            R"(<w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r>)"
                                            R"(<w:r><w:t xml:space="preserve"> text</w:t></w:r></w:p>)"),
                               relsOf({})),
                     [](const QByteArray& saved, const QString& text) {
                         EXPECT_FALSE(savedDocument(saved).contains("comment"));
                         EXPECT_TRUE(text.contains(QStringLiteral("Commented"))) << test::visible(text).toStdString();
                         EXPECT_TRUE(text.contains(QStringLiteral(" text")));
                     }});
    // A comments relationship whose part is missing counts as none.
    cases.push_back({"comments whose part is missing",
                     packageOf(documentWith(R"(<w:p><w:r><w:t>A</w:t></w:r><w:r><w:commentReference w:id="3"/></w:r>)"
                                            R"(</w:p>)"),
                               relsOf(rel("rIdC", "comments", "comments.xml"))),
                     [](const QByteArray& saved, const QString&) {
                         EXPECT_FALSE(savedDocument(saved).contains("commentReference"));
                     }});
    // Comments with their part stay as they were.
    cases.push_back(
        {"comments with their part",
         packageOf(
             documentWith(R"(<w:p><w:commentRangeStart w:id="0"/><w:r><w:t>Seen</w:t></w:r>)"
                          R"(<w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r></w:p>)"),
             relsOf(rel("rIdC", "comments", "comments.xml")),
             {{"word/comments.xml",
               "<w:comments " + kNamespaces +
                   R"(><w:comment w:id="0" w:author="T"><w:p><w:r><w:t>Note</w:t></w:r></w:p></w:comment></w:comments>)"}},
             R"(<Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/>)"),
         [](const QByteArray& saved, const QString&) {
             const QByteArray doc = savedDocument(saved);
             for (const char* kept : {"commentRangeStart", "commentRangeEnd", "commentReference"})
                 EXPECT_TRUE(doc.contains(kept)) << kept;
         }});
    // A hyperlink and a picture whose relationships lead out of the package.
    cases.push_back({"a link and a picture outside the package",
                     packageOf(documentWith(R"(<w:p><w:hyperlink r:id="rIdL" w:history="1"><w:r><w:t>link</w:t></w:r>)"
                                            R"(</w:hyperlink>)" +
                                            inlinePicture("rIdP") + "</w:p>"),
                               relsOf(rel("rIdL", "hyperlink", "../../../etc/passwd") +
                                      rel("rIdP", "image", "media/../../../../secret.png"))),
                     [](const QByteArray& saved, const QString& text) {
                         const QByteArray doc = savedDocument(saved);
                         EXPECT_FALSE(doc.contains("rIdL"));
                         EXPECT_FALSE(doc.contains("rIdP"));
                         EXPECT_TRUE(doc.contains("<pic:pic>")) << doc.constData();  // the picture's frame stays
                         EXPECT_TRUE(text.contains(QStringLiteral("link")));
                     }});
    // A picture whose part is in the package, and an address outside it, stay.
    cases.push_back({"a picture and an address that are there",
                     packageOf(documentWith(R"(<w:p><w:hyperlink r:id="rIdL"><w:r><w:t>site</w:t></w:r>)"
                                            R"(</w:hyperlink>)" +
                                            inlinePicture("rIdP") + "</w:p>"),
                               relsOf(rel("rIdL", "hyperlink", "https://example.org/", true) +
                                      rel("rIdP", "image", "media/image1.png")),
                               {{"word/media/image1.png", QByteArray("\x89PNG\r\n\x1a\n", 8)}}),
                     [](const QByteArray& saved, const QString&) {
                         const QByteArray doc = savedDocument(saved);
                         EXPECT_TRUE(doc.contains(R"(r:embed="rIdP")")) << doc.constData();
                         EXPECT_TRUE(doc.contains(R"(r:id="rIdL")"));
                     }});
    // Parts whose names differ only in case, and a content type given for a
    // part the file does not have.
    cases.push_back(
        {"twins and a type without a part",
         packageOf(
             documentWith("<w:p><w:r><w:t>first</w:t></w:r></w:p>"),
             relsOf(rel("rIdX", "customXml", "../customXml/item1.xml")),
             {{"word/DOCUMENT.xml", documentWith("<w:p><w:r><w:t>second</w:t></w:r></w:p>")},
              {"customXml/item1.xml", "<item/>"}},
             R"(<Override PartName="/word/numbering.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"/>)"),
         [](const QByteArray& saved, const QString& text) {
             EXPECT_TRUE(text.startsWith(QStringLiteral("first")));
             EXPECT_TRUE(Package::fromBytes(saved, QStringLiteral("saved.docx"))
                             .hasPart(QStringLiteral("customXml/item1.xml")));
         }});
    // Characters XML cannot hold, from character references, and fields
    // broken in every way.
    cases.push_back(
        {"control characters and broken fields",
         packageOf(documentWith(R"(<w:p><w:r><w:t>a&#x1;b&#xFFFE;c&#xD800;</w:t></w:r>)"
                                R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r>)"
                                R"(<w:r><w:fldChar w:fldCharType="begin"/><w:instrText> PAGE </w:instrText></w:r>)"
                                R"(</w:p><w:p><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"),
                   relsOf({})),
         [](const QByteArray&, const QString& text) {
             EXPECT_TRUE(text.startsWith(QStringLiteral("a"))) << test::visible(text).toStdString();
         }});
    // Settings whose template's relationship leads out of the package, read
    // because the document asks for its fields to be brought up to date.
    cases.push_back(
        {"a template outside the package",
         packageOf(
             documentWith(R"(<w:p><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>)"),
             relsOf(rel("rIdS", "settings", "settings.xml")),
             {{"word/settings.xml",
               "<w:settings " + kNamespaces +
                   R"(><w:attachedTemplate r:id="rIdT"/><w:defaultTabStop w:val="720"/></w:settings>)"},
              {"word/_rels/settings.xml.rels", relsOf(rel("rIdT", "attachedTemplate", "../../../Normal.dotm"))}},
             R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"),
         [](const QByteArray& saved, const QString&) {
             const QByteArray settings =
                 Package::fromBytes(saved, QStringLiteral("saved.docx")).part(QStringLiteral("word/settings.xml"));
             EXPECT_TRUE(settings.contains("<w:defaultTabStop w:val=\"720\"/>")) << settings.constData();
             EXPECT_FALSE(settings.contains("rIdT"));
         }});
    // Two relationships of one id: the first is the one followed and kept.
    cases.push_back({"two relationships of one id",
                     packageOf(documentWith(R"(<w:p><w:hyperlink r:id="rIdL"><w:r><w:t>first</w:t></w:r></w:hyperlink>)"
                                            R"(</w:p>)"),
                               relsOf(rel("rIdL", "hyperlink", "https://example.org/one", true) +
                                      rel("rIdL", "hyperlink", "https://example.org/two", true))),
                     [](const QByteArray& saved, const QString&) {
                         const Package p = Package::fromBytes(saved, QStringLiteral("saved.docx"));
                         const QList<Relationship> rels = p.relationships(QStringLiteral("word/document.xml"));
                         ASSERT_EQ(rels.size(), 1);
                         EXPECT_EQ(rels[0].target, QStringLiteral("https://example.org/one"));
                     }});
    // A macro-enabled document saved under a .docx name, and zip entries
    // that are no part names.
    cases.push_back(
        {"macros and entries that are no parts",
         packageOf(
             documentWith("<w:p><w:r><w:t>Macro text</w:t></w:r></w:p>"),
             relsOf(
                 R"(<Relationship Id="rIdV" Type="http://schemas.microsoft.com/office/2006/relationships/vbaProject" Target="vbaProject.bin"/>)"),
             {{"word/vbaProject.bin", QByteArray("ÐÏà macros", 10)},
              {"../outside.xml", "<x/>"},
              {"word\\back.xml", "<x/>"}},
             R"(<Default Extension="bin" ContentType="application/vnd.ms-office.vbaProject"/>)"),
         [](const QByteArray& saved, const QString& text) {
             EXPECT_TRUE(text.startsWith(QStringLiteral("Macro text")));
             EXPECT_EQ(test::zipEntryNames(saved).filter(QStringLiteral("vbaProject")), QStringList());
         }});
    // A header relationship that names the main part itself: dropped, with
    // the section's reference to it; the main part gets nothing after its body.
    cases.push_back({"a header that is the main part",
                     packageOf(documentWith("<w:p><w:r><w:t>Body text</w:t></w:r></w:p>" + kSectionWithHeader),
                               relsOf(rel("rIdH", "header", "document.xml"))),
                     [](const QByteArray& saved, const QString& text) {
                         EXPECT_TRUE(text.startsWith(QStringLiteral("Body text"))) << text.toStdString();
                         const QByteArray main = savedDocument(saved);
                         EXPECT_FALSE(main.contains("headerReference"));
                         EXPECT_TRUE(main.endsWith("</w:body></w:document>")) << main.right(200).toStdString();
                         const Package p = Package::fromBytes(saved, QStringLiteral("saved.docx"));
                         for (const Relationship& r : p.relationships(QStringLiteral("word/document.xml")))
                             EXPECT_NE(r.type, reltype::header);
                     }});
    // A loop of styles is parted where it closes, found from the first
    // style: C (based on A) is based on nothing; each keeps its own property.
    cases.push_back(
        {"styles based on one another in a loop",
         packageOf(R"(<?xml version="1.0" encoding="UTF-8"?><w:document )" + kNamespaces +
                       R"(><w:body><w:p><w:pPr><w:pStyle w:val="A"/></w:pPr><w:r><w:t>Styled</w:t></w:r>)"
                       R"(</w:p></w:body></w:document>)",
                   relsOf(rel("rIdS", "styles", "styles.xml")), {{"word/styles.xml", loopedStyles()}}, kStylesType),
         [](const QByteArray& saved, const QString& text) {
             EXPECT_TRUE(text.startsWith(QStringLiteral("Styled")));
             const QByteArray styles =
                 Package::fromBytes(saved, QStringLiteral("saved.docx")).part(QStringLiteral("word/styles.xml"));
             for (const char* kept :
                  {R"(w:styleId="A"><w:name w:val="Style A"/><w:basedOn w:val="B"/>)",
                   R"(w:styleId="B"><w:name w:val="Style B"/><w:basedOn w:val="C"/>)",
                   R"(w:styleId="C"><w:name w:val="Style C"/><w:rPr><w:u w:val="single"/>)", "<w:b/>", "<w:i/>"})
                 EXPECT_TRUE(styles.contains(kept)) << kept << "\n" << styles.toStdString();
         }});
    // Latin-1 bytes under a UTF-8 declaration (and under none) are read as
    // Latin-1, beside the UTF-8 that is there.
    for (const QByteArray& declaration : {QByteArray(R"(encoding="UTF-8")"), QByteArray()})
        cases.push_back(
            {"Latin-1 bytes in a UTF-8 part",
             packageOf(documentWith("<w:p><w:r><w:t>caf\xE9 \xC3\xBC cr\xE8me \xA0\xFF</w:t></w:r></w:p>", declaration),
                       relsOf({})),
             [](const QByteArray&, const QString& text) {
                 EXPECT_TRUE(text.startsWith(QStringLiteral("café ü crème \u00A0ÿ"))) << text.toStdString();
             }});
    // A header and a footer that end in a table end in it again; one with a
    // paragraph after its table keeps that paragraph.
    const QByteArray table = "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r>"
                             "<w:t>Cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
    cases.push_back(
        {"a header and a footer that end in a table",
         packageOf(
             documentWith("<w:p><w:r><w:t>Body</w:t></w:r></w:p><w:sectPr><w:headerReference w:type=\"default\" "
                          "r:id=\"rIdH\"/><w:footerReference w:type=\"default\" r:id=\"rIdF\"/></w:sectPr>"),
             relsOf(rel("rIdH", "header", "header1.xml") + rel("rIdF", "footer", "footer1.xml")),
             {{"word/header1.xml", "<w:hdr " + kNamespaces + ">" + table + "</w:hdr>"},
              {"word/footer1.xml", "<w:ftr " + kNamespaces + ">" + table + "<w:p/></w:ftr>"}},
             kHeaderType +
                 R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"),
         [](const QByteArray& saved, const QString&) {
             const Package p = Package::fromBytes(saved, QStringLiteral("saved.docx"));
             const QByteArray head = p.part(QStringLiteral("word/header1.xml")),
                              foot = p.part(QStringLiteral("word/footer1.xml"));
             EXPECT_TRUE(head.endsWith("</w:tbl></w:hdr>")) << head.toStdString();
             EXPECT_TRUE(foot.endsWith("</w:tbl><w:p/></w:ftr>")) << foot.toStdString();
         }});
    // A footnote reference whose notes part the file lacks.
    cases.push_back({"a note without its part",
                     packageOf(documentWith(R"(<w:p><w:r><w:t>Noted</w:t></w:r><w:r><w:footnoteReference w:id="1"/>)"
                                            R"(</w:r></w:p>)"),
                               relsOf({})),
                     [](const QByteArray&, const QString&) {}});
    return cases;
}

// Every .docx in a folder of the tests' own inputs.
QStringList docxFilesIn(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

// The documents the tests keep: those that must open (data/, the fuzz
// seeds), then the inputs a fuzz run once failed on, which may be refused.
std::pair<QStringList, QStringList> storedInputs()
{
    const QString data = QStringLiteral(QUILLO_WORD_TESTDATA);
    const QStringList open = docxFilesIn(data).filter(QStringLiteral(".docx")) +
                             docxFilesIn(data + QStringLiteral("/saved")) +
                             docxFilesIn(QStringLiteral(QUILLO_FUZZ_DIR "/corpus/docx"));
    return {open, docxFilesIn(QStringLiteral(QUILLO_FUZZ_DIR "/regressions/docx"))};
}

// The input opened and saved to a file in dir, as a person's save writes it;
// empty when the engine refuses the input (with reason set).
QByteArray openedAndSaved(const QByteArray& input, const QString& name, const test::TempDir& dir, QString* reason)
{
    try {
        auto model = model::DocumentModel::fromBytes(input, name);
        const QString path = dir.file(name);
        model->save(path);
        return test::fileBytes(path);
    } catch (const Error& e) {
        *reason = e.description();
        return {};
    }
}

QString mainTextOf(const QByteArray& saved)
{
    return model::DocumentModel::fromBytes(saved, QStringLiteral("saved.docx"))->main().text();
}

}  // namespace

TEST(SavedPackage, TheCheckFindsWhatOtherProgramsRefuse)
{
    const QByteArray plain = documentWith("<w:p><w:r><w:t>x</w:t></w:r></w:p>");
    const struct {
        const char* name;
        QByteArray docx;
        const char* fault;
    } cases[] = {
        {"UTF-8 declared as UTF-16",
         packageOf(documentWith("<w:p/>", R"(encoding="UTF-16" standalone="yes")"), relsOf({})),
         "word/document.xml declares UTF-16 but its bytes are UTF-8"},
        {"a header reference without its relationship",
         packageOf(documentWith("<w:p/>" + kSectionWithHeader), relsOf({})),
         "word/document.xml: w:headerReference uses the relationship rIdH, which word/document.xml does not have"},
        {"a comment reference without comments",
         packageOf(documentWith(R"(<w:p><w:r><w:commentReference w:id="0"/></w:r></w:p>)"), relsOf({})),
         "word/document.xml w:commentReference refers to comments, but the main document has no comments part"},
        {"a relationship to a part that is not there", packageOf(plain, relsOf(rel("rId5", "styles", "styles.xml"))),
         "the relationship rId5 of word/document.xml names word/styles.xml, which is not in the package"},
        {"a relationship out of the package", packageOf(plain, relsOf(rel("rId5", "image", "../../x.png"))),
         "the relationship rId5 of word/document.xml leads out of the package (../../x.png)"},
        {"an undeclared prefix", packageOf(documentWith("<w:p><v:shape/></w:p>"), relsOf({})),
         "word/document.xml is not well-formed XML"},
        {"a part without a content type", packageOf(plain, relsOf({}), {{"word/media/a.gif", "GIF89a"}}),
         "word/media/a.gif has no content type"},
        {"a type for a part that is not there", packageOf(plain, relsOf({}), {}, kHeaderType),
         "[Content_Types].xml overrides the type of /word/header1.xml, which is not in the package"},
        {"bytes that are not UTF-8", packageOf(documentWith("<w:p><w:r><w:t>\xE9</w:t></w:r></w:p>"), relsOf({})),
         "word/document.xml holds bytes that are not UTF-8"},
        {"a paragraph after the body",
         packageOf(QByteArray(documentWith("<w:p/>")).replace("</w:body>", "</w:body><w:p/>"), relsOf({})),
         "word/document.xml: w:document holds w:p after its w:body"},
        {"styles based on one another",
         packageOf(plain, relsOf(rel("rIdS", "styles", "styles.xml")), {{"word/styles.xml", loopedStyles()}},
                   kStylesType),
         "word/styles.xml: the style A is based on itself through its bases"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = test::packageFaults(c.docx);
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const QString& f) {
            return f.startsWith(QString::fromUtf8(c.fault));
        })) << faults.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(test::packageFaults(packageOf(plain, relsOf({}))), QStringList());
}

TEST(SavedPackage, HostileInputsThatOpenAreSavedAsPackagesOtherProgramsOpen)
{
    test::TempDir dir;
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        QString reason;
        const QByteArray saved = openedAndSaved(c.docx, QStringLiteral("hostile.docx"), dir, &reason);
        ASSERT_FALSE(saved.isEmpty()) << reason.toStdString();
        EXPECT_EQ(test::packageFaults(saved), QStringList());
        c.keeps(saved, mainTextOf(saved));
        // Saved again, it stays so.
        EXPECT_EQ(test::packageFaults(openedAndSaved(saved, QStringLiteral("again.docx"), dir, &reason)),
                  QStringList());
    }
}

TEST(SavedPackage, StoredInputsThatOpenAreSavedAsPackagesOtherProgramsOpen)
{
    test::TempDir dir;
    const auto [open, mayBeRefused] = storedInputs();
    ASSERT_GE(open.size(), 5);
    for (const QString& file : open + mayBeRefused) {
        SCOPED_TRACE(file.toStdString());
        QString reason;
        const QByteArray saved = openedAndSaved(test::fileBytes(file), QStringLiteral("stored.docx"), dir, &reason);
        if (saved.isEmpty()) {
            EXPECT_TRUE(mayBeRefused.contains(file)) << reason.toStdString();
            continue;  // refused with a reason: nothing is written
        }
        EXPECT_EQ(test::packageFaults(saved), QStringList());
    }
}

// Another word processor converts each saved file, where one is installed
// (all in one run of it: it starts slowly).
TEST(SavedPackage, AnotherWordProcessorConvertsTheSavedFiles)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "no soffice on this machine";
    test::TempDir dir;
    QStringList names;
    for (const HostileCase& c : hostileCases()) {
        QString reason;
        names << QStringLiteral("case%1").arg(names.size() + 1);
        ASSERT_FALSE(openedAndSaved(c.docx, names.last() + QStringLiteral(".docx"), dir, &reason).isEmpty())
            << c.name << ": " << reason.toStdString();
    }
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("-env:UserInstallation=file://") + dir.file(QStringLiteral("profile")),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("odt"),
                          QStringLiteral("--outdir"),
                          dir.file(QStringLiteral("odt"))};
    for (const QString& name : std::as_const(names))
        arguments << dir.file(name + QStringLiteral(".docx"));
    QProcess convert;
    convert.start(office, arguments);
    ASSERT_TRUE(convert.waitForFinished(300000));
    const std::vector<HostileCase> cases = hostileCases();
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(cases[size_t(i)].name);
        const QFileInfo odt(dir.file(QStringLiteral("odt/") + names[i] + QStringLiteral(".odt")));
        EXPECT_TRUE(odt.exists() && odt.size() > 0) << convert.readAllStandardError().toStdString();
    }
}
