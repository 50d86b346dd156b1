#include "search/form/LibraryComboBox.h"

#include "platform/automation/Error.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"

namespace quillo::search {

namespace {

constexpr int kTextReadOnly = 383;

}  // namespace

LibraryComboBox::LibraryComboBox(QComboBox* combo) : combo_(combo)
{
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::NoInsert);
}

QComboBox& LibraryComboBox::combo() const
{
    if (!combo_)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *combo_;
}

void LibraryComboBox::AddItem(const QString& text) { forms::addItem(&combo(), text); }

void LibraryComboBox::setText(const QString& text)
{
    const int index = combo().findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw Error(kTextReadOnly, QStringLiteral("'Text' property is read-only"), QString::fromLatin1(kLibraryName));
    forms::setListIndex(&combo(), index);
}

}  // namespace quillo::search
