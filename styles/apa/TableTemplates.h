#pragma once
// The seven APA sample statistics tables of the table chooser, one class per
// table, and what they share: each knows its title, its size, its rows as
// data and its notes, and writes them through the paper library's table
// generator when the generator asks. A template keeps nothing between calls.
//
//     auto t = std::make_shared<apa::TableAnova>();
//     t->initTableSpecificMetadata(metadata);   // 4 "1", 1 "5", 2 "12", 0 "Analysis of Variance for ..."
//     t->AddRow(1, generator);                  // UnderLineRow(5, true), "Source", "df", "F", "eta", "p"
//     t->AddTableNotes(generator);              // the general note, then "*|p| < .05. **|p| < .01."
#include "common/errortrap/rirProtector.h"
#include "styles/interface/TableSteps.h"
#include "styles/interface/TableTemplate.h"

#include <QList>
#include <QString>

namespace quillo::apa {

// One paragraph of the notes cell; a general note follows the italic
// "Note." of metadata entry 9.
struct SampleTableNote {
    QString text{};
    bool general = false;
};

// What one sample table is: the table's metadata entries and its content.
struct SampleTableLayout {
    const Module& module;  // the class's name in the error layer ("TableAnova")
    qint16 columns = 0;    // entry 1
    QString title{};       // entry 0; "\r\n" breaks the title's line
    QString widths{};      // entry 3, points per column ("117.6,316.1"); empty lets the columns fit their content
    QList<styles::TableRowSteps> rows{};  // body rows 1 to entry 2
    QList<SampleTableNote> notes{};
};

// What the tables' rows are written with: every rule spans the whole row,
// and every table closes with the thick rule and space after.
namespace tablerows {
using styles::TableStep;
inline constexpr styles::RuleSpace kSpaceAfter = styles::RuleSpace::After;
inline constexpr styles::RuleSpace kNoSpace = styles::RuleSpace::None;
inline TableStep closingRule(qint16 columns)
{
    return TableStep::rule(columns, kSpaceAfter, styles::RuleWeight::Thick);
}
}  // namespace tablerows

// A module dump with no variables: the templates have none, so their share
// of an error dump is the bare header.
void dumpNoTableVariables(LibraryContext&, DumpVariables&);

// The behaviour every APA sample table shares, over the layout its class
// describes.
class SampleTable : public Object, public styles::ITableTemplate, public ModuleVariables {
public:
    // Entries 4 ("1"), 1, 2 and 0 in that order, then 3 when the table has
    // fixed column widths.
    void initTableSpecificMetadata(StringArray& metadata) override;
    // The row's calls; a row outside 1 to entry 2 writes nothing. Error 91
    // without a generator, 438 for an object of another kind.
    void AddRow(qint16 row, const ObjectPtr& Table) override;
    // The notes in order, with their general flags.
    void AddTableNotes(const ObjectPtr& Table) override;

    void dumpModuleVariables(DumpVariables&) const override {}

    virtual const SampleTableLayout& layout() const = 0;
};

// Chooser button 1: an analysis of variance, between and within subjects,
// 5 columns and 12 rows.
class TableAnova final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 5; }
};

// Chooser button 2: intercorrelations of four subscales in two groups,
// upper-triangular with a dash on the diagonal, 5 columns and 11 rows.
class TableCorrelation final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 5; }
};

// Chooser button 3: factor loadings, standard errors and uniqueness of a
// confirmatory factor model, by measure, 4 columns and 19 rows.
class TableLisrel final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 4; }
};

// Chooser button 4: fit indices of a nested sequence of eight models and
// the differences between them, 6 columns and 25 rows.
class TableModelComparison final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 6; }
};

// Chooser button 5: a hierarchical regression in two steps, 4 columns and
// 10 rows.
class TableRegression final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 4; }
};

// Chooser button 6: labels and descriptive sentences, left-aligned in fixed
// column widths, 2 columns and 7 rows.
class TableWord final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 2; }
};

// Chooser button 7, the noncanonical table: mean correct responses by
// grade, with and without pretraining, girls and boys side by side in two
// test areas, 8 columns and 12 rows.
class TableNoncanonical final : public SampleTable {
public:
    const SampleTableLayout& layout() const override;

private:
    static constexpr qint16 columns() { return 8; }
};

}  // namespace quillo::apa
