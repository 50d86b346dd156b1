// Reading a document model: a package's parts (main text, notes, headers and
// footers) read into stories, with their bookmarks, fields, kept XML and
// wrappers, under the read limits.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/WordError.h"
#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/model/DocumentModelXml.h"
#include "platform/word/model/Xml.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <set>

namespace quillo::word::model {

namespace {

const QString kDocumentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");

Error badDocument(const QString& fileName, const QString& what)
{
    return wordError(wdErrBadFile,
                     QStringLiteral("The file %1 cannot be opened: %2.").arg(QFileInfo(fileName).fileName(), what));
}

// The Strict form of Office Open XML (ISO/IEC 29500 Strict) names its
// relationships and elements in namespaces of its own, under
// http://purl.oclc.org/ooxml/; its values differ too (percentages, units
// written out), so it is refused with a message that says what to do.
const QString kStrictOfficeDocument =
    QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument");
constexpr const char* kStrictNamespaces = "http://purl.oclc.org/ooxml/";

Error strictDocument(const QString& fileName)
{
    return badDocument(fileName, QStringLiteral("it is saved as a Strict Open XML Document, which is not read here; "
                                                "saved again as a Word Document (.docx), it opens"));
}

std::vector<std::pair<QByteArray, QString>> attributesOf(const pugi::xml_node& n, const char* except = nullptr)
{
    std::vector<std::pair<QByteArray, QString>> out;
    for (pugi::xml_attribute a : n.attributes())
        if (!except || std::strcmp(a.name(), except) != 0)
            out.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
    return out;
}

// Drops the children of container once its story is read: the story is
// written anew on every save, so only the part's outer XML (root element,
// namespaces, what stands beside the story) is kept. The document is copied
// into a fresh one so that the parsed text's memory goes too.
void dropStoryXml(pugi::xml_document& doc, pugi::xml_node container)
{
    while (pugi::xml_node c = container.first_child())
        container.remove_child(c);
    pugi::xml_document slim;
    slim.reset(doc);
    doc = std::move(slim);
}

// Room for a story read from a part of partBytes bytes. Every character of a
// story comes from at least one byte of its XML, so the part's size bounds
// its length, and the budget bounds it too: room for more characters than
// the budget lets a story hold is never needed. Pages of the room that the
// text does not fill are never touched, and a story read into room made at
// once is never copied as it grows (which would hold it twice).
int storyRoomFor(qsizetype partBytes, const ReadLimits& limits)
{
    const qint64 most = limits.maxModelBytes / ReadBudget::kCharacterBytes;
    return int(std::min<qint64>({qint64(partBytes), most, qint64(std::numeric_limits<int>::max() - 2)})) + 2;
}

// The characters of a w:t, w:instrText or field code as story text. Text
// never makes structure: the control characters the story uses as marks (a
// field's 19 to 21, a cell's 7, a paragraph's 13, a page break's 12, ...)
// cannot come from a file's text, where XML allows none but tab, line feed
// and carriage return. A tab stays a tab; a line feed or a carriage return
// reads as the blank Word shows for it; any other control character, and the
// non-characters U+FFFE and U+FFFF, read as U+FFFD, so that no character goes
// unnoticed and a save writes XML that reads back the same.
QString storyTextOf(const char* utf8)
{
    QString s = QString::fromUtf8(utf8);
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u < 0xFFFE) || u == ch::Tab)
            continue;
        c = u == u'\n' || u == u'\r' ? QChar(u' ') : QChar(QChar::ReplacementCharacter);
    }
    return s;
}

// Pending bookmark starts by id while a story is read, the ids of the
// bookmark starts and ends inside XML kept unmodelled, and the fields whose
// end mark has not come yet.
struct ReadState {
    std::map<QString, std::vector<Bookmark>> open;
    std::set<QString> keptStarts, keptEnds;
    struct OpenField {
        int begin = 0;
        int separator = -1;
    };
    std::vector<OpenField> fields;
};

// The ids of the footnotes (or endnotes) that XML kept unmodelled in story
// refers to: kept XML among its text and the XML kept with its tables.
std::set<QString> keptNoteIds(const Story& story, const std::vector<Special>& objects, bool endnote)
{
    const char* name = endnote ? "w:endnoteReference" : "w:footnoteReference";
    std::set<QString> ids;
    auto scan = [&](const QByteArray& raw) {
        if (!raw.contains(name))
            return;
        pugi::xml_document d;
        if (!d.load_buffer(raw.constData(), size_t(raw.size()), pugi::parse_default | pugi::parse_fragment,
                           pugi::encoding_utf8))
            return;
        for (pugi::xml_node n : d.children())
            forEachElement(n, [&](pugi::xml_node e) {
                if (is(e, name))
                    ids.insert(xml::attr(e, "w:id"));
            });
    };
    for (const Marker& m : story.markers())
        scan(m.xml);
    for (int i = story.indexOf(QChar(ch::CellMark), 0); i >= 0; i = story.indexOf(QChar(ch::CellMark), i + 1)) {
        const quint32 o = story.attr(i).obj;
        if (o && o < objects.size() && objects[o].kind == Special::Row)
            scan(objects[o].xml);
    }
    return ids;
}

