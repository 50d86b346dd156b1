// The toolbar library's entry class: its start in either mode, the command
// table, the ribbon handler's way back (RibbonEvents), the advertisement
// events, Quit, and the product name's tooltip icon.
#include "tests/toolbar/main/EntryTestSupport.h"

#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/Error.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

TEST_F(EntryTest, RibbonModeHidesTheBarAndMakesTheHandlerBeforeAnyDocumentEvent)
{
    // With the switch on, Initialize tells the reference library a second
    // time, after the handler exists.
    for (const bool xray : {false, true}) {
        SCOPED_TRACE(xray);
        signaller->commands.clear();
        info->xray = xray;
        entry = std::make_shared<toolbar::Main2>();
        bar()->setVisible(true);
        start();
        EXPECT_TRUE(entry->smallToolbar());
        EXPECT_FALSE(entry->hasShrunkToolbar());
        EXPECT_FALSE(bar()->Visible());
        ASSERT_NE(handler(), nullptr);
        EXPECT_NE(entry->ribbonEvents(), nullptr);
        EXPECT_EQ(entry->registry().toolbars(), nullptr);
        EXPECT_EQ(handler()->GetPressed(QStringLiteral("KwP23")), xray);
        EXPECT_EQ(signaller->commands, QStringList(xray ? 2 : 1, kXRayToggled));
        entry->Quit();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, Word2003AndEarlierStartWithTheCompactBar)
{
    for (const char* version : {"11.0", "9.0"}) {
        SCOPED_TRACE(version);
        setWordVersion(QString::fromLatin1(version));
        word = std::make_unique<host::HostApplication>();
        entry = std::make_shared<toolbar::Main2>();
        start();
        EXPECT_TRUE(entry->smallToolbar());
        EXPECT_TRUE(entry->hasShrunkToolbar());
        EXPECT_EQ(entry->QuilloRibbon(), nullptr);
        EXPECT_EQ(entry->ribbonEvents(), nullptr);
        ASSERT_NE(entry->registry().toolbars(), nullptr);
        EXPECT_TRUE(registered().isEmpty());
        EXPECT_TRUE(bar()->Visible());
        EXPECT_EQ(bar()->Controls()->Count(), 15);
        EXPECT_EQ(bar()->Controls()->Item(2)->TooltipText(), QStringLiteral("Apply QuilloPaper to this document..."));
        EXPECT_EQ(tip->iconIndex, 401);
        entry->Quit();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    entry = std::make_shared<toolbar::Main2>();
    word = std::make_unique<host::HostApplication>();
    // The start for tests makes neither the handler nor its RibbonEvents,
    // and keeps the bar as it was.
    signaller->commands.clear();
    startToolbarMode();
    EXPECT_EQ(entry->QuilloRibbon(), nullptr);
    EXPECT_EQ(entry->ribbonEvents(), nullptr);
    EXPECT_NE(entry->registry().toolbars(), nullptr);
    EXPECT_TRUE(bar()->Visible());
    EXPECT_TRUE(signaller->commands.isEmpty());
}

TEST_F(EntryTest, OnlyTheManualAnswersTextAndUnknownCommandsAreError438)
{
    start();
    openDocument();
    handler()->setTabSearchBound(0, 0);
    const QString manual =
        CommonPropertyFunctions::InstallPath(toolbar::context()) + QStringLiteral("QuilloPaper user manual.doc");
    EXPECT_EQ(entry->Execute(QStringLiteral("OpenUserManual")), manual);
    EXPECT_EQ(entry->Execute(QStringLiteral("openusermanual")), manual);
    for (const QString& command : toolbar::Main2::commandNames()) {
        if (command == QLatin1String("OpenUserManual"))
            continue;
        EXPECT_EQ(entry->Execute(command), QString()) << command.toStdString();
    }
    EXPECT_EQ(toolbar::Main2::commandNames().size(), 11);
    EXPECT_TRUE(errors->questions.isEmpty());
    for (const char* other : {"Quit", "HandleDocumentChange", "InsertReference"}) {
        errors->questions.clear();
        EXPECT_EQ(entry->Execute(QString::fromLatin1(other)), QString()) << other;
        EXPECT_EQ(errorNumbers(), QList<qint32>{438}) << other;
    }
}

TEST_F(EntryTest, RibbonEventsServeTheResourcesUnchangedAndRunCommandsThroughTheTemplate)
{
    start();
    std::shared_ptr<toolbar::RibbonEvents> events = entry->ribbonEvents();
    ASSERT_NE(events, nullptr);
    const Array<quint8> bits = events->getToolbarIconBits(102);
    Array<quint8> expected;
    LoadResDataFromModule(toolbar::context(), QStringLiteral("QuilloToolbar"), 102, expected);
    ASSERT_TRUE(bits.hasStorage());
    EXPECT_EQ(bits.values(), expected.values());
    const QList<quint8> head = bits.values().mid(0, 6);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(QList<quint8>(head).data()), 6), QByteArray("GIF89a"));
    EXPECT_TRUE(errors->questions.isEmpty());

    // A number without a picture: error 326 through the layer, no bytes.
    EXPECT_FALSE(events->getToolbarIconBits(119).hasStorage());
    EXPECT_EQ(errorNumbers(), QList<qint32>{326});

    // A click's command goes to the template, not to this library.
    signaller->commands.clear();
    info->xray = false;
    events->run(QStringLiteral("ToggleQuilloXRay"));
    EXPECT_EQ(signaller->commands, QStringList{"ToggleQuilloXRay"});
    EXPECT_FALSE(info->xray);

    // After Quit the handler may still hold RibbonEvents: nobody listens.
    entry->Quit();
    signaller->commands.clear();
    EXPECT_FALSE(events->getToolbarIconBits(102).hasStorage());
    events->run(QStringLiteral("ToggleQuilloXRay"));
    EXPECT_TRUE(signaller->commands.isEmpty());
    errors->questions.clear();
    entry->Quit();
    entry.reset();
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, ClickOnAdIsSilentWithoutAToolbar)
{
    start();
    entry->Execute(QStringLiteral("ClickOnAd"));  // no document, ribbon mode
    openDocument();
    entry->Execute(QStringLiteral("ClickOnAd"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, TheAdvertisementReachesTheActiveToolbarAndSettingsReachEvery)
{
    startToolbarMode();
    createDocument();
    createDocument();
    ASSERT_EQ(registered().size(), 2);
    log.clear();
    entry->ClickOnAd();
    EXPECT_EQ(log, QStringList{"2.ClickOnAd"});

    // The stub handed to the advertisement factory raises both events.
    log.clear();
    std::shared_ptr<toolbar::AdvertisementsCallbackStub> stub = entry->callbackToMe();
    ASSERT_NE(stub, nullptr);
    Array<bool> ads;
    QString value = QStringLiteral("MLA");
    stub->ValueChangedWithAds(ads, value);
    stub->DownloadedNewAds();
    EXPECT_EQ(log,
              (QStringList{"1.ValueChanged MLA", "2.ValueChanged MLA", "1.ReprimeTimerCycle", "2.ReprimeTimerCycle"}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, TheTooltipIconIsTheProductsOnlyForItsExactName)
{
    start();
    const std::pair<const char*, qint16> cases[] = {{"QuilloPaper", 401}, {"quillopaper", 402}, {"Other", 402}};
    for (const auto& [name, icon] : cases) {
        info->name = QString::fromLatin1(name);
        signaller->commands.clear();
        entry->Execute(QStringLiteral("ProductNameChanged"));
        EXPECT_EQ(tip->iconIndex, icon) << name;
        EXPECT_EQ(QImage(QStringLiteral(":/tooltip-icons/QuilloToolbar/%1.png").arg(icon)).size(), QSize(16, 16));
        // Ribbon mode: the handler's labels follow, and the switch is shown.
        EXPECT_EQ(handler()->GetLabel(QStringLiteral("KwP26")), QStringLiteral("Use ") + info->name) << name;
        EXPECT_EQ(signaller->commands, QStringList{kXRayToggled}) << name;
    }
}

TEST_F(EntryTest, ShrinkToolbarChangesNothingInRibbonMode)
{
    start();
    openDocument();
    const int controls = bar()->Controls()->Count();
    entry->Execute(QStringLiteral("ShrinkToolbar"));
    EXPECT_EQ(bar()->Controls()->Count(), controls);
    EXPECT_FALSE(bar()->Visible());
    EXPECT_FALSE(entry->hasShrunkToolbar());
    EXPECT_TRUE(errors->questions.isEmpty());
}

namespace {

// A toolbar that runs a hook at the end of its Initialize, where a real
// toolbar paints first and the first paint loads the advertisements.
class PaintingToolbar : public RecordingToolbar {
public:
    using RecordingToolbar::RecordingToolbar;
    void Initialize(forms::Hwnd parentHwnd) override
    {
        RecordingToolbar::Initialize(parentHwnd);
        if (onInitialize)
            onInitialize(parentHwnd);
    }
    std::function<void(forms::Hwnd)> onInitialize;
};

}  // namespace

// A toolbar enters the registry only after its Initialize has returned: a
// load announced from inside it reaches the toolbars registered before, never
// the new one; a later announcement reaches every toolbar.
TEST_F(EntryTest, AToolbarIsRegisteredOnlyAfterItsInitializeReturns)
{
    setWordVersion(QStringLiteral("11.0"));
    QList<bool> registeredDuringInitialize;
    toolbar::Main2::TestStart s;
    s.toolbarFactory = [&] {
        auto t = std::make_shared<PaintingToolbar>(log, ++made);
        t->onInitialize = [&](forms::Hwnd hwnd) {
            registeredDuringInitialize << registered().contains(hwnd);
            entry->callbackToMe()->DownloadedNewAds();
        };
        return t;
    };
    entry->startForTests(word.get(), store, info, QStringLiteral("QuilloPaper"), s);
    createDocument();
    createDocument();
    ASSERT_EQ(registered().size(), 2);
    EXPECT_EQ(registeredDuringInitialize, (QList<bool>{false, false}));
    EXPECT_EQ(log.filter(QStringLiteral("ReprimeTimerCycle")), QStringList{"1.ReprimeTimerCycle"});

    log.clear();
    entry->callbackToMe()->DownloadedNewAds();
    EXPECT_EQ(log, (QStringList{"1.ReprimeTimerCycle", "2.ReprimeTimerCycle"}));
    EXPECT_TRUE(errors->questions.isEmpty());
}
