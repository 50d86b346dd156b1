// List numbers on the page: the number stands at the level's number
// position and the text at its text position.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/model/Numbering.h"
#include "tests/platform/word/layout/LayoutFixture.h"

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

// Instances of one list definition (w:num naming one w:abstractNum) count on
// together; one that overrides its start (w:lvlOverride/w:startOverride)
// restarts the count at its first paragraph only, and the count goes on from
// there in every instance. The numbers are LibreOffice's for this file
// (pdftotext of its PDF): a restarted list counts 1, 2, 3 though its later
// items name the first instance, where counting each instance alone showed
// 1, 3, 4.
TEST(LayoutLists, InstancesOfOneListCountOnAndAStartOverrideRestartsOnce)
{
    using namespace quillo::test;
    DocSpec spec(QString{});
    spec.numbering = QStringLiteral(
        "<w:abstractNum w:abstractNumId=\"0\">"
        "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"
        "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl>"
        "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%2)\"/>"
        "<w:pPr><w:ind w:left=\"1440\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"0\"/>"
        "<w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"1\"/></w:lvlOverride></w:num>"
        "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"0\"/>"
        "<w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"5\"/></w:lvlOverride></w:num>");
    const struct {
        const char* text;
        int numId, level;
        const char* number;  // LibreOffice's
    } items[] = {
        {"A1", 1, 0, "1."}, {"A2", 1, 0, "2."}, {"x", 0, 0, ""},    {"B1", 2, 0, "1."}, {"B2", 1, 0, "2."},
        {"B3", 1, 0, "3."}, {"y", 0, 0, ""},    {"C1", 3, 0, "4."}, {"C2", 3, 0, "5."}, {"z", 0, 0, ""},
        {"D1", 4, 0, "5."}, {"D2", 2, 0, "6."}, {"D3", 4, 0, "7."}, {"D4", 1, 1, "a)"}, {"D5", 4, 0, "8."},
    };
    for (const auto& item : items)
        spec.body +=
            para(QLatin1String(item.text),
                 item.numId ? QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"%2\"/></w:numPr>")
                                  .arg(item.level)
                                  .arg(item.numId)
                            : QString());
    auto doc = makeDocument(spec);
    keepDocx(*doc, "list-restart");
    model::Numbering numbering(*doc);
    for (const auto& item : items) {
        SCOPED_TRACE(item.text);
        const int mark = doc->main().paragraphEnd(positionOf(*doc, QLatin1String(item.text)));
        const model::ListEntry* e = numbering.entryAt(doc->main(), mark);
        EXPECT_EQ(e ? e->text : QString(), QLatin1String(item.number));
    }
}
