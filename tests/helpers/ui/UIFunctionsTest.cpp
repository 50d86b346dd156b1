#include "helpers/ui/CommonUIFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/LoadImageFromResource.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "tests/support/FakeErrorReport.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::CommonUIFunctions;

namespace {

class UIFunctions : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    test::FakeErrorReport::Installation fake;
    ~UIFunctions() override { rirResetProtector(ctx); }
};

}  // namespace

TEST_F(UIFunctions, PreprocessTextFieldTrimsSpacesOnlyWhenThereAreSome)
{
    struct Case {
        const char* before;
        const char* after;
        int changes;
    };
    for (Case c : {Case{"  A Book ", "A Book", 1},
                   {"A Book", "A Book", 0},
                   {"", "", 0},
                   {"   ", "", 1},
                   {"\tTabbed\t", "\tTabbed\t", 0},  // spaces only
                   {" Ünïcødé 日本 ", "Ünïcødé 日本", 1}}) {
        QLineEdit line;
        QTextEdit rich;
        QComboBox combo;
        combo.setEditable(true);
        int changes = 0;
        forms::onChange(&line, [&changes] { ++changes; });
        forms::onChange(&rich, [&changes] { ++changes; });
        forms::onChange(&combo, [&changes] { ++changes; });
        for (QWidget* field : std::initializer_list<QWidget*>{&line, &rich, &combo}) {
            forms::setControlText(field, QString::fromUtf8(c.before));
            changes = 0;
            PreprocessTextField(ctx, field);
            EXPECT_EQ(forms::controlText(field), QString::fromUtf8(c.after)) << c.before;
            EXPECT_EQ(changes, c.changes) << c.before;
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(UIFunctions, SimulateCommandButtonClickResetsTheButtonOnce)
{
    QWidget form;
    QPushButton takeFocusButton(QStringLiteral("Command1"), &form);
    takeFocusButton.move(-1000, 0);  // off the visible form, as the forms place it
    QPushButton clear(QStringLiteral("Clear"), &form);
    clear.setCheckable(true);
    QLineEdit field(&form);
    QList<bool> answers;
    int actions = 0;
    forms::onClick(&clear, [&] {
        const bool go = SimulateCommandButtonClick(ctx, &clear, &takeFocusButton);
        answers.append(go);
        if (go)
            ++actions;
    });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field.setFocus();

    QTest::mouseClick(&clear, Qt::LeftButton);
    // The user's click checks it (first call), the reset unchecks it (second
    // call, refused while the first runs).
    EXPECT_EQ(answers, (QList<bool>{false, true}));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(clear.isChecked());
    EXPECT_TRUE(takeFocusButton.hasFocus());

    // Failures are ignored and the flag does not stay set.
    EXPECT_TRUE(SimulateCommandButtonClick(ctx, nullptr, nullptr));
    EXPECT_TRUE(SimulateCommandButtonClick(ctx, &clear, nullptr));
    EXPECT_TRUE(fake->questions.isEmpty());

    // Each library has its own flag.
    LibraryContext other{QStringLiteral("QuilloPaper")};
    bool inner = false;
    QPushButton second;
    second.setCheckable(true);
    second.setChecked(true);
    forms::onClick(&second, [&] { inner = SimulateCommandButtonClick(other, &second, &takeFocusButton); });
    EXPECT_TRUE(SimulateCommandButtonClick(ctx, &second, &takeFocusButton));
    EXPECT_TRUE(inner);
    rirResetProtector(other);
}

TEST_F(UIFunctions, SetCursorShowsTheHandOverTheLinkUnderTheMouse)
{
    QWidget form;
    form.resize(200, 100);
    QLabel link(QStringLiteral("help"), &form);
    link.setGeometry(20, 20, 60, 20);
    QLabel other(QStringLiteral("text"), &form);
    other.setGeometry(100, 20, 60, 20);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QCursor::setPos(link.mapToGlobal(QPoint(5, 5)));
    ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), &link);
    EXPECT_EQ(SetCursor(ctx, cursor::Hand), cursor::Arrow);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(other.cursor().shape(), Qt::ArrowCursor);  // only the control under the mouse
    EXPECT_EQ(SetCursor(ctx, 12345), cursor::Hand);      // unknown: nothing changes
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(SetCursor(ctx, cursor::Wait), cursor::Hand);
    EXPECT_EQ(link.cursor().shape(), Qt::WaitCursor);
}

TEST_F(UIFunctions, TitleBarHeightAndFormIcon)
{
    QWidget form;
    forms::setWindowSizeTwips(&form, 6000, 3000);
    const float titleBar = getTitleBarHeight(ctx, &form);
    EXPECT_GT(titleBar, 0.0f);
    EXPECT_EQ(titleBar, float(3000 - forms::scaleHeightTwips(&form)));
    EXPECT_EQ(getTitleBarHeight(ctx, nullptr), 0.0f);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);

    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto picture = std::make_shared<Picture>(image, QByteArray(), QByteArray("bmp"));
    EXPECT_TRUE(form.windowIcon().pixmap(16).toImage().pixelColor(8, 8) != QColor(Qt::red));
    SetFormIcon(ctx, &form, picture);
    EXPECT_EQ(form.windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    SetFormIcon(ctx, &form, std::shared_ptr<Picture>());  // failures are ignored
    SetFormIcon(ctx, nullptr, QIcon());
    EXPECT_EQ(fake->questions.size(), 1);
}
