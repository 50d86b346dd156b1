#include "toolbar/main/Main2.h"

#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "common/runtime/LoadImageFromResource.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/host/CommandBars.h"
#include "platform/host/CommandIds.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "services/tooltip/Tooltip.h"
#include "toolbar/Library.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QCoreApplication>
#include <QFile>

namespace quillo::toolbar {

namespace wordi = CommonWordInteractionFunctions;
namespace props = CommonPropertyFunctions;
namespace id = host::commandIds;

namespace {

const Module kModule("Main2");

const QString kToolbarProductName = QStringLiteral("QuilloPaper");
const QString kManualFileName = QStringLiteral("QuilloPaper user manual.doc");
const QString kQuickBookmark = QStringLiteral("quick");
const QString kGotoQuickBookmarkItem = QStringLiteral("Go to quick bookmark");
const QString kRibbonBarName = QStringLiteral("Ribbon");
const QString kXRayToggled = QString::fromLatin1(id::kQuilloXRayToggled);
constexpr qint16 kProductTooltipIcon = 401;
constexpr qint16 kOtherTooltipIcon = 402;
// The compact bar's hover-dictionary button.
constexpr int kCompactXRayButton = 14;

QString hexOfWindow(forms::Hwnd h) { return QString::number(quint32(h), 16).toUpper(); }
QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

forms::Hwnd activeWindowHandle()
{
    bool isMailEditor = false;
    return CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor);
}

std::shared_ptr<addin::IProductInfo> productInfoKept()
{
    auto info = ToolbarUtilities::serviceSettings();
    if (!info)
        throw Error::objectNotSet(QStringLiteral("Main2"));
    return info;
}

host::CommandBarPtr productBar()
{
    host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
    if (!bar)
        throw Error::objectNotSet(QStringLiteral("Main2"));
    return bar;
}

}  // namespace

Main2::Main2() { buildCommands(); }

Main2::~Main2()
{
    resumeNext([&] { Quit(); });
}

void Main2::buildCommands()
{
    // Exactly the commands the glue routes to this library.
    struct Entry {
        const char* name;
        void (Main2::*run)();
    };
    static constexpr Entry kEntries[] = {
        {id::kProductNameChanged, &Main2::ProductNameChanged},
        {id::kFilePrintPreview2, &Main2::FilePrintPreview2},
        {id::kReadingMode, &Main2::ReadingMode},
        {id::kReadingModeLayout, &Main2::ReadingModeLayout},
        {id::kCloseReadingMode, &Main2::CloseReadingMode},
        {id::kClickOnAd, &Main2::ClickOnAd},
        {id::kClosePreview, &Main2::ClosePreview},
        {id::kShrinkToolbar, &Main2::ShrinkToolbar},
        {id::kToggleQuilloXRay, &Main2::ToggleQuilloXRay},
        {id::kUseQuilloPaper, &Main2::UseQuilloPaper},
    };
    for (const Entry& e : kEntries) {
        const auto member = e.run;
        mCommands.add(QString::fromLatin1(e.name), [this, member](const QVariantList&) {
            (this->*member)();
            return QVariant(QString());
        });
    }
    mCommands.add(QString::fromLatin1(id::kOpenUserManual),
                  [this](const QVariantList&) { return QVariant(OpenUserManual()); });
}

QStringList Main2::commandNames()
{
    Main2 probe;
    QStringList names = probe.mCommands.names();
    probe.sQuitting = true;
    return names;
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mMoveToolbarFlag", mRegistry.moveToolbarFlag());
    d("mSmallToolbar", mSmallToolbar);
    d("mHasShrunkToolbar", mHasShrunkToolbar);
    d("mToolbars", mRegistry.toolbars());
    d("mQuilloRibbon", mQuilloRibbon);
    d("mRibbonEvents", mRibbonEvents);
    d("mCallbackToMe", mCallbackToMe);
    d("sQuitting", sQuitting);
    d("sEnabled", mRegistry.enabled());
}

