#include "platform/word/om/Range.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Targets.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Selection.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillo::word {

namespace ch = model::ch;

namespace {

bool isUnitWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QChar(0xA0) || c == QChar(ch::Tab); }

bool isSentenceEnd(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?'); }

}  // namespace

Range::Range(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

void Range::ensureOpen() const { doc_->ensureOpen(); }

int Range::clampPos(int pos) const { return std::clamp(pos, 0, story_->length()); }

void Range::setStart(int pos)
{
    ensureOpen();
    span_->start = clampPos(pos);
    if (span_->end < span_->start)
        span_->end = span_->start;
}

void Range::setEnd(int pos)
{
    ensureOpen();
    span_->end = clampPos(pos);
    if (span_->start > span_->end)
        span_->start = span_->end;
}

void Range::SetRange(int start, int end)
{
    ensureOpen();
    span_->start = clampPos(std::min(start, end));
    span_->end = clampPos(std::max(start, end));
}

RangePtr Range::Duplicate() const
{
    ensureOpen();
    return std::make_shared<Range>(doc_, story_, Start(), End());
}

bool Range::isEqual(const RangePtr& other) const
{
    return other && other->story_ == story_ && other->Start() == Start() && other->End() == End();
}

bool Range::InRange(const RangePtr& other) const
{
    return other && other->story_ == story_ && Start() >= other->Start() && End() <= other->End();
}

bool Range::InStory(const RangePtr& other) const { return other && other->story_ == story_; }

QString Range::Text() const
{
    ensureOpen();
    return model::visibleText(*story_, Start(), End());
}

QString Range::textWithFieldCodes() const
{
    ensureOpen();
    return model::visibleText(*story_, Start(), End(), true);
}

void Range::setText(const QString& text)
{
    ensureOpen();
    auto [from, to] = model::deleteText(doc_->model(), *story_, Start(), End());
    Q_UNUSED(to);
    const int p = std::min(from, story_->length() - 1);
    const int n = model::insertText(doc_->model(), *story_, p, text);
    span_->start = p;
    span_->end = p + n;
}

void Range::InsertBefore(const QString& text)
{
    ensureOpen();
    const int p = std::min(Start(), story_->length() - 1);
    const int n = model::insertText(doc_->model(), *story_, p, text);
    span_->start = p;
    span_->end = std::max(span_->end, p + n);
}

void Range::InsertAfter(const QString& text)
{
    ensureOpen();
    const int p = std::min(End(), story_->length() - 1);
    const int start = std::min(Start(), p);
    const int n = model::insertText(doc_->model(), *story_, p, text);
    span_->start = start;
    span_->end = p + n;
}

void Range::InsertParagraph() { setText(QStringLiteral("\r")); }
void Range::InsertParagraphBefore() { InsertBefore(QStringLiteral("\r")); }
void Range::InsertParagraphAfter() { InsertAfter(QStringLiteral("\r")); }

int Range::Delete()
{
    ensureOpen();
    int from = Start();
    int to = End();
    if (from == to)
        to = from + 1;  // a collapsed range deletes the character after it
    if (from >= story_->length() - 1)
        return 0;
    auto [a, b] = model::deleteText(doc_->model(), *story_, from, to);
    span_->start = span_->end = a;
    return b > a ? 1 : 0;
}

void Range::Collapse(int direction)
{
    ensureOpen();
    int p = direction == wdCollapseEnd ? End() : Start();
    // An insertion point cannot follow the story's final paragraph mark.
    if (p >= story_->length())
        p = story_->length() - 1;
    span_->start = span_->end = std::max(p, 0);
}

int Range::unitStart(int unit, int pos) const
{
    const model::Story& st = *story_;
    const QString& t = st.text();
    pos = std::clamp(pos, 0, st.length());
    switch (unit) {
    case wdCharacter:
        return pos;
    case wdWord: {
        if (pos >= st.length())
            return pos;
        int i = pos;
        if (st.isParagraphEnd(i))
            return i;
        // Trailing blanks belong to the word before them.
        while (i > 0 && isSpace(t[i]) && !st.isParagraphEnd(i - 1))
            --i;
        if (isUnitWordChar(t[i])) {
            while (i > 0 && isUnitWordChar(t[i - 1]))
                --i;
        }
        return i;
    }
    case wdSentence: {
        // Walk the paragraph's sentences up to the one holding pos.
        int s = st.paragraphStart(pos);
        while (s < pos) {
            const int e = unitEnd(wdSentence, s);
            if (e > pos || e <= s)
                return s;
            s = e;
        }
        return s;
    }
    case wdParagraph:
        return st.paragraphStart(pos);
    case wdStory:
        return 0;
    case wdSection: {
        if (st.type() != model::StoryType::MainText)
            return 0;
        int prev = 0;
        for (const auto& [mark, obj] : Sections::marks(*doc_)) {
            if (pos <= mark)
                return prev;
            prev = mark + 1;
        }
        return prev;
    }
    default:
        throw Error::invalidProcedureCall(QStringLiteral("Range"));
    }
}

int Range::unitEnd(int unit, int pos) const
{
    const model::Story& st = *story_;
    const QString& t = st.text();
    const int n = st.length();
    pos = std::clamp(pos, 0, n);
    if (pos >= n)
        return n;
    switch (unit) {
    case wdCharacter:
        return pos + 1;
    case wdWord: {
        int i = pos;
        if (st.isParagraphEnd(i))
            return i + 1;
        if (isUnitWordChar(t[i])) {
            while (i < n && isUnitWordChar(t[i]))
                ++i;
        } else if (!isSpace(t[i])) {
            ++i;
        }
        while (i < n && isSpace(t[i]))
            ++i;
        return i;
    }
    case wdSentence: {
        int i = pos;
        while (i < n && !st.isParagraphEnd(i)) {
            if (isSentenceEnd(t[i]) && (i + 1 >= n || isSpace(t[i + 1]) || st.isParagraphEnd(i + 1))) {
                ++i;
                while (i < n && isSpace(t[i]))
                    ++i;
                return i;
            }
            ++i;
        }
        return i < n ? i + 1 : n;  // the paragraph's last sentence takes its mark
    }
    case wdParagraph:
        return st.paragraphEnd(pos) + 1;
    case wdStory:
        return n;
    case wdSection: {
        if (st.type() != model::StoryType::MainText)
            return n;
        for (const auto& [mark, obj] : Sections::marks(*doc_))
            if (pos <= mark)
                return mark + 1;
        return n;
    }
    default:
        throw Error::invalidProcedureCall(QStringLiteral("Range"));
    }
}

int Range::Expand(int unit)
{
    ensureOpen();
    const int s = Start(), e = End();
    const int ns = unitStart(unit, s);
    const int ne = e > s ? std::max(e, unitEnd(unit, e - 1)) : unitEnd(unit, s);
    span_->start = ns;
    span_->end = std::max(ns, ne);
    return (s - ns) + (span_->end - e);
}

int Range::MoveStart(int unit, int count)
{
    ensureOpen();
    int moved = 0;
    int p = Start();
    for (; moved < std::abs(count); ++moved) {
        const int q = count > 0 ? unitEnd(unit, p) : (p > 0 ? unitStart(unit, p - 1) : 0);
        if (q == p)
            break;
        p = q;
    }
    setStart(p);
    return count > 0 ? moved : -moved;
}

int Range::MoveEnd(int unit, int count)
{
    ensureOpen();
    int moved = 0;
    int p = End();
    for (; moved < std::abs(count); ++moved) {
        const int q = count > 0 ? unitEnd(unit, p) : (p > 0 ? unitStart(unit, p - 1) : 0);
        if (q == p)
            break;
        p = q;
    }
    setEnd(p);
    return count > 0 ? moved : -moved;
}

int Range::Move(int unit, int count)
{
    ensureOpen();
    if (count == 0)
        return 0;
    Collapse(count > 0 ? wdCollapseEnd : wdCollapseStart);
    int moved = 0;
    int p = Start();
    for (; moved < std::abs(count); ++moved) {
        int q = count > 0 ? unitEnd(unit, p) : (p > 0 ? unitStart(unit, p - 1) : 0);
        q = std::min(q, story_->length() - 1);
        if (q == p)
            break;
        p = q;
    }
    span_->start = span_->end = p;
    return count > 0 ? moved : -moved;
}

RangePtr Range::Next(int unit, int count) const
{
    ensureOpen();
    // The unit after the one the range ends in.
    int p = unitEnd(unit, End() > Start() ? End() - 1 : Start());
    for (int i = 1; i < count; ++i)
        p = unitEnd(unit, p);
    if (p >= story_->length())
        return nullptr;
    return std::make_shared<Range>(doc_, story_, unitStart(unit, p), unitEnd(unit, p));
}

RangePtr Range::Previous(int unit, int count) const
{
    ensureOpen();
    int p = unitStart(unit, Start());
    for (int i = 1; i < count && p > 0; ++i)
        p = unitStart(unit, p - 1);
    if (p <= 0)
        return nullptr;
    return std::make_shared<Range>(doc_, story_, unitStart(unit, p - 1), unitEnd(unit, p - 1));
}

RangePtr Range::GoTo(int what, int which, int count, const QString& name)
{
    ensureOpen();
    constexpr int wdGoToBookmark = -1, wdGoToHeading = 11, wdGoToField = 7;
    constexpr int wdGoToPrevious = 3, wdGoToNext = 2;
    Q_UNUSED(count);
    if (what == wdGoToBookmark) {
        BookmarkPtr b = doc_->Bookmarks()->Item(name);
        return b->Range();
    }
    if (what == wdGoToHeading) {
        const model::Story& st = *story_;
        std::vector<int> headingStarts;
        for (int mark : paragraphMarks(st, 0, st.length())) {
            const int start = st.paragraphStart(mark);
            auto pf = std::make_shared<RangeParaTarget>(doc_, story_, story_->track(start, mark + 1));
            word::ParagraphFormat format(pf);
            const int level = format.OutlineLevel();
            if (level >= 1 && level <= 9)
                headingStarts.push_back(start);
        }
        int target = -1;
        if (which == wdGoToPrevious) {
            for (int s : headingStarts)
                if (s < Start())
                    target = s;
        } else {
            for (int s : headingStarts)
                if (s > Start()) {
                    target = s;
                    break;
                }
        }
        // No heading before the range: the start of the story, so a walk
        // back through the headings ends there. No heading after it: the
        // range stays where it is.
        if (target < 0 && which == wdGoToPrevious)
            target = 0;
        if (target < 0)
            return shared_from_this();
        return std::make_shared<Range>(doc_, story_, target, target);
    }
    if (what == wdGoToField) {
        // The story lists its fields in the order of their begin marks: the
        // previous field is found by a binary search, then stepping back
        // past fields of other codes, so a walk back over every field of a
        // document stays linear.
        const auto& fields = story_->fields();
        const auto named = [&](const model::FieldSpan& f) {
            if (name.isEmpty())
                return true;
            const QString code =
                story_->text().mid(f.begin + 1, (f.separator >= 0 ? f.separator : f.end) - f.begin - 1);
            return code.trimmed().startsWith(name, Qt::CaseInsensitive);
        };
        const auto byBegin = [](const model::FieldSpan& f, int pos) { return f.begin < pos; };
        int target = -1;
        if (which == wdGoToPrevious) {
            auto it = std::lower_bound(fields.begin(), fields.end(), Start(), byBegin);
            while (it != fields.begin() && target < 0) {
                --it;
                if (named(*it))
                    target = it->begin;
            }
        } else {
            auto it = which == wdGoToNext ? std::lower_bound(fields.begin(), fields.end(), Start() + 1, byBegin)
                                          : fields.begin();
            for (; it != fields.end() && target < 0; ++it)
                if (named(*it))
                    target = it->begin;
        }
        if (target < 0)
            return shared_from_this();
        return std::make_shared<Range>(doc_, story_, target, target);
    }
    throw Error::invalidProcedureCall(QStringLiteral("Range.GoTo"));
}

RangePtr Range::GoToPrevious(int what) { return GoTo(what, 3); }
RangePtr Range::GoToNext(int what) { return GoTo(what, 2); }

FontPtr Range::Font()
{
    ensureOpen();
    return std::make_shared<word::Font>(std::make_shared<RangeRunTarget>(doc_, story_, span_));
}

ParagraphFormatPtr Range::ParagraphFormat()
{
    ensureOpen();
    return std::make_shared<word::ParagraphFormat>(std::make_shared<RangeParaTarget>(doc_, story_, span_));
}

StylePtr Range::Style()
{
    const std::optional<QString> id = styleId();
    return id ? std::make_shared<word::Style>(doc_, *id) : nullptr;
}

std::optional<QString> Range::styleId()
{
    ensureOpen();
    model::DocumentModel& m = doc_->model();
    const model::Story& st = *story_;
    // A character style applied all over wins; mixed character styles, or
    // paragraphs of different styles, answer nothing.
    std::optional<QString> charStyle;
    bool mixedChar = false;
    const int to = std::min(End(), st.length());
    // A run's characters share its format: its style is read once per run
    // format, and the characters are read from the story's own arrays. A
    // character of the run last read is passed over before it is tested for
    // ending a paragraph: whether skipped or read, it would change nothing.
    // The run formats read so far are remembered (a paragraph's runs often
    // come back to the same format, plain after italic): one read again
    // would give the same style, so it is not read again.
    bool anyRun = false;
    quint32 lastRun = 0;
    QVarLengthArray<quint32, 8> readRuns;
    st.forEachPiece(std::min(Start(), to), to, [&](int, const QChar* text, model::CharAttrs attrs, int count) {
        // The walk's state in locals, kept in registers
        // through the characters of one run.
        bool any = anyRun;
        quint32 last = lastRun;
        bool ok = true;
        for (int j = 0; j < count; ++j) {
            if (any) {
                while (j + 4 <= count && attrs[j].run == last && attrs[j + 1].run == last && attrs[j + 2].run == last &&
                       attrs[j + 3].run == last)
                    j += 4;
                while (j < count && attrs[j].run == last)
                    ++j;
                if (j == count)
                    break;
            }
            const quint32 run = attrs[j].run;
            if (model::Story::endsParagraph(text[j], attrs[j]))
                continue;
            any = true;
            last = run;
            if (std::find(readRuns.cbegin(), readRuns.cend(), run) != readRuns.cend())
                continue;
            readRuns.append(run);
            const QString cs = m.runFormats.at(run).val("w:rStyle").value_or(QString());
            if (!charStyle)
                charStyle = cs;
            else if (*charStyle != cs) {
                mixedChar = true;
                ok = false;
                break;
            }
        }
        anyRun = any;
        lastRun = last;
        return ok;
    });
    if (mixedChar)
        return std::nullopt;
    if (charStyle && !charStyle->isEmpty())
        return charStyle;
    std::optional<QString> paraStyle;
    const ParagraphSpan span = paragraphSpan(st, Start(), End());
    for (int k = span.first; k < span.first + span.count; ++k) {
        const QString ps = paragraphStyleId(*doc_, st, paragraphMarkAt(st, k));
        if (paraStyle && *paraStyle != ps)
            return std::nullopt;
        paraStyle = ps;
    }
    return paraStyle;
}

QString Range::formattingKey() const
{
    ensureOpen();
    return formattingKeyOf(doc_->model(), *story_, Start(), End());
}

namespace {

// The index of the first character in [from, stop) of a piece of a story
// whose attributes are not those with the id `like` or that is a field mark
// (stop when there is none). With SSE2 eight characters are tested at a
// time and the scalar loop finds the one among them that stopped the block.
int charactersAlikeEnd(const QChar* text, const quint32* ids, int from, int stop, quint32 like)
{
    static_assert(ch::FieldSeparator == ch::FieldBegin + 1 && ch::FieldEnd == ch::FieldBegin + 2);
    static_assert(sizeof(QChar) == 2);
    int k = from;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(int(like));
    const __m128i fieldBegin = _mm_set1_epi16(short(ch::FieldBegin));
    const __m128i two = _mm_set1_epi16(2);
    const __m128i zero = _mm_setzero_si128();
    for (; k + 8 <= stop; k += 8) {
        // A field mark c has c - 19 <= 2, unsigned: less 2 with saturation
        // it gives 0.
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + k));
        const __m128i marks = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(chars, fieldBegin), two), zero);
        const __m128i alike =
            _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + k)), want),
                          _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + k + 4)), want));
        if (_mm_movemask_epi8(marks) != 0 || _mm_movemask_epi8(alike) != 0xffff)
            break;
    }
