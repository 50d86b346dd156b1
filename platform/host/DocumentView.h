#pragma once
// The pages of a document as a document window shows them, and the place
// where a person edits it: the keyboard and the mouse move the insertion
// point and the selection, which are the engine's Selection of the
// document, and type, delete, cut, paste and undo as a word processor does.
//
//     auto* view = new DocumentView(doc);
//     view->setArrangement(kPageGap, 1, 1.0);   // one column of sheets, gaps between them
//     view->typeText(QStringLiteral("Chapter One\r"));
#include "platform/word/om/Document.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QScrollArea;

namespace quillo::word::model {
class Story;
}

namespace quillo::host {

class PagePainter;

// The gap in pixels between the sheets where the view shows gaps, and the
// room beside the pages where it shows none.
inline constexpr int kPageGap = 16;

// Redo's keys: the platform's own (Ctrl+Shift+Z on X11) and Ctrl+Y, which a
// word processor's users press wherever they are.
QList<QKeySequence> redoKeys();

// The pages of a document: white sheets at the section's page size with the
// text inside the margins. Fonts the machine lacks map to metric-compatible
// free fonts. The insertion point and the selection are the engine's
// Selection of the document, so what the keyboard and the mouse select is
// what macros see, and the other way round.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentView(word::DocumentPtr doc, QWidget* parent = nullptr);
    ~DocumentView() override;
    void refresh();
    // Lays the pages out again only when the document changed since the last
    // layout: what hit testing asks before it reads the pages, at every rest
    // of the mouse.
    void ensureLaidOut();
    // Resizes the view to hold all its pages now (refresh() leaves that to
    // the first show while the view is hidden).
    void fitToPages();
    const PagePainter* pages() const { return pages_.get(); }
    QSize sizeHint() const override;

    // The insertion point's position (0 to the final paragraph mark) in the
    // story being edited: the moving end of the selection.
    int caret() const;
    // The selection's fixed end (equal to caret() with nothing selected).
    int anchor() const;
    // Moves the insertion point to a main-text position (from a note or an
    // open header, back into the main text); with `extend` the selection
    // grows or shrinks from its fixed end, as with Shift held.
    void setCaret(int position, bool extend = false);
    // Selects the whole story being edited (in a note, the note's text).
    void selectAll();
    // The story being edited: the main text, a note's story (the selection
    // in one note's text) or an open header or footer. It is the story the
    // engine's selection is in, so a command that leaves the selection in a
    // new note's text leaves the caret there.
    word::model::Story& story() const;
    // Whether a header or footer is open for editing (a double click on it
    // opens it; a click in the main text or Esc closes it).
    bool headerFooterOpen() const;
    // Types text at the caret ("\r" ends a paragraph), as the keyboard does;
    // a selection is replaced.
    void typeText(const QString& text);
    // Types a straight quotation mark or apostrophe and turns it curly as a
    // word processor's typing does: an opening mark after a blank, the
    // story's start or an opening bracket, a closing one (and the apostrophe
    // inside a word) otherwise. The turn is an undo step of its own.
    void typeQuote(QChar straight);
    // The clipboard: the selection's text goes out; pasted text replaces the
    // selection.
    void cut();
    void copy();
    void paste();
    // Undoes (or redoes) the document's last step, the caret at the place
    // of the change (after the redone text). Typing makes steps as a word
    // processor does: a run of words typed without moving the caret, up to
    // a sentence's end or a paragraph; a typed replacement of a selection
    // begins a step; a run of Backspace or Delete is a step; each command,
    // cut and paste is a step of its own.
    void undo(bool redo);
    // Where the view asks whether typing overwrites (Options.Overtype).
    void setOvertypeSource(std::function<bool()> source) { overtype_ = std::move(source); }

    // How the pages are arranged (set by the window's View).
    void setArrangement(double gap, int columns, double zoom);
    void setViewOptions(bool fieldCodes, bool bookmarks);
    // A read-only view (print preview) neither edits nor moves the selection.
    void setReadOnly(bool on) { readOnly_ = on; }
    double zoom() const { return zoom_; }
    // Widget position of a page's top-left corner.
    QPointF pageOrigin(int page) const;
    // The page (from 0) at a widget point: the first page whose row reaches
    // below the point (half the gap counts) and whose column reaches right
    // of it; the last page when none does.
    int pageAt(double y) const;
    int pageAt(const QPointF& point) const;
    // The main-text position at a widget point, or -1.
    int positionAt(const QPointF& point) const;
    // The story and its position at a widget point, and the page there
    // (from 0); a null story where no text is.
    struct StoryHit {
        word::model::Story* story = nullptr;
        int pos = -1;
        int page = -1;
    };
    StoryHit storyAt(const QPointF& point) const;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool editable() const;
    // The edited story's end (after its final paragraph mark).
    int storyEnd() const;
    // A range of the edited story.
    word::RangePtr range(int start, int end) const;
    // The first and the last caret position of the stretch that holds pos:
    // the whole story, or in a note's story the note's text (after its
    // reference mark, up to its last paragraph mark), so that editing never
    // takes a note's marks or runs into the next note.
    std::pair<int, int> caretBounds(int pos) const;
    // Moves the insertion point within the edited story.
    void moveCaret(int position, bool extend = false);
    // Puts the insertion point into another story at pos (a header or
    // footer opened on page `page`, from 0).
    void enterStory(word::model::Story& story, int pos, int page = -1);
    // The caret's page and rectangle at pos of the edited story.
    bool caretPlace(int pos, int* page, QRectF* rect) const;
    void syncFromSelection() const;
    void deleteSelectionOr(int from, int to);
    void changed();
    // Typing after something else changed the document (a command, a form's
    // insertion, the paper's building), after the caret moved, after a
    // deletion or at a selection begins an undo step of its own, so that
    // Undo takes back the typing without what came before it.
    // A deletion by Backspace of [deleteFrom, caret) that stays within what
    // the step typed goes on with the typing.
    enum class Burst { None, Typing, Deleting };
    void beginTyping(Burst kind = Burst::Typing, int deleteFrom = -1);
    // After an edit of the burst: where it left the caret, and whether the
    // text typed ends the step (`text` ending a sentence or the step's words).
    void typed(const QString& text = {});

