#include "services/tooltip/Main2.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::tooltip {

namespace {

const QString kFrameStart = QStringLiteral(
    "<body text='BTNTEXT' bgcolor='white' gfc='BTNFACE' grad='vert'><table><tr valign='middle'><td><img src='");

class HoverListener : public Object, public IHoverListener {
public:
    void FireAfterEvent(qint32& uMsg, qint32&, qint32&, qint32& retValue) override
    {
        messages.push_back(uMsg);
        if (uMsg == forms::wm::User + 1)
            retValue = 99;
    }
    bool shouldBeListening() override
    {
        ++questions;
        return listening;
    }
    std::vector<qint32> messages;
    bool listening = true;
    int questions = 0;
};

qint32 hookedWindowOf(const Main2& tip)
{
    auto* s = dynamic_cast<subclasser::Subclasser*>(tip.subclasser().get());
    return s ? s->hookedWindow() : -1;
}

void moveMouse(QWidget* w, QPoint global)
{
    QCursor::setPos(global);
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent e(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A top-level window that is active, with the cursor resting inside it.
class ActiveWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 300, 200);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
        hwnd = forms::handleOf(&window);
        tip.Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
    }
    QWidget window;
    qint32 hwnd = 0;
    Main2 tip;
};

}  // namespace

TEST(TooltipMarkup, FramedMarkupIsExact)
{
    Main2 tip;
    tip.Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
    EXPECT_EQ(tip.TooltipBackground(QStringLiteral("Hello")),
              kFrameStart + QStringLiteral("/opt/quillo/Icons.dll' res='CUSTOM=#'></td><td>Hello</td></tr></table>"));
    tip.setTooltipIconIndex(12);
    EXPECT_EQ(tip.TooltipBackground(QStringLiteral("Hi")),
              kFrameStart + QStringLiteral("/opt/quillo/Icons.dll' res='CUSTOM=#12'></td><td>Hi</td></tr></table>"));
    tip.setTooltipIconIndex(-3);
    EXPECT_EQ(tip.TooltipBackground(QString()), QString());  // keeps "Hi"
    EXPECT_EQ(tip.pieces()[3], QStringLiteral("Hi"));
    EXPECT_EQ(tip.pieces()[1], QStringLiteral("-3"));
}

TEST(TooltipMarkup, UninitialisedTooltip)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    Main2 tip;
    EXPECT_EQ(tip.TooltipBackground(QStringLiteral("abc")), QStringLiteral("abc"));
    tip.Hide();  // no control: returns quietly
    EXPECT_TRUE(fake->questions.isEmpty());
    tip.Show(0, QStringLiteral("x"));
    tip.setHasTail(false);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("Show"));
}

TEST(TooltipMarkup, CloneCopiesThePiecesOnly)
{
    Main2 tip;
    tip.Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/p/"), QStringLiteral("I.dll"));
    tip.setTooltipIconIndex(4);
    tip.TooltipBackground(QStringLiteral("last"));
    tip.setHasTail(false);
    auto copy = std::dynamic_pointer_cast<Main2>(tip.Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pieces(), tip.pieces());
    ASSERT_TRUE(copy->popup());
    EXPECT_NE(copy->popup(), tip.popup());
    EXPECT_NE(copy->subclasser(), tip.subclasser());
    EXPECT_TRUE(copy->popup()->hasTail());  // the copy's own control starts with the tail on
    EXPECT_EQ(copy->watchedWindow(), 0);

    Main2 blank;
    auto blankCopy = std::dynamic_pointer_cast<Main2>(blank.Clone());
    ASSERT_TRUE(blankCopy);
    for (const QString& piece : blankCopy->pieces())
        EXPECT_TRUE(piece.isEmpty());
    EXPECT_TRUE(blankCopy->popup());
}

