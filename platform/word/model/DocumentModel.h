#pragma once
// The document model: the stories of a document with their formatting tables,
// over the package the document came from. The main text, the notes and the
// headers and footers are read into stories; styles, settings (document
// variables) and properties stay XML and are read and written in place, as
// python-docx does, so everything the engine does not model survives a save.
#include "platform/word/model/GapVector.h"
#include "platform/word/model/PropertyBag.h"
#include "platform/word/model/ReadBudget.h"
#include "platform/word/model/Story.h"
#include "platform/word/package/Package.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <pugixml.hpp>

namespace quillo::word::model {

// Equal values share one index; index 0 is the empty value.
template <class T>
class Interner {
public:
    Interner() { intern(T()); }
    quint32 intern(const T& v)
    {
        const QByteArray k = v.key();
        auto it = index_.constFind(k);
        if (it != index_.constEnd())
            return *it;
        items_.push_back(v);
        const quint32 i = quint32(items_.size() - 1);
        index_.insert(k, i);
        return i;
    }
    const T& at(quint32 i) const { return items_[i < items_.size() ? i : 0]; }
    size_t size() const { return items_.size(); }
    // Whether this table holds other's entries at other's indexes (and
    // perhaps more after them): entries are only ever added at the end.
    bool extends(const Interner& other) const
    {
        return other.items_.size() <= items_.size() &&
               std::equal(other.items_.begin(), other.items_.end(), items_.begin());
    }

private:
    std::vector<T> items_;
    QHash<QByteArray, quint32> index_;
};

struct RunFormat : PropertyBag {
    RunFormat() : PropertyBag(PropKind::Run) {}
    RunFormat(const PropertyBag& b) : PropertyBag(b) {}
};
struct ParaFormat : PropertyBag {
    ParaFormat() : PropertyBag(PropKind::Paragraph) {}
    ParaFormat(const PropertyBag& b) : PropertyBag(b) {}
};

// The attributes of a w:hyperlink element (r:id, w:anchor, ...) and the
// address its relationship points to. A relationship id only means something
// in the relationships of the part a story is kept in (document.xml,
// header1.xml, footnotes.xml, ...), so the model keeps the address itself:
// it is resolved when a story is read, and a relationship of the story's own
// part is found or made for it when the story is written (r:id is then only
// the id the link had, reused where it still fits).
struct Hyperlink {
    std::vector<std::pair<QByteArray, QString>> attrs;
    QString target;        // the relationship's target; empty when the link has none
    bool external = true;  // TargetMode="External", as links to addresses are
    bool operator==(const Hyperlink&) const = default;
    QByteArray key() const
    {
        QByteArray k;
        for (const auto& [n, v] : attrs)
            k += n + '=' + v.toUtf8() + '\n';
        if (!target.isEmpty())
            k += (external ? "->" : "=>") + target.toUtf8();
        return k;
    }
    QString value(const char* name) const
    {
        for (const auto& [n, v] : attrs)
            if (n == name)
                return v;
        return {};
    }
};

// What the file says about a special character.
struct Special {
    enum Kind { FieldChar, NoteReference, NoteMark, InlineObject, Section, Cell, Row };
    Special() = default;
    Special(Kind k, QByteArray x) : kind(k), xml(std::move(x)) {}
    Kind kind = InlineObject;
    QByteArray xml;  // the element as written: w:fldChar, w:footnoteReference, w:drawing, ...
    bool endnote = false;
    // On a field's begin mark: the program asked for the field's result and
    // the engine could not compute it, so a save asks Word to update fields.
    bool staleResult = false;
    PropertyBag section{PropKind::Section};                    // a section's w:sectPr
    std::vector<std::pair<QByteArray, QString>> sectionAttrs;  // attributes of w:sectPr
    // Tables: a cell mark holds the cell's w:tcPr; a row mark the row's
    // w:trPr and, on a table's first row, the table's w:tblPr and w:tblGrid.
    PropertyBag props{PropKind::TableCell};
    bool tableStart = false;
    PropertyBag tableProps{PropKind::Table};
    QByteArray grid;      // the w:tblGrid element as written
    QByteArray extraXml;  // other children kept as written (w:tblPrEx, ...)
    // On a table's first row: the key of the table's text (tableTextKey) when
    // its widths were last set, read from the file or fitted to the contents.
    // An auto-fit table keeps its widths on save while its text keeps this key.
    size_t fittedText = 0;
    // On a table's first row: the file gave the table its grid. Its widths
    // are the file's (in the file's units) whatever is typed into it: a
    // reader fits an auto-fit table when it lays it out, and saving writes
    // back what was read.
    bool widthsFromFile = false;
    // A member added here is one more that an undo compares (Snapshot.cpp).
};

// A key of the text of [from, to) of a story, for telling whether a table's
// text changed since its widths were set: "a\ab\a\a" and "ab\a\a" differ.
inline size_t tableTextKey(const Story& story, int from, int to)
{
    QString text;
    story.appendText(from, to, text);
    return size_t(qHash(text, 0x9e37u)) | 1u;  // never 0, which means "not set"
}

// The attributes of each note other than its id, in note order; nearly
// every note has none. The list counts the notes that have some, so that
// two lists of notes without any compare, and one is made like the other,
// by their lengths alone: an undo of one note among a thousand then adds or
// removes one empty entry rather than copying the thousand.
class NoteAttributes {
public:
    using Attrs = std::vector<std::pair<QByteArray, QString>>;
    size_t size() const { return list_.size(); }
    const Attrs& operator[](size_t i) const { return list_[i]; }
    void clear()
    {
        list_.clear();
        withAttrs_ = 0;
    }
    void push_back(Attrs a) { insert(size(), std::move(a)); }
    void emplace_back() { insert(size(), {}); }
    void insert(size_t i, Attrs a)
    {
        withAttrs_ += a.empty() ? 0 : 1;
        list_.insert(i, std::move(a));
    }
    void erase(size_t i)
    {
        if (i >= size())
            return;
        withAttrs_ -= list_[i].empty() ? 0 : 1;
        list_.erase(i);
    }
    bool operator==(const NoteAttributes& other) const
    {
        if (size() != other.size() || withAttrs_ != other.withAttrs_)
            return false;
        for (size_t i = 0; withAttrs_ > 0 && i < size(); ++i)
            if (list_[i] != other.list_[i])
                return false;
        return true;
    }
    // Makes this list read as other does.
    void assign(const NoteAttributes& other)
    {
        if (withAttrs_ != 0 || other.withAttrs_ != 0) {
            if (!(*this == other))
                *this = other;
            return;
        }
        // Empty entries only: the length is all there is to put right,
        // done where the list keeps its gap.
        while (size() > other.size())
            list_.erase(std::min(list_.gapStart(), size() - 1));
        while (size() < other.size())
            list_.insert(list_.gapStart(), {});
    }

private:
    GapVector<Attrs> list_;
    size_t withAttrs_ = 0;  // entries that are not empty
};

// One note story (footnotes or endnotes) with the part it is kept in.
struct NoteStory {
    Story story;
    QString part;
    pugi::xml_document xml;              // the part; notes are rebuilt on save
    std::vector<QByteArray> separators;  // separator notes, kept as written
    NoteAttributes noteAttrs;            // extra attributes per note
    // Notes referred to only from XML the engine keeps unmodelled (a deleted
    // revision, a nested table), by their id in the file, as written.
    std::map<QString, QByteArray> keptNotes;
    explicit NoteStory(StoryType t) : story(t) {}
};

struct HeaderFooterStory {
    Story story;
    QString part;
    pugi::xml_document xml;
    // The part ended in a table (w:tbl, then no w:p): the story's final mark
    // was added as it was read, and is written only when it holds something.
    bool endsInTable = false;
    explicit HeaderFooterStory(StoryType t) : story(t) {}
};

class DocumentModel {
public:
    // A new document from the engine's built-in blank.
    static std::unique_ptr<DocumentModel> blank();
    // Reads a .docx; throws a Word error naming the file and the fault, also
    // when the file is past the limits (a part too large once read, elements
    // nested too deep).
    static std::unique_ptr<DocumentModel> open(const QString& path, const ReadLimits& limits = {});
    static std::unique_ptr<DocumentModel> fromBytes(const QByteArray& bytes, const QString& fileName,
                                                    const ReadLimits& limits = {});

