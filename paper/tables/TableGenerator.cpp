#include "paper/tables/TableGenerator.h"

#include "paper/tables/TableSimple.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/params/Constants.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/TableFormat.h"
#include "platform/word/om/Tables.h"

namespace quillo::paper {

namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("TableGenerator");

// VB's True as Word's font and table properties take it.
constexpr int kTrue = -1;
constexpr int kFalse = 0;

// Word's arguments, by Word's names.
constexpr int wdWord9TableBehavior = 1;
constexpr int wdAutoFitFixed = 0;
constexpr int wdAutoFitContent = 1;
constexpr int wdExtend = 1;
constexpr int wdAdjustNone = 0;

// The table metadata's slots.
enum Slot {
    kCaptionTitle = 0,
    kColumns = 1,
    kRows = 2,
    kColumnWidths = 3,
    kHeadingRows = 4,
    kTitleItalic = 5,
    kTitleHanging = 6,
    kLabelBold = 7,
    kBottomAlignColumns = 8,
    kNotePrefix = 9,
};

// Symbols the cell and note mark-up insert.
constexpr int kEmDash = 0x2014;
constexpr int kSmallBeta = 0x03B2;
constexpr int kSmallChi = 0x03C7;
constexpr int kCapitalDelta = 0x0394;
constexpr int kSmallEta = 0x03B7;
// Word's manual line break.
constexpr QChar kLineBreak(11);

// The selection, taken afresh at each use.
word::SelectionPtr tableSelection() { return wordx::Selection(context()); }

// A 16-bit whole number as VB's Integer arithmetic keeps it.
qint16 integerOf(qint32 value)
{
    if (value < -32768 || value > 32767)
        throw Error::overflow();
    return qint16(value);
}

// A number slot of the metadata; text that is no number fails as CInt does.
qint16 numberSlot(const StringArray& metadata, int slot) { return vb::CInt(Variant(metadata(slot))); }
bool flagSlot(const StringArray& metadata, int slot) { return !metadata(slot).isEmpty(); }

std::shared_ptr<styles::ITableTemplate> templateOf(const ObjectPtr& implementor)
{
    if (!implementor)
        throw Error::objectNotSet();
    auto t = requiredAs<styles::ITableTemplate>(
        implementor, CastErrors::alike(CastError::NotSupported, {}, "initTableSpecificMetadata"));
    return t;
}

StringArray cellTexts(const QStringList& texts) { return StringArray::fromList(texts); }

}  // namespace

void TableGenerator::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCurrentColumn"), mCurrentColumn)(QStringLiteral("mCurrentRow"), mCurrentRow)(
        QStringLiteral("mNotePrefix"), mNotePrefix)(QStringLiteral("mStyleTableNote"), mStyleTableNote);
}

void TableGenerator::addToCurrentColumn(qint32 n) { mCurrentColumn = integerOf(qint32(mCurrentColumn) + n); }

// ---- Insertion and table structure ------------------------------------------

void TableGenerator::InsertTable(StringArray& metadata, const ObjectPtr& implementor,
                                 const word::StylePtr& StyleTableFormat, const word::StylePtr& StyleTableNote)
{
    Frame f(context(), kModule, "InsertTable",
            {{"metadata", metadata},
             {"implementor", implementor},
             {"StyleTableFormat", StyleTableFormat},
             {"StyleTableNote", StyleTableNote}},
            this);
    qint16 columns = 0;
    qint16 rows = 0;
    f.locals({{"columns", columns}, {"rows", rows}});
    f.run([&] {
        const auto tableTemplate = templateOf(implementor);
        tableTemplate->initTableSpecificMetadata(metadata);
        CreateTableStructure(metadata, StyleTableFormat);
        columns = numberSlot(metadata, kColumns);
        rows = numberSlot(metadata, kRows);
        const ObjectPtr self = shared_from_this();
        // The member itself walks the rows, as the templates read it; it
        // ends at rows + 1, the note row.
        for (mCurrentRow = 1; mCurrentRow <= rows; mCurrentRow = integerOf(qint32(mCurrentRow) + 1)) {
            mCurrentColumn = 0;
            tableTemplate->AddRow(mCurrentRow, self);
            // Past the cells the template left and the end of the row, into
            // the first cell of the next row.
            tableSelection()->MoveRight(word::wdCharacter, integerOf(qint32(columns) - mCurrentColumn + 1));
        }
        tableSelection()->Tables()->Item(1)->Rows(mCurrentRow)->Cells()->Merge();
        mNotePrefix = metadata(kNotePrefix);
        mStyleTableNote = StyleTableNote;
        tableTemplate->AddTableNotes(self);
        mStyleTableNote.reset();
        // The last note ends with a new paragraph, which goes again.
        tableSelection()->TypeBackspace();
        tableSelection()->MoveDown();
    });
}

