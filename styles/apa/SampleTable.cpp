#include "styles/apa/Library.h"
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

void dumpNoTableVariables(LibraryContext&, DumpVariables&) {}

// Every APA table repeats its first row on each page.
static constexpr const char* kHeadingRows = "1";

void SampleTable::initTableSpecificMetadata(StringArray& metadata)
{
    const SampleTableLayout& l = layout();
    Frame f(context(), l.module, "initTableSpecificMetadata", {}, this);
    f.run([&] {
        metadata(4) = QString::fromLatin1(kHeadingRows);
        metadata(1) = QString::number(l.columns);
        metadata(2) = QString::number(l.rows.size());
        metadata(0) = l.title;
        if (!l.widths.isEmpty())
            metadata(3) = l.widths;
    });
}

void SampleTable::AddRow(qint16 row, const ObjectPtr& Table)
{
    const SampleTableLayout& l = layout();
    Frame f(context(), l.module, "AddRow", {{"row", row}}, this);
    f.run([&] {
        if (row < 1 || row > l.rows.size())
            return;
        styles::playSteps(*styles::tableGenerator(Table, QString::fromLatin1(kLibraryName)), l.rows[row - 1]);
    });
}

void SampleTable::AddTableNotes(const ObjectPtr& Table)
{
    const SampleTableLayout& l = layout();
    Frame f(context(), l.module, "AddTableNotes", {}, this);
    f.run([&] {
        auto generator = styles::tableGenerator(Table, QString::fromLatin1(kLibraryName));
        for (const SampleTableNote& note : l.notes)
            generator->AddTableNote(note.text, note.general);
    });
}

}  // namespace quillo::apa
