#pragma once
// The control model of VB forms on Qt widgets: what code that walks a form's
// controls by index asks of each one, whatever its Qt class. A control
// answers its kind name, its default value, its Parent (the user control or
// form it belongs to, never a group box in between), its Container (the
// group box that holds it, else that parent), its BackColor and an identity
// that only equality tests use.
//
//     QLineEdit* box = forms::textBox(frame);      // no 32,767-character cut
//     forms::controlKind(box);                      // "TextBox"
//     forms::setBackColor(box, forms::syscolor::InactiveBorder);
//     forms::stopMouseMoves(frame);                 // labels report no moves to the frame
#include "platform/forms/Appearance.h"

#include <QWidget>

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>

class QLineEdit;

namespace quillo::forms {

namespace syscolor {
// The system colour of inactive window borders (VB's vbInactiveBorder),
// which disabled text boxes show as their background.
constexpr qint32 InactiveBorder = qint32(0x8000000B);
}  // namespace syscolor

// ---- Kind and membership -------------------------------------------------

// VB's kind name of a control: "TextBox" (one-line QLineEdit), "ComboBox",
// "OptionButton" (QRadioButton), "CheckBox", "UpDown", "Label", "Frame"
// (a group box); any other widget answers its Qt class name.
QString controlKind(const QWidget* control);

// A user control or form: the widget that every control inside it names as
// its Parent.
void markAsParent(QWidget* userControl);
// The nearest enclosing widget marked as a parent; nullptr when none is.
QWidget* controlParent(const QWidget* control);
// The widget that directly holds the control: a group box, else the parent.
QWidget* controlContainer(const QWidget* control);

// ---- Values -------------------------------------------------------------

// VB's default member: a text box's or combo box's Text, an option button's
// Value ("True"/"False" as a bool), a check box's Value (0 unchecked,
// 1 checked, 2 greyed), a label's or group box's Caption; an invalid value
// for other kinds.
QVariant defaultValue(const QWidget* control);

// The value a rule reads from a control as text: a text box's or combo
// box's text, a check box's state "0", "1" or "2", an option button's
// "True" or "False"; "" for every other kind (labels, group boxes, spins).
QString valueText(const QWidget* control);

// Writes VB's default member as code does, so the control's Change or Click
// handler runs as ControlEvents.h says: a text box's or editable combo
// box's Text; a drop-down list selects the item of that exact text (error
// 383 when it has none); an option button or check box takes the value as
// a Boolean ("True", "False", a number; error 13 otherwise). Any other kind
// has no default member to write: error 438.
void setDefaultValue(QWidget* control, const QVariant& value);

// What a caller is given as a field's second control: a control of a form,
// or an object that stands in for one. The caller reads its default value
// and may write it back; a stand-in refuses the write (error 438).
class IDefaultMember {
public:
    virtual ~IDefaultMember() = default;
    virtual QVariant defaultValue() const = 0;
    virtual void setDefaultValue(const QVariant& value);
    // An equivalent object the caller may keep after the call that handed
    // this one over has returned (frames hand out objects on the stack).
    virtual std::shared_ptr<IDefaultMember> keep() const = 0;
};

// A control seen through IDefaultMember (nothing once the control is gone;
// a write then fails with error 91).
class ControlDefaultMember : public IDefaultMember {
public:
    explicit ControlDefaultMember(const QWidget* control);
    QVariant defaultValue() const override;
    void setDefaultValue(const QVariant& value) override;
    std::shared_ptr<IDefaultMember> keep() const override;
    QWidget* control() const { return control_; }

private:
    QPointer<QWidget> control_;
};

// Caption of a label, button (check box, option) or group box; setting it
// runs no handler.
QString caption(const QWidget* control);
void setCaption(QWidget* control, const QString& caption);

// ---- BackColor ----------------------------------------------------------

// The colour a control fills its background with, as a VB colour number
// (system colours through the palette); the control reports back the value
// it was given. A control whose BackColor was never set answers the window
// background colour.
void setBackColor(QWidget* control, qint32 color);
qint32 backColor(const QWidget* control);

// ---- Identity -----------------------------------------------------------

// A stable per-control number for equality tests: the control's 32-bit
// window handle (WindowHandles.h); 0 for no control.
qint32 identityOf(QWidget* control);

// ---- Text boxes ---------------------------------------------------------

// The longest text a text box keeps. QLineEdit cuts text at 32,767
// characters unless told otherwise; a text box of ours keeps whatever code
// or the user puts into it, line breaks (CR LF) included.
constexpr int kTextBoxMaxLength = 0x7FFFFFFF;
// A one-line text box with that maximum.
QLineEdit* textBox(QWidget* parent);
// Gives an existing line edit that maximum.
void keepWholeText(QLineEdit* box);

// ---- Mouse moves --------------------------------------------------------

// Qt hands a mouse move that a child ignores (a label, a group box, a check
// box) on to the child's parent; VB reported it to nobody. This stops that
// for every widget inside `userControl` (its own surface still gets the
// moves over its bare parts).
void stopMouseMoves(QWidget* userControl);

}  // namespace quillo::forms
