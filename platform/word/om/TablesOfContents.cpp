#include "platform/word/om/TablesOfContents.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Pagination.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Targets.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace quillo::word {

namespace ch = model::ch;

namespace toc {

int outlineLevel(Document& doc, const model::Story& story, int mark)
{
    model::StyleSheet sheet(doc.model());
    model::PropertyBag bag = sheet.defaultParaProps();
    bag.overlay(sheet.paraProps(paragraphStyleId(doc, story, mark)));
    bag.overlay(doc.model().paraFormats.at(story.attr(mark).para));
    bool ok = false;
    const int v = bag.val("w:outlineLvl").value_or(QString()).toInt(&ok);
    return ok && v >= 0 && v <= 8 ? v + 1 : 10;
}

}  // namespace toc

namespace {

// The prefix of the hidden bookmarks a linked table entry points at.
constexpr QLatin1StringView kTocPrefix{"_Toc"};
const char* const kTocLeaders[] = {"none", "dot", "hyphen", "underscore", "heavy", "middleDot"};

std::optional<model::FieldSpan> tocFieldAt(const model::Story& story, int begin)
{
    const model::FieldList& fields = story.fields();
    const size_t k = fields.lowerBound(begin);
    if (k < fields.size() && fields[k].begin == begin)
        return fields[k];
    return std::nullopt;
}

bool isToc(const QString& code)
{
    return model::fieldCodeWords(code).value(0).compare(QLatin1String("TOC"), Qt::CaseInsensitive) == 0;
}
bool isFigures(const QString& code)
{
    const QStringList w = model::fieldCodeWords(code);
    return w.contains(QStringLiteral("\\c")) || w.contains(QStringLiteral("\\a"));
}

// The TOC fields of the main text that are (figures true) or are not tables of figures.
std::vector<int> tocBegins(Document& doc, bool figures)
{
    std::vector<int> out;
    const model::Story& st = doc.model().main();
    for (const model::FieldSpan& f : st.fields()) {
        const QString code = model::fieldCodeOf(st, f);
        if (isToc(code) && isFigures(code) == figures)
            out.push_back(f.begin);
    }
    return out;
}

QString switchArg(const QStringList& words, const char* sw)
{
    const int i = words.indexOf(QLatin1String(sw));
    return i >= 0 && i + 1 < words.size() && !words[i + 1].startsWith(QLatin1Char('\\')) ? words[i + 1] : QString();
}

// The SEQ identifier of the first SEQ field in [from, to), or empty.
bool holdsSequence(const model::Story& st, int from, int to, const QString& label)
{
    for (const model::FieldSpan& f : st.fields()) {
        if (f.begin < from)
            continue;
        if (f.begin >= to)
            break;
        const QStringList w = model::fieldCodeWords(model::fieldCodeOf(st, f));
        if (w.size() >= 2 && w[0].compare(QLatin1String("SEQ"), Qt::CaseInsensitive) == 0 &&
            w[1].compare(label, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The least page a position can be on, from the breaks in front of it.
int pageByBreaks(model::DocumentModel& m, const model::Story& st, int pos)
{
    int page = 1;
    for (int i = 0; i < pos && i < st.length(); ++i) {
        if (st.at(i) != QChar(ch::PageBreak))
            continue;
        const model::CharAttr& a = st.attr(i);
        if (a.sectionMark) {
            const model::Special* s = m.object(a.obj);
            if (s && s->section.val("w:type").value_or(QString()) == QLatin1String("continuous"))
                continue;
        }
        ++page;
    }
    return page;
}

struct Entry {
    std::shared_ptr<model::LiveSpan> para;  // the heading or caption, without its mark
    int level = 1;
    QString text;
    QString bookmark;
};

}  // namespace

namespace toc {

bool updateField(Document& doc, model::Story& st, int begin)
{
    const std::optional<model::FieldSpan> f = tocFieldAt(st, begin);
    if (!f)
        return false;
    const QString code = model::fieldCodeOf(st, *f);
    if (!isToc(code))
        return false;
    model::DocumentModel& m = doc.model();
    model::StyleSheet sheet(m);
    const QStringList words = model::fieldCodeWords(code);
    const bool figures = isFigures(code);
    const QString label = switchArg(words, "\\c").isEmpty() ? switchArg(words, "\\a") : switchArg(words, "\\c");
    const bool links = words.contains(QStringLiteral("\\h"));
    const bool noPages = words.contains(QStringLiteral("\\n"));
    int lo = 1, hi = 9;
    if (const QString o = switchArg(words, "\\o"); !o.isEmpty()) {
        const QStringList parts = o.split(QLatin1Char('-'));
        lo = std::clamp(parts.value(0).toInt(), 1, 9);
        hi = std::clamp(parts.value(1, parts.value(0)).toInt(), lo, 9);
    }

    // The entries, from the paragraphs outside the field.
    std::vector<Entry> entries;
    const int fieldEnd = f->end;
    for (int pos = 0; pos < st.length();) {
        const int mark = st.paragraphEnd(pos);
        int start = pos;
        pos = mark + 1;
        // A break that opens the paragraph belongs to the page before, and
        // so do blanks in front of it (a page that ends in a paragraph with
        // one blank, the next page's heading typed behind its break).
        for (int i = start; i < mark; ++i) {
            const QChar c = st.at(i);
            if (c == QChar(ch::PageBreak) || c == QChar(ch::ColumnBreak))
                start = i + 1;
            else if (c != QLatin1Char(' ') && c != QChar(ch::Tab) && c != QChar(0x00A0))
                break;
        }
        if (mark >= begin && start <= fieldEnd)
            continue;
        if (st.attr(mark).sectionMark && mark == start)
            continue;
        int level = 1;
        if (figures) {
            if (label.isEmpty() || !holdsSequence(st, start, mark, label))
                continue;
        } else {
            level = outlineLevel(doc, st, mark);
            if (level < lo || level > hi)
                continue;
        }
        QString text = model::visibleText(st, start, mark);
        text.replace(QChar(ch::LineBreak), QLatin1Char(' '));
        text.remove(QChar(ch::PageBreak));
        text.remove(QChar(ch::ColumnBreak));
        text.remove(QChar(ch::NoteReference));
        if (text.trimmed().isEmpty())
            continue;
        if (!figures)
            if (const QString number = lists::listString(doc, st, mark); !number.isEmpty())
                text = number + QChar(ch::Tab) + text;
        Entry e;
        e.level = level;
        e.text = text;
        if (links)
            e.bookmark = hiddenBookmark(st, kTocPrefix, start, mark, HiddenBookmarkChange::BookmarksOnly);
        e.para = st.track(start, mark);
        entries.push_back(std::move(e));
    }

    // The leader in use stays; a new table takes dots.
    int leader = wdTabLeaderDots;
    if (f->separator >= 0 && f->separator + 1 < f->end) {
        const model::ParaFormat& pf = m.paraFormats.at(st.attr(st.paragraphEnd(f->separator + 1)).para);
        if (const model::PropElement* tabs = pf.find("w:tabs")) {
            static const QRegularExpression re(QStringLiteral(R"re(w:leader="(\w+)")re"));
            const auto mm = re.match(QString::fromUtf8(tabs->inner));
            leader = wdTabLeaderSpaces;
            for (int i = 0; i < int(std::size(kTocLeaders)); ++i)
                if (mm.hasMatch() && mm.captured(1) == QLatin1String(kTocLeaders[i]))
                    leader = i;
        }
    }
    // The right edge of the text where the field stands.
    double width = 468.0;
    if (&st == &m.main()) {
        auto r = std::make_shared<word::Range>(doc.shared_from_this(), &st, begin, begin);
        auto ps = r->Sections()->Item(1)->PageSetup();
        width = ps->PageWidth() - ps->LeftMargin() - ps->RightMargin();
    }
    const QByteArray tabXml = QByteArray("<w:tab w:val=\"right\" w:leader=\"") + kTocLeaders[std::clamp(leader, 0, 5)] +
                              "\" w:pos=\"" + QByteArray::number(qRound(width * 20.0)) + "\"/>";

    auto fill = [&](const std::vector<QString>& pages) {
        std::optional<model::FieldSpan> cur = tocFieldAt(st, begin);
        int sep = cur->separator;
        if (sep < 0) {
            model::CharAttr a = st.attr(begin);
            a.obj = m.addObject(
                model::Special(model::Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="separate"/>)")));
            st.insert(cur->end, QString(QChar(ch::FieldSeparator)), a);
            cur = tocFieldAt(st, begin);
            sep = cur->separator;
        }
        st.remove(sep + 1, cur->end);
        QString chars;
        std::vector<model::CharAttr> attrs;
        model::CharAttr base = st.attr(begin);
        base.obj = 0;
        base.sectionMark = false;
        base.link = 0;
        if (entries.empty()) {
            chars = figures ? QStringLiteral("No table of figures entries found.")
                            : QStringLiteral("No table of contents entries found.");
            attrs.assign(size_t(chars.size()), base);
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            model::CharAttr a = base;
            if (!e.bookmark.isEmpty()) {
                model::Hyperlink h;
                h.attrs = {{"w:anchor", e.bookmark}, {"w:history", QStringLiteral("1")}};
                a.link = m.hyperlinks.intern(h);
            }
            QString line = e.text;
            if (!noPages)
                line += QChar(ch::Tab) + pages[i];
            chars += line;
            attrs.insert(attrs.end(), size_t(line.size()), a);
            model::CharAttr mark = base;
            model::ParaFormat pf;
            const int number = figures ? -36 : -19 - e.level;
            pf.setVal("w:pStyle", model::StyleSheet::idOf(sheet.byBuiltin(number)));
            if (!noPages)
                pf.set(model::PropElement{"w:tabs", {}, tabXml});
            mark.para = m.paraFormats.intern(pf);
            chars += QChar(ch::ParagraphMark);
            attrs.push_back(mark);
        }
        st.insert(sep + 1, chars, attrs);
    };

    // First with the least pages, then with the pages the result itself moves them to.
    std::vector<QString> pages;
    for (const Entry& e : entries)
        pages.push_back(QString::number(pageByBreaks(m, st, e.para->start)));
    fill(pages);
    if (Pagination* p = doc.pagination()) {
        for (size_t i = 0; i < entries.size(); ++i)
            pages[i] = p->pageNumberText(std::max(1, p->pageOf(st, entries[i].para->start)));
        fill(pages);
    } else if (!entries.empty() && !noPages) {
        m.estimatedFieldResults = true;
    }
    return true;
}

}  // namespace toc

// ------------------------------------------------------------ tables

TocBase::TocBase(DocumentPtr doc, int begin) : doc_(std::move(doc)), span_(doc_->model().main().track(begin, begin)) {}

FieldPtr TocBase::field() const
{
    doc_->ensureOpen();
    if (!tocFieldAt(doc_->model().main(), span_->start))
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."),
                        QStringLiteral("TableOfContents"));
    return std::make_shared<Field>(doc_, &doc_->model().main(), span_->start);
}

QString TocBase::code() const
{
    return model::visibleText(doc_->model().main(), field()->Code()->Start(), field()->Code()->End(), true);
}

RangePtr TocBase::Range() const
{
    auto f = field();
    return doc_->Range(f->begin(), f->end() + 1);
}

void TocBase::Update()
{
    field();
    toc::updateField(*doc_, doc_->model().main(), span_->start);
}

void TocBase::UpdatePageNumbers() { Update(); }

void TocBase::Delete() { field()->Delete(); }

int TocBase::TabLeader() const
{
    auto f = field();
    model::Story& st = doc_->model().main();
    const int sep = f->separator();
    if (sep < 0 || sep + 1 >= f->end())
        return wdTabLeaderDots;
    const model::ParaFormat& pf = doc_->model().paraFormats.at(st.attr(st.paragraphEnd(sep + 1)).para);
    const model::PropElement* tabs = pf.find("w:tabs");
    if (!tabs)
        return wdTabLeaderSpaces;
    static const QRegularExpression re(QStringLiteral(R"re(w:leader="(\w+)")re"));
    const auto m = re.match(QString::fromUtf8(tabs->inner));
    for (int i = 0; i < int(std::size(kTocLeaders)); ++i)
        if (m.hasMatch() && m.captured(1) == QLatin1String(kTocLeaders[i]))
            return i;
    return wdTabLeaderSpaces;
}

void TocBase::setTabLeader(int leader)
{
    if (leader < 0 || leader > 5)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("TableOfContents"));
    auto f = field();
    model::Story& st = doc_->model().main();
    model::DocumentModel& m = doc_->model();
    const int sep = f->separator();
    if (sep < 0)
        return;
    static const QRegularExpression re(QStringLiteral(R"(w:leader="\w+")"));
    for (int mark : paragraphMarks(st, sep + 1, f->end())) {
        if (mark >= f->end())
            break;
        model::ParaFormat pf = m.paraFormats.at(st.attr(mark).para);
        const model::PropElement* tabs = pf.find("w:tabs");
        if (!tabs)
            continue;
        model::PropElement e = *tabs;
        QString inner = QString::fromUtf8(e.inner);
        inner.replace(re, QStringLiteral("w:leader=\"%1\"").arg(QLatin1String(kTocLeaders[leader])));
        e.inner = inner.toUtf8();
        pf.set(e);
        st.editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(pf); });
    }
    st.touchFormatting();
}

bool TocBase::IncludePageNumbers() const { return !model::fieldCodeWords(code()).contains(QStringLiteral("\\n")); }
bool TocBase::UseHyperlinks() const { return model::fieldCodeWords(code()).contains(QStringLiteral("\\h")); }

int TableOfContents::UpperHeadingLevel() const
{
    const QString o = switchArg(model::fieldCodeWords(code()), "\\o");
    return o.isEmpty() ? 1 : std::clamp(o.split(QLatin1Char('-')).value(0).toInt(), 1, 9);
}

int TableOfContents::LowerHeadingLevel() const
{
    const QString o = switchArg(model::fieldCodeWords(code()), "\\o");
    return o.isEmpty() ? 9 : std::clamp(o.split(QLatin1Char('-')).value(1).toInt(), 1, 9);
}

bool TableOfContents::UseHeadingStyles() const
{
    const QStringList w = model::fieldCodeWords(code());
    return w.contains(QStringLiteral("\\o")) || !w.contains(QStringLiteral("\\u"));
}

QString TableOfFigures::Caption() const
{
    const QStringList w = model::fieldCodeWords(code());
    const QString c = switchArg(w, "\\c");
    return c.isEmpty() ? switchArg(w, "\\a") : c;
}

bool TableOfFigures::IncludeLabel() const { return !model::fieldCodeWords(code()).contains(QStringLiteral("\\a")); }

int TablesOfContents::Count() const
{
    doc_->ensureOpen();
    return int(tocBegins(*doc_, false).size());
}

TableOfContentsPtr TablesOfContents::Item(int index) const
{
    doc_->ensureOpen();
    const auto b = tocBegins(*doc_, false);
    if (index < 1 || size_t(index) > b.size())
        throw noSuchMember(QStringLiteral("TablesOfContents"));
    return std::make_shared<TableOfContents>(doc_, b[size_t(index - 1)]);
}

TableOfContentsPtr TablesOfContents::Add(const RangePtr& range, bool useHeadingStyles, int upperHeadingLevel,
                                         int lowerHeadingLevel, bool useFields, const QString& tableId,
                                         bool rightAlignPageNumbers, bool includePageNumbers,
                                         const QString& addedStyles, bool useHyperlinks, bool hidePageNumbersInWeb,
                                         bool useOutlineLevels)
{
    Q_UNUSED(tableId);
    Q_UNUSED(rightAlignPageNumbers);
    Q_UNUSED(addedStyles);
    doc_->ensureOpen();
    if (!range)
        throw Error::objectRequired(QStringLiteral("TablesOfContents.Add"));
    if (upperHeadingLevel < 1 || lowerHeadingLevel > 9 || upperHeadingLevel > lowerHeadingLevel)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("TablesOfContents"));
    QString code = QStringLiteral("TOC");
    if (useHeadingStyles)
        code += QStringLiteral(" \\o \"%1-%2\"").arg(upperHeadingLevel).arg(lowerHeadingLevel);
    if (useHyperlinks)
        code += QStringLiteral(" \\h");
    if (hidePageNumbersInWeb)
        code += QStringLiteral(" \\z");
    if (!includePageNumbers)
        code += QStringLiteral(" \\n");
    if (useFields)
        code += QStringLiteral(" \\f");
    if (useOutlineLevels)
        code += QStringLiteral(" \\u");
    auto f = doc_->Fields()->Add(range, wdFieldEmpty, code, false);
    return std::make_shared<TableOfContents>(doc_, f->begin());
}

