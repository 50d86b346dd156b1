// The main road through the paper set-up, driven as a person drives it: the
// program's own start-up wiring, a document in its window, the template's
// ApplyQuilloPaper macro, the start-up dialog found among the top-level
// windows and worked with the mouse and the keyboard, the configuration
// dialog opened from it, OK; then the document is looked at. Any failure
// that reaches the error-trapping layer and any message box fails the test.
#include "platform/dialogs/Dialogs.h"
#include "tests/paper/params/ParamsFixture.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Program.h"
#include "app/Startup.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace quillo::test {
namespace {

// ---- The running program -----------------------------------------------------

class MainRoad : public TurabianProgram {
protected:
    // Runs the paper command as the template's macro runs it and answers
    // the start-up dialog it leaves open.
    QDialog* openStartupDialog()
    {
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        return visibleDialog(QStringLiteral("Start your QuilloPaper"));
    }

    QString text() const { return doc->Content()->Text(); }
    QString variable(const QString& name) const { return doc->Variables()->Item(name)->Value(); }
    QString property(const QString& name) const { return doc->BuiltInDocumentProperties(name)->Value(); }
};

// A PhD dissertation with a dedication and without a preface, a title and an
// author typed in, the left margin widened in the configuration dialog.
TEST_F(MainRoad, APersonSetsUpADissertation)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr);
    EXPECT_FALSE(startup->isModal());

    click(control<QRadioButton>(startup, QStringLiteral("PhD Dissertation")));
    ASSERT_TRUE(control<QRadioButton>(startup, QStringLiteral("PhD Dissertation"))->isChecked());

    // A section that is off by default on, one that is on off.
    QCheckBox* dedication = control<QCheckBox>(startup, QStringLiteral("Dedication"));
    QCheckBox* preface = control<QCheckBox>(startup, QStringLiteral("Preface"));
    ASSERT_NE(dedication, nullptr);
    ASSERT_NE(preface, nullptr);
    ASSERT_FALSE(dedication->isChecked());
    ASSERT_TRUE(preface->isChecked());
    click(dedication);
    click(preface);
    EXPECT_TRUE(dedication->isChecked());
    EXPECT_FALSE(preface->isChecked());

    // The dissertation's title-page fields.
    for (const char* caption : {"Title", "Author", "Degree", "Department", "Faculty", "College", "City, State"})
        EXPECT_NE(fieldBeside(startup, QString::fromLatin1(caption)), nullptr) << caption;
    typeInto(fieldBeside(startup, QStringLiteral("Title")), QStringLiteral("Slow Rivers of the North"));
    typeInto(fieldBeside(startup, QStringLiteral("Author")), QStringLiteral("Ada Lindqvist"));

    // "Configure...": the modal configuration dialog, answered from a timer
    // while it runs its own loop.
    bool configured = false;
    QString leftBefore;
    std::function<void(int)> answerConfiguration = [&](int tries) {
        QDialog* configure = visibleDialog(QStringLiteral("Configure QuilloPaper"));
        if (!configure || QApplication::activeModalWidget() != configure) {
            if (tries > 0)
                QTimer::singleShot(20, [&, tries] { answerConfiguration(tries - 1); });
            return;
        }
        QLineEdit* left = fieldBeside(configure, QStringLiteral("Left"));
        if (!left)
            return configure->reject();
        leftBefore = left->text();
        typeInto(left, QStringLiteral("1.5\""));
        keepForLooking(configure->grab().toImage(), QStringLiteral("configure.png"));
        click(control<QPushButton>(configure, QStringLiteral("OK")));
        configured = !configure->isVisible();
    };
    QTimer::singleShot(0, [&] { answerConfiguration(100); });
    click(control<QPushButton>(startup, QStringLiteral("Configure...")));
    EXPECT_TRUE(configured);
    EXPECT_EQ(leftBefore, QStringLiteral("1\""));
    ASSERT_TRUE(startup->isVisible());

    keepForLooking(startup->grab().toImage(), QStringLiteral("startup.png"));
    click(control<QPushButton>(startup, QStringLiteral("OK")));
    host::drainEvents(10000);
    EXPECT_FALSE(startup->isVisible());
    EXPECT_EQ(visibleDialogs(), QStringList());

    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    const QString content = text();
    // The sections ticked and the defaults of a dissertation.
    for (const char* expected : {"To ", "Dedication: Enter the first name", "CONTENTS", "FIGURES", "TABLES", "ABSTRACT",
                                 "INTRODUCTION", "BIBLIOGRAPHY"})
        EXPECT_TRUE(content.contains(QString::fromLatin1(expected))) << expected << "\n" << content.toStdString();
    EXPECT_FALSE(content.contains(QStringLiteral("PREFACE"))) << content.toStdString();
    // The contents list the headings as they read, each with its page.
    ASSERT_EQ(doc->TablesOfContents()->Count(), 1);
    const QStringList entries =
        doc->TablesOfContents()->Item(1)->Range()->Text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    EXPECT_TRUE(entries.contains(QStringLiteral("INTRODUCTION\t1"))) << entries.join(u'|').toStdString();
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.at(0).isSpace()) << entry.toStdString();
        EXPECT_TRUE(
            entry.section(QLatin1Char('\t'), -1).contains(QRegularExpression(QStringLiteral("^([0-9]+|[ivx]+)$"))))
            << entry.toStdString();
    }
    // The title page shows what was typed, in capitals.
    EXPECT_TRUE(content.contains(QStringLiteral("SLOW RIVERS OF THE NORTH"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("ADA LINDQVIST"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("A DISSERTATION SUBMITTED TO")));
    EXPECT_TRUE(content.contains(QStringLiteral("Hint from Professor Marlow")));
    // In every hint only the persona's name is a link, and only it looks like one.
    int hintLinks = 0;
    for (int i = 1; i <= doc->Hyperlinks()->Count(); ++i) {
        const auto link = doc->Hyperlinks()->Item(i);
        if (link->Address().isEmpty())
            continue;  // the contents' links into the document
        ++hintLinks;
        EXPECT_EQ(link->TextToDisplay(), QStringLiteral("Professor Marlow"));
        const int end = link->Range()->End();
        EXPECT_EQ(doc->Range(end, end + 2)->Text(), QStringLiteral(": "));
        EXPECT_EQ(doc->Range(end, end + 2)->Font()->Underline(), 0);
    }
    EXPECT_EQ(hintLinks, content.count(QStringLiteral("Hint from Professor Marlow: ")));
    EXPECT_GE(hintLinks, 5);

    EXPECT_EQ(property(QStringLiteral("Title")), QStringLiteral("Slow Rivers of the North"));
    EXPECT_EQ(property(QStringLiteral("Author")), QStringLiteral("Ada Lindqvist"));
    EXPECT_EQ(variable(QStringLiteral("FormatType")), kTurabian);
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("footnote"));
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("2"));

    // Every section of a dissertation has the wider left margin.
    const auto sections = doc->Sections();
    ASSERT_GE(sections->Count(), 3);
    for (int i = 1; i <= sections->Count(); ++i)
        EXPECT_DOUBLE_EQ(sections->Item(i)->PageSetup()->LeftMargin(), 108.0) << "section " << i;

    // The paper command opens the configuration dialog on the paper: it
    // shows the wider margin, and OK with nothing changed changes nothing.
    QString leftShown;
    bool answered = false;
    std::function<void(int)> answerUnchanged = [&](int tries) {
        QDialog* configure = visibleDialog(QStringLiteral("Configure QuilloPaper"));
        if (!configure || QApplication::activeModalWidget() != configure) {
            if (tries > 0)
                QTimer::singleShot(20, [&, tries] { answerUnchanged(tries - 1); });
            return;
        }
        if (QLineEdit* left = fieldBeside(configure, QStringLiteral("Left")))
            leftShown = left->text();
        click(control<QPushButton>(configure, QStringLiteral("OK")));
        answered = !configure->isVisible();
    };
    QTimer::singleShot(0, [&] { answerUnchanged(100); });
    host_->Run(QStringLiteral("ConfigureQuilloPaper"));
    EXPECT_TRUE(answered);
    EXPECT_EQ(leftShown, QStringLiteral("1.5\""));
    EXPECT_EQ(text(), content);
    for (int i = 1; i <= sections->Count(); ++i)
        EXPECT_DOUBLE_EQ(sections->Item(i)->PageSetup()->LeftMargin(), 108.0) << "section " << i;
    EXPECT_EQ(variable(QStringLiteral("MarginLeftPostgrad")), QStringLiteral("108"));
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("2"));
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    // Saved and opened again, the document keeps all of it.
    TempDir dir;
    const QString saved = dir.file(QStringLiteral("dissertation.docx"));
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        host::printToPdf(doc, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/live.pdf"));
    doc->SaveAs(saved);
    auto reopened = host_->Documents()->Open(saved);
    EXPECT_EQ(reopened->BuiltInDocumentProperties(QStringLiteral("Title"))->Value(),
              QStringLiteral("Slow Rivers of the North"));
    EXPECT_EQ(reopened->BuiltInDocumentProperties(QStringLiteral("Author"))->Value(), QStringLiteral("Ada Lindqvist"));
    EXPECT_EQ(reopened->Variables()->Item(QStringLiteral("PaperType"))->Value(), QStringLiteral("2"));
    EXPECT_EQ(reopened->Content()->Text(), content);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR")) {
        reopened->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/dissertation.docx"));
        host::printToPdf(reopened, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/dissertation.pdf"));
    }
}