TEST_F(ActiveWindow, ShowsOnlyOverTheActiveWindow)
{
    QWidget other;
    const QPoint before = tip.lastCursorPoint();
    tip.Show(forms::handleOf(&other), QStringLiteral("no"), true, false, true);
    EXPECT_EQ(tip.popup()->state(), 0);
    EXPECT_EQ(tip.watchedWindow(), 0);
    EXPECT_EQ(tip.lastCursorPoint(), before);

    tip.Show(hwnd, QStringLiteral("yes"));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    EXPECT_TRUE(tip.popup()->isVisible());
    EXPECT_EQ(tip.watchedWindow(), hwnd);  // the window under the cursor
    EXPECT_EQ(hookedWindowOf(tip), hwnd);
    EXPECT_EQ(tip.popup()->markup(), tip.TooltipBackground(QStringLiteral("yes")));
    EXPECT_EQ(tip.popup()->ownerWindow(), hwnd);
}

TEST_F(ActiveWindow, PlacesAtThePointOrBelowTheCursor)
{
    tip.Show(hwnd, QStringLiteral("here"), false, false, false, 400, 300);
    // With the tail, its tip is at the point.
    EXPECT_EQ(tip.popup()->pos(), QPoint(400 - 12, 300));
    tip.Hide(true);
    tip.setHasTail(false);
    tip.Show(hwnd, QStringLiteral("here"), false, false, false, 400, 300);
    EXPECT_EQ(tip.popup()->pos(), QPoint(400, 300));
    tip.Hide(true);
    tip.Show(hwnd, QStringLiteral("cursor"), false, false, false, -1, 5);
    EXPECT_EQ(tip.popup()->pos(), QCursor::pos() + QPoint(0, 16));
}

TEST_F(ActiveWindow, ShowWhileShowingChangesNothingUnlessForced)
{
    tip.Show(hwnd, QStringLiteral("first"), false);
    tip.Show(hwnd, QStringLiteral("second"), false);
    EXPECT_EQ(tip.popup()->markup(), QStringLiteral("first"));

    QWidget elsewhere;
    tip.Show(hwnd, QStringLiteral("third"), false, true);
    EXPECT_EQ(tip.popup()->markup(), QStringLiteral("third"));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    EXPECT_EQ(tip.watchedWindow(), hwnd);  // not subclassed again
}

TEST_F(ActiveWindow, EmptyTextShowsNothingAndLeavesTheTooltipFree)
{
    for (const bool background : {true, false}) {
        tip.Show(hwnd, QString(), background);
        EXPECT_EQ(tip.popup()->state(), TooltipPopup::None);  // never shown
        EXPECT_FALSE(tip.popup()->isVisible());
        EXPECT_EQ(tip.watchedWindow(), 0);  // nothing subclassed
    }
    // The next real text is shown, not refused as already showing.
    tip.Show(hwnd, QStringLiteral("real"), false);
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    EXPECT_EQ(tip.popup()->markup(), QStringLiteral("real"));
    // An empty text over a showing tooltip leaves it as it is.
    tip.Show(hwnd, QString(), false);
    EXPECT_EQ(tip.popup()->markup(), QStringLiteral("real"));
    EXPECT_TRUE(tip.popup()->isVisible());
}

TEST_F(ActiveWindow, MovingTwoPixelsHidesWhenAsked)
{
    const QPoint start = window.mapToGlobal(QPoint(50, 50));
    tip.Show(hwnd, QStringLiteral("move"), true, false, true);
    moveMouse(&window, start + QPoint(1, 1));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    moveMouse(&window, start + QPoint(-1, 0));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    moveMouse(&window, start + QPoint(0, -2));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Hidden);

    // Without the rule, moves never hide; leaving does.
    QCursor::setPos(start);
    tip.Show(hwnd, QStringLiteral("stay"), true, false, false);
    moveMouse(&window, start + QPoint(30, 30));
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Hidden);
}

