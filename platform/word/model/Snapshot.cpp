// Undo points of a document: copies of its stories, objects, formats, XML
// parts and package, put back in place so the objects that point to stories
// stay valid.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/Xml.h"

#include <algorithm>

namespace quillo::word::model {

void Story::assignContent(const Story& other)
{
    other.closeGap();
    other.settleKept();
    settleKept();
    closeGap();
    // The stretch where the texts differ: what is the same before and after it stays.
    const size_t oldLength = size_t(text_.size()), newLength = size_t(other.text_.size());
    const size_t most = std::min(oldLength, newLength);
    size_t head = 0, tail = 0;
    while (head < most && text_[qsizetype(head)] == other.text_[qsizetype(head)] && attrs_[head] == other.attrs_[head])
        ++head;
    while (tail < most - head && text_[qsizetype(oldLength - 1 - tail)] == other.text_[qsizetype(newLength - 1 - tail)] &&
           attrs_[oldLength - 1 - tail] == other.attrs_[newLength - 1 - tail])
        ++tail;
    const bool fieldMarks =
        std::any_of(text_.begin() + qsizetype(head), text_.end() - qsizetype(tail), isFieldMark) ||
        std::any_of(other.text_.begin() + qsizetype(head), other.text_.end() - qsizetype(tail), isFieldMark);
    text_ = other.text_;
    attrs_ = other.attrs_;
    gapStart_ = 0;
    gapLength_ = 0;
    bookmarks_ = other.bookmarks_;
    markers_ = other.markers_;
    wrappers_ = other.wrappers_;
    noteStarts_ = other.noteStarts_;
    const int n = length();
    for (auto& w : live_)
        if (auto span = w.lock()) {
            span->start = std::clamp(span->start, 0, n);
            span->end = std::clamp(span->end, span->start, n);
        }
    if (fieldMarks)
        changedAnywhere();
    else
        changed(int(head), int(oldLength - tail), int(newLength - head - tail));
    structureChanged();
}

struct DocumentModel::State {
    Story main{StoryType::MainText};
    struct Notes {
        bool present = false;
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

std::shared_ptr<const DocumentModel::State> DocumentModel::saveState() const
{
    auto s = std::make_shared<State>();
    s->main.assignContent(main_);
    for (int e = 0; e < 2; ++e) {
        const std::unique_ptr<NoteStory>& ns = e ? endnotes_ : footnotes_;
        if (!ns)
            continue;
        s->notes[e].present = true;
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

void DocumentModel::restoreState(const State& s)
{
    // The formats, styles and list definitions are the state's when no format
    // edit was made since it was saved, no format was added and the styles
    // and lists read the same: readers of formats (the layout's paragraphs,
    // the tables' and lists' caches) may then keep what they read.
    auto sameXml = [](pugi::xml_document& doc, bool loaded, const std::optional<QByteArray>& bytes) {
        return loaded == bytes.has_value() && (!loaded || xml::serialize(doc) == *bytes);
    };
    const bool sameFormats = s.formatEdits == formatEdits && runFormats.size() == s.runFormats.size() &&
                             paraFormats.size() == s.paraFormats.size() && hyperlinks.size() == s.hyperlinks.size() &&
                             sameXml(styles_, stylesLoaded_, s.styles) &&
                             sameXml(numbering_, numberingLoaded_, s.numbering);
    main_.assignContent(s.main);
    for (int e = 0; e < 2; ++e) {
        std::unique_ptr<NoteStory>& ns = e ? endnotes_ : footnotes_;
        if (!s.notes[e].present) {
            // Notes made after the undo point: nothing refers to them any more.
            if (ns) {
                Story empty(ns->story.type());
                empty.append(QChar(ch::ParagraphMark), CharAttr{});
                ns->story.assignContent(empty);
                ns->noteAttrs.clear();
            }
            continue;
        }
        NoteStory& target = notes(e == 1);
        target.story.assignContent(s.notes[e].story);
        target.separators = s.notes[e].separators;
        target.noteAttrs = s.notes[e].noteAttrs;
    }
    for (auto& [part, hf] : headerFooters_) {
        auto it = s.headerFooters.find(part);
        if (it != s.headerFooters.end()) {
            hf->story.assignContent(it->second);
        } else {
            // A part made after the undo point: no section refers to it now.
            Story empty(hf->story.type());
            empty.append(QChar(ch::ParagraphMark), CharAttr{});
            hf->story.assignContent(empty);
        }
    }
    objects = s.objects;
    runFormats = s.runFormats;
    paraFormats = s.paraFormats;
    hyperlinks = s.hyperlinks;
    auto restoreXml = [](pugi::xml_document& doc, bool& loaded, const std::optional<QByteArray>& bytes) {
        if (bytes)
            loaded = xml::parse(doc, *bytes);
        else
            loaded = false;  // read again from the package when next needed
    };
    package_ = s.package;
    restoreXml(settings_, settingsLoaded_, s.settings);
    ++settingsEdits;
    restoreXml(core_, coreLoaded_, s.core);
    restoreXml(app_, appLoaded_, s.app);
    numberingCache.reset();
    if (sameFormats) {
        // The caches by run format are made again from the formats put back.
        effectiveRunCache.clear();
        effectiveRunByFormats.clear();
        decorationByFormats.clear();
        return;
    }
    restoreXml(styles_, stylesLoaded_, s.styles);
    restoreXml(numbering_, numberingLoaded_, s.numbering);
    stylesChanged();
    formatEdits = std::max(formatEdits, s.formatEdits) + 1;
}

}  // namespace quillo::word::model
