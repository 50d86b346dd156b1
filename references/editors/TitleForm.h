#pragma once
// TitleForm: the popup editor of a reference's title (field types 1 and 2).
// The user edits the title, the subtitle and, where the style knows title
// types, what the bracketed addition refers to ("Refers to": an English
// translation, a monograph, an editorial, ...) with a box for the
// translation itself. It is also a capitalisation review: while the pointer
// rests on a word of a box, the instruction sentence marks the word's kind
// (proper noun, normal word, first word) in red; a double-click capitalises
// a normal word or uncapitalises a proper noun; leaving a box capitalises
// its first letter; and a preview shows the title as the style renders it,
// under the style's capitalisation rule. OK writes the boxes into the
// field's own template and sends its rendering; every unload reports
// Terminate(1), for either code.
//
//     auto* form = new TitleForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(controllerTitle, styleTitle, QStringLiteral("The Prince: A Study [Monograph]"), {});
//     form->RichTextBox(0)->Text();        // "The Prince"
//     form->BracketCombo()->currentText(); // "Monograph" (a style with book types)
//
// The word under a point of a box (categorizeWord): the box names the
// character whose cell holds the point; the character examined is the one
// before it (so the first character of the text, and the first character of
// any later word, which finds the blank before it, give no word). The word
// is the entry of the text split at single blanks that holds the examined
// character, its index the number of blanks before it:
//     "The Age of Reason", the box answering 9 (the "f" of "of"): word 2, "of",
//     a normal word (1); answering 2: word 0, "The", a first word (2).
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Line.h"
#include "platform/forms/RichTextBox.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/ITitleTemplate.h"

#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace quillo::template_ {

class TitleForm : public TemplateFieldEditor<reference::ITitleTemplate> {
public:
    // The code the form reports as it closes, also when it edits code 2.
    static constexpr qint16 kFieldType = 1;
    // The title field of periodicals, which opens this editor too.
    static constexpr qint16 kPeriodicalFieldType = 2;

    // Word kinds of categorizeWord, and the label each colours red.
    enum WordCategory : qint16 { NoWord = -1, ProperNoun = 0, NormalWord = 1, FirstWord = 2 };

    TitleForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The kind of the word at a point of a box (twips, relative to the box);
    // strIndex gets the word's index in the box's text split at blanks.
    qint16 categorizeWord(forms::RichTextBox* box, double X, double Y, int& strIndex);
    // The same for the box's answer Pos for the point (a zero-based
    // character position, which is the one-based position of the examined
    // character) in the box's text str.
    qint16 categorizeAt(const QString& str, int Pos, int& strIndex);
    // The number of blanks before the one-based position Pos.
    static int getIndex(const QString& str, int Pos);
    // Whether the word at Index is a first word: the first one, one after a
    // word ending in ":", or one beginning with "(" or "[".
    bool isFirstWord(const QStringList& words, int Index);
    bool startsWithABracket(const QString& str);
    // No character at the one-based position Pos, or a blank there.
    static bool isBlank(const QString& str, int Pos);

    // Colours the label of a word kind red and the other two black; -1 (or
    // doHighlight false) makes all three black.
    void setHighlight(int Index, bool doHighlight);

    // The controls, by their names on the form.
    QLabel* Labels(int index) const { return labels_(index); }
    forms::RichTextBox* RichTextBox(int index) const { return richTextBox_(index); }
    QComboBox* BracketCombo() const { return bracketCombo_; }
    forms::Line* Line1(int index) const { return line1_(index); }
    QLabel* TitleLabel(int index) const { return titleLabel_(index); }
    QLabel* HighlightLabel(int index) const { return highlightLabel_(index); }
    QLabel* RuleLabel() const { return ruleLabel_; }
    QLabel* CorrectedTitle() const { return correctedTitle_; }
    QPushButton* OKButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void finishInitialize() override;
    void releaseTemplates() override;

private:
    void initBracketComboList(reference::ITitleTemplate& DefaultOutputTemplate, bool supportBookTypes);
    void updateCorrectedTitle();
    // The title, subtitle and translation boxes (the bracket list where no
    // translation shows) written into a template.
    void writeFields(reference::ITitleTemplate& t) override;
    QString capitalize(QString& str, bool doCapitalization);
    void highlightImpl(int Index, bool doHighlight);

    void BracketCombo_Click();
    void RichTextBox_Change(int Index);
    void RichTextBox_LostFocus(int Index);
    void RichTextBox_DblClick(int Index);
    void RichTextBox_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);

    std::shared_ptr<reference::ITitleTemplate> mModelOutputTemplate;
    bool mSuppressChanging = false;
    float mX = 0;
    float mY = 0;

    forms::ControlArray<QLabel> labels_{QStringLiteral("Labels")};
    forms::ControlArray<forms::RichTextBox> richTextBox_{QStringLiteral("RichTextBox")};
    QComboBox* bracketCombo_;
    forms::ControlArray<forms::Line> line1_{QStringLiteral("Line1")};
    forms::ControlArray<QLabel> titleLabel_{QStringLiteral("TitleLabel")};
    forms::ControlArray<QLabel> highlightLabel_{QStringLiteral("HighlightLabel")};
    QLabel* ruleLabel_;
    QLabel* correctedTitle_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace quillo::template_