void TableGenerator::CreateTableStructure(StringArray& metadata, const word::StylePtr& Style)
{
    Frame f(context(), kModule, "CreateTableStructure", {{"metadata", metadata}, {"Style", Style}}, this);
    QString fixedColumnWidths;
    int fitBehavior = wdAutoFitContent;
    StringArray words;
    f.locals({{"fixedColumnWidths", fixedColumnWidths}, {"fitBehavior", fitBehavior}, {"words", words}});
    f.run([&] {
        fixedColumnWidths = metadata(kColumnWidths);
        fitBehavior = fixedColumnWidths.isEmpty() ? wdAutoFitContent : wdAutoFitFixed;
        const word::TablePtr table = wordx::ActiveDocument(context())->Tables()->Add(
            tableSelection()->Range(), integerOf(qint32(numberSlot(metadata, kRows)) + 1),
            numberSlot(metadata, kColumns), wdWord9TableBehavior, fitBehavior);
        table->Range()->setStyle(Style);
        // Only the rule across the top stays; the template draws the others.
        for (int border : {word::wdBorderLeft, word::wdBorderRight, word::wdBorderBottom, word::wdBorderHorizontal,
                           word::wdBorderVertical})
            table->Borders()->Item(border)->setLineStyle(word::wdLineStyleNone);
        const qint16 headingRows = numberSlot(metadata, kHeadingRows);
        for (qint16 i = 1; i <= headingRows; i = integerOf(qint32(i) + 1)) {
            const word::RowPtr row = table->Rows()->Item(i);
            row->setHeadingFormat(true);
            SetHangingIndent(row->Range()->ParagraphFormat(), false);
            row->Cells()->setVerticalAlignment(word::wdAlignVerticalBottom);
        }
        if (!fixedColumnWidths.isEmpty()) {
            words = vb::Split(fixedColumnWidths, QStringLiteral(","));
            for (qint32 i = 0; i <= words.uBound(); ++i)
                table->Columns()->Item(i + 1)->SetWidth(vb::CSng(Variant(words(i))), wdAdjustNone);
        }
        if (flagSlot(metadata, kBottomAlignColumns)) {
            table->Columns()->Item(2)->Select();
            tableSelection()->MoveRight(word::wdCharacter, integerOf(qint32(numberSlot(metadata, kColumns)) - 1),
                                        wdExtend);
            tableSelection()->Cells()->setVerticalAlignment(word::wdAlignVerticalBottom);
        }
        table->Select();
        tableSelection()->ParagraphFormat()->setAlignment(word::wdAlignParagraphCenter);
        InsertCaption(metadata);
        words = vb::Split(metadata(kCaptionTitle), QStringLiteral("|"));
        tableSelection()->TypeText(QStringLiteral("SAMPLE: ") +
                                   QString(words(0)).replace(QStringLiteral("\r\n"), QString(kLineBreak)));
        if (words.size() == 2) {
            tableSelection()->Font()->setSuperscript(kTrue);
            tableSelection()->TypeText(words(1));
            tableSelection()->Font()->setSuperscript(kFalse);
        }
        // From the end of the caption into the table's first cell.
        tableSelection()->MoveRight();
    });
}

