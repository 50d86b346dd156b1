#include "typing/keyvant/popup/PopupMenu.h"

#include "platform/forms/WindowMessages.h"
#include "tests/typing/keyvant/DictionaryTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace quillo::keyvant {
namespace {

using test::makeEntry;

DictionaryEntries entryList(const QList<DictionaryEntryPtr>& entries) { return DictionaryEntries::fromList(entries); }

// The turn-off entry as the model appends it.
DictionaryEntryPtr turnOffEntry() { return makeEntry(Globals::TurnOffSynonymsCaption(), Other); }

// Each control as "type caption | tag | OnAction | Parameter", a submenu's
// controls indented under their popup.
QStringList describe(const host::CommandBarControls& controls, const QString& indent = {})
{
    QStringList lines;
    for (const host::CommandBarControlPtr& c : controls.all()) {
        lines << indent + QStringLiteral("%1 %2 | %3 | %4 | %5")
                              .arg(c->Type())
                              .arg(c->Caption(), c->Tag(), c->OnAction(), c->Parameter());
        if (c->Type() == host::msoControlPopup)
            lines << describe(*c->Controls(), indent + QStringLiteral("  "));
    }
    return lines;
}

// The captions of the first control's submenu.
QStringList submenuCaptions(const host::CommandBarPtr& bar)
{
    QStringList captions;
    for (const host::CommandBarControlPtr& c : bar->Controls()->Item(1)->Controls()->all())
        captions << c->Caption() + QLatin1Char('=') + c->Tag();
    return captions;
}

class PopupMenuTest : public ::testing::Test {
protected:
    host::CommandBars& bars() { return *kept.word->CommandBars(); }
    // The pop-up bars named "Keyvant", oldest first.
    QList<host::CommandBarPtr> popupBars()
    {
        QList<host::CommandBarPtr> found;
        for (const host::CommandBarPtr& b : bars().all())
            if (b->Name() == kPopupBarName)
                found << b;
        return found;
    }
    // Runs `inside` from a message posted before the popup shows, then
    // closes the popup; the Show returns afterwards.
    void showAndRun(PopupMenu& menu, const std::function<void()>& inside)
    {
        QWidget target;
        const forms::Hwnd hwnd = forms::handleOf(&target);
        forms::setWindowSubclass(hwnd, 1, [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
            if (m.uMsg != forms::wm::User)
                return next();
            inside();
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                popup->close();
            return 0;
        });
        forms::postMessage(hwnd, {forms::wm::User, 0, 0});
        menu.Show(100, 100);
        QCoreApplication::processEvents();  // the message, when no popup ran it
    }

    test::KeptWord kept;
};

TEST_F(PopupMenuTest, EachEntryIsANumberedControlAndItsWordsANumberedSubmenu)
{
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(
        true, entryList({makeEntry("large", Adjective, {"big", "huge"}, {"small"}), turnOffEntry()})));
    ASSERT_EQ(popupBars().size(), 1);
    const host::CommandBarPtr bar = popupBars().first();
    EXPECT_EQ(bar->Position(), host::msoBarPopup);
    EXPECT_EQ(describe(*bar->Controls()),
              (QStringList{"10 &1 large (adj.) | large |  | ", "  1 &1 big | big | ExecuteKwP | KeyvantClick",
                           "  1 &2 huge | huge | ExecuteKwP | KeyvantClick",
                           "  1 &3 small (ant.) | small | ExecuteKwP | KeyvantClick",
                           "1 &2 Turn off QuilloXray | Turn off QuilloXray | ExecuteKwP | KeyvantClick"}));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

// Meanings headed alike are told apart by their next word, else their
// gloss (cut at a blank), else counted; a caption that reads alike only in
// another part of speech stays as it is.
TEST_F(PopupMenuTest, RowsThatWouldReadAlikeAreToldApart)
{
    const QString longGloss =
        QStringLiteral("Definition: of a person, having an opinion of oneself higher than others would grant");
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(
        true, entryList({makeEntry("big", Adjective, {"large", "huge"}), makeEntry("big", Adjective, {"large"}),
                         makeEntry("big", Adjective, {}, {}, QStringLiteral("Definition: above average in size")),
                         makeEntry("big", Adjective, {}, {}, longGloss), makeEntry("big", Adjective),
                         makeEntry("big", Adjective), makeEntry("big", Adverb, {"boastfully"}), turnOffEntry()})));
    QStringList captions;
    for (const host::CommandBarControlPtr& c : popupBars().last()->Controls()->all())
        captions << c->Caption();
    EXPECT_EQ(captions,
              (QStringList{"&1 big, large (adj.)", "&2 big (adj.) [2]", "&3 big (adj.): above average in size",
                           QStringLiteral("&4 big (adj.): of a person, having an opinion of") + QChar(0x2026),
                           "&5 big (adj.) [3]", "&6 big (adj.) [4]", "&7 big (adv.)", "&8 Turn off QuilloXray"}));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(PopupMenuTest, SubmenusNumberSynonymsThenAntonymsFromOne)
{
    struct Case {
        const char* name;
        QStringList synonyms, antonyms, captions;
    } const cases[] = {
        {"antonyms only", {}, {"tiny", "small"}, {"&1 tiny (ant.)=tiny", "&2 small (ant.)=small"}},
        {"one antonym after the synonyms",
         {"big", "huge", "vast"},
         {"small"},
         {"&1 big=big", "&2 huge=huge", "&3 vast=vast", "&4 small (ant.)=small"}},
        {"synonyms only", {"big"}, {}, {"&1 big=big"}},
    };
    for (const Case& c : cases) {
        PopupMenu menu;
        ASSERT_TRUE(menu.Reinitialize(true, entryList({makeEntry("large", Adjective, c.synonyms, c.antonyms)})));
        EXPECT_EQ(submenuCaptions(popupBars().last()), c.captions) << c.name;
        menu.Hide();
    }
}

TEST_F(PopupMenuTest, TheTenthEntryReadsTen)
{
    QList<DictionaryEntryPtr> entries;
    for (int i = 1; i <= 10; ++i)
        entries << makeEntry(QStringLiteral("w%1").arg(i), Other);
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(true, entryList(entries)));
    const host::CommandBarControls& controls = *popupBars().first()->Controls();
    ASSERT_EQ(controls.Count(), 10);
    EXPECT_EQ(controls.Item(1)->Caption(), QStringLiteral("&1 w1"));
    EXPECT_EQ(controls.Item(10)->Caption(), QStringLiteral("&10 w10"));
    EXPECT_EQ(controls.Item(10)->Tag(), QStringLiteral("w10"));
}

