#pragma once
// When a control's Click or Change handler runs.
//
// A VB control ran its Click or Change handler whenever its value changed,
// whether the user changed it or code did; Qt emits different signals per
// widget, some only for the user (QAbstractButton::clicked), some also for
// code (QLineEdit::textChanged), and some for changes VB never reported
// (QComboBox selecting its first item on addItem). This file is the one place
// that decides it for each control kind. A form connects its handlers with
// onClick/onChange and changes values from code with the setters below, never
// with the widget's own setters, so that every form behaves alike:
//
// | control kind              | handler | runs when                                          |
// |---------------------------|---------|----------------------------------------------------|
// | command button            | Click   | the user clicks it; code calls press()             |
// | toggle button (a command  | Click   | its state changes, by the user or by setValue()    |
// | button made checkable     |         |                                                    |
// | before onClick)           |         |                                                    |
// | check box                 | Click   | its state changes, by the user or by setValue()    |
// |                           |         | (VB's values 0, 1 and 2, grayed: setCheckValue)    |
// | option button             | Click   | it becomes selected, by the user or by setValue(); |
// |                           |         | setValue(false) clears it, even inside its group   |
// | label                     | Click   | the user clicks it (press and release on it)       |
// | text box (one or more     | Change  | its text changes, by the user or by setText();     |
// | lines), plain QTextEdit   |         | setting the same text again runs nothing           |
// | rich text box             | Change  | every write of its text or RTF by code, the same   |
// | (RichTextBox.h)           |         | text again too; every edit of the user that        |
// |                           |         | changes its text; never colour, enabled, visible   |
// |                           |         | or font                                            |
// | list or drop-down list    | Click   | a different item becomes selected, by the user or  |
// |                           |         | by setListIndex(); addItem, removeItem and clear   |
// |                           |         | never select and run nothing                       |
// | editable combo box        | Change  | its edit text changes, by the user or by setText() |
// | history box (an editable  | Click   | an entry becomes selected, by the user or by       |
// | combo box made so with    |         | setListIndex(); its text changes with it, and      |
// | makeHistoryBox)           |         | Change does not run                                |
// |                           | Change  | the user types or setText() writes a new text; no  |
// |                           |         | entry is selected afterwards (ListIndex -1)        |
// | scroll bar, slider, spin  | Change  | its value changes, by the user or by setValue()    |
// | box                       |         |                                                    |
// | list view (ListView.h)    | Item-   | the user clicks a row or moves the selection with  |
// |                           | Click   | the keyboard; never when code selects a row        |
//
// The up-down (spin) control that a form steps itself is UpDown.h; GotFocus,
// LostFocus, MouseMove, DblClick and drops are at the end of this file.
#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QString;
class QTextEdit;
class QTreeWidgetItem;
class QWidget;

namespace quillo::forms {

class ListView;
class RichTextBox;

using Handler = std::function<void()>;
using ItemHandler = std::function<void(QTreeWidgetItem* item)>;

// Click handlers.
void onClick(QAbstractButton* button, Handler handler);  // command or toggle button
void onClick(QCheckBox* box, Handler handler);
void onClick(QRadioButton* option, Handler handler);
void onClick(QComboBox* list, Handler handler);
void onClick(QListWidget* list, Handler handler);
void onClick(QLabel* label, Handler handler);
// The row the user clicked, or the row a key (an arrow, Home, End, a typed
// letter) made the selected one. A filter the form installs on the list
// after this one sees each key before the list handles it.
void onItemClick(ListView* list, ItemHandler handler);

// Change handlers.
void onChange(QLineEdit* text, Handler handler);
void onChange(QPlainTextEdit* text, Handler handler);
void onChange(QTextEdit* text, Handler handler);   // a plain QTextEdit: its plain text
void onChange(RichTextBox* box, Handler handler);  // rich text box (RichTextBox.h)
void onChange(QComboBox* combo, Handler handler);  // edit text of an editable combo
void onChange(QAbstractSlider* slider, Handler handler);
void onChange(QSpinBox* spin, Handler handler);

// Code "presses" a command button (VB: Value = True): its Click handler runs
// at once, enabled or not, as VB did.
void press(QAbstractButton* button);

// Values set by code, with the handlers the table above says.
void setValue(QCheckBox* box, bool checked);
// A check box's Value as VB numbers it: 0 clear, 1 ticked, 2 grayed (a
// grayed box counts as ticked). Setting another number is error 380.
int checkValue(const QCheckBox* box);
void setCheckValue(QCheckBox* box, int value);
void setValue(QRadioButton* option, bool selected);
void setValue(QAbstractButton* toggle, bool checked);  // toggle button
void setValue(QAbstractSlider* slider, int value);
void setValue(QSpinBox* spin, int value);
void setText(QLineEdit* text, const QString& value);
void setText(QPlainTextEdit* text, const QString& value);
void setText(QComboBox* combo, const QString& value);  // editable combo: its edit text
void setText(QTextEdit* text, const QString& value);   // a plain QTextEdit: replaces its text
void setText(RichTextBox* box, const QString& value);  // rich text box: replaces its text, Change runs

// The Text of any text control (text box, editable combo box, rich text
// box) and writing it with the Change handling above; error 438 for a
// control that has no Text.
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& value);

