#pragma once
// PageForm: the popup editor of a reference's locator (field type 6): the
// kind (page, chapter, paragraph, line, folio, section, book, part, figure,
// table, map, plate), the locator itself and, where the style allows notes,
// a note number. A preview shows the locator as the style renders it (on a
// clone of the style's page template); OK writes the kind, the locator and
// the note into the field's own template and sends its rendering. Every
// load hands the focus back to the reference form; every unload reports
// Terminate(6) once.
//
//     auto* form = new PageForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultPage, stylePage, QStringLiteral("201nn16-17"), QString());
//     form->Page()->text();    // "201"; Note() holds "16-17"
//
// The note rule, in pixels: with notes supported "Note" and its box show and
// the locator box ends 8 px before "Note" (1680 twips wide); otherwise both
// are hidden and the locator box reaches the hidden label's right edge
// (2145 twips). A hidden note box keeps its note, which is still previewed
// and sent.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/IPageTemplate.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class PageForm : public TemplateFieldEditor<reference::IPageTemplate> {
public:
    static constexpr qint16 kFieldType = 6;

    PageForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The kind the options show (the first selected, else 0), or selects
    // the kind's option and hands the focus back (error 340 outside 0-11).
    qint32 pageType();
    void setPageType(qint32 theType);

    // The controls, by their names on the form.
    QLabel* PageLabel() const { return pageLabel_; }
    QLineEdit* Page() const { return page_; }
    QLabel* NoteLabel() const { return noteLabel_; }
    QLineEdit* Note() const { return note_; }
    QGroupBox* LocatorTypeFrame() const { return locatorTypeFrame_; }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }
    QLabel* Label1() const { return label1_; }
    QLabel* OutputLabel() const { return outputLabel_; }

    // The tooltip over the note box, before its wrapping for HTML.
    static QString noteTooltip();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The kind, the locator and the note written into a template.
    void writeFields(reference::IPageTemplate& t) override;

private:
    void toggleEnabledWidgets(reference::IPageTemplate& model);
    void generateOutput();
    void OptionButton_Click(int index);
    void Page_Change();
    void Page_LostFocus();
    void Note_Change();
    void Note_MouseMove();

    QLabel* pageLabel_;
    QLineEdit* page_;
    QLabel* noteLabel_;
    QLineEdit* note_;
    QGroupBox* locatorTypeFrame_;
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    QLabel* label1_;
    QLabel* outputLabel_;
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
};

}  // namespace quillo::template_
