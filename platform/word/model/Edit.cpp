#include "platform/word/model/Edit.h"

#include "platform/word/model/StyleSheet.h"

#include <algorithm>
#include <optional>

namespace quillo::word::model {

namespace {
// Word's built-in character style "Hyperlink" (wdStyleHyperlink).
constexpr int kHyperlinkStyle = -86;

// Whether [from, to) of the story holds the character (read one by one, so
// that a deletion leaves the story's gap where it is).
bool holds(const Story& story, int from, int to, QChar c)
{
    for (int i = from; i < to; ++i)
        if (story.at(i) == c)
            return true;
    return false;
}
}  // namespace

QString storyCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QChar(ch::ParagraphMark);
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QChar(ch::ParagraphMark);
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Whether a run's look is one that ends with what the program put in: a
// character style (a note reference's, a numbered citation's) or text raised
// or lowered.
bool looksInserted(const DocumentModel& doc, quint32 run)
{
    const RunFormat& f = doc.runFormats.at(run);
    return f.has("w:rStyle") || f.has("w:vertAlign");
}

// A note reference mark or the end mark of a field: a character the program
// puts in as an object of its own.
bool isInsertedObject(const Story& story, int pos)
{
    const QChar c = story.at(pos);
    return (c == QChar(ch::NoteReference) && story.attr(pos).obj != 0) ||
           (c == QChar(ch::FieldEnd) && story.fieldMarks().lowerBound(pos) < story.fieldMarks().size() &&
            story.fieldMarks()[story.fieldMarks().lowerBound(pos)] == pos);
}

// The begin mark of the field whose end mark is at pos (pos when none is).
int fieldBeginOf(const Story& story, int pos)
{
    const FieldList& fields = story.fields();
    for (size_t k : story.fieldsMeeting(pos, pos + 1))
        if (fields[k].end == pos)
            return fields[k].begin;
    return pos;
}

// The run's look without what ends with an inserted run.
quint32 withoutInsertedLook(DocumentModel& doc, quint32 run)
{
    RunFormat look = doc.runFormats.at(run);
    look.remove("w:rStyle");
    look.remove("w:vertAlign");
    return doc.runFormats.intern(look);
}

// Where the run the program put in begins when pos stands right behind one
// (pos otherwise).
int insertedRunStart(const DocumentModel& doc, const Story& story, int pos)
{
    if (pos <= 0 || pos > story.length())
        return pos;
    const int start = story.paragraphStart(pos - 1);
    if (story.isParagraphEnd(pos - 1))
        return pos;
    const quint32 look = story.attr(pos - 1).run;
    if (!looksInserted(doc, look))
        return pos;
    // Back over the characters of that look, a field at a time, as long as
    // they hold a note mark or a field somewhere.
    int p = pos;
    bool inserted = false;
    while (p > start) {
        if (isInsertedObject(story, p - 1)) {
            inserted = true;
            p = story.at(p - 1) == QChar(ch::FieldEnd) ? fieldBeginOf(story, p - 1) : p - 1;
        } else if (story.attr(p - 1).run == look) {
            --p;
        } else {
            break;
        }
    }
    return inserted ? p : pos;
}

// The characters the outermost field that hides the character at pos hides
// together with it: its begin mark through its separator (the code, with
// any field inside it), or its end mark. Nothing when pos shows.
std::optional<std::pair<int, int>> hiddenWith(const Story& story, int pos)
{
    if (pos < 0 || pos >= story.length())
        return std::nullopt;
    const FieldList& fields = story.fields();
    // Outer fields come first.
    for (size_t k : story.fieldsMeeting(pos, pos + 1)) {
        const FieldSpan f = fields[k];
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        if (pos >= f.begin && pos <= codeEnd)
            return std::make_pair(f.begin, codeEnd + 1);
        if (pos == f.end)
            return std::make_pair(f.end, f.end + 1);
    }
    return std::nullopt;
}

// How many fields an insertion point at pos stands in: those that begin
// before it and end at or after it.
int fieldDepth(const Story& story, int pos) { return int(story.fieldsMeeting(pos, pos).size()); }

}  // namespace

