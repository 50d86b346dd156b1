#include "errors/ErrorHandlerForm.h"
#include "errors/FailuresAsked.h"
#include "tests/support/FakeErrorReport.h"
#include "Fakes.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::errors;
using namespace quillo::errors::test;

namespace {

struct FakeReporter : quillo::test::FakeErrorReport {
    QStringList newDocuments;
    QStringList saveFails;
    QStringList savedNames;
    std::function<void()> whileSaving;
    QString reply;
    QStringList posted;  // name, email, subject, message, file
    int posts = 0;
    bool isNewDocument(const QString& name) override { return newDocuments.contains(name); }
    bool SaveDocument(QString& name) override
    {
        if (whileSaving)
            whileSaving();
        if (saveFails.contains(name))
            return false;
        savedNames.append(name);
        return true;
    }
    QString Post(const QString& n, const QString& e, const QString& s, const QString& m, const QString& f,
                 bool) override
    {
        ++posts;
        posted = {n, e, s, m, f};
        return reply;
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setReporterFactory([this] { return reporter; });
    }

    // Shows the form and runs `whileShown` once it is up; a safety net ends
    // a showing the steps forgot to end.
    short show(const QString& message, bool reportMode, std::function<void()> whileShown)
    {
        QTimer::singleShot(0, &form, [&, whileShown] {
            whileShown();
            QTimer::singleShot(3000, &form, [&] {
                if (form.isVisible())
                    forms::press(form.cmdAction(4));
            });
        });
        return form.ShowErrorDialog(0, message, reportMode);
    }

    RecordPrompts prompts;
    FakeSettings settings;
    std::shared_ptr<FakeReporter> reporter = std::make_shared<FakeReporter>();
    ErrorHandlerForm form;
};

}  // namespace

TEST_F(FormTest, EachAnswerButtonEndsTheShowingWithItsAnswer)
{
    for (int answer : {3, 4, 5, 6}) {
        bool topmost = false;
        const short got = show("Error 5", false, [&] {
            topmost = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            forms::press(form.cmdAction(answer));
        });
        EXPECT_EQ(got, answer);
        EXPECT_TRUE(topmost);
        EXPECT_FALSE(form.isLoaded());
    }
    // Report Error hides the window but keeps it loaded for the report mode.
    const short got = show("Error 5", false, [&] { forms::press(form.cmdSendMail); });
    EXPECT_EQ(got, rirDoDumpVariable);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form.isVisible());
}

// The close box and Escape decline to report, in either mode: the showing ends
// as Ignore does, so that a failure that happens again on a retry is not
// asked about for ever. Only the system closing the window gives Retry.
TEST_F(FormTest, CloseBoxAndEscapeDeclineToReportAndTheSystemClosingRetries)
{
    const short systemClose = show("Error 5", false, [&] {
        QCloseEvent close;  // not spontaneous: the system ending the window
        close.setAccepted(true);
        QCoreApplication::sendEvent(&form, &close);
    });
    EXPECT_EQ(systemClose, rirRetry);

    struct Case {
        const char* name;
        bool reportMode;
        std::function<void(ErrorHandlerForm&)> dismiss;
    };
    // The close box: the window system asks the form's window to close.
    const auto closeBox = [](ErrorHandlerForm& f) {
        QCloseEvent close;
        QCoreApplication::sendEvent(f.windowHandle(), &close);
    };
    const Case cases[] = {
        {"close box, question", false, closeBox},
        {"close box, report", true, closeBox},
        {"Escape, question", false, [](ErrorHandlerForm& f) { f.reject(); }},
        {"Escape, report", true, [](ErrorHandlerForm& f) { f.reject(); }},
    };
    // Each question counts as a failure asked about; the report form that
    // follows it does not count again.
    const int asked = failuresAsked();
    for (const Case& c : cases) {
        form.setReportFile(QStringLiteral("/tmp/Error for .zip"));
        bool hasCloseBox = false;
        const short got = show("Error 5", c.reportMode, [&] {
            hasCloseBox = form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
            c.dismiss(form);
        });
        EXPECT_TRUE(hasCloseBox) << c.name;
        EXPECT_EQ(got, rirIgnoreLine) << c.name;
        EXPECT_FALSE(form.isVisible()) << c.name;
        EXPECT_FALSE(form.isLoaded()) << c.name;
    }
    EXPECT_EQ(failuresAsked() - asked, 2);
}

