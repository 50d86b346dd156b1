#pragma once
// SubformUtilities: the reference form's popup field editors. For a field
// control of an entry frame it finds the editor that belongs to it (its
// field type code, from the control's Tag), opens that editor beside the
// reference form with the field's text and templates, hides it again, hands
// out the search controller, and normalises a field's text when the user
// leaves it or an editor has written into it. It owns the template
// library's field-editor host ("QuilloTemplate.Main2".buildSubformProxy)
// and the callback stub the editors report through, and answers the stub's
// events: the editor's result goes into the field, the popup and the
// reference form follow each other's moves, tooltips, templates, user
// settings and the search form's requests are served.
//
//     SubformUtilities utilities(formSource, controllerSource);   // the reference form, the controller
//     utilities.ShowSubform(authorBox, nullptr, true);      // the author editor opens (code 0)
//     ... the user presses OK in the editor ...             // the box holds the edited, normalised text
//     utilities.ProcessTextField(urlBox, 13, false, false, QString());   // "http://x" -> "x", then a hide
//
// Field type codes: -1 no editor; 0 to 11 an editor and a default part
// template (the controller's DefaultOutputTemplate); 14 newspaper, 15 notes
// and 16 library search an editor only; 13 the online-address fields, which
// have no editor and are only cleaned of "doi:", "http://", "ftp://" and
// "news://" (each tried once, in that order, case-sensitive).
//
// Writes into the edited controls are made with mSuppressWidgetChanging
// set, so the change events they raise open no editor; the flag is cleared
// on every way out of the handlers that set it. The controller is read
// anew at each use. Every public member and every event handler runs under
// the reference library's error-trapping layer.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/ScreenFit.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/KwRefControllerSource.h"
#include "references/interfaces/ISubFormProxy.h"
#include "references/interfaces/ISubformCallbackEvents.h"
#include "references/subforms/SubformCallbackStub.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace quillo::reference {

// Field type codes of this class beyond the part templates' 0 to 11.
namespace fieldtype {
constexpr qint16 None = -1;
constexpr qint16 OnlineAddress = 13;
constexpr qint16 Newspaper = 14;
constexpr qint16 Notes = 15;
constexpr qint16 Search = 16;
}  // namespace fieldtype

class SubformUtilities : public Object, private ISubformCallbackEvents, public ModuleVariables {
public:
    // The stub (with this object attached), the host from the template
    // library, initialised with the stub and the reference form's height.
    // `form` is where the utilities find the reference form, `controller`
    // the controller whose database adapter the search subform is handed.
    SubformUtilities(FootnoteFormSource form, KwRefControllerSource controller);
    // Class_Terminate: closes any open popup (HideSubform(2)), then lets go
    // of the stub and the host.
    ~SubformUtilities() override;
    SubformUtilities(const SubformUtilities&) = delete;
    SubformUtilities& operator=(const SubformUtilities&) = delete;

    // Opens, or refreshes, the editor of theControl; theSecondControl (may
    // be null) is the field's second control, whose default value is the
    // editor's secondary text. Nothing while mSuppressWidgetChanging is
    // set, for a disabled control, or for a control without an editor.
    // With bringFocusToMainForm the focus goes back to the reference form
    // and the control when a new editor window was opened.
    void ShowSubform(QWidget* theControl, const forms::IDefaultMember* theSecondControl, bool bringFocusToMainForm);
    // The host's HideForm(command): 0 an ordinary hide, 2 when this ends.
    void HideSubform(qint16 command);
    // Normalises an enabled field: trims it unless alreadyPreprocessed,
    // then by whichType (-1 nothing, 13 online address, 0 to 11 the
    // controller's default part template), then hides the editor unless
    // suppressSubformHiding.
    void ProcessTextField(QWidget* field, qint16 whichType, bool alreadyPreprocessed, bool suppressSubformHiding,
                          const QString& secondaryText);
    // The host's search controller, unchanged.
    ObjectPtr SearchController();

    // What the next classes and tests read.
    const SubformCallbackStubPtr& callbackStub() const { return mCallbackToMe; }
    QWidget* parentWidget() const { return mParentWidget; }
    bool hasSecondaryWidget() const { return mSecondaryWidget != nullptr; }
    bool suppressWidgetChanging() const { return mSuppressWidgetChanging; }

    // The field type code of a control (-1: no editor), by its field class
    // (exact, case-sensitive, first match).
    qint16 getControlsOutputTemplate(QWidget* theControl, const forms::IDefaultMember* theSecondControl);
    // Whether a code has a default part template and a model template: not
    // -1 and below 12.
    static bool hasForm(qint16 outputTemplate);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The reference form; error 91 while there is none.
    IFootnoteFormPtr footnoteForm() const;
    // The reference form's window, found by its handle.
    QWidget* footnoteFormWindow() const;
    void setFocusBackToMainForm();
    // The editor's frame against the form's right side, top to top, or
    // against another side where the screen has no room on the right.
    void placeBeside(QWidget& editor, const QWidget& form);
    // Places a new editor again once the window manager has framed it.
    void settleBeside(QWidget& editor, const QWidget& form);

    // The stub's events (the handlers mCallbackToMe_...).
    void SetFormPosition(bool& subFormMoved, IEditorForm* subForm) override;
    void SetParentWidgetsValue(QString& parentVal, QString& secondaryVal) override;
    void HideFormPostProcessing() override;
    void DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue) override;
    void getPersistentValue(QString& key, QString& retValue) override;
    void setPersistentValue(QString& key, QString& value) override;
    void ProcessSubformWorkCompleted(qint16& theOutputTemplate) override;
    void ReturnFocus() override;
    void myRevizeRodeziroStub(ObjectPtr& retValue) override;
    void WebsiteAddress(QString& fileName, QString& retValue) override;
    void TooltipShow(QString& str) override;
    void TooltipHide() override;
    void formatAuthor(QString& str, QString& retValue) override;
    void SynchronizeToValues(qint16& referenceIndex, QStringList& values) override;
    void AddReferenceToMyRevizeRodeziro() override;
    void ShowHelp() override;

    ISubFormProxy& host() const;

    FootnoteFormSource mForm;
    KwRefControllerSource mController;
    std::shared_ptr<ISubFormProxy> mSubformProxy;
    SubformCallbackStubPtr mCallbackToMe;
    QPointer<QWidget> mParentWidget;
    // The field type code of mParentWidget's field.
    qint16 mParentWidgetType = -1;
    // The frames hand the second control over for one call; this keeps an
    // equivalent object (IDefaultMember::keep).
    std::shared_ptr<forms::IDefaultMember> mSecondaryWidget;
    bool mSuppressWidgetChanging = false;
    // Set while this moves the editor or the form: the moves it causes are
    // not the person's.
    bool mPlacingWindows = false;
};

}  // namespace quillo::reference
