#include "platform/word/om/Sections.h"

#include "platform/word/WordError.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Range.h"

namespace quillo::word {

namespace {

model::Special& sectionOf(Document& doc, quint32 mark)
{
    model::Special* s = doc.model().editObject(mark);
    if (!s || s->kind != model::Special::Section)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Section"));
    return *s;
}

const char* refElement(bool footer) { return footer ? "w:footerReference" : "w:headerReference"; }

QString refType(int index)
{
    return index == 2 ? QStringLiteral("first") : index == 3 ? QStringLiteral("even") : QStringLiteral("default");
}

QString attrOf(const model::PropElement& e, const char* name)
{
    for (const auto& [n, v] : e.attrs)
        if (n == name)
            return v;
    return {};
}

}  // namespace

std::vector<std::pair<int, quint32>> Sections::marks(Document& doc)
{
    std::vector<std::pair<int, quint32>> out;
    model::DocumentModel& m = doc.model();
    const model::Story& main = m.main();
    const int n = main.length();
    auto add = [&](int i) {
        const quint32 obj = main.attr(i).obj;
        if (m.object(obj) && m.object(obj)->kind == model::Special::Section)
            out.emplace_back(i, obj);
    };
    // The flagged section marks, then the final paragraph mark, which holds
    // the last section's properties (kept in order by the story's index).
    const std::vector<int>& flagged = main.sectionMarks().values();
    for (int i : flagged)
        add(i);
    if (n > 0 && (flagged.empty() || flagged.back() != n - 1))
        add(n - 1);
    return out;
}

Sections::Sections(DocumentPtr doc, int start, int end) : doc_(std::move(doc)), start_(start), end_(end) {}

int Sections::Count() const
{
    doc_->ensureOpen();
    int n = 0, prev = 0;
    for (const auto& [pos, obj] : marks(*doc_)) {
        const bool overlaps = start_ == end_ ? (start_ >= prev && start_ <= pos) : (prev < end_ && pos + 1 > start_);
        if (overlaps)
            ++n;
        prev = pos + 1;
    }
    return n;
}

SectionPtr Sections::Item(int index) const
{
    doc_->ensureOpen();
    int n = 0, prev = 0;
    for (const auto& [pos, obj] : marks(*doc_)) {
        const bool overlaps = start_ == end_ ? (start_ >= prev && start_ <= pos) : (prev < end_ && pos + 1 > start_);
        if (overlaps && ++n == index)
            return doc_->sectionFor(obj);
        prev = pos + 1;
    }
    throw noSuchMember(QStringLiteral("Sections"));
}

int Section::Index() const
{
    doc_->ensureOpen();
    int i = 0;
    for (const auto& [pos, obj] : Sections::marks(*doc_)) {
        ++i;
        if (obj == mark_)
            return i;
    }
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Section"));
}

RangePtr Section::Range() const
{
    doc_->ensureOpen();
    int prev = 0;
    for (const auto& [pos, obj] : Sections::marks(*doc_)) {
        if (obj == mark_)
            return std::make_shared<word::Range>(doc_, &doc_->model().main(), prev, pos + 1);
        prev = pos + 1;
    }
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Section"));
}

PageSetupPtr Section::PageSetup() const { return std::make_shared<word::PageSetup>(doc_, std::vector<quint32>{mark_}); }
HeadersFootersPtr Section::Headers() const { return std::make_shared<HeadersFooters>(doc_, mark_, false); }
HeadersFootersPtr Section::Footers() const { return std::make_shared<HeadersFooters>(doc_, mark_, true); }

// ------------------------------------------------------------ page setup

double PageSetup::twips(const char* element, const char* attr, int fallback) const
{
    doc_->ensureOpen();
    std::optional<double> value;
    for (quint32 m : marks_) {
        const model::Special& s = sectionOf(*doc_, m);
        const double v = s.section.attr(element, attr).value_or(QString::number(fallback)).toDouble() / 20.0;
        if (value && *value != v)
            return double(wdUndefined);
        value = v;
    }
    return value.value_or(fallback / 20.0);
}

void PageSetup::setTwips(const char* element, const char* attr, double points)
{
    doc_->ensureOpen();
    const QString v = QString::number(qRound(points * 20.0));
    // Margins must leave room for text on the page, as Word insists.
    for (quint32 m : marks_) {
        model::PropertyBag bag = sectionOf(*doc_, m).section;
        bag.setAttr(element, attr, v);
        auto get = [&](const char* e, const char* a, int fb) {
            return bag.attr(e, a).value_or(QString::number(fb)).toDouble();
        };
        const double width = get("w:pgSz", "w:w", 12240), height = get("w:pgSz", "w:h", 15840);
        const double left = get("w:pgMar", "w:left", 1440), right = get("w:pgMar", "w:right", 1440);
        const double top = std::abs(get("w:pgMar", "w:top", 1440)), bottom = std::abs(get("w:pgMar", "w:bottom", 1440));
        if (points < 0 && std::strcmp(element, "w:pgSz") == 0)
            throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("PageSetup"));
        if (left < 0 || right < 0 || left + right >= width || top + bottom >= height)
            throw wordError(wdErrValueOutOfRange, QStringLiteral("The margins do not fit the page: value out of range"),
                            QStringLiteral("PageSetup"));
    }
    for (quint32 m : marks_)
        sectionOf(*doc_, m).section.setAttr(element, attr, v);
    doc_->model().formatEdits++;
}

