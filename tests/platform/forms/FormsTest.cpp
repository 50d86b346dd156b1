#include "platform/forms/ControlArray.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::forms;

TEST(Twips, ConvertAtFifteenTwipsPerPixelRoundingToNearest)
{
    struct Case {
        int twips;
        int pixels;
    };
    for (Case c : {Case{0, 0}, {15, 1}, {885, 59}, {195, 13}, {400, 27}, {7, 0}, {8, 1}, {-10000, -667}, {-7, 0}})
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixelsToTwips(59), 885);

    QWidget parent;
    QLabel label(&parent);
    setGeometryTwips(&label, 660, 120, 885, 195);
    EXPECT_EQ(label.geometry(), QRect(44, 8, 59, 13));
    EXPECT_EQ(leftTwips(&label), 660);
    EXPECT_EQ(topTwips(&label), 120);
    EXPECT_EQ(widthTwips(&label), 885);
    EXPECT_EQ(heightTwips(&label), 195);
}

TEST(ControlEvents, ClickAndChangeRunWhenCodeSetsValuesAsVbDid)
{
    int runs = 0;
    auto count = [&runs] { ++runs; };

    QPushButton button;
    onClick(&button, count);
    press(&button);
    EXPECT_EQ(runs, 1);
    button.setEnabled(false);
    press(&button);  // VB ran Click even for a disabled button set by code
    EXPECT_EQ(runs, 2);
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 3);

    runs = 0;
    QCheckBox box;
    onClick(&box, count);
    setValue(&box, true);
    setValue(&box, true);  // no change, no Click
    setValue(&box, false);
    EXPECT_EQ(runs, 2);

    runs = 0;
    QWidget group;
    QRadioButton a(&group), b(&group);
    onClick(&a, count);
    setValue(&a, true);
    setValue(&b, true);  // a is deselected: no Click for a
    EXPECT_EQ(runs, 1);

    runs = 0;
    QLineEdit line;
    onChange(&line, count);
    setText(&line, "x");
    setText(&line, "x");
    QTest::keyClick(&line, Qt::Key_Y);
    EXPECT_EQ(runs, 2);

    runs = 0;
    QPlainTextEdit multi;
    onChange(&multi, count);
    setText(&multi, "one\ntwo");
    setText(&multi, "one\ntwo");
    EXPECT_EQ(runs, 1);

    runs = 0;
    QScrollBar bar;
    onChange(&bar, count);
    setValue(&bar, 10);
    setValue(&bar, 10);
    EXPECT_EQ(runs, 1);
}

TEST(ControlEvents, ListsSelectOnlyWhenToldAndReportIndexChanges)
{
    int runs = 0;
    QComboBox list;
    onClick(&list, [&runs] { ++runs; });
    addItem(&list, "b");
    addItem(&list, "c");
    EXPECT_EQ(listIndex(&list), -1);  // adding never selects
    EXPECT_EQ(runs, 0);
    setListIndex(&list, 1);
    EXPECT_EQ(runs, 1);
    setListIndex(&list, 1);
    EXPECT_EQ(runs, 1);
    removeItem(&list, 0);  // the selection moves down with its item
    EXPECT_EQ(listIndex(&list), 0);
    EXPECT_EQ(list.currentText(), "c");
    removeItem(&list, 0);  // the selected item itself: nothing selected
    EXPECT_EQ(listIndex(&list), -1);
    addItem(&list, "d");
    clear(&list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(runs, 1);
}

TEST(ControlArray, ReachesMembersByIndexAndPassesTheIndexToTheHandler)
{
    QWidget form;
    ControlArray<QPushButton> cmdAction(QStringLiteral("cmdAction"));
    for (int i = 3; i <= 6; ++i)
        cmdAction.add(i, new QPushButton(&form));
    QList<int> fired;
    cmdAction.onClick([&fired](int index) { fired.append(index); });
    cmdAction.add(9, new QPushButton(&form));  // joins the connected group
    press(cmdAction(5));
    press(cmdAction(9));
    QTest::mouseClick(cmdAction(3), Qt::LeftButton);
    EXPECT_EQ(fired, (QList<int>{5, 9, 3}));
    EXPECT_EQ(cmdAction.indexes(), (QList<int>{3, 4, 5, 6, 9}));
    EXPECT_EQ(cmdAction.lBound(), 3);
    EXPECT_EQ(cmdAction.uBound(), 9);
    try {
        cmdAction(7);
        FAIL() << "missing member reached";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 340);
    }

    // Groups of labels have no handlers but are indexed the same way.
    ControlArray<QLabel> labels;
    labels.add(0, new QLabel(&form));
    labels.onClick([](int) {});
    EXPECT_TRUE(labels.contains(0));
}

