#include "toolbar/ads/AdvertisementsFactory.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/registry/RegistryStore.h"
#include "platform/resources/ResourceWriter.h"
#include "services/blend/Blend.h"
#include "services/http/Main2.h"
#include "tests/services/http/UrlRecorder.h"
#include "tests/support/PackageTestKeys.h"
#include "tests/toolbar/ads/AdvertisementTestSupport.h"
#include "tests/toolbar/ads/RotationTestSupport.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "toolbar/ads/Advertisement.h"
#include "toolbar/ads/Advertisements.h"
#include "toolbar/download/DSAVerify.h"
#include "toolbar/download/IDSAVerify.h"
#include "toolbar/download/DownloadWorker.h"
#include "toolbar/download/Main2.h"
#include "common/runtime/RegistryFunctions.h"
#include "tests/support/FakeService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

const QString kPackageDate = QStringLiteral("2008/01/01");
const QString kFieldNames = QStringLiteral("StartDate$EndDate$Repeat$Kind$Filter$Duration$Website   default");

QString line(qint32 ms, const QString& filter = QString(), const QString& start = QStringLiteral("2008/01/01"))
{
    return QStringLiteral("%1$2099/01/01$D1$$%2$%3$https://www.example.org/%3").arg(start, filter).arg(ms);
}

// A picture as a package holds it: a bitmap file of one colour.
QByteArray pictureBytes(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// String 0 becomes the signature of the package's pictures and the date.
resources::ResourcePackage signedWith(resources::ResourcePackage p, const QByteArray& privateKey)
{
    p.strings[0] = QStringLiteral("00$") + kPackageDate;
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    download::DSAVerify counter{QByteArray()};
    const QByteArray message = download::DSAVerify::signedMessage(h, counter.largestStringIdInResource(h));
    resources::FreeLibrary(h);
    p.strings[0] = QString::fromLatin1(test::signPackageMessage(message, privateKey)) + QLatin1Char('$') + kPackageDate;
    return p;
}

// The settings store with the common application folder of the test.
class AppFolderStore : public test::RecordingStore {
public:
    using RecordingStore::RecordingStore;
    QString CommonAppPath() const override { return folder; }
    QString folder;
};

// Counts what the entry class's stub raises.
struct EntryReceiver : AdvertisementsCallbackStub::Receiver {
    void onDownloadedNewAds() override { ++loads; }
    void onValueChangedWithAds(Array<bool>& ads, QString& value) override { changes.append({ads.values(), value}); }
    int loads = 0;
    QList<std::pair<QList<bool>, QString>> changes;
};

}  // namespace

