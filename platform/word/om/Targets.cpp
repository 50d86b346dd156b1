#include "platform/word/om/Targets.h"

#include "platform/word/om/Document.h"
#include "platform/word/model/StyleSheet.h"

#include <algorithm>
#include <map>

namespace quillo::word {

using model::PropertyBag;

std::vector<int> paragraphMarks(const model::Story& story, int start, int end)
{
    std::vector<int> marks;
    const ParagraphSpan span = paragraphSpan(story, start, end);
    for (int k = span.first; k < span.first + span.count; ++k)
        marks.push_back(paragraphMarkAt(story, k));
    return marks;
}

ParagraphSpan paragraphSpan(const model::Story& story, int start, int end)
{
    // The paragraphs from the one holding start through the one holding the
    // range's last character (the one holding start at least).
    const int n = story.length();
    if (n == 0)
        return {};
    const int first = std::clamp(start, 0, n - 1);
    const int last = std::max(first, std::min(end, n) - 1);
    const model::PositionList& ends = story.paragraphEnds();
    const size_t a = ends.lowerBound(first);
    // Most ranges lie in one paragraph: its mark, found first, ends the
    // range too, and the second search is not needed.
    const size_t b = a < ends.size() && ends[a] >= last ? a : ends.lowerBound(last, a);
    return {int(a), int(b) - int(a) + 1};
}

QString paragraphStyleId(Document& doc, const model::Story& story, int mark)
{
    const auto& pf = doc.model().paraFormats.at(story.attr(mark).para);
    if (auto id = pf.val("w:pStyle"))
        return *id;
    return model::StyleSheet(doc.model()).defaultParagraphStyleId();
}

void RangeRunTarget::forEachEffective(const std::function<void(const PropertyBag&)>& f)
{
    model::DocumentModel& m = doc_->model();
    model::StyleSheet sheet(m);
    const model::Story& st = *story_;
    int from = span_->start;
    int to = span_->end;
    if (from == to) {
        // An insertion point answers for the text typed there.
        from = from > st.paragraphStart(from) ? from - 1 : from;
        from = std::clamp(from, 0, st.length() - 1);
        to = from + 1;
    }
    // Paragraph marks count only when the range holds nothing else.
    bool onlyMarks = true;
    for (int i = from; i < to && onlyMarks; ++i)
        onlyMarks = st.isParagraphEnd(i);
    std::map<std::pair<quint32, QString>, bool> seen;
    const PropertyBag defaults = sheet.defaultRunProps();
    int paraEnd = -1;
    QString paraStyle;
    for (int i = from; i < to; ++i) {
        if (!onlyMarks && st.isParagraphEnd(i))
            continue;
        if (i > paraEnd) {
            paraEnd = st.paragraphEnd(i);
            paraStyle = paragraphStyleId(*doc_, st, paraEnd);
        }
        const quint32 run = st.attr(i).run;
        if (!seen.emplace(std::make_pair(run, paraStyle), true).second)
            continue;
        PropertyBag bag = defaults;
        bag.overlay(sheet.runProps(paraStyle));
        const PropertyBag& direct = m.runFormats.at(run);
        if (auto cs = direct.val("w:rStyle"))
            bag.overlay(sheet.runProps(*cs));
        bag.overlay(direct);
        f(bag);
    }
}

void touchMarks(model::Story& story, const std::vector<int>& marks)
{
    if (marks.empty())
        story.touchFormatting();
    else
        story.touchFormatting(*std::min_element(marks.begin(), marks.end()),
                              *std::max_element(marks.begin(), marks.end()) + 1);
}

void RangeRunTarget::update(const std::function<void(PropertyBag&)>& f)
{
    model::DocumentModel& m = doc_->model();
    model::Story& st = *story_;
    std::map<quint32, quint32> changed;
    const int to = std::min(span_->end, st.length());
    st.editAttrs(span_->start, to, [&](model::CharAttr& a) {
        auto it = changed.find(a.run);
        if (it == changed.end()) {
            model::RunFormat bag = m.runFormats.at(a.run);
            f(bag);
            it = changed.emplace(a.run, m.runFormats.intern(bag)).first;
        }
        a.run = it->second;
    });
    st.touchFormatting(std::min(span_->start, to), to);
}

void RangeParaTarget::forEachEffective(const std::function<void(const PropertyBag&)>& f)
{
    model::DocumentModel& m = doc_->model();
    model::StyleSheet sheet(m);
    const PropertyBag defaults = sheet.defaultParaProps();
    for (int mark : paragraphMarks(*story_, span_->start, span_->end)) {
        PropertyBag bag = defaults;
        bag.overlay(sheet.paraProps(paragraphStyleId(*doc_, *story_, mark)));
        bag.overlay(m.paraFormats.at(story_->attr(mark).para));
        f(bag);
    }
}

void RangeParaTarget::update(const std::function<void(PropertyBag&)>& f)
{
    model::DocumentModel& m = doc_->model();
    const std::vector<int> marks = paragraphMarks(*story_, span_->start, span_->end);
    for (int mark : marks) {
        model::ParaFormat bag = m.paraFormats.at(story_->attr(mark).para);
        f(bag);
        story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(bag); });
    }
    touchMarks(*story_, marks);
}

