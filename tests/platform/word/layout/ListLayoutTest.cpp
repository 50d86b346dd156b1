// List numbers on the page: the number stands at the level's number
// position and the text at its text position.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using word::layout::DocumentLayout;

TEST(LayoutLists, NumberAtItsPositionTextAtTheTextPosition)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Plain\rFirst item\rSecond item"));
    ListTemplatePtr t = doc->ListTemplates()->Add(false);
    ListLevelPtr level = t->ListLevels()->Item(1);
    level->setNumberPosition(18);
    level->setTextPosition(54);
    level->setTabPosition(54);
    doc->Range(6, doc->Content()->End())->ListFormat()->ApplyListTemplate(t);
    ASSERT_EQ(doc->Paragraphs()->Item(3)->Range()->ListFormat()->ListString(), QStringLiteral("2."));

    DocumentLayout layout(doc->model());
    auto left = [&](int paragraph) {
        const int p = doc->Paragraphs()->Item(paragraph)->Range()->Start();
        const auto r = layout.rectsOf(doc->model().main(), p, p + 1);
        return r.isEmpty() ? -1.0 : r[0].rect.left();
    };
    EXPECT_NEAR(left(1), 72.0, 0.01);
    EXPECT_NEAR(left(2), 72.0 + 54.0, 0.5);  // behind "1." and its tab
    EXPECT_NEAR(left(3), 72.0 + 54.0, 0.5);
}
