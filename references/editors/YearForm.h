#pragma once
// YearForm: the popup editor of a reference's year (field type 5). The user
// says how the year is known: taken from the original source; not found in
// it, and then unknown, guessed, approximated or supplied for sure; or for a
// book not yet published; and types the year into one box. A preview shows
// the year as the style renders it (on a clone of the style's year
// template); OK writes the kind and the year into the field's own template
// and sends its rendering. Every unload reports Terminate(5) once.
//
//     auto* form = new YearForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultYear, styleYear, QStringLiteral("[ca. 1999]"), QString());
//     form->yearType();              // yearApproximate; Year() holds "1999"
//
// The kinds and the options that show them:
//   0 "Year is taken from the original source"          OptionButton(0)
//   1 to 4 "Year is not found in the original source,
//     and you:" (OptionButton(1)) with the sub-option
//     YearNotKnownOption(kind - 1)
//   5 "Year is for a book not yet published"             OptionButton(2)
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/IYearTemplate.h"

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class YearForm : public TemplateFieldEditor<reference::IYearTemplate> {
public:
    static constexpr qint16 kFieldType = 5;

    YearForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The kind the options show (reading), or shows a kind (writing).
    qint32 yearType();
    void setYearType(qint32 theType);
    // The outer option's index for a kind (0 gives 0, 5 gives 2, else 1)
    // and the sub-option's (1 to 4 give 0 to 3, else 0).
    static int yearTypeToOuterType(qint32 theType);
    static int yearTypeToInnerType(qint32 theType);

    // The controls, by their names on the form.
    QLineEdit* Year() const { return year_; }
    QLabel* YearLabel() const { return yearLabel_; }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QRadioButton* YearNotKnownOption(int index) const { return yearNotKnownOption_(index); }
    QFrame* YearNotFoundFrame() const { return yearNotFoundFrame_; }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }
    QLabel* OutputLabel() const { return outputLabel_; }
    QLabel* Label1() const { return label1_; }
    // OptionButton(2), reached by its tag.
    QRadioButton* ForthcomingOption();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The kind and the year written into a template.
    void writeFields(reference::IYearTemplate& t) override;

private:
    void toggleEnabledWidgets(reference::IYearTemplate& model);
    void generateOutput();
    void OptionButton_Click(int index);
    void YearNotKnownOption_Click(int index);
    void YearNotKnownOption_MouseUp(int index);
    void Year_Change();
    void Year_LostFocus();

    QLabel* yearLabel_;
    QLineEdit* year_;
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    QFrame* yearNotFoundFrame_;
    forms::ControlArray<QRadioButton> yearNotKnownOption_{QStringLiteral("YearNotKnownOption")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
    QLabel* label1_;
    QLabel* outputLabel_;
};

}  // namespace quillo::template_
