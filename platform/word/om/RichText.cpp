#include "platform/word/om/RichText.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Targets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace quillo::word {

namespace ch = model::ch;

namespace {

const char* const kFragmentMime = "application/x-quillo-fragment";

// ------------------------------------------------------------ what is shown

// The characters of [from, to) that show (field codes and marks hidden,
// results shown), each with its position.
std::vector<int> shownPositions(const model::Story& st, int from, int to)
{
    std::vector<char> hidden(size_t(st.length()), 0);
    for (const model::FieldSpan& f : st.fields()) {
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        for (int i = f.begin; i <= codeEnd && i < st.length(); ++i)
            hidden[size_t(i)] = 1;
        if (f.end < st.length())
            hidden[size_t(f.end)] = 1;
    }
    std::vector<int> out;
    for (int i = std::max(0, from); i < std::min(to, st.length()); ++i) {
        const char16_t c = st.at(i).unicode();
        if (hidden[size_t(i)] || (c < 32 && c != ch::Tab && c != ch::LineBreak && c != ch::ParagraphMark &&
                                  c != ch::CellMark && c != ch::PageBreak))
            continue;
        out.push_back(i);
    }
    return out;
}

using richtext::RunLook;

bool on(const model::PropertyBag& b, const char* name) { return b.onOff(name).value_or(false); }

RunLook lookOf(Document& doc, const model::Story& st, int pos)
{
    const model::PropertyBag b = effectiveRun(doc, st, pos);
    RunLook l;
    l.bold = on(b, "w:b");
    l.italic = on(b, "w:i");
    const QString u = b.val("w:u").value_or(QString());
    l.underline = !u.isEmpty() && u != QLatin1String("none");
    const QString v = b.val("w:vertAlign").value_or(QString());
    l.vert = v == QLatin1String("superscript") ? 1 : v == QLatin1String("subscript") ? 2 : 0;
    l.font = b.attr("w:rFonts", "w:ascii").value_or(QString());
    l.halfPoints = b.val("w:sz").value_or(QStringLiteral("0")).toInt();
    return l;
}

QString escapeHtml(QChar c)
{
    switch (c.unicode()) {
    case '&':
        return QStringLiteral("&amp;");
    case '<':
        return QStringLiteral("&lt;");
    case '>':
        return QStringLiteral("&gt;");
    case '"':
        return QStringLiteral("&quot;");
    case 0xA0:
        return QStringLiteral("&nbsp;");
    default:
        return QString(c);
    }
}

// ------------------------------------------------------------ the internal fragment

struct Fragment {
    QString chars;
    std::vector<model::PropertyBag> runs, paras;
    std::vector<std::optional<model::Special>> objects;
    std::vector<std::optional<model::Hyperlink>> links;
    std::vector<model::CharAttr> flags;      // sectionMark and inTable
    std::vector<model::Bookmark> bookmarks;  // positions from the fragment's start
    // The text of each note whose reference is in the fragment, in order.
    struct Note {
        QString chars;
        std::vector<model::PropertyBag> runs, paras;
        std::vector<std::optional<model::Special>> objects;
    };
    std::vector<Note> notes;
};

std::map<quint64, std::shared_ptr<Fragment>>& fragments()
{
    static std::map<quint64, std::shared_ptr<Fragment>> all;
    return all;
}

std::shared_ptr<Fragment> fragmentOf(Document& doc, const model::Story& st, int from, int to)
{
    model::DocumentModel& m = doc.model();
    auto f = std::make_shared<Fragment>();
    to = std::min(to, st.length());
    for (int i = from; i < to; ++i) {
        const model::CharAttr& a = st.attr(i);
        f->chars += st.at(i);
        f->runs.push_back(m.runFormats.at(a.run));
        f->paras.push_back(m.paraFormats.at(a.para));
        const model::Special* s = m.object(a.obj);
        f->objects.push_back(s ? std::optional<model::Special>(*s) : std::nullopt);
        f->links.push_back(a.link ? std::optional<model::Hyperlink>(m.hyperlinks.at(a.link)) : std::nullopt);
        f->flags.push_back(a);
        if (&st == &m.main() && s && s->kind == model::Special::NoteReference) {
            model::NoteStory& ns = m.notes(s->endnote);
            auto [nf, nt] = model::noteSpan(ns, model::noteIndexOfReference(m, i));
            Fragment::Note note;
            for (int k = nf; k < nt; ++k) {
                note.chars += ns.story.at(k);
                note.runs.push_back(m.runFormats.at(ns.story.attr(k).run));
                note.paras.push_back(m.paraFormats.at(ns.story.attr(k).para));
                const model::Special* o = m.object(ns.story.attr(k).obj);
                note.objects.push_back(o ? std::optional<model::Special>(*o) : std::nullopt);
            }
            f->notes.push_back(std::move(note));
        }
    }
    for (const model::Bookmark& b : st.bookmarks())
        if (b.start >= from && b.end <= to && (b.end > b.start || b.start < to))
            f->bookmarks.push_back({b.name, b.start - from, b.end - from});
    return f;
}

void pasteFragment(Range& range, const Fragment& f)
{
    DocumentPtr doc = range.Document();
    model::DocumentModel& m = doc->model();
    model::Story& st = range.story();
    const bool main = &st == &m.main();
    auto [from, to] = model::deleteText(m, st, range.Start(), range.End());
    Q_UNUSED(to);
    const int p = std::min(from, st.length() - 1);
    QString chars;
    std::vector<model::CharAttr> attrs;
    std::vector<int> kept;  // fragment index of each inserted character
    for (int i = 0; i < f.chars.size(); ++i) {
        const auto& o = f.objects[size_t(i)];
        // Notes go only into the main text.
        if (!main && o && o->kind == model::Special::NoteReference)
            continue;
        model::CharAttr a;
        a.run = m.runFormats.intern(f.runs[size_t(i)]);
        a.para = m.paraFormats.intern(f.paras[size_t(i)]);
        a.obj = o ? m.addObject(*o) : 0;
        a.link = f.links[size_t(i)] ? m.hyperlinks.intern(*f.links[size_t(i)]) : 0;
        a.sectionMark = main && f.flags[size_t(i)].sectionMark;
        a.inTable = f.flags[size_t(i)].inTable;
        chars += f.chars[i];
        attrs.push_back(a);
        kept.push_back(i);
    }
    if (chars.isEmpty()) {
        range.SetRange(p, p);
        return;
    }
    st.insert(p, chars, attrs);
    // Bookmarks come along unless the document has one of that name already.
    for (const model::Bookmark& b : f.bookmarks) {
        const bool exists = std::any_of(st.bookmarks().begin(), st.bookmarks().end(), [&](const model::Bookmark& x) {
            return x.name.compare(b.name, Qt::CaseInsensitive) == 0;
        });
        auto at = [&](int fragmentPos) {
            const auto it = std::lower_bound(kept.begin(), kept.end(), fragmentPos);
            return p + int(it - kept.begin());
        };
        if (!exists)
            st.bookmarks().push_back({b.name, at(b.start), at(b.end)});
    }
    // Each note reference gets its note's text back, at its place among the notes.
    size_t noteIndex = 0;
    for (int k = 0; main && k < int(chars.size()); ++k) {
        const model::Special* s = m.object(st.attr(p + k).obj);
        if (!s || s->kind != model::Special::NoteReference || noteIndex >= f.notes.size())
            continue;
        const Fragment::Note& note = f.notes[noteIndex++];
        model::NoteStory& ns = m.notes(s->endnote);
        const int index = model::noteIndexOfReference(m, p + k);
        auto& starts = ns.story.noteStarts();
        const int at = size_t(index) < starts.size() ? starts[size_t(index)] : ns.story.length() - 1;
        std::vector<model::CharAttr> noteAttrs;
        for (int j = 0; j < note.chars.size(); ++j) {
            model::CharAttr a;
            a.run = m.runFormats.intern(note.runs[size_t(j)]);
            a.para = m.paraFormats.intern(note.paras[size_t(j)]);
            a.obj = note.objects[size_t(j)] ? m.addObject(*note.objects[size_t(j)]) : 0;
            noteAttrs.push_back(a);
        }
        ns.story.insert(at, note.chars, noteAttrs);
        for (size_t j = size_t(index); j < starts.size() && starts[j] == at; ++j)
            starts.set(j, at + int(note.chars.size()));
        starts.insertAt(size_t(index), &at, &at + 1);
        ns.noteAttrs.insert(size_t(index), {});
    }
    m.formatEdits++;
    range.SetRange(p, p + int(chars.size()));
}

// ------------------------------------------------------------ inserting formatted text

using Segment = richtext::Run;

// Pasted text brings paragraphs, line breaks and tabs, never the marks of
// fields, cells or notes: any other control character of the pasted text
// (and the non-characters U+FFFE, U+FFFF) becomes U+FFFD, a line feed a blank.
QString pastedText(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u < 0xFFFE) || u == u'\r' || u == u'\t' || u == ch::LineBreak)
            continue;
        c = u == u'\n' ? QChar(u' ') : QChar(QChar::ReplacementCharacter);
    }
    return text;
}

