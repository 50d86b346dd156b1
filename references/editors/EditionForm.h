#pragma once
// EditionForm: the popup editor of a book's edition (field type 7). An
// edition is either numbered or named (a number such as *2nd ed.*, the new,
// enlarged and revised words, who revised it and in how many volumes) or a
// reprint or paperback edition with the details of the earlier publication
// (title, page number, author, year, place, publisher). The preview box
// `Output` is the value: typing in it parses it through the field's
// template and refills the widgets; the number, check boxes, revised-by
// and volume boxes edit the preview word by word (EditionPreviewEdits.h);
// the options and the reprint boxes render the whole preview anew from the
// template; OK sends the preview itself. Every unload reports Terminate(7)
// once.
//
//     auto* form = new EditionForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(fieldEdition, styleEdition, QStringLiteral("2nd ed."), QString());
//     form->NumEdition()->text();        // "2"
//     form->NumSpinButton()->clickUp();  // the preview reads "3rd ed."
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Line.h"
#include "platform/forms/UpDown.h"
#include "references/editors/EditionPreviewEdits.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/IEditionTemplate.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class EditionForm : public TemplateFieldEditor<reference::IEditionTemplate> {
public:
    static constexpr qint16 kFieldType = 7;
    // The number of reprint boxes (title, page, author, year, place, publisher).
    static constexpr int kReprintBoxes = 6;

    EditionForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The tooltip over a disabled reprint option, and over a disabled title,
    // page-number or place box while the reprint option is selected.
    static QString reprintOptionTooltip();
    static QString titlePageTooltip();

    // The controls, by their names on the form.
    QRadioButton* EditionOption(int index) const { return editionOption_(index); }
    QLabel* NumberedLabel() const { return numberedLabel_; }
    QLineEdit* NumEdition() const { return numEdition_; }
    forms::UpDown* UpDown(int index) const { return upDown_(index); }
    QCheckBox* IsNew() const { return isNew_; }
    QCheckBox* IsEnlarged() const { return isEnlarged_; }
    QCheckBox* IsRevised() const { return isRevised_; }
    QLabel* RevisedLabel(int index) const { return revisedLabel_(index); }
    QLineEdit* Revised() const { return revised_; }
    QLineEdit* NumVolume() const { return numVolume_; }
    QLabel* ReprintOptionHack() const { return reprintOptionHack_; }
    QLabel* ReprintLabel(int index) const { return reprintLabel_(index); }
    QLineEdit* ReprintTextBox(int index) const { return reprintTextBox_(index); }
    QLabel* TitlePageLabelHack(int index) const { return titlePageLabelHack_(index); }
    QLabel* Label1() const { return label1_; }
    QLineEdit* Output() const { return output_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    forms::Line* SeparatorLine(int index) const { return lines_(index); }
    // UpDown(0) and UpDown(1), reached by their tags.
    forms::UpDown* NumSpinButton();
    forms::UpDown* VolumeSpinButton();

    // The state the form keeps between events.
    const Array<bool>& reprintSupported() const { return mReprintSupported; }
    const StringArray& tokens() const { return tokens_; }
    const QString& oldNumEditionStrRep() const { return mOldNumEditionStrRep; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    FieldText okFields() override;

private:
    // The re-entry guard: on for the life of the object, off again on every
    // way out.
    class Suppress;

    void Form_Load();
    void Form_MouseMove();
    void EditionOption_Click(int index);
    void ToggleRevisedWidgets();
    void HandleWidgetChange();
    QString ReprintTextBoxText(int index);
    void Output_Change();
    void Output_LostFocus();
    void leaveOutput();
    void NumEdition_Change();
    void NumEdition_LostFocus();
    void UpDown_UpClick(int index);
    void UpDown_DownClick(int index);
    void IsNew_Click();
    void IsEnlarged_Click();
    void processCheckBoxChange(QCheckBox* box, const QString& key, bool append);
    void IsRevised_Click();
    void Revised_Change();
    void Revised_LostFocus();
    void NumVolume_Change();
    void NumVolume_LostFocus();
    void ReprintTextBox_Change(int index);
    void ReprintTextBox_LostFocus(int index);
    void ReprintOptionHack_MouseMove();
    void TitlePageLabelHack_MouseMove(int index);

    // The field template's words and ordinals.
    QString GetTag(const QString& key);
    QString spinNumToStr(const QString& word);
    QString spinStrToNum(const QString& word);
    editionedits::EditionWords words();
    // The guarded handlers run only on a loaded form that has its template.
    bool ready() const { return handlersActive() && mDefaultOutputTemplate != nullptr; }

    Array<bool> mReprintSupported{kReprintBoxes - 1};
    StringArray tokens_;
    bool mSuppressChanging = false;
    QString mOldNumEditionStrRep;

    forms::ControlArray<QRadioButton> editionOption_{QStringLiteral("EditionOption")};
    QLabel* numberedLabel_;
    QLineEdit* numEdition_;
    forms::ControlArray<forms::UpDown> upDown_{QStringLiteral("UpDown")};
    QCheckBox* isNew_;
    QCheckBox* isEnlarged_;
    QCheckBox* isRevised_;
    forms::ControlArray<QLabel> revisedLabel_{QStringLiteral("RevisedLabel")};
    QLineEdit* revised_;
    QLineEdit* numVolume_;
    QLabel* reprintOptionHack_;
    forms::ControlArray<QLabel> reprintLabel_{QStringLiteral("ReprintLabel")};
    forms::ControlArray<QLineEdit> reprintTextBox_{QStringLiteral("ReprintTextBox")};
    forms::ControlArray<QLabel> titlePageLabelHack_{QStringLiteral("TitlePageLabelHack")};
    QLabel* label1_;
    QLineEdit* output_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    forms::ControlArray<forms::Line> lines_{QStringLiteral("Line")};
};

}  // namespace quillo::template_
