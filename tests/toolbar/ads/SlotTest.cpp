// The advertisement slot of the full-size bar as the user sees it: the
// delivered package loaded at the bar's first paint, the cross-fade shown on
// the bar's window tick by tick, and a click opening the page on show.
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/registry/RegistryStore.h"
#include "services/blend/Blend.h"
#include "services/http/Main2.h"
#include "tests/services/http/UrlRecorder.h"
#include "tests/toolbar/ads/AdvertisementTestSupport.h"
#include "tests/toolbar/painting/ButtonsTestSupport.h"
#include "tests/toolbar/painting/ToolbarRoadSupport.h"
#include "toolbar/ads/Advertisements.h"
#include "toolbar/ads/AdvertisementsFactory.h"
#include "toolbar/download/IDSAVerify.h"
#include "toolbar/download/Main2.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// The settings store with the test's common application folder and the
// machine's e-mail setting.
class PackageFolderStore : public test::RecordingStore {
public:
    using RecordingStore::RecordingStore;
    QString CommonAppPath() const override { return folder; }
    QString folder;
};

// The delivered package and its public key in the test's folders, and the
// settings store that points the factory there.
class DeliveredPackage {
public:
    explicit DeliveredPackage(const std::shared_ptr<properties::IMain2>& store)
        : folderStore(std::make_shared<PackageFolderStore>(store))
    {
    }
    ~DeliveredPackage() { machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software")); }
    void install(const test::TempDir& dir)
    {
        const QString packageDir = QStringLiteral(QUILLO_PACKAGE_DIR);
        ASSERT_TRUE(QFile::copy(packageDir + QStringLiteral("/QuilloImages.dll"),
                                dir.file(AdvertisementsFactory::kPackageFile)));
        QFile key(packageDir + QStringLiteral("/AdvertisementPackageKey.pem"));
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                         download::kPackageKeySetting, registry::Value::fromString(QString::fromLatin1(key.readAll())));
        folderStore->folder = dir.path() + QLatin1Char('/');
        folderStore->machine[QStringLiteral("email")] = QStringLiteral("ann@example.org");
        CommonPropertyFunctions::setProperties(context(), folderStore);
        registerQuilloToolbarDownload(ObjectFactory::instance());
        blend::registerQuilloBlend(ObjectFactory::instance());
        registerHTTP(ObjectFactory::instance());
    }

    registry::RegistryStore machine{[] {
        auto o = registry::RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }()};
    std::shared_ptr<PackageFolderStore> folderStore;
};

// The opened page's address holds the product's site and the e-mail setting.
void expectThePageOnShow(const http::test::UrlRecorder& browser)
{
    ASSERT_EQ(browser.opened.size(), 1);
    const QString opened = browser.opened[0].toString();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("https://www.quillopaper.com/"))) << opened.toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("emailAddress=ann%40example.org"))) << opened.toStdString();
}

class AdvertisementSlotTest : public test::ButtonsTest {
protected:
    void SetUp() override
    {
        ButtonsTest::SetUp();
        package.install(dir);
    }

    // The slot as the bar's window shows it.
    QImage slotImage() const
    {
        const ButtonRect& r = buttons->buttonRect(Buttons::kAdvertButton);
        return windowImage()
            .copy(r.left, r.top, r.right - r.left, r.bottom - r.top)
            .convertToFormat(QImage::Format_RGB32);
    }

    DeliveredPackage package{store};
};

}  // namespace

TEST_F(AdvertisementSlotTest, TheDeliveredPackageCrossFadesOnTheBarAndAClickOpensThePageOnShow)
{
    buttons = std::make_unique<Buttons>(std::make_unique<test::RecordingMenu>(calls));  // the library's factory
    buttons->Initialize(frame, barHwnd, true);
    const auto factory = std::dynamic_pointer_cast<AdvertisementsFactory>(ToolbarUtilities::adFactory());
    ASSERT_TRUE(factory);
    ASSERT_EQ(factory->adCount(), 8);
    ASSERT_TRUE(buttons->advert());
    // The document's window is active and eight advertisements are visible.
    EXPECT_EQ(forms::windowTimers(barHwnd).value(Advertisements::kTimerId), 5000);
    const QImage first = slotImage();

    for (int i = 0; i < 5; ++i)
        buttons->TimerTick(true);
    const QImage half = slotImage();
    for (int i = 0; i < 5; ++i)
        buttons->TimerTick(true);
    const QImage whole = slotImage();
    EXPECT_NE(half, first);
    EXPECT_NE(whole, half);
    EXPECT_EQ(forms::windowTimers(barHwnd).value(Advertisements::kTimerId),
              factory->advertisementRecord(1)->Duration());
    // The second advertisement alone, centred in the slot (the slot is
    // narrower and lower than the picture: its middle shows).
    const QImage second = gdi::toImage(factory->advertisementRecord(1)->hdc()).convertToFormat(QImage::Format_RGB32);
    const int dx = int(vb::roundHalfEven((whole.width() - second.width()) / 2.0));
    const int dy = int(vb::roundHalfEven((whole.height() - second.height()) / 2.0));
    EXPECT_EQ(second.copy(-dx, -dy, whole.width(), whole.height()), whole);
    if (const QByteArray out = qgetenv("QUILLO_SLOT_GRABS"); !out.isEmpty()) {
        half.save(QString::fromLocal8Bit(out) + QStringLiteral("/bar-slot-0.5.png"));
        whole.save(QString::fromLocal8Bit(out) + QStringLiteral("/bar-slot-1.0.png"));
    }

    http::test::UrlRecorder browser({QStringLiteral("https"), QStringLiteral("http")});
    buttons->ClickOnAd();
    expectThePageOnShow(browser);
    EXPECT_TRUE(errors->questions.isEmpty());
}

