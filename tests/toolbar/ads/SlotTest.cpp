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

class AdvertisementSlotTest : public test::ButtonsTest {
protected:
    void SetUp() override
    {
        ButtonsTest::SetUp();
        const QString packageDir = QStringLiteral(QUILLO_PACKAGE_DIR);
        ASSERT_TRUE(QFile::copy(packageDir + QStringLiteral("/QuilloImages.dll"),
                                dir.file(AdvertisementsFactory::kPackageFile)));
        QFile key(packageDir + QStringLiteral("/AdvertisementPackageKey.pem"));
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                         download::kPackageKeySetting,
                         registry::Value::fromString(QString::fromLatin1(key.readAll())));
        folderStore->folder = dir.path() + QLatin1Char('/');
        folderStore->machine[QStringLiteral("email")] = QStringLiteral("ann@example.org");
        CommonPropertyFunctions::setProperties(context(), folderStore);
        registerQuilloToolbarDownload(ObjectFactory::instance());
        blend::registerQuilloBlend(ObjectFactory::instance());
        registerHTTP(ObjectFactory::instance());
    }
    void TearDown() override
    {
        machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
        ButtonsTest::TearDown();
    }

    // The slot as the bar's window shows it.
    QImage slotImage() const
    {
        const ButtonRect& r = buttons->buttonRect(Buttons::kAdvertButton);
        return windowImage().copy(r.left, r.top, r.right - r.left, r.bottom - r.top).convertToFormat(
            QImage::Format_RGB32);
    }

    registry::RegistryStore machine{[] {
        auto o = registry::RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }()};
    std::shared_ptr<PackageFolderStore> folderStore = std::make_shared<PackageFolderStore>(store);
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
    ASSERT_EQ(browser.opened.size(), 1);
    const QString opened = browser.opened[0].toString();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("https://www.quillopaper.com/"))) << opened.toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("emailAddress=ann%40example.org"))) << opened.toStdString();
    EXPECT_TRUE(errors->questions.isEmpty());
}