TEST_F(ActiveWindow, ListUnderTheTipStillSelectsOnAClick)
{
    QListWidget list(&window);
    list.addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    list.setGeometry(20, 20, 200, 150);
    list.show();
    QCursor::setPos(list.viewport()->mapToGlobal(QPoint(5, 5)));
    tip.Show(hwnd, QStringLiteral("over a list"), true, false, false);
    ASSERT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    ASSERT_EQ(hookedWindowOf(tip), forms::handleOf(list.viewport()));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    tip.Hide(true);
}

// A hint may open over the next field: a click there reaches the field,
// and the hint takes neither the focus nor the activation.
TEST_F(ActiveWindow, ClicksPassThroughTheHintToTheFieldBeneath)
{
    QLineEdit first(&window);
    QLineEdit second(&window);
    first.setGeometry(20, 20, 200, 22);
    second.setGeometry(20, 50, 200, 22);
    first.show();
    second.show();
    first.setFocus();
    const QPoint onSecond = second.mapToGlobal(second.rect().center());
    tip.Show(hwnd, QStringLiteral("Do not include degrees or titles, like PhD"), true, false, false,
             qint16(onSecond.x() - 20), qint16(onSecond.y() - 12));
    ASSERT_EQ(tip.popup()->state(), TooltipPopup::Shown);
    ASSERT_TRUE(tip.popup()->geometry().contains(onSecond));

    // The program never finds the hint under the pointer, and the window
    // system is told that the hint's window takes no input (the offscreen
    // platform does not route by that; X11 then gives the click to the
    // window beneath).
    EXPECT_NE(QApplication::widgetAt(onSecond), tip.popup());
    ASSERT_TRUE(tip.popup()->windowHandle());
    EXPECT_TRUE(tip.popup()->windowHandle()->flags() & Qt::WindowTransparentForInput);
    EXPECT_EQ(QApplication::focusWidget(), &first);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    tip.Hide(true);
}

// A hint its caller broke into lines of about 70 characters keeps those
// lines; a text without breaks of its own is wrapped at the hint's width.
TEST_F(ActiveWindow, ALongHintIsWrappedOnce)
{
    const QString line = QStringLiteral("Capitalize most titles and subtitles headline style; that is, capitalize");
    const auto shown = [&](const QString& text) {
        tip.Show(hwnd, text, true, false, false, 200, 200);
        const QSize size = tip.popup()->size();
        tip.Hide(true);
        return size;
    };
    const QSize oneLine = shown(QStringLiteral("a"));
    const QSize threeShortLines = shown(QStringLiteral("a <br>b <br>c"));
    const QSize threeLongLines = shown(line + QStringLiteral(" <br>") + line + QStringLiteral(" <br>") + line);
    EXPECT_EQ(threeLongLines.height(), threeShortLines.height());

    const QSize unbroken = shown(line + QLatin1Char(' ') + line + QLatin1Char(' ') + line);
    EXPECT_GT(unbroken.height(), oneLine.height());
    EXPECT_LT(unbroken.width(), 2 * threeLongLines.width());
}

TEST_F(ActiveWindow, HideEndsTheSubclassingThroughTheStopMessage)
{
    tip.Show(hwnd, QStringLiteral("x"));
    ASSERT_EQ(hookedWindowOf(tip), hwnd);
    tip.Hide();
    EXPECT_EQ(tip.popup()->state(), TooltipPopup::Hidden);
    EXPECT_EQ(hookedWindowOf(tip), hwnd);  // still watched until the message comes back
    QCoreApplication::processEvents();
    EXPECT_EQ(hookedWindowOf(tip), 0);
}