    // Writes the model back into its parts, then the package atomically to path.
    void save(const QString& path);
    QByteArray toBytes();

    Story& main() { return main_; }
    const Story& main() const { return main_; }
    NoteStory& footnotes() { return notes(false); }
    NoteStory& endnotes() { return notes(true); }
    NoteStory& notes(bool endnote);
    bool hasNotes(bool endnote) const { return bool(endnote ? endnotes_ : footnotes_); }
    HeaderFooterStory* headerFooter(const QString& part);
    // A new, empty header or footer part; answers its part name.
    QString addHeaderFooter(bool footer);

    Package& package() { return package_; }
    const QString& mainPart() const { return mainPart_; }

    Interner<RunFormat> runFormats;
    Interner<ParaFormat> paraFormats;
    Interner<Hyperlink> hyperlinks;
    // The objects of the special characters (index 0 means none). Each
    // change of one goes through addObject or the writable object(), which
    // mark its block as changed since the last undo point: putting an undo
    // point back then reads only the blocks that changed (Snapshot.cpp).
    // Readers use object(), which marks nothing.
    size_t objectCount() const { return objects_.size(); }
    quint32 addObject(Special s)
    {
        if (budget_)
            budget_->charge(qint64(sizeof(Special)) + s.xml.size());
        objectChanged(objects_.size());
        objects_.push_back(std::move(s));
        return quint32(objects_.size() - 1);
    }
    const Special* object(quint32 i) const { return i && i < objects_.size() ? &objects_[i] : nullptr; }
    Special* editObject(quint32 i)
    {
        if (!i || i >= objects_.size())
            return nullptr;
        objectChanged(i);
        return &objects_[i];
    }

