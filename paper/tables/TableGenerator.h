#pragma once
// TableGenerator: writes one captioned sample table into the active
// document at the selection. A table template fills the cells; the
// generator builds everything around them (the Word table, its borders,
// heading rows, widths and alignment, the numbered "SAMPLE: " caption, the
// walk from row to row, the merged note row) and keeps the column counter
// the template's typing moves on.
//
//     auto generator = std::make_shared<paper::TableGenerator>();
//     generator->InsertTable(metadata, sampleTemplate, tableFormatStyle, tableNoteStyle);
//     // the template's AddRow then calls, through the generator it is handed:
//     //     table->TypeIntoSelectedCell({"Source", "df", "F", "eta", "p"});
//
// One generator serves one insertion. Its failures go to the paper library's
// error-trapping layer under the module "TableGenerator"; nothing already
// written into the document is taken back.
//
// Cell mark-up of the typing operations, read in this order, every search
// exact and case-sensitive:
//     "Older adults (n = 189)"  "(n" exactly once: "Older adults (", an italic "n", then " = 189)"
//     "   3.27|**"              one "|": "   3.27", then "**" in superscript
//     "SI--Hostility"           "--": "SI", an em dash, "Hostility"
//     "beta" "eta"              a Greek letter (U+03B2, U+03B7)
//     "chi_squared"             U+03C7, then "2" in superscript ("chi_squared_diff" adds a subscript "diff")
//     "delta_NFI"               U+0394, then "NFI"
//     "n" "F" "p" "B" "df" "SE" "SE B"   typed in italics
// An empty text, or one that ends in "(n", has no main text: error 9.
//
// Table metadata, slots 0 to 12 (numbers as decimal text, a flag on when
// its slot is not empty): 0 caption title (CR LF a line break, "|a" a
// superscript suffix), 1 columns, 2 body rows, 3 fixed column widths in
// points ("117.6,316.1"), 4 heading rows, 5 title in its own italic
// paragraph, 6 title in its own paragraph with a hanging indent, 7 label and
// number bold, 8 columns 2 to the last bottom-aligned, 9 prefix of general
// notes, 10 to 12 the simple table's flags.
#include "common/errortrap/rirProtector.h"
#include "paper/main/Collaborators.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "styles/interface/TableTemplate.h"

#include <QString>
#include <QStringList>

namespace quillo::paper {

class TableGenerator : public Object,
                       public styles::ITableGenerator,
                       public paper::ITableGenerator,
                       public ModuleVariables,
                       public std::enable_shared_from_this<TableGenerator> {
public:
    // ---- What the insert-table command calls ----
    // Builds the table from `implementor` (a styles::ITableTemplate) at the
    // selection and leaves the selection in the paragraph below it.
    void InsertTable(StringArray& metadata, const ObjectPtr& implementor, const word::StylePtr& StyleTableFormat,
                     const word::StylePtr& StyleTableNote) override;
    // A new simple table template (TableSimple.h).
    ObjectPtr TableSimple() override;

    // ---- What the templates call while they fill a row or the notes ----
    void MoveRight(qint16 count = 1) override;
    void UnderLineRow(qint16 columns, bool addSpaceAfter, bool thickerLine = false) override;
    void AddSpanner(const QString& title, qint16 columns, bool underline, bool addSpaceBeforeAfter,
                    bool bold = false) override;
    void BoldTypeIntoSelectedCell(const QStringList& texts) override;
    void TypeIntoSelectedCell(const QStringList& texts) override;
    void TypeIntoSelectedCellLeftJustify(const QStringList& texts) override;
    void AddTableNote(const QString& note, bool generalNote, bool hangingIndent = false) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void CreateTableStructure(StringArray& metadata, const word::StylePtr& Style);
    void InsertCaption(StringArray& metadata);
    void TypeIntoSelectedCellImpl(StringArray& elements);
    bool shouldBeItalicized(const QString& str);
    void AddTableNoteImpl(const QString& note);
    // mCurrentColumn + n, or the overflow error when it leaves Integer's range.
    void addToCurrentColumn(qint32 n);

    qint16 mCurrentColumn = 0;
    qint16 mCurrentRow = 0;
    QString mNotePrefix{};
    word::StylePtr mStyleTableNote;
};

}  // namespace quillo::paper
