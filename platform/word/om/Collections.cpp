#include "platform/word/om/Collections.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Targets.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace quillo::word {

// ------------------------------------------------------------ paragraphs

Paragraph::Paragraph(DocumentPtr doc, model::Story* story, int start, int end)
    : range_(std::make_shared<word::Range>(std::move(doc), story, start, end))
{
}

RangePtr Paragraph::Range() const { return range_->Duplicate(); }
StylePtr Paragraph::Style() const { return range_->Style(); }
void Paragraph::setStyle(const QString& nameOrBuiltin) { range_->setStyle(nameOrBuiltin); }
ParagraphFormatPtr Paragraph::Format() const { return range_->ParagraphFormat(); }
int Paragraph::Alignment() const { return range_->ParagraphFormat()->Alignment(); }
void Paragraph::setAlignment(int v) { range_->ParagraphFormat()->setAlignment(v); }
int Paragraph::OutlineLevel() const { return range_->ParagraphFormat()->OutlineLevel(); }

ParagraphPtr Paragraph::Next() const
{
    model::Story& st = range_->story();
    if (range_->End() >= st.length())
        return nullptr;
    const int s = range_->End();
    return std::make_shared<Paragraph>(range_->Document(), &st, s, st.paragraphEnd(s) + 1);
}

ParagraphPtr Paragraph::Previous() const
{
    model::Story& st = range_->story();
    if (range_->Start() <= 0)
        return nullptr;
    const int e = range_->Start();
    return std::make_shared<Paragraph>(range_->Document(), &st, st.paragraphStart(e - 1), e);
}

Paragraphs::Paragraphs(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

int Paragraphs::Count() const
{
    doc_->ensureOpen();
    return paragraphSpan(*story_, span_->start, span_->end).count;
}

ParagraphPtr Paragraphs::Item(int index) const
{
    doc_->ensureOpen();
    // A binary search in the story's paragraph ends: walking the paragraphs
    // by index stays linear however long the story.
    const ParagraphSpan span = paragraphSpan(*story_, span_->start, span_->end);
    if (index < 1 || index > span.count)
        throw noSuchMember(QStringLiteral("Paragraphs"));
    const std::vector<int>& ends = story_->paragraphEnds();
    const int k = span.first + index - 1;
    const int mark = size_t(k) < ends.size() ? ends[size_t(k)] : story_->length() - 1;
    const int start = k > 0 ? ends[size_t(k - 1)] + 1 : 0;
    return std::make_shared<Paragraph>(doc_, story_, start, mark + 1);
}

// ------------------------------------------------------------ variables

namespace {

pugi::xml_node docVarsNode(Document& doc, bool create)
{
    pugi::xml_node settings = doc.model().settingsXml().document_element();
    pugi::xml_node vars = settings.child("w:docVars");
    if (vars || !create)
        return vars;
    // w:docVars follows w:compat and precedes w:rsids in the settings schema.
    const char* successors[] = {"w:rsids", "m:mathPr", "w:attachedSchema", "w:themeFontLang", "w:clrSchemeMapping",
                                "w:doNotIncludeSubdocsInStats", "w:doNotAutoCompressPictures", "w:forceUpgrade",
                                "w:captions", "w:readModeInkLockDown", "w:smartTagType", "sl:schemaLibrary",
                                "w:shapeDefaults", "w:doNotEmbedSmartTags", "w:decimalSymbol", "w:listSeparator"};
    for (const char* s : successors)
        if (pugi::xml_node next = settings.child(s))
            return settings.insert_child_before("w:docVars", next);
    return settings.append_child("w:docVars");
}

int compareNames(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

}  // namespace

std::vector<std::pair<QString, QString>> Variables::read(Document& doc)
{
    std::vector<std::pair<QString, QString>> out;
    for (pugi::xml_node v : docVarsNode(doc, false).children("w:docVar"))
        out.emplace_back(xml::unescapeControl(xml::attr(v, "w:name")),
                         xml::unescapeControl(xml::attr(v, "w:val")));
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return compareNames(a.first, b.first) < 0; });
    return out;
}

void Variables::write(Document& doc, const QString& name, const std::optional<QString>& value)
{
    pugi::xml_node vars = docVarsNode(doc, value.has_value());
    pugi::xml_node existing;
    pugi::xml_node after;  // the variable the new one is kept behind, for alphabetical order
    for (pugi::xml_node v : vars.children("w:docVar")) {
        const QString n = xml::unescapeControl(xml::attr(v, "w:name"));
        const int c = compareNames(n, name);
        if (c == 0)
            existing = v;
        else if (c < 0)
            after = v;
    }
    if (!value) {
        if (existing)
            vars.remove_child(existing);
        if (vars && !vars.child("w:docVar"))
            vars.parent().remove_child(vars);
    } else {
        if (!existing) {
            existing = after ? vars.insert_child_after("w:docVar", after) : vars.prepend_child("w:docVar");
            existing.append_attribute("w:name") = xml::escapeControl(name).toUtf8().constData();
        }
        xml::setAttr(existing, "w:val", xml::escapeControl(*value));
    }
    doc.model().formatEdits++;
}

