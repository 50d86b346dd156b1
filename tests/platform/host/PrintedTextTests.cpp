// A printed PDF as a reader takes it: its text found and extracted as the
// characters drawn (ligatures as their letters, letters outside the Basic
// Multilingual Plane as themselves, symbol-font bullets as the characters
// they stand for), its fonts those the document names (theme fonts through
// the theme part), and each word where the layout put it. poppler's
// pdftotext and pdffonts read the files.
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/package/Package.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

const QByteArray kXmlHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// A paragraph of one run.
QString para(const QString& text, const QString& rPr = {}, const QString& pPr = {})
{
    return QStringLiteral(
               "<w:p><w:pPr>%1</w:pPr><w:r><w:rPr>%2</w:rPr><w:t xml:space=\"preserve\">%3</w:t></w:r></w:p>")
        .arg(pPr, rPr, text.toHtmlEscaped());
}

struct Parts {
    Parts(QString b = {}) : body(std::move(b)) {}
    QString body;
    QString runDefaults;  // the children of w:rPrDefault/w:rPr; the blank's when empty
    QString styles;       // w:style elements added
    QByteArray numbering, theme;
};

// A .docx written as another program writes one, saved as name in dir.
QString writeDocx(const test::TempDir& dir, const QString& name, const Parts& parts)
{
    using namespace quillo::word;
    Package pkg = Package::fromBytes(model::DocumentModel::blank()->toBytes(), name);
    const QString main = QStringLiteral("word/document.xml");
    pkg.setPart(main, kXmlHead + "<w:document" + model::blank::wordNamespaces + "><w:body>" + parts.body.toUtf8() +
                          "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
                          "w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" "
                          "w:gutter=\"0\"/></w:sectPr></w:body></w:document>");
    QByteArray styles = pkg.part(QStringLiteral("word/styles.xml"));
    if (!parts.runDefaults.isEmpty()) {
        const qsizetype from = styles.indexOf("<w:rPrDefault>"), to = styles.indexOf("</w:rPrDefault>");
        styles.replace(from, to - from, "<w:rPrDefault><w:rPr>" + parts.runDefaults.toUtf8() + "</w:rPr>");
    }
    styles.replace("</w:styles>", parts.styles.toUtf8() + "</w:styles>");
    pkg.setPart(QStringLiteral("word/styles.xml"), styles);
    if (!parts.numbering.isEmpty()) {
        pkg.setPart(QStringLiteral("word/numbering.xml"),
                    kXmlHead + "<w:numbering" + model::blank::wordNamespaces + ">" + parts.numbering + "</w:numbering>",
                    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"));
        pkg.addRelationship(main, reltype::numbering, QStringLiteral("numbering.xml"));
    }
    if (!parts.theme.isEmpty()) {
        pkg.setPart(QStringLiteral("word/theme/theme1.xml"), kXmlHead + parts.theme,
                    QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
        pkg.addRelationship(main,
                            QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme"),
                            QStringLiteral("theme/theme1.xml"));
    }
    const QString file = dir.file(name);
    pkg.save(file);
    return file;
}

// Opens file as the program does and prints it to a PDF beside it.
QString printed(host::HostApplication& app, const QString& file)
{
    word::DocumentPtr doc = app.Documents()->Open(file);
    const QString pdf = QString(file).replace(QStringLiteral(".docx"), QStringLiteral(".pdf"));
    host::printToPdf(doc, pdf);
    doc->Close(word::wdDoNotSaveChanges);
    return pdf;
}

#define REQUIRE_POPPLER(value)                                                                                         \
    if (!(value))                                                                                                      \
    GTEST_SKIP() << "poppler-utils (pdftotext, pdffonts) is not installed: "                                           \
                    "scripts/setup-deps installs it"

QByteArray partOf(const QString& docx, const char* name)
{
    return word::Package::open(docx).part(QString::fromLatin1(name));
}

TEST(PrintedText, LigaturesAndLettersBeyondTheBmpExtractAsTheCharactersDrawn)
{
    test::TempDir dir;
    host::HostApplication app;
    const QString calibri = QStringLiteral("<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\"/><w:sz w:val=\"22\"/>");
    // Carlito, Calibri's stand-in, draws "ti", "tt", "ft", "fi" and "ffi" as ligatures.
    const QString words = QStringLiteral("Section attention staff first office fit afternoon efficient");
    const QString math = QStringLiteral("Let ") + QString::fromUcs4(U"\U0001D465") + QStringLiteral(" and ") +
                         QString::fromUcs4(U"\U0001D466") + QStringLiteral(" be given.");
    const QString pdf = printed(app, writeDocx(dir, QStringLiteral("ligatures.docx"),
                                               {para(words, calibri) + para(math, calibri) +
                                                para(words, QStringLiteral("<w:sz w:val=\"24\"/>"))}));
    const std::optional<QString> text = test::pdfText(pdf);
    REQUIRE_POPPLER(text);
    const QStringList lines = text->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << text->toStdString();
    EXPECT_EQ(lines[0], words);
    EXPECT_EQ(lines[1], math);
    EXPECT_EQ(lines[2], words);
    EXPECT_FALSE(text->contains(QLatin1String("Sec on")));
}

TEST(PrintedText, SymbolFontCodesPrintAsTheCharactersTheyStandForAndAreSavedAsWritten)
{
    test::TempDir dir;
    host::HostApplication app;
    auto level = [](int n, char16_t code, const char* font, int indent) {
        return QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/><w:lvlText "
                              "w:val=\"%2\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"%3\" "
                              "w:hanging=\"360\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"%4\" w:hAnsi=\"%4\" "
                              "w:hint=\"default\"/></w:rPr></w:lvl>")
            .arg(n)
            .arg(QChar(code))
            .arg(indent)
            .arg(QLatin1String(font));
    };
    Parts parts;
    parts.numbering = (QStringLiteral("<w:abstractNum w:abstractNumId=\"0\">") + level(0, 0xF0B7, "Symbol", 720) +
                       level(1, 0xF0A7, "Wingdings", 1440) + level(2, 0xF0D8, "Wingdings", 2160) +
                       QStringLiteral("</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"))
                          .toUtf8();
    auto item = [](const char* text, int lvl) {
        return para(QLatin1String(text), {},
                    QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"1\"/></w:numPr>").arg(lvl));
    };
    parts.body = item("Round", 0) + item("Square", 1) + item("Arrowhead", 2) +
                 QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Checked </w:t></w:r><w:r><w:sym "
                                "w:font=\"Wingdings\" w:char=\"F0FC\"/></w:r><w:r><w:t xml:space=\"preserve\"> "
                                "angle </w:t></w:r><w:r><w:rPr><w:rFonts w:ascii=\"Symbol\" "
                                "w:hAnsi=\"Symbol\"/></w:rPr><w:t>a</w:t></w:r></w:p>");
    const QString file = writeDocx(dir, QStringLiteral("bullets.docx"), parts);
    const QString pdf = printed(app, file);
    const std::optional<QString> text = test::pdfText(pdf, {QStringLiteral("-layout")});
    REQUIRE_POPPLER(text);
    // Each line's mark, then its text, as the charts of the two fonts show them.
    const QStringList lines = text->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4) << text->toStdString();
    EXPECT_EQ(lines[0].simplified(), QStringLiteral("\u2022 Round"));
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("\u25AA Square"));
    EXPECT_EQ(lines[2].simplified(), QStringLiteral("\u27A2 Arrowhead"));
    EXPECT_EQ(lines[3].simplified(), QStringLiteral("Checked \u2713 angle \u03B1"));
    for (const char16_t code : {u'\uF0B7', u'\uF0A7', u'\uF0D8', u'\uF0FC', u'('})
        EXPECT_FALSE(text->contains(QChar(code))) << int(code);

    // The document keeps its codes: saved, the bullets and the symbol are as written.
    word::DocumentPtr doc = app.Documents()->Open(file);
    const QString saved = dir.file(QStringLiteral("saved.docx"));
    doc->SaveAs(saved);
    doc->Close(word::wdDoNotSaveChanges);
    const QString numbering = QString::fromUtf8(partOf(saved, "word/numbering.xml"));
    for (const char16_t code : {u'\uF0B7', u'\uF0A7', u'\uF0D8'})
        EXPECT_TRUE(numbering.contains(QStringLiteral("w:lvlText w:val=\"%1\"").arg(QChar(code)))) << int(code);
    const QByteArray body = partOf(saved, "word/document.xml");
    EXPECT_TRUE(body.contains(R"(<w:sym w:font="Wingdings" w:char="F0FC"/>)")) << body.constData();
    EXPECT_TRUE(QString::fromUtf8(body).contains(
        QRegularExpression(QStringLiteral("w:ascii=\"Symbol\"[^>]*/>(<[^>]*/>)*</w:rPr><w:t[^>]*>a</w:t>"))))
        << body.constData();
}

