#pragma once
// LibraryComboBox: the search dialog's library list as the catalogue source
// fills it (ILibraryComboBox): a list-only drop-down, unsorted, its entries
// in the order they are added. Adding selects nothing; writing the text
// selects that entry, and the dialog's Click handling of the list runs at
// once, inside the call.
//
//     auto box = std::make_shared<LibraryComboBox>(comboOfTheDialog);
//     box->AddItem("Library of Congress");
//     box->setText("Library of Congress");   // selected: Click has run
//
// A text that is no entry of the list is error 383, as a list-only box
// answered ("'Text' property is read-only").
#include "search/sources/ILibraryComboBox.h"

#include <QComboBox>
#include <QPointer>

namespace quillo::search {

class LibraryComboBox : public ILibraryComboBox {
public:
    // Makes `combo` a list-only, unsorted drop-down.
    explicit LibraryComboBox(QComboBox* combo);

    void AddItem(const QString& text) override;
    void setText(const QString& text) override;

    QComboBox* widget() const { return combo_; }

private:
    QComboBox& combo() const;

    QPointer<QComboBox> combo_;
};

}  // namespace quillo::search