    // Effective properties of styles (base chain merged), the document's
    // default run and paragraph properties (w:docDefaults) and the id of the
    // default paragraph style, cleared whenever the styles part changes.
    std::map<QString, PropertyBag> styleRunCache, styleParaCache;
    std::optional<PropertyBag> defaultRunCache, defaultParaCache;
    std::optional<QString> defaultParagraphStyleCache;
    // The effective run properties of a run format (an index into
    // runFormats, whose entries never change) in a paragraph of a style:
    // defaults, paragraph style, character style and the run's own.
    std::map<std::pair<quint32, QString>, PropertyBag> effectiveRunCache;
    // The same entries by the run format and the paragraph format (an index
    // into paraFormats, whose entries never change either), which name the
    // paragraph's style: a walk over many runs finds each pair's properties
    // without reading the style's id. Cleared with the map it points into.
    QHash<quint64, const PropertyBag*> effectiveRunByFormats;
    // Whether those properties are italic (bit 0) and underlined (bit 1), by
    // the same two formats, for the searches for decorated text. Cleared
    // with them.
    QHash<quint64, quint8> decorationByFormats;
    // The w:style elements by their w:styleId (the first of a repeated id),
    // listed when first asked for after a change of the styles part.
    QHash<QByteArray, pugi::xml_node> styleIdCache;
    bool styleIdsCached = false;
    void stylesChanged()
    {
        styleIdCache.clear();
        styleIdsCached = false;
        effectiveRunCache.clear();
        effectiveRunByFormats.clear();
        decorationByFormats.clear();
        styleRunCache.clear();
        styleParaCache.clear();
        defaultRunCache.reset();
        defaultParaCache.reset();
        defaultParagraphStyleCache.reset();
        ++formatEdits;
        ++styleEdits;
    }
    // Changes of the styles part (also a snapshot put back, which may bring
    // other run formats): what a run format means in a paragraph stays the
    // same while this does.
    quint64 styleEdits = 0;
    // This model among all the models of the run: a copy gets a number of
    // its own, as its tables may then grow apart from the original's.
    struct Serial {
        quint64 value;
        Serial();
        Serial(const Serial&) : Serial() {}
        Serial& operator=(const Serial&) { return *this; }
    } serial;
    // Changes outside the stories' text (formats, styles, variables, properties).
    quint64 formatEdits = 0;
    // The list numbers last computed (see Numbering.cpp).
    std::shared_ptr<void> numberingCache;
    // The document variables as last read, sorted and indexed (see
    // om/Variables.cpp); it holds while settingsEdits stays the same.
    std::shared_ptr<void> variablesCache;
    // Changes of the settings part made other than through the variables'
    // own writes (a snapshot put back parses it anew): what the index of
    // the variables must be made again after.
    quint64 settingsEdits = 0;
    // Set when a field result was computed without the pages it needs (a
    // table of contents without a layout): the saved file asks Word to
    // refresh its fields.
    bool estimatedFieldResults = false;
    quint64 changeCount() const;