std::shared_ptr<IRibbonHandler> Main2::ribbonHandler() const
{
    auto handler = requiredAs<IRibbonHandler>(mQuilloRibbon, CastErrors::alike(CastError::ObjectNotSet, "Main2"));
    return handler;
}

// ---- Start ----------------------------------------------------------------

void Main2::Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                       const addin::ProductInfoPtr& productInfo, const QString& productName)
{
    initializeSteps(word, properties, productInfo, productName, false);
}

void Main2::startForTests(addin::WordApplication word, const addin::PropertiesPtr& properties,
                          const addin::ProductInfoPtr& productInfo, const QString& productName, const TestStart& start)
{
    mRegistry.setFactory(start.toolbarFactory);
    initializeSteps(word, properties, productInfo, productName, true);
    mSmallToolbar = start.smallToolbar;
    mHasShrunkToolbar = start.hasShrunkToolbar;
}

void Main2::initializeSteps(addin::WordApplication word, const addin::PropertiesPtr& properties,
                            const addin::ProductInfoPtr& productInfo, const QString& productName, bool forTests)
{
    Frame f(context(), kModule, "Initialize", {{"productName", productName}}, this);
    addin::ProductInfoPtr info = productInfo;
    f.run([&] { OpenLog(context(), 0, productName, QStringLiteral("quilloToolbar"), QStringLiteral("Vendrake")); });
    f.run([&] { wordi::Initialize(context(), word); });
    f.run([&] { props::setProperties(context(), std::dynamic_pointer_cast<Object>(properties)); });
    f.run([&] {
        mCallbackToMe = std::make_shared<AdvertisementsCallbackStub>();
        mCallbackToMe->attach(this);
    });
    f.run([&] { ToolbarUtilities::Initialize(mCallbackToMe, info, productName); });
    if (!forTests)
        f.run([&] { ProductNameChanged(); });
    if (!forTests && wordi::isWord2007OrLater(context())) {
        f.run([&] { productBar()->setVisible(false); });
        f.run([&] {
            mRibbonEvents = std::make_shared<RibbonEvents>();
            mRibbonEvents->listen(this);
        });
        f.run([&] {
            mQuilloRibbon =
                ObjectFactory::instance().require(QString::fromLatin1(kRibbonHandlerProgId),
                                                  QString::fromLatin1(kRibbonLibrary), QStringLiteral("QuilloToolbar"));
        });
        f.run([&] { ribbonHandler()->Initialize(mRibbonEvents, productInfoKept()->productName()); });
        f.run([&] { mSmallToolbar = true; });
        f.run([&] {
            if (productInfoKept()->QuilloXRayEnabled())
                UpdateQuilloXRayIcon();
        });
    } else {
        f.run([&] { mRegistry.create(); });
        f.run([&] { mRegistry.EnsureToolbarIsOnItsOwnRow(); });
    }
    info.reset();
}

// ---- Commands -------------------------------------------------------------

QString Main2::Execute(const QString& command)
{
    Frame f(context(), kModule, "Execute", {{"command", command}}, this);
    QString answer;
    f.run([&] {
        if (wordi::Documents(context())->Count() > 0)
            Log(context(), command + QStringLiteral(" for ") + wordi::ActiveDocument(context())->Name());
    }) &&
        f.run([&] { answer = mCommands.run(command).toString(); });
    return answer;
}

ObjectPtr Main2::QuilloRibbon() { return mQuilloRibbon; }

void Main2::getToolbarIconBits(qint16& index, Array<quint8>& bits)
{
    Frame f(context(), kModule, "mRibbonEvents_getToolbarIconBits", {{"index", index}}, this);
    f.run([&] {
        // The number is the resource's own: no mapping.
        if (!QFile::exists(customResourcePath(context().name(), index)))
            throw Error(326, QStringLiteral("Resource with this identifier not found"),
                        QStringLiteral("QuilloToolbar"));
        LoadResDataFromModule(context(), context().name(), index, bits);
    });
}

void Main2::run(QString& command)
{
    Frame f(context(), kModule, "mRibbonEvents_run", {{"command", command}}, this);
    f.run([&] { props::ExecuteKwPCommand(context(), command); });
}

