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
#include "platform/forms/Captions.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quillo::frames {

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

// Widens a label or button to its caption when the font makes it wider
// than the designed box (see above).
using forms::fitCaption;

}  // namespace quillo::frames