    // XML parts kept as XML; each is created when first needed.
    pugi::xml_document& settingsXml();
    // The settings element `name` (w:updateFields, w:footnotePr, w:endnotePr
    // or w:docVars), made at its place in the settings schema's order when
    // the part has none.
    pugi::xml_node settingsChild(const char* name);
    pugi::xml_document& stylesXml();
    pugi::xml_document& coreXml();
    pugi::xml_document& appXml();
    // Whether the program left a field it could not update (a result asked
    // for and not computed, or computed without its pages): the saved file
    // then asks Word to update fields on opening (FieldCodes.cpp). Fields the
    // program never asked about keep their results as the file had them.
    bool fieldsNeedRefresh() const;
    // The numbering part (list definitions); nullptr when the document has
    // none and create is false (see Numbering.cpp).
    pugi::xml_document* numberingXml(bool create);

    // Reads one story out of a container element (w:body, w:hdr, a note);
    // part is the part it is kept in (the main part when empty), whose
    // relationships its links' ids refer to.
    void readStory(const pugi::xml_node& container, Story& story, const QString& part = {});
    // Writes the paragraphs of story [from, to) into container.
    void writeStory(const Story& story, int from, int to, pugi::xml_node container);
    struct PositionIndex;
    // Appends XML kept unmodelled to parent, renumbering the bookmark and
    // note ids in it the way the save renumbers the modelled ones, so that
    // they stay unique and keep pointing at their notes.
    void appendKept(pugi::xml_node parent, const QByteArray& xml, const QString& part);
    // The part a story is kept in (empty for a note story not yet saved).
    QString partOf(const Story& story) const;
    // The id of a hyperlink relationship of part for link's target: the
    // link's own r:id where that still names its target in part, else an
    // existing relationship to the same target, else a new one.
    QString linkRelationship(const QString& part, const Hyperlink& link);

    // The positions in the main text of the references of the footnotes (or
    // of the endnotes), in order; kept until the main text changes (Edit.cpp).
    const PositionList& noteReferences(bool endnote);
    // [from, to) was just removed from the main text, which was at
    // structureEditCount() editsBefore before: the note references kept for
    // that text follow the removal rather than being read again.
    void mainTextRemoved(int from, int to, quint64 editsBefore);

