// The full-size toolbar's buttons under the mouse: highlights, presses,
// releases, leaving the bar and the leave check, over the product's bar in
// a document window, with the commands reaching the stand-in libraries.
#include "tests/toolbar/painting/ButtonsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>
#include <optional>
#include <vector>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// Where an input happens: the centre of a button, the 7-pixel band inside
// the area's left edge, the gap the separator leaves between buttons 4 and
// 5, a point on the edge buttons 9 and 10 share, or outside the bar.
struct Where {
    enum Kind { Button, Band, Gap, SharedEdge, Outside } kind = Button;
    qint16 index = 0;
};
Where on(qint16 index) { return {Where::Button, index}; }
constexpr Where kBand{Where::Band, 0};
constexpr Where kGap{Where::Gap, 0};
constexpr Where kSharedEdge{Where::SharedEdge, 0};
constexpr Where kOutside{Where::Outside, 0};

// One input. The cursor is put where it happens (a release where the last
// input was) before the buttons hear of it; CursorTo moves it without a
// message, as when the mouse leaves between two messages.
struct Input {
    enum Kind { Move, DragMove, MoveInOtherWindow, Press, Release, LeaveTick, CursorTo } kind;
    Where where{};
};

enum class Edge { None, Raised, Sunken };

// What a sequence leaves: its answers, the buttons' state, what the
// tooltip and the stand-ins were asked, and the borders on the window.
struct Outcome {
    std::vector<bool> answers{};  // of the moves, presses and releases
    qint16 highlighted = 0;
    qint32 buttonState = 0;
    qint16 lastUpIndex = 0;
    std::vector<qint16> tooltips{};  // the buttons whose text was shown
    int hides = 0;
    QStringList commands{};  // what reached the stand-ins
    QStringList menuCalls{};
    std::map<qint16, Edge> edges{};
};

struct Case {
    const char* name;
    bool hoverDictionaryOn;
    std::vector<Input> inputs;
    Outcome outcome;
};

class ButtonsInputTest : public test::ButtonsTest {
protected:
    QPoint pointOf(const Where& w) const
    {
        const BoundingRect& area = buttons->boundingRect();
        switch (w.kind) {
        case Where::Button:
            return centre(w.index);
        case Where::Band:
            return {area.left + 3, centre(1).y()};
        case Where::Gap:
            return {buttons->buttonRect(4).right + 1, centre(4).y()};
        case Where::SharedEdge:
            return {buttons->buttonRect(9).right, centre(9).y()};
        case Where::Outside:
            break;
        }
        return {area.left - 40, area.bottom + 40};
    }
    // True for a move, press or release the buttons handled; nothing for a tick.
    std::optional<bool> apply(const Input& input, QPoint& last)
    {
        if (input.kind != Input::Release)
            last = pointOf(input.where);
        moveCursorTo(last);
        switch (input.kind) {
        case Input::Move:
            return buttons->HandleMouseMove(false, last.x(), last.y(), false);
        case Input::DragMove:
            return buttons->HandleMouseMove(true, last.x(), last.y(), false);
        case Input::MoveInOtherWindow:
            return buttons->HandleMouseMove(false, last.x(), last.y(), true);
        case Input::Press:
            return buttons->HandleButtonDown(last.x(), last.y());
        case Input::Release:
            return buttons->HandleButtonUp();
        case Input::LeaveTick:
            buttons->TimerTick(false);
            return std::nullopt;
        case Input::CursorTo:
            return std::nullopt;
        }
        return std::nullopt;
    }
    Edge edgeOnWindow(qint16 index) const
    {
        const ButtonRect& r = buttons->buttonRect(index);
        const gdi::ColorRef shown = at(windowImage(), r.left, r.top);
        if (shown == edgeColour(gdi::EDGE_RAISED))
            return Edge::Raised;
        if (shown == edgeColour(gdi::EDGE_SUNKEN))
            return Edge::Sunken;
        EXPECT_EQ(shown, at(backImage(), r.left, r.top)) << "button " << index << " shows something else";
        return Edge::None;
    }
    QStringList commandsRun() const
    {
        QStringList out;
        for (const QString& call : test::Journal::get().calls)
            if (call.contains(QStringLiteral(".Execute(")))
                out << call;
        return out;
    }
};

std::string text(const QStringList& list) { return list.join(QStringLiteral(" | ")).toStdString(); }

const char* nameOf(Edge e) { return e == Edge::None ? "none" : e == Edge::Raised ? "raised" : "sunken"; }

}  // namespace

