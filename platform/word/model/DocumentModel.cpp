#include "platform/word/model/DocumentModel.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Blank.h"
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

bool is(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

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
// its length; pages of the room that the text does not fill are never
// touched. Past the cap the story grows as it is read.
int storyRoomFor(qsizetype partBytes)
{
    constexpr qsizetype kCap = 8 * 1024 * 1024;
    return int(std::min(partBytes, kCap)) + 2;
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

// Calls f on the element n and on every element inside it.
template <class F>
void forEachElement(pugi::xml_node n, F f)
{
    pugi::xml_node c = n;
    while (c) {
        if (c.type() == pugi::node_element)
            f(c);
        if (c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c != n && !c.next_sibling())
            c = c.parent();
        if (c == n)
            break;
        c = c.next_sibling();
    }
}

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
    for (int i = 0; i < story.length(); ++i) {
        const quint32 o = story.attr(i).obj;
        if (story.at(i) == QChar(ch::CellMark) && o && o < objects.size() && objects[o].kind == Special::Row)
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

// ---------------------------------------------------------------- reading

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

void DocumentModel::parsePart(pugi::xml_document& doc, const QString& part, const QByteArray& bytes)
{
    ReadBudget own(limits_, fileName_);
    (budget_ ? *budget_ : own).chargePart(part, bytes);
    if (!xml::parse(doc, bytes))
        throw badDocument(fileName_, QStringLiteral("the part %1 is damaged").arg(part));
    if (xml::nestsDeeperThan(doc, limits_.maxDepth)) {
        doc.reset();  // frees the tree without walking it
        throw badDocument(fileName_, QStringLiteral("the part %1 nests elements more than %2 levels deep")
                                         .arg(part)
                                         .arg(limits_.maxDepth));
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
    if (!rel)
        throw badDocument(fileName, QStringLiteral("it is not a Word document (no main document part)"));
    mainPart_ = Package::resolveTarget(QString(), rel->target);
    if (!package_.hasPart(mainPart_))
        throw badDocument(fileName, QStringLiteral("the part %1 is missing").arg(mainPart_));
    const QString type = package_.contentType(mainPart_);
    if (type != kDocumentType &&
        type != QLatin1String("application/vnd.ms-word.document.macroEnabled.main+xml") &&
        type != QLatin1String("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml") &&
        type != QLatin1String("application/vnd.ms-word.template.macroEnabledTemplate.main+xml"))
        throw badDocument(fileName, QStringLiteral("it is not a Word document (%1)").arg(type.isEmpty() ? QStringLiteral("no content type") : type));
    const QByteArray mainXml = package_.part(mainPart_);
    parsePart(documentXml_, mainPart_, mainXml);
    main_.reserve(storyRoomFor(mainXml.size()));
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
    main_.attr(main_.length() - 1).obj = addObject(std::move(last));
    dropStoryXml(documentXml_, body);

    // Notes are read when the main text refers to them.
    for (bool endnote : {false, true})
        if (!keptNoteIds(main_, objects, endnote).empty())
            readNotes(endnote);
    for (int i = 0; i < main_.length(); ++i) {
        if (main_.at(i) != QChar(ch::NoteReference))
            continue;
        const Special* s = object(main_.attr(i).obj);
        if (s && s->kind == Special::NoteReference) {
            readNotes(s->endnote);
            if (footnotes_ && endnotes_)
                break;
        }
    }

    // Header and footer parts named by the sections.
    for (const auto& r : package_.relationships(mainPart_)) {
        if (r.type != reltype::header && r.type != reltype::footer)
            continue;
        const QString part = Package::resolveTarget(mainPart_, r.target);
        if (!package_.hasPart(part) || headerFooters_.count(part))
            continue;
        const bool footer = r.type == reltype::footer;
        auto hf = std::make_unique<HeaderFooterStory>(footer ? StoryType::PrimaryFooter : StoryType::PrimaryHeader);
        hf->part = part;
        parsePart(hf->xml, part, package_.part(part));
        readStory(hf->xml.document_element(), hf->story, part);
        dropStoryXml(hf->xml, hf->xml.document_element());
        if (hf->story.length() == 0 || hf->story.at(hf->story.length() - 1) != QChar(ch::ParagraphMark))
            hf->story.append(QChar(ch::ParagraphMark), CharAttr{});
        headerFooters_.emplace(part, std::move(hf));
    }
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
        ns->story.reserve(storyRoomFor(notesXml.size()));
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
    for (int i = 0; i < main_.length(); ++i) {
        if (main_.at(i) != QChar(ch::NoteReference))
            continue;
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
    for (const QString& id : keptNoteIds(main_, objects, endnote))
        if (auto it = byId.find(id); it != byId.end())
            ns->keptNotes[id] = xml::serializeNode(it->second);
    byId.clear();
    if (rel)
        dropStoryXml(ns->xml, ns->xml.document_element());
    slot = std::move(ns);
}

void DocumentModel::readStory(const pugi::xml_node& container, Story& story, const QString& part)
{
    const QString& storyPart = part.isEmpty() ? mainPart_ : part;
    ReadState state;
    story.setReadBudget(budget_);
    struct EndOfStory {
        Story& story;
        ~EndOfStory() { story.setReadBudget(nullptr); }
    } endOfStory{story};
    std::function<void(const pugi::xml_node&, quint32)> readInline;
    std::function<void(const pugi::xml_node&)> readParagraph;

    int blockDepth = 0, inlineDepth = 0;  // wrappers open while reading
    auto marker = [&](const pugi::xml_node& n, Marker::Level level) {
        const bool inline_ = level == Marker::Inline || level == Marker::InRun;
        story.markers().push_back(Marker{story.length(), level, xml::serializeNode(n), inline_ ? inlineDepth : blockDepth});
        forEachElement(n, [&](pugi::xml_node e) {
            if (is(e, "w:bookmarkStart"))
                state.keptStarts.insert(xml::attr(e, "w:id"));
            else if (is(e, "w:bookmarkEnd"))
                state.keptEnds.insert(xml::attr(e, "w:id"));
        });
    };

    auto bookmarkStart = [&](const pugi::xml_node& n) {
        Bookmark b;
        b.name = xml::attr(n, "w:name");
        b.start = story.length();
        state.open[xml::attr(n, "w:id")].push_back(b);
    };
    // An end closes every bookmark open under its id: starts that share an
    // id (which the file should not have) all keep their bookmark.
    auto bookmarkEnd = [&](const pugi::xml_node& n) {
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
    };

    auto readRun = [&](const pugi::xml_node& r, quint32 link) {
        CharAttr a;
        a.link = link;
        if (pugi::xml_node rPr = r.child("w:rPr"))
            a.run = runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            CharAttr ca = a;
            if (is(c, "w:rPr")) {
                continue;
            } else if (is(c, "w:t") || is(c, "w:instrText")) {
                story.append(storyTextOf(c.text().get()), a);
            } else if (is(c, "w:tab")) {
                story.append(QChar(ch::Tab), a);
            } else if (is(c, "w:br")) {
                const QString type = xml::attr(c, "w:type");
                story.append(QChar(type == QLatin1String("page") ? ch::PageBreak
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
                const QString type = xml::attr(c, "w:fldCharType");
                const char16_t code = type == QLatin1String("begin")      ? ch::FieldBegin
                                      : type == QLatin1String("separate") ? ch::FieldSeparator
                                                                          : ch::FieldEnd;
                // A separator or end mark with no field open (or a second
                // separator) is a broken mark: it is dropped, the text stays.
                if (code == ch::FieldBegin) {
                    state.fields.push_back({story.length(), -1});
                } else if (state.fields.empty() || (code == ch::FieldSeparator && state.fields.back().separator >= 0)) {
                    continue;
                } else if (code == ch::FieldSeparator) {
                    state.fields.back().separator = story.length();
                } else {
                    state.fields.pop_back();
                }
                ca.obj = addObject(Special{Special::FieldChar, xml::serializeNode(c)});
                story.append(QChar(code), ca);
            } else if (is(c, "w:footnoteReference") || is(c, "w:endnoteReference")) {
                Special s{Special::NoteReference, xml::serializeNode(c)};
                s.endnote = is(c, "w:endnoteReference");
                ca.obj = addObject(std::move(s));
                story.append(QChar(ch::NoteReference), ca);
            } else if (is(c, "w:footnoteRef") || is(c, "w:endnoteRef")) {
                Special s{Special::NoteMark, xml::serializeNode(c)};
                s.endnote = is(c, "w:endnoteRef");
                ca.obj = addObject(std::move(s));
                story.append(QChar(ch::NoteReference), ca);
            } else if (is(c, "w:separator") || is(c, "w:continuationSeparator")) {
                ca.obj = addObject(Special{Special::InlineObject, xml::serializeNode(c)});
                story.append(QChar(is(c, "w:separator") ? ch::NoteSeparator : ch::NoteContinuation), ca);
            } else if (is(c, "w:drawing") || is(c, "w:pict") || is(c, "w:object") || is(c, "w:sym") ||
                       is(c, "w:commentReference") || is(c, "w:ptab")) {
                ca.obj = addObject(Special{Special::InlineObject, xml::serializeNode(c)});
                const char16_t code = is(c, "w:sym")                ? u'('
                                      : is(c, "w:commentReference") ? ch::Annotation
                                      : is(c, "w:ptab")             ? ch::Tab
                                                                    : ch::InlineObject;
                story.append(QChar(code), ca);
            } else if (is(c, "w:lastRenderedPageBreak")) {
                // A layout hint of the program that saved last; it is recomputed.
            } else {
                // Run content the engine does not model keeps its place and its run.
                marker(c, Marker::InRun);
            }
        }
    };

    readInline = [&](const pugi::xml_node& c, quint32 link) {
        if (c.type() != pugi::node_element || is(c, "w:pPr"))
            return;
        if (is(c, "w:r")) {
            readRun(c, link);
        } else if (is(c, "w:hyperlink")) {
            Hyperlink h;
            h.attrs = attributesOf(c);
            // The link's address, from the relationships of the story's own part.
            if (const QString id = h.value("r:id"); !id.isEmpty()) {
                if (const auto rel = package_.relationshipById(storyPart, id)) {
                    h.target = rel->target;
                    h.external = rel->external;
                }
            }
            const quint32 l = hyperlinks.intern(h);
            for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
                readInline(k, l);
        } else if (is(c, "w:fldSimple")) {
            // A simple field becomes begin, code, separator, result, end.
            CharAttr a;
            a.link = link;
            if (pugi::xml_node rPr = c.child("w:r").child("w:rPr"))
                a.run = runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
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
            CharAttr begin = a;
            begin.obj = addObject(Special{Special::FieldChar, xml::serializeNode(fldChar)});
            story.append(QChar(ch::FieldBegin), begin);
            story.append(storyTextOf(c.attribute("w:instr").value()), a);
            CharAttr sep = a;
            sep.obj = addObject(Special{Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="separate"/>)")});
            story.append(QChar(ch::FieldSeparator), sep);
            for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
                if (!is(k, "w:fldData"))
                    readInline(k, link);
            CharAttr end = a;
            end.obj = addObject(Special{Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="end"/>)")});
            story.append(QChar(ch::FieldEnd), end);
        } else if (is(c, "w:bookmarkStart")) {
            bookmarkStart(c);
        } else if (is(c, "w:bookmarkEnd")) {
            bookmarkEnd(c);
        } else if (isInlineWrapper(c) && !link) {
            // Inside a hyperlink a wrapper stays kept XML: the writer puts
            // links inside wrappers, not wrappers inside links.
            const size_t w = story.wrappers().size();
            story.wrappers().push_back(Wrapper{story.length(), story.length(), Wrapper::Inline, false, wrapperShell(c)});
            ++inlineDepth;
            forEachContent(c, [&](const pugi::xml_node& k) { readInline(k, link); });
            --inlineDepth;
            story.wrappers()[w].end = story.length();
        } else {
            marker(c, Marker::Inline);
        }
    };

    readParagraph = [&](const pugi::xml_node& p) {
        pugi::xml_node pPr = p.child("w:pPr");
        CharAttr mark;
        if (pPr) {
            mark.para = paraFormats.intern(ParaFormat(PropertyBag::fromXml(pPr, PropKind::Paragraph, {"w:rPr", "w:sectPr"})));
            if (pugi::xml_node rPr = pPr.child("w:rPr"))
                mark.run = runFormats.intern(RunFormat(PropertyBag::fromXml(rPr, PropKind::Run)));
        }
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling())
            readInline(c, 0);
        if (pugi::xml_node sect = pPr.child("w:sectPr")) {
            Special s;
            s.kind = Special::Section;
            s.section = PropertyBag::fromXml(sect, PropKind::Section);
            s.sectionAttrs = attributesOf(sect);
            mark.obj = addObject(std::move(s));
            mark.sectionMark = true;
            story.append(QChar(ch::PageBreak), mark);
        } else {
            story.append(QChar(ch::ParagraphMark), mark);
        }
    };

    // A table: each cell's last paragraph ends in a cell mark (7) that holds
    // the cell's properties; each row ends in a row mark (7) that holds the
    // row's, and on the first row the table's. Nested tables are kept as
    // written, unmodelled.
    std::function<void(const pugi::xml_node&, bool)> readBlock;
    auto readTable = [&](const pugi::xml_node& tbl) {
        const int tableBegin = story.length();
        bool first = true;
        QByteArray tableExtra;
        for (pugi::xml_node k = tbl.first_child(); k; k = k.next_sibling()) {
            if (k.type() != pugi::node_element || is(k, "w:tblPr") || is(k, "w:tblGrid") || is(k, "w:tr"))
                continue;
            if (is(k, "w:bookmarkStart"))
                bookmarkStart(k);
            else if (is(k, "w:bookmarkEnd"))
                bookmarkEnd(k);
            else
                tableExtra += xml::serializeNode(k);
        }
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            Special row(Special::Row, QByteArray());
            row.props = PropertyBag::fromXml(tr.child("w:trPr"), PropKind::TableRow);
            for (pugi::xml_attribute a : tr.attributes())
                row.sectionAttrs.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
            if (first) {
                row.tableStart = true;
                row.tableProps = PropertyBag::fromXml(tbl.child("w:tblPr"), PropKind::Table);
                row.grid = tbl.child("w:tblGrid") ? xml::serializeNode(tbl.child("w:tblGrid")) : QByteArray();
                row.xml = tableExtra;
            }
            for (pugi::xml_node c = tr.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element || is(c, "w:trPr"))
                    continue;
                if (is(c, "w:tblPrEx")) {
                    row.extraXml += xml::serializeNode(c);
                    continue;
                }
                if (!is(c, "w:tc")) {
                    if (is(c, "w:bookmarkStart"))
                        bookmarkStart(c);
                    else if (is(c, "w:bookmarkEnd"))
                        bookmarkEnd(c);
                    else
                        marker(c, Marker::InRow);
                    continue;
                }
                const int cellBegin = story.length();
                const size_t cellMarkers = story.markers().size();
                const int outerDepth = blockDepth;  // a cell's wrappers are counted from the cell
                blockDepth = 0;
                for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
                    if (!is(k, "w:tcPr"))
                        readBlock(k, true);
                blockDepth = outerDepth;
                Special cell(Special::Cell, QByteArray());
                cell.props = PropertyBag::fromXml(c.child("w:tcPr"), PropKind::TableCell);
                for (pugi::xml_attribute a : c.attributes())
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
                story.attr(story.length() - 1).obj = addObject(std::move(cell));
            }
            story.append(QChar(ch::CellMark), CharAttr{});
            story.attr(story.length() - 1).obj = addObject(std::move(row));
            first = false;
        }
        for (int i = tableBegin; i < story.length(); ++i)
            story.attr(i).inTable = true;
    };

    // Paragraphs, tables (nested tables are kept as written) and block
    // wrappers around them.
    readBlock = [&](const pugi::xml_node& c, bool inCell) {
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
            const size_t w = story.wrappers().size();
            story.wrappers().push_back(Wrapper{story.length(), story.length(), Wrapper::Block, inCell, wrapperShell(c)});
            ++blockDepth;
            forEachContent(c, [&](const pugi::xml_node& k) { readBlock(k, inCell); });
            --blockDepth;
            story.wrappers()[w].end = story.length();
        } else {
            marker(c, Marker::Block);
        }
    };
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling())
        readBlock(c, false);
    // The start of a bookmark that ends in kept XML is kept with it.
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
    // Fields begun and never ended lose their marks; their code and result
    // stay as text.
    if (!state.fields.empty()) {
        std::vector<int> broken;
        for (const ReadState::OpenField& f : state.fields) {
            broken.push_back(f.begin);
            if (f.separator >= 0)
                broken.push_back(f.separator);
        }
        std::sort(broken.begin(), broken.end());
        story.removeEach(broken);
    }
}

// ---------------------------------------------------------------- writing

// The bookmarks and kept XML of a story sorted by position, so that the
// writer asks what stands at a position instead of walking all of them at
// every character. Entries at one position keep the order of the story's
// lists, which is the order they are written in.
struct DocumentModel::PositionIndex {
    using Entries = std::vector<std::pair<int, size_t>>;  // position, index in the story's list
    Entries starts, ends, inlineMarkers, blockMarkers, cellEndMarkers, rowMarkers;
    Entries inlineWrappers, blockWrappers, cellWrappers;  // by start, an outer wrapper before an inner one
    // The positions of the marks of the story's fields, ascending: a field
    // mark outside them belongs to no field and is not written.
    std::vector<int> fieldMarks;

    explicit PositionIndex(const Story& story)
    {
        const std::vector<Bookmark>& bookmarks = story.bookmarks();
        starts.reserve(bookmarks.size());
        ends.reserve(bookmarks.size());
        for (size_t i = 0; i < bookmarks.size(); ++i) {
            starts.emplace_back(bookmarks[i].start, i);
            ends.emplace_back(bookmarks[i].end, i);
        }
        const std::vector<Marker>& markers = story.markers();
        for (size_t i = 0; i < markers.size(); ++i) {
            const Marker::Level l = markers[i].level;
            Entries& e = l == Marker::Block ? blockMarkers
                         : l == Marker::AfterCell ? cellEndMarkers
                         : l == Marker::InRow ? rowMarkers
                                              : inlineMarkers;
            e.emplace_back(markers[i].pos, i);
        }
        const std::vector<Wrapper>& wrappers = story.wrappers();
        for (size_t i = 0; i < wrappers.size(); ++i) {
            const Wrapper& w = wrappers[i];
            (w.level == Wrapper::Inline ? inlineWrappers : w.inCell ? cellWrappers : blockWrappers).emplace_back(w.start, i);
        }
        for (Entries* e : {&starts, &ends, &inlineMarkers, &blockMarkers, &cellEndMarkers, &rowMarkers, &inlineWrappers,
                           &blockWrappers, &cellWrappers})
            std::sort(e->begin(), e->end());
        for (const FieldSpan& f : story.fields()) {
            fieldMarks.push_back(f.begin);
            if (f.separator >= 0)
                fieldMarks.push_back(f.separator);
            fieldMarks.push_back(f.end);
        }
        std::sort(fieldMarks.begin(), fieldMarks.end());
    }

    // The entries at positions [from, to], in the order of the story's list.
    static std::vector<size_t> between(const Entries& e, int from, int to)
    {
        std::vector<size_t> out;
        auto it = std::lower_bound(e.begin(), e.end(), std::make_pair(from, size_t(0)));
        for (; it != e.end() && it->first <= to; ++it)
            out.push_back(it->second);
        if (from != to)
            std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<size_t> at(const Entries& e, int pos)
    {
        if (e.empty())
            return {};
        return between(e, pos, pos);
    }
};

namespace {

// The wrappers open while text is written, outermost first, each with the
// element its content goes into. They are opened in the order of their
// starts (an outer one before the ones inside it) and closed at their ends;
// kept XML that stood inside a wrapper at its start or end is placed at its
// depth (fit).
struct OpenWrappers {
    using Entries = DocumentModel::PositionIndex::Entries;
    const Story& story;
    const Entries& list;
    pugi::xml_node base;
    size_t& next;  // the first entry of list not opened yet
    std::vector<std::pair<size_t, pugi::xml_node>> open;
    std::function<void()> beforeChange;  // closes what is open inside the container (a run, a link)

    OpenWrappers(const Story& s, const Entries& l, pugi::xml_node b, size_t& n) : story(s), list(l), base(b), next(n) {}
    static size_t firstAt(const Entries& l, int pos)
    {
        return size_t(std::lower_bound(l.begin(), l.end(), std::make_pair(pos, size_t(0))) - l.begin());
    }

    pugi::xml_node container() const { return open.empty() ? base : open.back().second; }
    const Wrapper& top() const { return story.wrappers()[open.back().first]; }
    void push(size_t i)
    {
        if (beforeChange)
            beforeChange();
        const Wrapper& w = story.wrappers()[i];
        pugi::xml_node parent = container();
        xml::appendRaw(parent, w.xml);
        pugi::xml_node e = parent.last_child();
        open.emplace_back(i, w.isContentControl() ? xml::child(e, "w:sdtContent") : e);
    }
    void pop()
    {
        if (beforeChange)
            beforeChange();
        open.pop_back();
    }
    // Closes the wrappers that have ended at pos, keeping keep open.
    void closeEnded(int pos, size_t keep = 0)
    {
        while (open.size() > keep && top().end <= pos)
            pop();
    }
    // Opens the wrappers that begin at or before pos, while fewer than
    // depth are open (any number when depth is negative).
    void openStarted(int pos, int depth = -1)
    {
        while (next < list.size() && list[next].first <= pos && (depth < 0 || int(open.size()) < depth)) {
            if (depth < 0)
                closeEnded(pos);  // an empty wrapper before it is written whole first
            push(list[next++].second);
        }
    }
    // The wrappers around the character at pos.
    void settle(int pos)
    {
        closeEnded(pos);
        openStarted(pos);
        closeEnded(pos);
    }
    // The wrappers around kept XML at pos that stood inside depth of them.
    void fit(int pos, int depth)
    {
        closeEnded(pos, size_t(std::max(depth, 0)));
        openStarted(pos, depth);
    }
    void closeAll()
    {
        while (!open.empty())
            pop();
    }
};

struct InlineWriter {
    DocumentModel& model;
    const Story& story;
    const DocumentModel::PositionIndex& index;
    pugi::xml_node paragraph;
    std::map<const Bookmark*, int>& bookmarkIds;
    int& nextBookmarkId;
    std::vector<int>& fieldStack;  // 1 while in a field's code, 0 in its result
    const std::map<quint32, QString>& noteIds;
    QString part;  // the part the story is written into, whose relationships links name

    InlineWriter(DocumentModel& m, const Story& s, const DocumentModel::PositionIndex& x, pugi::xml_node p,
                 std::map<const Bookmark*, int>& ids, int& next, std::vector<int>& fields,
                 const std::map<quint32, QString>& notes)
        : model(m), story(s), index(x), paragraph(p), bookmarkIds(ids), nextBookmarkId(next), fieldStack(fields),
          noteIds(notes)
    {
    }

    pugi::xml_node hyperlink;
    quint32 link = 0;
    pugi::xml_node run;
    quint32 runFormat = 0;
    bool runIsCode = false;
    pugi::xml_node textNode;

    OpenWrappers* wrappers = nullptr;  // the inline wrappers of the paragraph
    pugi::xml_node container() { return wrappers ? wrappers->container() : paragraph; }
    pugi::xml_node target() { return link ? hyperlink : container(); }
    bool inCode() const { return !fieldStack.empty() && fieldStack.back() == 1; }

    // Text of the open w:t / w:instrText that is not in the node yet: it goes
    // in once, when the node closes, so a long run costs its length and not
    // its length squared, and a character outside the BMP (a surrogate pair)
    // is converted whole.
    QString pendingText;

    void endText()
    {
        if (textNode && !pendingText.isEmpty())
            textNode.first_child().set_value(pendingText.toUtf8().constData());
        pendingText.clear();
        textNode = pugi::xml_node();
    }
    void closeRun()
    {
        endText();
        run = pugi::xml_node();
    }
    pugi::xml_node openRun(quint32 format)
    {
        if (run && runFormat == format && runIsCode == inCode())
            return run;
        closeRun();
        run = target().append_child("w:r");
        runFormat = format;
        runIsCode = inCode();
        const RunFormat& rf = model.runFormats.at(format);
        if (rf.isEmpty())
            return run;
        // A paragraph mark's tracked insertion or deletion (w:ins, w:del, ...)
        // has no place in a run's w:rPr, where text typed at the mark may
        // have taken it: the run is tracked by its own wrapper or not at all.
        static const char* const markOnly[] = {"w:ins", "w:del", "w:moveFrom", "w:moveTo"};
        if (std::none_of(std::begin(markOnly), std::end(markOnly), [&](const char* n) { return rf.has(n); })) {
            rf.writeTo(run.append_child("w:rPr"));
            return run;
        }
        PropertyBag own = rf;
        for (const char* n : markOnly)
            own.remove(n);
        if (!own.isEmpty())
            own.writeTo(run.append_child("w:rPr"));
        return run;
    }
    void setLink(quint32 l)
    {
        if (l == link)
            return;
        closeRun();
        link = l;
        if (l) {
            hyperlink = container().append_child("w:hyperlink");
            const Hyperlink& h = model.hyperlinks.at(l);
            if (h.target.isEmpty()) {
                // No address (a link to a bookmark), or one whose relationship
                // the file did not have: written as it was read.
                for (const auto& [n, v] : h.attrs)
                    hyperlink.append_attribute(n.constData()) = v.toUtf8().constData();
                return;
            }
            const QByteArray id = model.linkRelationship(part, h).toUtf8();
            bool written = false;
            for (const auto& [n, v] : h.attrs) {
                if (n == "r:id") {
                    hyperlink.append_attribute("r:id") = id.constData();
                    written = true;
                } else {
                    hyperlink.append_attribute(n.constData()) = v.toUtf8().constData();
                }
            }
            if (!written)
                hyperlink.prepend_attribute("r:id") = id.constData();
            // The part's root declares the relationships prefix the id uses.
            pugi::xml_node root = paragraph;
            while (root.parent() && root.parent().type() == pugi::node_element)
                root = root.parent();
            if (!root.attribute("xmlns:r"))
                root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        }
    }
    void text(QChar c, quint32 format)
    {
        openRun(format);
        if (!textNode) {
            textNode = run.append_child(inCode() ? "w:instrText" : "w:t");
            textNode.append_attribute("xml:space") = "preserve";
            textNode.append_child(pugi::node_pcdata);
        }
        pendingText += c;
    }
    void element(const char* name, quint32 format, const char* attrName = nullptr, const char* attrValue = nullptr)
    {
        openRun(format).append_child(name);
        if (attrName)
            run.last_child().append_attribute(attrName) = attrValue;
        endText();
    }
    void raw(const QByteArray& xmlText, quint32 format)
    {
        endText();
        xml::appendRaw(openRun(format), xmlText);
    }

    void positionItems(int pos)
    {
        const std::vector<Bookmark>& bookmarks = story.bookmarks();
        for (size_t i : DocumentModel::PositionIndex::at(index.ends, pos)) {
            const Bookmark& b = bookmarks[i];
            if (b.start < pos && bookmarkIds.count(&b)) {
                closeRun();
                target().append_child("w:bookmarkEnd").append_attribute("w:id") = bookmarkIds[&b];
            }
        }
        for (size_t i : DocumentModel::PositionIndex::at(index.starts, pos)) {
            const Bookmark& b = bookmarks[i];
            if (!bookmarkIds.count(&b)) {
                closeRun();
                const int id = nextBookmarkId++;
                bookmarkIds[&b] = id;
                auto n = target().append_child("w:bookmarkStart");
                n.append_attribute("w:id") = id;
                n.append_attribute("w:name") = b.name.toUtf8().constData();
                if (b.end == pos)
                    target().append_child("w:bookmarkEnd").append_attribute("w:id") = id;
            }
        }
        // Block-level XML is placed by the story writer, between paragraphs.
        for (size_t i : DocumentModel::PositionIndex::at(index.inlineMarkers, pos)) {
            const Marker& m = story.markers()[i];
            if (wrappers)
                wrappers->fit(pos, m.depth);
            if (m.level == Marker::InRun) {
                endText();
                model.appendKept(openRun(pos < story.length() ? story.attr(pos).run : 0), m.xml, part);
            } else {
                closeRun();
                model.appendKept(target(), m.xml, part);
            }
        }
    }

    void write(int from, int end)
    {
        for (int i = from; i < end; ++i) {
            positionItems(i);
            if (wrappers)
                wrappers->settle(i);
            const QChar c = story.at(i);
            const CharAttr& a = story.attr(i);
            setLink(a.link);
            const Special* s = model.object(a.obj);
            switch (c.unicode()) {
            case ch::Tab:
                if (s)
                    raw(s->xml, a.run);
                else
                    element("w:tab", a.run);
                break;
            case ch::LineBreak: element("w:br", a.run); break;
            case ch::PageBreak: element("w:br", a.run, "w:type", "page"); break;
            case ch::ColumnBreak: element("w:br", a.run, "w:type", "column"); break;
            case ch::NonBreakingHyphen: element("w:noBreakHyphen", a.run); break;
            case ch::OptionalHyphen: element("w:softHyphen", a.run); break;
            case ch::FieldBegin:
            case ch::FieldSeparator:
            case ch::FieldEnd: {
                // A mark of no field would make Word read the text after it
                // as a field's code: it is left out.
                if (!std::binary_search(index.fieldMarks.begin(), index.fieldMarks.end(), i))
                    break;
                if (c == QChar(ch::FieldBegin)) {
                    fieldStack.push_back(1);
                } else if (c == QChar(ch::FieldSeparator)) {
                    if (!fieldStack.empty())
                        fieldStack.back() = 0;
                }
                closeRun();
                openRun(a.run);
                const char* type = c == QChar(ch::FieldBegin) ? "begin" : c == QChar(ch::FieldSeparator) ? "separate" : "end";
                if (s && s->kind == Special::FieldChar) {
                    xml::appendRaw(run, s->xml);
                    xml::setAttr(run.last_child(), "w:fldCharType", QString::fromLatin1(type));
                } else {
                    run.append_child("w:fldChar").append_attribute("w:fldCharType") = type;
                }
                if (c == QChar(ch::FieldEnd) && !fieldStack.empty())
                    fieldStack.pop_back();
                closeRun();
                break;
            }
            case ch::NoteReference:
                if (s && s->kind == Special::NoteReference) {
                    raw(s->xml, a.run);
                    if (auto it = noteIds.find(a.obj); it != noteIds.end())
                        xml::setAttr(run.last_child(), "w:id", it->second);
                } else if (s) {
                    raw(s->xml, a.run);
                }
                break;
            default:
                if (s && (c.unicode() == ch::InlineObject || c.unicode() == ch::Annotation || c == QLatin1Char('(') ||
                          c.unicode() == ch::NoteSeparator || c.unicode() == ch::NoteContinuation)) {
                    raw(s->xml, a.run);
                } else if (c.unicode() < 0x20 && !(c.unicode() == ch::NoteSeparator || c.unicode() == ch::NoteContinuation)) {
                    // A control character with no element of its own cannot be kept in XML.
                } else if (c.unicode() == ch::NoteSeparator) {
                    element("w:separator", a.run);
                } else if (c.unicode() == ch::NoteContinuation) {
                    element("w:continuationSeparator", a.run);
                } else if (c.unicode() >= 0xFFFE) {
                    text(QChar(QChar::ReplacementCharacter), a.run);  // U+FFFE and U+FFFF are no XML characters
                } else {
                    text(c, a.run);
                }
            }
        }
        positionItems(end);
        endText();
    }
};

}  // namespace

void DocumentModel::writeStory(const Story& story, int from, int to, pugi::xml_node container)
{
    writeStory(story, from, to, container, PositionIndex(story));
}

void DocumentModel::writeStory(const Story& story, int from, int to, pugi::xml_node container,
                               const PositionIndex& index)
{
    QString storyPart = partOf(story);
    if (storyPart.isEmpty())
        storyPart = mainPart_;
    std::map<const Bookmark*, int> bookmarkIds;
    int& nextBookmarkId = nextBookmarkId_;
    std::vector<int> fieldStack;
    // Note references are numbered by their order in the main text.
    std::map<quint32, QString> noteIds;
    if (&story == &main_) {
        int nextId[2] = {1, 1};
        for (int k = 0; k < 2; ++k) {
            const std::unique_ptr<NoteStory>& ns = k ? endnotes_ : footnotes_;
            if (!ns)
                continue;
            for (const QByteArray& sep : ns->separators) {
                pugi::xml_document d;
                xml::parse(d, sep);
                nextId[k] = std::max(nextId[k], xml::attr(d.document_element(), "w:id").toInt() + 1);
            }
        }
        for (int i = 0; i < story.length(); ++i) {
            const Special* s = object(story.attr(i).obj);
            if (story.at(i) == QChar(ch::NoteReference) && s && s->kind == Special::NoteReference)
                noteIds[story.attr(i).obj] = QString::number(nextId[s->endnote ? 1 : 0]++);
        }
        // References in kept XML are numbered on as they are written (appendKept).
        for (int k = 0; k < 2; ++k) {
            keptNoteIds_[k].clear();
            nextKeptNoteId_[k] = nextId[k];
        }
    }
    // Inline wrappers are written paragraph by paragraph: one that goes on
    // past a paragraph mark (text typed into it was split) is written again
    // around its text in the next paragraph.
    size_t nextInlineWrapper = OpenWrappers::firstAt(index.inlineWrappers, from);
    std::vector<size_t> inlineCarry;
    auto writeParagraph = [&](int pos, int e, pugi::xml_node parent) {
        pugi::xml_node p = parent.append_child("w:p");
        const CharAttr& mark = story.attr(e);
        const ParaFormat& pf = paraFormats.at(mark.para);
        const RunFormat& mr = runFormats.at(mark.run);
        const Special* sect = mark.sectionMark ? object(mark.obj) : nullptr;
        if (!pf.isEmpty() || !mr.isEmpty() || sect) {
            pugi::xml_node pPr = p.append_child("w:pPr");
            pf.writeTo(pPr);
            // The mark's w:rPr and the section's w:sectPr follow the
            // paragraph's own properties; a tracked change of them (w:pPrChange) comes last.
            const pugi::xml_node change = pPr.child("w:pPrChange");
            auto place = [&](const char* name) { return change ? pPr.insert_child_before(name, change) : pPr.append_child(name); };
            if (!mr.isEmpty())
                mr.writeTo(place("w:rPr"));
            if (sect) {
                pugi::xml_node s = place("w:sectPr");
                for (const auto& [n, v] : sect->sectionAttrs)
                    s.append_attribute(n.constData()) = v.toUtf8().constData();
                sect->section.writeTo(s);
            }
        }
        InlineWriter w(*this, story, index, p, bookmarkIds, nextBookmarkId, fieldStack, noteIds);
        w.part = storyPart;
        OpenWrappers inlineWrappers(story, index.inlineWrappers, p, nextInlineWrapper);
        inlineWrappers.beforeChange = [&w] {
            w.closeRun();
            w.link = 0;
        };
        if (!index.inlineWrappers.empty()) {
            w.wrappers = &inlineWrappers;
            for (size_t i : inlineCarry)
                if (story.wrappers()[i].end > pos)
                    inlineWrappers.push(i);
        }
        w.write(pos, e);
        if (w.wrappers) {
            // Empty wrappers at the paragraph's end go in it; the others begin in the next one.
            inlineWrappers.closeEnded(e);
            while (nextInlineWrapper < index.inlineWrappers.size() && index.inlineWrappers[nextInlineWrapper].first <= e &&
                   story.wrappers()[index.inlineWrappers[nextInlineWrapper].second].end <= e) {
                inlineWrappers.push(index.inlineWrappers[nextInlineWrapper++].second);
                inlineWrappers.pop();
            }
            inlineCarry.clear();
            for (const auto& [i, node] : inlineWrappers.open)
                inlineCarry.push_back(i);
            w.closeRun();
            w.wrappers = nullptr;
        }
        return p;
    };
    auto isMark = [&](int i, Special::Kind kind) {
        if (story.at(i) != QChar(ch::CellMark))
            return false;
        const Special* s = object(story.attr(i).obj);
        return s && s->kind == kind;
    };
    auto writeAttrs = [](pugi::xml_node n, const std::vector<std::pair<QByteArray, QString>>& attrs) {
        for (const auto& [name, v] : attrs)
            n.append_attribute(name.constData()) = v.toUtf8().constData();
    };
    std::function<pugi::xml_node(int, int, pugi::xml_node, bool, bool)> writeBlocks;
    auto writeTable = [&](int pos, pugi::xml_node parent) {
        pugi::xml_node tbl = parent.append_child("w:tbl");
        bool firstRow = true;
        while (pos < to && story.attr(pos).inTable) {
            int rowEnd = pos;
            while (rowEnd < to && !isMark(rowEnd, Special::Row))
                ++rowEnd;
            if (rowEnd >= to)
                break;
            const Special* row = object(story.attr(rowEnd).obj);
            if (!firstRow && row->tableStart)
                break;
            if (firstRow) {
                row->tableProps.writeTo(tbl.append_child("w:tblPr"));
                if (!row->grid.isEmpty())
                    xml::appendRaw(tbl, row->grid);
                else
                    tbl.append_child("w:tblGrid");
                if (!row->xml.isEmpty())
                    appendKept(tbl, row->xml, storyPart);
            }
            pugi::xml_node tr = tbl.append_child("w:tr");
            writeAttrs(tr, row->sectionAttrs);
            if (!row->extraXml.isEmpty())
                xml::appendRaw(tr, row->extraXml);
            if (!row->props.isEmpty())
                row->props.writeTo(tr.append_child("w:trPr"));
            int p = pos;
            while (p < rowEnd) {
                int cellEnd = p;
                while (cellEnd < rowEnd && !isMark(cellEnd, Special::Cell))
                    ++cellEnd;
                // Kept XML among the row's cells stands before the cell it preceded.
                for (size_t i : PositionIndex::between(index.rowMarkers, p, std::min(cellEnd, rowEnd - 1)))
                    appendKept(tr, story.markers()[i].xml, storyPart);
                pugi::xml_node tc = tr.append_child("w:tc");
                const Special* cell = cellEnd < rowEnd ? object(story.attr(cellEnd).obj) : nullptr;
                if (cell) {
                    writeAttrs(tc, cell->sectionAttrs);
                    if (!cell->props.isEmpty())
                        cell->props.writeTo(tc.append_child("w:tcPr"));
                }
                const int last = cellEnd < rowEnd ? cellEnd : rowEnd - 1;
                writeBlocks(p, last, tc, true, false);
                // A cell holds a paragraph, if only inside a block wrapper.
                const bool holdsParagraph = tc.child("w:p") || [&] {
                    for (pugi::xml_node k : tc.children())
                        if ((is(k, "w:sdt") || is(k, "w:customXml")) &&
                            k.find_node([](const pugi::xml_node& n) { return is(n, "w:p"); }))
                            return true;
                    return false;
                }();
                if (!holdsParagraph)
                    tc.append_child("w:p");
                if (cell)
                    for (size_t i : PositionIndex::between(index.cellEndMarkers, p, cellEnd))
                        appendKept(tc, story.markers()[i].xml, storyPart);
                p = cellEnd + 1;
            }
            for (size_t i : PositionIndex::at(index.rowMarkers, rowEnd))
                appendKept(tr, story.markers()[i].xml, storyPart);
            if (!tr.child("w:tc"))
                tr.append_child("w:tc").append_child("w:p");
            pos = rowEnd + 1;
            firstRow = false;
        }
        return pos;
    };

    // The paragraphs and tables of [pos, last] (the last paragraph's mark)
    // into base, in the block wrappers (of a table cell, when inCell) they
    // stand in; at the story's end (tail) the kept XML and the wrappers that
    // follow its last paragraph too.
    writeBlocks = [&](int pos, int last, pugi::xml_node base, bool inCell, bool tail) {
        size_t nextWrapper = OpenWrappers::firstAt(inCell ? index.cellWrappers : index.blockWrappers, pos);
        OpenWrappers ws(story, inCell ? index.cellWrappers : index.blockWrappers, base, nextWrapper);
        // Kept block-level XML goes before the paragraph it stood before.
        auto kept = [&](int from, int to) {
            if (index.blockMarkers.empty())
                return;
            for (size_t i : PositionIndex::between(index.blockMarkers, from, to)) {
                ws.fit(from, story.markers()[i].depth);
                appendKept(ws.container(), story.markers()[i].xml, storyPart);
            }
        };
        pugi::xml_node lastP;
        while (pos <= last) {
            if (!inCell && story.attr(pos).inTable) {
                ws.settle(pos);
                const int next = writeTable(pos, ws.container());
                pos = next > pos ? next : pos + 1;
                continue;
            }
            const int e = std::min(story.paragraphEnd(pos), last);
            kept(pos, e);
            ws.settle(pos);
            lastP = writeParagraph(pos, e, ws.container());
            pos = e + 1;
        }
        if (tail) {
            kept(last + 1, std::numeric_limits<int>::max());
            ws.settle(std::numeric_limits<int>::max());
        }
        ws.closeAll();
        return lastP;
    };
    pugi::xml_node lastParagraph = writeBlocks(from, to - 1, container, false, to == story.length());
    // Bookmarks that end after the story's last mark close in its last
    // paragraph (the ids are keyed by address, so in the story's order).
    if (lastParagraph) {
        for (const auto& [b, id] : bookmarkIds)
            if (b->end >= to)
                lastParagraph.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
    }
}

void DocumentModel::writeNotes(bool endnote)
{
    std::unique_ptr<NoteStory>& ns = endnote ? endnotes_ : footnotes_;
    if (!ns)
        return;
    const char* tag = endnote ? "w:endnote" : "w:footnote";
    if (ns->part.isEmpty()) {
        ns->part = endnote ? QStringLiteral("word/endnotes.xml") : QStringLiteral("word/footnotes.xml");
        xml::parse(ns->xml, blank::footnotes(endnote));
        for (pugi::xml_node n : ns->xml.document_element().children())
            ns->separators.push_back(xml::serializeNode(n));
        package_.addRelationship(mainPart_, endnote ? reltype::endnotes : reltype::footnotes,
                                 Package::relativeTarget(mainPart_, ns->part));
    }
    // The notes go into a copy of the part's outer XML, dropped once written,
    // so that saving again does not pile up memory in the kept part.
    pugi::xml_document out;
    out.reset(ns->xml);
    pugi::xml_node root = out.document_element();
    while (root.first_child())
        root.remove_child(root.first_child());
    int nextId = 1;
    for (const QByteArray& sep : ns->separators) {
        xml::appendRaw(root, sep);
        nextId = std::max(nextId, xml::attr(root.last_child(), "w:id").toInt() + 1);
    }
    const PositionIndex index(ns->story);  // one for all the notes of the story
    const std::vector<int>& starts = ns->story.noteStarts();
    const int storyEnd = ns->story.length() - 1;  // before the story's final mark
    for (size_t k = 0; k < starts.size(); ++k) {
        const int from = starts[k];
        const int to = k + 1 < starts.size() ? starts[k + 1] : storyEnd;
        pugi::xml_node note = root.append_child(tag);
        if (k < ns->noteAttrs.size())
            for (const auto& [n, v] : ns->noteAttrs[k])
                note.append_attribute(n.constData()) = v.toUtf8().constData();
        note.prepend_attribute("w:id") = nextId++;
        if (to > from)
            writeStory(ns->story, from, to, note, index);
        else
            note.append_child("w:p");
    }
    // The notes that kept XML of the main text refers to, under the ids its
    // references were given.
    for (const auto& [id, newId] : keptNoteIds_[endnote ? 1 : 0]) {
        auto it = ns->keptNotes.find(id);
        if (it == ns->keptNotes.end())
            continue;
        xml::appendRaw(root, it->second);
        xml::setAttr(root.last_child(), "w:id", QString::number(newId));
    }
    const QString type = endnote
        ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml")
        : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml");
    package_.setPart(ns->part, xml::serialize(out), type);
}

QByteArray DocumentModel::toBytes()
{
    linkRels_.clear();
    nextBookmarkId_ = 0;
    keptBookmarkIds_.clear();
    for (auto& ids : keptNoteIds_)
        ids.clear();
    // Each story is written into a copy of its part's outer XML, dropped once
    // serialised, so that saving again does not pile up memory.
    pugi::xml_document document;
    document.reset(documentXml_);
    pugi::xml_node body = document.document_element().child("w:body");
    while (body.first_child())
        body.remove_child(body.first_child());
    writeStory(main_, 0, main_.length(), body);
    if (const Special* last = object(main_.attr(main_.length() - 1).obj); last && last->kind == Special::Section) {
        pugi::xml_node s = body.append_child("w:sectPr");
        for (const auto& [n, v] : last->sectionAttrs)
            s.append_attribute(n.constData()) = v.toUtf8().constData();
        last->section.writeTo(s);
    }
    package_.setPart(mainPart_, xml::serialize(document));
    // A document with fields whose results the engine could not compute asks
    // Word to bring them up to date on opening; a request a save added is
    // taken back once no such field is left (one the file came with stays).
    if (!fieldsNeedRefresh()) {
        if (addedUpdateFields_) {
            pugi::xml_node settings = settingsXml().document_element();
            settings.remove_child("w:updateFields");
            addedUpdateFields_ = false;
        }
    } else {
        pugi::xml_node settings = settingsXml().document_element();
        if (!settings.child("w:updateFields")) {
            addedUpdateFields_ = true;
            const char* successors[] = {"w:hdrShapeDefaults", "w:footnotePr", "w:endnotePr", "w:compat", "w:docVars",
                                        "w:rsids", "m:mathPr", "w:attachedSchema", "w:themeFontLang",
                                        "w:clrSchemeMapping", "w:doNotIncludeSubdocsInStats",
                                        "w:doNotAutoCompressPictures", "w:forceUpgrade", "w:captions",
                                        "w:readModeInkLockDown", "w:smartTagType", "w:shapeDefaults",
                                        "w:doNotEmbedSmartTags", "w:decimalSymbol", "w:listSeparator"};
            pugi::xml_node next;
            for (const char* s : successors)
                if ((next = settings.child(s)))
                    break;
            pugi::xml_node u = next ? settings.insert_child_before("w:updateFields", next) : settings.append_child("w:updateFields");
            u.append_attribute("w:val") = "true";
        }
    }
    writeNotes(false);
    writeNotes(true);
    for (auto& [part, hf] : headerFooters_) {
        pugi::xml_document out;
        out.reset(hf->xml);
        pugi::xml_node root = out.document_element();
        while (root.first_child())
            root.remove_child(root.first_child());
        writeStory(hf->story, 0, hf->story.length(), root);
        package_.setPart(part, xml::serialize(out));
    }
    if (settingsLoaded_)
        package_.setPart(settingsPart_, xml::serialize(settings_));
    if (stylesLoaded_)
        package_.setPart(stylesPart_, xml::serialize(styles_));
    if (coreLoaded_)
        package_.setPart(corePart_, xml::serialize(core_));
    if (appLoaded_)
        package_.setPart(appPart_, xml::serialize(app_));
    if (numberingLoaded_) {
        // Read for its numbers only, the part goes back as it came.
        const QByteArray now = xml::serialize(numbering_);
        pugi::xml_document before;
        if (!xml::parse(before, package_.part(numberingPart_)) || xml::serialize(before) != now)
            package_.setPart(numberingPart_, now);
    }
    linkRels_.clear();
    return package_.toBytes();
}

void DocumentModel::appendKept(pugi::xml_node parent, const QByteArray& raw, const QString& part)
{
    const pugi::xml_node before = parent.last_child();
    xml::appendRaw(parent, raw);
    if (!raw.contains("noteReference") && !raw.contains("w:bookmark"))
        return;
    const bool mainText = part == mainPart_;
    for (pugi::xml_node n = before ? before.next_sibling() : parent.first_child(); n; n = n.next_sibling()) {
        forEachElement(n, [&](pugi::xml_node e) {
            const bool footnote = is(e, "w:footnoteReference"), endnote = is(e, "w:endnoteReference");
            if ((footnote || endnote) && mainText) {
                const int k = endnote ? 1 : 0;
                auto [it, added] = keptNoteIds_[k].try_emplace(xml::attr(e, "w:id"), nextKeptNoteId_[k]);
                if (added)
                    ++nextKeptNoteId_[k];
                xml::setAttr(e, "w:id", QString::number(it->second));
            } else if (is(e, "w:bookmarkStart") || is(e, "w:bookmarkEnd")) {
                auto [it, added] = keptBookmarkIds_[part].try_emplace(xml::attr(e, "w:id"), nextBookmarkId_);
                if (added)
                    ++nextBookmarkId_;
                xml::setAttr(e, "w:id", QString::number(it->second));
            }
        });
    }
}

QString DocumentModel::partOf(const Story& story) const
{
    if (&story == &main_)
        return mainPart_;
    for (const NoteStory* ns : {footnotes_.get(), endnotes_.get()})
        if (ns && &ns->story == &story)
            return ns->part;
    for (const auto& [part, hf] : headerFooters_)
        if (&hf->story == &story)
            return part;
    return {};
}

QString DocumentModel::linkRelationship(const QString& part, const Hyperlink& link)
{
    auto key = [](const QString& target, bool external) { return (external ? QStringLiteral("E ") : QStringLiteral("I ")) + target; };
    auto it = linkRels_.find(part);
    if (it == linkRels_.end()) {
        LinkRels lr;
        for (const Relationship& r : package_.relationships(part)) {
            if (r.type != reltype::hyperlink)
                continue;
            const QString k = key(r.target, r.external);
            lr.targetById.insert(r.id, k);
            if (!lr.idByTarget.contains(k))
                lr.idByTarget.insert(k, r.id);
        }
        it = linkRels_.emplace(part, std::move(lr)).first;
    }
    LinkRels& lr = it->second;
    const QString k = key(link.target, link.external);
    const QString own = link.value("r:id");
    if (!own.isEmpty() && lr.targetById.value(own) == k)
        return own;
    if (auto found = lr.idByTarget.constFind(k); found != lr.idByTarget.constEnd())
        return *found;
    const QString id = package_.addRelationship(part, reltype::hyperlink, link.target, link.external);
    lr.targetById.insert(id, k);
    lr.idByTarget.insert(k, id);
    return id;
}

void DocumentModel::save(const QString& path)
{
    const QByteArray bytes = toBytes();
    Package::fromBytes(bytes, path);  // never write what cannot be read back
    Package::saveBytes(path, bytes);
}

// ---------------------------------------------------------------- parts kept as XML

quint64 DocumentModel::changeCount() const
{
    quint64 n = formatEdits + main_.editCount();
    if (footnotes_)
        n += footnotes_->story.editCount();
    if (endnotes_)
        n += endnotes_->story.editCount();
    for (const auto& [part, hf] : headerFooters_)
        n += hf->story.editCount();
    return n;
}

NoteStory& DocumentModel::notes(bool endnote)
{
    std::unique_ptr<NoteStory>& slot = endnote ? endnotes_ : footnotes_;
    if (!slot) {
        slot = std::make_unique<NoteStory>(endnote ? StoryType::Endnotes : StoryType::Footnotes);
        slot->story.append(QChar(ch::ParagraphMark), CharAttr{});
    }
    return *slot;
}

HeaderFooterStory* DocumentModel::headerFooter(const QString& part)
{
    auto it = headerFooters_.find(part);
    return it == headerFooters_.end() ? nullptr : it->second.get();
}

QString DocumentModel::addHeaderFooter(bool footer)
{
    int n = 1;
    QString part;
    do {
        part = QStringLiteral("word/%1%2.xml").arg(footer ? QStringLiteral("footer") : QStringLiteral("header")).arg(n++);
    } while (package_.hasPart(part) || headerFooters_.count(part));
    auto hf = std::make_unique<HeaderFooterStory>(footer ? StoryType::PrimaryFooter : StoryType::PrimaryHeader);
    hf->part = part;
    xml::parse(hf->xml, blank::headerFooter(footer));
    readStory(hf->xml.document_element(), hf->story);
    const QString type = footer ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml")
                                : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    package_.setPart(part, xml::serialize(hf->xml), type);
    headerFooters_.emplace(part, std::move(hf));
    return part;
}

pugi::xml_document& DocumentModel::xmlPart(pugi::xml_document& doc, bool& loaded, QString& partName,
                                           const QString& relType, const QString& defaultPart,
                                           const QString& contentType, const QByteArray& blankXml,
                                           bool fromPackageRoot)
{
    if (loaded)
        return doc;
    const QString source = fromPackageRoot ? QString() : mainPart_;
    auto rel = package_.relationshipByType(source, relType);
    if (rel && package_.hasPart(Package::resolveTarget(source, rel->target))) {
        partName = Package::resolveTarget(source, rel->target);
        parsePart(doc, partName, package_.part(partName));
    } else {
        partName = defaultPart;
        xml::parse(doc, blankXml);
        if (!rel)
            package_.addRelationship(source, relType, Package::relativeTarget(source, partName));
        package_.setPart(partName, blankXml, contentType);
    }
    loaded = true;
    return doc;
}

pugi::xml_document& DocumentModel::settingsXml()
{
    return xmlPart(settings_, settingsLoaded_, settingsPart_, reltype::settings, QStringLiteral("word/settings.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"),
                   blank::settings(), false);
}

pugi::xml_document& DocumentModel::stylesXml()
{
    return xmlPart(styles_, stylesLoaded_, stylesPart_, reltype::styles, QStringLiteral("word/styles.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"),
                   blank::styles(), false);
}

pugi::xml_document& DocumentModel::coreXml()
{
    return xmlPart(core_, coreLoaded_, corePart_, reltype::coreProperties, QStringLiteral("docProps/core.xml"),
                   QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"), blank::core(), true);
}

pugi::xml_document& DocumentModel::appXml()
{
    return xmlPart(app_, appLoaded_, appPart_, reltype::extendedProperties, QStringLiteral("docProps/app.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"), blank::app(),
                   true);
}

}  // namespace quillo::word::model