void insertSegments(Range& range, const std::vector<Segment>& segments)
{
    DocumentPtr doc = range.Document();
    model::DocumentModel& m = doc->model();
    model::Story& st = range.story();
    auto [from, to] = model::deleteText(m, st, range.Start(), range.End());
    Q_UNUSED(to);
    int pos = std::min(from, st.length() - 1);
    const int start = pos;
    for (const Segment& s : segments) {
        const int n = model::insertText(m, st, pos, pastedText(s.text));
        if (n == 0)
            continue;
        RangeRunTarget(doc, &st, st.track(pos, pos + n)).update([&](model::PropertyBag& b) {
            for (const char* name : {"w:b", "w:i", "w:u", "w:vertAlign"})
                b.remove(name);
            if (s.look.bold)
                b.setOnOff("w:b", true);
            if (s.look.italic)
                b.setOnOff("w:i", true);
            if (s.look.underline)
                b.setVal("w:u", QStringLiteral("single"));
            if (s.look.vert)
                b.setVal("w:vertAlign", s.look.vert == 1 ? QStringLiteral("superscript") : QStringLiteral("subscript"));
            if (!s.look.font.isEmpty()) {
                b.setAttr("w:rFonts", "w:ascii", s.look.font);
                b.setAttr("w:rFonts", "w:hAnsi", s.look.font);
            }
            if (s.look.halfPoints > 0)
                b.setVal("w:sz", QString::number(s.look.halfPoints));
        });
        pos += n;
    }
    range.SetRange(start, pos);
}

