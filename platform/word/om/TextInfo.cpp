#include "platform/word/om/TextInfo.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Pagination.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Targets.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <map>
#include <optional>

namespace quillo::word {

namespace ch = model::ch;

// ------------------------------------------------------------ characters and words

TextUnits::TextUnits(DocumentPtr doc, model::Story* story, int start, int end, int unit)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end)), unit_(unit)
{
}

std::vector<std::pair<int, int>> TextUnits::spans() const
{
    doc_->ensureOpen();
    std::vector<std::pair<int, int>> out;
    const int start = span_->start, end = std::min(span_->end, story_->length());
    if (unit_ == wdCharacter) {
        for (int i = start; i < end; ++i)
            out.emplace_back(i, i + 1);
        return out;
    }
    for (int pos = start; pos < end;) {
        auto r = std::make_shared<word::Range>(doc_, story_, pos, pos);
        r->Expand(wdWord);
        const int to = std::clamp(r->End(), pos + 1, end);
        out.emplace_back(pos, to);
        pos = to;
    }
    return out;
}

int TextUnits::Count() const
{
    if (unit_ == wdCharacter) {
        doc_->ensureOpen();
        return std::max(0, std::min(span_->end, story_->length()) - span_->start);
    }
    return int(spans().size());
}

RangePtr TextUnits::Item(int index) const
{
    const auto s = spans();
    if (index < 1 || size_t(index) > s.size())
        throw noSuchMember(unit_ == wdCharacter ? QStringLiteral("Characters") : QStringLiteral("Words"));
    return std::make_shared<word::Range>(doc_, story_, s[size_t(index - 1)].first, s[size_t(index - 1)].second);
}

// ------------------------------------------------------------ kept objects

KeptObjects::KeptObjects(DocumentPtr doc, model::Story* story, int start, int end, Kind kind)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end)), kind_(kind)
{
}

std::vector<std::pair<int, int>> KeptObjects::spans() const
{
    doc_->ensureOpen();
    std::vector<std::pair<int, int>> out;
    const int start = span_->start, end = span_->end;
    if (kind_ == Frames) {
        model::DocumentModel& m = doc_->model();
        for (int mark : paragraphMarks(*story_, start, end))
            if (m.paraFormats.at(story_->attr(mark).para).has("w:framePr"))
                out.emplace_back(story_->paragraphStart(mark), mark + 1);
        return out;
    }
    for (const model::Marker& mk : story_->markers()) {
        const bool wanted = kind_ == OMaths ? mk.xml.startsWith("<m:oMath") : mk.xml.startsWith("<w:sdt");
        if (wanted && mk.pos >= start && (mk.pos < end || (start == end && mk.pos == start)))
            out.emplace_back(mk.pos, mk.pos);
    }
    // Content controls whose text is part of the story: those that overlap
    // the range, or hold a collapsed one; each reaches its text.
    if (kind_ == ContentControls) {
        for (const model::Wrapper& w : story_->wrappers()) {
            if (!w.isContentControl())
                continue;
            const bool hit = start == end ? w.start <= start && start <= w.end : w.start < end && w.end > start;
            if (hit || (w.start == w.end && w.start >= start && w.start < end))
                out.emplace_back(w.start, w.end);
        }
        std::sort(out.begin(), out.end());
    }
    return out;
}

std::shared_ptr<KeptObject> KeptObjects::Item(int index) const
{
    const auto s = spans();
    if (index < 1 || size_t(index) > s.size())
        throw noSuchMember(QStringLiteral("Word"));
    return std::make_shared<KeptObject>(
        std::make_shared<word::Range>(doc_, story_, s[size_t(index - 1)].first, s[size_t(index - 1)].second));
}

// ------------------------------------------------------------ languages

namespace {

const struct {
    int lcid;
    const char* tag;
} kLanguages[] = {
    {1033, "en-US"}, {2057, "en-GB"}, {3081, "en-AU"}, {4105, "en-CA"}, {5129, "en-NZ"}, {6153, "en-IE"},
    {7177, "en-ZA"}, {1036, "fr-FR"}, {3084, "fr-CA"}, {1031, "de-DE"}, {3082, "es-ES"}, {1040, "it-IT"},
    {1043, "nl-NL"}, {1046, "pt-BR"}, {2070, "pt-PT"}, {1053, "sv-SE"}, {1030, "da-DK"}, {1044, "nb-NO"},
    {1035, "fi-FI"}, {1045, "pl-PL"}, {1049, "ru-RU"}, {1041, "ja-JP"}, {2052, "zh-CN"}, {1042, "ko-KR"},
};

}  // namespace

int languageIdOfTag(const QString& tag)
{
    for (const auto& l : kLanguages)
        if (tag.compare(QLatin1String(l.tag), Qt::CaseInsensitive) == 0)
            return l.lcid;
    return 0;
}

QString tagOfLanguageId(int lcid)
{
    for (const auto& l : kLanguages)
        if (l.lcid == lcid)
            return QString::fromLatin1(l.tag);
    return {};
}