// Elements whose content is text of the story as Word shows it, kept around
// that text as wrappers (see Wrapper): content controls, tracked insertions
// and moves, smart tags and custom XML. Tracked deletions are not text and
// stay kept XML.
bool isInlineWrapper(const pugi::xml_node& n)
{
    return is(n, "w:sdt") || is(n, "w:ins") || is(n, "w:moveTo") || is(n, "w:smartTag") || is(n, "w:customXml");
}
bool isBlockWrapper(const pugi::xml_node& n) { return is(n, "w:sdt") || is(n, "w:customXml"); }
bool isWrapperProperties(const pugi::xml_node& n)
{
    return is(n, "w:sdtPr") || is(n, "w:sdtEndPr") || is(n, "w:smartTagPr") || is(n, "w:customXmlPr");
}

// A wrapper's element without its content: its attributes and properties,
// and for a content control an empty w:sdtContent.
QByteArray wrapperShell(const pugi::xml_node& n)
{
    pugi::xml_document d;
    pugi::xml_node e = d.append_child(n.name());
    for (pugi::xml_attribute a : n.attributes())
        e.append_copy(a);
    for (pugi::xml_node k : n.children()) {
        if (is(k, "w:sdtContent"))
            e.append_child("w:sdtContent");
        else if (isWrapperProperties(k))
            e.append_copy(k);
    }
    return xml::serializeNode(e);
}

// Calls f on each element of a wrapper's content.
template <class F>
void forEachContent(const pugi::xml_node& n, F f)
{
    const pugi::xml_node content = is(n, "w:sdt") ? n.child("w:sdtContent") : n;
    for (pugi::xml_node k = content.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element && !isWrapperProperties(k))
            f(k);
}

}  // namespace

std::unique_ptr<DocumentModel> DocumentModel::blank()
{
    std::unique_ptr<DocumentModel> m(new DocumentModel);
    Package& p = m->package_;
    p.setPart(QStringLiteral("[Content_Types].xml"), blank::contentTypes());
    p.setPart(QStringLiteral("_rels/.rels"), blank::packageRels());
    p.setPart(QStringLiteral("word/document.xml"), blank::document());
    p.setPart(QStringLiteral("word/_rels/document.xml.rels"), blank::documentRels());
    p.setPart(QStringLiteral("word/styles.xml"), blank::styles());
    p.setPart(QStringLiteral("word/settings.xml"), blank::settings());
    p.setPart(QStringLiteral("docProps/core.xml"), blank::core());
    p.setPart(QStringLiteral("docProps/app.xml"), blank::app());
    // Re-read the package so content types come from the part just set.
    m->package_ = Package::fromBytes(p.toBytes(), QStringLiteral("Normal"));
    m->load(QStringLiteral("Normal"));
    return m;
}

std::unique_ptr<DocumentModel> DocumentModel::open(const QString& path, const ReadLimits& limits)
{
    std::unique_ptr<DocumentModel> m(new DocumentModel);
    m->limits_ = limits;
    m->package_ = Package::open(path, limits.package);
    m->load(path);
    return m;
}

std::unique_ptr<DocumentModel> DocumentModel::fromBytes(const QByteArray& bytes, const QString& fileName,
                                                        const ReadLimits& limits)
{
    std::unique_ptr<DocumentModel> m(new DocumentModel);
    m->limits_ = limits;
    m->package_ = Package::fromBytes(bytes, fileName, limits.package);
    m->load(fileName);
    return m;
}

void DocumentModel::parsePart(pugi::xml_document& doc, const QString& part, const QByteArray& bytes, bool charged)
{
    if (!package_.hasPart(part))
        throw badDocument(fileName_, QStringLiteral("the part %1 is missing").arg(part));
    ReadBudget own(limits_, fileName_);
    (budget_ && charged ? *budget_ : own).chargePart(part, bytes);
    if (!xml::parse(doc, bytes))
        throw badDocument(fileName_, QStringLiteral("the part %1 is damaged").arg(part));
    if (xml::nestsDeeperThan(doc, limits_.maxDepth)) {
        doc.reset();  // frees the tree without walking it
        throw badDocument(
            fileName_,
            QStringLiteral("the part %1 nests elements more than %2 levels deep").arg(part).arg(limits_.maxDepth));
    }
}