int TablesOfContents::Format() const { return doc_->tablesOfContentsFormat; }
void TablesOfContents::setFormat(int format)
{
    if (format < 0 || format > 6)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("TablesOfContents"));
    doc_->tablesOfContentsFormat = format;
}

int TablesOfFigures::Count() const
{
    doc_->ensureOpen();
    return int(tocBegins(*doc_, true).size());
}

TableOfFiguresPtr TablesOfFigures::Item(int index) const
{
    doc_->ensureOpen();
    const auto b = tocBegins(*doc_, true);
    if (index < 1 || size_t(index) > b.size())
        throw noSuchMember(QStringLiteral("TablesOfFigures"));
    return std::make_shared<TableOfFigures>(doc_, b[size_t(index - 1)]);
}

TableOfFiguresPtr TablesOfFigures::Add(const RangePtr& range, const QString& caption, bool includeLabel,
                                       bool useHyperlinks, bool includePageNumbers)
{
    doc_->ensureOpen();
    if (!range)
        throw Error::objectRequired(QStringLiteral("TablesOfFigures.Add"));
    if (caption.trimmed().isEmpty())
        throw wordError(wdErrBadParameter, QStringLiteral("The caption label is not valid."),
                        QStringLiteral("TablesOfFigures"));
    QString code = QStringLiteral("TOC");
    if (useHyperlinks)
        code += QStringLiteral(" \\h");
    code += QStringLiteral(" \\z");
    if (!includePageNumbers)
        code += QStringLiteral(" \\n");
    code += QStringLiteral(" %1 \"%2\"").arg(includeLabel ? QStringLiteral("\\c") : QStringLiteral("\\a"), caption);
    auto f = doc_->Fields()->Add(range, wdFieldEmpty, code, false);
    return std::make_shared<TableOfFigures>(doc_, f->begin());
}

int TablesOfFigures::Format() const { return doc_->tablesOfFiguresFormat; }
void TablesOfFigures::setFormat(int format)
{
    if (format < 0 || format > 5)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("TablesOfFigures"));
    doc_->tablesOfFiguresFormat = format;
}

TablesOfContentsPtr Document::TablesOfContents()
{
    ensureOpen();
    return std::make_shared<word::TablesOfContents>(shared_from_this());
}

TablesOfFiguresPtr Document::TablesOfFigures()
{
    ensureOpen();
    return std::make_shared<word::TablesOfFigures>(shared_from_this());
}

}  // namespace quillo::word
