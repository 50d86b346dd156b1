// The model comparison table: eight nested models with their chi-square,
// normed and parsimonious fit indices, and after each "Difference between"
// line the chi-square difference and NFI change against an earlier model.
// Every chi-square carries the significance mark.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableModelComparison", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableModelComparison::layout() const
{
    using namespace tablerows;
    // The two rows between successive models: the "Difference between"
    // line, then the comparison's label, the three model columns skipped
    // and the difference columns.
    const styles::TableRowSteps differenceLine = {TableStep::cells({"    Difference between"})};
    const auto comparison = [](const char* label, const char* chiSquaredDiff, const char* nfiChange) {
        return styles::TableRowSteps{TableStep::cells({label}), TableStep::skip(3),
                                     TableStep::cells({chiSquaredDiff, nfiChange})};
    };
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Fit Indices for Nested Sequence of Cross-Sectional Models"),
        .rows =
            {
                {TableStep::rule(columns(), kSpaceAfter),
                 TableStep::cells({"Model", "chi_squared", "NFI", "PFI", "chi_squared_diff", "delta_NFI"})},
                {TableStep::cells({"1. Alder (1977)"})},
                {TableStep::cells({"    measurement model", "  443.18|*", ".92", ".67"})},
                {TableStep::cells({"2. Quit & search intentions", "  529.79|*", ".89", ".69"})},
                differenceLine,
                comparison("    Model 2 & Model 1", "     86.61|*", ".03"),
                {TableStep::cells({"3. Search intentions &"})},
                {TableStep::cells({"    thoughts of quitting", "  519.12|*", ".90", ".69"})},
                differenceLine,
                comparison("    Model 3 & Model 1", "     75.94|*", ".02"),
                {TableStep::cells({"4. Intentions to quit &"})},
                {TableStep::cells({"    thoughts of quitting", "  546.64|*", ".89", ".69"})},
                differenceLine,
                comparison("    Model 4 & Model 1", "    103.46|*", ".03"),
                {TableStep::cells({"5. One withdrawal cognition", "  616.34|*", ".87", ".69"})},
                differenceLine,
                comparison("    Model 5 & Model 1", "    173.16|*", ".05"),
                {TableStep::cells({"6. Baines & Cole (1991)"})},
                {TableStep::cells({"    structural model", "  754.07|*", ".84", ".71"})},
                differenceLine,
                comparison("    Model 6 & Model 5", "    137.73|*", ".03"),
                {TableStep::cells({"7. Structural null model", "2,741.49|*", ".43", ".33"})},
                differenceLine,
                comparison("    Model 7 & Model 6", "  1,987.42|*", ".41"),
                {closingRule(columns()), TableStep::cells({"8. Null model", "3,849.07|*"})},
            },
        .notes =
            {
                {QStringLiteral("This model comparison table example is from APA 3.69, pg. 166. NFI = normed fit "
                                "index; PFI = parsimonious fit index."),
                 true},
                {QStringLiteral("*|p| < .05."), false},
            },
    };
    return table;
}

}  // namespace quillo::apa