void DocumentModel::load(const QString& fileName)
{
    fileName_ = fileName;
    // What the file makes the model hold is charged while it is read.
    ReadBudget budget(limits_, fileName);
    budget_ = &budget;
    struct EndOfRead {
        ReadBudget*& budget;
        ~EndOfRead() { budget = nullptr; }
    } endOfRead{budget_};
    auto rel = package_.relationshipByType(QString(), reltype::officeDocument);
    if (!rel && package_.relationshipByType(QString(), kStrictOfficeDocument))
        throw strictDocument(fileName);
    if (!rel)
        throw badDocument(fileName, QStringLiteral("it is not a Word document (no main document part)"));
    mainPart_ = Package::resolveTarget(QString(), rel->target);
    if (!package_.hasPart(mainPart_))
        throw badDocument(fileName, QStringLiteral("the part %1 is missing").arg(mainPart_));
    const QString type = package_.contentType(mainPart_);
    if (type != kDocumentType && type != QLatin1String("application/vnd.ms-word.document.macroEnabled.main+xml") &&
        type != QLatin1String("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml") &&
        type != QLatin1String("application/vnd.ms-word.template.macroEnabledTemplate.main+xml"))
        throw badDocument(fileName, QStringLiteral("it is not a Word document (%1)")
                                        .arg(type.isEmpty() ? QStringLiteral("no content type") : type));
    const QByteArray mainXml = package_.part(mainPart_);
    parsePart(documentXml_, mainPart_, mainXml);
    main_.reserve(storyRoomFor(mainXml.size(), limits_));
    if (xml::attr(documentXml_.document_element(), "xmlns:w").startsWith(QLatin1String(kStrictNamespaces)))
        throw strictDocument(fileName);
    pugi::xml_node body = documentXml_.document_element().child("w:body");
    if (!body)
        throw badDocument(fileName, QStringLiteral("the part %1 has no body").arg(mainPart_));

    readStory(body, main_);
    // The final paragraph mark carries the last section.
    Special last;
    last.kind = Special::Section;
    if (pugi::xml_node sect = body.child("w:sectPr")) {
        last.section = PropertyBag::fromXml(sect, PropKind::Section);
        last.sectionAttrs = attributesOf(sect);
    }
    if (main_.length() == 0 || main_.at(main_.length() - 1) != QChar(ch::ParagraphMark))
        main_.append(QChar(ch::ParagraphMark), CharAttr{});
    main_.editAttr(main_.length() - 1, [&](auto& c) { c.obj = addObject(std::move(last)); });
    dropStoryXml(documentXml_, body);

    // The parts read when first asked for (settings, styles, numbering,
    // document properties) are looked at apart now, so that a damaged one
    // refuses the file as it opens rather than failing the drawing of a page
    // later; each is kept as read (and saved as it stands) until it is asked
    // for.
    auto probe = [&](const QString& source, const QString& type, pugi::xml_document& xml) {
        const auto rel = package_.relationshipByType(source, type);
        const QString part = rel ? Package::resolveTarget(source, rel->target) : QString();
        if (part.isEmpty() || !package_.hasPart(part))
            return false;
        parsePart(xml, part, package_.part(part), false);
        return true;
    };
    for (const auto& [source, type] :
         {std::pair(mainPart_, reltype::settings), std::pair(mainPart_, reltype::numbering),
          std::pair(QString(), reltype::coreProperties), std::pair(QString(), reltype::extendedProperties)}) {
        pugi::xml_document xml;
        probe(source, type, xml);
    }
    // Styles based on one another in a loop are parted as the file is read
    // (other programs refuse such a styles part).
    {
        pugi::xml_document styles;
        if (probe(mainPart_, reltype::styles, styles) && StyleSheet::breakBasedOnLoops(styles.document_element()))
            StyleSheet::breakBasedOnLoops(stylesXml().document_element());
    }

    // Notes are read when the main text refers to them.
    for (bool endnote : {false, true})
        if (!keptNoteIds(main_, objects_, endnote).empty())
            readNotes(endnote);
    for (int i = main_.indexOf(QChar(ch::NoteReference), 0); i >= 0;
         i = main_.indexOf(QChar(ch::NoteReference), i + 1)) {
        const Special* s = object(main_.attr(i).obj);
        if (s && s->kind == Special::NoteReference) {
            readNotes(s->endnote);
            if (footnotes_ && endnotes_)
                break;
        }
    }

    // Header and footer parts named by the sections. A relationship that
    // names a part which is no header or footer (the main part itself, the
    // styles) is dropped: its part is not read as one, nor written over with
    // a header's text, and the sections' references to it go on save.
    QStringList notHeaders;
    for (const auto& r : package_.relationships(mainPart_)) {
        if (r.type != reltype::header && r.type != reltype::footer)
            continue;
        const QString part = Package::resolveTarget(mainPart_, r.target);
        if (!package_.hasPart(part) || headerFooters_.count(part))
            continue;
        const bool footer = r.type == reltype::footer;
        auto hf = std::make_unique<HeaderFooterStory>(footer ? StoryType::PrimaryFooter : StoryType::PrimaryHeader);
        hf->part = part;
        if (part != mainPart_)
            parsePart(hf->xml, part, package_.part(part));
        const pugi::xml_node root = hf->xml.document_element();
        if (part == mainPart_ || !(is(root, "w:hdr") || is(root, "w:ftr"))) {
            notHeaders << r.id;
            continue;
        }
        readStory(root, hf->story, part);
        dropStoryXml(hf->xml, root);
        const int n = hf->story.length();
        if (n == 0 || hf->story.at(n - 1) != QChar(ch::ParagraphMark)) {
            hf->endsInTable = n > 0 && hf->story.attr(n - 1).inTable;
            hf->story.append(QChar(ch::ParagraphMark), CharAttr{});
        }
        headerFooters_.emplace(part, std::move(hf));
    }
    for (const QString& id : notHeaders)
        package_.removeRelationship(mainPart_, id);
}

