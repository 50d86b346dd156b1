#include "platform/host/DocumentView.h"

#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Undo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quillo::host {

namespace {

// An on/off font property that is on, as the object model answers and takes it.
constexpr int kOn = -1;

}  // namespace

QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

DocumentView::DocumentView(word::DocumentPtr doc, QWidget* parent) : QWidget(parent), doc_(std::move(doc))
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(false);
}

DocumentView::~DocumentView() = default;

int DocumentView::storyEnd() const { return doc_->isOpen() ? story().length() : 0; }

word::model::Story& DocumentView::story() const { return doc_->selection()->story(); }

bool DocumentView::headerFooterOpen() const
{
    if (!doc_->isOpen())
        return false;
    const auto type = story().type();
    return type >= word::model::StoryType::EvenPagesHeader && type <= word::model::StoryType::FirstPageFooter;
}

word::RangePtr DocumentView::range(int start, int end) const
{
    word::model::Story& st = story();
    start = std::clamp(start, 0, st.length());
    end = std::clamp(end, start, st.length());
    return std::make_shared<word::Range>(doc_, &st, start, end);
}

std::pair<int, int> DocumentView::caretBounds(int pos) const
{
    const word::model::Story& st = story();
    const int last = std::max(0, st.length() - 1);
    const auto type = st.type();
    if (type != word::model::StoryType::Footnotes && type != word::model::StoryType::Endnotes)
        return {0, last};
    const word::model::PositionList& starts = st.noteStarts();
    if (starts.empty())
        return {0, last};
    // The note whose reference mark is the last at or before pos.
    size_t i = starts.lowerBound(pos + 1);
    i = i == 0 ? 0 : i - 1;
    const int from = std::min(starts[i] + 1, last);
    // Each note ends in a paragraph mark of its own, the story in its final one.
    const int to = (i + 1 < starts.size() ? starts[i + 1] : last) - 1;
    return {from, std::max(from, to)};
}

bool DocumentView::caretPlace(int pos, int* page, QRectF* rect) const
{
    return pages_ && pages_->caretAt(story(), pos, page, rect, headerPage_);
}

bool DocumentView::editable() const { return doc_->isOpen() && pages_ && !readOnly_; }

void DocumentView::syncFromSelection() const
{
    if (!doc_->isOpen())
        return;
    word::SelectionPtr sel = doc_->selection();
    // The view edits the story the selection is in: a command that leaves
    // it in a new note's text leaves the caret there.
    const int s = sel->Start(), e = sel->End();
    if (caretStory_ == &sel->story() && std::min(caret_, anchor_) == s && std::max(caret_, anchor_) == e)
        return;
    caretStory_ = &sel->story();
    // Moved by someone else: the selection's end is the moving one.
    anchor_ = s;
    caret_ = e;
}

int DocumentView::caret() const
{
    syncFromSelection();
    return caret_;
}

int DocumentView::anchor() const
{
    syncFromSelection();
    return anchor_;
}

void DocumentView::setCaret(int position, bool extend)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    if (!extend || &story() != &doc_->model().main())
        enterStory(doc_->model().main(), position);
    else
        moveCaret(position, extend);
}

void DocumentView::enterStory(word::model::Story& target, int pos, int page)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    pos = std::clamp(pos, 0, std::max(0, target.length() - 1));
    if (&story() != &target) {
        waiting_ = WaitingFormat();
        doc_->selection()->select(std::make_shared<word::Range>(doc_, &target, pos, pos));
    }
    headerPage_ = page;
    moveCaret(pos);
}

void DocumentView::moveCaret(int position, bool extend)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    syncFromSelection();
    burst_ = Burst::None;  // what is typed after a move is a step of its own
    // The caret never passes the story's final paragraph mark, except that a
    // selection of the main text may take the mark in; in a note it stays in
    // the note's text.
    auto [first, last] = caretBounds(extend ? anchor_ : position);
    if (extend && &story() == &doc_->model().main())
        last = storyEnd();
    caret_ = caretStopAt(std::clamp(position, first, last));
    if (!extend)
        anchor_ = caret_;
    if (caret_ != anchor_ || caret_ != waiting_.at)
        waiting_ = WaitingFormat();
    doc_->selection()->SetRange(std::min(caret_, anchor_), std::max(caret_, anchor_));
    update();
}