std::pair<int, int> placeOf(const Story& story, int pos)
{
    pos = std::clamp(pos, 0, story.length());
    int first = pos;
    while (const auto hidden = hiddenWith(story, first - 1))
        first = hidden->first;
    int last = pos;
    while (const auto hidden = hiddenWith(story, last))
        last = hidden->second;
    return {first, last};
}

int caretStop(const Story& story, int pos)
{
    const auto [first, last] = placeOf(story, pos);
    if (first == last)
        return std::clamp(pos, 0, story.length());
    // The depth changes only where a hidden stretch begins or ends.
    int best = first;
    int bestDepth = fieldDepth(story, first);
    for (int p = first; p < last;) {
        const auto hidden = hiddenWith(story, p);
        p = hidden ? hidden->second : p + 1;
        if (const int depth = fieldDepth(story, p); depth < bestDepth) {
            best = p;
            bestDepth = depth;
        }
    }
    return best;
}

CharAttr insertionAttr(DocumentModel& doc, const Story& story, int pos)
{
    CharAttr a;
    const int start = story.paragraphStart(pos);
    // Typed text takes the formatting of the character before it; at the
    // start of a paragraph, of the character after it.
    int from = pos > start ? pos - 1 : pos;
    from = std::clamp(from, 0, story.length() - 1);
    if (from >= 0 && story.length() > 0) {
        a.run = story.attr(from).run;
        // Behind a note's reference mark, a numbered citation or another run
        // the program put in, the text takes the formatting of the text before
        // that run: the mark's superscript and character style end with it.
        // Where nothing stands before it (a note's own text begins with its
        // mark), or where the text goes right before such a mark or a field
        // at a paragraph's start, it takes the run's formatting without them.
        if (pos > start) {
            const int runStart = insertedRunStart(doc, story, pos);
            if (runStart < pos)
                a.run = runStart > start ? story.attr(runStart - 1).run : withoutInsertedLook(doc, a.run);
        } else if (from < story.length() - 1 &&
                   (isInsertedObject(story, from) || story.at(from) == QChar(ch::FieldBegin)) &&
                   looksInserted(doc, a.run)) {
            a.run = withoutInsertedLook(doc, a.run);
        }
        // Inside a hyperlink (same link on both sides) the text joins it.
        if (pos > 0 && pos < story.length() && story.attr(pos - 1).link == story.attr(pos).link)
            a.link = story.attr(pos).link;
        // Text typed in a cell belongs to the table.
        a.inTable = story.attr(story.paragraphEnd(pos)).inTable;
    }
    return a;
}

int insertText(DocumentModel& doc, Story& story, int pos, const QString& text)
{
    const QString chars = storyCharacters(text);
    if (chars.isEmpty())
        return 0;
    pos = std::clamp(pos, 0, std::max(0, story.length() - 1));
    CharAttr base = insertionAttr(doc, story, pos);
    // Text typed right behind a hyperlink stays out of it and does not take
    // its look either: the Hyperlink character style ends with the link.
    if (base.link == 0 && pos > 0 && story.attr(pos - 1).link != 0) {
        RunFormat look = doc.runFormats.at(base.run);
        const QString linkStyle = StyleSheet::idOf(StyleSheet(doc).byBuiltin(kHyperlinkStyle, false));
        if (!linkStyle.isEmpty() && look.val("w:rStyle") == linkStyle) {
            look.remove("w:rStyle");
            base.run = doc.runFormats.intern(look);
        }
    }
    const int end = story.paragraphEnd(pos);
    CharAttr mark;
    mark.para = story.attr(end).para;
    mark.run = story.attr(end).run;
    mark.inTable = base.inTable;
    std::vector<CharAttr> attrs;
    attrs.reserve(size_t(chars.size()));
    for (QChar c : chars)
        attrs.push_back(c == QChar(ch::ParagraphMark) ? mark : base);
    story.insert(pos, chars, attrs);
    return int(chars.size());
}

void insertSpecial(Story& story, int pos, const QString& chars, const std::vector<CharAttr>& attrs)
{
    story.insert(std::clamp(pos, 0, std::max(0, story.length() - 1)), chars, attrs);
}