#endif
    for (; k < stop; ++k)
        if (ids[k] != like || unsigned(text[k].unicode() - ch::FieldBegin) <= 2u)
            break;
    return k;
}

}  // namespace

namespace {

// formattingKeyOf, with the paragraph mark at or after start when the caller
// knows it (else -1).
QString formattingKeyFrom(const model::DocumentModel& m, const model::Story& st, int start, int end, int firstMark)
{
    const int from = std::min(start, st.length());
    const int to = std::min(end, st.length());
    // Numbers go in as two 16-bit halves each: the key is compared, never
    // read.
    // Made in a buffer on the stack (room for the header and a few dozen
    // stretches) and copied into the key once.
    QVarLengthArray<char16_t, 256> key;
    auto put = [&key](quint64 n) {
        do {
            key.append(char16_t(n & 0xffff));
            n >>= 16;
        } while (n != 0);
        key.append(char16_t(0xffff));
    };
    // The document, the styles' state and the story, then one entry per
    // stretch of characters alike: its run format, hyperlink, the paragraph
    // format of its paragraph and its length.
    put(m.serial.value);
    put(m.styleEdits);
    put(quint64(st.type()));
    const int last = st.length() - 1;
    int mark = from > last ? last : (firstMark >= 0 ? firstMark : st.paragraphEnd(from));
    quint32 para = mark >= 0 ? st.attr(mark).para : 0;
    int stretch = 0;
    model::CharAttr previous;
    quint32 previousId = 0;
    bool plain = true;
    st.forEachPiece(from, to, [&](int at, const QChar* text, model::CharAttrs attrs, int count) {
        // The walk's state in locals: the compiler keeps them in registers
        // through the characters alike instead of reading them back.
        int stretchHere = stretch;
        int markHere = mark;
        model::CharAttr last = previous;
        quint32 lastId = previousId;
        bool ok = true;
        for (int j = 0; j < count; ++j) {
            // Most characters carry what the one before them carries (which
            // passed the tests below): only the paragraph and the field
            // marks are left to look at. The characters alike up to the
            // paragraph's mark are counted in one tight scan.
            if (stretchHere > 0) {
                const int k = charactersAlikeEnd(text, attrs.ids(), j, std::min(count, markHere - at + 1), lastId);
                stretchHere += k - j;
                j = k;
                if (j == count)
                    break;
            }
            const model::CharAttr& a = attrs[j];
            const char16_t c = text[j].unicode();
            const bool fieldMark = c == ch::FieldBegin || c == ch::FieldSeparator || c == ch::FieldEnd;
            if (a.obj != 0 || a.inTable || a.sectionMark || fieldMark) {
                ok = false;
                break;
            }
            if (const int i = at + j; i > markHere) {
                markHere = st.paragraphEnd(i);
                para = st.attr(markHere).para;
                if (stretchHere > 0)
                    put(quint64(stretchHere));
                stretchHere = 0;
            }
            if (stretchHere > 0 && a.run == last.run && a.link == last.link) {
                ++stretchHere;
                last = a;
                lastId = attrs.id(j);
                continue;
            }
            if (stretchHere > 0)
                put(quint64(stretchHere));
            put(a.run);
            put(a.link);
            put(para);
            last = a;
            lastId = attrs.id(j);
            stretchHere = 1;
        }
        stretch = stretchHere;
        mark = markHere;
        previous = last;
        previousId = lastId;
        plain = ok;
        return ok;
    });
    if (!plain)
        return QString();
    if (stretch > 0)
        put(quint64(stretch));
    return QString(reinterpret_cast<const QChar*>(key.constData()), key.size());
}

}  // namespace

