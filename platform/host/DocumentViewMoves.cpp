// The document view's moves by the text's units: words and paragraphs as
// the keys Ctrl+Left, Ctrl+Right, Ctrl+Backspace, Ctrl+Delete and the double
// and triple click count them, and laid-out lines and screens as Home, End,
// Up, Down, Page Up and Page Down go by them. Lines come from the pages'
// layout, so a move goes where the window shows the text.
#include "platform/host/DocumentView.h"
#include "platform/host/PagePainter.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Range.h"

#include <QScrollBar>

#include <cmath>
#include <limits>

namespace quillo::host {

namespace {

namespace ch = word::model::ch;

// What a word is made of: letters and digits (an apostrophe between them
// belongs to the word), other signs, blanks, and the marks that stand alone
// (paragraph marks, breaks, note marks, cell ends).
enum class CharClass { Letter, Sign, Blank, Mark };

CharClass classOf(const word::model::Story& story, int pos)
{
    const QChar c = story.at(pos);
    if (c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(ch::Tab))
        return CharClass::Blank;
    if (c.isLetterOrNumber() || c == QLatin1Char('_'))
        return CharClass::Letter;
    if ((c == QLatin1Char('\'') || c == QChar(0x2019)) && pos > 0 && pos + 1 < story.length() &&
        story.at(pos - 1).isLetterOrNumber() && story.at(pos + 1).isLetterOrNumber())
        return CharClass::Letter;
    if (c.unicode() < 32 && c != QChar(ch::FieldBegin) && c != QChar(ch::FieldEnd))
        return CharClass::Mark;
    return CharClass::Sign;
}

// The field whose begin mark is at pos, or whose end mark is at pos.
std::optional<word::model::FieldSpan> fieldMarkedAt(const word::model::Story& story, int pos)
{
    const QChar c = story.at(pos);
    if (c != QChar(ch::FieldBegin) && c != QChar(ch::FieldEnd))
        return std::nullopt;
    const word::model::FieldList& fields = story.fields();
    for (size_t i : story.fieldsMeeting(pos, pos + 1)) {
        const word::model::FieldSpan f = fields[i];
        if (f.begin == pos || f.end == pos)
            return f;
    }
    return std::nullopt;
}

}  // namespace

int DocumentView::nextWordStart(int pos) const
{
    const word::model::Story& story = this->story();
    const int last = std::max(0, storyEnd() - 1);
    if (pos >= last)
        return last;
    const CharClass c = classOf(story, pos);
    if (const auto field = fieldMarkedAt(story, pos); field && field->begin == pos)
        pos = std::min(last, field->end + 1);  // a field is one sign
    else if (c == CharClass::Mark)
        return pos + 1;
    else
        while (pos < last && classOf(story, pos) == c && !fieldMarkedAt(story, pos))
            ++pos;
    while (pos < last && classOf(story, pos) == CharClass::Blank)
        ++pos;
    return pos;
}

int DocumentView::previousWordStart(int pos) const
{
    const word::model::Story& story = this->story();
    pos = std::min(pos, storyEnd() - 1);
    if (pos <= 0)
        return 0;
    --pos;
    while (pos > 0 && classOf(story, pos) == CharClass::Blank)
        --pos;
    if (const auto field = fieldMarkedAt(story, pos); field && field->end == pos)
        return field->begin;
    const CharClass c = classOf(story, pos);
    if (c == CharClass::Mark)
        return pos;
    while (pos > 0 && classOf(story, pos - 1) == c && !fieldMarkedAt(story, pos - 1))
        --pos;
    return pos;
}

int DocumentView::caretStopAt(int pos) const
{
    if (fieldCodes_ || !doc_->isOpen() || pos < 0 || pos >= storyEnd())
        return pos;
    return word::model::caretStop(story(), pos);
}

int DocumentView::placeAfter(int pos) const
{
    if (fieldCodes_ || pos < 0 || pos >= storyEnd() - 1)
        return pos + 1;
    return caretStopAt(word::model::placeOf(story(), pos).second + 1);
}

int DocumentView::placeBefore(int pos) const
{
    if (fieldCodes_ || pos <= 0 || pos >= storyEnd())
        return pos - 1;
    return caretStopAt(std::max(0, word::model::placeOf(story(), pos).first - 1));
}

std::pair<int, int> DocumentView::wordAt(int pos) const
{
    const word::model::Story& story = this->story();
    const int last = std::max(0, storyEnd() - 1);
    pos = std::clamp(pos, 0, last);
    // A click right of a word's last letter lands before the blank after it:
    // the word is the one clicked.
    if (pos > 0 && classOf(story, pos) != CharClass::Letter && classOf(story, pos - 1) == CharClass::Letter)
        --pos;
    if (pos == last)
        return {pos, pos};
    const int start =
        classOf(story, pos) == CharClass::Blank || fieldMarkedAt(story, pos) ? pos : previousWordStart(pos + 1);
    return {start, nextWordStart(start)};
}

std::pair<int, int> DocumentView::paragraphAt(int pos) const
{
    word::RangePtr r = range(pos, pos);
    r->Expand(word::wdParagraph);
    return {r->Start(), r->End()};
}

int DocumentView::lineStart(int pos) const
{
    int page = 0;
    QRectF at;
    if (!pages_ || !caretPlace(pos, &page, &at))
        return pos;
    // The line's left end: the nearest position to a point far left of it.
    int start = pages_->positionAt(story(), page, QPointF(-1e6, at.center().y()));
    if (start < 0 || start > pos)
        return pos;
    // In a table row the point far left lies in the first cell: the line
    // starts in pos's own paragraph (its cell), on pos's line.
    const int paragraph = story().paragraphStart(pos);
    if (start < paragraph) {
        start = paragraph;
        int startPage = 0;
        QRectF startAt;
        while (start < pos && caretPlace(start, &startPage, &startAt) &&
               (startPage != page || std::abs(startAt.top() - at.top()) > 0.5))
            ++start;
    }
    // Positions that share the line start's place hold nothing shown (a
    // field's code before its result): the line starts before them, so
    // that what is typed after Home goes in front of a field there.
    int startPage = 0;
    QRectF startAt;
    if (caretPlace(start, &startPage, &startAt)) {
        const int paragraphStart = story().paragraphStart(start);
        int before = 0;
        QRectF beforeAt;
        while (start > paragraphStart && caretPlace(start - 1, &before, &beforeAt) && before == startPage &&
               std::abs(beforeAt.top() - startAt.top()) <= 0.5 && std::abs(beforeAt.left() - startAt.left()) <= 0.5)
            --start;
    }
    return start;
}

int DocumentView::lineEnd(int pos) const
{
    int page = 0;
    QRectF at;
    if (!pages_ || !caretPlace(pos, &page, &at))
        return pos;
    int end = pages_->positionAt(story(), page, QPointF(1e6, at.center().y()));
    if (end < pos)
        return pos;
    // In a table row the point far right lies in the last cell: the line
    // ends at the latest in pos's own paragraph (its cell).
    end = std::min(end, story().paragraphEnd(pos));
    // Where the line wraps, its right end is the next line's start: the
    // caret stays on this line, before the blank it wraps at.
    int endPage = 0;
    QRectF endAt;
    while (end > pos && caretPlace(end, &endPage, &endAt) &&
           (endPage != page || std::abs(endAt.top() - at.top()) > 0.5))
        --end;
    return end;
}

double DocumentView::caretColumn() const
{
    int page = 0;
    QRectF at;
    if (pages_ && caretPlace(caret_, &page, &at))
        return at.left();
    return 0;
}

int DocumentView::lineAway(int pos, int dir, double column, double distance) const
{
    int page = 0;
    QRectF at;
    if (!pages_ || !caretPlace(pos, &page, &at))
        return -1;
    const double from = pageOrigin(page).y() + at.top() * zoom_;
    // The lines around pos in order, over a stretch of text that grows
    // until it holds the line sought (a line may hold long field codes).
    auto top = [&](const QPair<int, QRectF>& line) { return pageOrigin(line.first).y() + line.second.top() * zoom_; };
    for (int span = 512;; span = std::min(span, std::numeric_limits<int>::max() / 4) * 4) {
        const int a = dir < 0 ? std::max(0, pos - span) : pos;
        const int b = dir < 0 ? pos + 1 : std::min(storyEnd(), pos + span);
        const bool whole = dir < 0 ? a == 0 : b == storyEnd();
        auto lines = pages_->rectsOf(story(), a, b);
        // A header or footer repeats on every page: its lines are those of
        // the page where it is open.
        if (headerFooterOpen())
            lines.removeIf([this](const QPair<int, QRectF>& line) { return line.first != headerPage_; });
        int here = -1;
        for (int i = 0; i < int(lines.size()) && here < 0; ++i)
            if (lines[i].first == page && std::abs(lines[i].second.top() - at.top()) < 0.5)
                here = i;
        // The first line far enough that way, else the farthest one.
        int found = -1;
        for (int i = here + dir; here >= 0 && i >= 0 && i < int(lines.size()); i += dir) {
            found = i;
            if (std::abs(top(lines[i]) - from) >= distance)
                break;
        }
        if (found >= 0 && (whole || std::abs(top(lines[found]) - from) >= distance))
            return pages_->positionAt(story(), lines[found].first, QPointF(column, lines[found].second.center().y()));
        if (whole)
            return -1;
    }
}

std::optional<std::pair<int, int>> DocumentView::promptAt(int pos) const
{
    const word::model::Story& story = this->story();
    const word::model::FieldList& fields = story.fields();
    const std::vector<size_t> around = story.fieldsMeeting(pos, pos + 1);
    // The innermost field first.
    for (auto it = around.rbegin(); it != around.rend(); ++it) {
        const word::model::FieldSpan f = fields[*it];
        if (pos < f.begin || pos > f.end)
            continue;
        if (word::model::isPromptField(story, f))
            return std::make_pair(f.begin, f.end + 1);
    }
    return std::nullopt;
}

QScrollArea* DocumentView::scrollArea() const
{
    QWidget* viewport = parentWidget();
    return viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
}

void DocumentView::showCaret()
{
    QScrollArea* scroll = scrollArea();
    int page = 0;
    QRectF at;
    if (!scroll || !pages_ || !caretPlace(caret(), &page, &at))
        return;
    const QPointF top = pageOrigin(page) + at.topLeft() * zoom_;
    const int h = int(at.height() * zoom_);
    scroll->ensureVisible(int(top.x()), int(top.y()) + h / 2, 20, h / 2 + 10);
}

}  // namespace quillo::host
