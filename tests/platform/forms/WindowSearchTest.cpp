#include "platform/forms/WindowHandles.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo::forms;

TEST(WindowSearch, FindsChildWindowsByClassAndTitleInTheirOrder)
{
    QWidget frame;
    auto* first = new QWidget(&frame);
    auto* label = new QLabel(&frame);
    auto* titled = new QWidget(&frame);
    titled->setWindowTitle(QStringLiteral("QuilloPaper"));
    auto* floating = new QWidget(&frame, Qt::Tool);  // a window of its own
    floating->setWindowTitle(QStringLiteral("Floating bar"));
    auto* grandchild = new QWidget(first);
    grandchild->setWindowTitle(QStringLiteral("Inner"));
    const Hwnd f = handleOf(&frame);

    struct Case {
        const char* name;
        Hwnd after;
        QString className;
        std::optional<QString> title;
        QWidget* expected;
    } cases[] = {
        {"the first child", 0, {}, std::nullopt, first},
        {"the next one", handleOf(first), {}, std::nullopt, label},
        {"by class", 0, QStringLiteral("QLabel"), std::nullopt, label},
        {"by title", 0, {}, QStringLiteral("QuilloPaper"), titled},
        {"titles compare exactly", 0, {}, QStringLiteral("quillopaper"), nullptr},
        {"after the last", handleOf(titled), {}, std::nullopt, nullptr},
        {"no grandchildren", 0, {}, QStringLiteral("Inner"), nullptr},
        {"no windows of their own", 0, {}, QStringLiteral("Floating bar"), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findWindowEx(f, c.after, c.className, c.title), handleOf(c.expected)) << c.name;
    EXPECT_EQ(findWindowEx(handleOf(first), 0, {}, QStringLiteral("Inner")), handleOf(grandchild));

    // Top-level windows, shown or not.
    EXPECT_EQ(findWindow({}, QStringLiteral("Floating bar")), handleOf(floating));
    EXPECT_EQ(findWindowEx(0, 0, QStringLiteral("QWidget"), QStringLiteral("Floating bar")), handleOf(floating));
    EXPECT_EQ(findWindow({}, QStringLiteral("QuilloPaper")), 0);
}

TEST(WindowSearch, AWindowIsVisibleOnlyWithEveryWindowItLiesIn)
{
    QWidget frame;
    auto* child = new QWidget(&frame);
    EXPECT_FALSE(isWindowVisible(handleOf(child)));
    frame.show();
    EXPECT_TRUE(isWindowVisible(handleOf(&frame)));
    EXPECT_TRUE(isWindowVisible(handleOf(child)));
    child->hide();
    EXPECT_FALSE(isWindowVisible(handleOf(child)));
    EXPECT_FALSE(isWindowVisible(0));
}
