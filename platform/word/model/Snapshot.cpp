// Undo points of a document: copies of its stories, objects, formats, XML
// parts and package, put back in place so the objects that point to stories
// stay valid.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/Xml.h"

namespace quillo::word::model {

void Story::assignContent(const Story& other)
{
    other.closeGap();
    other.settleKept();
    settleKept();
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
    changedAnywhere();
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
    restoreXml(styles_, stylesLoaded_, s.styles);
    restoreXml(core_, coreLoaded_, s.core);
    restoreXml(app_, appLoaded_, s.app);
    restoreXml(numbering_, numberingLoaded_, s.numbering);
    numberingCache.reset();
    stylesChanged();
    formatEdits = std::max(formatEdits, s.formatEdits) + 1;
}

}  // namespace quillo::word::model