// A list's label is set in its level's own font and size (w:lvl/w:rPr) over
// those of the paragraph's mark, as LibreOffice sets it: a number in bold
// Liberation Sans at 16 points beside text in 12-point Liberation Serif, a
// bullet in Symbol at 8 points, drawn in OpenSymbol where it is installed
// as LibreOffice draws Symbol. The boxes are LibreOffice's for this file
// (pdftotext -bbox of its PDF: the number 13.33 wide, the text lines 14.6
// apart, the bullet 3.29 wide at x 90); in the mark's font the number was 9
// points wide, the lines 13.8 apart and the bullet 4.2 wide.
TEST(PrintedText, ListLabelsAreSetInTheirLevelsFontAndSize)
{
    test::TempDir dir;
    host::HostApplication app;
    auto level = [](int n, const char* format, const QString& text, const char* rPr) {
        return QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"%2\"/><w:lvlText "
                              "w:val=\"%3\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"720\" "
                              "w:hanging=\"360\"/></w:pPr><w:rPr>%4</w:rPr></w:lvl>")
            .arg(n)
            .arg(QLatin1String(format), text, QLatin1String(rPr));
    };
    Parts parts;
    parts.numbering =
        (QStringLiteral("<w:abstractNum w:abstractNumId=\"0\">") +
         level(0, "decimal", QStringLiteral("%1."),
               R"(<w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans"/><w:b/><w:sz w:val="32"/>)") +
         level(1, "bullet", QString(QChar(0xF0B7)),
               R"(<w:rFonts w:ascii="Symbol" w:hAnsi="Symbol" w:hint="default"/><w:sz w:val="16"/>)") +
         QStringLiteral("</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"))
            .toUtf8();
    const QString serif = QStringLiteral("<w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\"/>"
                                         "<w:sz w:val=\"24\"/>");
    auto item = [&](const char* text, int lvl) {
        return para(QLatin1String(text), serif,
                    QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"1\"/></w:numPr>"
                                   "<w:spacing w:after=\"0\"/><w:rPr>%2</w:rPr>")
                        .arg(lvl)
                        .arg(serif));
    };
    parts.body = item("Numbered", 0) + item("Bulleted", 1);
    const QString file = writeDocx(dir, QStringLiteral("labels.docx"), parts);
    const QString pdf = printed(app, file);
    const std::optional<QString> boxes = test::pdfText(pdf, {QStringLiteral("-bbox")});
    REQUIRE_POPPLER(boxes);
    auto box = [&](const QString& w) {
        const QRegularExpression re(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                   "yMax=\"([\\d.]+)\">%1</word>")
                                        .arg(QRegularExpression::escape(w)));
        const QRegularExpressionMatch m = re.match(*boxes);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF number = box(QStringLiteral("1.")), bullet = box(QStringLiteral("\u2022"));
    const QRectF first = box(QStringLiteral("Numbered")), second = box(QStringLiteral("Bulleted"));
    ASSERT_FALSE(number.isNull() || bullet.isNull() || first.isNull() || second.isNull()) << boxes->toStdString();
    // The number's width is bold 16-point Liberation Sans's; its line is as
    // high as the number makes it.
    EXPECT_NEAR(number.width(), 13.33, 0.1);
    EXPECT_NEAR(second.top() - first.top(), 14.6, 0.1);
    // The bullet at 8 points (LibreOffice draws OpenSymbol's own glyph for
    // the code, a little wider than its U+2022).
    EXPECT_NEAR(bullet.width(), 3.29, 0.5);
    EXPECT_NEAR(number.left(), 90.0, 0.2);
    EXPECT_NEAR(bullet.left(), 90.0, 0.2);
    const std::optional<QString> fonts = test::pdfFonts(pdf);
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(fonts->contains(QLatin1String("LiberationSans-Bold"))) << fonts->toStdString();
    if (QFontDatabase::hasFamily(QStringLiteral("OpenSymbol"))) {
        EXPECT_TRUE(fonts->contains(QLatin1String("OpenSymbol"))) << fonts->toStdString();
    }
}

