#pragma once
// SubFormProxy: the field-editor host of the template library. The
// reference library's subform utilities get one from
// QuilloTemplate.Main2.buildSubformProxy, initialise it with their callback
// stub and the reference form's height, and then ask it to show a field's
// popup editor, refresh it and hide it. The host
//   - builds the editor of a field type code (EditorForms.h), or for code 16
//     takes the search library's form ("QuilloHunt.Main2");
//   - hands every popup the same Callback and relays each of its reports as
//     one call of the stub's member, arguments and results unchanged;
//   - refreshes the open popup for a request of its own code; a request of
//     another code (16 included) first ends it as HideForm(0) does, then
//     opens the new popup as with none open, so that no editor ever gets
//     another field's templates;
//   - keeps at most one popup open, flush against the reference form's
//     right edge: two subclassers watch the reference form's window and the
//     popup's, and a move of either has the stub place the other again;
//   - gives the search form its designed size as its minimum.
//
//     auto host = std::make_shared<SubFormProxy>();
//     host->Initialize(stub, 9525);
//     host->ShowForm(15, product, icon, referenceForm, {}, {}, notes, QString());   // false: shown
//     host->HideForm(0);    // the editor unloads: ProcessSubformWorkCompleted(15), HideFormPostProcessing
//
// Editors that are not in this build (no builder registered for their code),
// and the search form while the search library is not registered, open
// nothing: ShowForm traces the call and answers true, as if refreshed.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorForm.h"
#include "references/interfaces/ISearchLibrary.h"
#include "references/interfaces/ISubFormProxy.h"
#include "references/interfaces/ISubformCallbackStub.h"
#include "references/editors/Callback.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace quillo::subclasser {
class ISubclasser;
}

namespace quillo::template_ {

class SubFormProxy : public Object, public reference::ISubFormProxy, public ModuleVariables, private CallbackEvents {
public:
    SubFormProxy();
    ~SubFormProxy() override;
    SubFormProxy(const SubFormProxy&) = delete;
    SubFormProxy& operator=(const SubFormProxy&) = delete;

    void Initialize(const reference::ISubformCallbackStubPtr& callbackToSubForm, float parentFormHeight) override;
    qint32 hwnd() override;
    bool ShowForm(qint16 targetOutputTemplateInt, const QString& productName, const QIcon& icon, QWidget* parentForm,
                  const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                  const QString& parentText, const QString& secondaryText) override;
    ObjectPtr SearchController() override;
    void HideForm(qint16 command) override;

    // The callback every popup and the search library get.
    std::shared_ptr<Callback> callback() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    struct Hook;

    reference::IEditorForm* buildForm(qint16 whichType);
    reference::IEditorForm* initForm(qint16 targetOutputTemplate, const QString& productName, const QIcon& icon,
                                     QWidget* parentForm);
    void SetFormPosition(reference::IEditorForm* theForm, bool subFormMoved);
    void AfterMessageImpl(qint32 uMsg, qint32 lParam, bool isPopupForm);
    void mParentHook_AfterMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue);
    void mPopupHook_AfterMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue);

    // The Callback's events: relays to the stub.
    void Terminate(qint16& theOutputTemplate) override;
    void DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue) override;
    void getPersistentValue(QString& key, QString& retValue) override;
    void setPersistentValue(QString& key, QString& value) override;
    void setParentWidgetsValue(QString& parentVal, QString& secondaryVal) override;
    void TooltipShow(QString& str) override;
    void TooltipHide() override;
    void WebsiteAddress(QString& fileName, QString& retValue) override;
    void ReturnFocus() override;

    // The open popup; nullptr when none is open (or its window is gone).
    reference::IEditorForm* form() const;
    void setForm(reference::IEditorForm* form);
    reference::ISubformCallbackStub& stub() const;
    std::shared_ptr<Hook> startHook(QWidget* window, bool isPopupForm);
    void stopHooks();

    reference::ISubformCallbackStubPtr mCallbackToSubForm;
    std::shared_ptr<reference::ISearchLibrary> mSearchFormProxy;
    reference::IEditorForm* mForm = nullptr;
    QPointer<QWidget> mFormWindow;
    // The field type code the open popup was built for.
    qint16 mFormCode = -1;
    std::shared_ptr<Hook> mParentHook;
    std::shared_ptr<Hook> mPopupHook;
    std::shared_ptr<Callback> mCallbackToMe;
    bool isHiding = false;
    // The popup whose Terminate report is being handled: it is ending and
    // is not unloaded again.
    QPointer<QWidget> mEnding;
};

}  // namespace quillo::template_
