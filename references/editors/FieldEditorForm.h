#pragma once
// FieldEditorForm: the base of the template library's popup field editors.
// It gives the editor contract's common part on the popup form base: the
// kept callback, the window icon, the product name, the window handle, the
// name, the frame's place in twips, showing and unloading. An editor adds
// its controls, ParentWidgetChanged, what OK sends (okFields) and what it
// lets go of:
//
//     NotesForm::NotesForm() : FieldEditorForm(QStringLiteral("NotesForm"), kModule, kFieldType) {}
//     FieldText okFields() override { return notes_->text(); }
//     void releaseTemplates() override { mWordSet.reset(); }
//
// An editor over a template of the host's derives from TemplateFieldEditor
// (TemplateFieldEditor.h), which holds the templates and lets them go.
//
// OK's one road: the button handlers (CommandButton_Click for the array
// addOkCancel builds, OkButton_Click and CancelButton_Click for a form's own
// buttons) run under the editor's module in the error trap; Cancel unloads;
// OK asks okFields for the text and hands it to acceptField.
//
// Every editor ends the same way, whichever way it is closed: as it is asked
// to unload it silences its change handlers (silenceChanges) and reports
// Terminate with its field type code to the callback;
// as it unloads it lets go of its templates (releaseTemplates), then of the
// callback. Both steps run under the editor's module in the error trap,
// whose module dump is the editor's own (dumpModuleVariables).
//
// The frame the editors share: setupEditorWindow gives the window style
// (modeless, fixed single border, close box, no minimise or maximise,
// Tahoma 8.25 pt, the client area in twips); addOkCancel builds the OK and
// Cancel button array (tags "OkButton" and "CancelButton"; Enter presses OK,
// Esc and the automatic answer press Cancel). A template handed over by the
// host is cast to the form's interface with templateErrors (see
// TemplateFieldEditor): error 91 when it is missing or of another class.
// An editor is listed
// among the library's loaded forms from its showing to its unload, and its
// controls take their own mouse moves (forms::stopMouseMoves) from its
// showing on.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/PopupForm.h"
#include "references/interfaces/IEditorForm.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quillo::template_ {

class Callback;

// What an editor throws for a template the host handed over that is missing
// or of another class than the form's interface: error 91 for both, from
// the editor's module (`source`).
inline CastErrors templateErrors(const QString& source)
{
    return {.source = source, .otherKind = CastError::ObjectNotSet};
}

class FieldEditorForm : public forms::PopupForm, public reference::IEditorForm, public ModuleVariables {
public:
    // `module` names the editor in its unload's error trap (a static object
    // of the editor's file); `fieldType` is the code its Terminate reports.
    FieldEditorForm(const QString& name, const Module& module, qint16 fieldType, QWidget* parent = nullptr);
    ~FieldEditorForm() override;

    void Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                    const QIcon& icon) override;
    void Show(qint16 modal, QWidget* owner) override;
    qint32 hwnd() override;
    QString Name() const override;
    qint32 Left() const override;
    qint32 Top() const override;
    void setLeft(qint32 twips) override;
    void setTop(qint32 twips) override;
    bool Unload() override;
    QWidget* widget() override { return this; }

protected:
    // The callback as the library's own editors call it (null before
    // Initialize, or when it is not this library's Callback).
    Callback* editorCallback() const;
    const QString& productName() const { return productName_; }
    const Module& module() const { return module_; }
    // The callback as a module dump shows it: "Callback" while one is kept.
    void dumpCallback(DumpVariables& d) const;

    // What OK sends to the callback: the field's text and its second text (a
    // multipart work's "Multi Vol", empty for most fields).
    struct FieldText {
        FieldText(QString parent, QString secondary = QString())
            : parentText(std::move(parent)), secondaryText(std::move(secondary))
        {
        }
        QString parentText;
        QString secondaryText;
    };
    // OK's hook: the editor writes its controls where they go (most into the
    // field's template) and gives the text the field takes.
    virtual FieldText okFields() = 0;
    // The button handlers, under the error trap: a click of the OK and
    // Cancel array by index (addOkCancel wires it), or of the form's own OK
    // or Cancel button.
    void CommandButton_Click(const forms::ControlArray<QPushButton>& buttons, int index);
    void OkButton_Click();
    void CancelButton_Click();
    // What the editor does once Initialize kept the callback, the product
    // name and the icon, in Initialize's error trap.
    virtual void finishInitialize() {}
    // Runs first as the editor is asked to unload, before Terminate: an
    // editor whose change handlers run while it is not loaded stops them
    // here, for good (a box changed after the end reads nothing).
    virtual void silenceChanges() {}
    // What the editor lets go of as it unloads, before the callback goes:
    // its templates and what it built from them.
    virtual void releaseTemplates() {}
    // The editors' one ending (see above).
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;
    // Control handlers run only while the form is loaded: hiding an
    // unloading form moves the focus out of its boxes, and their handlers
    // must not reach released templates.
    bool handlersActive() const { return isLoaded(); }

    // The editors' window: caption, style, font and client area (twips).
    void setupEditorWindow(const QString& caption, int widthTwips, int heightTwips);
    // CommandButton(0) "OK" (tag "OkButton", default) and CommandButton(1)
    // "Cancel" (tag "CancelButton", the cancel button), 960 x 360 twips each
    // at the given lefts and top; their clicks go to CommandButton_Click.
    void addOkCancel(forms::ControlArray<QPushButton>& buttons, int okLeft, int cancelLeft, int top);
    // Whether a clicked element of the button array is OK (any other tag is Cancel).
    static bool isOkButton(const QPushButton* button);
    // The end of OK: the field's text and its second text go to the
    // callback, which writes them into the field, and the form unloads.
    // Cancel only unloads.
    void acceptField(FieldText text);

    // A label of the form named `name`, 195 twips high at its designed
    // place; the forms' font can draw a caption wider than its design box,
    // so the label widens to its caption.
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width);

    // A caption-less label over `control` that takes the mouse moves only
    // while the control is disabled (a disabled control gets none); while
    // it is enabled the moves reach the control itself. The handler runs
    // on every move over the label (buttons, shift keys, place in twips).
    QLabel* addTooltipLabel(QWidget* control, const QString& name,
                            std::function<void(int button, int shift, int x, int y)> handler);

    void hideEvent(QHideEvent* event) override;

    // What the editor showed for the field: the field's text and the state
    // of every box, option and check box once they were filled. OK with
    // nothing changed gives the field back the text it held, whatever the
    // template's reading of it would render.
    void rememberShownField(const QString& parentText);
    // Whether `box` still holds what it was shown with; after the form's own
    // rewrite of such a box (its leaving renders it), keepAsShown counts
    // the rewritten text as shown.
    bool isAsShown(const QObject* box) const;
    void keepAsShown(const QObject* box);
    // The field's text as shown, when no control changed since then; no
    // value otherwise.
    std::optional<QString> unchangedField() const;

private:
    QHash<const QObject*, QString> controlStates() const;
    static QString stateOf(const QObject* control);
    QString shownText_;
    QHash<const QObject*, QString> shownStates_;
    bool shown_ = false;

    const Module& module_;
    qint16 fieldType_;
    std::shared_ptr<Callback> callback_;
    QString productName_;
};

}  // namespace quillo::template_