QString formattingKeyOf(const model::DocumentModel& m, const model::Story& st, int start, int end)
{
    return formattingKeyFrom(m, st, start, end, -1);
}

KeptReadings::Reading readingOf(const model::DocumentModel& m, const model::Story& st, int start, int end)
{
    return readingOf(m, st, start, end, -1);
}

KeptReadings::Reading readingOf(const model::DocumentModel& m, const model::Story& st, int start, int end,
                                int firstMark)
{
    KeptReadings::Reading r;
    r.formattingKey = formattingKeyFrom(m, st, start, end, firstMark);
    // The key read every character of [start, end) only when both lie in
    // the story; a cell mark, shown after a paragraph mark, would be a
    // table's and so leave no key, but the copy is checked all the same.
    if (!r.formattingKey.isEmpty() && 0 <= start && start <= end && end <= st.length()) {
        r.text.reserve(end - start);
        st.appendText(start, end, r.text);
        if (!r.text.contains(QChar(model::ch::CellMark)))
            return r;
    }
    r.text = model::visibleText(st, start, end);
    return r;
}

void Range::setStyle(const StylePtr& style)
{
    ensureOpen();
    if (!style)
        throw Error::objectRequired(QStringLiteral("Range.Style"));
    model::DocumentModel& m = doc_->model();
    const QString id = style->styleId();
    if (style->Type() == wdStyleTypeCharacter) {
        RangeRunTarget(doc_, story_, span_).update([&](model::PropertyBag& b) { b.setVal("w:rStyle", id); });
        return;
    }
    // A paragraph style replaces the paragraphs' own formatting (list
    // membership stays), as applying a style in Word does.
    const std::vector<int> marks = paragraphMarks(*story_, Start(), End());
    for (int mark : marks) {
        model::ParaFormat bag = m.paraFormats.at(story_->attr(mark).para);
        model::ParaFormat fresh;
        if (const model::PropElement* num = bag.find("w:numPr"))
            fresh.set(*num);
        fresh.setVal("w:pStyle", id);
        story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(fresh); });
    }
    touchMarks(*story_, marks);
}

