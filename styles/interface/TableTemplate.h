#pragma once
// A style's sample-table template and what it asks of the paper library's
// table generator while the generator drives it: the generator creates the
// Word table from the metadata, calls `AddRow` for each body row with
// itself, and `AddTableNotes` for the notes row.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {

class ITableGenerator {
public:
    virtual ~ITableGenerator() = default;
    // Skips `count` cells that stay empty.
    virtual void MoveRight(qint16 count = 1) = 0;
    // A bottom rule under the `columns` cells from the selection on (1.5 pt
    // when thicker, else 0.25 pt), 6 pt after them with addSpaceAfter.
    virtual void UnderLineRow(qint16 columns, bool addSpaceAfter, bool thickerLine = false) = 0;
    // Merges `columns` cells from the selection on under `title`.
    virtual void AddSpanner(const QString& title, qint16 columns, bool underline, bool addSpaceBeforeAfter,
                            bool bold = false) = 0;
    // Each text fills one cell, left to right, in bold.
    virtual void BoldTypeIntoSelectedCell(const QStringList& texts) = 0;
    // Each text fills one cell, left to right, with the generator's cell
    // mark-up ("(n", "|", "--", symbol names, italic statistics symbols).
    virtual void TypeIntoSelectedCell(const QStringList& texts) = 0;
    // Left-aligns the cells about to be filled, without indents, then types.
    virtual void TypeIntoSelectedCellLeftJustify(const QStringList& texts) = 0;
    // One note paragraph in the note cell.
    virtual void AddTableNote(const QString& note, bool generalNote, bool hangingIndent = false) = 0;
};

class ITableTemplate {
public:
    virtual ~ITableTemplate() = default;
    // `metadata` is the generator's array, indices 0 to 12.
    virtual void initTableSpecificMetadata(StringArray& metadata) = 0;
    virtual void AddRow(qint16 row, const ObjectPtr& Table) = 0;
    virtual void AddTableNotes(const ObjectPtr& Table) = 0;
};

}  // namespace quillo::styles