// While the popup shows nothing changes; a hidden bar still held is reused
// as it is or, with a change, joined by a second bar of the same name,
// which is the one shown next.
TEST_F(PopupMenuTest, AShowingBarStaysAndAHiddenOneIsReusedOrReplaced)
{
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(true, entryList({makeEntry("large", Adjective, {"big"}), turnOffEntry()})));
    const host::CommandBarPtr first = popupBars().first();
    const QStringList firstLayout = describe(*first->Controls());
    bool answer = true;
    bool visible = false;
    showAndRun(menu, [&] {
        visible = first->Visible();
        answer = menu.Reinitialize(true, entryList({makeEntry("small", Adjective, {"tiny"})}));
    });
    EXPECT_TRUE(visible);
    EXPECT_FALSE(answer);
    EXPECT_EQ(popupBars(), QList<host::CommandBarPtr>{first});
    EXPECT_EQ(describe(*first->Controls()), firstLayout);

    // Closed without Hide: the bar is hidden and still held.
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(menu.Reinitialize(false, entryList({makeEntry("small", Adjective, {"tiny"})})));
    EXPECT_EQ(popupBars(), QList<host::CommandBarPtr>{first});
    EXPECT_EQ(describe(*first->Controls()), firstLayout);

    EXPECT_TRUE(menu.Reinitialize(true, entryList({makeEntry("small", Adjective, {"tiny"})})));
    ASSERT_EQ(popupBars().size(), 2);
    EXPECT_EQ(popupBars().first(), first);
    EXPECT_EQ(describe(*popupBars().last()->Controls()),
              (QStringList{"10 &1 small (adj.) | small |  | ", "  1 &1 tiny | tiny | ExecuteKwP | KeyvantClick"}));
    QString shownFirstRow;
    showAndRun(menu, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            shownFirstRow = popup->actions().first()->text();
    });
    EXPECT_EQ(shownFirstRow, QStringLiteral("&1 small (adj.)"));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(PopupMenuTest, ShowWithoutABarAndHideTwiceDoNothing)
{
    PopupMenu menu;
    bool popupShown = false;
    showAndRun(menu, [&] { popupShown = QApplication::activePopupWidget() != nullptr; });
    EXPECT_FALSE(popupShown);

    ASSERT_TRUE(menu.Reinitialize(true, entryList({turnOffEntry()})));
    menu.Hide();
    EXPECT_TRUE(popupBars().isEmpty());
    menu.Hide();
    showAndRun(menu, [&] { popupShown = QApplication::activePopupWidget() != nullptr; });
    EXPECT_FALSE(popupShown);
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

// A bar that cannot be added answers False without asking anybody and
// leaves the held bar in place.
TEST_F(PopupMenuTest, ABarThatCannotBeAddedAnswersFalseAndKeepsTheHeldOne)
{
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(true, entryList({turnOffEntry()})));
    const host::CommandBarPtr held = popupBars().first();
    CommonWordInteractionFunctions::Terminate(context());
    EXPECT_FALSE(menu.Reinitialize(true, entryList({makeEntry("big", Other)})));
    CommonWordInteractionFunctions::Initialize(context(), kept.word.get());
    EXPECT_TRUE(menu.Reinitialize(false, entryList({makeEntry("big", Other)})));
    EXPECT_EQ(popupBars(), QList<host::CommandBarPtr>{held});

    // A tool bar of that name leaves no room for the pop-up bar.
    PopupMenu other;
    held->Delete();
    bars().Add(kPopupBarName, host::msoBarTop);
    EXPECT_FALSE(other.Reinitialize(true, entryList({turnOffEntry()})));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::keyvant