void DocumentModel::readNotes(bool endnote)
{
    std::unique_ptr<NoteStory>& slot = endnote ? endnotes_ : footnotes_;
    if (slot)
        return;
    auto ns = std::make_unique<NoteStory>(endnote ? StoryType::Endnotes : StoryType::Footnotes);
    auto rel = package_.relationshipByType(mainPart_, endnote ? reltype::endnotes : reltype::footnotes);
    std::map<QString, pugi::xml_node> byId;
    if (rel) {
        ns->part = Package::resolveTarget(mainPart_, rel->target);
        const QByteArray notesXml = package_.part(ns->part);
        parsePart(ns->xml, ns->part, notesXml);
        // The part bounds the note story as it bounds the main text (a mark
        // added to a note stands for the bytes of the note's own element).
        ns->story.reserve(storyRoomFor(notesXml.size(), limits_));
        for (pugi::xml_node n : ns->xml.document_element().children()) {
            if (n.type() != pugi::node_element)
                continue;
            const QString type = xml::attr(n, "w:type");
            if (!type.isEmpty() && type != QLatin1String("normal"))
                ns->separators.push_back(xml::serializeNode(n));
            else
                byId[xml::attr(n, "w:id")] = n;
        }
    }
    // The note story holds the notes in the order of their references.
    for (int i = main_.indexOf(QChar(ch::NoteReference), 0); i >= 0;
         i = main_.indexOf(QChar(ch::NoteReference), i + 1)) {
        const Special* s = object(main_.attr(i).obj);
        if (!s || s->kind != Special::NoteReference || s->endnote != endnote)
            continue;
        pugi::xml_document ref;
        xml::parse(ref, s->xml);
        const QString id = xml::attr(ref.document_element(), "w:id");
        ns->story.noteStarts().push_back(ns->story.length());
        auto it = byId.find(id);
        if (it != byId.end()) {
            ns->noteAttrs.push_back(attributesOf(it->second, "w:id"));
            readStory(it->second, ns->story, ns->part);
        } else {
            ns->noteAttrs.emplace_back();
        }
        const int len = ns->story.length();
        if (len == ns->story.noteStarts().back() || ns->story.at(len - 1) != QChar(ch::ParagraphMark))
            ns->story.append(QChar(ch::ParagraphMark), CharAttr{});
    }
    ns->story.append(QChar(ch::ParagraphMark), CharAttr{});  // the story's final mark
    // Notes whose references stand in kept XML are kept as written.
    for (const QString& id : keptNoteIds(main_, objects_, endnote))
        if (auto it = byId.find(id); it != byId.end())
            ns->keptNotes[id] = xml::serializeNode(it->second);
    byId.clear();
    if (rel)
        dropStoryXml(ns->xml, ns->xml.document_element());
    slot = std::move(ns);
}

// Reads one story out of its container element, one member per element
// the story is made of: blocks (paragraphs, tables and the block wrappers
// around them), a paragraph's inline content (runs, hyperlinks, simple
// fields, inline wrappers) and a run's content. What the read keeps between
// elements (bookmarks and fields still open, the wrappers open around the
// element read) is its state. The story is charged to the read's budget
// while the reader lives.
class DocumentModel::StoryReader {
public:
    StoryReader(DocumentModel& model, Story& story, const QString& part)
        : model(model), story(story), storyPart(part.isEmpty() ? model.mainPart_ : part)
    {
        story.setReadBudget(model.budget_);
    }
    ~StoryReader() { story.setReadBudget(nullptr); }
    StoryReader(const StoryReader&) = delete;
    StoryReader& operator=(const StoryReader&) = delete;

    // Paragraphs, tables (nested tables are kept as written) and block
    // wrappers around them.
    void readBlock(const pugi::xml_node& c, bool inCell)
    {
        if (c.type() != pugi::node_element)
            return;
        if (is(c, "w:p")) {
            readParagraph(c);
        } else if (is(c, "w:tbl") && !inCell) {
            readTable(c);
        } else if (is(c, "w:sectPr")) {
            return;  // the body's last section; read by the caller
        } else if (is(c, "w:bookmarkStart")) {
            bookmarkStart(c);
        } else if (is(c, "w:bookmarkEnd")) {
            bookmarkEnd(c);
        } else if (isBlockWrapper(c)) {
            readBlockWrapper(c, inCell);
        } else {
            marker(c, Marker::Block);
        }
    }

