#include "references/editors/SubFormProxy.h"

#include "common/runtime/CommonLogger.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "references/template/Library.h"
#include "references/editors/EditorForms.h"
#include "services/subclasser/Subclasser.h"

#include <QScopeGuard>

namespace quillo::template_ {

namespace {

const Module kModule("SubFormProxy");

const QString kSubclasserLibrary = QStringLiteral("Kv_Subclasser");

bool isSearchForm(reference::IEditorForm* form)
{
    return form && form->Name() == QLatin1String(reference::kSearchFormName);
}

}  // namespace

// One subclasser watching one window, with the host's AfterMessage handler.
struct SubFormProxy::Hook {
    std::shared_ptr<subclasser::ISubclasser> subclasser;
    int handler = 0;

    void stop()
    {
        subclasser->StopSubclassing();
        subclasser->removeHandler(handler);
    }
};

SubFormProxy::SubFormProxy()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("QuilloTemplate"),
                QStringLiteral("Vendrake"));
        mCallbackToMe = std::make_shared<Callback>();
        mCallbackToMe->attach(this);
    });
}

SubFormProxy::~SubFormProxy()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    // Every form of the library still loaded ends first, its reports going
    // out while the host is still whole.
    f.run([&] {
        for (reference::IEditorForm* loaded : loadedEditorForms())
            loaded->Unload();
    });
    f.run([&] { CloseLog(context(), -1); });
    // The search library keeps the callback: later calls find no receiver.
    if (mCallbackToMe)
        mCallbackToMe->detach(this);
    if (mParentHook || mPopupHook)
        resumeNext([&] { stopHooks(); });
}

void SubFormProxy::Initialize(const reference::ISubformCallbackStubPtr& callbackToSubForm, float parentFormHeight)
{
    trap(context(), kModule, "Initialize", {{"parentFormHeight", parentFormHeight}}, this, [&] {
        mCallbackToSubForm = callbackToSubForm;
        // The search library comes with its own build: without it the host
        // runs with no search form.
        auto& factory = ObjectFactory::instance();
        const QString progId = QString::fromLatin1(reference::kSearchLibraryProgId);
        const QString library = QString::fromLatin1(reference::kSearchLibraryName);
        if (!factory.isRegistered(progId) && !factory.hasLibrary(library)) {
            Log(context(), QStringLiteral("The search library is not in this build."));
            return;
        }
        mSearchFormProxy = factory.require<reference::ISearchLibrary>(progId, library, kModule.name());
        mSearchFormProxy->Initialize(mCallbackToMe, mCallbackToSubForm, parentFormHeight);
    });
}

qint32 SubFormProxy::hwnd()
{
    return trap(context(), kModule, "hwnd", {}, this, [&] {
        reference::IEditorForm* open = form();
        if (!open)
            throw Error::objectNotSet(kModule.name());
        return open->hwnd();
    });
}

bool SubFormProxy::ShowForm(qint16 targetOutputTemplateInt, const QString& productName, const QIcon& icon,
                            QWidget* parentForm, const ObjectPtr& DefaultOutputTemplate,
                            const ObjectPtr& modelOutputTemplate, const QString& parentText,
                            const QString& secondaryText)
{
    return trap(context(), kModule, "ShowForm",
                {{"targetOutputTemplateInt", targetOutputTemplateInt},
                 {"productName", productName},
                 {"parentText", parentText},
                 {"secondaryText", secondaryText}},
                this, [&] {
                    const qint16 targetOutputTemplate = targetOutputTemplateInt;
                    if (targetOutputTemplate != kSearchFormCode) {
                        // The search form closes for any other field; its
                        // Terminate(16) clears mForm on the way.
                        if (mSearchFormProxy)
                            mSearchFormProxy->ShowForm(form());
                        if (isSearchForm(form()))
                            setForm(nullptr);
                    }
                    if (form() && targetOutputTemplate != mFormCode) {
                        // Another field's popup: the open one ends as a hide
                        // ends it, so no editor gets another field's templates.
                        HideForm(reference::hide::UserTurnedAway);
                        setForm(nullptr);
                    }
                    if (!form()) {
                        reference::IEditorForm* built = initForm(targetOutputTemplate, productName, icon, parentForm);
                        if (!built) {
                            // An editor not in this build: nothing opened, so
                            // the caller moves no focus.
                            if (!hasPopup(targetOutputTemplate))
                                return false;
                            Log(context(), QStringLiteral("No editor of field type %1 in this build: nothing opened.")
                                               .arg(targetOutputTemplate));
                            return true;
                        }
                        setForm(built);
                        mFormCode = targetOutputTemplate;
                        // The popup was shown before its hook started: it is
                        // asked for its size limits once it is watched.
                        forms::askSizeLimits(built->hwnd());
                        if (reference::IEditorForm* open = form())
                            open->ParentWidgetChanged(DefaultOutputTemplate, modelOutputTemplate, parentText,
                                                      secondaryText);
                        return false;
                    }
                    form()->ParentWidgetChanged(DefaultOutputTemplate, modelOutputTemplate, parentText, secondaryText);
                    return true;
                });
}

