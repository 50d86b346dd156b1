// Undo points of a document: copies of its stories (which share the text
// and its attributes with the document's until either changes), objects,
// formats, XML parts and package, put back in place so the objects that
// point to stories stay valid.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/Xml.h"

#include <algorithm>

namespace quillo::word::model {

bool Story::changedStretchSince(quint64 since, int& from, int& to) const
{
    from = to = 0;
    if (since == edits_)
        return true;
    if (since > edits_ || since < keptChangesFrom_)
        return false;
    auto c = std::upper_bound(changes_.begin(), changes_.end(), since,
                              [](quint64 at, const Change& change) { return at < change.at; });
    bool any = false;
    for (; c != changes_.end(); ++c) {
        if (c->from < 0)
            return false;
        if (c->from == c->to && c->inserted == 0)
            continue;  // bookmarks only
        // [c->from, c->to) became c->inserted characters: the stretch grows
        // to hold them, and its end moves with the text after the change.
        const int put = c->from + c->inserted;
        if (!any) {
            from = c->from;
            to = put;
            any = true;
            continue;
        }
        const int shift = c->inserted - (c->to - c->from);
        const int end = to <= c->from ? to : to >= c->to ? to + shift : put;
        from = std::min(from, c->from);
        to = std::max(end, put);
    }
    return true;
}

bool Story::changedStretchesSince(quint64 since, std::vector<Stretch>& out) const
{
    out.clear();
    const auto after = changesAfter(since);
    if (!after)
        return false;
    for (auto c = *after; c != changes_.end(); ++c) {
        if (c->from < 0)
            return false;
        if (c->from == c->to && c->inserted == 0)
            continue;  // bookmarks only
        // [c->from, c->to) of the text then became c->inserted characters:
        // the stretches it meets or touches become one with it.
        const int shift = c->inserted - (c->to - c->from);
        auto first = std::find_if(out.begin(), out.end(), [&](const Stretch& s) { return s.to >= c->from; });
        auto last = first;
        int from = c->from, to = c->to, covered = 0, was = 0;
        for (; last != out.end() && last->from <= c->to; ++last) {
            from = std::min(from, last->from);
            to = std::max(to, last->to);
            covered += last->to - last->from;
            was += last->was;
        }
        // The text the merged stretch spans that no stretch held read then as now.
        was += (to - from) - covered;
        const Stretch merged{from, to + shift, was};
        for (auto after = last; after != out.end(); ++after) {
            after->from += shift;
            after->to += shift;
        }
        const auto at = out.erase(first, last);
        out.insert(at, merged);
    }
    return true;
}

bool Story::replaceStretch(const Story& other, int from, int to, int otherTo)
{
    const int putTo = otherTo >= 0 ? otherTo : to - length() + other.length();
    bool fieldMarks = false;
    auto findMarks = [&fieldMarks](int, const QChar* text, CharAttrs, int count) {
        fieldMarks = fieldMarks || std::any_of(text, text + count, isFieldMark);
        return !fieldMarks;
    };
    forEachPiece(from, to, findMarks);
    other.forEachPiece(from, putTo, findMarks);
    // The stretch goes into the gap, and what replaces it comes out of it.
    if (to > from) {
        moveGapTo(from);
        gapLength_ += size_t(to - from);
        index_.removed(from, to);
    }
    if (putTo > from) {
        QString text;
        other.appendText(from, putTo, text);
        // Other's ids, in this story's table (the same table when other is
        // an undo point of this story or this one of other).
        std::vector<quint32> ids;
        ids.reserve(size_t(putTo - from));
        const bool sameTable = table_ == other.table_;
        other.forEachPiece(from, putTo, [&](int, const QChar*, CharAttrs a, int count) {
            if (sameTable) {
                ids.insert(ids.end(), a.ids(), a.ids() + count);
            } else {
                for (int i = 0; i < count; ++i)
                    ids.push_back(table_->intern(a[i]));
            }
            return true;
        });
        putText(from, text, ids.data());
    }
    return fieldMarks;
}

void Story::assignContent(const Story& other, quint64 readAs)
{
    other.settleKept();
    settleKept();
    const int oldLength = length(), newLength = other.length();
    if (oldLength == 0) {
        // A story made to hold a copy (an undo point). It shares other's
        // text, ids and table rather than copying them: an undo point of a
        // document no one edits after it costs nothing, and the first edit
        // after it copies 6 bytes a character (the text and the ids) where
        // copying the characters with their attributes took 18.
        other.closeGap();
        closeGap();
        text_ = other.text_;
        ids_ = other.ids_;
        table_ = other.table_;
        bookmarks_ = other.bookmarks_;
        markers_ = other.markers_;
        wrappers_ = other.wrappers_;
        noteStarts_ = other.noteStarts_;
        changedAnywhere();
        structureChanged();
        return;
    }
    // Attributes compare by id within one table, else by what they hold.
    const bool sameTable = table_ == other.table_;
    auto sameAttr = [&](quint32 a, quint32 b) { return sameTable ? a == b : (*table_)[a] == (*other.table_)[b]; };
    auto same = [&](int a, int b) { return at(a) == other.at(b) && sameAttr(attrId(a), other.attrId(b)); };
    // The stretches put back: [from, to) here became [from, newTo) of other.
    struct Put {
        int from, to, newTo;
    };
    std::vector<Put> put;
    bool fieldMarks = false;
    // Changes far apart (a note's reference in the text and its entry at the
    // end) are put back each on its own, so that the text between them,
    // which reads as it did, counts as unchanged for those who read it.
    std::vector<Stretch> stretches;
    bool apart = readAs != kNoEditCount && changedStretchesSince(readAs, stretches) && stretches.size() > 1;
    if (apart) {
        qint64 was = oldLength;
        for (const Stretch& st : stretches)
            was += st.was - (st.to - st.from);
        apart = was == newLength && stretches.back().to <= oldLength;
    }
    if (apart) {
        // From the first on: the text before each then reads as other's.
        int shift = 0;
        for (const Stretch& st : stretches) {
            int head = st.from + shift, oldTo = st.to + shift, newTo = head + st.was;
            shift += st.was - (st.to - st.from);
            while (head < oldTo && head < newTo && same(head, head))
                ++head;
            while (oldTo > head && newTo > head && same(oldTo - 1, newTo - 1)) {
                --oldTo;
                --newTo;
            }
            if (head == oldTo && head == newTo)
                continue;
            fieldMarks = replaceStretch(other, head, oldTo, newTo) || fieldMarks;
            ++structureEdits_;
            moveLiveForReplace(head, oldTo, newTo);
            put.push_back({head, oldTo, newTo});
        }
    } else {
        // The stretch [head, oldTo) that differs, [head, newTo) in other.
        int head = 0, oldTo = 0;
        if (readAs == kNoEditCount || !changedStretchSince(readAs, head, oldTo) || head > oldTo || oldTo > oldLength ||
            head > newLength || oldTo - oldLength + newLength < head) {
            // Nothing tells which changes were made: the whole texts compare.
            head = 0;
            oldTo = oldLength;
        }
        int newTo = oldTo - oldLength + newLength;
        // What reads the same at the stretch's two ends is left out of it.
        if (oldTo - head > 64 && newTo - head > 64) {
            // A long stretch compares piece by piece rather than by position.
            closeGap();
            other.closeGap();
            const QChar *a = text_.constData(), *b = other.text_.constData();
            const quint32 *ia = ids(), *ib = other.ids();
            while (head < oldTo && head < newTo && a[head] == b[head] && sameAttr(ia[head], ib[head]))
                ++head;
            while (oldTo > head && newTo > head && a[oldTo - 1] == b[newTo - 1] &&
                   sameAttr(ia[oldTo - 1], ib[newTo - 1])) {
                --oldTo;
                --newTo;
            }
        } else {
            while (head < oldTo && head < newTo && same(head, head))
                ++head;
            while (oldTo > head && newTo > head && same(oldTo - 1, newTo - 1)) {
                --oldTo;
                --newTo;
            }
        }
        if (head != oldTo || head != newTo) {
            fieldMarks = replaceStretch(other, head, oldTo);
            ++structureEdits_;
            moveLiveForReplace(head, oldTo, newTo);
            put.push_back({head, oldTo, newTo});
        }
    }
    const bool sameText = put.empty();
    // The kept positions as the state has them. A change of bookmarks only
    // is recorded as such (no character changed); one of kept XML or of the
    // elements around text may change what any text reads like.
    const bool sameBookmarks = bookmarks_ == other.bookmarks_;
    const bool sameWrapped = markers_ == other.markers_ && wrappers_ == other.wrappers_;
    const bool sameStarts = noteStarts_ == other.noteStarts_.values();
    if (!sameBookmarks)
        bookmarks_ = other.bookmarks_;
    if (!sameWrapped) {
        markers_ = other.markers_;
        wrappers_ = other.wrappers_;
    }
    if (!sameStarts)
        noteStarts_ = other.noteStarts_;
    if (fieldMarks || !sameWrapped || (sameText && !sameStarts)) {
        changedAnywhere();
        ++structureEdits_;
    } else if (!sameText) {
        for (const Put& p : put)
            changed(p.from, p.to, p.newTo - p.from);
    } else if (!sameBookmarks) {
        changed(0, 0, 0);
    }
}

struct DocumentModel::State {
    Story main{StoryType::MainText};
    struct Notes {
        bool present = false;
        QString part;  // empty until the notes were first saved
        Story story{StoryType::Footnotes};
        std::vector<QByteArray> separators;
        NoteAttributes noteAttrs;
    } notes[2];
    std::map<QString, Story> headerFooters;
    // The objects, in blocks shared with the document and other states
    // where they did not change.
    std::vector<std::shared_ptr<const std::vector<Special>>> objectBlocks;
    size_t objectCount = 0;
    Interner<RunFormat> runFormats;
    Interner<ParaFormat> paraFormats;
    Interner<Hyperlink> hyperlinks;
    // The XML parts kept as XML, when loaded.
    std::optional<QByteArray> settings, styles, core, app, numbering;
    Package package;
    quint64 formatEdits = 0;
};

namespace {

// Whether two objects hold the same. The XML an undo point copied still
// shares its bytes with the document's, and most objects (note marks, field
// marks) have no properties: both answer without reading anything.
inline bool sameBytes(const QByteArray& a, const QByteArray& b) { return a.isSharedWith(b) || a == b; }

inline bool sameBag(const PropertyBag& a, const PropertyBag& b) { return (a.isEmpty() && b.isEmpty()) || a == b; }

bool sameObject(const Special& a, const Special& b)
{
    return a.kind == b.kind && a.endnote == b.endnote && a.staleResult == b.staleResult &&
           a.tableStart == b.tableStart && a.fittedText == b.fittedText && a.widthsFromFile == b.widthsFromFile &&
           sameBytes(a.xml, b.xml) && sameBytes(a.grid, b.grid) && sameBytes(a.extraXml, b.extraXml) &&
           sameBag(a.props, b.props) && sameBag(a.tableProps, b.tableProps) && sameBag(a.section, b.section) &&
           (a.sectionAttrs.empty() ? b.sectionAttrs.empty() : a.sectionAttrs == b.sectionAttrs);
}

}  // namespace

quint64 DocumentModel::EditMarks::of(const Story& story) const
{
    for (const auto& [st, edits] : stories)
        if (st == &story)
            return edits;
    return Story::kNoEditCount;
}

DocumentModel::EditMarks DocumentModel::editMarks() const
{
    EditMarks m;
    m.formatEdits = formatEdits;
    m.stories.reserve(3 + headerFooters_.size());
    m.stories.emplace_back(&main_, main_.editCount());
    for (const auto* ns : {footnotes_.get(), endnotes_.get()})
        if (ns)
            m.stories.emplace_back(&ns->story, ns->story.editCount());
    for (const auto& [part, hf] : headerFooters_)
        m.stories.emplace_back(&hf->story, hf->story.editCount());
    return m;
}

std::shared_ptr<const DocumentModel::State> DocumentModel::saveState()
{
    // The styles and list definitions the file has are read now (a reader
    // would read them the same later), so that a state saved before anyone
    // asked for them holds what one saved after does.
    if (!stylesLoaded_) {
        auto rel = package_.relationshipByType(mainPart_, reltype::styles);
        if (rel && package_.hasPart(Package::resolveTarget(mainPart_, rel->target)))
            stylesXml();
    }
    numberingXml(false);
    auto s = std::make_shared<State>();
    s->main.assignContent(main_);
    for (int e = 0; e < 2; ++e) {
        const std::unique_ptr<NoteStory>& ns = e ? endnotes_ : footnotes_;
        if (!ns)
            continue;
        s->notes[e].present = true;
        s->notes[e].part = ns->part;
        s->notes[e].story.assignContent(ns->story);
        s->notes[e].separators = ns->separators;
        s->notes[e].noteAttrs = ns->noteAttrs;
    }
    for (const auto& [part, hf] : headerFooters_)
        s->headerFooters[part].assignContent(hf->story);
    // The objects: a block changed since the last undo point is copied
    // anew, the others are shared with it.
    const size_t blocks = (objects_.size() + kObjectBlock - 1) / kObjectBlock;
    objectBlocks_.resize(blocks);
    objectBlockChanged_.resize(blocks, 1);
    for (size_t b = 0; b < blocks; ++b) {
        const size_t from = b * kObjectBlock, to = std::min(from + kObjectBlock, objects_.size());
        if (objectBlockChanged_[b] || !objectBlocks_[b] || objectBlocks_[b]->size() != to - from) {
            objectBlocks_[b] = std::make_shared<const std::vector<Special>>(objects_.begin() + qsizetype(from),
                                                                            objects_.begin() + qsizetype(to));
            objectBlockChanged_[b] = 0;
        }
    }
    s->objectBlocks = objectBlocks_;
    s->objectCount = objects_.size();
    s->runFormats = runFormats;
    s->paraFormats = paraFormats;
    s->hyperlinks = hyperlinks;
    if (settingsLoaded_)
        s->settings = xml::serialize(settings_);
    if (stylesLoaded_)
        s->styles = xml::serialize(styles_);
    if (coreLoaded_)
        s->core = xml::serialize(core_);
    if (appLoaded_)
        s->app = xml::serialize(app_);
    // The list definitions: a list made after an undo point goes with it.
    if (numberingLoaded_)
        s->numbering = xml::serialize(numbering_);
    s->package = package_;
    s->formatEdits = formatEdits;
    return s;
}

void DocumentModel::restoreState(const State& s, const State* current, const EditMarks* currentAt,
                                 const EditMarks* stateAt)
{
    auto sameXml = [](pugi::xml_document& doc, bool loaded, const std::optional<QByteArray>& bytes) {
        return loaded == bytes.has_value() && (!loaded || xml::serialize(doc) == *bytes);
    };
    // The document reads as `current` while no format edit was made since
    // it did: a part both states hold then compares by the bytes they hold.
    const bool known = current && currentAt && stateAt && currentAt->formatEdits == formatEdits;
    auto samePart = [&](std::optional<QByteArray> State::*part, pugi::xml_document& doc, bool loaded) {
        if (known && (current->*part).has_value() && (s.*part).has_value())
            return *(current->*part) == *(s.*part);
        return sameXml(doc, loaded, s.*part);
    };
    // Format tables only grow, and their entries never change: when the
    // document's tables hold the state's entries, the characters put back
    // find theirs where they were, and the entries added since (which no
    // character put back refers to) may stay.
    const bool formatsKept =
        runFormats.extends(s.runFormats) && paraFormats.extends(s.paraFormats) && hyperlinks.extends(s.hyperlinks);
    // The formats, styles and list definitions are the state's when no format
    // edit was made between the two moments, the tables hold the state's
    // formats and the styles and lists read the same: readers of formats
    // (the layout's paragraphs, the tables' and lists' caches) may then keep
    // what they read.
    const bool sameEdits = known ? stateAt->formatEdits == currentAt->formatEdits : s.formatEdits == formatEdits;
    const bool sameFormats = sameEdits && formatsKept && samePart(&State::styles, styles_, stylesLoaded_) &&
                             samePart(&State::numbering, numbering_, numberingLoaded_);
    auto readAs = [stateAt](const Story& story) { return stateAt ? stateAt->of(story) : Story::kNoEditCount; };
    main_.assignContent(s.main, readAs(main_));
    for (int e = 0; e < 2; ++e) {
        std::unique_ptr<NoteStory>& ns = e ? endnotes_ : footnotes_;
        if (!s.notes[e].present) {
            // Notes made after the undo point: nothing refers to them any more.
            if (ns) {
                Story empty(ns->story.type());
                empty.append(QChar(ch::ParagraphMark), CharAttr{});
                ns->story.assignContent(empty);
                ns->noteAttrs.clear();
                // Nor does the package put back: the notes part is made
                // again when notes are saved next.
                ns->part.clear();
                ns->separators.clear();
            }
            continue;
        }
        NoteStory& target = notes(e == 1);
        // The part and its separators go with the package they were made in
        // (a save after the state was saved made them).
        target.part = s.notes[e].part;
        target.story.assignContent(s.notes[e].story, readAs(target.story));
        target.separators = s.notes[e].separators;
        target.noteAttrs.assign(s.notes[e].noteAttrs);
    }
    for (auto& [part, hf] : headerFooters_) {
        auto it = s.headerFooters.find(part);
        if (it != s.headerFooters.end()) {
            hf->story.assignContent(it->second, readAs(hf->story));
        } else {
            // A part made after the undo point: no section refers to it now.
            Story empty(hf->story.type());
            empty.append(QChar(ch::ParagraphMark), CharAttr{});
            hf->story.assignContent(empty);
        }
    }
    // The objects: a block that did not change since it was the state's
    // own stays; in the others each object is copied where it differs.
    objects_.resize(s.objectCount);
    const size_t blocks = s.objectBlocks.size();
    objectBlocks_.resize(blocks);
    objectBlockChanged_.resize(blocks, 1);
    for (size_t b = 0; b < blocks; ++b) {
        if (!objectBlockChanged_[b] && objectBlocks_[b] == s.objectBlocks[b])
            continue;
        const std::vector<Special>& block = *s.objectBlocks[b];
        for (size_t j = 0; j < block.size(); ++j) {
            Special& o = objects_[b * kObjectBlock + j];
            if (!sameObject(o, block[j]))
                o = block[j];
        }
        objectBlocks_[b] = s.objectBlocks[b];
        objectBlockChanged_[b] = 0;
    }
    if (!formatsKept) {
        runFormats = s.runFormats;
        paraFormats = s.paraFormats;
        hyperlinks = s.hyperlinks;
    }
    auto restoreXml = [](pugi::xml_document& doc, bool& loaded, const std::optional<QByteArray>& bytes) {
        if (bytes)
            loaded = xml::parse(doc, *bytes);
        else
            loaded = false;  // read again from the package when next needed
    };
    package_ = s.package;
    // The settings, core and app properties are small: each is parsed again
    // only when it reads otherwise, and the readers of the settings (the
    // variables' index) keep what they read when it does not.
    if (!sameXml(settings_, settingsLoaded_, s.settings)) {
        restoreXml(settings_, settingsLoaded_, s.settings);
        ++settingsEdits;
    }
    if (!sameXml(core_, coreLoaded_, s.core))
        restoreXml(core_, coreLoaded_, s.core);
    if (!sameXml(app_, appLoaded_, s.app))
        restoreXml(app_, appLoaded_, s.app);
    if (sameFormats)
        return;
    numberingCache.reset();
    restoreXml(styles_, stylesLoaded_, s.styles);
    restoreXml(numbering_, numberingLoaded_, s.numbering);
    stylesChanged();
    formatEdits = std::max(formatEdits, s.formatEdits) + 1;
}

}  // namespace quillo::word::model