model::PropertyBag RangeParaTarget::firstDirect()
{
    const std::vector<int> marks = paragraphMarks(*story_, span_->start, span_->end);
    if (marks.empty())
        return FormatTarget::firstDirect();
    return doc_->model().paraFormats.at(story_->attr(marks.front()).para);
}

void StyleTarget::forEachEffective(const std::function<void(const PropertyBag&)>& f)
{
    model::StyleSheet sheet(doc_->model());
    PropertyBag bag = paragraph_ ? sheet.defaultParaProps() : sheet.defaultRunProps();
    bag.overlay(paragraph_ ? sheet.paraProps(id_) : sheet.runProps(id_));
    f(bag);
}

void StyleTarget::update(const std::function<void(PropertyBag&)>& f)
{
    model::StyleSheet sheet(doc_->model());
    pugi::xml_node s = sheet.byId(id_);
    if (!s)
        return;
    PropertyBag own = paragraph_ ? PropertyBag::fromXml(s.child("w:pPr"), model::PropKind::Paragraph)
                                 : PropertyBag::fromXml(s.child("w:rPr"), model::PropKind::Run);
    f(own);
    if (paragraph_)
        sheet.setParaProps(id_, own);
    else
        sheet.setRunProps(id_, own);
}

}  // namespace quillo::word

namespace quillo::word {

const model::PropertyBag& effectiveRun(Document& doc, const model::Story& story, int pos)
{
    model::DocumentModel& m = doc.model();
    const quint32 run = story.attr(pos).run;
    const int mark = story.paragraphEnd(pos);
    const quint64 formats = (quint64(run) << 32) | story.attr(mark).para;
    if (const auto known = m.effectiveRunByFormats.constFind(formats); known != m.effectiveRunByFormats.constEnd())
        return **known;
    std::pair<quint32, QString> key{run, paragraphStyleId(doc, story, mark)};
    auto it = m.effectiveRunCache.find(key);
    if (it == m.effectiveRunCache.end()) {
        model::StyleSheet sheet(m);
        model::PropertyBag bag = sheet.defaultRunProps();
        bag.overlay(sheet.runProps(key.second));
        const model::PropertyBag& direct = m.runFormats.at(run);
        if (auto cs = direct.val("w:rStyle"))
            bag.overlay(sheet.runProps(*cs));
        bag.overlay(direct);
        it = m.effectiveRunCache.emplace(std::move(key), std::move(bag)).first;
    }
    m.effectiveRunByFormats.insert(formats, &it->second);
    return it->second;
}

}  // namespace quillo::word
