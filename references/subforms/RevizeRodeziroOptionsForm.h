#pragma once
// RevizeRodeziroOptionsForm: the small dialog with which the user
// synchronises the local database of shared references with the service, or
// rebuilds it from the service's master copy, and reads the service's answer.
// The reference form shows it modeless, owned by the form, and passes it the
// status of a finished synchronisation while it is loaded and visible.
//
//     auto* dialog = new RevizeRodeziroOptionsForm(formSource, controllerSource);   // loaded: in the library's
//     registry dialog->Show(0, referenceFormWindow);           // centred on its owner dialog->Button_Click(0); //
//     "Synchronizing with server..." dialog->PostComplete(QStringLiteral("no_email"));   // "Please sign in again"
//     dialog->Unload();                               // as Close or Esc: out of the registry
//
// Each opening is a new dialog with its design values; an unloaded dialog
// deletes itself. The status label shows, in turn, "Please choose an option"
// (at each activation), the progress text of the last button pressed and the
// last status passed in.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/PopupForm.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/KwRefControllerSource.h"

#include <QString>

class QLabel;
class QPushButton;

namespace quillo::reference {

class RevizeRodeziroOptionsForm : public forms::PopupForm, public ModuleVariables {
public:
    // The name the library's registry of loaded forms knows it by.
    static constexpr const char* kFormName = "RevizeRodeziroOptionsForm";

    // `form` is the reference form whose Update the buttons run first;
    // `controller` is the controller that synchronises or rebuilds.
    RevizeRodeziroOptionsForm(FootnoteFormSource form, KwRefControllerSource controller, QWidget* parent = nullptr);
    ~RevizeRodeziroOptionsForm() override;

    // Shows the service's answer: the two account states as "Please sign in
    // again", any other text as it comes.
    void PostComplete(QString statusMessage);
    // Button 0 synchronises with the service, any other rebuilds the
    // database; nothing happens when the reference form cannot store the
    // entry under edit.
    void Button_Click(qint16 Index);

    QLabel* StatusLabel() const { return mStatusLabel; }
    QPushButton* Button(int index) const { return mButton(index); }
    QPushButton* CloseButton() const { return mCloseButton; }
    QPushButton* TakeFocusButton() const { return mTakeFocusButton; }

    // The tooltip texts of the two option buttons, with the product name.
    static QString synchronizeTooltip(const QString& productName);
    static QString rebuildTooltip(const QString& productName);

    // Opening places the dialog on its owner's centre and focuses its
    // off-screen button before the window shows, then activates it.
    void setVisible(bool visible) override;

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Button_MouseMove(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void CloseButton_Click();
    void centerOnOwner();

    FootnoteFormSource mForm;
    KwRefControllerSource mController;
    QLabel* mStatusLabel;
    forms::ControlArray<QPushButton> mButton{QStringLiteral("Button")};
    QPushButton* mCloseButton;
    QPushButton* mTakeFocusButton;
};

}  // namespace quillo::reference
