#pragma once
// Reference: the entry frame of reference kind 2, an article in a reference
// work such as an encyclopaedia or a dictionary
// ("QuilloReferenceFrame.Reference").
//
// Besides the plain fields it has two option groups: "Edition" (by edition
// number, stepped by a spin control, or by year) and "Reference is to" (the
// entire article or a particular page). Entering a group's text box selects
// its option; a selection runs the group's toggle, which only greys or
// un-greys text and enables the spin, then reports both options of the
// group to the container. Leaving the edition-number box checks it: a
// number below 2, or no number, is replaced by the last accepted one.
//
//     auto reference = frames::makeControlObject<frames::Reference>();
//     container->FrameSettings(2, settings, display, keyIndex, slots, keyToInternalIndex);
#include "references/frames/EntryFrame.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quillo::forms {
class UpDown;
}

namespace quillo::frames {

inline constexpr const char* kReferenceClassId = "{B481340D-1649-4BD9-8B8A-AC1DC5508476}";

class Reference : public EntryFrame {
    Q_OBJECT
public:
    Reference();
    ~Reference() override;
    // Its text boxes are TextBox(0) to TextBox(10) and TextBox(14).

    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;
    void synchronizationPass(bool starting) override;

    // The last edition number the leave check accepted.
    QString rememberedEdition() const { return oldSpinValue_; }

private:
    QLineEdit* ReferenceEditionEdTextBox();
    QLineEdit* ReferenceEditionYearTextBox();
    QLineEdit* ReferencePageParticularTextBox();
    bool ReferenceEditionEdOption();
    void setReferenceEditionEdOption(bool value);
    void setReferenceEditionYearOption(bool value);
    bool ReferencePageParticularOption();
    void setReferencePageParticularOption(bool value);
    forms::UpDown* ReferenceEditionEdUpDown();

    void UpDown_UpClick(qint16 index);
    void UpDown_DownClick(qint16 index);
    void TextBox_GotFocus(qint16 index);
    void TextBox_Change(qint16 index);
    void TextBox_LostFocus(qint16 index);
    void OptionButton_Click(qint16 index);
    void ReferenceEditionEdTextBox_LostFocus(QLineEdit* ReferenceEditionEdTextBox);
    void ToggleReferenceEditionOptions();
    void ToggleReferencePageWidgets();

    // The leave check's own state, kept for the frame's life.
    bool suppressReferenceEditionProcessing_ = false;
    QString oldSpinValue_;
    // The container is writing a record into the fields.
    bool synchronizing_ = false;
};

}  // namespace quillo::frames
