#pragma once
// What every style's reference classes share to describe their kind's
// templates: a template's items kept as data (one ItemRows per Add, in
// index order) and typed access to the formatter settings, the templates
// and the engine's item arrays, each failure raised with the style's
// library as its source.
//
//     static const std::vector<ItemRows> table = {
//         {0, false, QString(), rows({{"", ". ", ". Print."}})},
//         {1, true, QString(), rows({{"", ". Print."}})},
//     };
//     declare(settings->outputTemplate(), lastItem(1), table, source);
//
// An item i of a template whose last index is m has rows of m + 2 - i
// separators: position 0 before the item when it comes first, position k
// before the next non-blank item i + k, the last position at the end. Rows
// stand back to back: one (both forms), two (bibliography then note; with a
// checking key: unchecked then checked) or, with a checking key, four.
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quillo::styles {

// What a style throws for a template or settings object that is missing (91)
// or of another class (the type mismatch 13), from `source`.
inline CastErrors typedErrors(const QString& source)
{
    return {.source = source, .otherKind = CastError::TypeMismatch};
}

struct ItemRows {
    int index;
    bool isFormatted;
    QString checkingKey;
    QStringList separators;
};

// The rows of one item, back to back.
inline QStringList rows(std::initializer_list<QStringList> list)
{
    QStringList all;
    for (const QStringList& row : list)
        all += row;
    return all;
}

// Reset's options with the last item index and the defaults otherwise (no
// blank texts, no page item).
inline reference::ModelResetOptions lastItem(int maxElementIndex)
{
    reference::ModelResetOptions options;
    options.maxElementIndex = maxElementIndex;
    return options;
}

// Adds the items to a template already reset.
inline void addRows(reference::IOutputTemplateModel& model, const std::vector<ItemRows>& items)
{
    for (const ItemRows& item : items)
        model.Add(item.index, item.isFormatted, item.checkingKey, item.separators);
}

// Resets the template and adds the items in the table's order.
inline void declare(const std::shared_ptr<reference::IOutputTemplateModel>& templ,
                    const reference::ModelResetOptions& options, const std::vector<ItemRows>& items,
                    const QString& source)
{
    auto model = required(templ, typedErrors(source));
    model->Reset(options);
    addRows(*model, items);
}

// The plain or formatted item of the engine's arrays: an index outside them
// is error 9, an empty formatted item error 91.
inline QString& plainItem(QStringList& items, int index, const QString& source)
{
    if (index < 0 || index >= items.size())
        throw Error::subscriptOutOfRange(source);
    return items[index];
}

inline reference::IFormattedString& formattedItem(QList<reference::IFormattedStringPtr>& formattedItems, int index,
                                                  const QString& source)
{
    if (index < 0 || index >= formattedItems.size())
        throw Error::subscriptOutOfRange(source);
    if (!formattedItems[index])
        throw Error::objectNotSet(source);
    return *formattedItems[index];
}

}  // namespace quillo::styles
