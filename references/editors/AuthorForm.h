#pragma once
// AuthorForm: the popup editor of a reference's author list (field type 0).
// It shows the list as the author template splits it in seven boxes (the
// first six authors and the last), each box open only while every box above
// it holds a name; whether the first author is a normal author, a name
// supplied for an anonymous work or a pseudonym with the person's own name
// beside it; whether the authors are editors, compilers or translators of an
// anthology; and whether there are more than seven authors. OK writes all of
// it into the field's own author template and sends its bibliography
// rendering. Every unload reports Terminate(0) once.
//
//     auto* form = new AuthorForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultAuthors, nullptr, QStringLiteral("Twain, Mark [Samuel Clemens]"), QString());
//     // "Pseudoname for" selected, box 1 "Twain, Mark", the pseudonym box "Samuel Clemens"
//
// Box n (1 to 7) is TextBox(n - 1) with Label(n - 1); the pseudonym box is
// TextBox(7). CheckBox(i) stands for the anthology role i (0 compilers,
// 1 editors, 2 translators), shown in the order editors, compilers,
// translators.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/editors/NameBoxes.h"
#include "references/interfaces/IAuthorTemplate.h"

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class AuthorForm : public TemplateFieldEditor<reference::IAuthorTemplate> {
public:
    static constexpr qint16 kFieldType = 0;

    AuthorForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The controls, by their names on the form.
    QLabel* Label(int index) const { return label_(index); }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QCheckBox* CheckBox(int index) const { return checkBox_(index); }
    QCheckBox* MoreThanSeven() const { return moreThanSeven_; }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }
    QFrame* Frame2() const { return frame2_; }
    QGroupBox* Frame1() const { return frame1_; }

    // The controls by their roles.
    QLineEdit* Author1();
    QLineEdit* SecondaryAuthors(int k);  // the box of author k + 2 (k 0 to 5)
    QLabel* AuthorLabels(int k);         // its label
    QRadioButton* NormalOption();
    QRadioButton* AnonymousOption();
    QRadioButton* PseudoOption();
    QLineEdit* Pseudoname();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void finishInitialize() override;
    FieldText okFields() override;

private:
    void EnableNextAuthor(int index, bool enable);
    void TextBox_GotFocus(int index);
    void TextBox_LostFocus(int index);
    void TextBox_Change(int index);
    // Box 1's text for the parsed first author of a type.
    QString firstAuthorText(const QString& first, qint16 authorType);

    std::array<qint16, 6> mSecondaryAuthors{};
    std::array<qint16, 6> mAuthorLabels{};
    // The option selected when the pseudonym box took the focus: leaving
    // the box empty selects it again.
    QRadioButton* mOptionBeforePseudoname = nullptr;

    forms::ControlArray<QLabel> label_{QStringLiteral("Label")};
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    forms::ControlArray<QCheckBox> checkBox_{QStringLiteral("CheckBox")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
    QFrame* frame2_;
    QGroupBox* frame1_;
    QCheckBox* moreThanSeven_;
    NameBoxes names_;
};

}  // namespace quillo::template_
