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
// | check box                 | Click   | its state changes, by the user or by setValue()    |
// | option button             | Click   | it becomes selected, by the user or by setValue()  |
// | text box (one or more lines) | Change | its text changes, by the user or by setText();  |
// |                           |         | setting the same text again runs nothing           |
// | list or drop-down list    | Click   | a different item becomes selected, by the user or  |
// |                           |         | by setListIndex(); addItem, removeItem and clear   |
// |                           |         | never select and run nothing                       |
// | editable combo box        | Change  | its edit text changes, by the user or by setText() |
// | scroll bar, slider, spin  | Change  | its value changes, by the user or by setValue()    |
#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QString;

namespace quillo::forms {

using Handler = std::function<void()>;

// Click handlers.
void onClick(QAbstractButton* button, Handler handler);   // command button
void onClick(QCheckBox* box, Handler handler);
void onClick(QRadioButton* option, Handler handler);
void onClick(QComboBox* list, Handler handler);
void onClick(QListWidget* list, Handler handler);

// Change handlers.
void onChange(QLineEdit* text, Handler handler);
void onChange(QPlainTextEdit* text, Handler handler);
void onChange(QComboBox* combo, Handler handler);        // edit text of an editable combo
void onChange(QAbstractSlider* slider, Handler handler);
void onChange(QSpinBox* spin, Handler handler);

// Code "presses" a command button (VB: Value = True): its Click handler runs
// at once, enabled or not, as VB did.
void press(QAbstractButton* button);

// Values set by code, with the handlers the table above says.
void setValue(QCheckBox* box, bool checked);
void setValue(QRadioButton* option, bool selected);
void setValue(QAbstractSlider* slider, int value);
void setValue(QSpinBox* spin, int value);
void setText(QLineEdit* text, const QString& value);
void setText(QPlainTextEdit* text, const QString& value);
void setText(QComboBox* combo, const QString& value);   // editable combo: its edit text

// Lists (VB's ListIndex is -1 when nothing is selected).
int listIndex(const QComboBox* list);
void setListIndex(QComboBox* list, int index);
void setListIndex(QListWidget* list, int index);
void addItem(QComboBox* list, const QString& item);
void removeItem(QComboBox* list, int index);            // a removed selection leaves ListIndex -1
void clear(QComboBox* list);

}  // namespace quillo::forms