class AdvertisementsFactoryTest : public test::AdvertisementTest {
protected:
    void SetUp() override
    {
        AdvertisementTest::SetUp();
        appStore->machine[QStringLiteral("email")] = QStringLiteral("ann@example.org");
        appStore->folder = dir.path() + QLatin1Char('/');
        CommonPropertyFunctions::setProperties(context(), appStore);
        registerQuilloToolbarDownload(ObjectFactory::instance());
        blend::registerQuilloBlend(ObjectFactory::instance());
        machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                         download::kPackageKeySetting,
                         registry::Value::fromString(QString::fromLatin1(test::kPackageTestPublicKey)));
        stub->attach(&entry);
        window.resize(300, 40);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 10));
        window.setPalette(palette);
        factory = std::dynamic_pointer_cast<AdvertisementsFactory>(ToolbarUtilities::adFactory());
        ASSERT_TRUE(factory);
    }
    void TearDown() override
    {
        stub->detach(&entry);
        factory.reset();
        machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
        AdvertisementTest::TearDown();
    }

    void install(const resources::ResourcePackage& p)
    {
        QFile file(dir.file(AdvertisementsFactory::kPackageFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(resources::writeResourceLibrary(p));
    }
    // Lines 2 .. and pictures 2 .. of 223 × 32, signed with the test key.
    static resources::ResourcePackage package(const QList<QString>& lines, QList<quint16> missingPictures = {})
    {
        resources::ResourcePackage p;
        p.strings[1] = kFieldNames;
        for (int k = 0; k < lines.size(); ++k) {
            const quint16 id = quint16(k + 2);
            p.strings[id] = lines[k];
            if (!missingPictures.contains(id))
                p.custom[id] = pictureBytes(223, 32, qRgb(20 * id, 0, 255 - 20 * id));
        }
        return signedWith(p, test::kPackageTestPrivateKey);
    }
    void paint(qint32 slotWidth = 245) { factory->AfterPaint(hwnd, 10, 4, slotWidth, 32); }
    QList<qint32> durations() const
    {
        QList<qint32> list;
        for (qint32 i = 0; i < factory->adCount(); ++i)
            list << factory->advertisementRecord(i)->Duration();
        return list;
    }

    test::TwipsPerPixel twips{15};
    registry::RegistryStore machine{[] {
        auto o = registry::RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }()};
    std::shared_ptr<AppFolderStore> appStore = std::make_shared<AppFolderStore>(store);
    EntryReceiver entry;
    std::shared_ptr<AdvertisementsFactory> factory;
    QWidget window;
    const gdi::Handle hwnd = forms::handleOf(&window);
};

TEST_F(AdvertisementsFactoryTest, WithoutAPackageTheDefaultShowsAlone)
{
    qint32 w = -1, h = -1;
    qint16 ub = -2;
    EXPECT_FALSE(factory->UpdateToNewAds(hwnd, w, h, ub));  // before the first paint
    factory->removeUpdatedWindow(hwnd);
    paint();
    EXPECT_EQ(entry.loads, 1);
    ASSERT_EQ(factory->adCount(), 1);
    const auto ad = factory->advertisementRecord(0);
    EXPECT_EQ(ad->Duration(), 5000);
    EXPECT_EQ(ad->website(), QStringLiteral("https://www.quillopaper.com?emailAddress=ann@example.org"));
    EXPECT_EQ(factory->width(), 223);
    EXPECT_EQ(factory->height(), 32);
    EXPECT_EQ(factory->lastSignature(), QStringLiteral("__UNINITIALIZED__"));  // no file: left alone

    // Each window takes the list once, again after it is forgotten.
    EXPECT_TRUE(factory->UpdateToNewAds(hwnd, w, h, ub));
    EXPECT_EQ(w, 223);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(ub, 0);
    EXPECT_FALSE(factory->UpdateToNewAds(hwnd, w, h, ub));
    factory->removeUpdatedWindow(hwnd);
    EXPECT_TRUE(factory->UpdateToNewAds(hwnd, w, h, ub));
    factory->removeUpdatedWindow(12345);  // a window that never took it
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, ASignedPackageIsLoadedOnceAndTheSameOneSkipped)
{
    install(package({line(7000), line(8000), line(9000)}));
    paint();
    EXPECT_EQ(durations(), (QList<qint32>{5000, 7000, 8000, 9000}));
    EXPECT_EQ(factory->advertisementRecord(2)->website(),
              QStringLiteral("https://www.example.org/8000?emailAddress=ann@example.org"));
    const QString signature = factory->lastSignature();
    EXPECT_FALSE(signature.isEmpty());
    EXPECT_EQ(entry.loads, 1);

    // The same package again: nothing changes, no load is reported.
    const auto first = factory->advertisementRecord(1);
    factory->NewAdvertisementsEvent(false);
    EXPECT_EQ(factory->advertisementRecord(1), first);
    EXPECT_EQ(entry.loads, 1);
    // Another package replaces the list.
    install(package({line(6000)}));
    factory->NewAdvertisementsEvent(false);
    EXPECT_EQ(durations(), (QList<qint32>{5000, 6000}));
    EXPECT_EQ(entry.loads, 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, PackagesThatFailTheirCheckGiveTheDefaultAlone)
{
    const struct {
        const char* what;
        resources::ResourcePackage package;
    } cases[] = {
        {"signed with another key", signedWith(package({line(7000)}), test::kPackageOtherPrivateKey)},
        {"a table ending at string 1", package({})},
        {"a settings line changed after signing",
         [] {
             auto p = package({line(7000), line(8000)});
             p.strings[3] = line(1);
             return p;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.package);
        factory->NewAdvertisementsEvent(false);
        EXPECT_EQ(durations(), QList<qint32>{5000});
    }
    // A failed check leaves the empty signature: the next failing package
    // is skipped.
    EXPECT_EQ(factory->lastSignature(), QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, DroppedAdvertisementsCloseUpAndTheirSettingsFollow)
{
    // Picture 4 missing, and a start date of tomorrow: both dropped. Two
    // advertisements read "Style", one reads "Kind" and an empty name.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    install(package({line(2000), line(3000, QStringLiteral("Style=MLA")), line(4000), line(5000, {}, tomorrow),
                     line(6000, QStringLiteral("Style=APA~~Kind=x")), QString()},
                    {4}));
    paint();
    EXPECT_EQ(durations(), (QList<qint32>{5000, 2000, 3000, 6000}));
    const auto& keys = factory->listenKeys();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Item(QStringLiteral("Style")).toArray<bool>().values(), (QList<bool>{false, false, true, true}));
    EXPECT_EQ(keys->Item(QStringLiteral("Kind")).toArray<bool>().values(), (QList<bool>{false, false, false, true}));
    EXPECT_TRUE(keys->Exists(QString()));

    // A change of "Style" reaches the entry class's stub with exactly those two.
    appStore->setGlobalUserValue(QStringLiteral("Style"), QStringLiteral("APA"));
    ASSERT_EQ(entry.changes.size(), 1);
    EXPECT_EQ(entry.changes[0].first, (QList<bool>{false, false, true, true}));
    EXPECT_EQ(entry.changes[0].second, QStringLiteral("APA"));
    factory->ValueChanged(QStringLiteral("Unread"), QStringLiteral("x"));
    EXPECT_EQ(entry.changes.size(), 1);

    // Tomorrow's advertisement stays out after midnight, until a new load.
    vb::ScopedNow later(QDateTime::currentDateTime().addDays(1));
    EXPECT_EQ(factory->adCount(), 4);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, PicturesAreCentredInTheSlot)
{
    const struct {
        qint32 slot;
        qint16 offset;
    } cases[] = {{245, 11}, {224, 0}, {226, 2}, {200, -12}, {223, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AdvertisementsFactory::centringOffset(c.slot, 223), c.offset) << c.slot;

    // Each back buffer has the list's largest picture size.
    paint(245);
    EXPECT_EQ(gdi::toImage(factory->advertisementRecord(0)->hdc()).size(), QSize(223, 32));
}

TEST_F(AdvertisementsFactoryTest, TheStringBufferKeepsItsNulAndSpaces)
{
    resources::ResourcePackage p;
    p.strings[2] = QStringLiteral("abc");
    p.strings[3] = QString(600, QLatin1Char('x'));
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    const QString two = AdvertisementsFactory::getString(h, 2);
    EXPECT_EQ(two.size(), 512);
    EXPECT_EQ(two.left(4), QStringLiteral("abc") + QChar(0));
    EXPECT_EQ(two.mid(4).trimmed(), QString());
    EXPECT_EQ(AdvertisementsFactory::getString(h, 3).left(511), QString(511, QLatin1Char('x')));
    EXPECT_EQ(AdvertisementsFactory::getString(h, 3).at(511), QChar(0));
    EXPECT_EQ(AdvertisementsFactory::getString(h, 9).at(0), QChar(0));
    EXPECT_EQ(AdvertisementsFactory::getString(0, 2).at(0), QChar(0));
    resources::FreeLibrary(h);
}

TEST_F(AdvertisementsFactoryTest, WindowsSetUpBeforeThePaintTakeTheListAfterIt)
{
    QWidget other;
    other.resize(300, 40);
    const gdi::Handle h2 = forms::handleOf(&other);
    auto rotation = factory->Create(hwnd, 10, 4, 245, 32);
    ASSERT_TRUE(rotation);
    qint32 hdc = -1, w = 0, h = 0;
    rotation->getPictureStats(hdc, w, h);
    EXPECT_EQ(hdc, 0);
    factory->AlphaBlend(12, 0, 1, 0.5f);  // before the first load: nothing, no error
    const auto member = [&](const char* name) {
        DumpVariables d;
        factory->dumpModuleVariables(d);
        for (const auto& e : d.entries())
            if (e.name == QLatin1String(name))
                return e.value;
        return Variant();
    };
    const Variant context = member("mHdc");
    EXPECT_NE(context, Variant(qint32(0)));
    const auto second = factory->Create(h2, 0, 0, 100, 20);  // the context is made once
    EXPECT_EQ(member("mHdc"), context);
    EXPECT_EQ(member("mMaxWidth"), Variant(qint32(245)));

    install(package({line(700)}));
    paint();
    const Variant painted = member("mHdc");
    factory->AfterPaint(h2, 0, 0, 100, 20);  // a second paint changes nothing
    EXPECT_EQ(member("mHdc"), painted);
    EXPECT_EQ(member("mMaxWidth"), Variant(qint32(245)));
    EXPECT_EQ(factory->adCount(), 2);
    EXPECT_EQ(entry.loads, 1);
    rotation->Initialize(hwnd);
    second->Initialize(h2);
    rotation->getPictureStats(hdc, w, h);
    EXPECT_NE(hdc, 0);
    EXPECT_EQ(w, 223);
    // Both advertisements visible and no document open: the rotation runs.
    EXPECT_TRUE(forms::windowTimers(hwnd).contains(Advertisements::kTimerId));
    EXPECT_TRUE(forms::windowTimers(h2).contains(Advertisements::kTimerId));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, TheDeliveredPackageRotatesWithCrossFades)
{
    const QString packageDir = QStringLiteral(QUILLO_PACKAGE_DIR);
    ASSERT_TRUE(
        QFile::copy(packageDir + QStringLiteral("/QuilloImages.dll"), dir.file(AdvertisementsFactory::kPackageFile)));
    QFile key(packageDir + QStringLiteral("/AdvertisementPackageKey.pem"));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                     download::kPackageKeySetting, registry::Value::fromString(QString::fromLatin1(key.readAll())));

    auto rotation = factory->Create(hwnd, 10, 4, 245, 32);
    paint();
    ASSERT_EQ(factory->adCount(), 8);
    for (qint32 i = 0; i < 8; ++i) {
        EXPECT_EQ(factory->advertisementRecord(i)->width(), 223) << i;
        EXPECT_EQ(factory->advertisementRecord(i)->height(), 32) << i;
    }
    rotation->Initialize(hwnd);
    EXPECT_TRUE(forms::windowTimers(hwnd).contains(Advertisements::kTimerId));

    // Half-way from advertisement 0 to 1, then 1 alone.
    test::RecordingButtons buttons;
    for (int i = 0; i < 5; ++i)
        rotation->TimerTick(hwnd, buttons);
    qint32 hdc = 0, w = 0, h = 0;
    rotation->getPictureStats(hdc, w, h);
    const QImage half = gdi::toImage(hdc);
    const QImage from = gdi::toImage(factory->advertisementRecord(0)->hdc());
    const QImage to = gdi::toImage(factory->advertisementRecord(1)->hdc());
    EXPECT_NE(half, from);
    EXPECT_NE(half, to);
    for (int i = 0; i < 5; ++i)
        rotation->TimerTick(hwnd, buttons);
    const QImage whole = gdi::toImage(hdc);
    EXPECT_EQ(whole, to);
    if (const QByteArray out = qgetenv("QUILLO_SLOT_GRABS"); !out.isEmpty()) {
        // Shown opaque, as the window shows its surface.
        half.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(out) + QStringLiteral("/slot-0.5.png"));
        whole.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(out) + QStringLiteral("/slot-1.0.png"));
    }
    EXPECT_EQ(buttons.paints.size(), 10);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, ADumpListsTheFifteenMembersInOrder)
{
    DumpVariables d;
    factory->dumpModuleVariables(d);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"mWidth", "mHeight", "mHdc", "mOldHandle", "mMaxWidth", "mMaxHeight", "mInitialized",
                                  "mLastSignature", "mAds", "mListenKeys", "mCallbackToMain", "mQuilloBlend",
                                  "mUpdatedAds", "mDownloadWorker", "mCallbackToMe"}));
}

