#pragma once
// The MLA comprehensive sample table: degrees in modern foreign languages
// conferred over ten academic years, four columns, a heading row ruled
// below, a rule below the last row, a source note and a lettered note,
// driven by the paper library's table generator.
//
//     auto t = std::make_shared<mla::TableComprehensive>();
//     t->initTableSpecificMetadata(metadata);   // 4 "1", 1 "4", 2 "11", 0 the title ending "|a"
#include "common/errortrap/rirProtector.h"
#include "styles/interface/TableTemplate.h"

namespace quillo::mla {

class TableComprehensive : public Object, public styles::ITableTemplate, public ModuleVariables {
public:
    void initTableSpecificMetadata(StringArray& metadata) override;
    // Rows 1 to 11; any other row does nothing.
    void AddRow(qint16 row, const ObjectPtr& Table) override;
    void AddTableNotes(const ObjectPtr& Table) override;

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    qint16 columns() const { return 4; }
};

}  // namespace quillo::mla