void DocumentView::selectAll()
{
    syncFromSelection();
    const auto [first, last] = caretBounds(caret_);
    moveCaret(first);
    moveCaret(&story() == &doc_->model().main() ? storyEnd() : last, true);
}

void DocumentView::changed()
{
    refresh();
    emit edited();
}

void DocumentView::beginTyping(Burst kind, int deleteFrom)
{
    const bool inPlace = doc_->model().changeCount() == typedAt_ && !burstEnded_ && caretStory_ == burstStory_ &&
                         caret_ == anchor_ && caret_ == burstCaret_;
    // Backspace over what this step typed corrects the typing: it stays in
    // the typing's step.
    if (inPlace && kind == Burst::Deleting && burst_ == Burst::Typing && deleteFrom >= burstFrom_)
        return;
    if (!inPlace || burst_ != kind) {
        doc_->checkpoint();
        burstWords_ = burstChars_ = 0;
        burstEnded_ = false;
        burstFrom_ = std::min(caret_, anchor_);
    }
    burst_ = kind;
}

void DocumentView::typed(const QString& text)
{
    syncFromSelection();
    typedAt_ = doc_->model().changeCount();
    burstStory_ = caretStory_;
    burstCaret_ = caret_ == anchor_ ? caret_ : -1;
    if (burst_ != Burst::Typing || text.isEmpty())
        return;
    // A step holds at most a sentence: it ends at a blank typed after the
    // sentence's end mark, or after as many words as a long sentence has.
    static constexpr int kWordsPerStep = 30;
    burstWords_ += int(text.count(QLatin1Char(' ')));
    burstChars_ += int(text.size());
    // The end mark typed in this step (not a blank typed after a sentence
    // that was there).
    const int end = std::min(caret_, anchor_);
    const QString before = end >= 2 && burstChars_ >= 2 ? range(end - 2, end)->Text() : QString();
    const bool sentenceEnds =
        before.size() == 2 && before.at(1) == QLatin1Char(' ') && QStringLiteral(".!?").contains(before.at(0));
    if (sentenceEnds || burstWords_ >= kWordsPerStep)
        burstEnded_ = true;
}

void DocumentView::typeText(const QString& text)
{
    if (!editable() || text.isEmpty())
        return;
    syncFromSelection();
    beginTyping();
    word::SelectionPtr sel = doc_->selection();
    if (sel->Start() == sel->End()) {
        // Where a command left the insertion point at the edge of a field's
        // result, the text goes outside the field, as at the caret there.
        const int stop = caretStopAt(sel->Start());
        if (stop != sel->Start()) {
            if (waiting_.at == sel->Start())
                waiting_.at = stop;
            sel->SetRange(stop, stop);
            caret_ = anchor_ = stop;
        }
    }
    if (sel->Start() == sel->End() && overtype_ && overtype_() && !text.contains(QLatin1Char('\r'))) {
        // Overtype replaces as many characters as are typed, within the paragraph.
        const QString after = range(caret_, storyEnd())->Text();
        int replaced = 0;
        while (replaced < text.size() && replaced < after.size() && after.at(replaced) != QLatin1Char('\r'))
            ++replaced;
        sel->SetRange(caret_, caret_ + replaced);
    }
    // A selection that takes in the final paragraph mark keeps the mark.
    if (sel->End() >= storyEnd())
        sel->SetRange(sel->Start(), storyEnd() - 1);
    // Typing over a word selected with the blank after it (as a double
    // click selects it) keeps the blank, as word processors do: "A studnet
    // who" stays two words apart when "student" is typed over "studnet ".
    if (sel->Start() < sel->End() && !text.endsWith(QLatin1Char(' '))) {
        const QString selected = range(sel->Start(), sel->End())->Text();
        qsizetype kept = selected.size();
        while (kept > 0 && selected.at(kept - 1) == QLatin1Char(' '))
            --kept;
        if (kept > 0 && kept < selected.size())
            sel->SetRange(sel->Start(), sel->Start() + int(kept));
    }
    // What is typed over any of a click-to-type prompt replaces the prompt.
    if (const auto [from, to] = word::model::withWholePrompts(story(), sel->Start(), sel->End());
        from != sel->Start() || to != sel->End())
        sel->SetRange(from, to);
    const int typedAt = sel->Start();
    sel->TypeText(text);
    applyWaitingFormat(typedAt, sel->End());
    caret_ = anchor_ = sel->End();
    typed(text);
    changed();
}

