// The rich text box: RTF read by the document engine's reader into the box,
// its plain text, the background, Enabled and Visible as VB had them, and
// exactly when Change runs.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::forms;

namespace {

const QString kBoxLiveHeader = QStringLiteral(
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset0 Tahoma;}} \viewkind4\uc1\pard\cf1\lang4105\f0\fs20)");
const QString kBoxMessageHeader = QStringLiteral(
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Tahoma;}}{\colortbl ;\red255\green0\blue0;} \viewkind4\uc1\pard\cf1\lang4105\f0\fs20)");

// The character format of the character after position pos.
QTextCharFormat formatAfter(const RichTextBox& box, int pos)
{
    QTextCursor c(box.document());
    c.setPosition(pos + 1);
    return c.charFormat();
}

// How many pixels of the image are near the colour.
int pixelsNear(const QImage& image, QColor colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (qAbs(p.red() - colour.red()) <= tolerance && qAbs(p.green() - colour.green()) <= tolerance &&
                qAbs(p.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

void keepGrab(QWidget& widget, const char* name)
{
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
        widget.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

TEST(RichTextBox, LiveRtfShowsItalicRunsInTenPointOnWhite)
{
    RichTextBox box;
    box.resize(400, 80);
    setBackColor(&box, rgb(255, 255, 255));
    box.setTextRTF(kBoxLiveHeader +
                   QStringLiteral(R"(\i The Origins of Totalitarianism\i0 . New York: Harcourt, 1951.})"));
    EXPECT_EQ(box.Text(), QStringLiteral("The Origins of Totalitarianism. New York: Harcourt, 1951."));
    const QTextCharFormat title = formatAfter(box, 4);
    EXPECT_TRUE(title.fontItalic());
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 10.0);
    EXPECT_TRUE(title.fontFamilies().toStringList().contains(QStringLiteral("Tahoma")));
    EXPECT_EQ(title.foreground().style(), Qt::NoBrush);  // the box's own text colour
    const QTextCharFormat rest = formatAfter(box, 32);
    EXPECT_FALSE(rest.fontItalic());
    EXPECT_DOUBLE_EQ(rest.fontPointSize(), 10.0);
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
    box.show();
    keepGrab(box, "RichTextBoxLive.png");
}

// Red text on light grey, and a disabled box keeps both.
TEST(RichTextBox, MessageRtfShowsRedTextOnGreyEvenWhenDisabled)
{
    RichTextBox box;
    box.resize(400, 60);
    box.setTextRTF(kBoxMessageHeader + QStringLiteral(R"(Click on "Generate this" to enable this pane})"));
    setBackColor(&box, rgb(192, 192, 192));
    box.setEnabled(false);
    box.show();
    EXPECT_EQ(formatAfter(box, 0).foreground().color(), QColor(255, 0, 0));
    const QImage image = box.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(192, 192, 192));
    EXPECT_GT(pixelsNear(image, QColor(255, 0, 0), 40), 20);
    keepGrab(box, "RichTextBoxMessage.png");
}

TEST(RichTextBox, DigitBodyAfterTheBlankIsText)
{
    RichTextBox box;
    box.setTextRTF(kBoxLiveHeader + QStringLiteral(" 1951.}"));
    EXPECT_EQ(box.Text(), QStringLiteral("1951."));
    EXPECT_DOUBLE_EQ(formatAfter(box, 0).fontPointSize(), 10.0);
}

TEST(RichTextBox, TextKeepsEveryCharacterWithLineBreaksAsCrLf)
{
    RichTextBox box;
    box.setTextRTF(QStringLiteral(R"({\rtf1 a\~b \{c\} \\ caf\'e9 )") + QStringLiteral("中") +
                   QStringLiteral(R"(\par next\line end})"));
    EXPECT_EQ(box.Text(), QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b {c} \\ café 中\r\nnext\r\nend"));
    EXPECT_EQ(controlText(&box), box.Text());

    box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    // Text that is not RTF shows as it stands.
    box.setTextRTF(QStringLiteral("plain {text}"));
    EXPECT_EQ(box.Text(), QStringLiteral("plain {text}"));
}

TEST(RichTextBox, ChangeRunsOncePerWriteAndEditNeverForLooks)
{
    QWidget form;
    auto* box = new RichTextBox(&form);
    int changes = 0;
    onChange(box, [&] { ++changes; });

    box->setTextRTF(kBoxLiveHeader + QStringLiteral("Smith}"));
    EXPECT_EQ(changes, 1);
    box->setTextRTF(kBoxLiveHeader + QStringLiteral("Smith}"));  // the same text again
    EXPECT_EQ(changes, 2);
    setText(box, QStringLiteral("Smith"));
    setControlText(box, QStringLiteral("Smith"));
    EXPECT_EQ(changes, 4);

    setBackColor(box, rgb(192, 192, 192));
    box->setEnabled(false);
    box->setEnabled(true);
    box->setVisible(false);
    box->setVisible(true);
    box->setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    setForeColor(box, rgb(0, 0, 255));
    EXPECT_EQ(changes, 4);

    form.show();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("!"));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(box->Text(), QStringLiteral("Smith!"));

    // The user making the text bold changes no text.
    box->selectAll();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    box->mergeCurrentCharFormat(bold);
    EXPECT_EQ(changes, 5);
}

TEST(RichTextBox, VisibleAndEnabledAreWhatWasSetOnTheBox)
{
    QWidget form;  // never shown
    auto* box = new RichTextBox(&form);
    EXPECT_TRUE(box->Visible());
    EXPECT_FALSE(box->isVisible());
    box->setVisible(false);
    EXPECT_FALSE(box->Visible());
    form.show();
    EXPECT_FALSE(box->Visible());
    form.hide();
    box->setVisible(true);
    EXPECT_TRUE(box->Visible());

    form.setEnabled(false);
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->isEnabled());
    box->setEnabled(false);
    form.setEnabled(true);
    EXPECT_FALSE(box->Enabled());
}

TEST(RichTextBox, DropsCanBeLeftToTheForm)
{
    RichTextBox box;
    EXPECT_TRUE(box.viewport()->acceptDrops() || box.acceptDrops());
    leaveDropsToForm(&box);
    EXPECT_FALSE(box.acceptDrops());
    EXPECT_FALSE(box.viewport()->acceptDrops());
}

// A paste over all the box holds goes to the whole-paste handler; a paste
// into part of the text stays an edit of the box.
TEST(RichTextBox, AWholePasteGoesToItsHandlerAndAPartialPasteStaysTheBoxs)
{
    RichTextBox box;
    box.setText(QStringLiteral("Wade, Nicholas. Before the Dawn."));
    QStringList handed;
    box.setWholePasteHandler([&](const QMimeData* data) { handed << data->text(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("Walker, Matthew."));
    box.show();
    box.setFocus();

    QTextCursor cursor = box.textCursor();
    cursor.setPosition(6);
    box.setTextCursor(cursor);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList());
    EXPECT_EQ(box.Text(), QStringLiteral("Wade, Walker, Matthew.Nicholas. Before the Dawn."));

    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList{QStringLiteral("Walker, Matthew.")});
    EXPECT_EQ(box.Text(), QStringLiteral("Wade, Walker, Matthew.Nicholas. Before the Dawn."));

    box.setText(QString());
    box.setWholePasteHandler({});
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("Walker, Matthew."));
    QGuiApplication::clipboard()->clear();
}

// A paste that the handler's test, asked with the pasted data, says replaces
// the text goes to the handler wherever the caret; any other paste at the
// caret is an edit.
TEST(RichTextBox, APasteTheTestSaysReplacesTheTextGoesToTheHandlerWhereverTheCaret)
{
    RichTextBox box;
    box.setText(QStringLiteral("N.p., n.d. Web."));
    QStringList handed;
    box.setWholePasteHandler([&](const QMimeData* data) { handed << data->text(); },
                             [&](const QMimeData* data) { return data->text().contains(QLatin1Char(',')); });
    box.show();
    box.setFocus();
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(QTextCursor::End);
    box.setTextCursor(cursor);

    QGuiApplication::clipboard()->setText(QStringLiteral("Walker, Matthew."));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList{QStringLiteral("Walker, Matthew.")});
    EXPECT_EQ(box.Text(), QStringLiteral("N.p., n.d. Web."));

    QGuiApplication::clipboard()->setText(QStringLiteral(" Print."));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(handed.size(), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("N.p., n.d. Web. Print."));
    QGuiApplication::clipboard()->clear();
}
