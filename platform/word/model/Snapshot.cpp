// Undo points of a document: copies of its stories, objects, formats, XML
// parts and package, put back in place so the objects that point to stories
// stay valid.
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

bool Story::replaceStretch(const Story& other, int from, int to)
{
    const int putTo = to - length() + other.length();
    bool fieldMarks = false;
    auto findMarks = [&fieldMarks](int, const QChar* text, const CharAttr*, int count) {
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
        std::vector<CharAttr> attrs;
        attrs.reserve(size_t(putTo - from));
        other.forEachPiece(from, putTo, [&attrs](int, const QChar*, const CharAttr* a, int count) {
            attrs.insert(attrs.end(), a, a + count);
            return true;
        });
        if (gapLength_ >= size_t(text.size())) {
            moveGapTo(from);
            std::copy(text.begin(), text.end(), text_.data() + gapStart_);
            std::copy(attrs.begin(), attrs.end(), attrs_.begin() + qsizetype(gapStart_));
            gapStart_ += attrs.size();
            gapLength_ -= attrs.size();
        } else {
            closeGap();
            text_.insert(from, text);
            attrs_.insert(attrs_.begin() + from, attrs.begin(), attrs.end());
        }
        index_.inserted(from, text, attrs);
    }
    return fieldMarks;
}

void Story::assignContent(const Story& other, quint64 readAs)
{
    other.settleKept();
    settleKept();
    const int oldLength = length(), newLength = other.length();
    int head = 0, oldTo = 0;
    bool fieldMarks = false;
    if (readAs != kNoEditCount && changedStretchSince(readAs, head, oldTo) && head <= oldTo && oldTo <= oldLength &&
        head <= newLength && oldTo - oldLength + newLength >= head) {
        // Only the stretch the changes since then touched can differ; what
        // reads the same at its two ends is left out of it too.
        int newTo = oldTo - oldLength + newLength;
        while (head < oldTo && head < newTo && at(head) == other.at(head) && attr(head) == other.attr(head))
            ++head;
        while (oldTo > head && newTo > head && at(oldTo - 1) == other.at(newTo - 1) &&
               attr(oldTo - 1) == other.attr(newTo - 1)) {
            --oldTo;
            --newTo;
        }
        fieldMarks = replaceStretch(other, head, oldTo);
        ++structureEdits_;
    } else {
        other.closeGap();
        closeGap();
        // The stretch where the texts differ: what is the same before and after it stays.
        const QString &a = text_, &b = other.text_;
        const size_t most = size_t(std::min(oldLength, newLength));
        size_t h = 0, tail = 0;
        while (h < most && a[qsizetype(h)] == b[qsizetype(h)] && attrs_[h] == other.attrs_[h])
            ++h;
        while (tail < most - h && a[qsizetype(size_t(oldLength) - 1 - tail)] == b[qsizetype(size_t(newLength) - 1 - tail)] &&
               attrs_[size_t(oldLength) - 1 - tail] == other.attrs_[size_t(newLength) - 1 - tail])
            ++tail;
        fieldMarks = std::any_of(text_.begin() + qsizetype(h), text_.end() - qsizetype(tail), isFieldMark) ||
                     std::any_of(other.text_.begin() + qsizetype(h), other.text_.end() - qsizetype(tail), isFieldMark);
        text_ = other.text_;
        attrs_ = other.attrs_;
        gapStart_ = 0;
        gapLength_ = 0;
        head = int(h);
        oldTo = oldLength - int(tail);
        structureChanged();
    }
    bookmarks_ = other.bookmarks_;
    markers_ = other.markers_;
    wrappers_ = other.wrappers_;
    noteStarts_ = other.noteStarts_;
    moveLiveForReplace(head, oldTo, oldTo - oldLength + newLength);
    if (fieldMarks)
        changedAnywhere();
    else
        changed(head, oldTo, oldTo - oldLength + newLength - head);
}

struct DocumentModel::State {
    Story main{StoryType::MainText};
    struct Notes {
        bool present = false;
        QString part;  // empty until the notes were first saved
        Story story{StoryType::Footnotes};
        std::vector<QByteArray> separators;
        GapVector<std::vector<std::pair<QByteArray, QString>>> noteAttrs;
    } notes[2];
    std::map<QString, Story> headerFooters;
    std::vector<Special> objects;
    Interner<RunFormat> runFormats;
    Interner<ParaFormat> paraFormats;
    Interner<Hyperlink> hyperlinks;
    // The XML parts kept as XML, when loaded.
    std::optional<QByteArray> settings, styles, core, app, numbering;
    Package package;
    quint64 formatEdits = 0;
};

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
    s->objects = objects;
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
    const bool formatsKept = runFormats.extends(s.runFormats) && paraFormats.extends(s.paraFormats) &&
                             hyperlinks.extends(s.hyperlinks);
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
        target.noteAttrs = s.notes[e].noteAttrs;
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
    // The objects: those the state has, each copied only where it differs.
    if (objects.size() > s.objects.size())
        objects.erase(objects.begin() + qsizetype(s.objects.size()), objects.end());
    for (size_t i = 0; i < objects.size(); ++i)
        if (!(objects[i] == s.objects[i]))
            objects[i] = s.objects[i];
    objects.insert(objects.end(), s.objects.begin() + qsizetype(objects.size()), s.objects.end());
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