TEST_F(FormTest, DocumentListIsSortedAndSaysAllSavedWithoutDocuments)
{
    {
        QStringList items;
        bool enabled = true;
        show("x", false, [&] {
            for (int i = 0; i < form.cmbSave->count(); ++i)
                items.append(form.cmbSave->itemText(i));
            enabled = form.btnSave->isEnabled() || form.cmbSave->isEnabled();
            forms::press(form.cmdAction(5));
        });
        EXPECT_EQ(items, QStringList{"All documents saved"});
        EXPECT_FALSE(enabled);
    }
    auto word = std::make_shared<FakeWord>();
    word->add("b.docx", "/home/u");
    word->add("Document1");
    word->add("a.docx", "/home/u");
    KeepWord keep(word);
    QStringList items;
    QString selected;
    show("x", false, [&] {
        for (int i = 0; i < form.cmbSave->count(); ++i)
            items.append(form.cmbSave->itemText(i));
        selected = form.cmbSave->currentText();
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(items, (QStringList{"Document1", "a.docx", "b.docx"}));
    EXPECT_EQ(selected, "Document1");
}

TEST_F(FormTest, SavingRemovesEntriesAndMovesTheWindowAsideForSaveAs)
{
    auto word = std::make_shared<FakeWord>();
    word->add("a.docx", "/home/u");
    word->add("b.docx");
    KeepWord keep(word);
    reporter->newDocuments = {"b.docx"};
    reporter->saveFails = {};
    QStringList afterFirst;
    QString afterSecond;
    bool saveEnabled = true;
    int leftBefore = 0, leftAfter = 0;
    QList<int> leftWhileSaving;
    reporter->whileSaving = [&] { leftWhileSaving.append(form.x()); };
    show("x", false, [&] {
        leftBefore = form.x();
        forms::setListIndex(form.cmbSave, 1);  // b.docx, never saved
        forms::press(form.btnSave);
        leftAfter = form.x();
        for (int i = 0; i < form.cmbSave->count(); ++i)
            afterFirst.append(form.cmbSave->itemText(i));
        forms::press(form.btnSave);  // a.docx, the last entry
        afterSecond = form.cmbSave->currentText();
        saveEnabled = form.btnSave->isEnabled();
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(reporter->savedNames, (QStringList{"b.docx", "a.docx"}));
    EXPECT_EQ(afterFirst, QStringList{"a.docx"});
    EXPECT_EQ(afterSecond, "All documents saved");
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(leftAfter, leftBefore);  // back where it was
    // Off the screen only while a never-saved document gets its Save As.
    EXPECT_EQ(leftWhileSaving, (QList<int>{forms::twipsToPixels(-10000), leftBefore}));
    reporter->whileSaving = nullptr;

    // A failed save keeps the entry.
    reporter->saveFails = {"a.docx"};
    QStringList items;
    show("x", false, [&] {
        forms::press(form.btnSave);
        for (int i = 0; i < form.cmbSave->count(); ++i)
            items.append(form.cmbSave->itemText(i));
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(items, (QStringList{"a.docx", "b.docx"}));
}

TEST_F(FormTest, LongMessagesWidenTheWindowShortOnesKeepThePanelWidth)
{
    int shortWidth = 0, longWidth = 0;
    show("Error 5", false, [&] {
        shortWidth = form.width();
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(shortWidth, forms::twipsToPixels(6075));
    show(QString(300, QLatin1Char('W')), false, [&] {
        longWidth = form.width();
        forms::press(form.cmdAction(5));
    });
    EXPECT_GT(longWidth, shortWidth);
}

TEST_F(FormTest, ReportModeFillsTheAuthorAndChecksTheFieldsInOrder)
{
    settings.user["Author"] = "Ann Lee";
    form.setReportFile(QDir::temp().filePath("Error for Ann Lee.zip"));
    QString name, subject, focused;
    bool previewVisible = false;
    QStringList failures;
    show({}, true, [&] {
        name = form.fieldText(0);
        subject = form.fieldText(2);
        previewVisible = form.cmdSendMail->isVisible() && form.cmdSendMail->text() == "&Preview Report";
        focused = form.focusWidget() == form.txtStep2(1) ? "email" : "other";
        forms::press(form.cmdSendReport);  // e-mail empty
        form.setFieldText(1, "ann@example");
        forms::press(form.cmdSendReport);  // no "." after "@"
        form.setFieldText(1, "ann@example.org");
        form.setFieldText(2, "");
        forms::press(form.cmdSendReport);
        form.setFieldText(2, "subject");
        forms::press(form.cmdSendReport);  // description empty
        failures = prompts.messages;
        forms::press(form.cmdSendMail);  // preview
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(name, "Ann Lee");
    EXPECT_EQ(subject, "QuilloPaper-generated error report for Ann Lee");
    EXPECT_TRUE(previewVisible);
    EXPECT_EQ(focused, "email");
    EXPECT_EQ(failures, (QStringList{"Please enter a valid email address.", "Please enter a valid email address.",
                                     "Please enter a valid subject line for your emailed error report.",
                                     "Please give us step by step instructions on how we can reproduce your error."}));
    EXPECT_EQ(prompts.titles.value(0), "QuilloPaperError");
    EXPECT_EQ(reporter->posts, 0);
    ASSERT_EQ(prompts.opened.size(), 1);
    EXPECT_TRUE(prompts.opened[0].startsWith("file://"));
    EXPECT_TRUE(prompts.opened[0].endsWith("/Error for Ann Lee.zip"));
}

TEST_F(FormTest, ReportModeWithoutPackageHidesPreviewButStillSends)
{
    reporter->reply = "ok";
    bool previewVisible = true, sendEnabled = true;
    QString status, message, focusedName;
    show({}, true, [&] {
        previewVisible = form.cmdSendMail->isVisible();
        message = form.lblErrorString->text();
        form.setFieldText(0, "Ann");
        form.setFieldText(1, "a@b.c");
        form.setFieldText(2, "s");
        form.setFieldText(3, "steps");
        forms::press(form.cmdSendReport);
        status = form.lblFinalInstructions->text();
        sendEnabled = form.cmdSendReport->isEnabled();
        forms::press(form.cmdAction(4));
    });
    EXPECT_FALSE(previewVisible);
    EXPECT_TRUE(message.startsWith("We were unable to generate the error report."));
    EXPECT_EQ(reporter->posted, (QStringList{"Ann", "a@b.c", "s", "steps", ""}));
    EXPECT_EQ(status, "Report sent - thank you.\nChoose an option below.");
    EXPECT_FALSE(sendEnabled);
}

TEST_F(FormTest, FocusGoesToTheFirstEmptyFieldOrTheDescription)
{
    settings.user["Author"] = "Ann";
    form.setReportFile("/tmp/x.zip");
    QWidget* focused = nullptr;
    show({}, true, [&] {
        form.setFieldText(1, "a@b.c");
        form.setFieldText(3, "steps");
        form.hide();
        form.show();
        focused = form.focusWidget();
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(focused, form.txtStep2(3));
}

TEST(ErrorHandlerFormEmail, ValidityRule)
{
    struct Case {
        const char* address;
        bool valid;
    };
    for (Case c : {Case{"ann@example.org", true},
                   {"a@b.c", true},
                   {"", false},
                   {"ann", false},
                   {"ann@", false},
                   {"ann@example", false},
                   {"ann@.org", false},
                   {"ann@example.", false},
                   {"ann.lee@host.org", true},
                   {"ann@host.org.", true}})
        EXPECT_EQ(ErrorHandlerForm::isValidEmail(c.address), c.valid) << c.address;
}