ObjectPtr SubFormProxy::SearchController()
{
    return trap(context(), kModule, "SearchController", {}, this,
                [&]() -> ObjectPtr { return mSearchFormProxy ? mSearchFormProxy->SearchController() : nullptr; });
}

void SubFormProxy::HideForm(qint16 command)
{
    Frame f(context(), kModule, "HideForm", {{"command", command}}, this);
    if (!form() || isHiding)
        return;
    isHiding = true;
    // Cleared on every way out, an error answered in the layer included.
    const auto done = qScopeGuard([this] { isHiding = false; });
    f.run([&] {
        reference::IEditorForm* open = form();
        bool doPostProcessing = false;
        if (isSearchForm(open) && command != reference::hide::UtilitiesEnd) {
            doPostProcessing = mSearchFormProxy && mSearchFormProxy->HideForm(command);
        } else {
            doPostProcessing = true;
            // A popup whose Terminate report is being handled is ending
            // already: it is never unloaded twice.
            if (mEnding != open->widget())
                open->Unload();
        }
        if (doPostProcessing)
            stub().HideFormPostProcessing();
    });
}

reference::IEditorForm* SubFormProxy::buildForm(qint16 whichType)
{
    if (whichType == kSearchFormCode)
        return mSearchFormProxy ? mSearchFormProxy->getSearchForm() : nullptr;
    return buildEditorForm(whichType);
}

reference::IEditorForm* SubFormProxy::initForm(qint16 targetOutputTemplate, const QString& productName,
                                               const QIcon& icon, QWidget* parentForm)
{
    return trap(context(), kModule, "initForm", {{"targetOutputTemplate", targetOutputTemplate}}, this,
                [&]() -> reference::IEditorForm* {
                    reference::IEditorForm* built = buildForm(targetOutputTemplate);
                    if (!built) {
                        // A code the table gives no popup fails on the missing
                        // form; an editor not in this build opens nothing.
                        if (!hasPopup(targetOutputTemplate))
                            throw Error::objectNotSet(kModule.name());
                        return nullptr;
                    }
                    SetFormPosition(built, false);
                    // A field editor opens while the person types into the
                    // form: the window manager is asked not to give it the
                    // keyboard, which stays with the form until the person
                    // clicks into the editor. The search form is shown to
                    // take the keys.
                    if (targetOutputTemplate != kSearchFormCode)
                        built->widget()->setAttribute(Qt::WA_ShowWithoutActivating);
                    built->Initialize(mCallbackToMe, productName, icon);
                    built->Show(0, parentForm);
                    mParentHook = startHook(parentForm, false);
                    mPopupHook = startHook(built->widget(), true);
                    return built;
                });
}

std::shared_ptr<SubFormProxy::Hook> SubFormProxy::startHook(QWidget* window, bool isPopupForm)
{
    auto hook = std::make_shared<Hook>();
    hook->subclasser = ObjectFactory::instance().require<subclasser::ISubclasser>(subclasser::kProgId,
                                                                                  kSubclasserLibrary, kModule.name());
    hook->handler = hook->subclasser->addAfterMessageHandler(
        [this, isPopupForm](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue) {
            if (isPopupForm)
                mPopupHook_AfterMessage(uMsg, wParam, lParam, retValue);
            else
                mParentHook_AfterMessage(uMsg, wParam, lParam, retValue);
        });
    qint32 hWnd = forms::handleOf(window);
    hook->subclasser->startSubclassing(hWnd);
    return hook;
}

void SubFormProxy::stopHooks()
{
    const auto parent = std::exchange(mParentHook, nullptr);
    const auto popup = std::exchange(mPopupHook, nullptr);
    if (parent)
        parent->stop();
    if (popup)
        popup->stop();
}

void SubFormProxy::SetFormPosition(reference::IEditorForm* theForm, bool subFormMoved)
{
    trap(context(), kModule, "SetFormPosition", {{"subFormMoved", subFormMoved}}, this, [&] {
        // The stub takes the two the other way round.
        stub().SetFormPosition(subFormMoved, theForm);
    });
}

