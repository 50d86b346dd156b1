#pragma once
// What the Turabian reference classes share to describe their kind's
// templates: the style-neutral rows and typed access of
// styles/interface/TemplateRows.h, each failure raised with the Turabian
// library as its source. Internal to the Turabian library.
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
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/interface/TemplateRows.h"
#include "styles/turabian/Library.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quillo::turabian {

using styles::addRows;
using styles::ItemRows;
using styles::lastItem;
using styles::rows;

// A template or settings object that is missing is error 91, one of another
// class the type mismatch 13, from the Turabian library.
inline const CastErrors kTemplateErrors{.source = kLibraryName, .otherKind = CastError::TypeMismatch};

inline std::shared_ptr<reference::IFormatterSettings> settingsOf(const ObjectPtr& formatterSettings)
{
    return requiredAs<reference::IFormatterSettings>(formatterSettings, kTemplateErrors);
}

inline void declare(const std::shared_ptr<reference::IOutputTemplateModel>& templ,
                    const reference::ModelResetOptions& options, const std::vector<ItemRows>& items)
{
    styles::declare(templ, options, items, QString::fromLatin1(kLibraryName));
}

inline QString& plainItem(QStringList& items, int index)
{
    return styles::plainItem(items, index, QString::fromLatin1(kLibraryName));
}

inline reference::IFormattedString& formattedItem(QList<reference::IFormattedStringPtr>& formattedItems, int index)
{
    return styles::formattedItem(formattedItems, index, QString::fromLatin1(kLibraryName));
}

}  // namespace quillo::turabian
