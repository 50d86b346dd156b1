// The document's sections (page size, margins, headers and footers, note
// options), its settings that the layout follows, and the marks its
// footnotes and endnotes show.
#include "platform/word/layout/LayoutInternals.h"

#include <algorithm>

namespace quillo::word::layout {

void DocumentLayout::Impl::readSections()
{
    sections.clear();
    const Story& main = doc.main();
    int from = 0;
    // Sections end at the characters flagged as section marks and at the
    // story's last character.
    std::vector<int> ends = main.sectionMarks().values();
    if (main.length() > 0 && (ends.empty() || ends.back() != main.length() - 1))
        ends.push_back(main.length() - 1);
    for (const int i : ends) {
        const CharAttr& a = main.attr(i);
        const Special* s = doc.object(a.obj);
        if (!((a.sectionMark || i == main.length() - 1) && s && s->kind == Special::Section))
            continue;
        Section sec;
        sec.from = from;
        sec.to = i;
        const PropertyBag& b = s->section;
        sec.size = QSizeF(pageSide(number(b.attr("w:pgSz", "w:w"), 12240) * kTwip, 612),
                          pageSide(number(b.attr("w:pgSz", "w:h"), 15840) * kTwip, 792));
        sec.top = number(b.attr("w:pgMar", "w:top"), 1440) * kTwip;
        sec.bottom = number(b.attr("w:pgMar", "w:bottom"), 1440) * kTwip;
        sec.left = number(b.attr("w:pgMar", "w:left"), 1440) * kTwip + number(b.attr("w:pgMar", "w:gutter"), 0) * kTwip;
        sec.right = number(b.attr("w:pgMar", "w:right"), 1440) * kTwip;
        sec.header = std::clamp(number(b.attr("w:pgMar", "w:header"), 720) * kTwip, 0.0, sec.size.height() - kMinText);
        sec.footer = std::clamp(number(b.attr("w:pgMar", "w:footer"), 720) * kTwip, 0.0, sec.size.height() - kMinText);
        leaveText(sec.left, sec.right, sec.size.width());
        leaveText(sec.top, sec.bottom, sec.size.height());
        sec.titlePg = b.onOff("w:titlePg").value_or(false);
        sec.type = b.val("w:type").value_or(QStringLiteral("nextPage"));
        sec.numFmt = b.attr("w:pgNumType", "w:fmt").value_or(QString());
        if (auto st = b.attr("w:pgNumType", "w:start"))
            sec.numStart = st->toInt();
        sec.vAlign = b.val("w:vAlign").value_or(QStringLiteral("top"));
        for (int e = 0; e < 2; ++e) {
            const model::PropElement* pr = b.find(e ? "w:endnotePr" : "w:footnotePr");
            pugi::xml_document frag;
            if (!pr || !frag.load_buffer(pr->inner.constData(), size_t(pr->inner.size()),
                                         pugi::parse_default | pugi::parse_fragment))
                continue;
            for (pugi::xml_node c : frag.children())
                sec.noteOptions[e][QString::fromUtf8(c.name())] = QString::fromUtf8(c.attribute("w:val").value());
        }
        // Headers and footers: a section without its own follows the one before.
        const Section* prev = sections.empty() ? nullptr : &sections.back();
        static const char* kinds[3] = {"default", "first", "even"};
        for (int k = 0; k < 3; ++k) {
            sec.headers[k] = prev ? prev->headers[k] : QString();
            sec.footers[k] = prev ? prev->footers[k] : QString();
        }
        for (const model::PropElement& e : b.elements()) {
            const bool footer = e.name == "w:footerReference";
            if (!footer && e.name != "w:headerReference")
                continue;
            const QString type = attrOf(e.attrs, "w:type");
            auto rel = doc.package().relationshipById(doc.mainPart(), attrOf(e.attrs, "r:id"));
            if (!rel)
                continue;
            const QString part = Package::resolveTarget(doc.mainPart(), rel->target);
            for (int k = 0; k < 3; ++k)
                if (type == QLatin1String(kinds[k]) || (k == 0 && type.isEmpty()))
                    (footer ? sec.footers : sec.headers)[k] = part;
        }
        sections.push_back(sec);
        from = i + 1;
    }
    if (sections.empty())
        sections.push_back(Section{});
}

void DocumentLayout::Impl::readSettings()
{
    pugi::xml_node s = doc.settingsXml().document_element();
    defaultTab =
        s.child("w:defaultTabStop") ? s.child("w:defaultTabStop").attribute("w:val").as_double(720) * kTwip : 36.0;
    if (defaultTab <= 0)
        defaultTab = 36.0;
    const pugi::xml_node html = s.child("w:compat").child("w:doNotUseHTMLParagraphAutoSpacing");
    autoSpacing = html && QString::fromUtf8(html.attribute("w:val").as_string("1")) != QLatin1String("0") &&
                          QString::fromUtf8(html.attribute("w:val").as_string("1")) != QLatin1String("false")
                      ? 100 * kTwip
                      : 14.0;
    pugi::xml_node eo = s.child("w:evenAndOddHeaders");
    evenOdd = eo && QString::fromUtf8(eo.attribute("w:val").as_string("1")) != QLatin1String("0") &&
              QString::fromUtf8(eo.attribute("w:val").as_string("1")) != QLatin1String("false");
}

int DocumentLayout::Impl::sectionAt(int pos) const
{
    for (size_t i = 0; i < sections.size(); ++i)
        if (pos <= sections[i].to)
            return int(i);
    return int(sections.size()) - 1;
}

const NoteNumbering& DocumentLayout::Impl::numberingOf(bool endnote, int section)
{
    auto [known, isNew] = noteNumbering[endnote ? 1 : 0].try_emplace(section);
    if (!isNew)
        return known->second;
    pugi::xml_node settings = doc.settingsXml().document_element();
    auto noteSetting = [&](const char* what, const char* fallback) {
        const auto& own = sections[size_t(section)].noteOptions[endnote ? 1 : 0];
        if (auto it = own.find(QString::fromLatin1(what)); it != own.end() && !it->second.isEmpty())
            return it->second;
        pugi::xml_node pr = settings.child(endnote ? "w:endnotePr" : "w:footnotePr");
        const char* v = pr.child(what).attribute("w:val").value();
        return QString::fromUtf8(*v ? v : fallback);
    };
    NoteNumbering& how = known->second;
    how.restartEachSection = noteSetting("w:numRestart", "continuous") == QLatin1String("eachSect");
    how.start = noteSetting("w:numStart", "1").toInt();
    how.format = noteSetting("w:numFmt", endnote ? "lowerRoman" : "decimal");
    how.texts = &markTexts[how.format];
    return how;
}

QString DocumentLayout::Impl::markText(const NoteNumbering& how, int n)
{
    // Each number is formatted once: the notes are numbered again after
    // every note that comes or goes.
    if (n < 0 || n >= kCachedMarks)
        return formatPageNumber(n, how.format);
    std::vector<QString>& texts = *how.texts;
    if (size_t(n) >= texts.size())
        texts.resize(size_t(n) + 1);
    if (texts[size_t(n)].isNull())
        texts[size_t(n)] = formatPageNumber(n, how.format);
    return texts[size_t(n)];
}

void DocumentLayout::Impl::numberNotes()
{
    mainRefs.clear();
    footnoteMarks.clear();
    endnoteMarks.clear();
    footnoteNumbers.clear();
    footnoteSections.clear();
    // The sections' settings are read again.
    noteNumbering[0].clear();
    noteNumbering[1].clear();
    const Story& main = doc.main();
    int counters[2] = {0, 0};
    int lastSection[2] = {-1, -1};
    for (const int i : main.noteReferenceMarks().values()) {
        const Special* s = doc.object(main.attr(i).obj);
        if (!s || s->kind != Special::NoteReference)
            continue;
        const int e = s->endnote ? 1 : 0;
        const int sec = sectionAt(i);
        const NoteNumbering& how = numberingOf(s->endnote, sec);
        if (lastSection[e] < 0 || (how.restartEachSection && sec != lastSection[e]))
            counters[e] = how.start - 1;
        lastSection[e] = sec;
        ++counters[e];
        auto& marks = e ? endnoteMarks : footnoteMarks;
        mainRefs.append(i, bool(e), int(marks.size()));
        marks.push_back(markText(how, counters[e]));
        if (!e) {
            footnoteNumbers.push_back(counters[e]);
            footnoteSections.push_back(sec);
        }
    }
}

bool DocumentLayout::Impl::renumberFootnotes(int from, int oldTo, int by, int at, bool added, int index,
                                             std::vector<size_t>& renumbered, std::vector<char>* sameDigits)
{
    auto digits = [](const QString& s) {
        return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // The references after the change move with the text, and the
    // footnotes after the one that came or went take the next index.
    if (index < 0 || (added ? size_t(index) > footnoteMarks.size() : size_t(index) >= footnoteMarks.size()))
        return false;
    const int notesFrom = added ? index : index + 1, shift = added ? 1 : -1;
    mainRefs.replace(from, oldTo, by, notesFrom, shift, added, at, index);
    if (added) {
        footnoteMarks.insert(footnoteMarks.begin() + index, QString());
        footnoteNumbers.insert(footnoteNumbers.begin() + index, 0);
        footnoteSections.insert(footnoteSections.begin() + index, -1);
    } else {
        footnoteMarks.erase(footnoteMarks.begin() + index);
        footnoteNumbers.erase(footnoteNumbers.begin() + index);
        footnoteSections.erase(footnoteSections.begin() + index);
    }
    // The numbers from the change on, until one is what it was: each
    // follows from the one before it and its section.
    size_t j = size_t(index);
    for (auto it = mainRefs.lower_bound(from); it != mainRefs.end() && j < footnoteMarks.size(); ++it) {
        if (it->second.first)
            continue;
        if (size_t(it->second.second) != j)
            return false;
        const int sec = sectionAt(it->first);
        const NoteNumbering& how = numberingOf(false, sec);
        const int n = j == 0 || (how.restartEachSection && sec != footnoteSections[j - 1]) ? how.start
                                                                                           : footnoteNumbers[j - 1] + 1;
        const bool fresh = added && j == size_t(index);
        if (!fresh && n == footnoteNumbers[j] && sec == footnoteSections[j])
            break;
        footnoteNumbers[j] = n;
        footnoteSections[j] = sec;
        QString mark = markText(how, n);
        if (!fresh) {
            renumbered.push_back(j);
            if (sameDigits) {
                const QString& was = footnoteMarks[j];
                sameDigits->push_back(was.size() == mark.size() && digits(was) && digits(mark));
            }
        }
        footnoteMarks[j] = std::move(mark);
        ++j;
    }
    return !added || footnoteSections[size_t(index)] >= 0;
}

}  // namespace quillo::word::layout
