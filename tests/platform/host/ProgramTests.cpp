#include "platform/host/Program.h"
#include "tests/support/PdfPages.h"

#include "platform/automation/Error.h"
#include "platform/automation/PendingWork.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

using quillo::test::pdfPageCount;

}  // namespace

TEST(CommandLineTest, OptionsAndWordSwitches)
{
    const ProgramOptions o = parseCommandLine(
        {QStringLiteral("new.docx"), QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
         QStringLiteral("--macro=GotoPage"), QStringLiteral("--save-as"), QStringLiteral("out.docx"),
         QStringLiteral("--print-pdf=out.pdf"), QStringLiteral("--exit"), QStringLiteral("--answer-dialogs=default"),
         QStringLiteral("/restartWord=1"), QStringLiteral("/traceLines")});
    EXPECT_TRUE(o.error.isEmpty()) << o.error.toStdString();
    EXPECT_EQ(o.document, QStringLiteral("new.docx"));
    EXPECT_EQ(o.macros, (QStringList{QStringLiteral("ApplyQuilloPaper"), QStringLiteral("GotoPage")}));
    EXPECT_EQ(o.saveAs, QStringLiteral("out.docx"));
    EXPECT_EQ(o.printPdf, QStringLiteral("out.pdf"));
    EXPECT_TRUE(o.exitAfter && o.answerDefaults && o.restartWord && o.trace);

    struct Bad {
        QStringList args;
    };
    for (const QStringList& args :
         {QStringList{QStringLiteral("--macro")}, QStringList{QStringLiteral("--answer-dialogs=all")},
          QStringList{QStringLiteral("--frobnicate")}, QStringList{QStringLiteral("a.docx"), QStringLiteral("b.docx")}})
        EXPECT_FALSE(parseCommandLine(args).error.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(parseCommandLine({QStringLiteral("--help")}).help);
    // A bare start, or one naming a paper that does not exist yet, counts as
    // a start from the icon; one that names an existing document or macros
    // must not apply the paper format a second time.
    EXPECT_TRUE(startedFromIcon(parseCommandLine({})));
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("a.docx"));
    QFile(existing).open(QIODevice::WriteOnly);
    EXPECT_FALSE(startedFromIcon(parseCommandLine({existing})));
    EXPECT_TRUE(startedFromIcon(parseCommandLine({dir.filePath(QStringLiteral("new.docx"))})));
    EXPECT_FALSE(startedFromIcon(parseCommandLine({QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper")})));
    EXPECT_TRUE(parseCommandLine({QStringLiteral("--version")}).version);
}

// The help's list of macros is the template's own: every macro the module
// runs is listed with a line of what it does, and nothing else is.
TEST(ProgramTest, HelpListsExactlyTheTemplatesMacros)
{
    HostApplication host;
    QStringList listed;
    for (const TemplateMacro& m : templateMacros()) {
        listed << QString::fromLatin1(m.name);
        EXPECT_GT(std::strlen(m.what), 10u) << m.name;
    }
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, host.templateModule().macroNames());
    const QString help = helpText();
    for (const QString& name : listed)
        EXPECT_TRUE(help.contains(QStringLiteral("  ") + name + QLatin1Char(' '))) << name.toStdString();
}

TEST(ProgramTest, NewFileIsSavedAndPrintedAndTheProgramQuits)
{
    test::TempDir dir;
    HostApplication host;
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("new.docx"));
    o.saveAs = dir.file(QStringLiteral("out.docx"));
    o.printPdf = dir.file(QStringLiteral("out.pdf"));
    o.exitAfter = true;
    o.answerDefaults = true;
    EXPECT_EQ(runProgram(o, host), 0);
    setAnswerDialogsWithDefaults(false);
    EXPECT_EQ(host.Documents()->Count(), 0);
    EXPECT_EQ(pdfPageCount(o.printPdf), 1);

    // The engine reads the saved file back.
    HostApplication reader;
    word::DocumentPtr doc = reader.Documents()->Open(o.saveAs);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("\r"));
}

// A made paper printed by a run that ends by itself is printed without a
// window on the screen, with the pages a shown window prints.
TEST(ProgramTest, APaperPrintedWithoutAPersonShowsNoWindow)
{
    test::TempDir dir;
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    {
        HostApplication maker;
        word::DocumentPtr doc = maker.Documents()->Add();
        for (int i = 0; i < 60; ++i)
            doc->Content()->InsertAfter(QStringLiteral("A paragraph of the paper that runs over a line or two of the "
                                                       "page, so that sixty of them fill more than one page.\r"));
        doc->SaveAs(paper);
        printToPdf(doc, dir.file(QStringLiteral("shown.pdf")), {}, maker.shownPages(doc));
    }
    HostApplication host;
    bool shown = false;
    QObject::connect(&host, &HostApplication::DocumentOpen, &host,
                     [&](const word::DocumentPtr& doc) { shown = shown || host.windowOf(doc)->isVisible(); });
    QTimer::singleShot(0, &host, [&] {
        for (const DocumentWindow* w : host.windows())
            shown = shown || w->isVisible();
    });
    ProgramOptions o;
    o.document = paper;
    o.printPdf = dir.file(QStringLiteral("printed.pdf"));
    o.exitAfter = true;
    EXPECT_EQ(runProgram(o, host), 0);
    EXPECT_FALSE(shown);
    EXPECT_GT(pdfPageCount(o.printPdf), 1);
    EXPECT_EQ(pdfPageCount(o.printPdf), pdfPageCount(dir.file(QStringLiteral("shown.pdf"))));
}

TEST(ProgramTest, UnsavedWorkIsSavedToTheNamedFileOnExit)
{
    test::TempDir dir;
    HostApplication host;
    // A "macro" of the test's own: types into the document after start-up.
    QObject::connect(&host, &HostApplication::NewDocument,
                     [](word::DocumentPtr d) { d->Content()->InsertAfter(QStringLiteral("Typed before exit")); });
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("paper.docx"));
    o.exitAfter = true;
    o.answerDefaults = true;
    EXPECT_EQ(runProgram(o, host), 0);
    setAnswerDialogsWithDefaults(false);
    ASSERT_TRUE(QFileInfo::exists(o.document));
    HostApplication reader;
    EXPECT_TRUE(
        reader.Documents()->Open(o.document)->Content()->Text().startsWith(QStringLiteral("Typed before exit")));
}

