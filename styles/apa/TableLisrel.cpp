// The LISREL table: four measures as left-aligned group headings, their
// variables indented below with loading, standard error and uniqueness;
// each measure's first loading is fixed at .60 with no standard error.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableLisrel", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableLisrel::layout() const
{
    using namespace tablerows;
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral(
            "Factor Loadings and Uniqueness for Confirmatory Factor Model of Type A Behavior Pattern Variables"),
        .rows =
            {
                {TableStep::rule(columns(), kNoSpace),
                 TableStep::cells({"Measure and variable", "Unstandardized factor loading", "SE", "Uniqueness"})},
                {TableStep::cells({"SI--Speech Characteristics"})},
                {TableStep::cells({"  Loud and explosive", ".60", "--", ".32"})},
                {TableStep::cells({"  Rapid and accelerating", ".71", ".10", ".40"})},
                {TableStep::cells({"  Response latency", ".53", ".09", ".69"})},
                {TableStep::cells({"  Verbal competitiveness", ".63", ".04", ".29"})},
                {TableStep::cells({"SI--Answer Content"})},
                {TableStep::cells({"  Competitiveness", ".60", "--", ".54"})},
                {TableStep::cells({"  Speed", ".76", ".12", ".47"})},
                {TableStep::cells({"  Impatience", ".82", ".13", ".35"})},
                {TableStep::cells({"SI--Hostility"})},
                {TableStep::cells({"  Stylistic rating", ".60", "--", ".45"})},
                {TableStep::cells({"  Content rating", ".88", ".11", ".28"})},
                {TableStep::cells({"Activity Survey"})},
                {TableStep::cells({"  Variable 1", ".60", "--", ".52"})},
                {TableStep::cells({"  Variable 2", ".49", ".08", ".73"})},
                {TableStep::cells({"  Variable 3", ".67", ".09", ".56"})},
                {TableStep::cells({"  Variable 4", ".58", ".08", ".64"})},
                {closingRule(columns()), TableStep::cells({"  Variable 5", ".72", ".10", ".48"})},
            },
        .notes = {{QStringLiteral("This LISREL table example is from APA 3.69, pg. 164. Dashes indicate the standard "
                                  "error was not estimated. SI = Structured Interview."),
                   true}},
    };
    return table;
}

}  // namespace quillo::apa
