#include "styles/ama/TableComprehensive.h"

#include "platform/automation/RequiredAs.h"
#include "styles/ama/Library.h"

namespace quillo::ama {

namespace {

void dumpNoTableState(LibraryContext&, DumpVariables&) {}
const Module kModule("TableComprehensive", dumpNoTableState);

std::shared_ptr<styles::ITableGenerator> amaTableGenerator(const ObjectPtr& Table)
{
    if (!Table)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto g = requiredAs<styles::ITableGenerator>(
        Table, CastErrors::alike(CastError::NotSupported, kLibraryName, "TypeIntoSelectedCell"));
    return g;
}

// One call of the generator while a row is written.
struct TableStep {
    enum Kind { Right, Rule, Spanner, Bold, Plain } kind;
    QStringList texts{};  // the spanner's title, or the cells' texts
    qint16 columns = 0;   // of a rule or a spanner
};

// The calls of rows 1 to 22, in order. Row 1 skips the label column and
// rules the four count columns before merging them under "No. (%)"; row 2
// rules all six columns first. Sub-rows begin with two blanks; the odds
// ratio is given for the smoking and body-mass groups only.
const QList<TableStep> kAmaRows[] = {
    {{TableStep::Right}, {TableStep::Rule, {}, 4}, {TableStep::Spanner, {"No. (%)"}, 4}},
    {{TableStep::Rule, {}, 6},
     {TableStep::Bold, {"Characteristics"}},
     {TableStep::Spanner, {"Cases (n = 555)"}, 2},
     {TableStep::Spanner, {"Controls (n = 2062)"}, 2},
     {TableStep::Bold, {"OR (95% CI)"}}},
    {{TableStep::Plain, {"Sex"}}},
    {{TableStep::Plain, {"  Female", "363", "65.4", "1378", "66.8"}}},
    {{TableStep::Plain, {"  Male", "192", "34.6", "684", "33.2"}}},
    {{TableStep::Plain, {"Age, y"}}},
    {{TableStep::Plain, {"  10-19", "68", "12.3", "235", "11.4"}}},
    {{TableStep::Plain, {"  20-29", "177", "31.9", "655", "31.8"}}},
    {{TableStep::Plain, {"  30-39", "134", "24.1", "514", "24.9"}}},
    {{TableStep::Plain, {"  40-49", "107", "19.3", "405", "19.6"}}},
    {{TableStep::Plain, {"  50-59", "48", "8.7", "175", "8.5"}}},
    {{TableStep::Plain, {"  60-69", "21", "3.8", "78", "3.8"}}},
    {{TableStep::Plain, {"Smoking status"}}},
    {{TableStep::Plain, {"  Nonsmoker", "184", "33.2", "728", "35.3", "1 [Reference]"}}},
    {{TableStep::Plain, {"  Smoker", "39", "7.0", "211", "10.2", "0.72 (0.49-1.06)"}}},
    {{TableStep::Plain, {"  Ex-smoker", "27", "4.9", "119", "5.8", "0.89 (0.56-1.42)"}}},
    {{TableStep::Plain, {"  Unknown", "305", "55.0", "1004", "48.7", "1.21 (0.97-1.50)"}}},
    {{TableStep::Plain, {"Body mass index"}}},
    {{TableStep::Plain, {"  < 24", "207", "37.3", "747", "36.2", "1 [Reference]"}}},
    {{TableStep::Plain, {"  24-28", "112", "20.2", "399", "19.4", "1.01 (0.77-1.32)"}}},
    {{TableStep::Plain, {"  > 28", "69", "12.4", "318", "15.4", "0.85 (0.62-1.17)"}}},
    {{TableStep::Plain, {"  Unknown", "167", "30.1", "598", "29.0", "1.03 (0.81-1.32)"}}},
};
constexpr qint16 kAmaRowCount = qint16(std::size(kAmaRows));

}  // namespace

void TableComprehensive::initTableSpecificMetadata(StringArray& metadata)
{
    Frame f(context(), kModule, "initTableSpecificMetadata", {}, this);
    f.run([&] {
        metadata(4) = QStringLiteral("2");  // heading rows
        metadata(1) = QString::number(columns());
        metadata(2) = QString::number(kAmaRowCount);
        // A line break inside the title; the superscript note letter after "|".
        metadata(0) =
            QStringLiteral("Characteristics of Cases of Nonfatal Suicidal Behavior and\r\nMatched Controls|a");
    });
}

void TableComprehensive::AddRow(qint16 row, const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddRow", {{"row", row}}, this);
    f.run([&] {
        if (row < 1 || row > kAmaRowCount)
            return;
        auto t = amaTableGenerator(Table);
        for (const TableStep& step : kAmaRows[row - 1]) {
            switch (step.kind) {
            case TableStep::Right:
                t->MoveRight(1);
                break;
            case TableStep::Rule:
                t->UnderLineRow(step.columns, false);
                break;
            case TableStep::Spanner:
                t->AddSpanner(step.texts.first(), step.columns, false, false, true);
                break;
            case TableStep::Bold:
                t->BoldTypeIntoSelectedCell(step.texts);
                break;
            case TableStep::Plain:
                t->TypeIntoSelectedCell(step.texts);
                break;
            }
        }
    });
}

void TableComprehensive::AddTableNotes(const ObjectPtr& Table)
{
    Frame f(context(), kModule, "AddTableNotes", {}, this);
    f.run([&] {
        auto t = amaTableGenerator(Table);
        t->AddTableNote(QStringLiteral("Abbreviation: CI, confidence interval."), false, false);
        // The straight quotation marks around the rule's name are the text's own.
        t->AddTableNote(QStringLiteral("|a|This table example conforms to AMA Example T8 on pg. 91, and the \"do not "
                                       "draw lines\" rule of AMA 4.1.9 on pg 90 and 97."),
                        false, false);
    });
}

}  // namespace quillo::ama