void TableGenerator::InsertCaption(StringArray& metadata)
{
    Frame f(context(), kModule, "InsertCaption", {{"metadata", metadata}}, this);
    f.run([&] {
        tableSelection()->InsertCaption(QStringLiteral("Table"));
        if (flagSlot(metadata, kTitleItalic) || flagSlot(metadata, kTitleHanging)) {
            tableSelection()->TypeParagraph();
            if (flagSlot(metadata, kTitleItalic))
                tableSelection()->Font()->setItalic(kTrue);
            if (flagSlot(metadata, kTitleHanging))
                SetHangingIndent(tableSelection()->ParagraphFormat(), true);
        } else {
            tableSelection()->TypeText(QStringLiteral(". "));
        }
        if (flagSlot(metadata, kLabelBold)) {
            tableSelection()->Expand(word::wdParagraph);
            tableSelection()->setEnd(tableSelection()->End() - 1);
            tableSelection()->Font()->setBold(kTrue);
            tableSelection()->Collapse(word::wdCollapseEnd);
            tableSelection()->Font()->setBold(kFalse);
        }
    });
}

// ---- Cell text, symbols and italics -----------------------------------------

void TableGenerator::TypeIntoSelectedCell(const QStringList& texts)
{
    Frame f(context(), kModule, "TypeIntoSelectedCell", {{"elements", texts}}, this);
    StringArray strs;
    f.locals({{"strs", strs}});
    f.run([&] {
        if (texts.isEmpty())
            return;
        // Row labels from the second row on are left-aligned; the rest of
        // the table keeps its centring.
        if (mCurrentRow > 1 && mCurrentColumn == 0)
            tableSelection()->ParagraphFormat()->setAlignment(word::wdAlignParagraphLeft);
        strs = cellTexts(texts);
        TypeIntoSelectedCellImpl(strs);
    });
}

void TableGenerator::BoldTypeIntoSelectedCell(const QStringList& texts)
{
    Frame f(context(), kModule, "BoldTypeIntoSelectedCell", {{"elements", texts}}, this);
    StringArray strs;
    f.locals({{"strs", strs}});
    f.run([&] {
        if (texts.isEmpty())
            return;
        tableSelection()->Font()->setBold(kTrue);
        if (mCurrentRow > 1 && mCurrentColumn == 0)
            tableSelection()->ParagraphFormat()->setAlignment(word::wdAlignParagraphLeft);
        strs = cellTexts(texts);
        TypeIntoSelectedCellImpl(strs);
        // Bold was carried from cell to cell; it stops after the last.
        tableSelection()->Font()->setBold(kFalse);
    });
}

void TableGenerator::TypeIntoSelectedCellLeftJustify(const QStringList& texts)
{
    Frame f(context(), kModule, "TypeIntoSelectedCellLeftJustify", {{"elements", texts}}, this);
    StringArray strs;
    f.locals({{"strs", strs}});
    f.run([&] {
        if (texts.isEmpty())
            return;
        // Over the cells about to be filled, then back into the first.
        tableSelection()->MoveRight(word::wdCharacter, qint32(texts.size()), wdExtend);
        const word::ParagraphFormatPtr format = tableSelection()->ParagraphFormat();
        format->setAlignment(word::wdAlignParagraphLeft);
        format->setLeftIndent(0);
        format->setFirstLineIndent(0);
        tableSelection()->Collapse(word::wdCollapseStart);
        strs = cellTexts(texts);
        TypeIntoSelectedCellImpl(strs);
    });
}