void DocumentView::typeQuote(QChar straight)
{
    typeText(QString(straight));
    if (!editable())
        return;
    const word::SelectionPtr sel = doc_->selection();
    const int end = sel->End();
    if (sel->Start() != end || end < 1)
        return;
    const word::RangePtr mark = sel->Range()->Duplicate();
    mark->SetRange(end - 1, end);
    if (mark->Text() != QString(straight))
        return;
    QChar before;
    if (end >= 2) {
        const word::RangePtr previous = sel->Range()->Duplicate();
        previous->SetRange(end - 2, end - 1);
        const QString text = previous->Text();
        before = text.isEmpty() ? QChar() : text.at(0);
    }
    // Opening after nothing, a blank, a paragraph, line or page break, a tab,
    // an opening bracket or dash, or the other opening mark.
    static const QList<QChar> opensAfter = {u'(',          u'[',          u'{',         QChar(0x2013),
                                            QChar(0x2014), QChar(0x201C), QChar(0x2018)};
    const bool opening = before.isNull() || before.isSpace() || before == QChar(0x0B) || before == QChar(0x0C) ||
                         before == QChar(0x0D) || opensAfter.contains(before);
    const bool doubleMark = straight == QLatin1Char('"');
    const QChar curly = doubleMark ? QChar(opening ? 0x201C : 0x201D) : QChar(opening ? 0x2018 : 0x2019);
    // The straight mark is typed as part of its typing step; the turn to
    // curly follows as a step of its own, so that Ctrl+Z right after gives
    // the straight mark back.
    doc_->checkpoint();
    mark->setText(QString(curly));
    doc_->checkpoint();
    typed();
    sel->SetRange(end, end);
    caret_ = anchor_ = end;
    changed();
}

void DocumentView::toggleFormat(CharToggle which)
{
    syncFromSelection();
    const int s = std::min(caret_, anchor_), e = std::max(caret_, anchor_);
    if (s == e) {
        // Nothing selected: the choice waits for the text typed here. What
        // it toggles is what that text would have.
        if (waiting_.at != s) {
            waiting_ = WaitingFormat();
            waiting_.at = s;
        }
        std::optional<bool>& wait = which == CharToggle::Bold     ? waiting_.bold
                                    : which == CharToggle::Italic ? waiting_.italic
                                                                  : waiting_.underline;
        if (!wait) {
            word::FontPtr font = doc_->selection()->Font();
            const bool on = !waiting_.plain && (which == CharToggle::Bold     ? font->Bold() == kOn
                                                : which == CharToggle::Italic ? font->Italic() == kOn
                                                                              : font->Underline() != 0);
            wait = on;
        }
        *wait = !*wait;
        return;
    }
    // A selection turns on where any of it is off (mixed counts as off).
    word::FontPtr font = range(s, e)->Font();
    doc_->checkpoint();
    switch (which) {
    case CharToggle::Bold:
        font->setBold(font->Bold() == kOn ? 0 : kOn);
        break;
    case CharToggle::Italic:
        font->setItalic(font->Italic() == kOn ? 0 : kOn);
        break;
    case CharToggle::Underline: {
        const int u = font->Underline();
        font->setUnderline(u != 0 && u != int(word::wdUndefined) ? word::wdUnderlineNone : word::wdUnderlineSingle);
        break;
    }
    }
    doc_->checkpoint();
    changed();
}