void Main2::ClickOnAd()
{
    Frame f(context(), kModule, "ClickOnAd", {}, this);
    // Every failure ignored: no toolbar for the window, ribbon mode, no
    // document open.
    resumeNext([&] {
        const forms::Hwnd handle = activeWindowHandle();
        if (std::shared_ptr<IToolbar> toolbar = mRegistry.Toolbars(handle))
            toolbar->ClickOnAd();
    });
}

void Main2::onValueChangedWithAds(Array<bool>& ads, QString& value)
{
    Frame f(context(), kModule, "mCallbackToMe_ValueChangedWithAds", {{"value", value}}, this);
    f.run([&] {
        for (const forms::Hwnd key : mRegistry.handles())
            if (std::shared_ptr<IToolbar> toolbar = mRegistry.Toolbars(key))
                toolbar->ValueChanged(ads, value);
    });
}

void Main2::onDownloadedNewAds()
{
    Frame f(context(), kModule, "mCallbackToMe_DownloadedNewAds", {}, this);
    f.run([&] {
        for (const forms::Hwnd key : mRegistry.handles())
            if (std::shared_ptr<IToolbar> toolbar = mRegistry.Toolbars(key))
                toolbar->ReprimeTimerCycle();
    });
}

// ---- Views and the hover dictionary -----------------------------------------

void Main2::ReadingMode()
{
    Frame f(context(), kModule, "ReadingMode", {}, this);
    bool on = false;
    f.run([&] { on = wordi::activeWindow(context())->View()->ReadingLayout(); }) &&
        f.run([&] { ToggleReadingMode(!on); });
}

void Main2::ReadingModeLayout()
{
    Frame f(context(), kModule, "ReadingModeLayout", {}, this);
    f.run([&] { ReadingMode(); });
}

void Main2::CloseReadingMode()
{
    Frame f(context(), kModule, "CloseReadingMode", {}, this);
    f.run([&] { ToggleReadingMode(false); });
}

void Main2::ToggleReadingMode(bool enable)
{
    Frame f(context(), kModule, "ToggleReadingMode", {{"enable", enable}}, this);
    f.run([&] { Log(context(), QStringLiteral("Toggle ReadingMode to ") + trueFalse(enable)); });
    // From here on each step runs whatever the one before did.
    auto layout = [&](bool on) { wordi::activeWindow(context())->View()->setReadingLayout(on); };
    if (enable) {
        resumeNext([&] { mRegistry.RemoveActiveToolbarEntry(false); });
        resumeNext([&] { layout(true); });
        resumeNext([&] { mRegistry.setToolbarVisible(false); });
    } else {
        resumeNext([&] { layout(false); });
        resumeNext([&] { mRegistry.setToolbarVisible(true); });
        resumeNext([&] { HandleDocumentCreateImpl(); });
    }
    resumeNext([&] { Log(context(), QStringLiteral("ReadingMode ") + trueFalse(enable) + QStringLiteral(" end")); });
}

void Main2::FilePrintPreview2()
{
    Frame f(context(), kModule, "FilePrintPreview2", {}, this);
    f.run([&] { mRegistry.RemoveActiveToolbarEntry(true); }) && f.run([&] { mRegistry.setToolbarVisible(false); }) &&
        f.run([&] { wordi::activeWindow(context())->PrintPreview(); });
}

void Main2::ClosePreview()
{
    Frame f(context(), kModule, "ClosePreview", {}, this);
    bool outlook = false;
    f.run([&] { outlook = isOutlookDocument(); });
    if (outlook)
        return;
    f.run([&] { wordi::activeWindow(context())->ClosePrintPreview(); }) &&
        f.run([&] { mRegistry.setToolbarVisible(true); }) && f.run([&] { HandleDocumentCreateImpl(); });
}

