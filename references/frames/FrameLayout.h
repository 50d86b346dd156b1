#pragma once
// Building blocks of the entry frames' layouts: labels, text boxes, lists,
// check boxes and option buttons placed at their designed twips, with the
// Tag, Name, caption and tool tip the layout tables give them.
//
// The forms' font (forms::tahoma) can be wider than the designed face where
// Tahoma is not installed; a label or button whose caption does not fit its
// designed width takes the width it needs, growing to the right (to the left
// for a right-aligned label, and moving left where it would pass the
// frame's right edge), so that no caption is cut.
//
//     QLabel* l = frames::layoutLabel(this, "Label1", "Author", 0, 60, 495, 195);
//     QLineEdit* t = frames::layoutTextBox(this, "Author,author", "Author of the work", 795, 0, 3675, 315);
//
// A frame keeps its text boxes and labels in tables of rows, laid out in
// table order; a row's group picks its parent from the list handed over
// (0 the frame itself, 1 the first group box, ...):
//
//     const TextBoxRow kBoxes[] = {{0, "Author,author", "Author(s)", 780, 0, 3735, 315},
//                                  {3, "Recipient,key", "The recipient", 1660, 240, 4680, 315, 1}};
//     layoutTextBoxes(kBoxes, {this, recipientGroup}, boxes_);     // boxes_[0], boxes_[3]
#include "platform/forms/Captions.h"

#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quillo::frames {

// The tool tip of every frame's keywords box but the e-mail's.
inline constexpr const char* kKeywordsToolTip = "Enter search keywords to find this entry, separated by commas.  The "
                                                "author and title will automatically be added for you.";

// A text box of a frame's table: its TextBox index, Tag and tool tip, its
// designed box in twips and its group.
struct TextBoxRow {
    int index;
    const char* tag;
    const char* toolTip;
    int left, top, width, height;
    int group = 0;
};

// A label of a frame's table: its Name and caption, its designed box in
// twips, its group and whether its caption is aligned right.
struct LabelRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    int group = 0;
    bool alignRight = false;
};

QLabel* layoutLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                    bool alignRight = false);
QLineEdit* layoutTextBox(QWidget* parent, const QString& tag, const QString& toolTip, int left, int top, int width,
                         int height);
// A drop-down list from which an item is chosen (nothing can be typed).
QComboBox* layoutList(QWidget* parent, const QString& tag, const QString& toolTip, int left, int top, int width,
                      int height);
QCheckBox* layoutCheckBox(QWidget* parent, const QString& tag, const QString& caption, const QString& toolTip, int left,
                          int top, int width, int height);
QRadioButton* layoutOption(QWidget* parent, const QString& tag, const QString& caption, int left, int top, int width,
                           int height);

// A group box (a VB frame control) named `name` with its caption; the
// controls laid out inside it take it as parent and place themselves
// relative to it.
QGroupBox* layoutGroup(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                       int height);

// The rows of a table in table order, each on `parents[row.group]`: the
// text boxes go into `boxes` under their index; the labels come back in
// table order.
void layoutTextBoxes(std::span<const TextBoxRow> rows, std::initializer_list<QWidget*> parents,
                     QMap<int, QLineEdit*>& boxes);
QList<QLabel*> layoutLabels(std::span<const LabelRow> rows, std::initializer_list<QWidget*> parents);

// Widens a label or button to its caption when the font makes it wider
// than the designed box (see above).
using forms::fitCaption;

}  // namespace quillo::frames