QString Variable::Value() const
{
    doc_->ensureOpen();
    for (const auto& [n, v] : Variables::read(*doc_))
        if (compareNames(n, name_) == 0)
            return v;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Variable"));
}

void Variable::setValue(const QString& value)
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, value);
}

int Variable::Index() const
{
    const auto all = Variables::read(*doc_);
    for (size_t i = 0; i < all.size(); ++i)
        if (compareNames(all[i].first, name_) == 0)
            return int(i + 1);
    return 0;
}

void Variable::Delete()
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, std::nullopt);
}

int Variables::Count() const
{
    doc_->ensureOpen();
    return int(read(*doc_).size());
}

QStringList Variables::names() const
{
    QStringList out;
    for (const auto& [n, v] : read(*doc_))
        out << n;
    return out;
}

VariablePtr Variables::Item(int index) const
{
    doc_->ensureOpen();
    const auto all = read(*doc_);
    if (index < 1 || size_t(index) > all.size())
        throw noSuchMember(QStringLiteral("Variables"));
    return std::make_shared<Variable>(doc_, all[size_t(index - 1)].first);
}

VariablePtr Variables::Item(const QString& name) const
{
    doc_->ensureOpen();
    for (const auto& [n, v] : read(*doc_))
        if (compareNames(n, name) == 0)
            return std::make_shared<Variable>(doc_, n);
    return std::make_shared<Variable>(doc_, name);
}

VariablePtr Variables::Add(const QString& name, const QString& value)
{
    doc_->ensureOpen();
    if (name.isEmpty())
        throw wordError(wdErrBadVariableName, QStringLiteral("The variable name is not valid."), QStringLiteral("Variables"));
    for (const auto& [n, v] : read(*doc_))
        if (compareNames(n, name) == 0)
            throw wordError(wdErrVariableExists, QStringLiteral("The variable name already exists."), QStringLiteral("Variables"));
    write(*doc_, name, value);
    return std::make_shared<Variable>(doc_, name);
}

// ------------------------------------------------------------ bookmarks

const model::Bookmark& Bookmark::data() const
{
    doc_->ensureOpen();
    if (const int i = story_->findBookmark(name_); i >= 0)
        return story_->bookmarks()[size_t(i)];
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Bookmark"));
}

RangePtr Bookmark::Range() const
{
    const model::Bookmark& b = data();
    return std::make_shared<word::Range>(doc_, story_, b.start, b.end);
}

int Bookmark::Start() const { return data().start; }
int Bookmark::End() const { return data().end; }

void Bookmark::Delete()
{
    data();
    std::erase_if(story_->bookmarks(), [&](const model::Bookmark& b) { return b.name.compare(name_, Qt::CaseInsensitive) == 0; });
    story_->touchFormatting();
}

Bookmarks::Bookmarks(DocumentPtr doc, model::Story* story, int start, int end, bool wholeDocument)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end)), wholeDocument_(wholeDocument)
{
}

bool Bookmarks::ShowHidden() const { return doc_->showHiddenBookmarks; }
void Bookmarks::setShowHidden(bool show) { doc_->showHiddenBookmarks = show; }

std::vector<const model::Bookmark*> Bookmarks::list() const
{
    doc_->ensureOpen();
    std::vector<const model::Bookmark*> out;
    const auto& all = story_->bookmarks();
    if (wholeDocument_) {
        for (int i : story_->bookmarkOrder(doc_->showHiddenBookmarks))
            out.push_back(&all[size_t(i)]);
        return out;
    }
    for (const model::Bookmark& b : all) {
        if (b.name.startsWith(QLatin1Char('_')) && !doc_->showHiddenBookmarks)
            continue;
        const int s = span_->start, e = span_->end;
        const bool overlaps = s == e ? (b.start <= s && s <= b.end) : (b.start < e && b.end > s) || (b.start == b.end && b.start >= s && b.start < e);
        if (overlaps)
            out.push_back(&b);
    }
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a->start < b->start; });
    return out;
}

int Bookmarks::Count() const
{
    if (wholeDocument_) {
        doc_->ensureOpen();
        return int(story_->bookmarkOrder(doc_->showHiddenBookmarks).size());
    }
    return int(list().size());
}

