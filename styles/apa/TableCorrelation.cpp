// The correlation table: each group under a spanner with its size, its
// subscales' correlations above a dashed diagonal, the cells below it
// skipped.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableCorrelation", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableCorrelation::layout() const
{
    using namespace tablerows;
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Intercorrelations Between\r\nSubscales for Students and Older Adults"),
        .rows =
            {
                {TableStep::rule(columns(), kNoSpace), TableStep::cells({"Subscale", "1", "2", "3", "4"})},
                {TableStep::spanner(QStringLiteral("Students (n = 200)"), columns())},
                {TableStep::cells({"1. Tranquility", "--", ".93", "-.09", ".73"})},
                {TableStep::cells({"2. Goodwill"}), TableStep::skip(), TableStep::cells({"--", "-.19", ".62"})},
                {TableStep::cells({"3. Happiness"}), TableStep::skip(2), TableStep::cells({"--", ".34"})},
                {TableStep::rule(columns(), kNoSpace), TableStep::cells({"4. Elation"}), TableStep::skip(3),
                 TableStep::cells({"--"})},
                {TableStep::spanner(QStringLiteral("Older adults (n = 189)"), columns())},
                {TableStep::cells({"1. Tranquility", "--", ".91", "-.14", ".68"})},
                {TableStep::cells({"2. Goodwill"}), TableStep::skip(), TableStep::cells({"--", "-.22", ".57"})},
                {TableStep::cells({"3. Happiness"}), TableStep::skip(2), TableStep::cells({"--", ".41"})},
                {closingRule(columns()), TableStep::cells({"4. Elation"}), TableStep::skip(3),
                 TableStep::cells({"--"})},
            },
        .notes = {{QStringLiteral("This correlation table example is from APA 3.62, pg. 153."), true}},
    };
    return table;
}

}  // namespace quillo::apa