void Main2::ToggleQuilloXRay()
{
    Frame f(context(), kModule, "ToggleQuilloXRay", {}, this);
    bool isOn = false;
    // The waiting messages run first, so that a toggle queued among them is
    // counted before this one reads the switch.
    f.run([&] { Log(context(), QStringLiteral("ToggleQuilloXRay")); }) &&
        f.run([&] { QCoreApplication::processEvents(); }) &&
        f.run([&] { isOn = productInfoKept()->QuilloXRayEnabled(); }) &&
        f.run([&] { productInfoKept()->setQuilloXRayEnabled(!isOn); }) && f.run([&] { UpdateQuilloXRayIcon(); });
}

void Main2::UpdateQuilloXRayIcon()
{
    Frame f(context(), kModule, "UpdateQuilloXRayIcon", {}, this);
    f.run([&] { Log(context(), QStringLiteral("UpdateQuilloXRayIcon")); }) && f.run([&] {
        if (mSmallToolbar) {
            const bool on = productInfoKept()->QuilloXRayEnabled();
            if (wordi::isWord2007OrLater(context())) {
                ribbonHandler()->UpdateQuilloXRayIcon(on);
            } else {
                const host::CommandBarControlPtr button = productBar()->Controls()->Item(kCompactXRayButton);
                button->setTooltipText(ToolbarUtilities::xrayCaption(false));
                button->setState(on ? host::msoButtonDown : host::msoButtonUp);
            }
        } else if (std::shared_ptr<Dictionary> toolbars = mRegistry.toolbars()) {
            const VariantArray items = toolbars->Items();
            for (const Variant& item : items.values())
                if (item.isObject() && item.object())
                    ToolbarRegistry::castToToolbar(item)->UpdateQuilloXRayIcon();
        }
    }) &&
        f.run([&] {
            QString command = kXRayToggled;
            run(command);
        });
}

void Main2::EnableGotoQuickBookmark(bool value)
{
    Frame f(context(), kModule, "EnableGotoQuickBookmark", {{"value", value}}, this);
    f.run([&] { Log(context(), QStringLiteral("EnableGotoQuickBookmark ") + trueFalse(value)); }) && f.run([&] {
        if (wordi::isWord2007OrLater(context())) {
            ribbonHandler()->EnableGotoQuickBookmark(value);
            return;
        }
        // A missing bar, menu or item changes nothing and tells nothing.
        resumeNext([&] {
            productBar()
                ->Controls()
                ->Item(productInfoKept()->productName())
                ->Controls()
                ->Item(kGotoQuickBookmarkItem)
                ->setEnabled(value);
        });
    });
}

// ---- Document events --------------------------------------------------------

void Main2::HandleCreateDocument(bool startedFromIcon)
{
    Frame f(context(), kModule, "HandleCreateDocument", {{"startedFromIcon", startedFromIcon}}, this);
    bool stop = false;
    f.run([&] {
        if (wordi::isWord2007OrLater(context())) {
            ribbonHandler()->EnableToolbar(true);
            if (startedFromIcon)
                ActivateQuilloPaperTab();
        } else if (startedFromIcon) {
            CommonWordWindowFunctions::ActivateActiveDocumentWindow(context());
        }
    }) &&
        f.run([&] {
            if (mSmallToolbar)
                return;
            if (wordi::ViewingReadingLayout(context())) {
                Log(context(), QStringLiteral("Cancel HandleDocumentCreate for reading layout"));
                mRegistry.setToolbarVisible(false);
                stop = true;
                return;
            }
            const std::shared_ptr<Dictionary> toolbars = mRegistry.toolbars();
            const int documents = wordi::Documents(context())->Count();
            if (toolbars && toolbars->Count() == documents) {
                if (documents == 0) {
                    Log(context(), QStringLiteral("Skip creation event that happened too early"), 1);
                    stop = true;
                    return;
                }
                mRegistry.RemoveExtraneousToolbar();
            }
        }) &&
        !stop && f.run([&] { HandleDocumentCreateImpl(); });
}