TEST(Captions, WrapAtBlanksToTheWidthIgnoringTheAccessKeyMark)
{
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics m(font);
    const int narrow = m.horizontalAdvance("Always ignore") + 1;
    EXPECT_EQ(wrapCaption("Always i&gnore this error", m, narrow), "Always i&gnore\nthis error");
    EXPECT_EQ(wrapCaption("&Retry", m, 200), "&Retry");
    // A word wider than the room stays whole on its own line.
    EXPECT_EQ(wrapCaption("Supercalifragilistic x", m, 5), "Supercalifragilistic\nx");
}

TEST(Captions, LabelsDrawTheAccessKeyUnderlined)
{
    const std::pair<const char*, const char*> cases[] = {
        {"when you click &Buy", "when you click <u>B</u>uy"},
        {"Fish && <Chips>", "Fish &amp; &lt;Chips&gt;"},
        {"no key", "no key"},
        {"trailing &", "trailing "},
    };
    for (auto [caption, markup] : cases)
        EXPECT_EQ(accessKeyMarkup(QString::fromUtf8(caption)), QString::fromUtf8(markup)) << caption;
}

TEST(Captions, ACaptionWiderThanItsBoxWidensTheControlWithinItsParent)
{
    // Controls 20 pixels high at top 5 in a parent 200 wide; `needed` is the
    // width the control's caption takes.
    struct Case {
        const char* name;
        const char* caption;
        bool option;      // an option button, else a label
        bool alignRight;  // a right-aligned label
        int left, width;  // the designed box
        std::function<QRect(int needed)> expected;
    };
    const std::vector<Case> cases{
        {"fits", "Name", false, false, 10, 190, [](int) { return QRect(10, 5, 190, 20); }},
        {"grows to the right", "Name of Paper", false, false, 10, 20,
         [](int needed) { return QRect(10, 5, needed, 20); }},
        {"right-aligned grows to the left", "Name of Paper", false, true, 120, 20,
         [](int needed) { return QRect(140 - needed, 5, needed, 20); }},
        {"passes the right edge and moves left", "Foreign Newspaper", true, false, 170, 20,
         [](int needed) { return QRect(200 - needed, 5, needed, 20); }},
        {"wider than the parent stops at its left edge", "A caption far wider than the whole of its frame", true, false,
         150, 20, [](int needed) { return QRect(0, 5, needed, 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(200, 60);
        QWidget* control = nullptr;
        if (c.option) {
            control = new QRadioButton(QString::fromLatin1(c.caption), &parent);
        } else {
            auto* label = new QLabel(QString::fromLatin1(c.caption), &parent);
            label->setAlignment(c.alignRight ? Qt::AlignRight : Qt::AlignLeft);
            control = label;
        }
        control->setGeometry(c.left, 5, c.width, 20);
        const int needed = control->sizeHint().width();
        fitCaption(control);
        EXPECT_EQ(control->geometry(), c.expected(needed)) << needed;
    }
}

TEST(Captions, ALabelsCaptionIsPlainTextEvenWhenItLooksLikeMarkup)
{
    // A label that was given rich text before is set back to plain text.
    QLabel label;
    label.setTextFormat(Qt::RichText);
    QLabel literal;
    literal.setTextFormat(Qt::PlainText);
    literal.setText(QStringLiteral("<b>busy</b> <br> now"));
    setCaption(&label, QStringLiteral("<b>busy</b> <br> now"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QStringLiteral("<b>busy</b> <br> now"));
    // Drawn as its characters: as wide as the same text shown literally,
    // wider than its markup would draw.
    QLabel rendered;
    rendered.setTextFormat(Qt::RichText);
    rendered.setText(QStringLiteral("<b>busy</b> <br> now"));
    EXPECT_EQ(label.sizeHint(), literal.sizeHint());
    EXPECT_NE(label.sizeHint(), rendered.sizeHint());
}
