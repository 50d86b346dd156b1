#pragma once
// What the Turabian reference classes share to describe their kind's
// templates: a template's items kept as data (one ItemRows per Add, in index
// order) and the typed access to the formatter settings and the templates
// they hold. Internal to the Turabian library.
//
//     static const std::vector<ItemRows> table = {
//         {0, false, QString(), rows({{"", ", ", "."}})},
//         {1, true, QString(), rows({{"", "."}})},
//     };
//     declare(settings->ShortenedReferenceOutputTemplate(), lastItem(1), table);
//
// An item i of a template whose last index is m has rows of m + 2 - i
// separators: position 0 before the item when it comes first, position k
// before the next non-blank item i + k, the last position at the end. Rows,
// back to back: one (both forms), two (bibliography then note; with a
// checking key: unchecked then checked) or, with a checking key, four
// (bibliography, note, checked bibliography, checked note).
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/turabian/Library.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quillo::turabian {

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

// The object as the interface the caller needs: a missing object is error 91,
// one of another class the type mismatch 13.
template <class T>
std::shared_ptr<T> typedObject(const ObjectPtr& object)
{
    if (!object)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw Error::typeMismatch(QString::fromLatin1(kLibraryName));
    return typed;
}

inline std::shared_ptr<reference::IFormatterSettings> settingsOf(const ObjectPtr& formatterSettings)
{
    return typedObject<reference::IFormatterSettings>(formatterSettings);
}

// Reset's options with the last item index and the defaults otherwise (no
// blank texts, no page item).
inline reference::ModelResetOptions lastItem(int maxElementIndex)
{
    reference::ModelResetOptions options;
    options.maxElementIndex = maxElementIndex;
    return options;
}

// Resets the template and adds the items in the table's order.
inline void declare(const ObjectPtr& templ, const reference::ModelResetOptions& options,
                    const std::vector<ItemRows>& items)
{
    auto model = typedObject<reference::IOutputTemplateModel>(templ);
    model->Reset(options);
    for (const ItemRows& item : items)
        model->Add(item.index, item.isFormatted, item.checkingKey, item.separators);
}

// Adds the items to a template already reset (the citation template's inner one).
inline void addRows(reference::IOutputTemplateModel& model, const std::vector<ItemRows>& items)
{
    for (const ItemRows& item : items)
        model.Add(item.index, item.isFormatted, item.checkingKey, item.separators);
}

// The plain or formatted item of the engine's arrays: an index outside them
// is error 9, an empty formatted item error 91.
inline QString& plainItem(QStringList& items, int index)
{
    if (index < 0 || index >= items.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return items[index];
}

inline reference::IFormattedString& formattedItem(QList<reference::IFormattedStringPtr>& formattedItems, int index)
{
    if (index < 0 || index >= formattedItems.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    if (!formattedItems[index])
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *formattedItems[index];
}

}  // namespace quillo::turabian