TEST(ProgramTest, PagesBreakWhenTheBodyIsFullAndAtPageBreaks)
{
    test::TempDir dir;
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("Paragraph %1 of a long paper.\r").arg(i + 1);
    doc->Content()->InsertAfter(text);
    const PagePainter pages(doc);
    EXPECT_GE(pages.pageCount(), 2);
    const QString pdf = dir.file(QStringLiteral("long.pdf"));
    printToPdf(doc, pdf);
    EXPECT_EQ(pdfPageCount(pdf), pages.pageCount());

    word::DocumentPtr broken = host.Documents()->Add();
    broken->Content()->InsertAfter(QStringLiteral("One") + QChar(12) + QStringLiteral("Two"));
    EXPECT_EQ(PagePainter(broken).pageCount(), 2);

    EXPECT_THROW(printToPdf(doc, dir.file(QStringLiteral("missing/folder/x.pdf"))), Error);
}

namespace {

// A form that no answer closes: its default button does nothing and it
// ignores Escape and its close box.
class StubbornForm : public QDialog {
public:
    void reject() override {}
};

}  // namespace

namespace {

// Pending work for `ms` milliseconds, then `done`.
void workLater(QObject* context, int ms, std::function<void()> done)
{
    auto pending = std::make_shared<PendingWork>();
    QTimer::singleShot(ms, context, [pending, done] {
        done();
        pending->finish();
    });
}

}  // namespace