// With the hints box unticked the paper gets no hint at all.
TEST_F(MainRoad, WithoutHintsThePaperHasNone)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr);
    QCheckBox* hints = control<QCheckBox>(startup, QStringLiteral("Add Professor Marlow's hints to each section"));
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->isChecked());
    click(hints);
    EXPECT_FALSE(hints->isChecked());
    click(control<QPushButton>(startup, QStringLiteral("OK")));
    host::drainEvents(10000);

    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    const QString content = text();
    EXPECT_TRUE(content.contains(QStringLiteral("INTRODUCTION"))) << content.toStdString();
    EXPECT_FALSE(content.contains(QStringLiteral("Hint from"))) << content.toStdString();
    EXPECT_FALSE(content.contains(QStringLiteral("Professor Marlow"))) << content.toStdString();
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("0"));
}

// ---- From the command line -----------------------------------------------------

QStringList leftMargins(const word::DocumentPtr& d)
{
    QStringList list;
    for (int i = 1; i <= d->Sections()->Count(); ++i)
        list << QString::number(d->Sections()->Item(i)->PageSetup()->LeftMargin());
    return list;
}

// The paper set up and printed from the command line, then configured from
// the command line: the configuration dialog's defaults, OK, change nothing
// but store the margins as the document's values.
TEST(MainRoadProgram, APaperIsSetUpPrintedAndConfigured)
{
    TempDir dir;
    nameStyle(dir, kTurabianStyle);
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    const QString pdf = dir.file(QStringLiteral("paper.pdf"));
    const ProgramRun setUp =
        runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                   {dir.file(QStringLiteral("empty.docx")), QStringLiteral("--macro"),
                    QStringLiteral("ApplyQuilloPaper"), QStringLiteral("--answer-dialogs=default"),
                    QStringLiteral("--save-as"), paper, QStringLiteral("--print-pdf"), pdf, QStringLiteral("--exit")});
    ASSERT_TRUE(setUp.finished);
    ASSERT_EQ(setUp.exitCode, 0) << setUp.standardError.toStdString();
    EXPECT_EQ(setUp.answers(),
              QStringList{QStringLiteral("quillo.dialogs: answered form \"Start your QuilloPaper\": OK")})
        << setUp.standardError.toStdString();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));
    EXPECT_GT(printed.size(), 5000);

    const QString configured = dir.file(QStringLiteral("configured.docx"));
    const ProgramRun configure = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                            {paper, QStringLiteral("--macro"), QStringLiteral("ConfigureQuilloPaper"),
                                             QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"),
                                             configured, QStringLiteral("--exit")});
    ASSERT_TRUE(configure.finished);
    ASSERT_EQ(configure.exitCode, 0) << configure.standardError.toStdString();
    EXPECT_EQ(configure.answers(),
              QStringList{QStringLiteral("quillo.dialogs: answered form \"Configure QuilloPaper\": OK")})
        << configure.standardError.toStdString();

    host::HostApplication word;
    auto before = word.Documents()->Open(paper);
    auto after = word.Documents()->Open(configured);
    EXPECT_EQ(after->Content()->Text(), before->Content()->Text());
    EXPECT_EQ(leftMargins(after), leftMargins(before));
    EXPECT_EQ(after->Sections()->Count(), before->Sections()->Count());
    QStringList kept = before->Variables()->names();
    QStringList now = after->Variables()->names();
    for (const QString& name : kept) {
        EXPECT_TRUE(now.contains(name)) << name.toStdString();
        EXPECT_EQ(after->Variables()->Item(name)->Value(), before->Variables()->Item(name)->Value())
            << name.toStdString();
    }
    // The margins are now the document's own values.
    for (const char* name :
         {"MarginTop", "MarginLeft", "MarginBottom", "MarginRight", "MarginTopStart", "MarginLeftPostgrad"})
        EXPECT_EQ(after->Variables()->Item(QString::fromLatin1(name))->Value(), QStringLiteral("72")) << name;
    EXPECT_EQ(after->BuiltInDocumentProperties(QStringLiteral("Title"))->Value(),
              before->BuiltInDocumentProperties(QStringLiteral("Title"))->Value());
}

}  // namespace
}  // namespace quillo::test
