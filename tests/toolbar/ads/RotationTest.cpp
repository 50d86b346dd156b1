#include "tests/toolbar/ads/RotationTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

const QList<float> kFadeShares = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
const QList<bool> kFadePaints = {false, false, false, false, false, false, false, false, false, true};

}  // namespace

class AdvertisementRotationTest : public test::RotationTest {
protected:
    std::shared_ptr<Advertisements> rotation = std::make_shared<Advertisements>();
};

TEST_F(AdvertisementRotationTest, TwoVisibleAdvertisementsCrossFadeInTurn)
{
    factory->load({ad(500, {}, test::kBlack), ad(700, {}, test::kPureBlue)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(timer(), 500);
    // The back buffer holds advertisement 0's picture over the background.
    qint32 hdc = 0, width = 0, height = 0;
    rotation->getPictureStats(hdc, width, height);
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 6);
    EXPECT_EQ(gdi::toImage(hdc), gdi::toImage(factory->ads[0]->hdc()).copy(0, 0, 10, 6));

    tick(*rotation);
    EXPECT_EQ(timer(), 100);
    tick(*rotation, 9);
    EXPECT_EQ(factory->shares(), kFadeShares);
    for (const auto& b : factory->blends) {
        EXPECT_EQ(b.target, hdc);
        EXPECT_EQ(b.previous, 0);
        EXPECT_EQ(b.current, 1);
    }
    EXPECT_EQ(buttons.paints, kFadePaints);
    EXPECT_EQ(timer(), 700);
    EXPECT_EQ(fadeTick(*rotation), 0);

    // And back from 1 to 0.
    tick(*rotation, 10);
    EXPECT_EQ(factory->shares(10), kFadeShares);
    EXPECT_EQ(factory->blends[10].previous, 1);
    EXPECT_EQ(factory->blends[10].current, 0);
    EXPECT_EQ(timer(), 500);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, TheDefaultAdvertisementAloneIsNeverFaded)
{
    factory->load({ad(5000)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(timer(), std::nullopt);
    rotation->ReprimeTimerCycle(true);
    EXPECT_EQ(timer(), 5000);
    tick(*rotation);
    EXPECT_EQ(timer(), std::nullopt);
    EXPECT_TRUE(factory->blends.isEmpty());
    EXPECT_TRUE(buttons.paints.isEmpty());
    EXPECT_TRUE(cycling(*rotation));  // halted, not idle
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, TheNextAdvertisementIsTheFirstVisibleOneAfterTheCurrent)
{
    const struct {
        const char* what;
        QList<bool> shown;  // per advertisement, from the current one (0)
        std::optional<qint32> next;
    } cases[] = {
        {"invisible ones skipped", {true, false, false, true}, 3},
        {"only the current one", {true, false, false}, std::nullopt},
        {"none, not even the current one", {false, false, false}, std::nullopt},
        {"the current one is not tested", {false, true, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<std::shared_ptr<IAdvertisement>> list;
        for (int i = 0; i < c.shown.size(); ++i) {
            show(QStringLiteral("Show%1").arg(i), c.shown[i]);
            list << adOn(300 + i, QStringLiteral("Show%1").arg(i));
        }
        factory->load(list);
        auto r = std::make_shared<Advertisements>();
        r->Initialize(hwnd);
        r->ReprimeTimerCycle(true);
        const qsizetype before = factory->blends.size();
        tick(*r);
        if (c.next) {
            EXPECT_EQ(currentIndex(*r), *c.next);
            EXPECT_EQ(timer(), 100);
            EXPECT_EQ(factory->shares(before), QList<float>{0.1f});
        } else {
            EXPECT_FALSE(cycling(*r));
            EXPECT_EQ(timer(), std::nullopt);
            EXPECT_EQ(factory->blends.size(), before);  // the slot keeps its picture
            EXPECT_EQ(currentIndex(*r), 0);
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, TheSearchWrapsFromTheLastIndexToZero)
{
    show(QStringLiteral("A"), true);
    show(QStringLiteral("B"), false);
    factory->load({adOn(300, QStringLiteral("A")), adOn(301, QStringLiteral("B")), adOn(302, QStringLiteral("A")),
                   adOn(303, QStringLiteral("B"))});
    rotation->Initialize(hwnd);
    EXPECT_EQ(timer(), 300);
    tick(*rotation, 10);
    EXPECT_EQ(currentIndex(*rotation), 2);
    EXPECT_EQ(timer(), 302);
    tick(*rotation, 10);
    EXPECT_EQ(currentIndex(*rotation), 0);
    EXPECT_EQ(factory->blends.last().previous, 2);
    EXPECT_EQ(timer(), 300);
}

TEST_F(AdvertisementRotationTest, OnlyTheActiveDocumentsWindowStartsWithoutForce)
{
    auto other = word->Documents()->Add();
    auto mine = word->Documents()->Add();
    mine->Activate();
    show(QStringLiteral("Style"), false);
    factory->load({ad(500), adOn(700, QStringLiteral("Style"))});
    rotation->Initialize(hwnd);  // the window of `mine`, one advertisement visible
    EXPECT_EQ(timer(), std::nullopt);

    // Two visible now, but another document is active: a changed setting
    // does not start the rotation; a forced prime does, and from then on it
    // keeps rotating whatever the active document.
    other->Activate();
    show(QStringLiteral("Style"), true);
    Array<bool> all = Array<bool>::fromList({true, true});
    rotation->ValueChanged(all);
    EXPECT_EQ(timer(), std::nullopt);
    EXPECT_FALSE(cycling(*rotation));
    rotation->ReprimeTimerCycle(true);
    EXPECT_EQ(timer(), 500);
    tick(*rotation, 10);
    EXPECT_EQ(timer(), 700);
    tick(*rotation, 10);
    EXPECT_EQ(timer(), 500);

    // Back in its own document, a prime without force starts it.
    auto fresh = std::make_shared<Advertisements>();
    QWidget second;
    const gdi::Handle h2 = forms::handleOf(&second);
    mine->Activate();
    fresh->Initialize(h2);
    EXPECT_EQ(timer(h2), 500);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, NoDocumentOpenCountsAsActive)
{
    ASSERT_EQ(word->Documents()->Count(), 0);
    factory->load({ad(500), ad(700)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(timer(), 500);
}

TEST_F(AdvertisementRotationTest, AChangedSettingTestsOnlyTheFlaggedAdvertisements)
{
    // Before the first take-over a change does nothing.
    Array<bool> early = Array<bool>::fromList({true, true, true});
    rotation->ValueChanged(early);
    EXPECT_TRUE(visibleSet(*rotation).isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());

    show(QStringLiteral("Style"), true);
    factory->load({ad(500), adOn(600, QStringLiteral("Style")), ad(700)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(visibleSet(*rotation), (QList<bool>{true, true, true}));
    EXPECT_EQ(timer(), 500);

    // Flags for advertisement 1 only, and one flag past the list: the others
    // become not visible, the extra flag is ignored. The running cycle is
    // left alone.
    show(QStringLiteral("Style"), false);
    Array<bool> flags = Array<bool>::fromList({false, true, false, true});
    rotation->ValueChanged(flags);
    EXPECT_EQ(visibleSet(*rotation), (QList<bool>{false, false, false}));
    show(QStringLiteral("Style"), true);
    rotation->ValueChanged(flags);
    EXPECT_EQ(visibleSet(*rotation), (QList<bool>{false, true, false}));
    EXPECT_EQ(timer(), 500);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, AForcedPrimeDuringAFadeGoesOnAtTheDisplayTime)
{
    factory->load({ad(500), ad(700)});
    rotation->Initialize(hwnd);
    tick(*rotation, 3);
    EXPECT_EQ(fadeTick(*rotation), 3);
    factory->load({ad(800), ad(900)});
    rotation->ReprimeTimerCycle(true);
    EXPECT_EQ(timer(), 900);  // the display time of advertisement 1, faded to
    EXPECT_EQ(fadeTick(*rotation), 3);
    tick(*rotation);
    EXPECT_EQ(factory->blends.last().share, 0.4f);
    EXPECT_EQ(timer(), 900);  // the fade steps come one per display time now
    tick(*rotation, 6);
    EXPECT_EQ(fadeTick(*rotation), 0);
    EXPECT_EQ(buttons.paints, kFadePaints);
    EXPECT_EQ(timer(), 900);
}

TEST_F(AdvertisementRotationTest, AWindowSwitchEndsTheFadeWithTheWholeCurrentPicture)
{
    factory->load({ad(500, {}, test::kBlack), ad(700, {}, test::kPureBlue)});
    rotation->Initialize(hwnd);
    tick(*rotation, 4);
    QWidget other;
    const gdi::Handle h2 = forms::handleOf(&other);
    rotation->SwitchListener(h2);
    EXPECT_EQ(fadeTick(*rotation), 0);
    EXPECT_EQ(factory->blends.last().share, 1.0f);
    EXPECT_EQ(factory->blends.last().current, 1);
    qint32 hdc = 0, width = 0, height = 0;
    rotation->getPictureStats(hdc, width, height);
    EXPECT_EQ(gdi::toImage(hdc), gdi::toImage(factory->ads[1]->hdc()).copy(0, 0, 10, 6));
    EXPECT_EQ(timer(h2), 700);
    EXPECT_EQ(member(*rotation, QStringLiteral("mHwnd")), Variant(hwnd));  // until the next Initialize
    tick(*rotation, 1, h2);
    EXPECT_EQ(factory->blends.last().previous, 1);
    EXPECT_EQ(factory->blends.last().current, 0);
    EXPECT_EQ(timer(h2), 100);
}

TEST_F(AdvertisementRotationTest, BeforeTheFirstTakeOverNothingIsPrimed)
{
    rotation->Initialize(hwnd);
    qint32 hdc = -1, width = -1, height = -1;
    rotation->getPictureStats(hdc, width, height);
    EXPECT_EQ(hdc, 0);
    rotation->ReprimeTimerCycle(true);
    rotation->SwitchListener(hwnd);
    EXPECT_EQ(timer(), std::nullopt);
    EXPECT_FALSE(cycling(*rotation));
    EXPECT_TRUE(errors->questions.isEmpty());

    // The first take-over then starts the rotation.
    factory->load({ad(500), ad(700)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(timer(), 500);
    rotation->getPictureStats(hdc, width, height);
    EXPECT_NE(hdc, 0);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, ASecondInitializeOnlyRefreshesTheDocument)
{
    auto first = word->Documents()->Add();
    const qint32 firstId = vb::CLng(Variant(CommonPropertyFunctions::docId(first)));
    factory->load({ad(500), ad(700)});
    rotation->Initialize(hwnd);
    tick(*rotation, 2);
    EXPECT_EQ(member(*rotation, QStringLiteral("mDocId")), Variant(firstId));
    auto second = word->Documents()->Add();
    second->Activate();
    const qint32 secondId = vb::CLng(Variant(CommonPropertyFunctions::docId(second)));
    ASSERT_NE(secondId, firstId);
    rotation->Initialize(hwnd);
    EXPECT_EQ(member(*rotation, QStringLiteral("mDocId")), Variant(secondId));
    EXPECT_EQ(fadeTick(*rotation), 2);
    EXPECT_EQ(currentIndex(*rotation), 1);
    EXPECT_EQ(timer(), 100);
    EXPECT_EQ(factory->blends.size(), 2);
    // With no document open the identifier stays.
    first->Close();
    second->Close();
    rotation->Initialize(hwnd);
    EXPECT_EQ(member(*rotation, QStringLiteral("mDocId")), Variant(secondId));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, AReleasedWindowsSuccessorTakesTheListAgain)
{
    factory->load({ad(500), ad(700)});
    const auto firstList = factory->ads;
    const gdi::LiveObjects before = gdi::liveObjects();
    rotation->Initialize(hwnd);
    qint32 hdc = 0, width = 0, height = 0;
    rotation->getPictureStats(hdc, width, height);
    const gdi::LiveObjects withBuffer = gdi::liveObjects();
    EXPECT_EQ(withBuffer.contexts, before.contexts + 1);
    EXPECT_EQ(withBuffer.bitmaps, before.bitmaps + 1);

    // A new list: the same context with a new bitmap, the old one deleted.
    factory->load({ad(500), ad(700)});
    const gdi::LiveObjects secondList = gdi::liveObjects();
    rotation->Initialize(hwnd);
    qint32 hdc2 = 0;
    rotation->getPictureStats(hdc2, width, height);
    EXPECT_EQ(hdc2, hdc);
    EXPECT_EQ(gdi::liveObjects(), secondList);
    EXPECT_EQ(timer(), 500);

    rotation.reset();
    EXPECT_EQ(factory->removed, QList<gdi::Handle>{hwnd});
    EXPECT_EQ(timer(), std::nullopt);
    const gdi::LiveObjects released = gdi::liveObjects();
    EXPECT_EQ(released.contexts, secondList.contexts - 1);
    EXPECT_EQ(released.bitmaps, secondList.bitmaps - 1);

    auto successor = std::make_shared<Advertisements>();
    successor->Initialize(hwnd);
    successor->getPictureStats(hdc, width, height);
    EXPECT_NE(hdc, 0);
    EXPECT_EQ(timer(), 500);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, AShorterListPointsBeyondItsEndAtTheDefault)
{
    factory->load({ad(500, {}, test::kBlack), ad(600), ad(700, {}, test::kPureBlue)});
    rotation->Initialize(hwnd);
    tick(*rotation, 20);
    ASSERT_EQ(currentIndex(*rotation), 2);
    factory->load({ad(800, {}, test::kBlack), ad(900)});
    rotation->Initialize(hwnd);
    EXPECT_EQ(currentIndex(*rotation), 0);
    qint32 hdc = 0, width = 0, height = 0;
    rotation->getPictureStats(hdc, width, height);
    EXPECT_EQ(gdi::toImage(hdc), gdi::toImage(factory->ads[0]->hdc()).copy(0, 0, 10, 6));
    rotation->ReprimeTimerCycle(true);
    EXPECT_EQ(timer(), 800);
    tick(*rotation);
    EXPECT_EQ(factory->blends.last().previous, 0);
    EXPECT_EQ(factory->blends.last().current, 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRotationTest, ADumpListsTheThirteenMembersInOrder)
{
    DumpVariables d;
    rotation->dumpModuleVariables(d);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"mFadeTick", "mVisibleArray", "mCurrentIndex", "mPreviousIndex", "mHwnd",
                                  "mTargetHdc", "mOldHandle", "mMoreThanOneAdIsVisible", "mWidth", "mHeight",
                                  "mCyclingAds", "mDocId", "mAds_ubound"}));
}

TEST_F(AdvertisementRotationTest, AClickGoesToTheAdvertisementOnShow)
{
    struct CountingAd : IAdvertisement {
        bool visible() override { return true; }
        gdi::Handle hdc() override { return inner->hdc(); }
        qint32 Duration() override { return 500; }
        void ClickOnAd() override { ++clicks; }
        std::shared_ptr<IAdvertisement> inner;
        int clicks = 0;
    };
    auto a = std::make_shared<CountingAd>();
    auto b = std::make_shared<CountingAd>();
    a->inner = ad(500);
    b->inner = ad(500);
    factory->load({a, b});
    rotation->Initialize(hwnd);
    rotation->ClickOnAd();
    tick(*rotation);  // during the fade the one faded to is on show
    rotation->ClickOnAd();
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(AdvertisementRotationTest, RealTimersRotateBothWays)
{
    factory->load({ad(30), ad(30)});
    forms::setWindowSubclass(hwnd, 1, [this](forms::Hwnd h, const forms::WindowMessage& m, const auto& next) {
        if (m.uMsg == forms::wm::Timer && m.wParam == Advertisements::kTimerId) {
            rotation->TimerTick(h, buttons);
            return 0;
        }
        return next();
    });
    rotation->Initialize(hwnd);
    const auto seen = [&](qint16 current) {
        for (const auto& b : factory->blends)
            if (b.current == current && b.share >= 1.0f)
                return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (!(seen(1) && factory->blends.last().current == 0 && factory->blends.last().share >= 1.0f) &&
           clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(seen(1));
    EXPECT_TRUE(seen(0));
    forms::removeWindowSubclass(hwnd, 1);
}

TEST_F(AdvertisementRotationTest, TheStateTable)
{
    enum class State { Idle, Showing, Fading, Halted };
    const auto stateOf = [&](const Advertisements& r) {
        const qint32 step = fadeTick(r);
        if (step >= 1 && step <= 9)
            return State::Fading;
        if (!cycling(r))
            return State::Idle;
        return timer() ? State::Showing : State::Halted;
    };
    auto mine = word->Documents()->Add();
    auto other = word->Documents()->Add();
    Array<bool> all = Array<bool>::fromList({true, true});

    // The starting states, in the window of `mine`; advertisement 1 shows
    // while "Style" is "yes".
    const auto two = [&](bool secondShown) {
        mine->Activate();
        show(QStringLiteral("Style"), secondShown);
        factory->load({ad(500), adOn(700, QStringLiteral("Style"))});
        rotation = std::make_shared<Advertisements>();
        rotation->Initialize(hwnd);
    };
    const auto idle = [&] {
        two(false);
        show(QStringLiteral("Style"), true);  // two visible once tested again
    };
    const auto showing = [&] { two(true); };
    const auto fading = [&](int steps) {
        two(true);
        tick(*rotation, steps);
    };
    const auto showingAlone = [&] {
        mine->Activate();
        factory->load({ad(5000)});
        rotation = std::make_shared<Advertisements>();
        rotation->Initialize(hwnd);
        rotation->ReprimeTimerCycle(true);
    };
    const auto showingNoOther = [&] {
        two(true);
        show(QStringLiteral("Style"), false);
        rotation->ValueChanged(all);
    };
    const auto halted = [&] {
        showingAlone();
        tick(*rotation);
    };

    const auto primeActive = [&] { rotation->ValueChanged(all); };
    const auto primeInactive = [&] {
        other->Activate();
        rotation->ValueChanged(all);
    };
    const auto forced = [&] { rotation->ReprimeTimerCycle(true); };
    const auto oneTick = [&] { tick(*rotation); };

    const struct {
        const char* what;
        std::function<void()> from;
        State before;
        std::function<void()> event;
        State after;
        std::optional<qint32> elapse;
        qint32 step;
    } rows[] = {
        {"Idle, prime, active, two visible", idle, State::Idle, primeActive, State::Showing, 500, 0},
        {"Idle, prime, otherwise", idle, State::Idle, primeInactive, State::Idle, std::nullopt, 0},
        {"Showing, prime", showing, State::Showing, primeInactive, State::Showing, 500, 0},
        {"Fading, prime", [&] { fading(3); }, State::Fading, primeInactive, State::Fading, 100, 3},
        {"Halted, prime", halted, State::Halted, primeActive, State::Halted, std::nullopt, 0},
        {"Idle, forced prime", idle, State::Idle, forced, State::Showing, 500, 0},
        {"Fading, forced prime: the fade goes on at the display time", [&] { fading(3); }, State::Fading, forced,
         State::Fading, 700, 3},
        {"Halted, forced prime", halted, State::Halted, forced, State::Showing, 5000, 0},
        {"Showing, tick, fewer than two in the list", showingAlone, State::Showing, oneTick, State::Halted,
         std::nullopt, 0},
        {"Showing, tick, no other visible", showingNoOther, State::Showing, oneTick, State::Idle, std::nullopt, 0},
        {"Showing, tick, another visible", showing, State::Showing, oneTick, State::Fading, 100, 1},
        {"Fading, tick at step 1", [&] { fading(1); }, State::Fading, oneTick, State::Fading, 100, 2},
        {"Fading, tick at step 8", [&] { fading(8); }, State::Fading, oneTick, State::Fading, 100, 9},
        {"Fading, tick at step 9", [&] { fading(9); }, State::Fading, oneTick, State::Showing, 700, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.from();
        EXPECT_EQ(stateOf(*rotation), row.before);
        row.event();
        EXPECT_EQ(stateOf(*rotation), row.after);
        EXPECT_EQ(timer(), row.elapse);
        EXPECT_EQ(fadeTick(*rotation), row.step);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}