// The drain ends once the program's own work is done: the work a form's
// answer left pending runs first, however long it takes, and a form that its
// own work closes is not closed early. Modeless forms are answered with their
// default or Close button; one that refuses every answer is hidden.
TEST(ProgramTest, DrainWaitsForPendingWorkAndAnswersModelessForms)
{
    setAnswerDialogsWithDefaults(true);
    clearAnswerLog();
    QStringList done;
    // A form whose OK hides it and then does its work later.
    auto* reference = new QDialog;
    reference->setWindowTitle(QStringLiteral("Reference"));
    auto* ok = new QPushButton(QStringLiteral("OK"), reference);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, reference, [&] {
        reference->hide();
        workLater(reference, 700, [&] {
            done << QStringLiteral("reference");
            reference->deleteLater();
        });
    });
    reference->show();
    // A form whose OK works first and closes the form when it is done.
    auto* slow = new QDialog;
    slow->setWindowTitle(QStringLiteral("Slow"));
    auto* start = new QPushButton(QStringLiteral("OK"), slow);
    start->setDefault(true);
    QObject::connect(start, &QPushButton::clicked, slow, [&] {
        workLater(slow, 300, [&] {
            done << QStringLiteral("slow");
            slow->accept();
        });
    });
    slow->show();
    // A form with only a Close button.
    auto* other = new QDialog;
    other->setWindowTitle(QStringLiteral("Other"));
    auto* close = new QPushButton(QStringLiteral("&Close"), other);
    QObject::connect(close, &QPushButton::clicked, other, &QDialog::close);
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    StubbornForm stubborn;
    stubborn.setWindowTitle(QStringLiteral("Stubborn"));
    stubborn.show();

    EXPECT_TRUE(drainEvents(10000));
    setAnswerDialogsWithDefaults(false);
    EXPECT_EQ(PendingWork::count(), 0);
    done.sort();
    EXPECT_EQ(done, (QStringList{QStringLiteral("reference"), QStringLiteral("slow")}));
    EXPECT_FALSE(stubborn.isVisible());
    const QString log = answerLog().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("\"Reference\": OK"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"Slow\": OK"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("\"Slow\": still open"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"Other\": Close"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"Stubborn\": would not close; hidden"))) << log.toStdString();
    // Accepting hides the slow form; nothing else deletes it.
    delete slow;
}

// Under --answer-dialogs=default a form a macro runs modally is answered with
// its default button, one whose default button leaves it open is closed, and
// one that refuses to close is hidden, so that no run waits for a person.
TEST(ProgramTest, ModalFormsAreAnsweredWithTheirDefaultButton)
{
    test::TempDir dir;
    HostApplication host;
    QList<int> results;
    QObject::connect(&host, &HostApplication::NewDocument, [&](word::DocumentPtr) {
        for (bool closes : {true, false}) {
            QDialog form;
            form.setWindowTitle(QStringLiteral("Apply QuilloPaper"));
            auto* layout = new QVBoxLayout(&form);
            auto* ok = new QPushButton(QStringLiteral("OK"));
            ok->setDefault(true);
            if (closes)
                QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
            layout->addWidget(ok);
            results.append(form.exec());
        }
        StubbornForm stubborn;
        stubborn.setWindowTitle(QStringLiteral("Stubborn"));
        (new QPushButton(QStringLiteral("OK"), &stubborn))->setDefault(true);
        results.append(stubborn.exec());
    });
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("forms.docx"));
    o.exitAfter = true;
    o.answerDefaults = true;
    clearAnswerLog();
    EXPECT_EQ(runProgram(o, host), 0);
    setAnswerDialogsWithDefaults(false);
    EXPECT_EQ(results, (QList<int>{QDialog::Accepted, QDialog::Rejected, QDialog::Rejected}));
    const QString log = answerLog().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QLatin1String("Apply QuilloPaper"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("\"Stubborn\": would not close; hidden"))) << log.toStdString();
}

// A file named on the command line that is not there yet names the window
// from the start, as Save As names it: the paper will be saved there.
TEST(ProgramTest, ANewFileNamedOnTheCommandLineNamesTheWindow)
{
    test::TempDir dir;
    HostApplication host;
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("new.docx"));
    o.exitAfter = true;
    o.answerDefaults = true;
    QStringList titles;
    // Read once the program runs its first events (the start-up dialog's).
    QTimer::singleShot(0, &host, [&] {
        for (const DocumentWindow* w : host.windows())
            titles << w->windowTitle();
    });
    EXPECT_EQ(runProgram(o, host), 0);
    setAnswerDialogsWithDefaults(false);
    EXPECT_EQ(titles, QStringList{QStringLiteral("new.docx - Quillo Paper")});
}
