#pragma once
// Email: the entry frame of reference kind 4, an e-mail message
// ("QuilloReferenceFrame.Email").
//
// The author, subject and date at the top, the group "Recipient Type" in
// the middle (an e-mail recipient, optionally with an archive: protocol,
// address, message number with its spin control and access date; or a
// personal communication to the author), notes and a hidden keywords box
// at the bottom. Working with any control of the group but the personal-
// communication option selects "Email recipient". The message number is
// checked on every change: no number, or one below 0, is replaced at once
// by the last accepted one. The group takes drops itself.
//
//     auto email = frames::makeControlObject<frames::Email>();
//     container->FrameSettings(4, settings, display, keyIndex, slots, keyToInternalIndex);
#include "references/frames/EntryFrame.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace quillo::forms {
class UpDown;
}

namespace quillo::frames {

inline constexpr const char* kEmailClassId = "{67AC387C-C971-4EBB-A6EA-C7423EEE8712}";

class Email : public EntryFrame {
    Q_OBJECT
public:
    Email();
    ~Email() override;
    // Its text boxes are TextBox(0) to TextBox(7) and TextBox(14).

    void Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex) override;
    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;
    void synchronizationPass(bool starting) override;

    void dumpModuleVariables(DumpVariables& d) const override;

    // The identities of the controls whose focus selects "Email recipient".
    const QList<qint32>& emailRecipientControls() const { return mEmailRecipientControls; }
    // The last accepted message number.
    QString rememberedMessageNumber() const { return oldSpinValue_; }

private:
    void initEmailControls();
    QCheckBox* EmailListArchived();
    QLineEdit* EmailMessageNumber();
    void setEmailRecipientOption(bool value);
    bool EmailRecipientGotFocus(QWidget* obj);

    // The frame's handlers name their index "Index".
    const char* indexParameter() const override { return "Index"; }
    void TextBox_Change(qint16 Index);
    void recipientGotFocus(const char* handler, qint16 Index, QWidget* control);
    void CheckBox_Click(qint16 Index);
    void ComboBox_Click(qint16 Index);
    void UpDown_UpClick(qint16 Index);
    void UpDown_DownClick(qint16 Index);

    QList<qint32> mEmailRecipientControls;
    // The message number's check: the last accepted number, kept for the
    // frame's life.
    QString oldSpinValue_;
    // The container is writing a record into the fields.
    bool synchronizing_ = false;

    QGroupBox* recipientFrame_ = nullptr;
};

}  // namespace quillo::frames
