#pragma once
// A sample-table row kept as data: the generator calls a template makes
// while it writes one row, in order, and the one way every template reaches
// the generator it is handed.
//
//     const QList<TableStep> row = {TableStep::rule(5, RuleSpace::After), TableStep::cells({"Source", "df"})};
//     playSteps(*tableGenerator(Table, "QuilloFormatAPA"), row);   // UnderLineRow(5, true), TypeIntoSelectedCell
#include "platform/automation/Object.h"
#include "styles/interface/TableTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::styles {

// The flags of a rule and a spanner, named at the call site.
enum class RuleSpace : bool { None, After };           // 6 pt of space after the ruled cells
enum class RuleWeight : bool { Thin, Thick };          // 0.25 pt or 1.5 pt
enum class SpannerRule : bool { None, Under };         // the spanned cells ruled beneath
enum class SpannerSpace : bool { None, BeforeAfter };  // 6 pt of space before and after

struct TableStep {
    enum Kind { Skip, Rule, Spanner, Cells, LeftCells, BoldCells };
    Kind kind = Cells;
    QStringList texts{};  // the cells' texts, or the spanner's title alone
    qint16 count = 1;     // cells skipped, ruled or spanned
    RuleSpace space = RuleSpace::None;
    RuleWeight weight = RuleWeight::Thin;
    SpannerRule underline = SpannerRule::None;
    SpannerSpace spannerSpace = SpannerSpace::None;

    // MoveRight(count): `count` cells left empty.
    static TableStep skip(qint16 count = 1);
    // UnderLineRow(columns, addSpaceAfter, thickerLine).
    static TableStep rule(qint16 columns, RuleSpace space, RuleWeight weight = RuleWeight::Thin);
    // AddSpanner(title, columns, underline, addSpaceBeforeAfter), never bold.
    static TableStep spanner(const QString& title, qint16 columns, SpannerRule underline = SpannerRule::None,
                             SpannerSpace space = SpannerSpace::None);
    // TypeIntoSelectedCell(texts), TypeIntoSelectedCellLeftJustify(texts),
    // BoldTypeIntoSelectedCell(texts): one text per cell.
    static TableStep cells(const QStringList& texts);
    static TableStep leftCells(const QStringList& texts);
    static TableStep boldCells(const QStringList& texts);
};

using TableRowSteps = QList<TableStep>;

// Makes the step's call of the generator.
void playStep(ITableGenerator& generator, const TableStep& step);
// Makes the row's calls in order.
void playSteps(ITableGenerator& generator, const TableRowSteps& steps);

// The generator a template is handed: error 91 without an object, 438 for
// an object of another kind, both with the style's library as their source.
std::shared_ptr<ITableGenerator> tableGenerator(const ObjectPtr& Table, const QString& source);

}  // namespace quillo::styles
