#pragma once
// PublisherForm: the popup editor of a reference's publisher (field type 4).
// The user states one of four kinds of publisher statement: a named
// publisher with an optional imprint or subsidiary, publisher unknown,
// submitted for publication but not yet accepted, or printed by the author;
// the last two only where the style supports them. OK writes the kind and
// both names into the field's own template and sends its rendering. Every
// unload reports Terminate(4) once.
//
//     auto* form = new PublisherForm;
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged(defaultPublisher, stylePublisher, QStringLiteral("Anchor-Doubleday"), QString());
//     form->Publisher()->text();            // "Doubleday"; SecondaryPublisher() holds "Anchor"
//
// The option of index i shows PublisherType i:
//   0 "Publisher"  1 "Publisher unknown"
//   2 "Submitted for publication, but not yet accepted"  3 "Printed by the author"
// The imprint box and its label are enabled exactly while the publisher box
// holds text (blanks count until they are trimmed); either box taking the
// focus selects "Publisher".
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlArray.h"
#include "references/editors/TemplateFieldEditor.h"
#include "references/interfaces/IPublisherTemplate.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::template_ {

class PublisherForm : public TemplateFieldEditor<reference::IPublisherTemplate> {
public:
    static constexpr qint16 kFieldType = 4;

    PublisherForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    // The kind the options show: the first selected option, else 0
    // (reading); selects the option of a kind, then hands the focus back to
    // the reference form, unless it is already shown (writing). A kind
    // outside 0 to 3 names no option (error 340).
    qint32 PublisherType();
    void setPublisherType(qint32 index);
    // Enables or disables the two statements only some styles offer.
    void enablePublisherOptions(bool enable);

    // The publisher and imprint boxes, reached by their tags.
    QLineEdit* Publisher();
    QLineEdit* SecondaryPublisher();

    // The controls, by their names on the form.
    QGroupBox* PublisherFrame() const { return publisherFrame_; }
    QRadioButton* OptionButton(int index) const { return optionButton_(index); }
    QLineEdit* TextBox(int index) const { return textBox_(index); }
    QLabel* ImprintLabel() const { return imprintLabel_; }
    QPushButton* CommandButton(int index) const { return commandButton_(index); }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    void writeFields(reference::IPublisherTemplate& outputTemplate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextBox_Change(int index);
    void TextBox_GotFocus(int index);
    void TextBox_LostFocus(int index);

    QGroupBox* publisherFrame_;
    forms::ControlArray<QRadioButton> optionButton_{QStringLiteral("OptionButton")};
    forms::ControlArray<QLineEdit> textBox_{QStringLiteral("TextBox")};
    QLabel* imprintLabel_;
    forms::ControlArray<QPushButton> commandButton_{QStringLiteral("CommandButton")};
};

}  // namespace quillo::template_