    // What the last element leaves open: the start of a bookmark that ends
    // in kept XML is kept with it; fields begun and never ended lose their
    // marks, their code and result staying as text.
    void finish()
    {
        keepStartsOfKeptEnds();
        dropUnendedFields();
    }

private:
    DocumentModel& model;
    Story& story;
    const QString& storyPart;  // whose relationships the story's links name
    ReadState state;
    int blockDepth = 0, inlineDepth = 0;  // wrappers open while reading

    // XML the engine does not model, kept at its place in the story.
    void marker(const pugi::xml_node& n, Marker::Level level)
    {
        const bool inline_ = level == Marker::Inline || level == Marker::InRun;
        story.markers().push_back(
            Marker{story.length(), level, xml::serializeNode(n), inline_ ? inlineDepth : blockDepth});
        forEachElement(n, [&](pugi::xml_node e) {
            if (is(e, "w:bookmarkStart"))
                state.keptStarts.insert(xml::attr(e, "w:id"));
            else if (is(e, "w:bookmarkEnd"))
                state.keptEnds.insert(xml::attr(e, "w:id"));
        });
    }

    void bookmarkStart(const pugi::xml_node& n)
    {
        Bookmark b;
        b.name = xml::attr(n, "w:name");
        b.start = story.length();
        QString id = xml::attr(n, "w:id");
        if (model.budget_)
            model.budget_->chargeBookmark(id.size(), b.name.size());
        state.open[std::move(id)].push_back(b);
    }
    // An end closes every bookmark open under its id: starts that share an
    // id (which the file should not have) all keep their bookmark.
    void bookmarkEnd(const pugi::xml_node& n)
    {
        auto it = state.open.find(xml::attr(n, "w:id"));
        if (it == state.open.end()) {
            // The end of a bookmark that begins in kept XML is kept with it.
            if (state.keptStarts.count(xml::attr(n, "w:id")))
                marker(n, Marker::Inline);
            return;
        }
        for (Bookmark& b : it->second) {
            b.end = story.length();
            if (!b.name.isEmpty())
                story.bookmarks().push_back(b);
        }
        state.open.erase(it);
    }

    // ------------------------------------------------------------ runs

