#include "errors/WordAccess.h"
#include "Fakes.h"
#include "platform/forms/Twips.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::errors;
using namespace quillo::errors::test;

namespace {

struct WordWithWindow : FakeWord {
    QWidget* mainWindow = nullptr;
    QWidget* window() const override { return mainWindow; }
};

}  // namespace

TEST(WordInteraction, InitializeNeedsWordAndKeepsItForEveryHolder)
{
    try {
        CommonWordInteractionFunctions::Initialize(nullptr);
        FAIL() << "no Word accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 12345);
        EXPECT_EQ(e.description(), "word cannot be nothing");
    }
    EXPECT_FALSE(CommonWordInteractionFunctions::Application());
    EXPECT_THROW(CommonWordInteractionFunctions::AddIns(), Error);

    auto word = std::make_shared<FakeWord>();
    CommonWordInteractionFunctions::Initialize(word);
    CommonWordInteractionFunctions::Initialize(word);  // a second error-report object
    CommonWordInteractionFunctions::Terminate();       // the first one ends
    EXPECT_EQ(CommonWordInteractionFunctions::Application(), word);
    CommonWordInteractionFunctions::Terminate();
    EXPECT_FALSE(CommonWordInteractionFunctions::Application());
}

TEST(WordInteraction, MessageBoxIsNeverCoveredByWordsWindow)
{
    RecordPrompts prompts;
    auto word = std::make_shared<WordWithWindow>();
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    word->mainWindow = &window;
    KeepWord keep(word);

    bool visibleDuring = true;
    int leftDuring = 0;
    auto& table = quillo::errors::prompts();
    table.message = [&](const QString&, const QString&) {
        visibleDuring = window.isVisible();
        leftDuring = window.x();
    };

    window.showMaximized();
    CommonWordInteractionFunctions::GuaranteedVisibleMsgBox("p", "t");
    EXPECT_FALSE(visibleDuring);
    EXPECT_TRUE(window.isVisible());

    window.showNormal();
    window.move(100, 100);
    CommonWordInteractionFunctions::GuaranteedVisibleMsgBox("p", "t");
    EXPECT_TRUE(visibleDuring);
    EXPECT_EQ(leftDuring, forms::twipsToPixels(-10000));
    EXPECT_EQ(window.x(), 100);
}
