#pragma once
// A table generator that records what a style's sample-table template asks
// of it, one readable line per call, for comparing with a table of the
// expected calls.
//
//     auto g = std::make_shared<RecordingTableGenerator>();
//     table->AddRow(1, g);   // g->calls: {"underline 4 0 0", "type [Year][...]"}
#include "platform/automation/Object.h"
#include "styles/interface/TableTemplate.h"

#include <QStringList>

namespace quillo::test {

struct RecordingTableGenerator : Object, styles::ITableGenerator {
    QStringList calls;
    void MoveRight(qint16 count) override { calls << QStringLiteral("right %1").arg(count); }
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
    }
    void BoldTypeIntoSelectedCell(const QStringList& texts) override
    {
        calls << QStringLiteral("bold [") + texts.join(QStringLiteral("][")) + QStringLiteral("]");
    }
    void TypeIntoSelectedCell(const QStringList& texts) override
    {
        calls << QStringLiteral("type [") + texts.join(QStringLiteral("][")) + QStringLiteral("]");
    }
    void TypeIntoSelectedCellLeftJustify(const QStringList& texts) override
    {
        calls << QStringLiteral("left [") + texts.join(QStringLiteral("][")) + QStringLiteral("]");
    }
    void AddTableNote(const QString& note, bool generalNote, bool hangingIndent) override
    {
        calls << QStringLiteral("note %1 %2 %3").arg(note).arg(generalNote).arg(hangingIndent);
    }
};

}  // namespace quillo::test
