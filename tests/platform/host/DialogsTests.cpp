#include "platform/dialogs/Dialogs.h"
#include "platform/host/MacrosDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillo::host;

TEST(MessageBoxTest, DefaultAnswerFollowsButtonSetAndDefaultFlag)
{
    struct Case {
        int buttons;
        int answer;
    };
    const Case cases[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel, vbOK},
        {vbOKCancel | vbDefaultButton2, vbCancel},
        {vbYesNoCancel | vbQuestion, vbYes},
        {vbYesNoCancel | vbDefaultButton3, vbCancel},
        {vbYesNo | vbDefaultButton2, vbNo},
        {vbAbortRetryIgnore | vbDefaultButton2, vbRetry},
        {vbRetryCancel, vbRetry},
        {vbOKOnly | vbDefaultButton3, vbOK},  // no third button: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultMessageBoxAnswer(c.buttons), c.answer) << c.buttons;
}

TEST(MessageBoxTest, AnswererSeesTheRequestAndAutomaticAnswersAreLogged)
{
    MessageBoxRequest seen;
    setMessageBoxAnswerer([&](const MessageBoxRequest& r) {
        seen = r;
        return int(vbNo);
    });
    EXPECT_EQ(msgBox(QStringLiteral("Save?"), vbYesNo, QStringLiteral("Title")), vbNo);
    EXPECT_EQ(seen.prompt, QStringLiteral("Save?"));
    EXPECT_EQ(seen.buttons, int(vbYesNo));
    EXPECT_EQ(seen.title, QStringLiteral("Title"));
    setMessageBoxAnswerer({});

    clearAnswerLog();
    setAnswerDialogsWithDefaults(true);
    EXPECT_EQ(msgBox(QStringLiteral("Really?"), vbYesNo | vbDefaultButton2), vbNo);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Some form"));
    EXPECT_EQ(execDialog(dialog, dialog.windowTitle()), QDialog::Accepted);
    setAnswerDialogsWithDefaults(false);
    const QStringList log = answerLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Really?")) && log[0].contains(QStringLiteral("No")));
    EXPECT_TRUE(log[1].contains(QStringLiteral("Some form")));
}

// A message box is wide enough for its whole title, which a window manager
// would otherwise cut ("Put your cursor in the ... n text of the document");
// its text wraps instead. Return on the focused button answers it.
TEST(MessageBoxTest, ShowsItsWholeTitle)
{
    const QString title = QStringLiteral("Put your cursor in the main text of the document");
    int width = 0, titleWidth = 0;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        width = box->width();
        titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle());
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
    });
    EXPECT_EQ(msgBox(QStringLiteral("Not here."), vbOKOnly, title), vbOK);
    EXPECT_TRUE(seen);
    EXPECT_GT(width, titleWidth + 100);
}
