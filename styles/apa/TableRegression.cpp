// The regression table: two hierarchical steps as left-aligned headings,
// their predictors indented below with B, SE B and beta; the significant
// betas carry the mark the second note explains.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableRegression", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableRegression::layout() const
{
    using namespace tablerows;
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Summary of Hierarchical Regression Analysis for Variables Predicting\r\n Adult "
                                "Daughters' Belief in Paternalism (N = 46)"),
        .rows =
            {
                {TableStep::rule(columns(), kSpaceAfter), TableStep::cells({"Variable", "B", "SE B", "beta"})},
                {TableStep::cells({"Step 1"})},
                {TableStep::cells({"  Daughter's education", "-5.89", "1.93", "   -.41|*"})},
                {TableStep::cells({"  Mother's age", " 0.67", "0.31", "    .21|*"})},
                {TableStep::cells({"Step 2"})},
                {TableStep::cells({"  Daughter's education", "-4.73", "1.88", "   -.33"})},
                {TableStep::cells({"  Mother's age", " 0.36", "0.28", "    .11"})},
                {TableStep::cells({"  Attitude toward elders", "-1.42", "0.39", "   -.48|*"})},
                {TableStep::cells({"  Affective feelings", " 1.29", "0.38", "    .44|*"})},
                {closingRule(columns()), TableStep::cells({"  Dogmatism", "-0.23", "0.18", "   -.15"})},
            },
        .notes =
            {
                {QStringLiteral("This regression table example is from APA 3.69, pg. 163. |R|2| = 0.26 for Step 1; "
                                "delta|R|2| = .25 for Step 2 (|p|s < .05)."),
                 true},
                {QStringLiteral("*|p| < .05."), false},
            },
    };
    return table;
}

}  // namespace quillo::apa