namespace {

// The slot on the whole road: the entry class's real toolbars in two
// documents' windows at Word 11, the delivered package, and ticks coming
// through each bar window's own timer message.
class SlotRoadTest : public test::ToolbarRoadTest {
protected:
    void beforeStart() override { package.install(dir); }
    addin::PropertiesPtr properties() const override { return package.folderStore; }

    static QImage slotOf(const Toolbar& t)
    {
        const ButtonRect& r = t.buttons()->buttonRect(Buttons::kAdvertButton);
        return surfaceOf(t.hwnd())
            .copy(r.left, r.top, r.right - r.left, r.bottom - r.top)
            .convertToFormat(QImage::Format_RGB32);
    }
    static void tick(const Toolbar& t, int times)
    {
        for (int i = 0; i < times; ++i)
            forms::sendMessage(t.hwnd(), {forms::wm::Timer, Advertisements::kTimerId, 0});
    }

    DeliveredPackage package{store};
};

}  // namespace

TEST_F(SlotRoadTest, EveryWindowsBarCrossFadesThePackageAndTheActiveOneOpensThePageOnShow)
{
    host::DocumentWindow* first = window;
    host::DocumentWindow* second = addDocument();
    const auto factory = std::dynamic_pointer_cast<AdvertisementsFactory>(ToolbarUtilities::adFactory());
    ASSERT_TRUE(factory);
    ASSERT_EQ(factory->adCount(), 8);
    for (host::DocumentWindow* w : {first, second}) {
        const std::shared_ptr<Toolbar> t = toolbarOf(w);
        ASSERT_TRUE(t && t->buttons()->advert());
        EXPECT_EQ(forms::windowTimers(t->hwnd()).value(Advertisements::kTimerId), 5000);
    }

    // The active window's slot, tick by tick: half-way through the fade,
    // then the second advertisement alone, centred in the slot.
    const std::shared_ptr<Toolbar> active = toolbarOf(second);
    const QImage start = slotOf(*active);
    tick(*active, 5);
    const QImage half = slotOf(*active);
    tick(*active, 5);
    const QImage whole = slotOf(*active);
    EXPECT_NE(half, start);
    EXPECT_NE(whole, half);
    const QImage next = gdi::toImage(factory->advertisementRecord(1)->hdc()).convertToFormat(QImage::Format_RGB32);
    const int dx = int(vb::roundHalfEven((whole.width() - next.width()) / 2.0));
    const int dy = int(vb::roundHalfEven((whole.height() - next.height()) / 2.0));
    EXPECT_EQ(next.copy(-dx, -dy, whole.width(), whole.height()), whole);
    EXPECT_EQ(forms::windowTimers(active->hwnd()).value(Advertisements::kTimerId),
              factory->advertisementRecord(1)->Duration());
    if (const QByteArray out = qgetenv("QUILLO_SLOT_GRABS"); !out.isEmpty()) {
        half.save(QString::fromLocal8Bit(out) + QStringLiteral("/road-slot-0.5.png"));
        whole.save(QString::fromLocal8Bit(out) + QStringLiteral("/road-slot-1.0.png"));
    }

    // A click reaches the active window's advertisement only: the page of
    // the one it shows, not of the other window's first one.
    ASSERT_NE(factory->advertisementRecord(1)->website(), factory->advertisementRecord(0)->website());
    {
        http::test::UrlRecorder browser({QStringLiteral("https"), QStringLiteral("http")});
        entry->ClickOnAd();
        expectThePageOnShow(browser);
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened[0].toString(QUrl::RemoveQuery),
                  QUrl(factory->advertisementRecord(1)->website()).toString(QUrl::RemoveQuery));
    }

    // The other window's slot rotates on its own ticks only, to the same
    // pictures (the frames come from the shared cache).
    const std::shared_ptr<Toolbar> other = toolbarOf(first);
    EXPECT_EQ(slotOf(*other), start);
    tick(*other, 10);
    EXPECT_EQ(slotOf(*other), whole);
    EXPECT_TRUE(errors->questions.isEmpty());
}
