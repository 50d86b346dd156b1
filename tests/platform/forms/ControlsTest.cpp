// The control behaviours forms rely on beyond the basic Click and Change
// rules: clearing options, toggle buttons, label clicks, rich text boxes,
// mouse moves, drops, the spin control, list views, tags, colours and the
// outer geometry of forms.
#include "platform/automation/Error.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "tests/support/ErrorOf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace quillo;
using namespace quillo::forms;

using quillo::test::errorOf;
namespace {

// Drags data over a shown window to a point and drops it there, the way the
// window system delivers a drop: enter, move, drop, all to the window.
void dropOn(QWidget* window, QPoint at, const QMimeData* data)
{
    QWindow* handle = window->windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
}

}  // namespace

TEST(Options, SettingFalseClearsTheOptionEvenInsideItsGroup)
{
    // A frame starts with no option chosen, and code can return it there.
    QGroupBox frame;
    QRadioButton domestic(&frame), foreign(&frame);
    QButtonGroup group;
    QRadioButton grouped1, grouped2;
    group.addButton(&grouped1);
    group.addButton(&grouped2);
    int clicks = 0;
    for (QRadioButton* option : {&domestic, &foreign, &grouped1, &grouped2})
        onClick(option, [&clicks] { ++clicks; });

    EXPECT_FALSE(domestic.isChecked() || foreign.isChecked());
    for (auto [a, b] : {std::pair{&domestic, &foreign}, {&grouped1, &grouped2}}) {
        setValue(a, true);
        EXPECT_TRUE(a->isChecked());
        setValue(a, false);  // Qt alone refuses this
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(b->isChecked());
        setValue(b, true);  // the group is still exclusive afterwards
        setValue(a, true);
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_EQ(clicks, 6);  // only becoming selected runs Click
    EXPECT_TRUE(group.exclusive());
    EXPECT_TRUE(domestic.autoExclusive());
}

TEST(ToggleButtons, ClickRunsOnEveryChangeByUserOrCode)
{
    QPushButton button;
    button.setCheckable(true);
    QList<bool> seen;
    onClick(&button, [&] { seen.append(button.isChecked()); });
    QTest::mouseClick(&button, Qt::LeftButton);  // once, not twice (clicked and toggled)
    setValue(static_cast<QAbstractButton*>(&button), false);
    setValue(static_cast<QAbstractButton*>(&button), false);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(Labels, ClickNeedsPressAndReleaseOnTheLabel)
{
    QWidget form;
    form.resize(200, 100);
    QLabel label(QStringLiteral("help"), &form);
    label.setGeometry(10, 10, 60, 20);
    int clicks = 0;
    onClick(&label, [&clicks] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(100, 5));  // released off the label
    EXPECT_EQ(clicks, 1);

    // Label groups pass their index like every other group.
    ControlArray<QLabel> links;
    links.add(2, new QLabel(&form));
    QList<int> fired;
    links.onClick([&fired](int index) { fired.append(index); });
    QTest::mouseClick(links(2), Qt::LeftButton);
    EXPECT_EQ(fired, QList<int>{2});
}

TEST(TextControls, RichTextBoxAndTheTextOfAnyControl)
{
    QTextEdit rich;
    int changes = 0;
    onChange(&rich, [&changes] { ++changes; });
    setText(&rich, QStringLiteral("Title"));
    setText(&rich, QStringLiteral("Title"));
    EXPECT_EQ(changes, 1);

    QLineEdit line;
    QComboBox combo;
    combo.setEditable(true);
    QPlainTextEdit plain;
    for (QWidget* control : std::initializer_list<QWidget*>{&line, &combo, &rich, &plain}) {
        setControlText(control, QStringLiteral("Écrit 日本"));
        EXPECT_EQ(controlText(control), QStringLiteral("Écrit 日本"));
    }
    QLabel label;
    EXPECT_EQ(errorOf([&] { controlText(&label); }), 438);
    EXPECT_EQ(errorOf([&] { setControlText(&label, "x"); }), 438);
}

TEST(MouseMove, ReportsButtonsShiftAndTwipsPosition)
{
    QWidget form;
    QLabel link(QStringLiteral("help"), &form);
    link.setGeometry(20, 20, 60, 20);
    QList<QList<int>> moves;
    onMouseMove(&link, [&](int button, int shift, int x, int y) { moves.append({button, shift, x, y}); });
    EXPECT_TRUE(link.hasMouseTracking());
    QMouseEvent plain(QEvent::MouseMove, QPointF(3, 4), QPointF(23, 24), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&link, &plain);
    QMouseEvent held(QEvent::MouseMove, QPointF(10, 2), QPointF(30, 22), Qt::NoButton, Qt::LeftButton,
                     Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&link, &held);
    EXPECT_EQ(moves, (QList<QList<int>>{{0, 0, 45, 60}, {1, 3, 150, 30}}));
}

TEST(Drops, ReachTheFormsHandlerInsteadOfBeingTypedIntoAField)
{
    QWidget form;
    form.resize(300, 200);
    QLineEdit title(&form);
    title.setGeometry(10, 10, 200, 24);
    QComboBox kind(&form);
    kind.setEditable(true);
    kind.setGeometry(10, 50, 200, 24);
    QTextEdit preview(&form);
    preview.setGeometry(10, 90, 200, 80);

    QStringList formDrops, previewDrops;
    onDrop(&form, [&](const QMimeData* data) { formDrops.append(data->text()); });
    leaveDropsToForm(&title);
    leaveDropsToForm(&kind);
    onDrop(&preview, [&](const QMimeData* data) { previewDrops.append(data->html()); });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QMimeData reference;
    reference.setText(QStringLiteral("Smith, John. A Book. 2001."));
    reference.setHtml(QStringLiteral("<i>A Book</i>"));
    dropOn(&form, QPoint(20, 20), &reference);    // on the title field
    dropOn(&form, QPoint(20, 60), &reference);    // on the combo box's edit field
    dropOn(&form, QPoint(250, 150), &reference);  // on the bare form
    dropOn(&form, QPoint(50, 120), &reference);   // on the preview, which has its own handler

    EXPECT_EQ(formDrops.size(), 3);
    EXPECT_EQ(formDrops.value(0), QStringLiteral("Smith, John. A Book. 2001."));
    EXPECT_EQ(previewDrops, QStringList{QStringLiteral("<i>A Book</i>")});
    EXPECT_TRUE(title.text().isEmpty());
    EXPECT_TRUE(kind.currentText().isEmpty());
    EXPECT_TRUE(preview.toPlainText().isEmpty());
}

TEST(UpDownControl, RaisesUpAndDownClicksAndNothingWhenDisabled)
{
    QWidget frame;
    ControlArray<UpDown> spins;
    spins.add(0, new UpDown(&frame));
    spins.add(1, new UpDown(&frame));
    setGeometryTwips(spins(0), 1605, 90, 255, 315);
    QStringList events;
    spins.on(&UpDown::upClick, [&](int index) { events << QStringLiteral("up %1").arg(index); });
    spins.on(&UpDown::downClick, [&](int index) { events << QStringLiteral("down %1").arg(index); });
    spins.onGotFocus([&](int index) { events << QStringLiteral("focus %1").arg(index); });
    QLineEdit edition(&frame);
    edition.move(30, 30);
    onLostFocus(&edition, [&] { events << QStringLiteral("edition left"); });

    frame.resize(140, 60);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    edition.setFocus();
    events.clear();
    UpDown* spin = spins(0);
    EXPECT_EQ(spin->size(), QSize(17, 21));
    // The arrows share the control: the upper half steps up.
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    spins(1)->clickUp();
    spin->setEnabled(false);
    spin->clickDown();
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    // A click on an arrow moves the focus to the control first.
    EXPECT_EQ(events, (QStringList{"edition left", "focus 0", "up 0", "down 0", "focus 1", "up 1"}));
    EXPECT_LT(spin->upButton()->geometry().bottom(), spin->downButton()->geometry().top());
    EXPECT_EQ(spin->upButton()->arrowType(), Qt::UpArrow);

    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
        frame.grab().scaled(frame.size() * 4).save(QDir(QString::fromLocal8Bit(dir)).filePath("updown.png"));
}

TEST(Focus, SwitchingWindowsRunsNoGotFocusOrLostFocus)
{
    QWidget form;
    QLineEdit author(&form), title(&form);
    title.move(0, 40);
    QWidget popup;
    QStringList events;
    onGotFocus(&author, [&] { events << QStringLiteral("author got"); });
    onLostFocus(&author, [&] { events << QStringLiteral("author lost"); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    title.setFocus();
    QCoreApplication::processEvents();
    events.clear();
    author.setFocus();
    QCoreApplication::processEvents();
    // Another window of the program comes and goes: the field keeps its focus.
    popup.show();
    popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), &author);
    // Within the form the focus moves as ever.
    title.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(events.join(u';'), QStringLiteral("author got;author lost"));
}

TEST(ListViews, RowsAreFoundByTheirTextsThroughEveryChangeOfTheList)
{
    ListView list;
    list.addColumn(QStringLiteral("Title"), 1500);
    list.addColumn(QStringLiteral("Author"), 1500);
    list.insertRow(1, {QStringLiteral("Moby Dick"), QStringLiteral("Melville")});
    const QStringList moby{QStringLiteral("moby dick"), QStringLiteral("MELVILLE")};
    const QStringList aeneid{QStringLiteral("Aeneid"), QStringLiteral("Virgil")};
    EXPECT_TRUE(list.hasRowWithTexts(moby));  // case ignored
    EXPECT_FALSE(list.hasRowWithTexts({QStringLiteral("Moby Dick"), QStringLiteral("Melvill")}));

    list.insertRow(1, aeneid);
    list.insertRow(3, aeneid);  // the same texts twice
    EXPECT_TRUE(list.hasRowWithTexts(aeneid));
    list.removeRow(1);
    EXPECT_TRUE(list.hasRowWithTexts(aeneid)) << "one of the two is left";
    list.removeRow(2);
    EXPECT_FALSE(list.hasRowWithTexts(aeneid));

    // A cell changed in place, a sort, then the whole list cleared.
    list.row(1)->setText(1, QStringLiteral("Herman Melville"));
    EXPECT_FALSE(list.hasRowWithTexts(moby));
    EXPECT_TRUE(list.hasRowWithTexts({QStringLiteral("Moby Dick"), QStringLiteral("Herman Melville")}));
    list.insertRow(2, aeneid);
    list.setSorted(true);
    EXPECT_TRUE(list.hasRowWithTexts(aeneid));
    list.clear();
    EXPECT_FALSE(list.hasRowWithTexts(aeneid));
    list.insertRow(1, aeneid);
    EXPECT_TRUE(list.hasRowWithTexts(aeneid));
    // Asked with fewer columns: the titles alone.
    EXPECT_TRUE(list.hasRowWithTexts({QStringLiteral("AENEID")}));
}

// Rows added one by one, each made the current row and scrolled into view,
// the first row brought into view between them (as a form adds pasted
// references): a list whose layout is held ends as one that is not, and
// lays out, scrolls and paints only when the hold ends.
TEST(ListViews, AHeldLayoutEndsAsTheListWouldWithoutIt)
{
    QWidget window;
    ListView held(&window);
    ListView free(&window);
    for (ListView* list : {&held, &free}) {
        list->addColumn(QStringLiteral("Title"), 1500);
        list->resize(200, 120);
        list->insertRow(1, {QStringLiteral("<new entry>")});
    }
    free.move(0, 130);
    window.resize(220, 260);
    window.show();
    QCoreApplication::processEvents();

    // Places in the middle, at the end and at the top.
    const int places[] = {2, 3, 2, 4, 5, 6, 7, 2, 9, 10, 11, 5, 13, 14, 15, 16, 17, 3, 19, 20, 21, 22, 23, 12, 25, 26};
    const auto addRows = [&](ListView& list, int count) {
        for (int i = 0; i < count; ++i) {
            list.setCurrentItem(list.row(1));
            list.scrollToItem(list.row(1));
            const int at = std::min(places[i], list.rowCount() + 1);
            QTreeWidgetItem* row = list.insertRow(at, {QStringLiteral("Work %1").arg(i)});
            list.setCurrentItem(row);
            list.scrollToItem(row);
        }
    };
    const auto state = [](ListView& list) {
        return QStringLiteral("current %1, scrolled to %2, shown at %3")
            .arg(list.positionOf(list.currentItem()))
            .arg(list.verticalScrollBar()->value())
            .arg(list.visualItemRect(list.currentItem()).top());
    };
    const int all = int(std::size(places));
    for (int count : {all, 3}) {
        const int before = held.verticalScrollBar()->value();
        held.holdLayout();
        held.holdLayout();  // holds nest
        addRows(held, count);
        addRows(free, count);
        EXPECT_FALSE(held.updatesEnabled());
        EXPECT_EQ(held.verticalScrollBar()->value(), before) << "not scrolled while held";
        EXPECT_TRUE(held.visualItemRect(held.currentItem()).isEmpty()) << "not laid out while held";
        held.releaseLayout();
        EXPECT_TRUE(held.layoutHeld());
        held.releaseLayout();
        EXPECT_FALSE(held.layoutHeld());
        EXPECT_TRUE(held.updatesEnabled());
        if (count == all) {
            EXPECT_GT(free.verticalScrollBar()->value(), 0) << "the last row is below the first page";
        }
        EXPECT_EQ(state(held).toStdString(), state(free).toStdString()) << count;
    }

    // Updates switched off before the hold stay off after it.
    held.setUpdatesEnabled(false);
    {
        const ListView::LayoutHold hold(&held);
        held.insertRow(2, {QStringLiteral("Last")});
    }
    EXPECT_FALSE(held.updatesEnabled());
    held.releaseLayout();  // not held: nothing to release
    EXPECT_FALSE(held.layoutHeld());
}

TEST(ListViews, RowsCountFromOneAndSortByTextWithoutCase)
{
    ListView list;
    list.addColumn(QStringLiteral("Title"), 1500, QStringLiteral("upArrow"));
    list.addColumn(QStringLiteral("Votes"), 900);
    EXPECT_EQ(list.columnWidth(0), 100);
    EXPECT_EQ(list.columnIconKey(0), QStringLiteral("upArrow"));
    QPixmap arrow(8, 8);
    arrow.fill(Qt::black);
    list.setIcons({{QStringLiteral("upArrow"), QIcon(arrow)}});
    EXPECT_FALSE(list.headerItem()->icon(0).isNull());
    EXPECT_TRUE(list.headerItem()->icon(1).isNull());

    list.insertRow(1, {QStringLiteral("beta"), QStringLiteral("9")});
    list.insertRow(2, {QStringLiteral("Alpha"), QStringLiteral("10")});
    list.insertRow(1, {QStringLiteral("gamma"), QStringLiteral("2")});
    EXPECT_EQ(list.row(1)->text(0), QStringLiteral("gamma"));
    EXPECT_EQ(list.row(3)->text(1), QStringLiteral("10"));
    EXPECT_EQ(list.row(4), nullptr);
    EXPECT_EQ(list.positionOf(list.row(2)), 2);
    EXPECT_EQ(errorOf([&] { list.insertRow(5, {QStringLiteral("x")}); }), 35600);
    EXPECT_EQ(errorOf([&] { list.removeRow(0); }), 35600);

    auto column = [&list](int c) {
        QStringList out;
        for (int p = 1; p <= list.rowCount(); ++p)
            out << list.row(p)->text(c);
        return out;
    };
    list.setSorted(true);  // by column 0, ascending, case ignored
    EXPECT_EQ(column(0), (QStringList{"Alpha", "beta", "gamma"}));
    list.setSorted(false);
    list.setSortKey(1);
    list.setSortOrder(Qt::AscendingOrder);
    list.setSorted(true);  // as text: "10" before "2" before "9"
    EXPECT_EQ(column(1), (QStringList{"10", "2", "9"}));
    list.insertRow(1, {QStringLiteral("delta"), QStringLiteral("1")});  // kept in order while sorted
    EXPECT_EQ(column(1), (QStringList{"1", "10", "2", "9"}));
    list.removeRow(2);
    EXPECT_EQ(column(0), (QStringList{"delta", "gamma", "beta"}));

    // A header click is the form's to handle: nothing sorts by itself.
    list.setSorted(false);
    QList<int> clicked;
    QObject::connect(&list, &ListView::columnClick, [&clicked](int c) { clicked.append(c); });
    emit list.header()->sectionClicked(1);
    EXPECT_EQ(clicked, QList<int>{1});
    EXPECT_EQ(column(0), (QStringList{"delta", "gamma", "beta"}));
}

TEST(Appearance, TagsColoursLinksAndAutoSizeLabels)
{
    QLineEdit field;
    EXPECT_EQ(tag(&field), QString());
    setTag(&field, QStringLiteral("PeriodicalAuthor,author"));
    EXPECT_EQ(tag(&field), QStringLiteral("PeriodicalAuthor,author"));

    EXPECT_EQ(vbColor(rgb(0, 0, 255)), QColor(0, 0, 255));
    EXPECT_EQ(vbColor(0x0080FF), QColor(255, 128, 0));  // &HBBGGRR
    EXPECT_EQ(vbColor(syscolor::WindowText), QApplication::palette().color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(vbColor(syscolor::GrayText), QApplication::palette().color(QPalette::Disabled, QPalette::Text));

    EXPECT_EQ(foreColor(&field), syscolor::WindowText);
    setForeColor(&field, syscolor::GrayText);
    EXPECT_EQ(foreColor(&field), syscolor::GrayText);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), vbColor(syscolor::GrayText));
    EXPECT_TRUE(field.isEnabled());

    QWidget form;
    QLabel link(&form);
    makeHyperlink(&link);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link.font().underline());

    link.move(60, 40);
    setAutoSize(&link, true);
    setCaption(&link, QStringLiteral("RevizeRodeziro options"));
    const int wide = link.width();
    setCaption(&link, QStringLiteral("off"));
    EXPECT_LT(link.width(), wide);
    EXPECT_EQ(link.width(), link.sizeHint().width());
    EXPECT_EQ(link.pos(), QPoint(60, 40));
    QLabel fixed(&form);
    fixed.resize(10, 10);
    setCaption(&fixed, QStringLiteral("a long caption that does not fit"));
    EXPECT_EQ(fixed.size(), QSize(10, 10));

    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        form.resize(220, 80);
        setCaption(&link, QStringLiteral("RevizeRodeziro options"));
        form.grab().scaled(form.size() * 2).save(QDir(QString::fromLocal8Bit(dir)).filePath("hyperlink.png"));
    }
}