TEST_F(ActiveWindow, HoverListenerHearsTheOtherMessages)
{
    QWidget word;
    qint32 wordHwnd = forms::handleOf(&word);
    auto listener = std::make_shared<HoverListener>();
    tip.setHoverListener(listener, wordHwnd);
    EXPECT_EQ(forms::sendMessage(wordHwnd, {forms::wm::User + 1, 0, 0}), 99);
    forms::sendMessage(wordHwnd, {512, 0, 0});
    forms::sendMessage(wordHwnd, {675, 0, 0});
    EXPECT_EQ(listener->messages, (std::vector<qint32>{forms::wm::User + 1}));

    // A listener that keeps listening keeps its window across hides.
    // (The leave message above already hid the tooltip once and asked.)
    listener->questions = 0;
    tip.Show(hwnd, QStringLiteral("x"), true, true);  // forced: hides first, keeps the listener's window
    tip.Hide();
    tip.Hide(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(hookedWindowOf(tip), wordHwnd);
    EXPECT_EQ(listener->questions, 3);

    // Hide(false) while hidden asks nobody.
    tip.Hide();
    EXPECT_EQ(listener->questions, 3);

    listener->listening = false;
    tip.Hide(true);
    EXPECT_EQ(hookedWindowOf(tip), 0);
}

TEST_F(ActiveWindow, PopupRendersTheFramedMarkup)
{
    test::TempDir dir;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 110, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
    }
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Icons")));
    ASSERT_TRUE(icon.save(dir.file(QStringLiteral("Icons/7.png"))));
    EXPECT_EQ(TooltipPopup::iconFile(dir.file(QStringLiteral("Icons.dll")), QStringLiteral("CUSTOM=#7")),
              dir.file(QStringLiteral("Icons/7.png")));
    EXPECT_EQ(TooltipPopup::iconFile(dir.file(QStringLiteral("Icons.dll")), QStringLiteral("CUSTOM=#8")), QString());

    Main2 shown;
    shown.Initialize(QStringLiteral("QuilloPaper"), dir.path() + QLatin1Char('/'), QStringLiteral("Icons.dll"));
    shown.setTooltipIconIndex(7);
    shown.Show(hwnd, QStringLiteral("<b>Smith, John.</b> <i>A Book Title</i>. Chicago: Press, 2001."), true, false,
               false, 200, 200);
    ASSERT_EQ(shown.popup()->state(), TooltipPopup::Shown);
    const QImage image = shown.popup()->grab().toImage();
    if (const QByteArray out = qgetenv("QUILLO_TOOLTIP_PNG"); !out.isEmpty())
        image.save(QString::fromLocal8Bit(out));
    ASSERT_FALSE(image.isNull());
    // Top of the body is white, its bottom the button colour (vertical gradient).
    const int x = image.width() - 6;
    const QColor top = image.pixelColor(x, 8 + 3);
    const QColor bottom = image.pixelColor(x, image.height() - 3);
    EXPECT_GT(top.lightness(), bottom.lightness());
    EXPECT_GE(top.lightness(), 245);
    // The icon is drawn: some pixel carries its blue.
    bool blue = false;
    for (int yy = 0; yy < image.height() && !blue; ++yy)
        for (int xx = 0; xx < 30 && !blue; ++xx)
            blue = image.pixelColor(xx, yy) == QColor(30, 110, 200);
    EXPECT_TRUE(blue);
    // The tail reaches the top edge near its left side; the corner beside it
    // is outside the window's shape, and every pixel inside it is painted.
    EXPECT_GT(image.pixelColor(12, 2).alpha(), 0);
    const QRegion shape = shown.popup()->mask();
    EXPECT_TRUE(shape.contains(QPoint(12, 2)));
    EXPECT_FALSE(shape.contains(QPoint(image.width() - 2, 1)));
    int unpainted = 0;
    for (int yy = 0; yy < image.height(); ++yy)
        for (int xx = 0; xx < image.width(); ++xx)
            if (shape.contains(QPoint(xx, yy)) && image.pixelColor(xx, yy).alpha() != 255)
                ++unpainted;
    EXPECT_EQ(unpainted, 0);
}

TEST(TooltipFactory, CreatesByProgId)
{
    ObjectFactory factory;
    registerTooltip(factory);
    EXPECT_TRUE(factory.createAs<IMain2>(QStringLiteral("Tooltip.Main2")));
}

}  // namespace quillo::tooltip