QChar cp1252(int byte)
{
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(char16_t(byte));
}

}  // namespace

// An RTF reader for what the program's own writers and common word
// processors produce: groups, character formatting, fonts, sizes, colours,
// paragraphs, \uN characters; other destinations are skipped.
std::vector<richtext::Run> richtext::readRtfRuns(const QString& rtf)
{
    struct State {
        RunLook look;
        int skipAfterUnicode = 1;
        bool skip = false;
        bool fontTable = false;
        bool colorTable = false;
    };
    std::vector<Segment> out;
    std::map<int, QString> fonts;
    // The colour table: entry 0 is usually empty, the automatic colour.
    std::vector<QColor> colors;
    int red = -1, green = -1, blue = -1;  // the components of the entry being read
    std::vector<State> stack{State{}};
    int pendingSkip = 0;  // characters still to drop after a \uN
    QString fontName;
    int fontNumber = -1;
    int defaultFont = -1;  // \deffN
    // Blanks met before the first text: text only when text follows them,
    // not when a control word or group does (a blank between header parts).
    QString headerBlanks;
    bool textStarted = false;
    auto put = [&](const QString& text) {
        State& s = stack.back();
        if (s.skip || text.isEmpty())
            return;
        if (s.fontTable) {
            fontName += text;
            return;
        }
        if (s.colorTable) {
            // Each semicolon ends an entry; one without components is automatic.
            for (QChar c : text) {
                if (c != QLatin1Char(';'))
                    continue;
                const bool given = red >= 0 || green >= 0 || blue >= 0;
                colors.push_back(
                    given ? QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255))
                          : QColor());
                red = green = blue = -1;
            }
            return;
        }
        const QString shown = textStarted ? text : headerBlanks + text;
        textStarted = true;
        if (!out.empty() && out.back().look == s.look)
            out.back().text += shown;
        else
            out.push_back({shown, s.look});
    };
    auto emitChar = [&](QChar c) {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        put(QString(c));
    };
    const int n = int(rtf.size());
    for (int i = 0; i < n;) {
        const QChar c = rtf[i];
        if (!textStarted && (c == QLatin1Char('{') || c == QLatin1Char('}')))
            headerBlanks.clear();  // before a group: a blank between header parts
        if (c == QLatin1Char('{')) {
            stack.push_back(stack.back());
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (stack.back().fontTable && fontNumber >= 0 && !fontName.isEmpty()) {
                fonts[fontNumber] = fontName.trimmed().remove(QLatin1Char(';'));
                fontName.clear();
            }
            if (stack.size() > 1)
                stack.pop_back();
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            if (!textStarted && c == QLatin1Char(' ') && !stack.back().skip && !stack.back().fontTable &&
                !stack.back().colorTable) {
                headerBlanks += c;
                ++i;
                continue;
            }
            if (pendingSkip > 0) {
                emitChar(c);
                ++i;
                continue;
            }
            // A run of plain characters goes in at once.
            int j = i + 1;
            while (j < n && rtf[j] != QLatin1Char('\\') && rtf[j] != QLatin1Char('{') && rtf[j] != QLatin1Char('}') &&
                   rtf[j] != QLatin1Char('\r') && rtf[j] != QLatin1Char('\n'))
                ++j;
            put(rtf.mid(i, j - i));
            i = j;
            continue;
        }
        // A control symbol or word.
        if (i + 1 >= n)
            break;
        const QChar d = rtf[i + 1];
        if (!d.isLetter()) {
            i += 2;
            if (d == QLatin1Char('\'') && i + 1 < n) {
                bool ok = false;
                const int byte = rtf.mid(i, 2).toInt(&ok, 16);
                i += 2;
                if (ok)
                    emitChar(cp1252(byte));
            } else if (d == QLatin1Char('*')) {
                stack.back().skip = true;
            } else if (d == QLatin1Char('~')) {
                emitChar(QChar(0xA0));
            } else if (d == QLatin1Char('_')) {
                emitChar(QChar(0x2011));
            } else if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
                emitChar(d);
            } else if (d == QLatin1Char('\r') || d == QLatin1Char('\n')) {
                put(QStringLiteral("\r"));
            }
            continue;
        }
        int j = i + 1;
        while (j < n && rtf[j].isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (rtf[k] == QLatin1Char('-') || rtf[k].isDigit())) {
            ++k;
            while (k < n && rtf[k].isDigit())
                ++k;
        }
        const bool hasParam = k > j;
        const int param = hasParam ? rtf.mid(j, k - j).toInt() : 1;
        if (k < n && rtf[k] == QLatin1Char(' '))
            ++k;
        i = k;
        State& s = stack.back();
        if (!textStarted)
            headerBlanks.clear();  // before a control word: a blank between header parts
        if (word == QLatin1String("fonttbl")) {
            s.fontTable = true;
        } else if (word == QLatin1String("colortbl")) {
            s.colorTable = true;
            red = green = blue = -1;
        } else if (s.colorTable && word == QLatin1String("red")) {
            red = param;
        } else if (s.colorTable && word == QLatin1String("green")) {
            green = param;
        } else if (s.colorTable && word == QLatin1String("blue")) {
            blue = param;
        } else if (word == QLatin1String("stylesheet") || word == QLatin1String("info") ||
                   word == QLatin1String("pict") || word == QLatin1String("header") ||
                   word == QLatin1String("footer") || word == QLatin1String("listtable") ||
                   word == QLatin1String("listoverridetable")) {
            s.skip = true;
        } else if (word == QLatin1String("deff")) {
            defaultFont = param;
        } else if (s.fontTable && word == QLatin1String("f")) {
            fontNumber = param;
            fontName.clear();
        } else if (word == QLatin1String("b")) {
            s.look.bold = param != 0;
        } else if (word == QLatin1String("i")) {
            s.look.italic = param != 0;
        } else if (word == QLatin1String("ul")) {
            s.look.underline = param != 0;
        } else if (word == QLatin1String("ulnone")) {
            s.look.underline = false;
        } else if (word == QLatin1String("super")) {
            s.look.vert = 1;
        } else if (word == QLatin1String("sub")) {
            s.look.vert = 2;
        } else if (word == QLatin1String("nosupersub")) {
            s.look.vert = 0;
        } else if (word == QLatin1String("plain")) {
            s.look = RunLook{};
        } else if (word == QLatin1String("f")) {
            s.look.font = fonts.count(param) ? fonts[param] : QString();
        } else if (word == QLatin1String("fs")) {
            s.look.halfPoints = param;
        } else if (word == QLatin1String("cf")) {
            s.look.color = param >= 0 && size_t(param) < colors.size() ? colors[size_t(param)] : QColor();
        } else if (word == QLatin1String("par")) {
            put(QStringLiteral("\r"));
        } else if (word == QLatin1String("line")) {
            put(QString(QChar(ch::LineBreak)));
        } else if (word == QLatin1String("tab")) {
            put(QStringLiteral("\t"));
        } else if (word == QLatin1String("uc")) {
            s.skipAfterUnicode = param;
        } else if (word == QLatin1String("u")) {
            const int cp = param < 0 ? param + 65536 : param;
            put(QString(QChar(char16_t(cp))));
            pendingSkip = s.skipAfterUnicode;
        } else if (word == QLatin1String("emdash")) {
            put(QString(QChar(0x2014)));
        } else if (word == QLatin1String("endash")) {
            put(QString(QChar(0x2013)));
        } else if (word == QLatin1String("lquote")) {
            put(QString(QChar(0x2018)));
        } else if (word == QLatin1String("rquote")) {
            put(QString(QChar(0x2019)));
        } else if (word == QLatin1String("ldblquote")) {
            put(QString(QChar(0x201C)));
        } else if (word == QLatin1String("rdblquote")) {
            put(QString(QChar(0x201D)));
        } else if (word == QLatin1String("bullet")) {
            put(QString(QChar(0x2022)));
        }
        Q_UNUSED(hasParam);
    }
    // A final \par ends the pasted text without an empty paragraph after it, as in Word.
    if (!out.empty() && out.back().text.endsWith(QLatin1Char('\r')))
        out.back().text.chop(1);
    // Runs that name no font are in the default font, when the table has it.
    if (auto it = fonts.find(defaultFont); it != fonts.end()) {
        for (Segment& segment : out)
            if (segment.look.font.isEmpty())
                segment.look.font = it->second;
    }
    return out;
}