TEST(PrintedText, ThemeFontsPrintInTheFacesTheThemePartNames)
{
    test::TempDir dir;
    host::HostApplication app;
    Parts parts;
    // The theme's body font is Cambria, its headings' Arial; the defaults
    // and the heading style name them as most programs write them.
    parts.theme = R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Paper">)"
                  R"(<a:themeElements><a:fontScheme name="Paper">)"
                  R"(<a:majorFont><a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont>)"
                  R"(<a:minorFont><a:latin typeface="Cambria"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont>)"
                  R"(</a:fontScheme></a:themeElements></a:theme>)";
    parts.runDefaults = QStringLiteral("<w:rFonts w:asciiTheme=\"minorHAnsi\" w:hAnsiTheme=\"minorHAnsi\" "
                                       "w:eastAsiaTheme=\"minorHAnsi\" w:cstheme=\"minorBidi\"/><w:sz w:val=\"24\"/>");
    parts.styles = QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Title1\"><w:name w:val=\"Title1\"/><w:rPr>"
                                  "<w:rFonts w:asciiTheme=\"majorHAnsi\" w:hAnsiTheme=\"majorHAnsi\"/><w:b/></w:rPr>"
                                  "</w:style>");
    // A named font beside a theme font: the theme font is drawn.
    parts.body = para(QStringLiteral("Heading"), {}, QStringLiteral("<w:pStyle w:val=\"Title1\"/>")) +
                 para(QStringLiteral("Body text in the theme's body font.")) +
                 para(QStringLiteral("Named beside the theme."),
                      QStringLiteral("<w:rFonts w:ascii=\"Courier New\" w:asciiTheme=\"minorHAnsi\"/>"));
    const QString pdf = printed(app, writeDocx(dir, QStringLiteral("theme.docx"), parts));
    const std::optional<QString> fonts = test::pdfFonts(pdf);
    REQUIRE_POPPLER(fonts);
    const QString body = QFontDatabase::hasFamily(QStringLiteral("Caladea"))
                             ? QStringLiteral("+Caladea-Regular ")
                             : QStringLiteral("+LiberationSerif-Regular ");
    EXPECT_TRUE(fonts->contains(body)) << fonts->toStdString();
    EXPECT_TRUE(fonts->contains(QLatin1String("+LiberationSans-Bold "))) << fonts->toStdString();
    EXPECT_FALSE(fonts->contains(QLatin1String("Carlito"))) << fonts->toStdString();
    EXPECT_FALSE(fonts->contains(QLatin1String("Mono"))) << fonts->toStdString();
    // Every font is embedded with a map to the characters.
    const QStringList rows = fonts->split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(rows.size(), 2);
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QLatin1String("Identity-H       yes yes yes"))) << row.toStdString();
}

