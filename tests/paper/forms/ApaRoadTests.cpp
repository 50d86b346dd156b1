// An APA paper set up as a person sets it up: the APA library installed in
// the running program and named as the user's style, the template's
// ApplyQuilloPaper, the start-up dialog worked and confirmed; then the
// document, saved and opened again, is looked at.
#include "platform/automation/ObjectFactory.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "styles/apa/Library.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QComboBox>

namespace quillo::test {
namespace {

class ApaRoad : public RunningProgram {
protected:
    void SetUp() override
    {
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("APA"));
    }
    QDialog* openStartupDialog()
    {
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        return visibleDialog(QStringLiteral("Start your QuilloPaper"));
    }
    // Confirms the dialog and waits for the paper to be written.
    void confirm(QDialog* startup)
    {
        click(control<QPushButton>(startup, QStringLiteral("OK")));
        host::drainEvents(10000);
        EXPECT_FALSE(startup->isVisible());
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
    }
    // The paper saved and opened again (and, with QUILLO_GRAB_DIR set, kept
    // there as .docx and PDF to be looked at).
    word::DocumentPtr savedAndReopened(const QString& name)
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
    static QStringList paragraphs(const word::DocumentPtr& d)
    {
        QStringList out;
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i)
            out << d->Paragraphs()->Item(i)->Range()->Text();
        return out;
    }

    TempDir dir;
};

TEST_F(ApaRoad, OkOnTheDefaultsGivesAnApaTermPaper)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    auto* format = startup->findChild<QComboBox*>();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->currentText(), QStringLiteral("APA"));
    confirm(startup);
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("APA"));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("OutputType"))->Value(), QStringLiteral("citation"));

    auto paper = savedAndReopened(QStringLiteral("apa-term-paper"));
    const QString all = paper->Content()->Text();
    EXPECT_TRUE(all.contains(QStringLiteral("[The title of your paper]"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("[The College which grants your degree]")));
    EXPECT_FALSE(all.contains(QStringLiteral("Author Note")));
    EXPECT_TRUE(all.contains(QStringLiteral("1) Introduce the problem (APA 2.05)")));
    ASSERT_EQ(paper->Sections()->Count(), 2);  // no back matter ticked
    const auto head = paper->Sections()->Item(1)->Headers()->Item(1)->Range();
    EXPECT_TRUE(head->Text().startsWith(QStringLiteral("Running head: "))) << head->Text().toStdString();
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("References")));
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
}

TEST_F(ApaRoad, AJournalArticleWithALongTitleAndASecondAuthor)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    click(control<QRadioButton>(startup, QStringLiteral("Journal Article")));
    const QString title = QStringLiteral("Effects of Sleep Deprivation on Working Memory in Teenagers");
    ASSERT_EQ(title.size(), 59);
    typeInto(fieldBeside(startup, QStringLiteral("Title")), title + QLatin1Char('.'));
    typeInto(fieldBeside(startup, QStringLiteral("Author")), QStringLiteral("Ann Lee"));
    typeInto(fieldBeside(startup, QStringLiteral("Affiliation")), QStringLiteral("State University"));
    typeInto(fieldBeside(startup, QStringLiteral("2nd Author")), QStringLiteral("Bo Kim"));
    keepForLooking(startup->grab().toImage(), QStringLiteral("apa-article-startup.png"));
    confirm(startup);

    auto paper = savedAndReopened(QStringLiteral("apa-journal-article"));
    const QStringList lines = paragraphs(paper);
    const qsizetype at = lines.indexOf(title + QStringLiteral(".\r"));
    ASSERT_GE(at, 0) << lines.join('|').toStdString();
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at + 1],
              QStringLiteral("Warning: Do not exceed 50 characters, including punctuation and spaces. (APA 5.15) Your "
                             "running head is 60 characters long; you need to provide a shortened form of your title "
                             "for the running head.\r"));
    const QString head = paper->Sections()->Item(1)->Headers()->Item(1)->Range()->Text();
    // The head is cut back to the last whole word within 50 characters.
    const QString expectedHead = QStringLiteral("Running head: EFFECTS OF SLEEP DEPRIVATION ON");
    EXPECT_TRUE(head.startsWith(expectedHead + QLatin1Char('\t'))) << head.toStdString();
    const QString all = paper->Content()->Text();
    EXPECT_TRUE(all.contains(QStringLiteral("It is currently 45 characters.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Author Note")));
    EXPECT_TRUE(all.contains(QStringLiteral("Ann Lee, State University; Bo Kim, [Institution where research")))
        << all.toStdString();
    EXPECT_EQ(paper->Sections()->Count(), 3);  // tables and figures ticked
}

}  // namespace
}  // namespace quillo::test