void SubFormProxy::AfterMessageImpl(qint32 uMsg, qint32 lParam, bool isPopupForm)
{
    trap(context(), kModule, "AfterMessageImpl", {{"uMsg", uMsg}, {"lParam", lParam}, {"isPopupForm", isPopupForm}},
         this, [&] {
             // A message that comes between a popup's end and the release of
             // its hooks has no popup to place.
             reference::IEditorForm* open = form();
             if (!open)
                 return;
             if (uMsg == forms::wm::Move) {
                 SetFormPosition(open, isPopupForm);
             } else if (uMsg == forms::wm::GetMinMaxInfo) {
                 if (isPopupForm && isSearchForm(open) && mSearchFormProxy)
                     mSearchFormProxy->EnforceMinimumFormSize(lParam);
             }
         });
}

void SubFormProxy::mParentHook_AfterMessage(qint32 uMsg, qint32, qint32 lParam, qint32&)
{
    AfterMessageImpl(uMsg, lParam, false);
}

void SubFormProxy::mPopupHook_AfterMessage(qint32 uMsg, qint32, qint32 lParam, qint32&)
{
    AfterMessageImpl(uMsg, lParam, true);
}

void SubFormProxy::Terminate(qint16& theOutputTemplate)
{
    trap(context(), kModule, "mCallbackToMe_Terminate", {{"theOutputTemplate", theOutputTemplate}}, this, [&] {
        // While the report is handled the popup counts as ending.
        const QPointer<QWidget> before = mEnding;
        mEnding = mFormWindow;
        const auto restore = qScopeGuard([&] { mEnding = before; });
        stub().ProcessSubformWorkCompleted(theOutputTemplate);
        if (mParentHook)
            stopHooks();
        setForm(nullptr);
    });
}

void SubFormProxy::setParentWidgetsValue(QString& parentVal, QString& secondaryVal)
{
    trap(context(), kModule, "mCallbackToMe_setParentWidgetsValue",
         {{"parentVal", parentVal}, {"secondaryVal", secondaryVal}}, this,
         [&] { stub().SetParentWidgetsValue(parentVal, secondaryVal); });
}

void SubFormProxy::WebsiteAddress(QString& fileName, QString& retValue)
{
    trap(context(), kModule, "mCallbackToMe_WebsiteAddress", {{"fileName", fileName}}, this,
         [&] { retValue = stub().WebsiteAddress(fileName); });
}

void SubFormProxy::getPersistentValue(QString& key, QString& retValue)
{
    trap(context(), kModule, "mCallbackToMe_getPersistentValue", {{"key", key}}, this,
         [&] { retValue = stub().getPersistentValue(key); });
}

void SubFormProxy::setPersistentValue(QString& key, QString& value)
{
    trap(context(), kModule, "mCallbackToMe_setPersistentValue", {{"key", key}, {"value", value}}, this,
         [&] { stub().setPersistentValue(key, value); });
}

void SubFormProxy::DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue)
{
    trap(context(), kModule, "mCallbackToMe_DefaultOutputTemplate", {{"whichType", whichType}}, this,
         [&] { retValue = stub().DefaultOutputTemplate(whichType); });
}

void SubFormProxy::ReturnFocus()
{
    trap(context(), kModule, "mCallbackToMe_ReturnFocus", {}, this, [&] { stub().ReturnFocus(); });
}

void SubFormProxy::TooltipShow(QString& str)
{
    trap(context(), kModule, "mCallbackToMe_TooltipShow", {{"str", str}}, this, [&] { stub().TooltipShow(str); });
}

void SubFormProxy::TooltipHide()
{
    trap(context(), kModule, "mCallbackToMe_TooltipHide", {}, this, [&] { stub().TooltipHide(); });
}

reference::IEditorForm* SubFormProxy::form() const { return mFormWindow ? mForm : nullptr; }

void SubFormProxy::setForm(reference::IEditorForm* form)
{
    mForm = form;
    mFormWindow = form ? form->widget() : nullptr;
}

reference::ISubformCallbackStub& SubFormProxy::stub() const
{
    if (!mCallbackToSubForm)
        throw Error::objectNotSet(kModule.name());
    return *mCallbackToSubForm;
}

void SubFormProxy::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCallbackToSubForm"), mCallbackToSubForm);
    d(QStringLiteral("mSearchFormProxy"), mSearchFormProxy);
    d(QStringLiteral("mForm"), form() ? form()->Name() : QString());
    d(QStringLiteral("mParentHook"), mParentHook ? mParentHook->subclasser : nullptr);
    d(QStringLiteral("mPopupHook"), mPopupHook ? mPopupHook->subclasser : nullptr);
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe);
    d(QStringLiteral("isHiding"), isHiding);
}

}  // namespace quillo::template_
