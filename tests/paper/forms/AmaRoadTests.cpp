// An AMA paper set up as a person sets it up: the AMA library the program
// carries, the template's ApplyQuilloPaper, the start-up dialog
// worked and confirmed; then the document, saved and opened again, is looked
// at.
#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QRadioButton>

namespace quillo::test {
namespace {

class AmaRoad : public AmaProgram {
protected:
    QDialog* openAmaStartupDialog()
    {
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        return visibleDialog(QStringLiteral("Start your QuilloPaper"));
    }
    void confirmAma(QDialog* startup)
    {
        click(control<QPushButton>(startup, QStringLiteral("OK")));
        host::drainEvents(10000);
        EXPECT_FALSE(startup->isVisible());
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
    }
    // The paper saved and opened again (and, with QUILLO_GRAB_DIR set, kept
    // there as .docx and PDF to be looked at).
    word::DocumentPtr savedAndReopenedAma(const QString& name)
    {
        const QString saved = dir.file(name + QStringLiteral(".docx"));
        doc->SaveAs(saved);
        auto reopened = host_->Documents()->Open(saved);
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR")) {
            const QString grab = qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name;
            reopened->SaveAs(grab + QStringLiteral(".docx"));
            host::printToPdf(reopened, grab + QStringLiteral(".pdf"));
        }
        return reopened;
    }
    static QStringList amaParagraphsInStyle(const word::DocumentPtr& d, const QString& style)
    {
        QStringList out;
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i) {
            auto p = d->Paragraphs()->Item(i);
            const auto paragraphStyle = p->Style();
            if (paragraphStyle && paragraphStyle->NameLocal() == style)
                out << p->Range()->Text();
        }
        return out;
    }

    TempDir dir;
};

TEST_F(AmaRoad, AJournalArticleWithTheDefaultSections)
{
    QDialog* startup = openAmaStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    click(control<QRadioButton>(startup, QStringLiteral("Journal Article")));
    keepForLooking(startup->grab().toImage(), QStringLiteral("ama-startup.png"));
    confirmAma(startup);
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("AMA"));
    // The dialog's first option stands for the style's numbered references.
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("OutputType"))->Value(), QStringLiteral("citation"));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("PaperType"))->Value(), QStringLiteral("3"));

    auto paper = savedAndReopenedAma(QStringLiteral("ama-journal-article"));
    const QString all = paper->Content()->Text();
    // The title page and its footnote block.
    for (const char* text : {"[The title of your paper]", "[The primary author(s) of this paper]"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(all.contains(QStringLiteral("[The College which grants your degree]")));
    ASSERT_GE(paper->Footnotes()->Count(), 1);
    const QString footnote = paper->Footnotes()->Item(1)->Range()->Text();
    for (const char* text :
         {"From the Department of ", "[department, college, city of Dr ]", "[AMA 2.3.4 Financial",
          "[AMA 2.3.6 Previous", "[AMA 2.3.7 Disclaimer", "Corresponding author: ", "[name@example.com]"})
        EXPECT_TRUE(footnote.contains(QString::fromLatin1(text))) << text << " in " << footnote.toStdString();

    // The abstract, the body's headings in Heading 1, the references between
    // their bookmarks; no appendix, no tables page.
    EXPECT_TRUE(all.contains(QStringLiteral("ABSTRACT")));
    EXPECT_TRUE(all.contains(QStringLiteral("Trial Registration: ")));
    const QStringList headings = amaParagraphsInStyle(paper, QStringLiteral("Heading 1"));
    const QString joined = headings.join(QLatin1Char('|'));
    for (const char* h : {"ABSTRACT", "METHODS", "RESULTS", "COMMENT", "ACKNOWLEDGEMENTS", "REFERENCES"})
        EXPECT_TRUE(joined.contains(QString::fromLatin1(h))) << h << " in " << joined.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("APPENDIX")));
    EXPECT_FALSE(all.contains(QStringLiteral("Table 1. Sample table caption.")));
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("References")));
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
    const int from = paper->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int to = paper->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    EXPECT_TRUE(paper->Range(from, to)->Text().startsWith(QStringLiteral("REFERENCES")))
        << paper->Range(from, to)->Text().toStdString();

    // Two sections: the front matter without page numbers, the main text
    // numbered from 1.
    ASSERT_EQ(paper->Sections()->Count(), 2);
    auto numbers = [&](int s) { return paper->Sections()->Item(s)->Headers()->Item(1)->PageNumbers(); };
    EXPECT_EQ(numbers(1)->Count(), 0);
    EXPECT_EQ(numbers(2)->NumberStyle(), 0);
    EXPECT_TRUE(numbers(2)->RestartNumberingAtSection());
    EXPECT_EQ(numbers(2)->StartingNumber(), 1);
    EXPECT_GE(numbers(2)->Count(), 1);
    EXPECT_EQ(paper->Sections()->Item(2)->Headers()->Item(1)->Range()->ParagraphFormat()->Alignment(), 2);  // right

    // A new chapter in the AMA paper: "CHAPTER " and its sequence number.
    host_->Run(QStringLiteral("StartNewChapter"));
    host::drainEvents(2000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("CHAPTER ")));
    bool chapterField = false;
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        chapterField = chapterField || doc->Fields()->Item(i)->Code()->Text().contains(QStringLiteral("SEQ chapter"));
    EXPECT_TRUE(chapterField);
}

TEST_F(AmaRoad, ATermPaperWithEverySection)
{
    QDialog* startup = openAmaStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    click(control<QRadioButton>(startup, QStringLiteral("Term Paper")));
    for (QCheckBox* box : startup->findChildren<QCheckBox*>())
        if (box->isVisibleTo(startup) && box->isEnabled() && !box->isChecked() &&
            !box->text().contains(QStringLiteral("Professor Marlow")))
            click(box);
    typeInto(fieldBeside(startup, QStringLiteral("Author")), QStringLiteral("Ann Lee"));
    typeInto(fieldBeside(startup, QStringLiteral("Affiliation")), QStringLiteral("Department of Neurology"));
    confirmAma(startup);

    auto paper = savedAndReopenedAma(QStringLiteral("ama-term-paper"));
    const QString all = paper->Content()->Text();
    // The typed affiliation stands on the title page between the author and
    // the college.
    EXPECT_TRUE(
        all.contains(QStringLiteral("Ann Lee\rDepartment of Neurology\r[The College which grants your degree]")))
        << all.left(400).toStdString();
    EXPECT_EQ(paper->Footnotes()->Count(), 0);
    EXPECT_TRUE(all.contains(QStringLiteral("APPENDIX")));
    EXPECT_TRUE(all.contains(QStringLiteral("Table 1. Sample table caption.")));
    // The tables continue the main text's numbering.
    ASSERT_EQ(paper->Sections()->Count(), 3);
    EXPECT_TRUE(paper->Sections()->Item(3)->Headers()->Item(1)->LinkToPrevious());
    EXPECT_FALSE(paper->Sections()->Item(3)->Headers()->Item(1)->PageNumbers()->RestartNumberingAtSection());
}

}  // namespace
}  // namespace quillo::test