void Range::setStyle(const QString& nameOrBuiltin) { setStyle(doc_->Styles()->Item(nameOrBuiltin)); }

void Range::setStyle(int builtinNumber) { setStyle(doc_->Styles()->builtin(builtinNumber)); }

ParagraphsPtr Range::Paragraphs()
{
    ensureOpen();
    return std::make_shared<word::Paragraphs>(doc_, story_, Start(), End());
}

FieldsPtr Range::Fields()
{
    ensureOpen();
    return std::make_shared<word::Fields>(doc_, story_, Start(), End());
}

std::shared_ptr<word::Tables> Range::Tables()
{
    ensureOpen();
    return std::make_shared<word::Tables>(doc_, story_, Start(), End());
}

BookmarksPtr Range::Bookmarks()
{
    ensureOpen();
    return std::make_shared<word::Bookmarks>(doc_, story_, Start(), End(), false);
}

SectionsPtr Range::Sections()
{
    ensureOpen();
    if (story_->type() != model::StoryType::MainText)
        return std::make_shared<word::Sections>(doc_, 0, 0);
    return std::make_shared<word::Sections>(doc_, Start(), End());
}

namespace {

// The collection a range of a note story gives, as Word gives it: the notes
// of that kind whose text the range touches (a range in a note of the other
// kind, or in any other story, gives none).
FootnotesPtr notesOfNoteStory(const DocumentPtr& doc, const model::Story& story, bool endnote, int from, int to)
{
    const model::StoryType own = endnote ? model::StoryType::Endnotes : model::StoryType::Footnotes;
    if (story.type() != own)
        return std::make_shared<word::Footnotes>(doc, endnote, 0, 0);
    const model::PositionList& starts = story.noteStarts();
    const model::PositionList& refs = doc->model().noteReferences(endnote);
    auto noteAt = [&](int pos) { return int(starts.lowerBound(pos + 1)) - 1; };
    const int first = noteAt(from);
    const int last = noteAt(std::max(from, to - 1));
    if (first < 0 || last < 0 || size_t(last) >= refs.size())
        return std::make_shared<word::Footnotes>(doc, endnote, 0, 0);
    return std::make_shared<word::Footnotes>(doc, endnote, refs[size_t(first)], refs[size_t(last)] + 1);
}

}  // namespace

