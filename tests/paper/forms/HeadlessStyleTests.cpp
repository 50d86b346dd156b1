// The paper command run without a person, as the README shows it: the user
// setting "FormatType" chooses the style of the new paper; without one the
// default APA builds it, and a setting that names no installed style falls
// back to the first installed style in name order, AMA. New chapters added in
// a second run are numbered headings of the paper's style.
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "platform/word/package/Package.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

const QString kMla = QStringLiteral("MLA");
const QString kAma = QStringLiteral("AMA");
const QString kApa = QStringLiteral("APA");

// Builds a paper with the start-up dialog's defaults into dir/paper.docx
// (and its PDF); an empty `style` leaves the user setting unset.
void buildPaper(const TempDir& dir, const QString& style)
{
    if (!style.isEmpty())
        nameStyle(dir, style);
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                      {QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
                                       QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"),
                                       dir.file(QStringLiteral("paper.docx")), QStringLiteral("--print-pdf"),
                                       dir.file(QStringLiteral("paper.pdf")), QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The dialog was the one thing answered: no message box, no error.
    EXPECT_EQ(run.answers(),
              QStringList{QStringLiteral("quillo.dialogs: answered form \"Start your QuilloPaper\": OK")})
        << run.standardError.toStdString();
    QFile pdf(dir.file(QStringLiteral("paper.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

// The text between the bookmarks the inserters look for.
QString referencesText(const word::DocumentPtr& doc)
{
    if (!doc->Bookmarks()->Exists(QStringLiteral("References")) ||
        !doc->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")))
        return {};
    return doc
        ->Range(doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start(),
                doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End())
        ->Text();
}

// Each default paper prints to as many pages as LibreOffice 7's
// `soffice --convert-to pdf` makes of the saved paper.docx (pages counted in
// its PDF with pdfinfo): the exact and at-least line heights of the headers
// and title pages, the space around headings and the section breaks decide
// them.
TEST(HeadlessStyles, TheUserSettingChoosesTheStyleOfTheNewPaper)
{
    const struct {
        QString setting, style, references;
        int pages;
    } cases[] = {
        {kMla, kMla, QStringLiteral("Works Cited"), 2},
        {QString(), kApa, QStringLiteral("References"), 8},
        {QStringLiteral("No Such Style"), kAma, QStringLiteral("REFERENCES"), 6},  // "AMA" sorts first
        // Title, blank page, contents, text, bibliography: the title page's
        // hint reaches its last line, and the break after it ends the
        // hint's own paragraph, so that no line is left for a page of its own.
        {kTurabianStyle, kTurabianStyle, QStringLiteral("BIBLIOGRAPHY"), 5},
        {kAma, kAma, QStringLiteral("REFERENCES"), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        TempDir dir;
        buildPaper(dir, c.setting);
        EXPECT_EQ(pdfPageCount(dir.file(QStringLiteral("paper.pdf"))), c.pages);
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            QFile::copy(dir.file(QStringLiteral("paper.docx")), qEnvironmentVariable("QUILLO_GRAB_DIR") +
                                                                    QStringLiteral("/default-") + c.style.left(3) +
                                                                    QStringLiteral(".docx"));
        host::HostApplication word;
        auto doc = word.Documents()->Open(dir.file(QStringLiteral("paper.docx")));
        EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), c.style);
        const QString references = referencesText(doc);
        EXPECT_TRUE(references.trimmed().startsWith(c.references)) << references.toStdString();
        // The list's heading is a paragraph of its own in the heading's
        // style, after the paragraph that ends in the page's break, so that
        // other word processors read its style as well.
        const int at = doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
        const word::ParagraphPtr heading = doc->Range(at, at)->Paragraphs()->Item(1);
        EXPECT_EQ(heading->Range()->Text(), c.references + QStringLiteral("\r"));
        EXPECT_EQ(heading->Style()->NameLocal(), QStringLiteral("Heading 1"));
        // Before it a page break and a paragraph mark, or a section break.
        const QString before = doc->Range(heading->Range()->Start() - 2, heading->Range()->Start())->Text();
        EXPECT_TRUE(before == QStringLiteral("\f\r") || before.endsWith(QLatin1Char('\f')))
            << QString(before).replace(QLatin1Char(0x0c), QStringLiteral("<12>")).toStdString();
        if (c.style == kMla) {
            const int last = doc->Sections()->Count();
            const QString header = doc->Sections()->Item(last)->Headers()->Item(1)->Range()->Text();
            EXPECT_TRUE(
                header.contains(QStringLiteral("Double click and select me to enter your last name (MLA 4.2.6)")))
                << header.toStdString();
        }
        if (c.style == kAma) {
            EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("ABSTRACT")));
        }
        if (c.style == kApa) {
            // The label on the title page's own header, the prompt alone on the others.
            const QString prompt = QStringLiteral("DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE");
            const QString titlePage = doc->Sections()->Item(1)->Headers()->Item(2)->Range()->Text();
            EXPECT_TRUE(titlePage.startsWith("Running head: " + prompt)) << titlePage.toStdString();
            const QString header = doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text();
            EXPECT_TRUE(header.startsWith(prompt)) << header.toStdString();
        }
    }
}

// An MLA paper, and the APA paper built with no style setting.
TEST(HeadlessStyles, NewChaptersOfMlaAndApaPapersAreNumberedHeadings)
{
    for (const QString& setting : {kMla, QString()}) {
        SCOPED_TRACE(setting.toStdString());
        TempDir dir;
        buildPaper(dir, setting);
        const QString out = dir.file(QStringLiteral("out.docx"));
        const ProgramRun run =
            runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                       {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--macro"),
                        QStringLiteral("StartNewChapter"), QStringLiteral("--macro"), QStringLiteral("StartNewChapter"),
                        QStringLiteral("--save-as"), out, QStringLiteral("--exit")});
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(run.answers(), QStringList()) << run.standardError.toStdString();

        host::HostApplication word;
        auto doc = word.Documents()->Open(out);
        EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), setting.isEmpty() ? kApa : setting);
        QStringList chapters;
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
            auto para = doc->Paragraphs()->Item(i);
            // A paragraph of mixed character styles answers no style.
            auto style = para->Style();
            if (style && style->NameLocal() == QStringLiteral("Heading 1") &&
                para->Range()->Text().startsWith(QStringLiteral("CHAPTER")))
                chapters << para->Range()->Text().section(QLatin1Char(' '), 0, 1).trimmed();
        }
        // The document opens with the cursor at the start of its first
        // section: each new chapter goes in front of the one before, which
        // keeps its heading and counts on.
        EXPECT_EQ(chapters, (QStringList{QStringLiteral("CHAPTER 1"), QStringLiteral("CHAPTER 2")}));
        // Each section break of the saved file (a w:sectPr in a paragraph's
        // w:pPr) ends a paragraph with text: none is left in a paragraph of
        // blanks that a full page would push onto a page of its own.
        const QByteArray xml = word::Package::open(out).part(QStringLiteral("word/document.xml"));
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_buffer(xml.constData(), size_t(xml.size())));
        int breaks = 0;
        for (const pugi::xpath_node& p : parsed.select_nodes("//w:body/w:p[w:pPr/w:sectPr]")) {
            ++breaks;
            QString text;
            for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
                text += QString::fromUtf8(t.node().text().get());
            EXPECT_FALSE(text.trimmed().isEmpty()) << "break " << breaks;
        }
        EXPECT_GE(breaks, 2);
    }
}

TEST(HeadlessStyles, ANewChapterOfAnAmaPaperIsANumberedHeading)
{
    TempDir dir;
    buildPaper(dir, kAma);
    const QString out = dir.file(QStringLiteral("out.docx"));
    const ProgramRun run =
        runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                   {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--macro"),
                    QStringLiteral("StartNewChapter"), QStringLiteral("--save-as"), out, QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.answers(), QStringList()) << run.standardError.toStdString();
    host::HostApplication word;
    EXPECT_FALSE(word.Documents()
                     ->Open(dir.file(QStringLiteral("paper.docx")))
                     ->Content()
                     ->Text()
                     .contains(QStringLiteral("CHAPTER 1")));
    auto doc = word.Documents()->Open(out);
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("CHAPTER 1")));
}

}  // namespace
}  // namespace quillo::test
