#pragma once
// TableSimple: the paper library's own placeholder table, the chooser's
// "Simple table with n columns": a heading (under a column spanner from
// three columns on), five rows of rocks and small numbers, and a general and
// a specific note, typed through the table generator. The style shapes it
// through metadata slots 10 (bold headings), 11 (indented notes) and 12
// (thicker last rule); slot 1 holds the chosen column count.
//
//     4 columns:  (empty)  | Column Spanner (over columns 2 to 4)
//                 Substance | Column2^a | Column3 | Column4
//                 Quartz | 2 | 3 | 4     Clay | 3 | 4 | 5     Sandrock | 4 | 5 | 6
//     2 columns:  Substance | Column2^a, Quartz | 2, Clay | 3, Sandrock | 4, Marble | 5
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "styles/interface/TableTemplate.h"

namespace quillo::paper {

class TableSimple : public Object, public styles::ITableTemplate, public ModuleVariables {
public:
    void initTableSpecificMetadata(StringArray& metadata) override;
    void AddRow(qint16 row, const ObjectPtr& Table) override;
    void AddTableNotes(const ObjectPtr& Table) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Headings are typed bold when the style asks for it.
    void typeHeadings(styles::ITableGenerator& table, const QStringList& texts) const;

    qint16 mColumns = 0;
    bool mBoldHeaders = false;
    bool mNotesIndented = false;
    bool mThickLastBorder = false;
};

}  // namespace quillo::paper
