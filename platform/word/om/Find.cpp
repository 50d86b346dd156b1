#include "platform/word/om/Find.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Targets.h"

#include <QVarLengthArray>

namespace quillo::word {

namespace {

// Word's special characters in find and replace texts.
QString expandCarets(const QString& s)
{
    if (!s.contains(QLatin1Char('^')))
        return s;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('^') || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        switch (c.toLatin1()) {
        case 'p':
            out += QChar(model::ch::ParagraphMark);
            break;
        case 't':
            out += QChar(model::ch::Tab);
            break;
        case 'l':
            out += QChar(model::ch::LineBreak);
            break;
        case 'm':
            out += QChar(model::ch::PageBreak);
            break;
        case '^':
            out += QLatin1Char('^');
            break;
        case '2':
            out += QChar(model::ch::NoteReference);
            break;
        case '0':
            if (i + 2 < s.size() + 1 && s.mid(i, 3).toInt() > 0) {
                out += QChar(ushort(s.mid(i, 3).toInt()));
                i += 2;
                break;
            }
            [[fallthrough]];
        default:
            out += QLatin1Char('^');
            out += c;
        }
    }
    return out;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('\''); }

}  // namespace

bool hasItalic(const model::PropertyBag& effective) { return effective.onOff("w:i").value_or(false); }

bool hasUnderline(const model::PropertyBag& effective)
{
    return effective.val("w:u").value_or(QStringLiteral("none")) != QLatin1String("none");
}

std::optional<DecoratedStretches> decoratedStretches(Document& doc, const model::Story& story, int start, int end)
{
    if (start < 0 || start >= end || end > story.length())
        return std::nullopt;
    model::DocumentModel& m = doc.model();
    DecoratedStretches found;
    FormattedStretch* const lists[2] = {found.italic, found.underlined};
    int count[2] = {0, 0};
    int open[2] = {-1, -1};
    // Closes the open stretch of kind k before pos.
    auto close = [&](int k, int pos) {
        if (open[k] < 0)
            return;
        lists[k][count[k]++] = {open[k], pos};
        open[k] = -1;
    };
    // Both formattings of the run and paragraph formats met so far: a
    // range meets few of them (an entry's or a note's runs).
    struct Known {
        quint32 run;
        quint32 para;
        bool has[2];
    };
    QVarLengthArray<Known, 16> known;
    int mark = -1;
    quint32 para = 0;
    story.forEachPiece(start, end, [&](int at, const QChar* text, model::CharAttrs attrs, int n) {
        for (int j = 0; j < n;) {
            const int pos = at + j;
            if (model::Story::endsParagraph(text[j], attrs[j])) {
                close(0, pos);
                close(1, pos);
                ++j;
                continue;
            }
            if (pos > mark) {
                mark = story.paragraphEnd(pos);
                para = story.attr(mark).para;
            }
            const quint32 run = attrs[j].run;
            const Known* k = nullptr;
            for (const Known& kn : known)
                if (kn.run == run && kn.para == para) {
                    k = &kn;
                    break;
                }
            if (!k) {
                // The document keeps both answers by the two formats.
                const quint64 formats = (quint64(run) << 32) | para;
                auto bits = m.decorationByFormats.constFind(formats);
                if (bits == m.decorationByFormats.constEnd()) {
                    const model::PropertyBag& bag = effectiveRun(doc, story, pos);
                    bits = m.decorationByFormats.insert(formats,
                                                        quint8((hasItalic(bag) ? 1 : 0) | (hasUnderline(bag) ? 2 : 0)));
                }
                known.append({run, para, {(*bits & 1) != 0, (*bits & 2) != 0}});
                k = &known.back();
            }
            for (int f = 0; f < 2; ++f) {
                if (!k->has[f])
                    close(f, pos);
                else if (open[f] < 0 && count[f] < 2)
                    open[f] = pos;
            }
            // The characters after it with the same run format up to the
            // paragraph's end answer alike: passed over four at a time.
            int e = j + 1;
            const int stop = std::min(n, mark - at);
            while (e + 4 <= stop && attrs[e].run == run && attrs[e + 1].run == run && attrs[e + 2].run == run &&
                   attrs[e + 3].run == run)
                e += 4;
            while (e < stop && attrs[e].run == run)
                ++e;
            j = e;
        }
        return count[0] < 2 || count[1] < 2;
    });
    close(0, end);
    close(1, end);
    return found;
}

void Find::ClearFormatting()
{
    format_ = false;
    italic_ = int(wdUndefined);
    underline_ = int(wdUndefined);
}

bool Find::matchAt(const model::Story& story, const QString&, int pos, const QString& what) const
{
    const int n = int(what.size());
    if (wholeWord_) {
        if (pos > 0 && isWordChar(story.at(pos - 1)))
            return false;
        if (pos + n < story.length() && isWordChar(story.at(pos + n)))
            return false;
    }
    // Text in a field's code is not what the reader sees.
    const auto& fields = story.fields();
    for (size_t k : story.fieldsMeeting(pos, pos + n)) {
        const model::FieldSpan& f = fields[k];
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        if (pos <= codeEnd && pos + n > f.begin)
            return false;
    }
    return true;
}

