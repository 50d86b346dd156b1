#pragma once
// SeriesForm: the popup editor of a periodical's series (field type 10):
// a numbered series with its number (2 or higher), the old series or the
// new series. OK writes the choice into the field's own series template and
// sends its rendering ("4th ser.", "o.s.", "n.s." as the style writes
// them). Every unload reports Terminate(10) once.
//
//     auto* form = new SeriesForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultSeries, nullptr, QStringLiteral("4"), QString());
//     form->NumSeries()->text();            // "4", "Numbered series" selected
//
// The number box takes a number of at least 2, or nothing: any other text
// is replaced at once by the last number it accepted (typed digits below 2
// wait for the next digit, see SpinTyping.h). Under "Old series" and "New
// series" its text turns grey and the arrows are disabled; clicking into
// it selects "Numbered series" again, its text kept.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/UpDown.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/ISeriesTemplate.h"

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class SpinTyping;

class SeriesForm : public TemplateFieldEditor<reference::ISeriesTemplate> {
public:
    static constexpr qint16 kFieldType = 10;
    // The lowest number of a numbered series.
    static constexpr qint32 kNumberFloor = 2;
    // The most characters the user can type into the number box.
    static constexpr int kMaxTypedDigits = 4;

    SeriesForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The number box and the three options, reached by their tags.
    QLineEdit* NumSeries();
    QRadioButton* NumberedOption();
    QRadioButton* OldOption();
    QRadioButton* NewOption();
    // The number box's colour and the arrows follow the numbered series.
    void enableNumberedValues(bool enable);

    // The controls, by their names on the form.
    QGroupBox* Frame1() const { return frame1_; }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    forms::UpDown* UpDown(int index) const { return upDown_(index); }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }
    // The last number the box accepted.
    const QString& oldNumSeriesValue() const { return oldNumSeriesValue_; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void finishInitialize() override;
    void writeFields(reference::ISeriesTemplate& outputTemplate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OptionButton_Click(int index);
    void TextBox_Change(int index);
    void TextBox_GotFocus(int index);
    void TextBox_LostFocus(int index);
    void UpDown_DownClick(int index);
    void UpDown_UpClick(int index);
    // Runs the number check on digits that wait in the box.
    void checkWaitingNumber();

    QString oldNumSeriesValue_;

    QGroupBox* frame1_;
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    forms::ControlArray<forms::UpDown> upDown_{QStringLiteral("UpDown")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
    SpinTyping* typing_;
};

}  // namespace quillo::template_
