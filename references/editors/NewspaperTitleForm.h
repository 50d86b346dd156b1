#pragma once
// NewspaperTitleForm: the popup editor of a newspaper's title (field type
// 14, the periodical title with "Newspaper" chosen). The user enters the
// title by its parts, the city, the state or province and the name of the
// paper, or as a foreign paper with its city; an editable preview shows the
// assembled title and works both ways: editing a part rebuilds the preview,
// and text typed into the preview (or handed in by the host) is read back
// into the parts and the option, while the preview keeps the text as typed.
// OK sends the preview as it stands; every unload reports Terminate(14)
// once. The field has no part template: the templates handed in are unused.
//
//     auto* form = new NewspaperTitleForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged({}, {}, QStringLiteral("Saint Paul (Minn.) Pioneer Press"), QString());
//     form->City()->text();        // "Saint Paul"; State() "Minn.", PaperName() "Pioneer Press"
//
// The two written forms of a title (each piece left out when empty):
//   state form    City (State) Paper       Saint Paul (Minn.) Pioneer Press
//   foreign form  Paper (City)             Times (London)
//
// How the preview is read (a blank is the space):
//   ends with ")"            foreign: the text before the first "(" is the
//                            paper, the rest up to the final ")" the city
//   holds "("                state form: City before "(", State between "("
//                            and the first ")", the paper after it
//   holds ")" only           State before the first ")", the paper after it
//                            (") Times" gives the paper "Times")
//   no bracket               words at runs of blanks: one word is the paper
//                            (untrimmed); two are city and paper; with more,
//                            a first word of at most 3 characters joins the
//                            second in the city ("New York Times"), else the
//                            first word alone is the city ("Wall Street
//                            Journal")
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/FieldEditorForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class NewspaperTitleForm : public FieldEditorForm {
public:
    static constexpr qint16 kFieldType = 14;

    NewspaperTitleForm();

    // Writes parentText into the preview, which reads it into the parts
    // (the same text again changes nothing); templates and secondaryText
    // are unused.
    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The controls, by their names on the form.
    QGroupBox* NewspaperFrame() const { return newspaperFrame_; }
    QLabel* CityLabel() const { return cityLabel_; }
    QLabel* Label5() const { return label5_; }
    QLabel* Label3() const { return label3_; }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }

    // The controls by their roles, each the element of its array with the
    // tag of its name.
    QRadioButton* StateOption();
    QRadioButton* ForeignOption();
    QLineEdit* City();
    QLineEdit* State();
    QLineEdit* PaperName();
    QLineEdit* Output();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void silenceChanges() override;
    FieldText okFields() override;

private:
    void TextBox_Change(int index);
    void TextBox_GotFocus(int index);
    void TextBox_LostFocus(int index);
    void OptionButton_Click(int index);

    // Reading the preview into the parts, by the shape of its text.
    void Output_Change();
    void parseForeignPaper(const QString& text);
    void parseHasOpenBracket(const QString& text);
    void parseHasCloseBracket(const QString& text);
    void parseHasNoBracket(const QString& text);
    // Building the preview from the parts in the selected form.
    void updateOutputField();
    // The State box's text colour: window text in the state form, grey in
    // the foreign form.
    void ToggleStateOptionWidgets();

    // True while the preview is read or built (the writes' own change
    // events then do nothing), and for good once the form starts to unload.
    bool mSuppressChanging = false;

    QGroupBox* newspaperFrame_;
    QLabel* cityLabel_;
    QLabel* label5_;
    QLabel* label3_;
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
};

}  // namespace quillo::template_
