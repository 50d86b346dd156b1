#pragma once
// The AMA comprehensive sample table: cases of nonfatal suicidal behaviour
// against matched controls, six columns, two heading rows (a "No. (%)"
// spanner over the counts; the group sizes with an italic n), four groups
// of indented sub-rows with odds ratios against reference categories, an
// abbreviation note and a lettered note, driven by the paper library's
// table generator.
//
//     auto t = std::make_shared<ama::TableComprehensive>();
//     t->initTableSpecificMetadata(metadata);   // 4 "2", 1 "6", 2 "22", 0 the title ending "|a"
//     t->AddRow(4, generator);                  // "  Female", "363", "65.4", "1378", "66.8"
#include "common/errortrap/rirProtector.h"
#include "styles/interface/TableTemplate.h"

namespace quillo::ama {

class TableComprehensive : public Object, public styles::ITableTemplate, public ModuleVariables {
public:
    void initTableSpecificMetadata(StringArray& metadata) override;
    // Rows 1 to 22; any other row does nothing.
    void AddRow(qint16 row, const ObjectPtr& Table) override;
    void AddTableNotes(const ObjectPtr& Table) override;

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    qint16 columns() const { return 6; }
};

}  // namespace quillo::ama
