#include "styles/mla/TableComprehensive.h"

#include "platform/automation/RequiredAs.h"
#include "styles/mla/Library.h"

namespace quillo::mla {

namespace {

void dumpNothing(LibraryContext&, DumpVariables&) {}
const Module kModule("TableComprehensive", dumpNothing);

std::shared_ptr<styles::ITableGenerator> tableGenerator(const ObjectPtr& Table)
{
    if (!Table)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto g = requiredAs<styles::ITableGenerator>(
        Table, CastErrors::alike(CastError::NotSupported, kLibraryName, "TypeIntoSelectedCell"));
    return g;
}

// The heading row and the ten years, as typed (thousands separators kept).
const QStringList kRows[] = {
    {"Year", "Bachelor's Degrees", "Master's Degrees", "Doctor's Degrees"},
    {"1996-97", "13,053", "2,470", "793"},
    {"1997-98", "13,618", "2,367", "819"},
    {"1998-99", "14,163", "2,267", "757"},
    {"1999-2000", "14,186", "2,228", "804"},
    {"2000-01", "14,292", "2,244", "818"},
    {"2001-02", "14,236", "2,284", "780"},
    {"2002-03", "14,854", "2,256", "749"},
    {"2003-04", "15,408", "2,307", "743"},
    {"2004-05", "16,008", "2,517", "762"},
    {"2005-06", "16,762", "2,637", "777"},
};
constexpr qint16 kRowCount = qint16(std::size(kRows));

}  // namespace

void TableComprehensive::initTableSpecificMetadata(StringArray& metadata)
{
    Frame f(context(), kModule, "initTableSpecificMetadata", {}, this);
    f.run([&] {
        metadata(4) = QStringLiteral("1");
        metadata(1) = QString::number(columns());
        metadata(2) = QString::number(kRowCount);
        metadata(0) = QStringLiteral(
            "Degrees in Modern Foreign Languages and Literatures Conferred by Degree-Granting Institutions of Higher "
            "Education in the United States|a");
    });
}

void TableComprehensive::AddRow(qint16 row, const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddRow", {{"row", row}}, this);
    f.run([&] {
        if (row < 1 || row > kRowCount)
            return;
        auto t = tableGenerator(Table);
        // The heading row and the last row are ruled below, the rule laid
        // before the row's text is typed.
        if (row == 1 || row == kRowCount)
            t->UnderLineRow(columns(), false);
        t->TypeIntoSelectedCell(kRows[row - 1]);
    });
}

void TableComprehensive::AddTableNotes(const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddTableNotes", {}, this);
    f.run([&] {
        auto t = tableGenerator(Table);
        t->AddTableNote(QStringLiteral("Source: This table example is from the MLA Handbook 4.5, pg. 119."), true,
                        true);
        t->AddTableNote(
            QStringLiteral("\ta. These figures include degrees conferred in a single language or a combination of "
                           "modern foreign languages and exclude degrees in linguistics, Latin, classics, ancient and "
                           "Middle and Near Eastern biblical and Semitic languages, ancient and classical Greek, "
                           "Sanskrit and classical Indian languages, and sign language and sign language "
                           "interpretation."),
            false);
    });
}

}  // namespace quillo::mla