    // Undo points (Snapshot.cpp): the document's content as it is now, and
    // putting it back; the stories stay the same objects, so ranges on them
    // keep working (their positions are kept inside the restored text).
    struct State;
    // The edit counts of the stories and of the formats at one moment.
    struct EditMarks {
        quint64 formatEdits = 0;
        std::vector<std::pair<const Story*, quint64>> stories;
        quint64 of(const Story& story) const;
    };
    EditMarks editMarks() const;
    // Saving reads the styles and list definitions of the file first, so
    // that two states compare by what they hold rather than by whether a
    // reader had asked for those parts yet.
    std::shared_ptr<const State> saveState();
    // Puts a state back. The document may say which state it reads as now
    // (`current`, since the edit counts `currentAt`) and when it last read
    // as `state` (`stateAt`): then only what differs between the two is put
    // back, each story's stretch found from the changes kept since, and the
    // formats and styles, when the same, are left as they are.
    void restoreState(const State& state, const State* current = nullptr, const EditMarks* currentAt = nullptr,
                      const EditMarks* stateAt = nullptr);

private:
    DocumentModel() = default;
    // Reads a story's XML, one member per element (DocumentModelRead.cpp).
    class StoryReader;
    void load(const QString& fileName);
    void readNotes(bool endnote);
    // Parses a part of the file, charged to the budget of the read in
    // progress (or, for a part read later, to one of its own); refuses it
    // when it is damaged or nests deeper than the limits allow.
    // Parses a part, charged to the read's budget (or, when charged is false
    // or no read is on, to a budget of its own); throws when it is missing,
    // damaged or nested too deep.
    void parsePart(pugi::xml_document& doc, const QString& part, const QByteArray& bytes, bool charged = true);
    void writeNotes(bool endnote);
    void writeStory(const Story& story, int from, int to, pugi::xml_node container, const PositionIndex& index);
    // The ids the main text's note references are written with, numbered in
    // their order after the notes' separators; the references in kept XML
    // are numbered on from there as they are written.
    std::map<quint32, QString> numberNoteReferences();
    pugi::xml_document& xmlPart(pugi::xml_document& doc, bool& loaded, QString& partName, const QString& relType,
                                const QString& defaultPart, const QString& contentType, const QByteArray& blankXml,
                                bool fromPackageRoot);

    // Hyperlink relationships by part while a save runs (linkRelationship):
    // the id of each target and the target of each id.
    struct LinkRels {
        QHash<QString, QString> idByTarget, targetById;
    };
    std::map<QString, LinkRels> linkRels_;
    // Bookmark ids of one save, counted on across every part: Word wants a
    // bookmark's id unique in the whole document, not just in its part.
    int nextBookmarkId_ = 0;
    // The ids kept XML's bookmarks (by part) and note references (footnotes,
    // endnotes) get in one save, by their ids in the file.
    std::map<QString, std::map<QString, int>> keptBookmarkIds_;
    std::map<QString, int> keptNoteIds_[2];
    int nextKeptNoteId_[2] = {1, 1};
    // Whether the w:updateFields of the settings is the one a save added.
    bool addedUpdateFields_ = false;

    struct NoteReferences {
        quint64 at = ~quint64(0);
        PositionList positions[2];  // footnotes, endnotes
    };
    NoteReferences noteReferences_;

    ReadLimits limits_;
    ReadBudget* budget_ = nullptr;  // while load() runs
    Package package_;
    QString mainPart_;
    QString fileName_;
    pugi::xml_document documentXml_;
    Story main_{StoryType::MainText};
    std::vector<Special> objects_ = std::vector<Special>(1);
    // The objects in blocks of kObjectBlock, each as the last undo point
    // saved or put back: a block not marked changed since holds what
    // objects_ holds there, and undo points share the blocks that did not
    // change, so that the same block (the same pointer) proves the same
    // objects.
    static constexpr size_t kObjectBlock = 32;
    std::vector<std::shared_ptr<const std::vector<Special>>> objectBlocks_;
    std::vector<char> objectBlockChanged_;
    void objectChanged(size_t i)
    {
        const size_t block = i / kObjectBlock;
        if (block < objectBlockChanged_.size())
            objectBlockChanged_[block] = 1;
    }
    std::unique_ptr<NoteStory> footnotes_;
    std::unique_ptr<NoteStory> endnotes_;
    std::map<QString, std::unique_ptr<HeaderFooterStory>> headerFooters_;
    pugi::xml_document settings_, styles_, core_, app_, numbering_;
    bool settingsLoaded_ = false, stylesLoaded_ = false, coreLoaded_ = false, appLoaded_ = false,
         numberingLoaded_ = false;
    QString settingsPart_, stylesPart_, corePart_, appPart_, numberingPart_;
};

}  // namespace quillo::word::model