BookmarkPtr Bookmarks::Item(int index) const
{
    if (wholeDocument_) {
        // The story keeps the alphabetical order between edits: a walk by
        // index does not sort the bookmarks again for every item.
        doc_->ensureOpen();
        const auto& order = story_->bookmarkOrder(doc_->showHiddenBookmarks);
        if (index < 1 || size_t(index) > order.size())
            throw noSuchMember(QStringLiteral("Bookmarks"));
        return std::make_shared<Bookmark>(doc_, story_, story_->bookmarks()[size_t(order[size_t(index - 1)])].name);
    }
    const auto l = list();
    if (index < 1 || size_t(index) > l.size())
        throw noSuchMember(QStringLiteral("Bookmarks"));
    return std::make_shared<Bookmark>(doc_, story_, l[size_t(index - 1)]->name);
}

BookmarkPtr Bookmarks::Item(const QString& name) const
{
    doc_->ensureOpen();
    // By name even a hidden bookmark is found, as in Word.
    if (const int i = story_->findBookmark(name); i >= 0)
        return std::make_shared<Bookmark>(doc_, story_, story_->bookmarks()[size_t(i)].name);
    throw noSuchMember(QStringLiteral("Bookmarks"));
}

bool Bookmarks::Exists(const QString& name) const
{
    doc_->ensureOpen();
    return story_->findBookmark(name) >= 0;
}

bool Bookmarks::validName(const QString& name)
{
    // Word's rule: at most 40 characters, a letter first (an underscore for
    // the hidden ones Word itself makes), then letters, digits and underscores.
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]{0,39}$"));
    return re.match(name).hasMatch();
}

BookmarkPtr Bookmarks::Add(const QString& name, const RangePtr& range)
{
    doc_->ensureOpen();
    if (!validName(name))
        throw wordError(wdErrBadBookmarkName, QStringLiteral("Bad bookmark name."), QStringLiteral("Bookmarks"));
    model::Story* story = range ? &range->story() : story_;
    const int s = range ? range->Start() : span_->start;
    const int e = range ? range->End() : span_->end;
    // A name in use moves to the new place.
    for (model::Story* st : {story_, story})
        std::erase_if(st->bookmarks(), [&](const model::Bookmark& b) { return b.name.compare(name, Qt::CaseInsensitive) == 0; });
    story->bookmarks().push_back(model::Bookmark{name, s, e});
    story->touchFormatting();
    return std::make_shared<Bookmark>(doc_, story, name);
}

// ------------------------------------------------------------ properties

namespace {

struct PropertyPlace {
    const char* name;
    bool core;
    const char* element;
};

const PropertyPlace kProperties[] = {
    {"Title", true, "dc:title"},
    {"Subject", true, "dc:subject"},
    {"Author", true, "dc:creator"},
    {"Keywords", true, "cp:keywords"},
    {"Comments", true, "dc:description"},
    {"Last Author", true, "cp:lastModifiedBy"},
    {"Revision Number", true, "cp:revision"},
    {"Category", true, "cp:category"},
    {"Creation Date", true, "dcterms:created"},
    {"Last Save Time", true, "dcterms:modified"},
    {"Template", false, "Template"},
    {"Application Name", false, "Application"},
    {"Company", false, "Company"},
    {"Manager", false, "Manager"},
    {"Number of Pages", false, "Pages"},
    {"Number of Words", false, "Words"},
    {"Number of Characters", false, "Characters"},
    {"Number of Paragraphs", false, "Paragraphs"},
};

const PropertyPlace* placeOf(const QString& name)
{
    for (const PropertyPlace& p : kProperties)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

}  // namespace

bool DocumentProperty::known(const QString& name) { return placeOf(name) != nullptr; }

QString DocumentProperty::Value() const
{
    doc_->ensureOpen();
    const PropertyPlace* p = placeOf(name_);
    pugi::xml_document& xml = p->core ? doc_->model().coreXml() : doc_->model().appXml();
    return QString::fromUtf8(xml.document_element().child(p->element).text().get());
}

void DocumentProperty::setValue(const QString& value)
{
    doc_->ensureOpen();
    const PropertyPlace* p = placeOf(name_);
    pugi::xml_document& xml = p->core ? doc_->model().coreXml() : doc_->model().appXml();
    pugi::xml_node n = xml.document_element().child(p->element);
    if (!n) {
        n = xml.document_element().append_child(p->element);
        if (std::strncmp(p->element, "dcterms:", 8) == 0)
            n.append_attribute("xsi:type") = "dcterms:W3CDTF";
    }
    n.text().set(value.toUtf8().constData());
    doc_->model().formatEdits++;
}

}  // namespace quillo::word
