#pragma once
// A table generator that records what a style's sample-table template asks
// of it, one readable line per call, for comparing with a table of the
// expected calls. It also counts the row's columns the way the real
// generator does: a skip adds its count, a spanner its width and each typed
// text one; a rule adds nothing.
//
//     auto g = std::make_shared<RecordingTableGenerator>();
//     table->AddRow(1, g);   // g->calls: {"underline 4 0 0", "type [Year][...]"}, g->column 4
#include "platform/automation/Object.h"
#include "styles/interface/TableTemplate.h"

#include <QMap>
#include <QStringList>

namespace quillo::test {

struct RecordingTableGenerator : Object, styles::ITableGenerator {
    QStringList calls;
    // The row's column count since the generator was made or last cleared.
    qint32 column = 0;
    // Each typed text by the column it went into, from 1.
    QMap<qint32, QString> cellAt;

    // Forgets the calls and the column count, as for a new row.
    void clear()
    {
        calls.clear();
        column = 0;
        cellAt.clear();
    }

    void MoveRight(qint16 count) override
    {
        calls << QStringLiteral("right %1").arg(count);
        column += count;
    }
    void UnderLineRow(qint16 columns, bool addSpaceAfter, bool thickerLine) override
    {
        calls << QStringLiteral("underline %1 %2 %3").arg(columns).arg(addSpaceAfter).arg(thickerLine);
    }
    void AddSpanner(const QString& title, qint16 columns, bool underline, bool addSpaceBeforeAfter, bool bold) override
    {
        calls << QStringLiteral("spanner %1 %2 %3 %4 %5")
                     .arg(title)
                     .arg(columns)
                     .arg(underline)
                     .arg(addSpaceBeforeAfter)
                     .arg(bold);
        column += columns;
    }
    void BoldTypeIntoSelectedCell(const QStringList& texts) override { typed(QStringLiteral("bold"), texts); }
    void TypeIntoSelectedCell(const QStringList& texts) override { typed(QStringLiteral("type"), texts); }
    void TypeIntoSelectedCellLeftJustify(const QStringList& texts) override { typed(QStringLiteral("left"), texts); }
    void AddTableNote(const QString& note, bool generalNote, bool hangingIndent) override
    {
        calls << QStringLiteral("note %1 %2 %3").arg(note).arg(generalNote).arg(hangingIndent);
    }

private:
    void typed(const QString& kind, const QStringList& texts)
    {
        calls << kind + QStringLiteral(" [") + texts.join(QStringLiteral("][")) + QStringLiteral("]");
        for (const QString& text : texts)
            cellAt.insert(++column, text);
    }
};

}  // namespace quillo::test