void Main2::HandleDocumentCreateImpl()
{
    Frame f(context(), kModule, "HandleDocumentCreateImpl", {}, this);
    forms::Hwnd parentHwnd = 0;
    // A failure ends the operation with one message naming the window.
    try {
        if (wordi::isWord2007OrLater(context()))
            return;
        Log(context(), QStringLiteral("HandleDocumentCreateImpl"));
        mRegistry.RemoveLastToolbar();
        if (mRegistry.ToolbarExists(parentHwnd)) {
            Log(context(), QStringLiteral("Removed stale hwnd = ") + hexOfWindow(parentHwnd));
            mRegistry.RemoveToolbarImpl(parentHwnd);
        }
        mRegistry.ToggleToolbarForNoDocuments(true);
        if (!mSmallToolbar)
            mRegistry.AddListener(parentHwnd);
        Log(context(), QStringLiteral("HandleDocumentCreateImpl End for ") + hexOfWindow(parentHwnd));
    } catch (const std::exception&) {
        const Failure failure = currentFailure();
        host::msgBox(failure.description + QStringLiteral(" in HandleDocumentCreateImpl of ") + hexOfWindow(parentHwnd),
                     host::vbOKOnly);
    }
}

void Main2::HandleDocumentChange()
{
    Frame f(context(), kModule, "HandleDocumentChange", {}, this);
    f.run([&] { Log(context(), QStringLiteral("HandleDocumentChange")); });
    // Each step alone, failures ignored.
    bool hasBookmark = false;
    resumeNext([&] { hasBookmark = wordi::ActiveDocument(context())->Bookmarks()->Exists(kQuickBookmark); });
    resumeNext([&] { EnableGotoQuickBookmark(hasBookmark); });
    resumeNext([&] {
        if (mSmallToolbar && !mHasShrunkToolbar)
            ProcessSlimlineToolbar();
    });
}

bool Main2::HandleCloseDocument(const word::DocumentPtr& doc)
{
    Frame f(context(), kModule, "HandleCloseDocument", {}, this);
    bool result = false;
    bool cancelled = false;
    // A failure skips to the template step with the result it has then.
    const bool settled = resumeNext([&] {
        if (!doc)
            throw Error::objectNotSet(QStringLiteral("HandleCloseDocument"));
        Log(context(), QStringLiteral("HandleCloseDocument for ") + doc->Name());
        cancelled = CommonWordWindowFunctions::CancelCloseDueToSave(context(), doc);
        if (!cancelled)
            result = true;
    });
    // Cancel (or a failed save): the close does not go ahead, and neither
    // the registry nor the template is touched.
    if (cancelled)
        return false;
    if (settled) {
        resumeNext([&] {
            const int count = wordi::Documents(context())->Count();
            if (wordi::isWord2007OrLater(context())) {
                if (count == 1 && mQuilloRibbon)
                    ribbonHandler()->EnableToolbar(false);
            } else if (count > 0) {
                mRegistry.RemoveActiveToolbarEntry(true);
                mRegistry.ToggleToolbarForNoDocuments(false);
            } else {
                mRegistry.RemoveActiveToolbarEntry(false);
            }
        });
    }
    resumeNext([&] { PreventQueryToSaveTemplate(); });
    return result;
}

void Main2::PreventQueryToSaveTemplate()
{
    Frame f(context(), kModule, "PreventQueryToSaveTemplate", {}, this);
    f.run([&] {
        const host::TemplatesPtr templates = wordi::Templates(context());
        for (int i = 1; i <= templates->Count(); ++i) {
            const host::TemplatePtr t = templates->Item(i);
            if (t->Name() == QLatin1String("QuilloPaper.dot") || t->Name() == QLatin1String("QuilloPaper.dotm"))
                t->setSaved(true);
        }
    });
}

QString Main2::OpenUserManual()
{
    Frame f(context(), kModule, "OpenUserManual", {}, this);
    QString result;
    // Each step alone, failures ignored.
    bool findInstead = false;
    resumeNext([&] { findInstead = ToolbarUtilities::inUserManual() && !mSmallToolbar; });
    if (findInstead) {
        resumeNext([&] { wordi::Dialogs(context())->Item(host::wdDialogEditFind)->Show(); });
        return result;
    }
    resumeNext([&] {
        if (wordi::isWord2002OrLater(context()))
            wordi::Application(context())->Options()->setCtrlClickHyperlinkToOpen(false);
    });
    resumeNext([&] { result = props::InstallPath(context()); });
    result += kManualFileName;
    return result;
}