int PageSetup::VerticalAlignment() const
{
    std::optional<int> value;
    for (quint32 m : marks_) {
        const QString v = sectionOf(*doc_, m).section.val("w:vAlign").value_or(QStringLiteral("top"));
        const int n = v == QLatin1String("center")   ? 1
                      : v == QLatin1String("both")   ? 2
                      : v == QLatin1String("bottom") ? 3
                                                     : 0;
        if (value && *value != n)
            return int(wdUndefined);
        value = n;
    }
    return value.value_or(0);
}

void PageSetup::setVerticalAlignment(int v)
{
    const char* names[] = {"top", "center", "both", "bottom"};
    for (quint32 m : marks_)
        sectionOf(*doc_, m).section.setVal("w:vAlign", QString::fromLatin1(v >= 0 && v <= 3 ? names[v] : "top"));
    doc_->model().formatEdits++;
}

int PageSetup::DifferentFirstPageHeaderFooter() const
{
    std::optional<int> value;
    for (quint32 m : marks_) {
        const int n = sectionOf(*doc_, m).section.onOff("w:titlePg").value_or(false) ? -1 : 0;
        if (value && *value != n)
            return int(wdUndefined);
        value = n;
    }
    return value.value_or(0);
}

void PageSetup::setDifferentFirstPageHeaderFooter(int v)
{
    for (quint32 m : marks_) {
        model::PropertyBag& bag = sectionOf(*doc_, m).section;
        if (v)
            bag.setOnOff("w:titlePg", true);
        else
            bag.remove("w:titlePg");
    }
    doc_->model().formatEdits++;
}

int PageSetup::OddAndEvenPagesHeaderFooter() const
{
    doc_->ensureOpen();
    pugi::xml_node eo = doc_->model().settingsXml().document_element().child("w:evenAndOddHeaders");
    if (!eo)
        return 0;
    const QString v = QString::fromUtf8(eo.attribute("w:val").as_string("1"));
    return v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off") ? 0 : -1;
}