TEST(FormGeometry, OuterSizeHoldsTheFrameAndTitleBar)
{
    QWidget form;
    setWindowSizeTwips(&form, 6000, 4500);
    const QMargins frame = windowFrame(&form);
    EXPECT_GT(frame.top(), frame.bottom());  // the title bar
    EXPECT_EQ(windowHeightTwips(&form), 4500);
    EXPECT_EQ(windowWidthTwips(&form), 6000);
    EXPECT_EQ(scaleHeightTwips(&form), 4500 - pixelsToTwips(frame.top() + frame.bottom()));
    EXPECT_EQ(heightTwips(&form), scaleHeightTwips(&form));

    QWidget bare(nullptr, Qt::FramelessWindowHint);
    EXPECT_TRUE(windowFrame(&bare).isNull());
}

namespace {

// Calls a function for each key pressed in a widget, then lets the key go on.
class EventHookProbe : public QObject {
public:
    EventHookProbe(QWidget* watched, std::function<void()> onKey) : QObject(watched), onKey_(std::move(onKey))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            onKey_();
        return false;
    }

private:
    std::function<void()> onKey_;
};

}  // namespace

TEST(ListViews, ItemClickRunsForTheUsersClicksAndKeysNeverForCode)
{
    ListView list;
    list.addColumn(QStringLiteral("Title"), 1500);
    for (int i = 1; i <= 3; ++i)
        list.insertRow(i, {QStringLiteral("row %1").arg(i)});
    list.resize(300, 200);
    list.show();
    QStringList clicked;
    QStringList keysSeenFirst;
    onItemClick(&list, [&](QTreeWidgetItem* item) { clicked << item->text(0); });
    // A filter installed afterwards sees each key before the list moves.
    new EventHookProbe(&list, [&] { keysSeenFirst << list.currentItem()->text(0); });

    list.setCurrentItem(list.row(1));  // code: nothing
    EXPECT_TRUE(clicked.isEmpty());
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_End);
    QTest::keyClick(&list, Qt::Key_End);  // the selection stays: nothing more
    const QRect second = list.visualItemRect(list.row(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(clicked, (QStringList{QStringLiteral("row 2"), QStringLiteral("row 3"), QStringLiteral("row 2")}));
    EXPECT_EQ(keysSeenFirst, (QStringList{QStringLiteral("row 1"), QStringLiteral("row 2"), QStringLiteral("row 3")}));
}

TEST(CheckBoxes, ValuesZeroOneAndGrayedRunClickAndTheUserNeverGrays)
{
    QCheckBox box;
    int clicks = 0;
    onClick(&box, [&] { ++clicks; });
    for (int value : {2, 1, 0, 2}) {
        setCheckValue(&box, value);
        EXPECT_EQ(checkValue(&box), value);
    }
    EXPECT_EQ(clicks, 4);
    box.click();  // the user: grayed to ticked, then clear, then ticked again
    EXPECT_EQ(checkValue(&box), 1);
    box.click();
    EXPECT_EQ(checkValue(&box), 0);
    box.click();
    EXPECT_EQ(checkValue(&box), 1);
    EXPECT_EQ(errorOf([&] { setCheckValue(&box, 3); }), 380);
    EXPECT_EQ(checkValue(&box), 1);
}

TEST(HistoryBoxes, SortedEntriesClickForSelectionsChangeForTexts)
{
    QWidget window;
    QComboBox box(&window);
    makeHistoryBox(&box);
    window.show();
    int clicks = 0;
    int changes = 0;
    onClick(&box, [&] { ++clicks; });
    onChange(&box, [&] { ++changes; });
    auto entries = [&] {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    };

    for (const char* entry : {"beta", "Alpha", "gamma"})
        addItem(&box, QLatin1String(entry));
    EXPECT_EQ(entries(), (QStringList{"Alpha", "beta", "gamma"}));  // upper-cased order
    EXPECT_EQ(box.currentText(), QString());
    EXPECT_EQ(listIndex(&box), -1);  // the first entry added is not selected

    setText(&box, QStringLiteral("typed"));
    EXPECT_EQ(std::pair(clicks, changes), std::pair(0, 1));
    addItem(&box, QStringLiteral("delta"));  // neither the text nor the selection moves
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));
    EXPECT_EQ(listIndex(&box), -1);

    setListIndex(&box, 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("beta"));
    EXPECT_EQ(std::pair(clicks, changes), std::pair(1, 1));  // a selection runs Click only
    addItem(&box, QStringLiteral("aardvark"));               // before the selection: it stays on "beta"
    EXPECT_EQ(box.itemText(listIndex(&box)), QStringLiteral("beta"));

    box.lineEdit()->setFocus();
    box.lineEdit()->end(false);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(box.currentText(), QStringLiteral("betax"));
    EXPECT_EQ(std::pair(clicks, changes), std::pair(1, 2));  // typing runs Change only
    EXPECT_EQ(listIndex(&box), -1);
    EXPECT_EQ(selStart(&box), 5);  // the caret stays where the user typed

    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 5);  // Enter inserts nothing
    setSelStart(&box, 2);
    EXPECT_EQ(selStart(&box), 2);
    EXPECT_FALSE(box.lineEdit()->hasSelectedText());
}

TEST(PictureButtons, DownUpAndClickOfALabel)
{
    QWidget window;
    window.resize(200, 100);
    QLabel face(&window);
    face.setGeometry(10, 10, 60, 21);
    window.show();
    QStringList events;
    auto note = [&](const char* name) {
        return [&events, name](int button, int shift, int x, int y) {
            events << QStringLiteral("%1 %2 %3 %4,%5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y);
        };
    };
    onMouseDown(&face, note("down"));
    onMouseUp(&face, note("up"));
    onClick(&face, [&] { events << QStringLiteral("click"); });

    QTest::mousePress(&face, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 2));
    QTest::mouseRelease(&face, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 3));
    // Pressed over the face and released outside it: up, but no click.
    QTest::mousePress(&face, Qt::RightButton, {}, QPoint(4, 2));
    QTest::mouseRelease(&face, Qt::RightButton, {}, QPoint(100, 50));
    EXPECT_EQ(events, (QStringList{"down 1 1 60,30", "up 1 1 75,45", "click", "down 2 0 60,30", "up 2 0 1500,750"}));
}
