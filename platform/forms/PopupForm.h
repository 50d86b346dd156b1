#pragma once
// PopupForm: the base of the modeless popup forms (the field editors and the
// search form), with one unload path for every way such a form ends, as a
// VB form had: its OK or Cancel button, Esc, its close box, or code
// (Unload). Each runs Form_QueryUnload, then Form_Unload, synchronously and
// once; a form whose handler refuses stays loaded. An unloaded form is
// hidden at once and deleted later from the event loop, never while one of
// its handlers is on the stack.
//
//     class KeywordsPopup : public forms::PopupForm {
//         void Form_Unload(bool&) override { qint16 code = 11; callback->Terminate(code); }
//     };
//     setCancelButton(cancel);          // Esc and the automatic answer press it
//     okButton->setDefault(true);       // Enter presses OK
//     connect(okButton, &QPushButton::clicked, this, [this] { write(); Unload(); });
//
// Qt's Escape calls reject(), which would only hide the form: here it
// presses the Cancel button (or unloads when there is none), and the close
// box's close event takes the unload path as well.
//
// Form_Activate runs as a VB form's did: when the form becomes the active
// window after another window of the program was active (or none had been
// yet), which covers its first showing; not when the program itself comes
// back from another application to this same form. Qt reports both as an
// activation, so the form follows the program's focus window and compares
// with the one that was active before:
//
//     void Form_Activate() override { status->setText(QStringLiteral("Ready")); }
#include <QDialog>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QCloseEvent;
class QWindow;

namespace quillo::forms {

class PopupForm : public QDialog {
public:
    // Why a form unloads, as Form_QueryUnload hears it (VB's UnloadMode).
    enum class UnloadMode { ControlMenu = 0, Code = 1 };

    explicit PopupForm(QWidget* parent = nullptr);
    ~PopupForm() override;

    // Shows the form: modal 0 modeless, owned by `owner` (a top-level
    // dialog kept above its owner's window); a modal value shows it
    // application-modal over its owner.
    void Show(qint16 modal, QWidget* owner);
    // Unloads the form as code does; false when a handler refused or the
    // form is already unloading or unloaded.
    bool Unload();
    // Between construction and the end of its unload.
    bool isLoaded() const { return state_ == State::Loaded; }
    // While its unload handlers run.
    bool isUnloading() const { return state_ == State::Unloading; }

    // The button that Esc and the automatic answer press.
    void setCancelButton(QAbstractButton* button);
    QAbstractButton* cancelButton() const { return cancel_; }

    void reject() override;

    // The activation rule, fed each change of the program's focus window
    // (nullptr while another application is active). Connected to
    // QGuiApplication::focusWindowChanged; public so that a window sequence
    // can be played to it.
    void focusWindowChanged(QWindow* now);

protected:
    // When the form becomes the active form (see above).
    virtual void Form_Activate();

    // Set cancel to keep the form loaded.
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode);
    virtual void Form_Unload(bool& cancel);

    void closeEvent(QCloseEvent* event) override;
    // Before the deferred delete of its unload destroys the form, its
    // controls' event hooks go: the form's own parts are destroyed before its
    // controls, whose focus leaving them then must not reach the form.
    bool event(QEvent* event) override;

private:
    enum class State { Loaded, Unloading, Unloaded };
    bool unload(UnloadMode mode);

    State state_ = State::Loaded;
    QPointer<QAbstractButton> cancel_;
    // The last window of the program that was active; kept while the
    // program itself is inactive.
    QPointer<QWindow> lastActive_;
};

}  // namespace quillo::forms