void TableGenerator::TypeIntoSelectedCellImpl(StringArray& elements)
{
    Frame f(context(), kModule, "TypeIntoSelectedCellImpl", {{"elements", elements}}, this);
    qint32 i = 0;
    StringArray words;
    StringArray words2;
    QString mainText;
    bool italic = false;
    bool wasBold = false;
    f.locals({{"i", i}, {"words", words}, {"words2", words2}, {"wasBold", wasBold}});
    f.run([&] {
        for (i = 0; i <= elements.uBound(); ++i) {
            // "(n" once: the sample size's italic n; what follows is read on.
            words = vb::Split(elements(i), QStringLiteral("(n"));
            if (words.size() == 2) {
                tableSelection()->TypeText(words(0) + QLatin1Char('('));
                tableSelection()->Font()->setItalic(kTrue);
                tableSelection()->TypeText(QStringLiteral("n"));
                tableSelection()->Font()->setItalic(kFalse);
                elements(i) = words(1);
            }
            // One "|" splits off a superscript suffix; an empty text has no
            // main text (error 9).
            words = vb::Split(elements(i), QStringLiteral("|"));
            mainText = words(0);
            italic = shouldBeItalicized(mainText);
            if (italic)
                tableSelection()->Font()->setItalic(kTrue);
            if (mainText.contains(QStringLiteral("--"))) {
                words2 = vb::Split(mainText, QStringLiteral("--"));
                tableSelection()->TypeText(words2(0));
                tableSelection()->InsertSymbol(kEmDash, {}, true);
                if (words2.size() == 2)
                    tableSelection()->TypeText(words2(1));
            } else if (mainText == QLatin1String("beta")) {
                tableSelection()->InsertSymbol(kSmallBeta, {}, true);
            } else if (mainText == QLatin1String("chi_squared")) {
                tableSelection()->InsertSymbol(kSmallChi, {}, true);
                tableSelection()->Font()->setSuperscript(kTrue);
                tableSelection()->TypeText(QStringLiteral("2"));
            } else if (mainText == QLatin1String("chi_squared_diff")) {
                tableSelection()->InsertSymbol(kSmallChi, {}, true);
                tableSelection()->Font()->setSuperscript(kTrue);
                tableSelection()->TypeText(QStringLiteral("2"));
                tableSelection()->Font()->setSuperscript(kFalse);
                tableSelection()->Font()->setSubscript(kTrue);
                tableSelection()->TypeText(QStringLiteral("diff"));
            } else if (mainText == QLatin1String("delta_NFI")) {
                tableSelection()->InsertSymbol(kCapitalDelta, {}, true);
                tableSelection()->TypeText(QStringLiteral("NFI"));
            } else if (mainText == QLatin1String("eta")) {
                tableSelection()->InsertSymbol(kSmallEta, {}, true);
            } else {
                tableSelection()->TypeText(mainText);
            }
            if (italic)
                tableSelection()->Font()->setItalic(kFalse);
            // The suffix comes after italics are off; superscript and
            // subscript end with the move into the next cell.
            if (words.size() == 2) {
                tableSelection()->Font()->setSuperscript(kTrue);
                tableSelection()->TypeText(words(1));
            }
            wasBold = tableSelection()->Font()->Bold() != 0;
            tableSelection()->MoveRight();
            if (wasBold)
                tableSelection()->Font()->setBold(kTrue);
        }
        addToCurrentColumn(qint32(elements.size()));
    });
}

bool TableGenerator::shouldBeItalicized(const QString& str)
{
    return trap(context(), kModule, "shouldBeItalicized", {{"str", str}}, this, [&] {
        switch (str.size()) {
        case 1:
            return str == QLatin1String("n") || str == QLatin1String("F") || str == QLatin1String("p") ||
                   str == QLatin1String("B");
        case 2:
            return str == QLatin1String("df") || str == QLatin1String("SE");
        default:
            return str == QLatin1String("SE B");
        }
    });
}

// ---- Moves, rules, spanners and table notes ---------------------------------

void TableGenerator::MoveRight(qint16 count)
{
    Frame f(context(), kModule, "MoveRight", {{"count", count}}, this);
    f.run([&] {
        addToCurrentColumn(count);
        tableSelection()->MoveRight(word::wdCharacter, count);
    });
}

void TableGenerator::UnderLineRow(qint16 columns, bool addSpaceAfter, bool thickerLine)
{
    Frame f(context(), kModule, "UnderLineRow",
            {{"columns", columns}, {"addSpaceAfter", addSpaceAfter}, {"thickerLine", thickerLine}}, this);
    f.run([&] {
        tableSelection()->MoveRight(word::wdCharacter, columns, wdExtend);
        if (addSpaceAfter)
            tableSelection()->ParagraphFormat()->setSpaceAfter(6);
        const word::BorderPtr bottom = tableSelection()->Cells()->Borders()->Item(word::wdBorderBottom);
        bottom->setLineStyle(word::wdLineStyleSingle);
        bottom->setLineWidth(thickerLine ? word::wdLineWidth150pt : word::wdLineWidth025pt);
        tableSelection()->Collapse(word::wdCollapseStart);
    });
}