void PageSetup::setOddAndEvenPagesHeaderFooter(int v)
{
    doc_->ensureOpen();
    pugi::xml_node settings = doc_->model().settingsXml().document_element();
    settings.remove_child("w:evenAndOddHeaders");
    if (v) {
        // w:evenAndOddHeaders sits between the document protection settings and
        // w:bookFoldRevPrinting / w:characterSpacingControl in the schema.
        const char* successors[] = {"w:bookFoldRevPrinting",
                                    "w:bookFoldPrinting",
                                    "w:bookFoldPrintingSheets",
                                    "w:drawingGridHorizontalSpacing",
                                    "w:drawingGridVerticalSpacing",
                                    "w:displayHorizontalDrawingGridEvery",
                                    "w:displayVerticalDrawingGridEvery",
                                    "w:doNotUseMarginsForDrawingGridOrigin",
                                    "w:drawingGridHorizontalOrigin",
                                    "w:drawingGridVerticalOrigin",
                                    "w:doNotShadeFormData",
                                    "w:noPunctuationKerning",
                                    "w:characterSpacingControl",
                                    "w:printTwoOnOne",
                                    "w:strictFirstAndLastChars",
                                    "w:noLineBreaksAfter",
                                    "w:noLineBreaksBefore",
                                    "w:savePreviewPicture",
                                    "w:doNotValidateAgainstSchema",
                                    "w:saveInvalidXml",
                                    "w:ignoreMixedContent",
                                    "w:alwaysShowPlaceholderText",
                                    "w:doNotDemarcateInvalidXml",
                                    "w:saveXmlDataOnly",
                                    "w:useXSLTWhenSaving",
                                    "w:saveThroughXslt",
                                    "w:showXMLTags",
                                    "w:alwaysMergeEmptyNamespace",
                                    "w:updateFields",
                                    "w:hdrShapeDefaults",
                                    "w:footnotePr",
                                    "w:endnotePr",
                                    "w:compat",
                                    "w:docVars",
                                    "w:rsids"};
        pugi::xml_node next;
        for (const char* s : successors)
            if ((next = settings.child(s)))
                break;
        pugi::xml_node eo = next ? settings.insert_child_before("w:evenAndOddHeaders", next)
                                 : settings.append_child("w:evenAndOddHeaders");
        eo.append_attribute("w:val") = "true";
    }
    doc_->model().formatEdits++;
}

// ------------------------------------------------------------ headers and footers

HeaderFooterPtr HeadersFooters::Item(int index) const
{
    if (index < 1 || index > 3)
        throw noSuchMember(QStringLiteral("HeadersFooters"));
    return doc_->headerFooterFor(mark_, footer_, index);
}

QString HeaderFooter::partName(quint32 mark) const
{
    const model::Special& s = sectionOf(*doc_, mark);
    for (const model::PropElement& e : s.section.elements()) {
        if (e.name != refElement(footer_) || attrOf(e, "w:type") != refType(index_))
            continue;
        auto rel = doc_->model().package().relationshipById(doc_->model().mainPart(), attrOf(e, "r:id"));
        if (rel)
            return Package::resolveTarget(doc_->model().mainPart(), rel->target);
    }
    return {};
}

quint32 HeaderFooter::previousMark() const
{
    quint32 prev = 0;
    for (const auto& [pos, obj] : Sections::marks(*doc_)) {
        if (obj == mark_)
            return prev;
        prev = obj;
    }
    return 0;
}

bool HeaderFooter::Exists() const
{
    doc_->ensureOpen();
    if (index_ == 2)
        return sectionOf(*doc_, mark_).section.onOff("w:titlePg").value_or(false);
    if (index_ == 3)
        return PageSetup(doc_, {mark_}).OddAndEvenPagesHeaderFooter() != 0;
    return true;
}

std::shared_ptr<word::PageNumbers> HeaderFooter::PageNumbers()
{
    doc_->ensureOpen();
    return std::make_shared<word::PageNumbers>(doc_->headerFooterFor(mark_, footer_, index_));
}

model::Story* HeaderFooter::shownStory() const
{
    doc_->ensureOpen();
    for (quint32 p = mark_; p;) {
        HeaderFooter hf(doc_, p, footer_, index_);
        const QString part = hf.partName(p);
        if (!part.isEmpty()) {
            model::HeaderFooterStory* s = doc_->model().headerFooter(part);
            return s ? &s->story : nullptr;
        }
        p = hf.previousMark();
    }
    return nullptr;
}