void DocumentView::removeCharacterFormatting()
{
    syncFromSelection();
    const int s = std::min(caret_, anchor_), e = std::max(caret_, anchor_);
    if (s == e) {
        waiting_ = WaitingFormat();
        waiting_.at = s;
        waiting_.plain = true;
        return;
    }
    doc_->checkpoint();
    range(s, e)->Font()->Reset();
    doc_->checkpoint();
    changed();
}

void DocumentView::applyWaitingFormat(int from, int to)
{
    const WaitingFormat wait = std::exchange(waiting_, WaitingFormat());
    if (wait.at != from || from >= to)
        return;
    word::FontPtr font = range(from, to)->Font();
    if (wait.plain)
        font->Reset();
    if (wait.bold)
        font->setBold(*wait.bold ? kOn : 0);
    if (wait.italic)
        font->setItalic(*wait.italic ? kOn : 0);
    if (wait.underline)
        font->setUnderline(*wait.underline ? word::wdUnderlineSingle : word::wdUnderlineNone);
}

void DocumentView::deleteSelectionOr(int from, int to)
{
    word::SelectionPtr sel = doc_->selection();
    // Never the story's final paragraph mark, nor in a note's story the
    // note's marks (caretBounds).
    const auto [first, last] = caretBounds(sel->Start());
    int s = std::max(sel->Start(), first), e = std::min(sel->End(), last);
    if (sel->Start() == sel->End()) {
        s = std::max(first, from);
        e = std::min(to, last);
    }
    std::tie(s, e) = word::model::withWholePrompts(story(), s, e);
    if (s >= e)
        return;
    beginTyping(Burst::Deleting, sel->Start() == sel->End() && e == caret_ ? s : -1);
    // A deletion that takes in a field's mark removes the whole field: the
    // caret goes to where the removed text began, not to s.
    word::RangePtr removed = range(s, e);
    removed->Delete();
    const int at = removed->Start();
    sel->SetRange(at, at);
    caret_ = anchor_ = at;
    typed();
    changed();
}

void DocumentView::copy()
{
    syncFromSelection();
    if (caret_ == anchor_)
        return;
    // The engine puts text, HTML, RTF and its own fragment on the clipboard,
    // so a paste back into a document keeps fields, notes and bookmarks.
    range(std::min(caret_, anchor_), std::max(caret_, anchor_))->Copy();
}

void DocumentView::cut()
{
    if (!editable())
        return;
    syncFromSelection();
    if (caret_ == anchor_)
        return;
    const auto [s, e] = word::model::withWholePrompts(story(), std::min(caret_, anchor_), std::max(caret_, anchor_));
    doc_->checkpoint();
    range(s, e)->Cut();
    doc_->selection()->SetRange(s, s);
    caret_ = anchor_ = s;
    doc_->checkpoint();
    changed();
}

void DocumentView::paste()
{
    if (!editable())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty())
        return;
    syncFromSelection();
    doc_->checkpoint();
    if (caret_ == anchor_)
        caret_ = anchor_ = caretStopAt(caret_);  // at a field result's edge: outside the field
    const auto [s, e] = word::model::withWholePrompts(story(), std::min(caret_, anchor_), std::max(caret_, anchor_));
    word::RangePtr r = range(s, e);
    r->Paste();
    const int end = r->End();
    doc_->selection()->SetRange(end, end);
    caret_ = anchor_ = end;
    doc_->checkpoint();
    changed();
}

void DocumentView::undo(bool redo)
{
    if (!editable())
        return;
    const word::model::DocumentModel::EditMarks before = doc_->model().editMarks();
    if (!(redo ? doc_->Redo() : doc_->Undo()))
        return;
    burst_ = Burst::None;
    syncFromSelection();
    caret_ = std::clamp(caret_, 0, storyEnd());
    anchor_ = std::clamp(anchor_, 0, storyEnd());
    // The caret goes to the change: after the text put back, or where the
    // text taken away stood; in the first story that changed.
    for (const auto& [st, edits] : before.stories) {
        int from = 0, to = 0;
        if (st->editCount() == edits || !st->changedStretchSince(edits, from, to) || to > st->length())
            continue;
        auto* changedStory = const_cast<word::model::Story*>(st);  // the model's own story, edited here
        if (changedStory == &story())
            moveCaret(to);
        else
            enterStory(*changedStory, to);
        break;
    }
    changed();
    showCaret();
}

