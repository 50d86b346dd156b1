#pragma once
// Fixtures for tests of a toolbar window's advertisement rotation: a
// scripted factory put behind the toolbar library (lists loaded by the test,
// taken over once per window per load like the real one, every cross-fade
// request recorded), a button set recording its slot repaints, real
// advertisement records over a small background, and a toolbar window in the
// handle table whose timers the test reads.
//
//     factory->load({ad(500), ad(700)});
//     rotation->Initialize(hwnd);
//     EXPECT_EQ(timer(), 500);
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "tests/toolbar/ads/AdvertisementTestSupport.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "toolbar/ads/Advertisement.h"
#include "toolbar/ads/Advertisements.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/interfaces/IToolbarButtons.h"

#include <QList>
#include <QSet>
#include <QWidget>

#include <optional>

namespace quillo::test {

class ScriptedFactory : public Object, public IAdvertisementsFactory {
public:
    struct Blend {
        gdi::Handle target;
        qint16 previous, current;
        float share;
    };

    // A new list: every window takes it over at its next request.
    void load(QList<std::shared_ptr<IAdvertisement>> list)
    {
        ads = std::move(list);
        loaded = true;
        updated.clear();
    }

    void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>&) override {}
    void AfterPaint(gdi::Handle, qint32, qint32, qint32, qint32) override {}
    std::shared_ptr<IAdvertisements> Create(gdi::Handle, qint32, qint32, qint32, qint32) override { return {}; }
    // Recorded; the share 1.0 copies the current advertisement's back buffer,
    // as the frame cache does.
    void AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex, float percentage) override
    {
        blends.append({targetHdc, previousIndex, currentIndex, percentage});
        if (loaded && percentage >= 1.0f && currentIndex >= 0 && currentIndex < ads.size())
            gdi::bitBlt(targetHdc, 0, 0, width, height, ads[currentIndex]->hdc(), 0, 0, gdi::SRCCOPY);
    }
    bool UpdateToNewAds(gdi::Handle hWnd, qint32& w, qint32& h, qint16& ads_ubound) override
    {
        if (!loaded || updated.contains(hWnd))
            return false;
        updated.insert(hWnd);
        w = width;
        h = height;
        ads_ubound = qint16(ads.size() - 1);
        return true;
    }
    std::shared_ptr<IAdvertisement> Advertisement(qint16 index) override
    {
        if (!loaded || index < 0 || index >= ads.size())
            throw Error::subscriptOutOfRange();
        return ads[index];
    }
    void removeUpdatedWindow(gdi::Handle hWnd) override
    {
        removed.append(hWnd);
        updated.remove(hWnd);
    }

    // The (previous, current) pairs and shares of the blends recorded since
    // `from`.
    QList<float> shares(qsizetype from = 0) const
    {
        QList<float> list;
        for (qsizetype i = from; i < blends.size(); ++i)
            list << blends[i].share;
        return list;
    }

    qint32 width = 10;
    qint32 height = 6;
    QList<std::shared_ptr<IAdvertisement>> ads;
    bool loaded = false;
    QSet<gdi::Handle> updated;
    QList<gdi::Handle> removed;
    QList<Blend> blends;
};

// The button set's slot repaints: the erase flag of each.
class RecordingButtons : public IToolbarButtons {
public:
    void PaintAd(bool forceEraseBackground) override { paints.append(forceEraseBackground); }
    QList<bool> paints;
};

// The toolbar library with the scripted factory as its advertisement
// factory, Word with no document open, and a toolbar window.
class RotationTest : public AdvertisementTest {
protected:
    void SetUp() override
    {
        setAdvertisementsFactoryMaker([f = factory] { return f; });
        AdvertisementTest::SetUp();
        setAdvertisementsFactoryMaker({});
        ASSERT_EQ(ToolbarUtilities::adFactory(), factory);
    }

    // A record whose picture is a block of `colour`, shown for `ms`, with a
    // filter; its back buffer is the white background with the picture
    // centred.
    std::shared_ptr<IAdvertisement> ad(qint32 ms, const QString& filter = QString(), gdi::ColorRef colour = kBlack)
    {
        auto record = std::make_shared<toolbar::Advertisement>();
        const QString line = QStringLiteral("2008/01/01$2099/01/01$D1$$%1$%2$https://www.example.org/%3")
                                 .arg(filter)
                                 .arg(ms)
                                 .arg(++made_);
        EXPECT_TRUE(record->Initialize(pictureOf(DrawingTarget::filled(4, 2, colour)), line, date(2009, 6, 1)));
        record->InitBackBuffer(background.dc, 0, 0, qint16(factory->width), qint16(factory->height));
        return record;
    }
    // An advertisement shown while the user setting `key` is "yes".
    std::shared_ptr<IAdvertisement> adOn(qint32 ms, const QString& key) { return ad(ms, key + QStringLiteral("=yes")); }
    void show(const QString& key, bool on)
    {
        recording->setGlobalUserValue(key, on ? QStringLiteral("yes") : QStringLiteral("no"));
    }

    // Timer 4096's elapse on a window; nothing when it is off.
    std::optional<qint32> timer(gdi::Handle window) const
    {
        const auto timers = forms::windowTimers(window);
        if (!timers.contains(Advertisements::kTimerId))
            return std::nullopt;
        return timers.value(Advertisements::kTimerId);
    }
    std::optional<qint32> timer() const { return timer(hwnd); }

    // A member of the rotation as its dump lists it.
    static Variant member(const Advertisements& rotation, const QString& name)
    {
        DumpVariables d;
        rotation.dumpModuleVariables(d);
        for (const auto& e : d.entries())
            if (e.name == name)
                return e.value;
        ADD_FAILURE() << "no member " << name.toStdString();
        return {};
    }
    static bool cycling(const Advertisements& r) { return vb::CBool(member(r, QStringLiteral("mCyclingAds"))); }
    static qint32 fadeTick(const Advertisements& r) { return vb::CLng(member(r, QStringLiteral("mFadeTick"))); }
    static qint32 currentIndex(const Advertisements& r) { return vb::CLng(member(r, QStringLiteral("mCurrentIndex"))); }

    static QList<bool> visibleSet(const Advertisements& r)
    {
        return member(r, QStringLiteral("mVisibleArray")).toArray<bool>().values();
    }

    // `count` ticks of the rotation on `window`.
    void tick(Advertisements& rotation, int count = 1, gdi::Handle window = 0)
    {
        for (int i = 0; i < count; ++i)
            rotation.TimerTick(window ? window : hwnd, buttons);
    }

    TwipsPerPixel twips{15};
    DrawingTarget background{10, 6, kWhite};
    std::shared_ptr<ScriptedFactory> factory = std::make_shared<ScriptedFactory>();
    RecordingButtons buttons;
    QWidget window;
    const gdi::Handle hwnd = forms::handleOf(&window);

private:
    int made_ = 0;
};

}  // namespace quillo::test
