#pragma once
// EditorForm: the popup editor of a field that lists the people who edited,
// compiled or translated a work (field type 8). It shows one box per person,
// at most seven, each box open only while every box above it holds a name;
// the caption and the labels name the people by the role word the reference
// form passes ("Compiler", "Editor", "Comp & Editor", "Translator"); a check
// box marks the first two people as the series editor and the volume editor,
// open only where the style's template supports that (a tooltip over it
// says why it is not, or shows an example where it is). OK writes the names
// and the mark into the field's own author template and sends its
// bibliography rendering. Every unload reports Terminate(8) once.
//
//     auto* form = new EditorForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultEditors, styleEditors, QStringLiteral("Ann Lee and Bo Kim"),
//                               QStringLiteral("Compiler"));
//     // caption "Enter Compiler Information", labels "1st Compiler" to "7th Compiler"
//
// Box i (0 to 6) is TextBox(i) with Label(i).
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/editors/NameBoxes.h"
#include "references/interfaces/IAuthorTemplate.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillo::template_ {

class EditorForm : public TemplateFieldEditor<reference::IAuthorTemplate> {
public:
    static constexpr qint16 kFieldType = 8;

    EditorForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The controls, by their names on the form.
    QLabel* Label(int index) const { return label_(index); }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    QCheckBox* SeparateSeriesVolumeEditor() const { return separateSeriesVolumeEditor_; }
    QLabel* SeriesVolumeCheckboxHack() const { return seriesVolumeCheckboxHack_; }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }

    // The controls by their roles.
    QLineEdit* Editor1();
    QLineEdit* SecondaryEditors(int index);  // the box after box `index` (0 to 5)
    QLabel* EditorLabels(int index);         // the label after label `index`
    QLineEdit* editors(int index);           // box `index` (0 to 6)

    // The tooltip over the disabled check box, and the example over the
    // enabled one, before wrapping.
    static QString seriesVolumeNotice();
    static QString seriesVolumeExample();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void finishInitialize() override;
    FieldText okFields() override;

private:
    void SetFormName(const QString& role);
    void EnableNextEditor(int index, bool enable);
    void TextBox_Change(int index);
    void TextBox_LostFocus(int index);
    void SeparateSeriesVolumeEditor_MouseMove(int button, int shift, int x, int y);
    void SeriesVolumeCheckboxHack_MouseMove(int button, int shift, int x, int y);
    void Form_MouseMove(int button, int shift, int x, int y);
    void showTooltip(const QString& text);

    std::array<qint16, NameBoxes::kCount> mEditors{};
    std::array<qint16, 6> mSecondaryEditors{};
    std::array<qint16, 6> mEditorLabels{};
    QString mOldText;

    forms::ControlArray<QLabel> label_{QStringLiteral("Label")};
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
    QCheckBox* separateSeriesVolumeEditor_;
    QLabel* seriesVolumeCheckboxHack_;
    NameBoxes names_;
};

}  // namespace quillo::template_