bool Find::Execute(const QString& findText, std::optional<bool> matchCase, std::optional<bool> matchWholeWord,
                   std::optional<QString> replaceWith, int replace)
{
    auto range = range_.lock();
    if (!range)
        throw Error::objectRequired(QStringLiteral("Find"));
    range->ensureOpen();
    if (!findText.isEmpty())
        text_ = findText;
    if (matchCase)
        matchCase_ = *matchCase;
    if (matchWholeWord)
        wholeWord_ = *matchWholeWord;
    if (replaceWith)
        replacement_->setText(*replaceWith);
    model::Story& story = range->story();
    DocumentPtr doc = range->Document();
    const QString what = expandCarets(text_);
    const bool formatted = format_ && (italic_ != int(wdUndefined) || underline_ != int(wdUndefined));

    // The first search looks inside the range (or on from an insertion
    // point); after a find, the next ones go on from the end of the found
    // range, a miss included, up to the end of the range the first search
    // covered (the story's end when that began at an insertion point).
    if (!searched_) {
        searched_ = true;
        if (range->End() > range->Start())
            scope_ = story.track(range->Start(), range->End());
    }
    int from = range->Start();
    int to = scope_ ? std::min(scope_->end, story.length()) : story.length();
    if (found_ || hit_)
        from = range->End();
    else if (range->End() > range->Start())
        to = range->End();

    // The formatting asked for is the same on every character of a stretch
    // that shares its run formatting and its paragraph, so it is worked out
    // once per run formatting and paragraph formatting, and the searches
    // below step from one such stretch to the next. A search meets few of
    // them (a paragraph's runs), so they are kept in a short list.
    struct FormatAnswer {
        quint32 run;
        quint32 para;
        bool ok;
    };
    QVarLengthArray<FormatAnswer, 16> formatCache;
    // The paragraph end of the last position asked for, and that position:
    // every position from it up to that end has the same one.
    int endAskedFrom = -1;
    int endOfAsked = -1;
    auto paragraphEndOf = [&](int pos) {
        if (pos < endAskedFrom || pos > endOfAsked) {
            endAskedFrom = pos;
            endOfAsked = story.paragraphEnd(pos);
        }
        return endOfAsked;
    };
    auto formatOk = [&](int pos) {
        if (!formatted)
            return true;
        const quint32 run = story.attr(pos).run;
        const quint32 para = story.attr(paragraphEndOf(pos)).para;
        for (const FormatAnswer& known : formatCache)
            if (known.run == run && known.para == para)
                return known.ok;
        const model::PropertyBag& bag = effectiveRun(*doc, story, pos);
        bool ok = true;
        if (italic_ != int(wdUndefined) && hasItalic(bag) != (italic_ != 0))
            ok = false;
        if (ok && underline_ != int(wdUndefined) && hasUnderline(bag) != (underline_ != 0))
            ok = false;
        formatCache.append({run, para, ok});
        return ok;
    };
    // One past the stretch that begins at pos: the characters up to limit
    // with pos's run formatting, ending at a paragraph's end (a paragraph's
    // end is a stretch of its own, as is a character under a formatted
    // search that asks for no formatting). The characters are read from
    // the story's own arrays, not one position at a time.
    auto stretchEnd = [&](int pos, int limit) {
        int k = pos + 1;
        if (!formatted || story.isParagraphEnd(pos) || k >= limit)
            return k;
        const quint32 run = story.attr(pos).run;
        story.forEachPiece(k, limit, [&](int at, const QChar* text, model::CharAttrs attrs, int count) {
            for (int j = 0; j < count; ++j) {
                if (attrs[j].run != run || model::Story::endsParagraph(text[j], attrs[j])) {
                    k = at + j;
                    return false;
                }
            }
            k = at + count;
            return true;
        });
        return k;
    };

    auto findNext = [&](int start, int limit) -> std::pair<int, int> {
        if (what.isEmpty()) {
            if (!formatted)
                return {-1, -1};
            // Formatting alone: the next stretch of text that has it, over
            // the runs of one paragraph.
            for (int i = start; i < limit;) {
                if (story.isParagraphEnd(i) || !formatOk(i)) {
                    i = stretchEnd(i, limit);
                    continue;
                }
                int j = stretchEnd(i, limit);
                while (j < limit && !story.isParagraphEnd(j) && formatOk(j))
                    j = stretchEnd(j, limit);
                return {i, j};
            }
            return {-1, -1};
        }
        const Qt::CaseSensitivity cs = matchCase_ ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (qsizetype i = story.text().indexOf(what, start, cs); i >= 0 && i + what.size() <= limit;
             i = story.text().indexOf(what, i + 1, cs)) {
            if (!matchAt(story, QString(), int(i), what))
                continue;
            const int matchEnd = int(i + what.size());
            bool ok = true;
            for (int k = int(i); k < matchEnd && ok; k = stretchEnd(k, matchEnd))
                ok = formatOk(k);
            if (ok)
                return {int(i), matchEnd};
        }
        return {-1, -1};
    };

    if (replace == wdReplaceAll) {
        bool any = false;
        const QString with = expandCarets(replacement_->Text());
        // The story's final paragraph mark cannot be replaced.
        auto limit = story.track(from, std::min(to, story.length() - 1));
        int pos = from;
        for (;;) {
            auto [s, e] = findNext(pos, limit->end);
            if (s < 0)
                break;
            any = true;
            auto r = std::make_shared<word::Range>(doc, &story, s, e);
            r->setText(with);
            pos = r->End();
            if (what.isEmpty())
                break;
        }
        found_ = any;
        return any;
    }

    auto [s, e] = findNext(from, to);
    if (s < 0) {
        found_ = false;
        return false;
    }
    range->SetRange(s, e);
    hit_ = true;
    if (replace == wdReplaceOne)
        range->setText(expandCarets(replacement_->Text()));
    found_ = true;
    return true;
}

}  // namespace quillo::word
