#pragma once
// MultipartWorkForm: the popup editor of a book's multi-part work (field
// type 9): the book read as one in a series (the citation's emphasis on the
// book) or as part of a multi-volume work (the emphasis on the whole work),
// with the title, volume, number and author of that larger work, the count
// of volumes and their years when the whole work is referenced, and whether
// the series' author is its editor or its compiler. The field's secondary
// value picks the reading ("Series"; anything else the multi-volume work);
// OK writes the enabled boxes into the field's own template and sends its
// rendering with the reading's marker, "Series" or "Multi-vol.". Every
// unload reports Terminate(9) once.
//
//     auto* form = new MultipartWorkForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultMultiVol, styleMultiVol, QStringLiteral("4 vols."),
//     QStringLiteral("Multi-vol.")); form->WholeNumCheckBox()->isChecked();   // true, WholeNum() holds "4"
//
// What the style's six support flags of each reading enable (the series
// flags under the series reading, the multi-volume flags otherwise):
//   0 "Title" and its box     1 the author box (and with it Editor/Compiler)
//   2 "Volume" and its box    3 "Number" and its box
//   4 not read                5 multi-volume only: the year of the whole
//                               work, and the four boxes beside the count
// Editor and Compiler are enabled only under the series reading with an
// enabled author box that holds text. OK is enabled under the series
// reading by a title (or a volume, where the style has no multi-volume
// reading), under the multi-volume reading by the whole work or a volume.
// Leaving the volume or number box turns a roman numeral into digits.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/UpDown.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/IMultiVolTemplate.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class SpinTyping;

class MultipartWorkForm : public TemplateFieldEditor<reference::IMultiVolTemplate> {
public:
    static constexpr qint16 kFieldType = 9;
    // The fewest volumes a whole work has.
    static constexpr qint32 kVolumesFloor = 2;
    // The most characters the user can type into the count of volumes.
    static constexpr int kMaxTypedDigits = 4;

    MultipartWorkForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The controls by their roles, reached by their tags.
    QPushButton* OkButton();
    QRadioButton* MultiVolumeOption();
    QRadioButton* SeriesOption();
    QCheckBox* WholeNumCheckBox();
    QRadioButton* EditorOption();
    QRadioButton* CompilerOption();
    QLineEdit* Author();
    QLineEdit* title();
    QLineEdit* Volume();
    QLineEdit* Number();
    QLineEdit* YearTextBox();
    QLineEdit* WholeNum();
    forms::UpDown* WholeNumSpin();

    // The controls, by their names on the form.
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* SeriesAuthorFrame() const { return seriesAuthorFrame_; }
    QLabel* WholeNumLabel() const { return wholeNumLabel_; }
    QLabel* YearLabel() const { return yearLabel_; }
    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* VolumeLabel() const { return volumeLabel_; }
    QLabel* NumberLabel() const { return numberLabel_; }
    QLabel* AuthorLabel() const { return authorLabel_; }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }
    // The last count of volumes the box accepted.
    const QString& oldSpinValue() const { return oldSpinValue_; }

    // The enable rules: the whole-work widgets, then the part boxes, then
    // the series author's type; and the OK button's state.
    void ToggleMultiVolWidgets();
    void ToggleWholeVolWidgets();
    void ToggleTextBoxes();
    void ToggleAuthorDependencies();
    void processOkButtonState();
    QString RomanToArabic(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    FieldText okFields() override;

private:
    void OptionButton_Click(int index);
    void CheckBox_Click(int index);
    void TextBox_Change(int index);
    void TextBox_LostFocus(int index);
    void UpDown_DownClick(int index);
    void UpDown_UpClick(int index);
    // A control through getWidgetWithTag, under the procedure's name.
    template <class T>
    T* widgetWithTag(const char* procedure, T* control, const char* tag);
    // Runs the count check on digits that wait in the box.
    void checkWaitingCount();
    bool wholeWorkChecked();

    QString oldSpinValue_;
    Array<bool> mSupportSeriesOptions;
    Array<bool> mSupportMultiVolumeOptions;
    bool mSupportYear = false;
    bool mSupportConcurrentVolsAndTextBoxes = false;
    bool mMultiVolSupported = false;

    QGroupBox* frame1_;
    QGroupBox* seriesAuthorFrame_;
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    forms::ControlArray<QCheckBox> checkBox_{QStringLiteral("CheckBox")};
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    forms::ControlArray<forms::UpDown> upDown_{QStringLiteral("UpDown")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
    QLabel* wholeNumLabel_;
    QLabel* yearLabel_;
    QLabel* titleLabel_;
    QLabel* volumeLabel_;
    QLabel* numberLabel_;
    QLabel* authorLabel_;
    SpinTyping* typing_;
};

}  // namespace quillo::template_
