#pragma once
// IOutputTemplateImplementor: what fills the items of an output template at
// each render. The part templates and the citation template fill their own
// items; the whole-reference template hands a style library's reference
// class. The engine passes its own item arrays: the implementor writes the
// text of each plain item into `items` and adds phrases to the empty
// formatted text of each formatted item, leaving items with nothing to show
// empty.
//
//     bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
//                                QList<IFormattedStringPtr>& formattedItems, bool) override
//     {
//         items[0] = author;
//         formattedItems[2]->add(title, 1);
//         return false;                 // true: render nothing
//     }
#include "references/interfaces/IFormattedString.h"

#include <QList>
#include <QStringList>

namespace quillo::reference {

class IOutputTemplateImplementor {
public:
    virtual ~IOutputTemplateImplementor() = default;
    // Sets the checking flags (indices 0 to the number of elements added) of
    // the elements whose check rows it wants; the whole-reference template
    // calls it when an element was added with the callback key. Doing
    // nothing is the default.
    virtual void initChecking(QList<bool>& checkingArray) { Q_UNUSED(checkingArray); }
    // True tells the engine that nothing is to be rendered.
    virtual bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                                       bool shortenedVersion) = 0;
};

}  // namespace quillo::reference
