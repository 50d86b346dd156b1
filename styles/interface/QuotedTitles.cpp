#include "styles/interface/QuotedTitles.h"

namespace quillo::styles {

namespace {

bool isOpeningMark(QChar c) { return c == u'"' || c == u'\u201C' || c == u'\u201E' || c == u'\u00AB'; }

// Whether a straight mark at `at` opens a quotation: a blank or an opening
// bracket (or nothing) before it, a letter or figure after it.
bool straightMarkOpens(const QString& text, qsizetype at)
{
    const bool spaceBefore = at == 0 || text.at(at - 1).isSpace() || text.at(at - 1) == u'(' || text.at(at - 1) == u'[';
    return spaceBefore && at + 1 < text.size() && !text.at(at + 1).isSpace();
}

// The position of the mark that closes the quotation opened at `open`, -1
// for none; quotations nested inside it are passed over.
qsizetype closingMark(const QString& text, qsizetype open)
{
    const QChar opener = text.at(open);
    int depth = 0;
    for (qsizetype at = open + 1; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // A low mark's quotation closes on the high left mark („…“).
        if (opener == u'\u201E' && c == u'\u201C' && depth == 0)
            return at;
        if (c == u'\u201C' || c == u'\u201E' || c == u'\u00AB') {
            ++depth;
        } else if (c == u'\u201D' || c == u'\u00BB') {
            if (depth == 0)
                return at;
            --depth;
        } else if (c == u'"') {
            if (straightMarkOpens(text, at))
                ++depth;
            else if (depth == 0)
                return at;
            else
                --depth;
        }
    }
    return -1;
}

// Whether a quotation opening at `at` starts a sentence of the entry.
bool startsASentence(const QString& text, qsizetype at)
{
    qsizetype before = at;
    while (before > 0 && text.at(before - 1).isSpace())
        --before;
    return before == 0 || (before < at && (text.at(before - 1) == u'.' || text.at(before - 1) == u':'));
}

bool isSentencePunctuation(QChar c) { return c == u'.' || c == u','; }

}  // namespace

QString withUnquotedTitles(const QString& entry)
{
    QString text = entry;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isOpeningMark(text.at(at)) || !startsASentence(text, at) || at + 1 >= text.size() ||
            text.at(at + 1).isSpace())
            continue;
        const qsizetype close = closingMark(text, at);
        if (close < 0)
            continue;
        qsizetype end = close + 1;
        const bool pointAfter = end < text.size() && isSentencePunctuation(text.at(end));
        if (pointAfter)
            ++end;
        // The quotation ends its sentence: a point closes it, inside the
        // marks or after them, and the entry's end or a blank follows
        // ('"Good" and "bad" tides.' opens with a quoted word, no title).
        const QChar last = text.at(close - 1);
        const bool pointInside = isSentencePunctuation(last) || last == u'?' || last == u'!';
        if ((!pointAfter && !pointInside) || (end < text.size() && !text.at(end).isSpace()))
            continue;
        QString title = text.mid(at + 1, close - at - 1).trimmed();
        while (!title.isEmpty() && isSentencePunctuation(title.back()))
            title.chop(1);
        if (title.isEmpty())
            continue;
        if (!title.endsWith(u'?') && !title.endsWith(u'!'))
            title += u'.';
        text.replace(at, end - at, title);
        at += title.size() - 1;
    }
    return text;
}

}  // namespace quillo::styles
