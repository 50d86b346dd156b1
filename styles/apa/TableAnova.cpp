// The ANOVA table: two subject groups under centred spanners, each effect
// with its degrees of freedom, F ratio, eta and p, the error terms' mean
// squares in parentheses in the F column.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableAnova", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableAnova::layout() const
{
    using namespace tablerows;
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Analysis of Variance for Classical Conditioning"),
        .rows =
            {
                {TableStep::rule(columns(), kSpaceAfter), TableStep::cells({"Source", "df", "F", "eta", "p"})},
                {TableStep::spanner(QStringLiteral("Between subjects"), columns())},
                {TableStep::cells({"Anxiety (A)", "   2", "0.76", ".22", ".48"})},
                {TableStep::cells({"Shock (S)", "   1", "0.17", ".08", ".68"})},
                {TableStep::cells({"A X S", "   2", "0.50", ".14", ".61"})},
                {TableStep::rule(columns(), kNoSpace), TableStep::cells({"S within-group error", "  30", "(16.48)"})},
                {TableStep::spanner(QStringLiteral("Within subjects"), columns())},
                // The two marked F ratios are the ones the second note explains.
                {TableStep::cells({"Blocks (B)", "   1", "   3.27|**", ".38", ".00"})},
                {TableStep::cells({"B X A", "   2", "0.91", ".17", ".41"})},
                {TableStep::cells({"B X S", "   2", "  2.64|*", ".29", ".03"})},
                {TableStep::cells({"B X A X S", "   4", "1.06", ".21", ".38"})},
                {closingRule(columns()), TableStep::cells({"B X S within-group error", "120", "(1.31)"})},
            },
        .notes =
            {
                {QStringLiteral("This ANOVA table example is from APA 3.69, pg. 162. Values enclosed in parentheses "
                                "represent mean square errors. |S| = subjects."),
                 true},
                {QStringLiteral("*|p| < .05. **|p| < .01."), false},
            },
    };
    return table;
}

}  // namespace quillo::apa