std::pair<int, int> deleteText(DocumentModel& doc, Story& story, int from, int to, bool splitAtCells)
{
    from = std::clamp(from, 0, story.length());
    to = std::clamp(to, from, std::max(from, story.length() - 1));  // the final mark stays
    if (from >= to)
        return {from, from};
    // A deletion that takes one mark of a field takes the whole field; within
    // one cell's piece of a deletion across cells (splitAtCells false) only
    // as long as that does not reach over a cell mark again.
    const int asked[2] = {from, to};
    const auto marksIn = [](const PositionList& marks, int a, int b) {
        const size_t it = marks.lowerBound(a);
        return it < marks.size() && marks[it] < b;
    };
    bool grown = marksIn(story.fieldMarks(), from, to);
    while (grown) {
        grown = false;
        const FieldList& fields = story.fields();
        for (size_t k : story.fieldsMeeting(from, to)) {
            const FieldSpan f = fields[k];
            const bool touches = (f.begin >= from && f.begin < to) || (f.end >= from && f.end < to) ||
                                 (f.separator >= from && f.separator < to);
            const bool inside = f.begin >= from && f.end < to;
            if (touches && !inside) {
                from = std::min(from, f.begin);
                to = std::max(to, f.end + 1);
                grown = true;
            }
        }
    }
    to = std::min(to, story.length() - 1);
    if (!splitAtCells && holds(story, from, to, QChar(ch::CellMark))) {
        from = asked[0];
        to = asked[1];
    }
    // Across cells only the cells' contents go, unless whole rows are taken.
    if (splitAtCells && holds(story, from, to, QChar(ch::CellMark))) {
        const bool rowStart = from == 0 || !story.attr(from - 1).inTable ||
                              (story.at(from - 1) == QChar(ch::CellMark) && doc.object(story.attr(from - 1).obj) &&
                               doc.object(story.attr(from - 1).obj)->kind == Special::Row);
        const Special* last = doc.object(story.attr(to - 1).obj);
        const bool rowEnd = story.at(to - 1) == QChar(ch::CellMark) && last && last->kind == Special::Row;
        if (!(rowStart && rowEnd && story.attr(from).inTable)) {
            std::vector<std::pair<int, int>> pieces;
            int a = from;
            for (int i = from; i < to; ++i) {
                if (story.at(i) == QChar(ch::CellMark)) {
                    if (i > a)
                        pieces.emplace_back(a, i);
                    a = i + 1;
                }
            }
            if (to > a)
                pieces.emplace_back(a, to);
            for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
                deleteText(doc, story, it->first, it->second, false);
            return {from, from};
        }
    }
    // Notes whose references go.
    std::vector<std::pair<bool, int>> notes;  // (endnote, index)
    if (&story == &doc.main() && marksIn(story.noteReferenceMarks(), from, to)) {
        for (bool endnote : {false, true}) {
            const PositionList& refs = doc.noteReferences(endnote);
            const size_t first = refs.lowerBound(from);
            const size_t last = refs.lowerBound(to, first);
            for (size_t k = first; k < last; ++k)
                notes.emplace_back(endnote, int(k));
        }
        // Removed from the last note to the first of each kind, below.
        std::stable_sort(notes.begin(), notes.end());
    }
    const quint64 editsBefore = story.structureEditCount();
    story.remove(from, to);
    if (&story == &doc.main())
        doc.mainTextRemoved(from, to, editsBefore);
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        NoteStory& ns = doc.notes(it->first);
        auto span = noteSpan(ns, it->second);
        ns.story.remove(span.first, span.second);
        auto& starts = ns.story.noteStarts();
        if (size_t(it->second) < starts.size())
            starts.eraseRange(size_t(it->second), size_t(it->second) + 1);
        ns.noteAttrs.erase(size_t(it->second));
    }
    return {from, to};
}

