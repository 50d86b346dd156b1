#pragma once
// Word's Selection: the insertion point or selected text of a document's
// window. It is a range that moves as typing moves it: TypeText replaces the
// selection and leaves the insertion point after the new text.
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::word {
namespace model {
class Story;
}

class Tables;
class Table;
class Cells;

class Selection : public Object {
public:
    explicit Selection(RangePtr range);

    int Start() const;
    int End() const;
    void setStart(int pos);
    void setEnd(int pos);
    void SetRange(int start, int end);
    int StoryType() const;
    RangePtr Range() const;
    // Engine side: the story the selection is in, without a range made for it.
    model::Story& story() const;
    // Makes range the selection (Range.Select).
    void select(const RangePtr& range);

    QString Text() const;
    void setText(const QString& text);
    // Replaces the selection with text; the insertion point follows it.
    void TypeText(const QString& text);
    void TypeParagraph();
    // Deletes the selection, or the character before the insertion point.
    void TypeBackspace();
    void InsertAfter(const QString& text);
    void InsertBefore(const QString& text);
    void InsertParagraphAfter();
    // 7 page break, 2 next-page section, 3 continuous section, 6 line break.
    void InsertBreak(int type = 7);
    int Delete();
    void Collapse(int direction = 1);
    void WholeStory();
    int Expand(int unit = 2);
    // Without Extend a selection first collapses toward the move, which counts as one unit.
    int MoveRight(int unit = 1, int count = 1, int extend = 0);
    int MoveLeft(int unit = 1, int count = 1, int extend = 0);
    int Move(int unit = 1, int count = 1);
    int MoveEnd(int unit = 1, int count = 1);
    int MoveStart(int unit = 1, int count = 1);
    bool InRange(const RangePtr& range) const;

    FontPtr Font() const;
    ParagraphFormatPtr ParagraphFormat() const;
    StylePtr Style() const;
    void setStyle(const StylePtr& style);
    void setStyle(const QString& nameOrBuiltin);
    ParagraphsPtr Paragraphs() const;
    FieldsPtr Fields() const;
    SectionsPtr Sections() const;
    BookmarksPtr Bookmarks() const;
    FootnotesPtr Footnotes() const;
    FootnotesPtr Endnotes() const;
    std::shared_ptr<word::Tables> Tables() const;
    FindPtr Find() const;
    // The selection's InsertCaption and InsertCrossReference (References.cpp):
    // after a caption the selection is at the end of the caption's text; after
    // a cross-reference the insertion point is behind the field.
    void InsertCaption(const QString& label, const QString& title = {}, int position = -1, bool excludeLabel = false);
    void InsertCrossReference(int referenceType, int referenceKind, int referenceItem, bool insertAsHyperlink = true);
    void InsertCrossReference(const QString& captionLabel, int referenceKind, int referenceItem,
                              bool insertAsHyperlink = true);
    // The same as the selection's range's (InlineShapes.h, TextInfo.h).
    std::shared_ptr<word::InlineShapes> InlineShapes() const;
    std::shared_ptr<word::Characters> Characters() const;
    std::shared_ptr<word::Words> Words() const;
    Variant Information(int type) const;
    std::shared_ptr<KeptObjects> Frames() const;
    std::shared_ptr<KeptObjects> OMaths() const;
    std::shared_ptr<KeptObjects> ContentControls() const;
    int LanguageID() const;
    void setLanguageID(int lcid);
    // Tables (TableFormat.cpp): the cells the selection covers (a block of
    // cells after Column.Select, widened by MoveRight with Extend); MoveDown
    // and MoveUp go a row down or up in a table, and out of it past its last
    // or first row; SelectCell selects the cell of the insertion point.
    std::shared_ptr<word::Cells> Cells() const;
    int MoveDown(int unit = wdLineUnit, int count = 1, int extend = 0);
    int MoveUp(int unit = wdLineUnit, int count = 1, int extend = 0);
    void SelectCell();
    // Engine side: makes a block of cells (rows and columns from 1) the selection.
    void selectBlock(const std::shared_ptr<Table>& table, int firstRow, int lastRow, int firstColumn, int lastColumn);

    // Caret.cpp: a symbol typed at the selection (its code point when
    // Unicode is true, else a character of the Windows code page), in font
    // when one is named.
    void InsertSymbol(int characterNumber, const QString& font = {}, bool unicode = false);
    // RichText.cpp: the clipboard; after Paste the insertion point follows what was pasted.
    void Copy();
    void Cut();
    void Paste();
    // Engine side: formatting set on the insertion point waits there for the
    // next text typed; it is dropped when the insertion point moves.
    struct Caret;

private:
    static constexpr int wdLineUnit = 5;
    // A block of cells; valid while the selection still spans what it spanned
    // when made. Its table is kept as the story and first row it is found by,
    // not as a Table, which would hold the document that holds this selection.
    struct Block {
        model::Story* story = nullptr;
        quint32 firstRowObject = 0;
        int firstRow = 1, lastRow = 1, firstColumn = 1, lastColumn = 1;
        int start = 0, end = 0;
    };
    const Block* block() const;
    bool extendBlock(int count);
    RangePtr range_;
    std::shared_ptr<Block> block_;
    std::shared_ptr<Caret> caret_;
};

using SelectionPtr = std::shared_ptr<Selection>;

}  // namespace quillo::word