void TableGenerator::AddSpanner(const QString& title, qint16 columns, bool underline, bool addSpaceBeforeAfter,
                                bool bold)
{
    Frame f(context(), kModule, "AddSpanner",
            {{"title", title},
             {"columns", columns},
             {"underline", underline},
             {"addSpaceBeforeAfter", addSpaceBeforeAfter},
             {"bold", bold}},
            this);
    f.run([&] {
        if (underline)
            UnderLineRow(columns, false, false);
        tableSelection()->MoveRight(word::wdCharacter, columns, wdExtend);
        tableSelection()->Cells()->Merge();
        if (addSpaceBeforeAfter) {
            tableSelection()->ParagraphFormat()->setSpaceAfter(6);
            tableSelection()->ParagraphFormat()->setSpaceBefore(6);
        }
        // The merged cell stands for `columns` grid columns; typing its
        // title counts the last of them.
        addToCurrentColumn(qint32(columns) - 1);
        if (bold)
            BoldTypeIntoSelectedCell({title});
        else
            TypeIntoSelectedCell({title});
    });
}

void TableGenerator::AddTableNote(const QString& note, bool generalNote, bool hangingIndent)
{
    Frame f(context(), kModule, "AddTableNote",
            {{"note", note}, {"generalNote", generalNote}, {"hangingIndent", hangingIndent}}, this);
    StringArray words;
    f.locals({{"words", words}});
    f.run([&] {
        tableSelection()->setStyle(mStyleTableNote);
        if (hangingIndent)
            SetHangingIndent(tableSelection()->ParagraphFormat(), true);
        if (generalNote && !mNotePrefix.isEmpty()) {
            tableSelection()->Font()->setItalic(kTrue);
            tableSelection()->TypeText(mNotePrefix);
            tableSelection()->Font()->setItalic(kFalse);
            tableSelection()->TypeText(QStringLiteral(" "));
        }
        // "delta" once becomes a capital delta; an empty note has no first
        // piece (error 9).
        words = vb::Split(note, QStringLiteral("delta"));
        AddTableNoteImpl(words(0));
        if (words.size() == 2) {
            tableSelection()->InsertSymbol(kCapitalDelta, {}, true);
            AddTableNoteImpl(words(1));
        }
        tableSelection()->TypeParagraph();
    });
}

void TableGenerator::AddTableNoteImpl(const QString& note)
{
    Frame f(context(), kModule, "AddTableNoteImpl", {{"note", note}}, this);
    StringArray words;
    f.locals({{"words", words}});
    f.run([&] {
        words = vb::Split(note, QStringLiteral("|"));
        for (qint32 i = 0; i <= words.uBound(); ++i) {
            const QString piece = words(i);
            if (piece.size() == 1) {
                // Note markers ("a", "2", "*") in superscript; statistics
                // symbols (an upper-case letter, or "p") in italics.
                if (piece == piece.toLower() && piece != QLatin1String("p")) {
                    tableSelection()->Font()->setSuperscript(kTrue);
                    tableSelection()->TypeText(piece);
                    tableSelection()->Font()->setSuperscript(kFalse);
                } else {
                    tableSelection()->Font()->setItalic(kTrue);
                    tableSelection()->TypeText(piece);
                    tableSelection()->Font()->setItalic(kFalse);
                }
            } else if (piece.size() > 1) {
                tableSelection()->TypeText(piece);
            }
        }
    });
}

ObjectPtr TableGenerator::TableSimple()
{
    return trap(context(), kModule, "TableSimple", {}, this,
                [&]() -> ObjectPtr { return std::make_shared<paper::TableSimple>(); });
}

}  // namespace quillo::paper
