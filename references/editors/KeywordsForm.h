#pragma once
// KeywordsForm: the popup editor of a reference's search keywords (field
// type 11). It shows the parent field as a sorted list of single keywords,
// lets the user add one typed keyword at a time, warns while the user types
// when a word is listed already ("unique" turns red) or would not be kept as
// a keyword ("searchable" turns red), and on OK writes the list back joined
// with ", ". Every unload reports Terminate(11) once.
//
//     auto* form = new KeywordsForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged({}, {}, QStringLiteral("Mice, genetics; Mice"), QString());
//     // rows "genetics" and "mice"
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/editors/FieldEditorForm.h"

#include <QMap>
#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillo::forms {
class Line;
}

namespace quillo::template_ {

class KeywordsForm : public FieldEditorForm {
public:
    static constexpr qint16 kFieldType = 11;

    KeywordsForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The controls, by their names on the form.
    QLabel* Label(int index) const;
    QLabel* UniqueLabel() const { return uniqueLabel_; }
    QLabel* SearchableLabel() const { return searchableLabel_; }
    QLineEdit* TextBox() const { return textBox_; }
    QPushButton* AddKeywordButton() const { return addKeywordButton_; }
    QListWidget* KeywordList() const { return keywordList_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    forms::Line* Line1(int index) const;
    // The rows of KeywordList, top to bottom.
    QStringList rows() const;

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void finishInitialize() override;
    void releaseTemplates() override;
    FieldText okFields() override;

private:
    void AddItem(const QString& str);
    void HighlightWordInKeywordList(const QString& str);
    void TextBox_ChangeImpl(bool enableKeywordButton, bool highlightUnique, bool highlightSearchable);
    void setHighlight(QLabel* label, bool isHighlighted);
    void TextBox_Change();
    void AddKeywordButton_Click();

    std::shared_ptr<reference::IKeywordsTemplate> mOutputTemplateKeywords;
    std::shared_ptr<Dictionary> mWordSet;

    QMap<int, QLabel*> labels_;  // Label(0) to Label(4) and Label(7)
    QLabel* uniqueLabel_;
    QLabel* searchableLabel_;
    QLineEdit* textBox_;
    QPushButton* addKeywordButton_;
    QListWidget* keywordList_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QList<forms::Line*> lines_;
};

}  // namespace quillo::template_