namespace {

std::vector<Segment> readHtml(QString html)
{
    // The fragment of Word's clipboard form, when it has one.
    const int sf = int(html.indexOf(QLatin1String("<!--StartFragment-->")));
    const int ef = int(html.indexOf(QLatin1String("<!--EndFragment-->")));
    if (sf >= 0 && ef > sf)
        html = html.mid(sf + 20, ef - sf - 20);
    else if (const int body = int(html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive)); body >= 0)
        html = html.mid(html.indexOf(QLatin1Char('>'), body) + 1);
    std::vector<Segment> out;
    RunLook look;
    std::vector<RunLook> stack;
    bool paragraphOpen = false;
    auto put = [&](const QString& text) {
        if (text.isEmpty())
            return;
        if (!out.empty() && out.back().look == look)
            out.back().text += text;
        else
            out.push_back({text, look});
    };
    static const QRegularExpression token(
        QStringLiteral(R"(<(/?)([a-zA-Z0-9:]+)[^>]*>|<!--.*?-->|<!\[[^\]]*\]>|&(#x?[0-9a-fA-F]+|[a-z]+);|([^<&]+))"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(4).isEmpty()) {
            QString t = m.captured(4);
            t.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t ]+")), QStringLiteral(" "));
            put(t);
        } else if (!m.captured(3).isEmpty()) {
            const QString e = m.captured(3);
            static const std::map<QString, QChar> named{
                {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("lt"), QLatin1Char('<')},
                {QStringLiteral("gt"), QLatin1Char('>')},    {QStringLiteral("quot"), QLatin1Char('"')},
                {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(0xA0)}};
            if (e.startsWith(QLatin1Char('#')))
                put(QString(QChar(
                    char16_t(e.startsWith(QLatin1String("#x")) ? e.mid(2).toInt(nullptr, 16) : e.mid(1).toInt()))));
            else if (named.count(e))
                put(QString(named.at(e)));
        } else if (!m.captured(2).isEmpty()) {
            const QString tag = m.captured(2).toLower();
            const bool close = !m.captured(1).isEmpty();
            if (tag == QLatin1String("p") || tag == QLatin1String("div") || tag == QLatin1String("li") ||
                (tag.startsWith(QLatin1Char('h')) && tag.size() == 2)) {
                if (close) {
                    paragraphOpen = false;
                    put(QStringLiteral("\r"));
                } else {
                    if (paragraphOpen)
                        put(QStringLiteral("\r"));
                    paragraphOpen = true;
                }
                continue;
            }
            if (tag == QLatin1String("br")) {
                put(QString(QChar(ch::LineBreak)));
                continue;
            }
            const bool known = tag == QLatin1String("b") || tag == QLatin1String("strong") ||
                               tag == QLatin1String("i") || tag == QLatin1String("em") || tag == QLatin1String("u") ||
                               tag == QLatin1String("sup") || tag == QLatin1String("sub");
            if (!known)
                continue;
            if (close) {
                if (!stack.empty()) {
                    look = stack.back();
                    stack.pop_back();
                }
                continue;
            }
            stack.push_back(look);
            if (tag == QLatin1String("b") || tag == QLatin1String("strong"))
                look.bold = true;
            else if (tag == QLatin1String("i") || tag == QLatin1String("em"))
                look.italic = true;
            else if (tag == QLatin1String("u"))
                look.underline = true;
            else
                look.vert = tag == QLatin1String("sup") ? 1 : 2;
        }
    }
    if (!out.empty() && out.back().text.endsWith(QLatin1Char('\r')))
        out.back().text.chop(1);
    if (!out.empty() && out.front().text.startsWith(QLatin1Char(' ')))
        out.front().text.remove(0, 1);
    return out;
}

}  // namespace

