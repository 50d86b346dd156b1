#include "paper/tables/TableSimple.h"

#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/RequiredAs.h"

namespace quillo::paper {

namespace {

const Module kModule("TableSimple");

styles::ITableGenerator& generatorOf(const ObjectPtr& Table)
{
    return *requiredAs<styles::ITableGenerator>(Table, CastErrors::alike(CastError::ObjectRequired, "TableSimple"));
}

}  // namespace

void TableSimple::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mColumns"), mColumns)(QStringLiteral("mBoldHeaders"), mBoldHeaders)(
        QStringLiteral("mNotesIndented"), mNotesIndented)(QStringLiteral("mThickLastBorder"), mThickLastBorder);
}

void TableSimple::initTableSpecificMetadata(StringArray& metadata)
{
    trap(context(), kModule, "initTableSpecificMetadata", {{"metadata", metadata}}, this, [&] {
        mColumns = vb::CInt(Variant(metadata(1)));
        mBoldHeaders = !metadata(10).isEmpty();
        mNotesIndented = !metadata(11).isEmpty();
        mThickLastBorder = !metadata(12).isEmpty();
        metadata(4) = QString::number(1);
        metadata(2) = QString::number(5);
        // A narrow table gets a two-line title.
        metadata(0) = mColumns == 2 ? QStringLiteral("Title\r\n goes here") : QStringLiteral("Title goes here");
    });
}

void TableSimple::typeHeadings(styles::ITableGenerator& table, const QStringList& texts) const
{
    if (mBoldHeaders)
        table.BoldTypeIntoSelectedCell(texts);
    else
        table.TypeIntoSelectedCell(texts);
}

void TableSimple::AddRow(qint16 row, const ObjectPtr& Table)
{
    trap(context(), kModule, "AddRow", {{"row", row}, {"Table", Table}}, this, [&] {
        styles::ITableGenerator& table = generatorOf(Table);
        const QStringList headings{QStringLiteral("Substance"), QStringLiteral("Column2|a")};
        if (mColumns == 2) {
            switch (row) {
            case 1:
                table.UnderLineRow(mColumns, false);
                typeHeadings(table, headings);
                break;
            case 2:
                table.TypeIntoSelectedCell({QStringLiteral("Quartz"), QStringLiteral("2")});
                break;
            case 3:
                table.TypeIntoSelectedCell({QStringLiteral("Clay"), QStringLiteral("3")});
                break;
            case 4:
                table.TypeIntoSelectedCell({QStringLiteral("Sandrock"), QStringLiteral("4")});
                break;
            case 5:
                table.UnderLineRow(mColumns, false, mThickLastBorder);
                table.TypeIntoSelectedCell({QStringLiteral("Marble"), QStringLiteral("5")});
                break;
            default:
                break;
            }
            return;
        }
        // Rows 3 to 5: a rock, then i + 0, 1 or 2 for i from 2 to the last column.
        auto numbers = [&](const QString& rock, int offset) {
            table.TypeIntoSelectedCell({rock});
            for (qint32 i = 2; i <= mColumns; ++i)
                table.TypeIntoSelectedCell({QString::number(i + offset)});
        };
        switch (row) {
        case 1:
            table.MoveRight();
            table.AddSpanner(QStringLiteral("Column Spanner"), qint16(mColumns - 1), true, false, mBoldHeaders);
            break;
        case 2:
            table.UnderLineRow(mColumns, false);
            typeHeadings(table, headings);
            for (qint32 i = 3; i <= mColumns; ++i)
                typeHeadings(table, {QStringLiteral("Column") + QString::number(i)});
            break;
        case 3:
            numbers(QStringLiteral("Quartz"), 0);
            break;
        case 4:
            numbers(QStringLiteral("Clay"), 1);
            break;
        case 5:
            table.UnderLineRow(mColumns, false, mThickLastBorder);
            numbers(QStringLiteral("Sandrock"), 2);
            break;
        default:
            break;
        }
    });
}

void TableSimple::AddTableNotes(const ObjectPtr& Table)
{
    trap(context(), kModule, "AddTableNotes", {{"Table", Table}}, this, [&] {
        styles::ITableGenerator& table = generatorOf(Table);
        if (mNotesIndented) {
            table.AddTableNote(QStringLiteral("Source: General note goes here."), true, true);
            table.AddTableNote(QStringLiteral("\ta. Specific note goes here."), false);
        } else {
            table.AddTableNote(QStringLiteral("General note goes here."), true);
            table.AddTableNote(QStringLiteral("|a|Specific note goes here."), false);
        }
    });
}

}  // namespace quillo::paper