// GotFocus and LostFocus: the control takes or loses the keyboard focus
// within its window (the user tabbing or clicking into it, or code calling
// setFocus). A switch to another window and back runs neither, as in VB: a
// field keeps its focus while a popup beside the form is active.
void onGotFocus(QWidget* control, Handler handler);
void onLostFocus(QWidget* control, Handler handler);

// Removes every event hook of the controls below `root` (the handlers of
// this file): a form about to be destroyed hears no more of its controls.
void detachEventHooks(QWidget* root);

// Mouse moves over a control, with VB's arguments: the buttons held (1 left,
// 2 right, 4 middle), the shift keys (1 Shift, 2 Ctrl, 4 Alt) and the
// position in the control in twips. Runs on every move, buttons held or not.
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
void onMouseMove(QWidget* control, MouseHandler handler);
// A mouse button pressed on a control, and released again: the button
// (1 left, 2 right, 4 middle), the shift keys and the position in twips.
// The release reaches the control that had the press, wherever the pointer
// is then (VB's MouseUp); a Click (onClick of a label) needs press and
// release over it.
void onMouseDown(QWidget* control, MouseHandler handler);
void onMouseUp(QWidget* control, MouseHandler handler);

// A double-click in a rich text box, after the box's own selection of the
// word under the pointer (RichTextBox.h).
void onDblClick(RichTextBox* box, Handler handler);

// Drops, as a form that handles them itself sets them up.
// A control whose drops the form handles (VB's manual drop mode): the
// handler gets each dropped data object; the control itself takes nothing
// (a text box does not type the dropped text).
using DropHandler = std::function<void(const QMimeData* data)>;
void onDrop(QWidget* control, DropHandler handler);
// A text box, combo box or rich text box whose own text-drop handling is
// switched off: a drop on it goes on to the nearest enclosing control or form
// that takes drops (onDrop), instead of being typed into the field.
void leaveDropsToForm(QWidget* field);

// Lists (VB's ListIndex is -1 when nothing is selected).
int listIndex(const QComboBox* list);
void setListIndex(QComboBox* list, int index);
void setListIndex(QListWidget* list, int index);
void addItem(QComboBox* list, const QString& item);
void removeItem(QComboBox* list, int index);  // a removed selection leaves ListIndex -1
void clear(QComboBox* list);

// An editable combo box that keeps a sorted list of earlier texts: entries in
// the order of their upper-cased texts (as ListView compares them), nothing
// inserted when the user presses Enter, no completion while typing, and
// addItem changing neither the text nor the selection. Call before
// connecting its handlers.
void makeHistoryBox(QComboBox* combo);
// The caret's place in the edit text (VB's SelStart, from 0); setting it
// leaves nothing selected.
int selStart(const QComboBox* combo);
void setSelStart(QComboBox* combo, int position);

}  // namespace quillo::forms