TEST(PrintedText, EachWordStandsWhereTheLayoutPutIt)
{
    test::TempDir dir;
    host::HostApplication app;
    // Justified lines widen their spaces; a tab and a letter-spaced run move the words after them.
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("justified words of a paper %1 ").arg(i);
    const QString file = writeDocx(dir, QStringLiteral("places.docx"),
                                   {para(text, {}, QStringLiteral("<w:jc w:val=\"both\"/>")) +
                                    para(QStringLiteral("spaced"), QStringLiteral("<w:spacing w:val=\"60\"/>")) +
                                    para(QStringLiteral("end"))});
    word::DocumentPtr doc = app.Documents()->Open(file);
    const QString pdf = dir.file(QStringLiteral("places.pdf"));
    host::printToPdf(doc, pdf);
    const std::optional<QString> boxes = test::pdfText(pdf, {QStringLiteral("-bbox")});
    REQUIRE_POPPLER(boxes);
    const host::PagePainter pages(doc);
    const QString story = doc->Content()->Text();
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]+)</word>"));
    int checked = 0;
    qsizetype from = 0;
    for (auto it = word.globalMatch(*boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured(4);
        const qsizetype at = story.indexOf(w, from);
        ASSERT_GE(at, 0) << w.toStdString();
        from = at + w.size();
        const QList<QPair<int, QRectF>> rects = pages.rectsOf(int(at), int(at + w.size()));
        ASSERT_FALSE(rects.isEmpty());
        const QRectF laid = rects.first().second;
        EXPECT_NEAR(m.captured(1).toDouble(), laid.left() / host::kPixelsPerPoint, 0.25) << w.toStdString();
        EXPECT_NEAR(m.captured(3).toDouble(), laid.right() / host::kPixelsPerPoint, 0.6) << w.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 12 * 6 + 2);
    doc->Close(word::wdDoNotSaveChanges);
}

}  // namespace

