#include "styles/interface/TableSteps.h"

#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"

namespace quillo::styles {

TableStep TableStep::skip(qint16 count) { return {.kind = Skip, .count = count}; }

TableStep TableStep::rule(qint16 columns, RuleSpace space, RuleWeight weight)
{
    return {.kind = Rule, .count = columns, .space = space, .weight = weight};
}

TableStep TableStep::spanner(const QString& title, qint16 columns, SpannerRule underline, SpannerSpace space)
{
    return {.kind = Spanner, .texts = {title}, .count = columns, .underline = underline, .spannerSpace = space};
}

TableStep TableStep::cells(const QStringList& texts) { return {.kind = Cells, .texts = texts}; }
TableStep TableStep::leftCells(const QStringList& texts) { return {.kind = LeftCells, .texts = texts}; }
TableStep TableStep::boldCells(const QStringList& texts) { return {.kind = BoldCells, .texts = texts}; }

void playStep(ITableGenerator& generator, const TableStep& step)
{
    switch (step.kind) {
    case TableStep::Skip:
        generator.MoveRight(step.count);
        break;
    case TableStep::Rule:
        generator.UnderLineRow(step.count, step.space == RuleSpace::After, step.weight == RuleWeight::Thick);
        break;
    case TableStep::Spanner:
        generator.AddSpanner(step.texts.value(0), step.count, step.underline == SpannerRule::Under,
                             step.spannerSpace == SpannerSpace::BeforeAfter);
        break;
    case TableStep::Cells:
        generator.TypeIntoSelectedCell(step.texts);
        break;
    case TableStep::LeftCells:
        generator.TypeIntoSelectedCellLeftJustify(step.texts);
        break;
    case TableStep::BoldCells:
        generator.BoldTypeIntoSelectedCell(step.texts);
        break;
    }
}

void playSteps(ITableGenerator& generator, const TableRowSteps& steps)
{
    for (const TableStep& step : steps)
        playStep(generator, step);
}

std::shared_ptr<ITableGenerator> tableGenerator(const ObjectPtr& Table, const QString& source)
{
    return requiredAs<ITableGenerator>(Table, {.source = source, .member = "TypeIntoSelectedCell"});
}

}  // namespace quillo::styles