void Main2::UseQuilloPaper()
{
    Frame f(context(), kModule, "UseQuilloPaper", {}, this);
    bool ribbonMode = false;
    f.run([&] { ribbonMode = wordi::isWord2007OrLater(context()); });
    if (!ribbonMode)
        return;
    f.run([&] { ActivateQuilloPaperTab(); }) &&
        f.run([&] { props::ExecuteKwPCommand(context(), QString::fromLatin1(id::kInsertReference)); });
}

void Main2::ActivateQuilloPaperTab()
{
    Frame f(context(), kModule, "ActivateQuilloPaperTab", {}, this);
    f.run([&] {
        ribbonHandler()->activateQuilloPaperTab(wordi::Application(context())->CommandBars()->Item(kRibbonBarName));
    });
}

// ---- The compact bar and the product name ----------------------------------

void Main2::ShrinkToolbar()
{
    Frame f(context(), kModule, "ShrinkToolbar", {}, this);
    f.run([&] { ProcessSlimlineToolbar(); });
}

void Main2::ProductNameChanged()
{
    Frame f(context(), kModule, "ProductNameChanged", {}, this);
    QString name;
    f.run([&] { name = productInfoKept()->productName(); }) && f.run([&] {
        auto tip = props::tooltip(context());
        if (!tip)
            throw Error::objectNotSet(QStringLiteral("ProductNameChanged"));
        tip->setTooltipIconIndex(name == kToolbarProductName ? kProductTooltipIcon : kOtherTooltipIcon);
    }) &&
        f.run([&] {
            if (!wordi::isWord2007OrLater(context())) {
                ProductNameChangedForWord2003AndEarlier(name);
                return;
            }
            if (mQuilloRibbon)
                ribbonHandler()->productNameChanged(productInfoKept()->productName());
            UpdateQuilloXRayIcon();
        });
}

void Main2::RemoveAllToolbars()
{
    Frame f(context(), kModule, "RemoveAllToolbars", {}, this);
    f.run([&] {
        if (!mRegistry.toolbars() || mSmallToolbar)
            return;
        for (const forms::Hwnd handle : mRegistry.handles())
            mRegistry.RemoveToolbarImpl(handle);
    });
}

bool Main2::isOutlookDocument()
{
    Frame f(context(), kModule, "isOutlookDocument", {}, this);
    bool result = false;
    // Any failure ends it with the result reached so far.
    resumeNext([&] {
        if (wordi::isWord2000(context())) {
            // ActiveDocument.Email.CurrentEmailAuthor: this Word edits no
            // e-mail, so the read fails.
            throw Error::notSupported(QStringLiteral("Email"), QStringLiteral("Document"));
        }
        result = wordi::activeWindow(context())->EnvelopeVisible();
    });
    return result;
}

// ---- Shut-down ---------------------------------------------------------------

void Main2::Quit()
{
    if (sQuitting)
        return;
    sQuitting = true;
    Frame f(context(), kModule, "Quit", {}, this);
    f.run([&] { Log(context(), QStringLiteral("Quit")); });
    f.run([&] { RemoveAllToolbars(); });
    f.run([&] { mQuilloRibbon.reset(); });
    f.run([&] {
        // The handler may outlive this object and keep its RibbonEvents:
        // nobody listens any more.
        if (mRibbonEvents)
            mRibbonEvents->listen(nullptr);
        mRibbonEvents.reset();
    });
    f.run([&] {
        if (mCallbackToMe)
            mCallbackToMe->detach(this);
        mCallbackToMe.reset();
    });
    f.run([&] { ToolbarUtilities::Terminate(); });
    f.run([&] { props::Terminate(context()); });
    f.run([&] { wordi::Terminate(context()); });
    f.run([&] { CloseLog(context(), -1); });
}

}  // namespace quillo::toolbar