    // Moves by the text's units (DocumentViewMoves.cpp). Words are runs of
    // letters and digits, or of other signs, each with the blanks after it;
    // a field counts as one sign, and a paragraph mark stands alone.
    int nextWordStart(int pos) const;
    int previousWordStart(int pos) const;
    // The caret positions one place right and left of pos, and pos's own
    // place's: while field codes are hidden, a field's code and marks take
    // no key press and no caret position of their own, and the caret at a
    // field result's edge stands outside the field (model::caretStop).
    int placeAfter(int pos) const;
    int placeBefore(int pos) const;
    int caretStopAt(int pos) const;
    // The word (with its blanks) or the paragraph (with its mark) at pos.
    std::pair<int, int> wordAt(int pos) const;
    std::pair<int, int> paragraphAt(int pos) const;
    // The first and the last position of the laid-out line that shows pos
    // (the last is before the blank where a line wraps).
    int lineStart(int pos) const;
    int lineEnd(int pos) const;
    // The position on another laid-out line at page x `column`: the next
    // line down (dir 1) or up (-1), or with `distance` the first line at
    // least that many widget pixels away (the last one when none is); -1
    // when no line lies that way.
    int lineAway(int pos, int dir, double column, double distance = 0) const;
    // The page x of the caret, where Up and Down keep their column.
    double caretColumn() const;
    // The span of the click-to-type field (MACROBUTTON) that shows pos, if any.
    std::optional<std::pair<int, int>> promptAt(int pos) const;
    // Scrolls the window so that the caret shows; the scroll area around
    // the view, or nullptr.
    void showCaret();
    QScrollArea* scrollArea() const;
    // Bold, italic and underline toggled, or character formatting removed
    // (Ctrl+Space), on the selection, or waiting at the insertion point for
    // the text typed there.
    enum class CharToggle { Bold, Italic, Underline };
    void toggleFormat(CharToggle which);
    void removeCharacterFormatting();
    void applyWaitingFormat(int from, int to);

    // Where every page stands at the current arrangement, worked out in one
    // pass over the pages and kept until the pages or the arrangement change,
    // so that placing, hit testing and painting cost no walk over the pages
    // before them.
    struct Places {
        const PagePainter* pages = nullptr;
        quint64 changeCount = 0;
        std::vector<QPointF> origins;    // per page
        std::vector<QSizeF> sizes;       // per page, zoomed
        std::vector<double> rowBottoms;  // per row: its top plus its tallest page
        QSizeF extent;                   // right and bottom edge of all pages
    };
    const Places& places() const;
    // The first row (from 0) whose bottom plus `slack` lies below y.
    int rowBelow(double y, double slack) const;

    word::DocumentPtr doc_;
    std::unique_ptr<PagePainter> pages_;
    // The selection as the view last set it: caret and anchor. When a macro
    // moves the engine's selection, the view takes its ends again.
    mutable int caret_ = 0;
    mutable int anchor_ = 0;
    mutable const word::model::Story* caretStory_ = nullptr;  // the story caret_ and anchor_ are in
    int headerPage_ = -1;  // the page (from 0) where the open header or footer was opened
    std::function<bool()> overtype_;
    double gap_ = 16;
    int columns_ = 1;
    double zoom_ = 1.0;
    bool fieldCodes_ = false;
    bool bookmarks_ = false;
    bool readOnly_ = false;
    mutable Places places_;
    mutable bool placesValid_ = false;
    quint64 laidOutAt_ = 0;   // the document's change count at the last layout
    bool sizeStale_ = false;  // refreshed while hidden: sized at the next show
    quint64 typedAt_ = 0;     // the document's change count after the last typing
    // The typing or deleting that an undo step holds so far.
    Burst burst_ = Burst::None;
    const word::model::Story* burstStory_ = nullptr;
    int burstCaret_ = -1;      // where it left the caret
    int burstFrom_ = -1;       // where its typing began
    int burstWords_ = 0;       // the blanks typed in it
    int burstChars_ = 0;       // the characters typed in it
    bool burstEnded_ = false;  // a sentence's end or enough words: the next key begins a step
    // Where Up and Down keep their column while they go on (NaN: none).
    double goalColumn_ = std::numeric_limits<double>::quiet_NaN();
    // Formatting chosen at the insertion point with nothing selected, for
    // the text typed there next; it waits while the caret stays at `at`.
    struct WaitingFormat {
        int at = -1;
        bool plain = false;  // Ctrl+Space: the typed text loses its character formatting
        std::optional<bool> bold, italic, underline;
    };
    WaitingFormat waiting_;
    // A double click's time and place, so that a third click selects the paragraph.
    quint64 doubleClickAt_ = 0;
    QPointF doubleClickPoint_;
};

}  // namespace quillo::host