QString Template::Name() const { return QFileInfo(fullName_).fileName(); }
QString Template::Path() const
{
    return fullName_.contains(QLatin1Char('/')) ? QFileInfo(fullName_).absolutePath() : QString();
}

void Template::setLanguageID(int lcid)
{
    if (tagOfLanguageId(lcid).isEmpty())
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("LanguageID"));
    languageId_ = lcid;
    saved_ = false;
}

std::shared_ptr<Template> Application::NormalTemplate() { return templateNamed(QStringLiteral("Normal.dotm")); }

std::shared_ptr<Template> Application::templateNamed(const QString& fullName)
{
    auto& t = templates_[fullName];
    if (!t)
        t = std::make_shared<Template>(fullName);
    return t;
}

// ------------------------------------------------------------ range members

std::shared_ptr<word::Characters> Range::Characters()
{
    ensureOpen();
    return std::make_shared<word::Characters>(doc_, story_, Start(), End());
}

std::shared_ptr<word::Words> Range::Words()
{
    ensureOpen();
    return std::make_shared<word::Words>(doc_, story_, Start(), End());
}

std::shared_ptr<KeptObjects> Range::Frames()
{
    ensureOpen();
    return std::make_shared<KeptObjects>(doc_, story_, Start(), End(), KeptObjects::Frames);
}

std::shared_ptr<KeptObjects> Range::OMaths()
{
    ensureOpen();
    return std::make_shared<KeptObjects>(doc_, story_, Start(), End(), KeptObjects::OMaths);
}

std::shared_ptr<KeptObjects> Range::ContentControls()
{
    ensureOpen();
    return std::make_shared<KeptObjects>(doc_, story_, Start(), End(), KeptObjects::ContentControls);
}

namespace {

// The language of text that names none: the template's default.
int defaultLanguage(Document& doc) { return doc.Application() ? doc.AttachedTemplate()->LanguageID() : 1033; }

}  // namespace

int Range::LanguageID()
{
    ensureOpen();
    std::optional<int> common;
    std::map<quint32, int> byRun;  // characters of one run share a language
    const int from = Start(), to = std::max(Start() + 1, End());
    for (int i = from; i < std::min(to, story_->length()); ++i) {
        const quint32 run = story_->attr(i).run;
        auto it = byRun.find(run);
        if (it == byRun.end()) {
            const QString tag = effectiveRun(*doc_, *story_, i).attr("w:lang", "w:val").value_or(QString());
            const int id = languageIdOfTag(tag);
            it = byRun.emplace(run, id ? id : defaultLanguage(*doc_)).first;
        }
        if (common && *common != it->second)
            return int(wdUndefined);
        common = it->second;
    }
    return common.value_or(defaultLanguage(*doc_));
}

void Range::setLanguageID(int lcid)
{
    ensureOpen();
    const QString tag = tagOfLanguageId(lcid);
    if (tag.isEmpty())
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("LanguageID"));
    RangeRunTarget(doc_, story_, story_->track(Start(), std::max(Start(), End()))).update([&](model::PropertyBag& bag) {
        bag.setAttr("w:lang", "w:val", tag);
    });
}