namespace richtext {

QString html(const Range& range)
{
    Document& doc = *range.Document();
    const model::Story& st = range.story();
    QString body = QStringLiteral("<p class=MsoNormal>");
    RunLook open;
    auto closeTags = [&](const RunLook& l) {
        QString s;
        if (l.vert)
            s += l.vert == 1 ? QStringLiteral("</sup>") : QStringLiteral("</sub>");
        if (l.underline)
            s += QStringLiteral("</u>");
        if (l.italic)
            s += QStringLiteral("</i>");
        if (l.bold)
            s += QStringLiteral("</b>");
        return s;
    };
    auto openTags = [&](const RunLook& l) {
        QString s;
        if (l.bold)
            s += QStringLiteral("<b>");
        if (l.italic)
            s += QStringLiteral("<i>");
        if (l.underline)
            s += QStringLiteral("<u>");
        if (l.vert)
            s += l.vert == 1 ? QStringLiteral("<sup>") : QStringLiteral("<sub>");
        return s;
    };
    // A character's look depends only on its run formatting and its
    // paragraph's style: it is worked out once per run of a paragraph.
    // (A flag and a plain value rather than std::optional: GCC at -O1 takes
    // the optional's value for uninitialised where it is not.)
    bool haveRunLook = false;
    quint32 lookedUpRun = 0;
    RunLook runLook;
    for (int i : shownPositions(st, range.Start(), range.End())) {
        const QChar c = st.at(i);
        if (c == QChar(ch::ParagraphMark) || c == QChar(ch::CellMark) || c == QChar(ch::PageBreak)) {
            body += closeTags(open) + QStringLiteral("<o:p></o:p></p>\r\n<p class=MsoNormal>");
            open = RunLook{};
            haveRunLook = false;
            continue;
        }
        if (!haveRunLook || lookedUpRun != st.attr(i).run) {
            runLook = lookOf(doc, st, i);
            runLook.font.clear();
            runLook.halfPoints = 0;
            lookedUpRun = st.attr(i).run;
            haveRunLook = true;
        }
        const RunLook& look = runLook;
        if (!(look == open)) {
            body += closeTags(open) + openTags(look);
            open = look;
        }
        body += c == QChar(ch::LineBreak) ? QStringLiteral("<br>")
                : c == QChar(ch::Tab)     ? QStringLiteral("<span style='mso-tab-count:1'>\t</span>")
                                          : escapeHtml(c);
    }
    body += closeTags(open) + QStringLiteral("<o:p></o:p></p>");
    return QStringLiteral("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\">\r\n<head>\r\n<meta "
                          "charset=\"utf-8\">\r\n</head>\r\n<body>\r\n<!--StartFragment-->") +
           body + QStringLiteral("<!--EndFragment-->\r\n</body>\r\n</html>");
}

QString htmlClipboardText(const Range& range)
{
    const QByteArray doc = html(range).toUtf8();
    // The header's offsets count bytes of the UTF-8 text; each is ten digits wide.
    const QByteArray headerTemplate = "Version:0.9\r\nStartHTML:0000000000\r\nEndHTML:0000000000\r\nStartFragment:"
                                      "0000000000\r\nEndFragment:0000000000\r\n";
    const qsizetype start = headerTemplate.size();
    const qsizetype fragmentStart = start + doc.indexOf("<!--StartFragment-->") + 20;
    const qsizetype fragmentEnd = start + doc.indexOf("<!--EndFragment-->");
    auto num = [](qsizetype v) { return QByteArray::number(qlonglong(v)).rightJustified(10, '0'); };
    const QByteArray header = "Version:0.9\r\nStartHTML:" + num(start) + "\r\nEndHTML:" + num(start + doc.size()) +
                              "\r\nStartFragment:" + num(fragmentStart) + "\r\nEndFragment:" + num(fragmentEnd) +
                              "\r\n";
    return QString::fromUtf8(header + doc);
}

QString rtf(const Range& range)
{
    Document& doc = *range.Document();
    const model::Story& st = range.story();
    std::vector<QString> fonts;
    QString body;
    RunLook open;
    bool first = true;
    for (int i : shownPositions(st, range.Start(), range.End())) {
        const QChar c = st.at(i);
        if (c == QChar(ch::ParagraphMark) || c == QChar(ch::CellMark) || c == QChar(ch::PageBreak)) {
            body += QStringLiteral("\\par ");
            continue;
        }
        const RunLook look = lookOf(doc, st, i);
        if (first || !(look == open)) {
            int f = 0;
            if (!look.font.isEmpty()) {
                auto it = std::find(fonts.begin(), fonts.end(), look.font);
                if (it == fonts.end())
                    it = fonts.insert(fonts.end(), look.font);
                f = int(it - fonts.begin()) + 1;
            }
            body += QStringLiteral("\\plain\\f%1").arg(f);
            if (look.halfPoints)
                body += QStringLiteral("\\fs%1").arg(look.halfPoints);
            if (look.bold)
                body += QStringLiteral("\\b");
            if (look.italic)
                body += QStringLiteral("\\i");
            if (look.underline)
                body += QStringLiteral("\\ul");
            if (look.vert)
                body += look.vert == 1 ? QStringLiteral("\\super") : QStringLiteral("\\sub");
            body += QLatin1Char(' ');
            open = look;
            first = false;
        }
        if (c == QChar(ch::LineBreak))
            body += QStringLiteral("\\line ");
        else if (c == QChar(ch::Tab))
            body += QStringLiteral("\\tab ");
        else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            body += QLatin1Char('\\') + c;
        else if (c.unicode() > 127)
            body += QStringLiteral("\\u%1?").arg(c.unicode() > 32767 ? int(c.unicode()) - 65536 : int(c.unicode()));
        else
            body += c;
    }
    QString table = QStringLiteral("{\\fonttbl{\\f0 Times New Roman;}");
    for (size_t k = 0; k < fonts.size(); ++k)
        table += QStringLiteral("{\\f%1 %2;}").arg(k + 1).arg(fonts[k]);
    table += QLatin1Char('}');
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1") + table + body + QLatin1Char('}');
}

void insertRtf(Range& range, const QString& text)
{
    range.ensureOpen();
    if (!text.trimmed().startsWith(QLatin1String("{\\rtf")))
        throw wordError(wdErrBadParameter, QStringLiteral("The text is not in Rich Text Format."),
                        QStringLiteral("Paste"));
    insertSegments(range, readRtfRuns(text));
}

void insertHtml(Range& range, const QString& text)
{
    range.ensureOpen();
    insertSegments(range, readHtml(text));
}

QMimeData* mimeData(const Range& range)
{
    auto* mime = new QMimeData;
    mime->setText(range.Text().replace(QLatin1Char('\r'), QStringLiteral("\r\n")));
    mime->setHtml(html(range));
    const QByteArray r = rtf(range).toLatin1();
    mime->setData(QStringLiteral("text/rtf"), r);
    mime->setData(QStringLiteral("application/rtf"), r);
    static quint64 next = 0;
    const quint64 id = ++next;
    fragments().clear();  // one fragment at a time, as the clipboard holds one
    fragments()[id] = fragmentOf(*range.Document(), range.story(), range.Start(), range.End());
    mime->setData(QString::fromLatin1(kFragmentMime), QByteArray::number(id));
    return mime;
}

void paste(Range& range, const QMimeData* mime)
{
    range.ensureOpen();
    if (!mime)
        return;
    if (mime->hasFormat(QString::fromLatin1(kFragmentMime))) {
        auto it = fragments().find(mime->data(QString::fromLatin1(kFragmentMime)).toULongLong());
        if (it != fragments().end()) {
            pasteFragment(range, *it->second);
            return;
        }
    }
    for (const char* type : {"text/rtf", "application/rtf"})
        if (mime->hasFormat(QString::fromLatin1(type))) {
            insertRtf(range, QString::fromLatin1(mime->data(QString::fromLatin1(type))));
            return;
        }
    if (mime->hasHtml()) {
        insertHtml(range, mime->html());
        return;
    }
    if (mime->hasText()) {
        const QString t = mime->text();
        range.setText(t);
        return;
    }
    throw wordError(wdErrCommandFailed, QStringLiteral("The clipboard holds nothing that can be pasted here."),
                    QStringLiteral("Paste"));
}

}  // namespace richtext

// ------------------------------------------------------------ range and selection members

void Range::Copy()
{
    ensureOpen();
    if (Start() == End())
        throw wordError(wdErrCommandFailed,
                        QStringLiteral("This command is not available because no text is selected."),
                        QStringLiteral("Copy"));
    QGuiApplication::clipboard()->setMimeData(richtext::mimeData(*this));
}

void Range::Cut()
{
    Copy();
    Delete();
}

void Range::Paste()
{
    ensureOpen();
    richtext::paste(*this, QGuiApplication::clipboard()->mimeData());
}

void Selection::Copy() { range_->Copy(); }
void Selection::Cut() { range_->Cut(); }

void Selection::Paste()
{
    range_->Paste();
    range_->Collapse(wdCollapseEnd);  // typing goes on after what was pasted
}

}  // namespace quillo::word