TEST_F(ButtonsInputTest, InputSequencesGiveTheirHighlightsStatesTooltipsBordersAndCommands)
{
    using I = Input;
    const QString heading3 = QStringLiteral("paper.Execute(ApplyHeading3Format)");
    const QString xray = QStringLiteral("toolbar.Execute(ToggleQuilloXRay)");
    const std::vector<Case> cases = {
        {"a move onto a button highlights it raised with its tooltip",
         false,
         {{I::Move, on(9)}},
         {.answers = {true}, .highlighted = 9, .tooltips = {9}, .edges = {{9, Edge::Raised}}}},
        {"a move within the highlighted button changes nothing",
         false,
         {{I::Move, on(9)}, {I::Move, on(9)}},
         {.answers = {true, true}, .highlighted = 9, .tooltips = {9}, .edges = {{9, Edge::Raised}}}},
        {"a move while another frame window is active leaves the bar",
         false,
         {{I::Move, on(9)}, {I::MoveInOtherWindow, on(9)}},
         {.answers = {true, false}, .tooltips = {9}, .hides = 1, .edges = {{9, Edge::None}}}},
        {"a move into the band leaves the bar",
         false,
         {{I::Move, on(1)}, {I::Move, kBand}},
         {.answers = {true, false}, .tooltips = {1}, .hides = 1, .edges = {{1, Edge::None}}}},
        {"a move onto the gap clears the highlight without a tooltip",
         false,
         {{I::Move, on(4)}, {I::Move, kGap}},
         {.answers = {true, true}, .tooltips = {4}, .edges = {{4, Edge::None}}}},
        {"after a click, back onto the button without a tooltip, then the gap shows the empty one",
         false,
         {{I::Move, on(9)}, {I::Press, on(9)}, {I::Release}, {I::Move, on(9)}, {I::Move, kGap}},
         {.answers = {true, true, true, true, true},
          .tooltips = {9, 0},
          .hides = 1,
          .commands = {heading3},
          .edges = {{9, Edge::None}}}},
        {"moving with the button down draws each entered button sunken",
         false,
         {{I::DragMove, on(7)}, {I::DragMove, on(8)}},
         {.answers = {true, true},
          .highlighted = 8,
          .buttonState = 1,
          .tooltips = {7, 8},
          .edges = {{7, Edge::None}, {8, Edge::Sunken}}}},
        {"a press in the band is handled and draws nothing; its release runs nothing",
         false,
         {{I::Press, kBand}, {I::Release}},
         {.answers = {true, false}, .hides = 2, .edges = {{1, Edge::None}}}},
        {"a press on the gap likewise",
         false,
         {{I::Press, kGap}, {I::Release}},
         {.answers = {true, false}, .hides = 1, .edges = {{4, Edge::None}, {5, Edge::None}}}},
        {"a press outside the bar is Word's",
         false,
         {{I::Press, kOutside}},
         {.answers = {false}, .edges = {{9, Edge::None}}}},
        {"the shared edge belongs to the lower button",
         false,
         {{I::Move, kSharedEdge}},
         {.answers = {true}, .highlighted = 9, .tooltips = {9}, .edges = {{9, Edge::Raised}, {10, Edge::None}}}},
        {"release on 14 while off: highlight removed, command, its tooltip again",
         false,
         {{I::Move, on(14)}, {I::Press, on(14)}, {I::Release}},
         {.answers = {true, true, true},
          .lastUpIndex = 14,
          .tooltips = {14, 14},
          .commands = {xray},
          .edges = {{14, Edge::None}}}},
        {"release on 14 while off with the mouse gone: the leave handling hides the tooltip",
         false,
         {{I::Move, on(14)}, {I::Press, on(14)}, {I::CursorTo, kOutside}, {I::Release}},
         {.answers = {true, true, true},
          .tooltips = {14},
          .hides = 1,
          .commands = {xray},
          .edges = {{14, Edge::None}}}},
        {"release on 14 while on: the highlight stays and the border stays sunken",
         true,
         {{I::Move, on(14)}, {I::Press, on(14)}, {I::Release}},
         {.answers = {true, true, true},
          .highlighted = 14,
          .buttonState = 1,
          .lastUpIndex = 14,
          .tooltips = {14, 14},
          .commands = {xray},
          .edges = {{14, Edge::Sunken}}}},
        {"release on the menu button: the menu, then the leave handling",
         false,
         {{I::Move, on(1)}, {I::Press, on(1)}, {I::Release}},
         {.answers = {true, true, true},
          .tooltips = {1},
          .hides = 2,
          .menuCalls = {"menu.ToggleFootnoteEndnoteUI", "menu.Activate"},
          .edges = {{1, Edge::None}}}},
        {"a leave tick inside the area changes nothing",
         false,
         {{I::Move, on(9)}, {I::LeaveTick, on(9)}},
         {.answers = {true}, .highlighted = 9, .tooltips = {9}, .edges = {{9, Edge::Raised}}}},
        {"a leave tick outside runs the leave handling",
         false,
         {{I::Move, on(9)}, {I::LeaveTick, kOutside}},
         {.answers = {true}, .tooltips = {9}, .hides = 1, .edges = {{9, Edge::None}}}},
    };
    ASSERT_NE(edgeColour(gdi::EDGE_RAISED), edgeColour(gdi::EDGE_SUNKEN));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->xray = c.hoverDictionaryOn;
        Buttons& b = makeButtons();
        ASSERT_EQ(b.xRayButtonState(), c.hoverDictionaryOn ? 1 : 2);
        tip->shown.clear();
        tip->hides = tip->forcedHides = 0;
        test::Journal::get().calls.clear();
        calls.clear();

        std::vector<bool> answers{};
        QPoint last;
        for (const Input& input : c.inputs)
            if (const std::optional<bool> answer = apply(input, last))
                answers.push_back(*answer);

        const Outcome& o = c.outcome;
        EXPECT_EQ(answers, o.answers);
        EXPECT_EQ(b.highlightedButton(), o.highlighted);
        EXPECT_EQ(b.buttonState(), o.buttonState);
        EXPECT_EQ(b.lastUpIndex(), o.lastUpIndex);
        EXPECT_FALSE(b.isHandling());
        QStringList shown;
        QStringList expectedShown;
        for (const test::RecordingTooltip::Shown& s : tip->shown) {
            shown << s.text;
            EXPECT_EQ(s.parent, frame) << "over the active document's window";
            EXPECT_FALSE(s.addBackground);
            EXPECT_TRUE(s.forceRedraw);
        }
        for (const qint16 index : o.tooltips)
            expectedShown << ToolbarUtilities::tooltipText(index, false);
        EXPECT_EQ(text(shown), text(expectedShown));
        EXPECT_EQ(tip->hides, o.hides);
        EXPECT_EQ(tip->forcedHides, o.hides);
        EXPECT_EQ(text(commandsRun()), text(o.commands));
        EXPECT_EQ(text(calls.filter(QStringLiteral("menu."))), text(o.menuCalls));
        for (const auto& [index, edge] : o.edges)
            EXPECT_STREQ(nameOf(edgeOnWindow(index)), nameOf(edge)) << "button " << index;
        EXPECT_TRUE(errors->questions.isEmpty());
    }
}

