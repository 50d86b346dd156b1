// The noncanonical table: girls and boys side by side under ruled spanners,
// a gap column between them, two test areas under spanners over every
// column but the label, each area's grade rows closed by a row of group
// sizes. Each difference is the mean with pretraining minus the mean
// without it.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableNoncanonical", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableNoncanonical::layout() const
{
    using namespace tablerows;
    // The area spanners cover every column after the skipped label cell.
    const qint16 areaWidth = columns() - 1;
    // A grade row: the grade and the girls' three values, the gap column,
    // the boys' three values.
    const auto grade = [](const QStringList& girls, const QStringList& boys) {
        return styles::TableRowSteps{TableStep::cells(girls), TableStep::skip(), TableStep::cells(boys)};
    };
    // A group-size row: the girls' two sizes, their difference cell and the
    // gap skipped, the boys' two sizes.
    const auto sizes = [](const QStringList& girls, const QStringList& boys) {
        return styles::TableRowSteps{TableStep::cells(QStringList{"n|a"} + girls), TableStep::skip(2),
                                     TableStep::cells(boys)};
    };
    const auto ruled = [](styles::TableRowSteps steps) {
        steps.prepend(TableStep::rule(columns(), kSpaceAfter));
        return steps;
    };
    const auto closed = [](styles::TableRowSteps steps) {
        steps.prepend(closingRule(columns()));
        return steps;
    };
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Mean Numbers of Correct Responses by Children With and Without Pretraining"),
        .rows =
            {
                {TableStep::skip(),
                 TableStep::spanner(QStringLiteral("Girls"), 3, styles::SpannerRule::Under,
                                    styles::SpannerSpace::BeforeAfter),
                 TableStep::skip(),
                 TableStep::spanner(QStringLiteral("Boys"), 3, styles::SpannerRule::Under,
                                    styles::SpannerSpace::BeforeAfter)},
                ruled(grade({"Grade", "With", "Without", "Difference"}, {"With", "Without", "Difference"})),
                {TableStep::skip(), TableStep::spanner(QStringLiteral("Verbal tests"), areaWidth)},
                grade({"3", "280", "240", "40"}, {"281", "232", "49"}),
                grade({"4", "297", "251", "46"}, {"306", "264", "42"}),
                ruled(grade({"5", "301", "260", "41"}, {"312", "269", "43"})),
                ruled(sizes({" 18", " 19"}, {" 20", " 17"})),
                {TableStep::skip(), TableStep::spanner(QStringLiteral("Mathematical tests"), areaWidth)},
                grade({"3", "250", "229", "21"}, {"262", "226", "36"}),
                grade({"4", "271", "243", "28"}, {"278", "247", "31"}),
                // The marked mean without pretraining is the one the second note explains.
                ruled(grade({"5", "221", " 216|b", " 5"}, {"291", "258", "33"})),
                closed(sizes({" 20", " 18"}, {" 19", " 20"})),
            },
        .notes =
            {
                {QStringLiteral("This comprehensive table example is from APA 3.62, pg. 150."), true},
                {QStringLiteral("|a|Numbers of children out of 20 in each group who completed all tests. |b|One girl "
                                "in this group gave only two correct responses."),
                 false},
            },
    };
    return table;
}

}  // namespace quillo::apa
