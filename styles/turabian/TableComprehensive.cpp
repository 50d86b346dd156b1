#include "styles/turabian/TableComprehensive.h"

#include "platform/automation/RequiredAs.h"
#include "styles/turabian/Library.h"

namespace quillo::turabian {

namespace {

void dumpNothing(LibraryContext&, DumpVariables&) {}
const Module kModule("TableComprehensive", dumpNothing);

std::shared_ptr<styles::ITableGenerator> generator(const ObjectPtr& Table)
{
    if (!Table)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto g = requiredAs<styles::ITableGenerator>(
        Table, CastErrors::alike(CastError::NotSupported, kLibraryName, "TypeIntoSelectedCell"));
    return g;
}

// A three-cell row: the stub and the first year's two figures, then each
// further year's two figures after its spacer column.
void threeCells(styles::ITableGenerator& t, const QStringList& cells)
{
    t.TypeIntoSelectedCell(cells.mid(0, 3));
    t.MoveRight();
    t.TypeIntoSelectedCell(cells.mid(3, 2));
    t.MoveRight();
    t.TypeIntoSelectedCell(cells.mid(5, 2));
}

}  // namespace

void TableComprehensive::initTableSpecificMetadata(StringArray& metadata)
{
    Frame f(context(), kModule, "initTableSpecificMetadata", {}, this);
    f.run([&] {
        metadata(4) = QStringLiteral("2");
        metadata(1) = QString::number(columns());
        metadata(2) = QStringLiteral("14");
        metadata(0) = QStringLiteral("Election results in Gotefrith Province, 1950-60");
    });
}

void TableComprehensive::AddRow(qint16 row, const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddRow", {{"row", row}}, this);
    f.run([&] {
        if (row < 1 || row > 14)
            return;
        auto g = generator(Table);
        auto& t = *g;
        switch (row) {
        case 1:
            for (const char* year : {"1950", "1956", "1960"}) {
                t.MoveRight();
                t.AddSpanner(QString::fromLatin1(year), 2, true, false);
            }
            break;
        case 2:
            t.UnderLineRow(columns(), true);
            threeCells(t, {QStringLiteral("Party"), QStringLiteral("% of vote"), QStringLiteral("Seats won"),
                           QStringLiteral("% of vote"), QStringLiteral("Seats won"), QStringLiteral("% of vote"),
                           QStringLiteral("Seats won")});
            break;
        case 3:
            t.MoveRight();
            t.AddSpanner(QStringLiteral("Provincial Assembly"), qint16(columns() - 1), false, true);
            break;
        case 4:
            threeCells(t, {"Conservative", "  35.5", "  47", "  26.0", "  37", "  30.9", "  52"});
            break;
        case 5:
            threeCells(t, {"Socialist", "  12.4", "  18", "  27.1", "  44", "  24.8", "  39"});
            break;
        case 6:
            threeCells(t, {"Christian Democrat", "  49.2", "  85", "  41.2", "  68", "  39.2", "  59"});
            break;
        case 7:
            t.UnderLineRow(columns(), false);
            threeCells(t, {"Other", "    2.9", "    0", "    5.7", "   1|a", "    5.1", "    0"});
            break;
        case 8:
            threeCells(t, {"  Total", "100.0", "150", "100.0", "150", "100.0", "150"});
            break;
        case 9:
            t.MoveRight();
            t.AddSpanner(QStringLiteral("National Assembly"), qint16(columns() - 1), false, true);
            break;
        case 10:
            threeCells(t, {"Conservative", "  36.2", "    4", "  23.8", "    3", "  28.3", "    3"});
            break;
        case 11:
            threeCells(t, {"Socialist", "  13.5", "    1", "  27.3", "    3", "  24.1", "    2"});
            break;
        case 12:
            threeCells(t, {"Christian Democrat", "  52.1", "    7", "  42.8", "    6", "  46.4", "    8"});
            break;
        case 13:
            t.UnderLineRow(columns(), false);
            threeCells(t, {"Other", "    1.8", "    0", "    6.1", "    0", "    1.2", "    0"});
            break;
        case 14:
            t.UnderLineRow(columns(), false);
            threeCells(t, {"  Total", "100.0", "  12", "100.0", "  12", "100.0", " 13|b"});
            break;
        default:
            break;
        }
    });
}

void TableComprehensive::AddTableNotes(const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddTableNotes", {}, this);
    f.run([&] {
        auto g = generator(Table);
        g->AddTableNote(QStringLiteral("This table example is from Turabian 26.2, pg. 363."), true);
        g->AddTableNote(
            QStringLiteral(
                "|a|This seat was won by a Radical Socialist, who became a member of the Conservative coalition."),
            false);
        g->AddTableNote(
            QStringLiteral("|b|Reappointment in 1960 gave Gotefrith an additional seat in the National Assembly."),
            false);
    });
}

}  // namespace quillo::turabian