FootnotesPtr Range::Footnotes()
{
    ensureOpen();
    if (story_->type() != model::StoryType::MainText)
        return notesOfNoteStory(doc_, *story_, false, Start(), End());
    return std::make_shared<word::Footnotes>(doc_, false, Start(), End());
}

FootnotesPtr Range::Endnotes()
{
    ensureOpen();
    if (story_->type() != model::StoryType::MainText)
        return notesOfNoteStory(doc_, *story_, true, Start(), End());
    return std::make_shared<word::Footnotes>(doc_, true, Start(), End());
}

FindPtr Range::Find()
{
    ensureOpen();
    if (!find_)
        find_ = std::make_shared<word::Find>(weak_from_this());
    return find_;
}

void Range::Select()
{
    ensureOpen();
    doc_->selection()->select(shared_from_this());
}

int Range::wordsCount() const
{
    const QString text = Text();
    static const QRegularExpression word(QStringLiteral("[\\w'\\x{2019}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    int n = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

int Range::ComputeStatistics(int statistic) const
{
    ensureOpen();
    switch (statistic) {
    case wdStatisticWords:
        return wordsCount();
    case wdStatisticCharacters: {
        int n = 0;
        for (QChar c : Text())
            if (!c.isSpace() && c.unicode() >= 32)
                ++n;
        return n;
    }
    case wdStatisticParagraphs: {
        int n = 0;
        for (int mark : paragraphMarks(*story_, Start(), End()))
            if (mark > story_->paragraphStart(mark))
                ++n;
        return n;
    }
    default:
        throw Error::invalidProcedureCall(QStringLiteral("Range.ComputeStatistics"));
    }
}

}  // namespace quillo::word