TEST_F(ButtonsInputTest, WithoutTheBarAnOrdinaryReleaseSkipsItsFailuresAndTheStickyOnesReachTheErrorLayer)
{
    info->xray = true;
    Buttons& b = makeButtons();
    ToolbarUtilities::Initialize(stub, info, QStringLiteral("QuilloNoSuchBar"));  // no command bar of that name
    for (const qint16 index : {9, 1}) {
        moveCursorTo(centre(index));
        b.HandleMouseMove(false, centre(index).x(), centre(index).y(), false);
        b.HandleButtonDown(centre(index).x(), centre(index).y());
        EXPECT_TRUE(b.HandleButtonUp()) << index;
        EXPECT_FALSE(b.isHandling()) << index;
        EXPECT_EQ(b.highlightedButton(), 0) << index;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << "skipped on the ordinary and the menu button's paths";
    EXPECT_EQ(calls.filter(QStringLiteral("menu.Activate")), QStringList{}) << "no menu when control 1 failed";

    errors->answers = {rirIgnoreLine};
    moveCursorTo(centre(14));
    b.HandleMouseMove(false, centre(14).x(), centre(14).y(), false);
    b.HandleButtonDown(centre(14).x(), centre(14).y());
    tip->shown.clear();
    EXPECT_TRUE(b.HandleButtonUp());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("HandleButtonUp"));
    EXPECT_EQ(tip->shown.size(), 1) << "the next step ran on the answer";
    EXPECT_FALSE(b.isHandling());
    EXPECT_EQ(b.highlightedButton(), 14);
}