void DocumentView::setArrangement(double gap, int columns, double zoom)
{
    placesValid_ = false;
    gap_ = gap;
    columns_ = std::max(1, columns);
    zoom_ = zoom;
    refresh();
}

void DocumentView::setViewOptions(bool fieldCodes, bool bookmarks)
{
    fieldCodes_ = fieldCodes;
    bookmarks_ = bookmarks;
    refresh();
}

const DocumentView::Places& DocumentView::places() const
{
    const quint64 change = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    if (placesValid_ && places_.pages == pages_.get() && places_.changeCount == change)
        return places_;
    Places& pl = places_;
    pl = Places();
    pl.pages = pages_.get();
    pl.changeCount = change;
    placesValid_ = true;
    // All sizes at once: asking page by page would look at the document's
    // changes once a page.
    const std::vector<QSizeF> sizes = pages_ ? pages_->pageSizes() : std::vector<QSizeF>();
    const int count = int(sizes.size());
    pl.origins.reserve(size_t(count));
    pl.sizes.reserve(size_t(count));
    // Pages stand in rows of `columns_`, each row as high as its tallest page.
    const double margin = std::max(gap_, 0.0) + (gap_ == 0 ? kPageGap : 0);
    double y = gap_ == 0 ? 0 : gap_;
    double right = 0, bottom = 0;
    for (int rowStart = 0; rowStart < count; rowStart += columns_) {
        double x = margin, h = 0;
        for (int i = rowStart; i < std::min(count, rowStart + columns_); ++i) {
            const QSizeF s = sizes[size_t(i)] * zoom_;
            pl.origins.emplace_back(x, y);
            pl.sizes.push_back(s);
            right = std::max(right, x + s.width());
            bottom = std::max(bottom, y + s.height());
            x += s.width() + kPageGap;
            h = std::max(h, s.height());
        }
        pl.rowBottoms.push_back(y + h);
        y += h + gap_;
    }
    pl.extent = QSizeF(right, bottom);
    return pl;
}

int DocumentView::rowBelow(double y, double slack) const
{
    const std::vector<double>& bottoms = places().rowBottoms;
    // Row bottoms grow from row to row: the first one below y by binary search.
    return int(std::upper_bound(bottoms.begin(), bottoms.end(), y,
                                [slack](double v, double bottom) { return v < bottom + slack; }) -
               bottoms.begin());
}

QPointF DocumentView::pageOrigin(int page) const
{
    const Places& pl = places();
    if (page >= 0 && size_t(page) < pl.origins.size())
        return pl.origins[size_t(page)];
    // No such page: where the first page would stand.
    return QPointF(std::max(gap_, 0.0) + (gap_ == 0 ? kPageGap : 0), gap_ == 0 ? 0 : gap_);
}

int DocumentView::pageAt(double y) const { return pageAt(QPointF(0, y)); }

int DocumentView::pageAt(const QPointF& point) const
{
    const Places& pl = places();
    const int count = int(pl.origins.size());
    if (count == 0)
        return 0;
    // Rows above the point's row hold no page that reaches below it; the
    // search ends at the latest in the row after it, whose pages all do.
    for (int i = rowBelow(point.y(), gap_ / 2) * columns_; i < count; ++i) {
        const QPointF o = pl.origins[size_t(i)];
        const QSizeF s = pl.sizes[size_t(i)];
        const bool inRow = point.y() < o.y() + s.height() + gap_ / 2;
        const bool inColumn =
            columns_ == 1 || point.x() < o.x() + s.width() + kPageGap / 2.0 || (i + 1) % columns_ == 0;
        if (inRow && inColumn)
            return i;
    }
    return count - 1;
}