// The story type a header or footer of this kind has.
static model::StoryType storyTypeOf(bool footer, int index)
{
    using T = model::StoryType;
    if (index == 2)
        return footer ? T::FirstPageFooter : T::FirstPageHeader;
    if (index == 3)
        return footer ? T::EvenPagesFooter : T::EvenPagesHeader;
    return footer ? T::PrimaryFooter : T::PrimaryHeader;
}

bool HeaderFooter::LinkToPrevious() const
{
    doc_->ensureOpen();
    return previousMark() != 0 && partName(mark_).isEmpty();
}

void HeaderFooter::setLinkToPrevious(bool link)
{
    doc_->ensureOpen();
    const quint32 prev = previousMark();
    if (!prev)
        return;  // the first section has nothing to follow
    if (link) {
        sectionOf(*doc_, mark_).section.removeIf([&](const model::PropElement& e) {
            return e.name == refElement(footer_) && attrOf(e, "w:type") == refType(index_);
        });
        doc_->model().formatEdits++;
        return;
    }
    if (!partName(mark_).isEmpty())
        return;
    // Unlinking starts from a copy of the header shown so far.
    model::DocumentModel& m = doc_->model();
    QString shown;
    for (quint32 p = prev; p && shown.isEmpty();) {
        shown = HeaderFooter(doc_, p, footer_, index_).partName(p);
        p = HeaderFooter(doc_, p, footer_, index_).previousMark();
    }
    const QString part = m.addHeaderFooter(footer_);
    if (!shown.isEmpty()) {
        const model::Story& from = m.headerFooter(shown)->story;
        model::Story& to = m.headerFooter(part)->story;
        to.remove(0, to.length());
        std::vector<model::CharAttr> attrs;
        for (int i = 0; i < from.length(); ++i) {
            attrs.push_back(from.attr(i));
            // Pictures, fields and lines get objects of their own: the copy changes apart.
            if (const model::Special* o = m.object(attrs.back().obj))
                attrs.back().obj = m.addObject(model::Special(*o));
        }
        to.insert(0, from.text(), attrs);
    }
    const QString id = m.package().addRelationship(m.mainPart(), footer_ ? reltype::footer : reltype::header,
                                                   Package::relativeTarget(m.mainPart(), part));
    model::PropElement ref;
    ref.name = refElement(footer_);
    ref.attrs = {{QByteArray("w:type"), refType(index_)}, {QByteArray("r:id"), id}};
    // Copying added objects: the section's own entry is looked up again.
    sectionOf(*doc_, mark_).section.add(ref);
    m.formatEdits++;
}

RangePtr HeaderFooter::Range()
{
    doc_->ensureOpen();
    model::DocumentModel& m = doc_->model();
    // A linked header shows the nearest previous section's own header.
    QString part;
    quint32 owner = mark_;
    for (quint32 p = mark_; p;) {
        HeaderFooter hf(doc_, p, footer_, index_);
        part = hf.partName(p);
        if (!part.isEmpty()) {
            owner = p;
            break;
        }
        owner = p;
        p = hf.previousMark();
    }
    if (part.isEmpty()) {
        // No section has one yet: the first section gets it, and the rest follow.
        part = m.addHeaderFooter(footer_);
        const QString id = m.package().addRelationship(m.mainPart(), footer_ ? reltype::footer : reltype::header,
                                                       Package::relativeTarget(m.mainPart(), part));
        model::PropElement ref;
        ref.name = refElement(footer_);
        ref.attrs = {{QByteArray("w:type"), refType(index_)}, {QByteArray("r:id"), id}};
        sectionOf(*doc_, owner).section.add(ref);
        m.formatEdits++;
    }
    model::Story& story = m.headerFooter(part)->story;
    story.setType(storyTypeOf(footer_, index_));
    return std::make_shared<word::Range>(doc_, &story, 0, story.length());
}

}  // namespace quillo::word
