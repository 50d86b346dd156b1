// Writing a document model back: each story serialised into its part's XML
// (runs, fields, bookmarks, notes, hyperlinks, kept XML and wrappers), the
// parts kept as XML put back, and the package saved.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/DanglingReferences.h"
#include "platform/word/model/DocumentModelXml.h"
#include "platform/word/model/Xml.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace quillo::word::model {

// The bookmarks and kept XML of a story sorted by position, so that the
// writer asks what stands at a position instead of walking all of them at
// every character. Entries at one position keep the order of the story's
// lists, which is the order they are written in.
struct DocumentModel::PositionIndex {
    using Entries = std::vector<std::pair<int, size_t>>;  // position, index in the story's list
    Entries starts, ends, inlineMarkers, blockMarkers, cellEndMarkers, rowMarkers;
    // By start, an outer wrapper before an inner one: inline, block (outside
    // tables, and inside a cell), among a row's cells and among a table's rows.
    Entries inlineWrappers, blockWrappers, cellWrappers, rowCellWrappers, tableRowWrappers;
    // The positions of the marks of the story's fields, ascending: a field
    // mark outside them belongs to no field and is not written.
    std::vector<int> fieldMarks;
    // Every position with a bookmark's start or end or inline kept XML,
    // ascending and each once: the inline writer looks for them only there.
    std::vector<int> itemPositions;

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
            Entries& e = l == Marker::Block       ? blockMarkers
                         : l == Marker::AfterCell ? cellEndMarkers
                         : l == Marker::InRow     ? rowMarkers
                                                  : inlineMarkers;
            e.emplace_back(markers[i].pos, i);
        }
        const std::vector<Wrapper>& wrappers = story.wrappers();
        for (size_t i = 0; i < wrappers.size(); ++i) {
            const Wrapper& w = wrappers[i];
            (w.level == Wrapper::Inline  ? inlineWrappers
             : w.level == Wrapper::Cells ? rowCellWrappers
             : w.level == Wrapper::Rows  ? tableRowWrappers
             : w.inCell                  ? cellWrappers
                                         : blockWrappers)
                .emplace_back(w.start, i);
        }
        for (Entries* e : {&starts, &ends, &inlineMarkers, &blockMarkers, &cellEndMarkers, &rowMarkers, &inlineWrappers,
                           &blockWrappers, &cellWrappers, &rowCellWrappers, &tableRowWrappers})
            std::sort(e->begin(), e->end());
        for (const FieldSpan& f : story.fields()) {
            fieldMarks.push_back(f.begin);
            if (f.separator >= 0)
                fieldMarks.push_back(f.separator);
            fieldMarks.push_back(f.end);
        }
        std::sort(fieldMarks.begin(), fieldMarks.end());
        for (const Entries* e : {&starts, &ends, &inlineMarkers})
            for (const auto& [pos, i] : *e)
                itemPositions.push_back(pos);
        std::sort(itemPositions.begin(), itemPositions.end());
        itemPositions.erase(std::unique(itemPositions.begin(), itemPositions.end()), itemPositions.end());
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
    // The first position after pos (where settle(pos) has just run) at which
    // settle would open or close a wrapper.
    int settledUntil() const
    {
        int until = next < list.size() ? list[next].first : std::numeric_limits<int>::max();
        if (!open.empty())
            until = std::min(until, top().end);
        return until;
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
                root.append_attribute("xmlns:r") =
                    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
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
    // The characters [from, to) of the story, all text of one run, into the run's text.
    void textSpan(int from, int to, quint32 format)
    {
        text(story.at(from), format);
        story.appendText(from + 1, to, pendingText);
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

    // Whether the character c with attributes a is written as text of its run.
    bool isText(QChar c, const CharAttr& a) const
    {
        return c.unicode() >= 0x20 && c.unicode() < 0xFFFE && !(c == QLatin1Char('(') && model.object(a.obj));
    }

    void write(int from, int end)
    {
        const std::vector<int>& items = index.itemPositions;
        auto nextItem = std::lower_bound(items.begin(), items.end(), from);
        for (int i = from; i < end; ++i) {
            if (nextItem != items.end() && *nextItem == i) {
                positionItems(i);
                ++nextItem;
            }
            if (wrappers)
                wrappers->settle(i);
            const QChar c = story.at(i);
            const CharAttr& a = story.attr(i);
            setLink(a.link);
            if (isText(c, a)) {
                // The text from i on that nothing comes between (a bookmark,
                // kept XML, a wrapper's edge, another run or link) goes in at once.
                int stop = nextItem != items.end() ? std::min(end, *nextItem) : end;
                if (wrappers)
                    stop = std::min(stop, wrappers->settledUntil());
                int j = i + 1;
                while (j < stop && isText(story.at(j), story.attr(j)) && story.attr(j).run == a.run &&
                       story.attr(j).link == a.link)
                    ++j;
                textSpan(i, j, a.run);
                i = j - 1;
                continue;
            }
            const Special* s = model.object(a.obj);
            switch (c.unicode()) {
            case ch::Tab:
                if (s)
                    raw(s->xml, a.run);
                else
                    element("w:tab", a.run);
                break;
            case ch::LineBreak:
                element("w:br", a.run);
                break;
            case ch::PageBreak:
                element("w:br", a.run, "w:type", "page");
                break;
            case ch::ColumnBreak:
                element("w:br", a.run, "w:type", "column");
                break;
            case ch::NonBreakingHyphen:
                element("w:noBreakHyphen", a.run);
                break;
            case ch::OptionalHyphen:
                element("w:softHyphen", a.run);
                break;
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
                const char* type = c == QChar(ch::FieldBegin)       ? "begin"
                                   : c == QChar(ch::FieldSeparator) ? "separate"
                                                                    : "end";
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
                    // A note's reference stands in a run of its own, as Word
                    // writes it: text in the same run would show as the mark.
                    closeRun();
                    raw(s->xml, a.run);
                    if (auto it = noteIds.find(a.obj); it != noteIds.end())
                        xml::setAttr(run.last_child(), "w:id", it->second);
                    closeRun();
                } else if (s) {
                    raw(s->xml, a.run);
                }
                break;
            default:
                if (s && (c.unicode() == ch::InlineObject || c.unicode() == ch::Annotation || c == QLatin1Char('(') ||
                          c.unicode() == ch::NoteSeparator || c.unicode() == ch::NoteContinuation)) {
                    raw(s->xml, a.run);
                } else if (c.unicode() < 0x20 &&
                           !(c.unicode() == ch::NoteSeparator || c.unicode() == ch::NoteContinuation)) {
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

// Writes the paragraphs and tables of a story into XML, one member per
// element: the blocks of a stretch (inside the block wrappers they stand
// in), a table, its rows and cells, a paragraph with its properties, and
// the paragraph's text through InlineWriter. What goes on from paragraph to
// paragraph (the bookmark ids given, the fields open, the inline wrappers
// carried into the next paragraph) is its state.
class StoryWriter {
public:
    using PositionIndex = DocumentModel::PositionIndex;

    // Writes [.., to) of story into part; the note references are written
    // with the ids noteIds gives them, the bookmarks numbered on from
    // nextBookmarkId.
    StoryWriter(DocumentModel& model, const Story& story, const PositionIndex& index, const QString& part, int from,
                int to, int& nextBookmarkId, const std::map<quint32, QString>& noteIds)
        : model(model), story(story), index(index), part(part), to(to), nextBookmarkId(nextBookmarkId),
          noteIds(noteIds), nextInlineWrapper(OpenWrappers::firstAt(index.inlineWrappers, from))
    {
    }

    // The paragraphs and tables of [pos, last] (the last paragraph's mark)
    // into base, in the block wrappers (of a table cell, when inCell) they
    // stand in; at the story's end (tail) the kept XML and the wrappers that
    // follow its last paragraph too. Answers the last paragraph written.
    pugi::xml_node writeBlocks(int pos, int last, pugi::xml_node base, bool inCell, bool tail)
    {
        size_t nextWrapper = OpenWrappers::firstAt(inCell ? index.cellWrappers : index.blockWrappers, pos);
        OpenWrappers ws(story, inCell ? index.cellWrappers : index.blockWrappers, base, nextWrapper);
        pugi::xml_node lastP;
        while (pos <= last) {
            if (!inCell && story.attr(pos).inTable) {
                ws.settle(pos);
                const int next = writeTable(pos, ws.container());
                pos = next > pos ? next : pos + 1;
                continue;
            }
            const int e = std::min(story.paragraphEnd(pos), last);
            writeKeptBlocks(ws, pos, e);
            ws.settle(pos);
            lastP = writeParagraph(pos, e, ws.container());
            pos = e + 1;
        }
        if (tail) {
            writeKeptBlocks(ws, last + 1, std::numeric_limits<int>::max());
            ws.settle(std::numeric_limits<int>::max());
        }
        ws.closeAll();
        return lastP;
    }

    // Bookmarks that end after the story's last mark close in its last
    // paragraph (the ids are keyed by address, so in the story's order).
    void closeBookmarksAfter(pugi::xml_node lastParagraph)
    {
        if (!lastParagraph)
            return;
        for (const auto& [b, id] : bookmarkIds)
            if (b->end >= to)
                lastParagraph.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
    }

private:
    DocumentModel& model;
    const Story& story;
    const PositionIndex& index;
    const QString& part;
    const int to;
    std::map<const Bookmark*, int> bookmarkIds;
    int& nextBookmarkId;
    std::vector<int> fieldStack;
    const std::map<quint32, QString>& noteIds;
    // Inline wrappers are written paragraph by paragraph: one that goes on
    // past a paragraph mark (text typed into it was split) is written again
    // around its text in the next paragraph.
    size_t nextInlineWrapper;
    std::vector<size_t> inlineCarry;

    // Kept block-level XML goes before the paragraph it stood before.
    void writeKeptBlocks(OpenWrappers& ws, int from, int upTo)
    {
        if (index.blockMarkers.empty())
            return;
        for (size_t i : PositionIndex::between(index.blockMarkers, from, upTo)) {
            ws.fit(from, story.markers()[i].depth);
            model.appendKept(ws.container(), story.markers()[i].xml, part);
        }
    }

    // ------------------------------------------------------------ paragraphs

    // The paragraph [pos, e], e its mark.
    pugi::xml_node writeParagraph(int pos, int e, pugi::xml_node parent)
    {
        pugi::xml_node p = parent.append_child("w:p");
        writeParagraphProperties(story.attr(e), p);
        writeParagraphText(pos, e, p);
        return p;
    }

    void writeParagraphProperties(const CharAttr& mark, pugi::xml_node p)
    {
        const ParaFormat& pf = model.paraFormats.at(mark.para);
        const RunFormat& mr = model.runFormats.at(mark.run);
        const Special* sect = mark.sectionMark ? model.object(mark.obj) : nullptr;
        if (pf.isEmpty() && mr.isEmpty() && !sect)
            return;
        pugi::xml_node pPr = p.append_child("w:pPr");
        pf.writeTo(pPr);
        // The mark's w:rPr and the section's w:sectPr follow the
        // paragraph's own properties; a tracked change of them (w:pPrChange) comes last.
        const pugi::xml_node change = pPr.child("w:pPrChange");
        auto place = [&](const char* name) {
            return change ? pPr.insert_child_before(name, change) : pPr.append_child(name);
        };
        if (!mr.isEmpty())
            mr.writeTo(place("w:rPr"));
        if (sect) {
            pugi::xml_node s = place("w:sectPr");
            writeAttrs(s, sect->sectionAttrs);
            sect->section.writeTo(s);
        }
    }

    // The text of [pos, e) in the inline wrappers around it.
    void writeParagraphText(int pos, int e, pugi::xml_node p)
    {
        InlineWriter w(model, story, index, p, bookmarkIds, nextBookmarkId, fieldStack, noteIds);
        w.part = part;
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
        if (!w.wrappers)
            return;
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

    // ------------------------------------------------------------ tables

    // Whether position i is the mark of a cell or a row (by kind).
    bool isMark(int i, Special::Kind kind) const
    {
        if (story.at(i) != QChar(ch::CellMark))
            return false;
        const Special* s = model.object(story.attr(i).obj);
        return s && s->kind == kind;
    }
    static void writeAttrs(pugi::xml_node n, const std::vector<std::pair<QByteArray, QString>>& attrs)
    {
        for (const auto& [name, v] : attrs)
            n.append_attribute(name.constData()) = v.toUtf8().constData();
    }

    // The table whose first row begins at pos, its rows in the wrappers they
    // stand in; answers the position after it.
    int writeTable(int pos, pugi::xml_node parent)
    {
        pugi::xml_node tbl = parent.append_child("w:tbl");
        size_t nextWrapper = OpenWrappers::firstAt(index.tableRowWrappers, pos);
        OpenWrappers ws(story, index.tableRowWrappers, tbl, nextWrapper);
        bool firstRow = true;
        while (pos < to && story.attr(pos).inTable) {
            int rowEnd = pos;
            while (rowEnd < to && !isMark(rowEnd, Special::Row))
                ++rowEnd;
            if (rowEnd >= to)
                break;
            const Special* row = model.object(story.attr(rowEnd).obj);
            if (!firstRow && row->tableStart)
                break;
            if (firstRow)
                writeTableStart(*row, tbl);
            ws.settle(pos);
            writeRow(pos, rowEnd, *row, ws.container());
            pos = rowEnd + 1;
            firstRow = false;
        }
        ws.closeAll();
        return pos;
    }

    // What a table's first row holds of the table: its properties, grid and kept XML.
    void writeTableStart(const Special& row, pugi::xml_node tbl)
    {
        row.tableProps.writeTo(tbl.append_child("w:tblPr"));
        if (!row.grid.isEmpty())
            xml::appendRaw(tbl, row.grid);
        else
            tbl.append_child("w:tblGrid");
        if (!row.xml.isEmpty())
            model.appendKept(tbl, row.xml, part);
    }

    // The row [pos, rowEnd], rowEnd its row mark, its cells in the wrappers
    // they stand in.
    void writeRow(int pos, int rowEnd, const Special& row, pugi::xml_node tbl)
    {
        pugi::xml_node tr = tbl.append_child("w:tr");
        writeAttrs(tr, row.sectionAttrs);
        if (!row.extraXml.isEmpty())
            xml::appendRaw(tr, row.extraXml);
        if (!row.props.isEmpty())
            row.props.writeTo(tr.append_child("w:trPr"));
        size_t nextWrapper = OpenWrappers::firstAt(index.rowCellWrappers, pos);
        OpenWrappers ws(story, index.rowCellWrappers, tr, nextWrapper);
        auto keptAt = [&](int from, int upTo) {
            for (size_t i : PositionIndex::between(index.rowMarkers, from, upTo)) {
                ws.fit(from, story.markers()[i].depth);
                model.appendKept(ws.container(), story.markers()[i].xml, part);
            }
        };
        int p = pos;
        while (p < rowEnd) {
            int cellEnd = p;
            while (cellEnd < rowEnd && !isMark(cellEnd, Special::Cell))
                ++cellEnd;
            // Kept XML among the row's cells stands before the cell it preceded.
            keptAt(p, std::min(cellEnd, rowEnd - 1));
            ws.settle(p);
            writeCell(p, cellEnd, rowEnd, ws.container());
            p = cellEnd + 1;
        }
        keptAt(rowEnd, rowEnd);
        ws.closeAll();
        if (!holdsThroughWrappers(tr, "w:tc"))
            tr.append_child("w:tc").append_child("w:p");
    }

    // The cell [p, cellEnd] of a row ending at rowEnd; cellEnd is its cell
    // mark, or rowEnd where the row's last cell has none.
    void writeCell(int p, int cellEnd, int rowEnd, pugi::xml_node tr)
    {
        pugi::xml_node tc = tr.append_child("w:tc");
        const Special* cell = cellEnd < rowEnd ? model.object(story.attr(cellEnd).obj) : nullptr;
        if (cell) {
            writeAttrs(tc, cell->sectionAttrs);
            if (!cell->props.isEmpty())
                cell->props.writeTo(tc.append_child("w:tcPr"));
        }
        const int last = cellEnd < rowEnd ? cellEnd : rowEnd - 1;
        writeBlocks(p, last, tc, true, false);
        if (!holdsThroughWrappers(tc, "w:p"))
            tc.append_child("w:p");
        if (cell)
            for (size_t i : PositionIndex::between(index.cellEndMarkers, p, cellEnd))
                model.appendKept(tc, story.markers()[i].xml, part);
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
    const std::map<quint32, QString> noteIds = &story == &main_ ? numberNoteReferences() : std::map<quint32, QString>();
    StoryWriter writer(*this, story, index, storyPart, from, to, nextBookmarkId_, noteIds);
    writer.closeBookmarksAfter(writer.writeBlocks(from, to - 1, container, false, to == story.length()));
}

std::map<quint32, QString> DocumentModel::numberNoteReferences()
{
    // Note references are numbered by their order in the main text, after
    // the ids the notes' separators take.
    std::map<quint32, QString> noteIds;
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
    for (int i = main_.indexOf(QChar(ch::NoteReference), 0); i >= 0;
         i = main_.indexOf(QChar(ch::NoteReference), i + 1)) {
        const Special* s = object(main_.attr(i).obj);
        if (s && s->kind == Special::NoteReference)
            noteIds[main_.attr(i).obj] = QString::number(nextId[s->endnote ? 1 : 0]++);
    }
    // References in kept XML are numbered on as they are written (appendKept).
    for (int k = 0; k < 2; ++k) {
        keptNoteIds_[k].clear();
        nextKeptNoteId_[k] = nextId[k];
    }
    return noteIds;
}

void DocumentModel::writeNotes(bool endnote)
{
    std::unique_ptr<NoteStory>& ns = endnote ? endnotes_ : footnotes_;
    if (!ns)
        return;
    const char* tag = endnote ? "w:endnote" : "w:footnote";
    // Notes made and all taken back before they were ever saved (an undo):
    // the file gets no part for them.
    if (ns->part.isEmpty() && ns->story.noteStarts().empty() && ns->keptNotes.empty())
        return;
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
    const PositionList& starts = ns->story.noteStarts();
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
    const QString type =
        endnote ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml")
                : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml");
    package_.setPart(ns->part, writtenPart(package_, ns->part, out, hasCommentsPart(package_, mainPart_)), type);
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
    const bool comments = hasCommentsPart(package_, mainPart_);
    package_.setPart(mainPart_, writtenPart(package_, mainPart_, document, comments));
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
            pugi::xml_node u = settingsChild("w:updateFields");
            u.append_attribute("w:val") = "true";
        }
    }
    // Settings that lost relationships as the file was read are written anew,
    // without the uses of those relationships (a template's, a data source's).
    if (!settingsLoaded_) {
        const auto rel = package_.relationshipByType(mainPart_, reltype::settings);
        if (rel && package_.relationshipsChanged(Package::resolveTarget(mainPart_, rel->target)))
            settingsXml();
    }
    writeNotes(false);
    writeNotes(true);
    for (auto& [part, hf] : headerFooters_) {
        // A part an undo took back (made after the state it put back) is no
        // longer in the package, and no section refers to it: it stays out.
        if (!package_.hasPart(part))
            continue;
        pugi::xml_document out;
        out.reset(hf->xml);
        pugi::xml_node root = out.document_element();
        while (root.first_child())
            root.remove_child(root.first_child());
        writeStory(hf->story, 0, hf->story.length(), root);
        // A part that ended in a table ends in it again: the empty paragraph
        // its final mark writes would take a line of the default spacing.
        const pugi::xml_node last = root.last_child();
        if (hf->endsInTable && is(last, "w:p") && !last.first_child() && !last.first_attribute() &&
            is(last.previous_sibling(), "w:tbl"))
            root.remove_child(last);
        package_.setPart(part, writtenPart(package_, part, out, comments));
    }
    if (settingsLoaded_)
        package_.setPart(settingsPart_, writtenPart(package_, settingsPart_, settings_, true));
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
    auto key = [](const QString& target, bool external) {
        return (external ? QStringLiteral("E ") : QStringLiteral("I ")) + target;
    };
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

}  // namespace quillo::word::model