// A superscript stands above the line's baseline and a subscript below it in
// the printed PDF, as on screen (a footnote mark is printed raised).
TEST(PrintedText, SuperscriptsAndSubscriptsPrintRaisedAndLowered)
{
    test::TempDir dir;
    host::HostApplication app;
    const QString run = QStringLiteral("<w:r><w:rPr>%1</w:rPr><w:t>%2</w:t></w:r>");
    const QString body = QStringLiteral("<w:p>") + run.arg(QString(), QStringLiteral("baseword ")) +
                         run.arg(QStringLiteral("<w:vertAlign w:val=\"superscript\"/>"), QStringLiteral("upword")) +
                         run.arg(QString(), QStringLiteral(" ")) +
                         run.arg(QStringLiteral("<w:vertAlign w:val=\"subscript\"/>"), QStringLiteral("downword")) +
                         QStringLiteral("</w:p>");
    const QString pdf = printed(app, writeDocx(dir, QStringLiteral("scripts.docx"), {body}));
    const std::optional<QString> boxes = test::pdfText(pdf, {QStringLiteral("-bbox")});
    REQUIRE_POPPLER(boxes);
    auto bottom = [&](const QString& w) {
        const QRegularExpression re(QStringLiteral("yMax=\"([\\d.]+)\">%1</word>").arg(w));
        const QRegularExpressionMatch m = re.match(*boxes);
        EXPECT_TRUE(m.hasMatch()) << w.toStdString();
        return m.captured(1).toDouble();
    };
    const double base = bottom(QStringLiteral("baseword"));
    // PDF text boxes grow downwards: a raised word's box ends higher up.
    EXPECT_LT(bottom(QStringLiteral("upword")), base - 1.5);
    EXPECT_GT(bottom(QStringLiteral("downword")), base + 0.5);
}
