#include "references/editors/NameBoxes.h"

#include "platform/forms/ControlEvents.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace quillo::template_ {

void NameBoxes::add(int index, QLineEdit* box, QLabel* label)
{
    boxes_.at(size_t(index)) = box;
    labels_.at(size_t(index)) = label;
}

NameBoxes::Outcome NameBoxes::enableNext(int index, bool enable)
{
    const int next = index + 1;
    if (!enable) {
        for (int k = next; k < kCount; ++k)
            box(k)->setEnabled(false);
        for (int k = next; k < kCount; ++k)
            label(k)->setEnabled(false);
        return Outcome::Closed;
    }
    box(next)->setEnabled(true);
    label(next)->setEnabled(true);
    if (box(next)->text().isEmpty())
        return Outcome::NextEmpty;
    // Down the column, up to and including the first empty box.
    for (int k = next + 1; k < kCount; ++k) {
        box(k)->setEnabled(true);
        label(k)->setEnabled(true);
        if (box(k)->text().isEmpty())
            return Outcome::StoppedAtEmpty;
    }
    return Outcome::AllFilled;
}

void NameBoxes::fillBelowFirst(const StringArray& names)
{
    for (int i = 1; i < kCount; ++i) {
        const bool held = names.hasStorage() && i >= names.lBound() && i <= names.uBound();
        forms::setText(box(i), held ? names(i) : QString());
    }
}

StringArray NameBoxes::texts() const
{
    StringArray values(0, kCount - 1);
    for (int i = 0; i < kCount; ++i)
        values(i) = box(i)->text();
    return values;
}

void NameBoxes::keepUnshown(const StringArray& every)
{
    unshown_.clear();
    if (!every.hasStorage())
        return;
    // Positions 6 to n - 2: after the sixth box's name, before the last.
    for (int i = std::max(kCount - 1, every.lBound()); i < every.uBound(); ++i)
        unshown_ << every(i);
}

StringArray NameBoxes::names() const
{
    QStringList values;
    for (int i = 0; i < kCount - 1; ++i)
        values << box(i)->text();
    if (std::none_of(values.cbegin(), values.cend(), [](const QString& name) { return name.isEmpty(); }))
        values << unshown_;
    values << box(kCount - 1)->text();
    return StringArray::fromList(values);
}

}  // namespace quillo::template_