    void readRun(const pugi::xml_node& r, quint32 link)
    {
        CharAttr a;
        a.link = link;
        if (pugi::xml_node rPr = r.child("w:rPr"))
            a.run = model.runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && !is(c, "w:rPr"))
                readRunContent(c, a);
    }

    // One element of a run's content, in the run's attributes a.
    void readRunContent(const pugi::xml_node& c, const CharAttr& a)
    {
        if (is(c, "w:t") || is(c, "w:instrText")) {
            story.append(storyTextOf(c.text().get()), a);
        } else if (is(c, "w:tab")) {
            story.append(QChar(ch::Tab), a);
        } else if (is(c, "w:br")) {
            const QString type = xml::attr(c, "w:type");
            story.append(QChar(type == QLatin1String("page")     ? ch::PageBreak
                               : type == QLatin1String("column") ? ch::ColumnBreak
                                                                 : ch::LineBreak),
                         a);
        } else if (is(c, "w:cr")) {
            story.append(QChar(ch::LineBreak), a);
        } else if (is(c, "w:noBreakHyphen")) {
            story.append(QChar(ch::NonBreakingHyphen), a);
        } else if (is(c, "w:softHyphen")) {
            story.append(QChar(ch::OptionalHyphen), a);
        } else if (is(c, "w:fldChar")) {
            readFieldChar(c, a);
        } else if (is(c, "w:footnoteReference") || is(c, "w:endnoteReference")) {
            Special s{Special::NoteReference, xml::serializeNode(c)};
            s.endnote = is(c, "w:endnoteReference");
            appendObject(ch::NoteReference, std::move(s), a);
        } else if (is(c, "w:footnoteRef") || is(c, "w:endnoteRef")) {
            Special s{Special::NoteMark, xml::serializeNode(c)};
            s.endnote = is(c, "w:endnoteRef");
            appendObject(ch::NoteReference, std::move(s), a);
        } else if (is(c, "w:separator") || is(c, "w:continuationSeparator")) {
            appendObject(is(c, "w:separator") ? ch::NoteSeparator : ch::NoteContinuation,
                         Special{Special::InlineObject, xml::serializeNode(c)}, a);
        } else if (is(c, "w:drawing") || is(c, "w:pict") || is(c, "w:object") || is(c, "w:sym") ||
                   is(c, "w:commentReference") || is(c, "w:ptab")) {
            const char16_t code = is(c, "w:sym")                ? u'('
                                  : is(c, "w:commentReference") ? ch::Annotation
                                  : is(c, "w:ptab")             ? ch::Tab
                                                                : ch::InlineObject;
            appendObject(code, Special{Special::InlineObject, xml::serializeNode(c)}, a);
        } else if (is(c, "w:lastRenderedPageBreak")) {
            // A layout hint of the program that saved last; it is recomputed.
        } else {
            // Run content the engine does not model keeps its place and its run.
            marker(c, Marker::InRun);
        }
    }

    // The character code standing for the object s, in the run's attributes a.
    void appendObject(char16_t code, Special s, const CharAttr& a)
    {
        CharAttr ca = a;
        ca.obj = model.addObject(std::move(s));
        story.append(QChar(code), ca);
    }

    // A field's begin, separator or end mark. A separator or end mark with
    // no field open (or a second separator) is a broken mark: it is
    // dropped, the text stays.
    void readFieldChar(const pugi::xml_node& c, const CharAttr& a)
    {
        const QString type = xml::attr(c, "w:fldCharType");
        const char16_t code = type == QLatin1String("begin")      ? ch::FieldBegin
                              : type == QLatin1String("separate") ? ch::FieldSeparator
                                                                  : ch::FieldEnd;
        if (code == ch::FieldBegin) {
            state.fields.push_back({story.length(), -1});
        } else if (state.fields.empty() || (code == ch::FieldSeparator && state.fields.back().separator >= 0)) {
            return;
        } else if (code == ch::FieldSeparator) {
            state.fields.back().separator = story.length();
        } else {
            state.fields.pop_back();
        }
        appendObject(code, Special{Special::FieldChar, xml::serializeNode(c)}, a);
    }

    // ------------------------------------------------------------ inline content

    void readInline(const pugi::xml_node& c, quint32 link)
    {
        if (c.type() != pugi::node_element || is(c, "w:pPr"))
            return;
        if (is(c, "w:r")) {
            readRun(c, link);
        } else if (is(c, "w:hyperlink")) {
            readHyperlink(c);
        } else if (is(c, "w:fldSimple")) {
            readSimpleField(c, link);
        } else if (is(c, "w:bookmarkStart")) {
            bookmarkStart(c);
        } else if (is(c, "w:bookmarkEnd")) {
            bookmarkEnd(c);
        } else if (isInlineWrapper(c) && !link) {
            // Inside a hyperlink a wrapper stays kept XML: the writer puts
            // links inside wrappers, not wrappers inside links.
            readInlineWrapper(c, link);
        } else {
            marker(c, Marker::Inline);
        }
    }

    void readHyperlink(const pugi::xml_node& c)
    {
        Hyperlink h;
        h.attrs = attributesOf(c);
        // The link's address, from the relationships of the story's own part.
        if (const QString id = h.value("r:id"); !id.isEmpty()) {
            if (const auto rel = model.package_.relationshipById(storyPart, id)) {
                h.target = rel->target;
                h.external = rel->external;
            }
        }
        const quint32 l = model.hyperlinks.intern(h);
        for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
            readInline(k, l);
    }

    // A simple field becomes begin, code, separator, result, end.
    void readSimpleField(const pugi::xml_node& c, quint32 link)
    {
        CharAttr a;
        a.link = link;
        if (pugi::xml_node rPr = c.child("w:r").child("w:rPr"))
            a.run = model.runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
        // The begin mark keeps what the simple field says of itself
        // (w:dirty, w:fldLock, its w:fldData): w:fldChar holds the same.
        pugi::xml_document beginXml;
        pugi::xml_node fldChar = beginXml.append_child("w:fldChar");
        fldChar.append_attribute("w:fldCharType") = "begin";
        for (pugi::xml_attribute at : c.attributes())
            if (std::strcmp(at.name(), "w:instr") != 0)
                fldChar.append_attribute(at.name()) = at.value();
        if (pugi::xml_node data = c.child("w:fldData"))
            fldChar.append_copy(data);
        appendObject(ch::FieldBegin, Special{Special::FieldChar, xml::serializeNode(fldChar)}, a);
        story.append(storyTextOf(c.attribute("w:instr").value()), a);
        appendObject(ch::FieldSeparator,
                     Special{Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="separate"/>)")}, a);
        for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
            if (!is(k, "w:fldData"))
                readInline(k, link);
        appendObject(ch::FieldEnd, Special{Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="end"/>)")}, a);
    }

    void readInlineWrapper(const pugi::xml_node& c, quint32 link)
    {
        const size_t w = story.wrappers().size();
        story.wrappers().push_back(Wrapper{story.length(), story.length(), Wrapper::Inline, false, wrapperShell(c)});
        ++inlineDepth;
        forEachContent(c, [&](const pugi::xml_node& k) { readInline(k, link); });
        --inlineDepth;
        story.wrappers()[w].end = story.length();
    }

    // ------------------------------------------------------------ blocks

    void readParagraph(const pugi::xml_node& p)
    {
        const int paragraphStart = story.length();
        pugi::xml_node pPr = p.child("w:pPr");
        CharAttr mark;
        if (pPr) {
            mark.para = model.paraFormats.intern(
                ParaFormat(PropertyBag::fromXml(pPr, PropKind::Paragraph, {"w:rPr", "w:sectPr"})));
            if (pugi::xml_node rPr = pPr.child("w:rPr"))
                mark.run = model.runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
        }
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling())
            readInline(c, 0);
        if (pugi::xml_node sect = pPr.child("w:sectPr")) {
            Special s;
            s.kind = Special::Section;
            s.section = PropertyBag::fromXml(sect, PropKind::Section);
            s.sectionAttrs = attributesOf(sect);
            mark.obj = model.addObject(std::move(s));
            mark.sectionMark = true;
            story.append(QChar(ch::PageBreak), mark);
        } else {
            story.append(QChar(ch::ParagraphMark), mark);
        }
        if (model.budget_)
            model.budget_->chargeParagraph(story.length() - paragraphStart);
    }

    // A table: each cell's last paragraph ends in a cell mark (7) that holds
    // the cell's properties; each row ends in a row mark (7) that holds the
    // row's, and on the first row the table's. Content controls and custom
    // XML around rows, or around cells of a row, are read as wrappers of
    // the rows or cells they hold. Nested tables are kept as written,
    // unmodelled.
    void readTable(const pugi::xml_node& tbl)
    {
        const int tableBegin = story.length();
        quint32 firstRow = 0;
        const QByteArray tableExtra = readTableExtras(tbl);
        readRows(tbl, tbl, tableExtra, firstRow);
        story.editAttrs(tableBegin, story.length(), [](CharAttr& a) { a.inTable = true; });
        // The widths the file gives belong to the text it gives.
        if (Special* s = model.editObject(firstRow)) {
            s->fittedText = tableTextKey(story, tableBegin, story.length());
            s->widthsFromFile = s->grid.contains("gridCol");
        }
    }

    // A wrapper among a table's rows that holds rows, or among a row's
    // cells that holds cells, is read as a wrapper; one that holds neither
    // is kept as written.
    static bool wrapsRows(const pugi::xml_node& k) { return isBlockWrapper(k) && holdsThroughWrappers(k, "w:tr"); }
    static bool wrapsCells(const pugi::xml_node& k) { return isBlockWrapper(k) && holdsThroughWrappers(k, "w:tc"); }

    // The rows of a table (parent the w:tbl) or of a wrapper among its rows,
    // in the order they stand; firstRow is the first row's mark object once
    // read (0 before).
    void readRows(const pugi::xml_node& parent, const pugi::xml_node& tbl, const QByteArray& tableExtra,
                  quint32& firstRow)
    {
        auto read = [&](const pugi::xml_node& k) {
            if (is(k, "w:tr")) {
                const quint32 row = readRow(k, firstRow ? nullptr : &tbl, tableExtra);
                if (!firstRow)
                    firstRow = row;
            } else if (wrapsRows(k)) {
                const size_t w = story.wrappers().size();
                story.wrappers().push_back(
                    Wrapper{story.length(), story.length(), Wrapper::Rows, false, wrapperShell(k)});
                readRows(k, tbl, tableExtra, firstRow);
                story.wrappers()[w].end = story.length();
            }
        };
        forEachContent(parent, read);
    }

    // What a table holds besides its properties, grid and rows (also inside
    // the wrappers of its rows): bookmarks are read, anything else is kept
    // with the table's first row.
    QByteArray readTableExtras(const pugi::xml_node& tbl)
    {
        QByteArray extra;
        auto keep = [&](const auto& self, const pugi::xml_node& k) -> void {
            if (is(k, "w:tblPr") || is(k, "w:tblGrid") || is(k, "w:tr"))
                return;
            if (wrapsRows(k))
                forEachContent(k, [&](const pugi::xml_node& c) { self(self, c); });
            else if (is(k, "w:bookmarkStart"))
                bookmarkStart(k);
            else if (is(k, "w:bookmarkEnd"))
                bookmarkEnd(k);
            else
                extra += xml::serializeNode(k);
        };
        forEachContent(tbl, [&](const pugi::xml_node& k) { keep(keep, k); });
        return extra;
    }

    // A row, ended by its row mark; the first row of a table (tbl given)
    // holds the table's properties, grid and kept XML too. Answers the row
    // mark's object.
    quint32 readRow(const pugi::xml_node& tr, const pugi::xml_node* tbl, const QByteArray& tableExtra)
    {
        Special row(Special::Row, QByteArray());
        row.props = PropertyBag::fromXml(tr.child("w:trPr"), PropKind::TableRow);
        for (pugi::xml_attribute a : tr.attributes())
            row.sectionAttrs.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
        if (tbl) {
            row.tableStart = true;
            row.tableProps = PropertyBag::fromXml(tbl->child("w:tblPr"), PropKind::Table);
            row.grid = tbl->child("w:tblGrid") ? xml::serializeNode(tbl->child("w:tblGrid")) : QByteArray();
            row.xml = tableExtra;
        }
        // Kept XML among the cells counts the cell wrappers it stands in.
        const int outerDepth = blockDepth;
        blockDepth = 0;
        for (pugi::xml_node c = tr.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || is(c, "w:trPr"))
                continue;
            if (is(c, "w:tblPrEx"))
                row.extraXml += xml::serializeNode(c);
            else
                readRowContent(c);
        }
        blockDepth = outerDepth;
        story.append(QChar(ch::CellMark), CharAttr{});
        const quint32 obj = model.addObject(std::move(row));
        story.editAttr(story.length() - 1, [&](auto& c) { c.obj = obj; });
        return obj;
    }

    // What stands among a row's cells: a cell, a bookmark, a wrapper of
    // cells, or XML kept as written.
    void readRowContent(const pugi::xml_node& c)
    {
        if (is(c, "w:tc")) {
            readCell(c);
        } else if (is(c, "w:bookmarkStart")) {
            bookmarkStart(c);
        } else if (is(c, "w:bookmarkEnd")) {
            bookmarkEnd(c);
        } else if (wrapsCells(c)) {
            const size_t w = story.wrappers().size();
            story.wrappers().push_back(Wrapper{story.length(), story.length(), Wrapper::Cells, false, wrapperShell(c)});
            ++blockDepth;
            forEachContent(c, [&](const pugi::xml_node& k) { readRowContent(k); });
            --blockDepth;
            story.wrappers()[w].end = story.length();
        } else {
            marker(c, Marker::InRow);
        }
    }

    // A cell's blocks, its last paragraph mark made its cell mark.
    void readCell(const pugi::xml_node& tc)
    {
        const int cellBegin = story.length();
        const size_t cellMarkers = story.markers().size();
        const int outerDepth = blockDepth;  // a cell's wrappers are counted from the cell
        blockDepth = 0;
        for (pugi::xml_node k = tc.first_child(); k; k = k.next_sibling())
            if (!is(k, "w:tcPr"))
                readBlock(k, true);
        blockDepth = outerDepth;
        Special cell(Special::Cell, QByteArray());
        cell.props = PropertyBag::fromXml(tc.child("w:tcPr"), PropKind::TableCell);
        for (pugi::xml_attribute a : tc.attributes())
            cell.sectionAttrs.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
        const int n = story.length();
        if (n == cellBegin || story.at(n - 1) != QChar(ch::ParagraphMark)) {
            story.append(QChar(ch::CellMark), CharAttr{});
        } else {
            story.setChar(n - 1, QChar(ch::CellMark));  // the cell's last paragraph mark becomes its cell mark
            // Block XML after the cell's last paragraph stays after it, in this cell.
            for (size_t i = cellMarkers; i < story.markers().size(); ++i) {
                Marker& m = story.markers()[i];
                if (m.level == Marker::Block && m.pos == n) {
                    m.pos = n - 1;
                    m.level = Marker::AfterCell;
                }
            }
        }
        story.editAttr(story.length() - 1, [&](auto& c) { c.obj = model.addObject(std::move(cell)); });
    }

    void readBlockWrapper(const pugi::xml_node& c, bool inCell)
    {
        const size_t w = story.wrappers().size();
        story.wrappers().push_back(Wrapper{story.length(), story.length(), Wrapper::Block, inCell, wrapperShell(c)});
        ++blockDepth;
        forEachContent(c, [&](const pugi::xml_node& k) { readBlock(k, inCell); });
        --blockDepth;
        story.wrappers()[w].end = story.length();
    }

    // ------------------------------------------------------------ the story's end

    void keepStartsOfKeptEnds()
    {
        for (const auto& [id, starts] : state.open) {
            if (!state.keptEnds.count(id))
                continue;
            for (const Bookmark& b : starts) {
                pugi::xml_document d;
                pugi::xml_node n = d.append_child("w:bookmarkStart");
                n.append_attribute("w:id") = id.toUtf8().constData();
                n.append_attribute("w:name") = b.name.toUtf8().constData();
                story.markers().push_back(Marker{b.start, Marker::Inline, xml::serializeNode(n), 0});
            }
        }
    }

    void dropUnendedFields()
    {
        if (state.fields.empty())
            return;
        std::vector<int> broken;
        for (const ReadState::OpenField& f : state.fields) {
            broken.push_back(f.begin);
            if (f.separator >= 0)
                broken.push_back(f.separator);
        }
        std::sort(broken.begin(), broken.end());
        story.removeEach(broken);
    }
};

void DocumentModel::readStory(const pugi::xml_node& container, Story& story, const QString& part)
{
    StoryReader reader(*this, story, part);
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling())
        reader.readBlock(c, false);
    reader.finish();
}

}  // namespace quillo::word::model