int DocumentView::positionAt(const QPointF& point) const
{
    if (!pages_ || pages_->pageCount() == 0)
        return -1;
    const int page = pageAt(point);
    const QPointF inPage = (point - pageOrigin(page)) / zoom_;
    const QSizeF size = pages_->pageSize(page);
    if (inPage.x() < 0 || inPage.y() < 0 || inPage.x() > size.width() || inPage.y() > size.height())
        return -1;
    return pages_->positionAt(page, inPage);
}

DocumentView::StoryHit DocumentView::storyAt(const QPointF& point) const
{
    if (!pages_ || pages_->pageCount() == 0)
        return {};
    const int page = pageAt(point);
    const QPointF inPage = (point - pageOrigin(page)) / zoom_;
    const QSizeF size = pages_->pageSize(page);
    if (inPage.x() < 0 || inPage.y() < 0 || inPage.x() > size.width() || inPage.y() > size.height())
        return {};
    const PagePainter::Hit hit = pages_->hitAt(page, inPage);
    return {hit.story, hit.pos, page};
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    if (!editable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Up and Down keep their column while they go on; every other key forgets it.
    const double goal = goalColumn_;
    goalColumn_ = std::numeric_limits<double>::quiet_NaN();
    if (event->matches(QKeySequence::Copy))
        return copy();
    if (event->matches(QKeySequence::Cut))
        return cut();
    if (event->matches(QKeySequence::Paste))
        return paste();
    if (event->matches(QKeySequence::Undo))
        return undo(false);
    if (redoKeys().contains(QKeySequence(event->keyCombination())))
        return undo(true);
    if (event->matches(QKeySequence::SelectAll))
        return selectAll();
    if (event->matches(QKeySequence::Bold))
        return toggleFormat(CharToggle::Bold);
    if (event->matches(QKeySequence::Italic))
        return toggleFormat(CharToggle::Italic);
    if (event->matches(QKeySequence::Underline))
        return toggleFormat(CharToggle::Underline);
    // Moves the caret (with Shift the selection's moving end) and shows it.
    auto moveTo = [&](int position) {
        moveCaret(position, shift);
        showCaret();
    };
    switch (event->key()) {
    case Qt::Key_Left:
        if (!shift && caret() != anchor())
            return moveTo(std::min(caret(), anchor()));  // a selection collapses to its start
        return moveTo(ctrl ? previousWordStart(caret()) : placeBefore(caret()));
    case Qt::Key_Right:
        if (!shift && caret() != anchor())
            return moveTo(std::max(caret(), anchor()));
        return moveTo(ctrl ? nextWordStart(caret()) : placeAfter(caret()));
    case Qt::Key_Home:
        return moveTo(ctrl ? caretBounds(caret()).first : lineStart(caret()));
    case Qt::Key_End:
        return moveTo(ctrl ? caretBounds(caret()).second : lineEnd(caret()));
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ctrl+Up goes to the paragraph's start (the one before when the
        // caret stands there), Ctrl+Down to the next paragraph's start.
        if (ctrl) {
            const auto [first, last] = caretBounds(caret());
            if (event->key() == Qt::Key_Up) {
                int to = paragraphAt(caret()).first;
                if (to == caret() && caret() > first)
                    to = paragraphAt(caret() - 1).first;
                return moveTo(std::max(first, to));
            }
            return moveTo(std::min(last, paragraphAt(caret()).second));
        }
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int dir = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp ? -1 : 1;
        const bool screen = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        QScrollArea* scroll = scrollArea();
        const double room = scroll ? scroll->viewport()->height() : height();
        const double column = std::isnan(goal) ? caretColumn() : goal;
        int to = lineAway(caret(), dir, column, screen ? std::max(1.0, room - 20) : 0);
        // Past the first or the last line: the story's start or end.
        if (to < 0)
            to = dir < 0 ? caretBounds(caret()).first : caretBounds(caret()).second;
        if (screen && scroll)
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() + dir * int(room - 20));
        moveTo(to);
        goalColumn_ = column;
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typeText(QStringLiteral("\r"));
        doc_->checkpoint();
        return;
    case Qt::Key_Tab:
        typeText(QStringLiteral("\t"));
        return;
    case Qt::Key_Backspace:
        syncFromSelection();
        deleteSelectionOr(ctrl ? previousWordStart(caret_) : caret_ - 1, caret_);
        return;
    case Qt::Key_Delete:
        syncFromSelection();
        deleteSelectionOr(caret_, ctrl ? nextWordStart(caret_) : caret_ + 1);
        return;
    case Qt::Key_Space:
        if (ctrl)
            return removeCharacterFormatting();
        break;
    case Qt::Key_Escape:
        // Esc closes an open header or footer: the caret goes back to the
        // main text on the page where it was open.
        if (headerFooterOpen()) {
            const QSizeF size = pages_->pageSize(std::max(0, headerPage_));
            const int pos = pages_->positionAt(std::max(0, headerPage_), QPointF(size.width() / 2, size.height() / 2));
            setCaret(pos >= 0 ? pos : 0);
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    if ((text == QLatin1String("\"") || text == QLatin1String("'")) &&
        !(ctrl || (event->modifiers() & Qt::AltModifier))) {
        typeQuote(text.at(0));
        showCaret();
        return;
    }
    if (!text.isEmpty() && text.at(0).isPrint() && !(ctrl || (event->modifiers() & Qt::AltModifier))) {
        typeText(text);
        showCaret();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    goalColumn_ = std::numeric_limits<double>::quiet_NaN();
    if (event->button() != Qt::LeftButton || !doc_->isOpen() || readOnly_)
        return;
    const StoryHit hit = storyAt(event->position());
    if (!hit.story)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A click in the main text or a note's text goes there (closing an open
    // header or footer); a header or footer takes a click only while it is
    // open: a double click opens it.
    const bool headerOrFooter = hit.story != &doc_->model().main() &&
                                hit.story->type() != word::model::StoryType::Footnotes &&
                                hit.story->type() != word::model::StoryType::Endnotes;
    if (headerOrFooter && hit.story != &story())
        return;
    if (hit.story != &story()) {
        doubleClickAt_ = 0;
        enterStory(*hit.story, hit.pos);
    }
    if (headerOrFooter)
        headerPage_ = hit.page;
    const int pos = hit.pos;
    // A third click soon after a double click, where it was, selects the paragraph.
    const bool third = doubleClickAt_ != 0 &&
                       event->timestamp() - doubleClickAt_ <= quint64(QApplication::doubleClickInterval()) &&
                       (event->position() - doubleClickPoint_).manhattanLength() <= QApplication::startDragDistance();
    doubleClickAt_ = 0;
    if (third && !shift) {
        const auto [start, end] = paragraphAt(pos);
        moveCaret(start);
        moveCaret(end, true);
        return;
    }
    // A click on a click-to-type prompt selects the whole field: what is
    // typed then replaces the prompt.
    if (!shift) {
        if (const auto prompt = promptAt(pos)) {
            moveCaret(prompt->first);
            moveCaret(prompt->second, true);
            return;
        }
    }
    moveCaret(pos, shift);
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !doc_->isOpen()) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const StoryHit hit = storyAt(event->position());
    if (!hit.story || readOnly_)
        return;
    const bool note =
        hit.story->type() == word::model::StoryType::Footnotes || hit.story->type() == word::model::StoryType::Endnotes;
    if (hit.story != &story()) {
        // A double click on a header or footer opens it for editing, with
        // the caret where it was clicked, or its prompt selected; one in
        // another story goes there and selects the word.
        enterStory(*hit.story, hit.pos, hit.story == &doc_->model().main() || note ? -1 : hit.page);
        if (hit.story != &doc_->model().main() && !note) {
            if (const auto prompt = promptAt(caret_)) {
                moveCaret(prompt->first);
                moveCaret(prompt->second, true);
            }
            return;
        }
    }
    const int pos = hit.pos;
    doubleClickAt_ = std::max<quint64>(1, event->timestamp());
    doubleClickPoint_ = event->position();
    if (promptAt(pos))
        return;  // the first click selected the whole prompt
    const auto [start, end] = wordAt(pos);
    moveCaret(start);
    moveCaret(end, true);
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button down extends the selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const StoryHit hit = storyAt(event->position());
    if (hit.story == &story())
        moveCaret(hit.pos, true);
}

void DocumentView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();  // the caret shows while the view has the focus
}

void DocumentView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DocumentView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    // Ctrl with the wheel zooms, through the window's View when there is one.
    const int step = event->angleDelta().y() > 0 ? 10 : -10;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* window = qobject_cast<DocumentWindow*>(w)) {
            window->View()->setZoomPercentage(std::clamp(window->View()->ZoomPercentage() + step, 10, 500));
            return;
        }
    setArrangement(gap_, columns_, std::clamp(zoom_ + step / 100.0, 0.1, 5.0));
}