namespace {

// Stands in for the toolbar entry class: hands every changed setting's flags
// to each window's rotation, as its toolbars do.
struct ToolbarsReceiver : AdvertisementsCallbackStub::Receiver {
    void onValueChangedWithAds(Array<bool>& ads, QString&) override
    {
        for (const auto& rotation : rotations)
            rotation->ValueChanged(ads);
    }
    QList<std::shared_ptr<IAdvertisements>> rotations;
};

}  // namespace

TEST_F(AdvertisementsFactoryTest, AChangedSettingReachesEveryWindowsRotationAndAClickItsPage)
{
    install(package({line(2000, QStringLiteral("Style=MLA")), line(3000, QStringLiteral("Style=MLA"))}));
    appStore->setGlobalUserValue(QStringLiteral("Style"), QStringLiteral("APA"));
    QWidget other;
    other.resize(300, 40);
    const gdi::Handle h2 = forms::handleOf(&other);
    ToolbarsReceiver toolbars;
    test::RecordingButtons buttonsOf;
    stub->attach(&toolbars);
    toolbars.rotations = {factory->Create(hwnd, 10, 4, 245, 32), factory->Create(h2, 10, 4, 245, 32)};
    paint();
    for (const auto& rotation : toolbars.rotations)
        rotation->Initialize(rotation == toolbars.rotations[0] ? hwnd : h2);
    // Only the default is visible: no rotation.
    EXPECT_FALSE(forms::windowTimers(hwnd).contains(Advertisements::kTimerId));
    EXPECT_FALSE(forms::windowTimers(h2).contains(Advertisements::kTimerId));

    // The store tells the factory's stub, the factory the entry class's, and
    // both windows test the two advertisements again.
    appStore->setGlobalUserValue(QStringLiteral("Style"), QStringLiteral("MLA"));
    // The default, still on show, times the display; it is out of the
    // visible set until the next list (only flagged ones are tested).
    EXPECT_EQ(forms::windowTimers(hwnd).value(Advertisements::kTimerId), 5000);
    EXPECT_EQ(forms::windowTimers(h2).value(Advertisements::kTimerId), 5000);
    toolbars.rotations[0]->TimerTick(hwnd, buttonsOf);
    toolbars.rotations[0]->TimerTick(hwnd, buttonsOf);
    EXPECT_EQ(buttonsOf.paints.size(), 2);
    stub->detach(&toolbars);

    // A click opens the page of the advertisement on show.
    registerHTTP(ObjectFactory::instance());
    http::test::UrlRecorder browser({QStringLiteral("https"), QStringLiteral("http")});
    toolbars.rotations[0]->ClickOnAd();
    ASSERT_EQ(browser.opened.size(), 1);  // advertisement 1, faded to
    EXPECT_EQ(browser.opened[0].toString().toStdString(),
              "https://www.example.org/2000?emailAddress=ann%40example.org");
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, TheStringTableGivesTheCountAndMissingLinesTheDefaults)
{
    // Pictures 2 to 12; strings 1 to 12 but for those left out.
    const auto packageWithout = [](QList<quint32> missing, quint32 last) {
        resources::ResourcePackage p;
        p.strings[1] = kFieldNames;
        for (quint32 k = 2; k <= last; ++k) {
            if (!missing.contains(k))
                p.strings[k] = line(qint32(k) * 100);
            p.custom[quint16(k)] = pictureBytes(223, 32, qRgb(10 * k, 0, 0));
        }
        return signedWith(p, test::kPackageTestPrivateKey);
    };
    const struct {
        const char* what;
        resources::ResourcePackage package;
        QList<qint32> durations;
    } cases[] = {
        {"0 to 12 without 10: the probe at 10 ends the count",
         packageWithout({10}, 12),
         {5000, 200, 300, 400, 500, 600, 700, 800, 900}},
        {"0 to 10", packageWithout({}, 10), {5000, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"string 7 missing of 0 to 8: its advertisement takes the defaults",
         packageWithout({7}, 8),
         {5000, 200, 300, 400, 500, 600, 5000, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.package);
        factory->NewAdvertisementsEvent(false);
        EXPECT_EQ(durations(), c.durations);
    }
    EXPECT_EQ(factory->advertisementRecord(6)->website(),
              QStringLiteral("https://www.quillopaper.com?emailAddress=ann@example.org"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementsFactoryTest, ACheckOnAWorkerThreadInstallsANewerPackageAndTheWindowsTakeItsList)
{
    install(package({line(7000)}));
    paint();
    EXPECT_EQ(durations(), (QList<qint32>{5000, 7000}));
    qint32 w = 0, h = 0;
    qint16 ub = 0;
    EXPECT_TRUE(factory->UpdateToNewAds(hwnd, w, h, ub));
    EXPECT_FALSE(factory->UpdateToNewAds(hwnd, w, h, ub));
    const QString before = factory->lastSignature();

    const QByteArray newer = resources::writeResourceLibrary(package({line(6000), line(8000)}));
    test::FakeService service;
    service.setHandler([newer](const test::FakeRequest& r) {
        return r.path == "/probe" ? test::FakeResponse::text("up") : test::FakeResponse::text(newer);
    });
    registerHTTP(ObjectFactory::instance());
    WriteRegistry(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                  QStringLiteral("ConnectivityProbeUrl"), 1, service.url(QStringLiteral("/probe")));
    download::DownloadWorker::setWaitStep([] {});  // no five-second pause

    auto downloader = std::make_shared<download::Main2>();
    std::shared_ptr<download::INewAdvertisementsClient> client = factory->callbackToMe();
    QString url = service.url(QStringLiteral("/ads/QuilloImages.dll"));
    QString dest = dir.file(AdvertisementsFactory::kPackageFile);
    bool abort = false;
    downloader->CheckForNewAdvertisements(client, url, dest, abort);
    QElapsedTimer timer;
    timer.start();
    while (factory->lastSignature() == before && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    download::DownloadWorker::setWaitStep(nullptr);
    DeleteValue(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                QStringLiteral("ConnectivityProbeUrl"));

    QFile installed(dest);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), newer);
    EXPECT_NE(factory->lastSignature(), before);
    EXPECT_EQ(durations(), (QList<qint32>{5000, 6000, 8000}));
    EXPECT_EQ(entry.loads, 2);
    EXPECT_FALSE(downloader->isRunning());
    EXPECT_FALSE(downloader->hasCallback());
    EXPECT_TRUE(factory->UpdateToNewAds(hwnd, w, h, ub));  // the window takes the new list
    EXPECT_EQ(ub, 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}
