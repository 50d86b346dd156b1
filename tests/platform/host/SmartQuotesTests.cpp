// Typed quotation marks and apostrophes become curly as a word processor's
// typing makes them, and Ctrl+Z right after gives the straight mark back.
// Keys go to the widget that has the keyboard focus; the text is read back
// through the object model and from the saved file.
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/word/om/Range.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

using SmartQuotes = test::DrivenWindowTest;

const QChar kOpenDouble(0x201C), kCloseDouble(0x201D), kOpenSingle(0x2018), kCloseSingle(0x2019);

// The main text without its final paragraph mark.
QString body(const word::DocumentPtr& d)
{
    QString text = d->Content()->Text();
    text.chop(1);
    return text;
}

TEST_F(SmartQuotes, TypedMarksOpenAfterABlankOrBracketAndCloseOtherwise)
{
    open(QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\"Owls don't hunt (they 'wait')\", she said.\r'Tis"));
    EXPECT_EQ(body(doc), QString(kOpenDouble) + QStringLiteral("Owls don") + kCloseSingle +
                             QStringLiteral("t hunt (they ") + kOpenSingle + QStringLiteral("wait") + kCloseSingle +
                             QStringLiteral(")") + kCloseDouble + QStringLiteral(", she said.\r") + kOpenSingle +
                             QStringLiteral("Tis"));

    // The paper keeps them as typed.
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("quotes.docx"));
    doc->SaveAs(path);
    host::HostApplication reader;
    const word::DocumentPtr again = reader.Documents()->Open(path);
    EXPECT_EQ(body(again), body(doc));
}

TEST_F(SmartQuotes, CtrlZRightAfterGivesTheStraightMarkBackAndTypingGoesOn)
{
    open(QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Say \""));
    ASSERT_EQ(body(doc), QStringLiteral("Say ") + kOpenDouble);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(body(doc), QStringLiteral("Say \""));
    EXPECT_EQ(view->caret(), 5);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hi"));
    EXPECT_EQ(body(doc), QStringLiteral("Say \"hi"));
    // The next Ctrl+Z takes back what was typed after it, and the one after
    // that the typing before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(body(doc), QStringLiteral("Say \""));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(body(doc).contains(u'"')) << body(doc).toStdString();
}

}  // namespace