void DocumentView::refresh()
{
    laidOutAt_ = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    placesValid_ = false;
    // The layout stays, so that it lays out again only what changed.
    if (pages_)
        pages_->setViewOptions(fieldCodes_, bookmarks_);
    else
        pages_ = std::make_unique<PagePainter>(doc_, fieldCodes_, bookmarks_);
    // The size follows the pages, which costs a layout of the whole document:
    // a hidden view (a document opened, built or saved without a window on
    // the screen) takes its size when it is shown, or when asked to scroll.
    if (isVisible())
        fitToPages();
    else
        sizeStale_ = true;
    update();
}

void DocumentView::fitToPages()
{
    sizeStale_ = false;
    resize(sizeHint());
}

void DocumentView::showEvent(QShowEvent* event)
{
    if (sizeStale_)
        fitToPages();
    QWidget::showEvent(event);
}

void DocumentView::ensureLaidOut()
{
    const quint64 change = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    if (!pages_ || change != laidOutAt_)
        refresh();
}

QSize DocumentView::sizeHint() const
{
    const Places& pl = places();
    if (pl.origins.empty())
        return QSize(int(816 * zoom_) + 2 * kPageGap, int(1056 * zoom_) + 2 * kPageGap);
    return QSize(int(pl.extent.width()) + kPageGap, int(pl.extent.height()) + int(gap_));
}