QString visibleText(const Story& story, int from, int to, bool includeFieldCodes)
{
    from = std::clamp(from, 0, story.length());
    to = std::clamp(to, from, story.length());
    // Read character by character: an editing loop reads the text of every
    // paragraph it passes, and reading the whole text would close the gap
    // its last deletion left.
    const auto text = [&story](int i) { return story.at(i); };
    QString out;
    out.reserve(to - from);
    if (includeFieldCodes) {
        for (int i = from; i < to; ++i) {
            out += text(i);
            if (text(i) == QChar(ch::CellMark))
                out.insert(out.size() - 1, QChar(ch::ParagraphMark));
        }
        return out;
    }
    // Hidden: each field's begin mark through its separator (the code), and
    // its end mark, for the fields that begin inside the range; a range that
    // starts inside a code (a field's Code) shows that code.
    std::vector<std::pair<int, int>> hidden;
    // The fields are in order of their begin marks: those beginning in the
    // range are found by a binary search, not by reading every field.
    const FieldList& fields = story.fields();
    for (size_t k = fields.lowerBound(from); k < fields.size() && fields[k].begin < to; ++k) {
        const FieldSpan f = fields[k];
        hidden.emplace_back(f.begin, f.separator >= 0 ? f.separator : f.end);
        hidden.emplace_back(f.end, f.end);
    }
    // Nothing hidden: the characters as they stand, a cell mark after its
    // paragraph mark.
    if (hidden.empty()) {
        story.appendText(from, to, out);
        if (!out.contains(QChar(ch::CellMark)))
            return out;
        out.clear();
        for (int i = from; i < to; ++i) {
            if (text(i) == QChar(ch::CellMark))
                out += QChar(ch::ParagraphMark);
            out += text(i);
        }
        return out;
    }
    std::sort(hidden.begin(), hidden.end());
    size_t h = 0;
    for (int i = from; i < to; ++i) {
        while (h < hidden.size() && hidden[h].second < i)
            ++h;
        bool skip = false;
        for (size_t k = h; k < hidden.size() && hidden[k].first <= i; ++k)
            if (hidden[k].second >= i) {
                skip = true;
                break;
            }
        if (skip)
            continue;
        if (text(i) == QChar(ch::CellMark))
            out += QChar(ch::ParagraphMark);
        out += text(i);
    }
    return out;
}

const PositionList& DocumentModel::noteReferences(bool endnote)
{
    NoteReferences& c = noteReferences_;
    if (c.at != main_.structureEditCount()) {
        c.positions[0].clear();
        c.positions[1].clear();
        for (int pos : main_.noteReferenceMarks().values()) {
            const Special* s = object(main_.attr(pos).obj);
            if (s && s->kind == Special::NoteReference)
                c.positions[s->endnote ? 1 : 0].push_back(pos);
        }
        c.at = main_.structureEditCount();
    }
    return c.positions[endnote ? 1 : 0];
}

void DocumentModel::mainTextRemoved(int from, int to, quint64 editsBefore)
{
    NoteReferences& c = noteReferences_;
    if (c.at != editsBefore || from >= to)
        return;
    for (PositionList& refs : c.positions) {
        const size_t first = refs.lowerBound(from);
        const size_t last = refs.lowerBound(to, first);
        refs.eraseRange(first, last);
        refs.shiftFrom(first, from - to);
    }
    c.at = main_.structureEditCount();
}

int noteIndexOfReference(DocumentModel& doc, int refPos, bool* endnote)
{
    const Story& main = doc.main();
    const Special* target = doc.object(main.attr(refPos).obj);
    if (!target || target->kind != Special::NoteReference)
        return -1;
    const int index = int(doc.noteReferences(target->endnote).lowerBound(refPos));
    if (endnote)
        *endnote = target->endnote;
    return index;
}

std::pair<int, int> noteSpan(const NoteStory& notes, int index)
{
    const auto& starts = notes.story.noteStarts();
    if (index < 0 || size_t(index) >= starts.size())
        return {0, 0};
    const int from = starts[size_t(index)];
    const int to = size_t(index) + 1 < starts.size() ? starts[size_t(index) + 1] : notes.story.length() - 1;
    return {from, to};
}

}  // namespace quillo::word::model