Variant Range::Information(int type)
{
    ensureOpen();
    const model::StoryType st = story_->type();
    const int active = End() > Start() ? End() - 1 : Start();
    auto table = [&]() -> std::optional<std::pair<TableLayout, std::pair<int, int>>> {
        // The table holding pos, with the row and column of pos (from 1).
        auto cellOf = [&](const TableLayout& t, int pos) -> std::pair<int, int> {
            for (size_t r = 0; r < t.rows.size(); ++r) {
                if (pos > t.rows[r].mark)
                    continue;
                for (size_t c = 0; c < t.rows[r].cells.size(); ++c)
                    if (pos <= t.rows[r].cells[c].second)
                        return {int(r) + 1, int(c) + 1};
                return {int(r) + 1, int(t.rows[r].cells.size()) + 1};  // the end-of-row mark
            }
            return {-1, -1};
        };
        for (const TableLayout& t : TableLayout::meeting(*doc_, *story_, Start(), Start()))
            if (Start() >= t.start && Start() < t.end)
                return std::make_pair(t, cellOf(t, Start()));
        return std::nullopt;
    };
    switch (type) {
    case wdActiveEndAdjustedPageNumber:
    case wdActiveEndPageNumber:
    case wdNumberOfPagesInDocument: {
        Pagination* p = doc_->pagination();
        if (!p)
            return Variant(qint32(-1));
        if (type == wdNumberOfPagesInDocument)
            return Variant(qint32(p->pageCount()));
        const int page = p->pageOf(*story_, active);
        return Variant(qint32(type == wdActiveEndPageNumber || page <= 0 ? page : p->pageNumber(page)));
    }
    case wdActiveEndSectionNumber: {
        if (st != model::StoryType::MainText)
            return Variant(qint32(1));
        int i = 0;
        for (const auto& [pos, obj] : Sections::marks(*doc_)) {
            ++i;
            if (active <= pos)
                break;
        }
        return Variant(qint32(i));
    }
    case wdHorizontalPositionRelativeToPage:
    case wdVerticalPositionRelativeToPage: {
        Pagination* p = doc_->pagination();
        int page = 0;
        const QRectF r = p ? p->rectOf(*story_, Start(), Start(), &page) : QRectF();
        if (!page)
            return Variant(qint32(-1));
        return Variant(type == wdHorizontalPositionRelativeToPage ? r.left() : r.top());
    }
    case wdFrameIsSelected:
        return Variant(false);
    case wdWithInTable:
        return Variant(story_->attr(std::min(Start(), story_->length() - 1)).inTable);
    case wdStartOfRangeRowNumber:
    case wdEndOfRangeRowNumber:
    case wdStartOfRangeColumnNumber:
    case wdEndOfRangeColumnNumber:
    case wdMaximumNumberOfRows:
    case wdMaximumNumberOfColumns: {
        const auto t = table();
        if (!t)
            return Variant(qint32(-1));
        const TableLayout& layout = t->first;
        if (type == wdMaximumNumberOfRows)
            return Variant(qint32(layout.rows.size()));
        if (type == wdMaximumNumberOfColumns) {
            size_t n = 0;
            for (const auto& r : layout.rows)
                n = std::max(n, r.cells.size());
            return Variant(qint32(n));
        }
        std::pair<int, int> at = t->second;
        if (type == wdEndOfRangeRowNumber || type == wdEndOfRangeColumnNumber) {
            for (size_t r = 0; r < layout.rows.size(); ++r)
                for (size_t c = 0; c < layout.rows[r].cells.size(); ++c)
                    if (active >= layout.rows[r].cells[c].first && active <= layout.rows[r].cells[c].second)
                        at = {int(r) + 1, int(c) + 1};
        }
        return Variant(qint32(type == wdStartOfRangeRowNumber || type == wdEndOfRangeRowNumber ? at.first : at.second));
    }
    case wdInHeaderFooter:
        return Variant(int(st) >= 6 && int(st) <= 11);
    case wdAtEndOfRowMarker: {
        const auto t = table();
        return Variant(t && std::any_of(t->first.rows.begin(), t->first.rows.end(),
                                        [&](const auto& r) { return r.mark == Start(); }));
    }
    case wdHeaderFooterType: {
        const int types[] = {-1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5};
        return Variant(qint32(int(st) < 12 ? types[int(st)] : -1));
    }
    case wdInFootnote:
        return Variant(st == model::StoryType::Footnotes);
    case wdInEndnote:
        return Variant(st == model::StoryType::Endnotes);
    case wdInFieldCode:
    case wdInFieldResult: {
        for (const model::FieldSpan& f : story_->fields()) {
            const int codeEnd = f.separator >= 0 ? f.separator : f.end;
            const bool inCode = Start() > f.begin && Start() <= codeEnd;
            const bool inResult = f.separator >= 0 && Start() > f.separator && Start() <= f.end;
            if ((type == wdInFieldCode && inCode) || (type == wdInFieldResult && inResult))
                return Variant(true);
        }
        return Variant(false);
    }
    case wdInContentControl:
        return Variant(ContentControls()->Count() > 0);
    default:
        throw wordError(wdErrBadParameter, QStringLiteral("The requested information is not available."),
                        QStringLiteral("Range.Information"));
    }
}

// ------------------------------------------------------------ document and selection members

std::shared_ptr<word::Characters> Document::Characters() { return Content()->Characters(); }
std::shared_ptr<word::Words> Document::Words() { return Content()->Words(); }
std::shared_ptr<KeptObjects> Document::OMaths() { return Content()->OMaths(); }
std::shared_ptr<KeptObjects> Document::ContentControls() { return Content()->ContentControls(); }

std::shared_ptr<Template> Document::AttachedTemplate()
{
    ensureOpen();
    ApplicationPtr app = Application();
    if (!app)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."),
                        QStringLiteral("AttachedTemplate"));
    pugi::xml_node at = model_->settingsXml().document_element().child("w:attachedTemplate");
    if (at) {
        auto rel = model_->package().relationshipById(QStringLiteral("word/settings.xml"),
                                                      QString::fromUtf8(at.attribute("r:id").value()));
        if (rel && !rel->target.isEmpty()) {
            const QUrl url(rel->target);
            return app->templateNamed(url.isLocalFile() ? url.toLocalFile() : rel->target);
        }
    }
    return app->NormalTemplate();
}

std::shared_ptr<word::InlineShapes> Selection::InlineShapes() const { return range_->InlineShapes(); }
std::shared_ptr<word::Characters> Selection::Characters() const { return range_->Characters(); }
std::shared_ptr<word::Words> Selection::Words() const { return range_->Words(); }
Variant Selection::Information(int type) const { return range_->Information(type); }
std::shared_ptr<KeptObjects> Selection::Frames() const { return range_->Frames(); }
std::shared_ptr<KeptObjects> Selection::OMaths() const { return range_->OMaths(); }
std::shared_ptr<KeptObjects> Selection::ContentControls() const { return range_->ContentControls(); }
int Selection::LanguageID() const { return range_->LanguageID(); }
void Selection::setLanguageID(int lcid) { range_->setLanguageID(lcid); }

}  // namespace quillo::word
