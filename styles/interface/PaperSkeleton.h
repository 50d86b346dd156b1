#pragma once
// What a style library fills when it lays out a paper: the skeleton of the
// user's start-up choices, the sections the style adds to it, and the pages
// of those sections, on which it records page instructions. The paper
// builder implements these (KwPDocument, KwPSection, KwPPage); a style
// reaches them only through them.
//
//     auto section = skeleton->AddSection(14, 14, {.restartNumberingAtSection = true});
//     auto page = section->addPage();          // the page of part 14
//     page->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your paper."));
//
// Every member runs under the builder's error trapping: a failure is
// reported there, and the member answers its type's default (an empty
// pointer for a section or page that could not be made).
#include <QString>

#include <memory>

namespace quillo::styles {

// Text made of this marker alone stands for the document's author (the
// word "Author" when the document names none).
inline constexpr const char* kAuthorMarker = "__Author__";

// The paper types, as the skeleton's PaperType() answers them.
namespace paperTypes {
enum : qint16 { TermPaper = 0, MastersThesis = 1, PhdDissertation = 2, JournalArticle = 3 };
}  // namespace paperTypes

// One page of a paper: an ordered list of instructions that the build
// replays at Word's selection.
class IPaperPage {
public:
    virtual ~IPaperPage() = default;

    // The page is left out of the paper although its part was chosen.
    virtual void skipProcessing() = 0;
    // No page break before this page.
    virtual void suppressPageBreak() = 0;
    // The paragraph style from here on: a name, or a negative number for
    // Word's built-in style of that number ("-1" Normal, "-2" Heading 1).
    virtual void addStyle(const QString& Style) = 0;
    virtual void addBookmark(const QString& bookmarkName) = 0;
    // `index` -1 appends; another value replaces the instruction there.
    virtual void addText(const QString& Text, qint16 index = -1) = 0;
    virtual void addHyperLink(const QString& Text, const QString& link, qint16 index = -1) = 0;
    // 0 centred, 1 left, 2 right.
    virtual void addAlignment(qint16 whichType) = 0;
    // A click-to-type placeholder holding `Text`.
    virtual void addOneClick(const QString& Text) = 0;
    virtual void addPageBreak() = 0;
    // What the page records between these two goes into a footnote.
    virtual void footnoteStart() = 0;
    virtual void footnoteEnd() = 0;
    // `repeat` paragraph marks (error 5 for a negative count).
    virtual void addCarriageReturns(qint16 repeat, qint16 index = -1) = 0;
    // The built-in editing hint of a number, 0 to 12.
    virtual void AddEditingHint(qint16 editingHintId) = 0;
    // The current year, as text.
    virtual void addDate() = 0;
    virtual void addTextBold(const QString& Text) = 0;
    // Text not bold, whatever its paragraph style sets (a heading set plain).
    virtual void addTextPlain(const QString& Text) = 0;
    // 0 the table of contents (levels 1 to 4); 1 to 4 the list of the
    // captions labelled "Fig.", "Figure", "Table" or "TABLE".
    virtual void addTOC(qint16 whichType) = 0;
    // A right tab stop at the margin.
    virtual void addTabStop() = 0;
    // The next number of the sequence `tag` (a SEQ field).
    virtual void AddAutoNumber(const QString& tag) = 0;
    // The page's last paragraph gets no closing paragraph mark.
    virtual void suppressCarriageReturn() = 0;
    // The paragraph at the insertion point is in no list, although its
    // style numbers its paragraphs: a list's placeholder shows no number
    // until an item is written there.
    virtual void removeNumbers() = 0;
    // A centred paragraph; as a part heading, in Heading 1.
    virtual void AddCenteredParagraph(const QString& Text, bool partHeading = false) = 0;
    // A part heading, then a click-to-type placeholder in `styleName`.
    virtual void AddSection(const QString& heading, const QString& Text,
                            const QString& styleName = QStringLiteral("Paragraph")) = 0;
    // A sample caption under the label `enumType` ("Figure", "Table").
    virtual void AddCaption(const QString& enumType) = 0;
};

// How a section's Word section is laid out, by name: each field keeps its
// default unless the style says otherwise.
struct SectionLayout {
    bool arabic = true;                      // Arabic page numbers; lower Roman when false
    bool visible = true;                     // the page numbers show
    bool restartNumberingAtSection = false;  // numbering starts again at the section
    bool sameAsPreviousSection = false;      // headers and footers continue those of the section before
    bool verticallyJustified = false;        // the text is spread over the page's height
    bool newSectionAfterEveryPage = false;   // every page is a Word section of its own
};

// A run of part numbers with one page per part.
class IPaperSection {
public:
    virtual ~IPaperSection() = default;
    // The page of the next part number (nothing, after error 9, past the
    // section's last part).
    virtual std::shared_ptr<IPaperPage> addPage() = 0;
    // Gives the section's first page its own layout: the page number in the
    // footer (`footer`) or the header, and `layout`.
    virtual void initializeFirstPageOfSection(bool footer, const SectionLayout& layout) = 0;
    // Gives the first page of a section that has first-page settings a
    // running head of its own (a page-header string, as AddSection takes),
    // written where the section writes its own (header or footer): a title
    // page whose head carries words the other pages leave out. Error 91
    // before initializeFirstPageOfSection.
    virtual void setFirstPageHeader(const QString& pageHeader) = 0;
};

// The paper being laid out: the user's choices and the sections a style
// adds in order.
class IPaperSkeleton {
public:
    virtual ~IPaperSkeleton() = default;
    // One of paperTypes: 0 term paper, 1 thesis, 2 dissertation, 3 journal
    // article.
    virtual qint16 PaperType() const = 0;
    // "citation", "endnote" or "footnote".
    virtual QString outputType() const = 0;
    // Whether the user chose the part (false, after the error is reported,
    // outside the list).
    virtual bool part(qint16 index) = 0;
    // The title-page value under a key (empty when the user gave none).
    virtual QString UserConfigurationValue(const QString& key) = 0;
    // A new section covering the parts Lower to Upper, laid out as
    // `layout`, with a running head (a page-header string, see
    // Encodings.h's buildPageHeader; empty for none).
    virtual std::shared_ptr<IPaperSection> AddSection(qint16 Lower, qint16 Upper, const SectionLayout& layout,
                                                      const QString& pageHeader = {}) = 0;
};

}  // namespace quillo::styles