void DocumentView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), gap_ == 0 ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    if (!pages_ || !doc_->isOpen())
        return;
    syncFromSelection();
    const int selStart = std::min(caret_, anchor_), selEnd = std::max(caret_, anchor_);
    const auto selected =
        selStart < selEnd && !readOnly_ ? pages_->rectsOf(story(), selStart, selEnd) : QList<QPair<int, QRectF>>();
    // Only the rows the exposed area meets are painted (the shadow reaches
    // three pixels below a page).
    const Places& pl = places();
    const int count = int(pl.origins.size());
    const QRect exposed = event->rect();
    for (int i = rowBelow(exposed.top(), 3) * columns_; i < count; ++i) {
        const QPointF origin = pl.origins[size_t(i)];
        if (origin.y() > exposed.bottom())
            break;
        const QSizeF page = pl.sizes[size_t(i)];
        if (gap_ > 0)
            painter.fillRect(QRectF(origin + QPointF(3, 3), page), QColor(0x40, 0x40, 0x40));
        painter.save();
        painter.translate(origin);
        painter.scale(zoom_, zoom_);
        pages_->paintPage(painter, i);
        for (const auto& [p, r] : selected)
            if (p == i)
                painter.fillRect(r, QColor(0x33, 0x66, 0xcc, 0x50));
        painter.restore();
        if (gap_ == 0 && i + 1 < count) {
            // Where the pages run on, a dotted line marks the page break.
            painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1, Qt::DotLine));
            painter.drawLine(QPointF(origin.x(), origin.y() + page.height()),
                             QPointF(origin.x() + page.width(), origin.y() + page.height()));
        }
    }
    int caretPage = 0;
    QRectF caretRect;
    if (hasFocus() && editable() && selStart == selEnd && caretPlace(caret_, &caretPage, &caretRect))
        painter.fillRect(
            QRectF(pageOrigin(caretPage) + caretRect.topLeft() * zoom_, QSizeF(1, caretRect.height() * zoom_)),
            Qt::black);
}

}  // namespace quillo::host
