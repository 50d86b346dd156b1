#pragma once
// The comprehensive sample table: election results with year spanners,
// column heads, two cut-in heads, rules, a source note and two lettered
// notes, driven by the paper library's table generator.
#include "common/errortrap/rirProtector.h"
#include "styles/interface/TableTemplate.h"

namespace quillo::turabian {

class TableComprehensive : public Object, public styles::ITableTemplate, public ModuleVariables {
public:
    void initTableSpecificMetadata(StringArray& metadata) override;
    // Body rows 1 to 14; any other row does nothing.
    void AddRow(qint16 row, const ObjectPtr& Table) override;
    void AddTableNotes(const ObjectPtr& Table) override;

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    qint16 columns() const { return 9; }
};

}  // namespace quillo::turabian
