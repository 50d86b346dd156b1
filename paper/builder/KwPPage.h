#pragma once
// One page of a paper skeleton, kept as an ordered list of page
// instructions that a style library records and the build replays at Word's
// selection.
//
// A page instruction is an operation and its parameter (a PageInstruction).
// The error dump and the tests read it in its text form: the decimal code of
// the operation, U+0008, then the parameter ("2␈Chapter" sets the paragraph
// style Chapter, "10␈" is a page break). Only the first U+0008 separates code
// and parameter, so a parameter may itself hold U+0008.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "styles/interface/PaperSkeleton.h"

#include <QString>

namespace quillo::host {
class HostApplication;
}

namespace quillo::builder {

inline constexpr QChar kInstructionSeparator = QChar(0x0008);

// The operations of page instructions, with their codes.
enum class PageOp : qint32 {
    None = -1,           // a free place of the storage
    Text = 0,            // text ("__Author__" alone: the document's author)
    ClickToType = 1,     // click-to-type placeholder
    Style = 2,           // paragraph style (name, or "-1" for built-in)
    Bookmark = 3,        // bookmark
    Alignment = 4,       // alignment ("0" centred, "1" left, "2" right)
    Year = 5,            // the current year as text
    BoldText = 6,        // bold text
    Hyperlink = 7,       // hyperlink ("text^^^address")
    Contents = 9,        // contents or list ("0" contents, "1" to "4" lists)
    PageBreak = 10,      // page break
    RightTab = 11,       // right tab stop at the margin
    CaptionNumber = 12,  // caption number (a SEQ field of the label)
    FootnoteStart = 13,  // footnote start
    FootnoteEnd = 14,    // footnote end
    NoClosingParagraph = 15,
    EditingHint = 16,  // editing hint (its number)
    NoNumbering = 17,  // the paragraph at the selection in no list
    PlainText = 18,    // text not bold, over its paragraph style
};

struct PageInstruction {
    PageOp op = PageOp::None;
    QString param;

    // The text form: empty for a free place.
    QString text() const
    {
        return op == PageOp::None ? QString() : QString::number(qint32(op)) + kInstructionSeparator + param;
    }
};
inline constexpr const char* kHasEditingHint = "__HAS_EDITING_HINT__";
inline constexpr const char* kAuthorMarker = styles::kAuthorMarker;

// The page a style records on (styles::IPaperPage) and the build replays.
class KwPPage : public Object, public ModuleVariables, public styles::IPaperPage {
public:
    KwPPage();
    ~KwPPage() override;
    KwPPage(const KwPPage&) = delete;
    KwPPage& operator=(const KwPPage&) = delete;

    // A standalone page: makes `word` and `theProperties` the library-wide
    // objects; the page's end releases them again.
    void Initialize(host::HostApplication* word, const ObjectPtr& theProperties);
    void skipProcessing() override;
    void suppressPageBreak() override;
    void addStyle(const QString& Style) override;
    void addBookmark(const QString& bookmarkName) override;
    // `index` -1 appends; another value replaces the instruction there.
    void addText(const QString& Text, qint16 index = -1) override;
    void addHyperLink(const QString& Text, const QString& link, qint16 index = -1) override;
    void addAlignment(qint16 whichType) override;
    void addOneClick(const QString& Text) override;
    void addPageBreak() override;
    void footnoteStart() override;
    void footnoteEnd() override;
    void addCarriageReturns(qint16 repeat, qint16 index = -1) override;
    void AddEditingHint(qint16 editingHintId) override;
    void addDate() override;
    void addTextBold(const QString& Text) override;
    void addTextPlain(const QString& Text) override;
    void addTOC(qint16 whichType) override;
    void addTabStop() override;
    void AddAutoNumber(const QString& tag) override;
    void suppressCarriageReturn() override;
    void removeNumbers() override;
    void AddCenteredParagraph(const QString& Text, bool partHeading = false) override;
    void AddSection(const QString& heading, const QString& Text,
                    const QString& styleName = QStringLiteral("Paragraph")) override;
    void AddCaption(const QString& enumType) override;

    // Writes the page at Word's selection; true when it was built.
    // `PaperParams` supplies the paragraph styles (an IStyleSource).
    bool build(bool& hasPreviousBreak, bool insertSectionBreak, const ObjectPtr& PaperParams, const QString& editingURL,
               const QString& sectionHint, QString& productNameForFirstHint);
    // The new-chapter form: no editing hints.
    bool build(bool& hasPreviousBreak, bool insertSectionBreak, const ObjectPtr& PaperParams);

    // ---- Inside the builder library ----
    bool Buildable() const;
    qint16 instructionCount() const { return instructionsPointer; }
    // The instruction at a position (1 to instructionCount()).
    QString instruction(qint16 position) const { return instructions(position).text(); }
    qint32 storageSize() const { return instructions.uBound(); }
    bool skipped() const { return mSkip; }
    bool pageBreakSuppressed() const { return mSuppressPageBreak; }
    // Writes a hint as four instructions: appended (index -1) or over the
    // editing-hint instruction at `index`. The first hint of a document
    // (productNameForFirstHint not empty) gets the reminder.
    void AddEditingHintImpl(const QString& editingURL, QString& hint, QString& productNameForFirstHint, qint16 index);
    // The built-in hint text of a number, 0 to 12.
    QString editingHints(qint32 whichHint);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void addInstruction(PageOp op, const QString& param, qint16 index);
    // The page before's closing blank, when the selection stands right
    // behind it at the start of its paragraph.
    void removeClosingBlankBefore();
    void insertPageBreak(bool& hasPreviousPage, bool insertSectionBreak);
    void addTOCImpl(bool tablesOfFigures, const QString& formatStr);
    void perform(qint16 i, const PageInstruction& instruction, const ObjectPtr& PaperParams, const QString& editingURL,
                 bool hasEditingHint, QString& productNameForFirstHint, bool& suppressClosing, qint16& next);

    Array<PageInstruction> instructions;
    qint16 instructionsPointer = 0;
    bool mSkip = false;
    bool mSuppressPageBreak = false;
    bool mInitialized = false;
    StringArray hints;
    word::FootnotePtr footnote;
    // Where the last bold text ended (-1: none just before the selection).
    int boldEnd = -1;
};

}  // namespace quillo::builder
