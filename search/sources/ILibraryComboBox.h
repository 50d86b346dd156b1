#pragma once
// ILibraryComboBox: the search form's library box as the catalogue source
// fills it: a list-only drop-down that keeps its entries in the order they
// are added. Setting the text selects that entry, and the form's selection
// handler runs at once, inside the call.
//
//     box->AddItem(QStringLiteral("Library of Congress"));
//     box->setText(QStringLiteral("Library of Congress"));   // selected; the handler has run
#include <QString>

#include <memory>

namespace quillo::search {

class ILibraryComboBox {
public:
    virtual ~ILibraryComboBox() = default;
    virtual void AddItem(const QString& text) = 0;
    virtual void setText(const QString& text) = 0;
};

using ILibraryComboBoxPtr = std::shared_ptr<ILibraryComboBox>;

}  // namespace quillo::search
