#pragma once
// NameBoxes: the column of seven name boxes, each with its label, that the
// author editor and the editor-list editor share. A box is usable only while
// every box above it holds a name: the enabling cascade runs after each
// change of boxes 1 to 6 and opens or closes the boxes below; texts of
// closed boxes stay where they are (the form shows them greyed out, and they
// do not count). The forms load a template's names into the column and hand
// them back to the template on OK, with the names of a list longer than
// seven that no box shows between box 6 and box 7.
//
//     NameBoxes boxes;
//     for (int i = 0; i < NameBoxes::kCount; ++i)
//         boxes.add(i, textBox(i), label(i));
//     // box 2 (index 1) now holds "Mary Jones", box 3 is empty:
//     boxes.enableNext(1, true);        // box 3 and its label open: NextEmpty
//     boxes.enableNext(1, false);       // boxes 3 to 7 and labels close: Closed
//
// The cascade after box `index` (0 to 5) changed, box index + 1 following it:
//
//     the box holds text, the next is empty    the next box and label open          NextEmpty
//     the box holds text, boxes index + 1 to   those boxes and box m + 1 open,      StoppedAtEmpty
//       m filled, box m + 1 empty (m < 7)        with their labels
//     the box holds text, all below filled     every box below and label open       AllFilled
//     the box is empty                         every box below and label closed     Closed
//
// The author editor's "more than seven authors" check follows the outcome:
// unchanged for NextEmpty, enabled for AllFilled, disabled otherwise.
#include "platform/automation/Variant.h"

#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;

namespace quillo::template_ {

class NameBoxes {
public:
    static constexpr int kCount = 7;

    enum class Outcome { NextEmpty, StoppedAtEmpty, AllFilled, Closed };

    // Box and label `index` (0 to 6) of the column.
    void add(int index, QLineEdit* box, QLabel* label);
    QLineEdit* box(int index) const { return boxes_.at(size_t(index)); }
    QLabel* label(int index) const { return labels_.at(size_t(index)); }

    // The cascade after box `index` (0 to 5) changed; `enable` is whether
    // it holds text now.
    Outcome enableNext(int index, bool enable);

    // Writes names 2 to 7 of `names` (an array from 0, or one without
    // storage) into boxes 2 to 7 and empties the boxes after the last name,
    // in order from box 2, through the boxes' change handling. Box 1 is the
    // caller's: the forms decorate or set it at their own moment.
    void fillBelowFirst(const StringArray& names);
    // The seven texts as they stand, enabled or not, indexed 0 to 6.
    StringArray texts() const;
    // Keeps the names of `every` (every name of the list, from 0) that no box
    // shows: a list of more than seven shows its first six and its last, and
    // the names between them wait here to be written back.
    void keepUnshown(const StringArray& every);
    // The names to write back, from 0: boxes 1 to 6, then, when all six hold
    // a name, the names no box shows, then box 7; a template takes them up
    // to the first empty one.
    StringArray names() const;

private:
    std::array<QLineEdit*, kCount> boxes_{};
    std::array<QLabel*, kCount> labels_{};
    QStringList unshown_;
};

}  // namespace quillo::template_
