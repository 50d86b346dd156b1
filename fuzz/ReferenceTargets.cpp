#include "fuzz/ReferenceTargets.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IEditorCallback.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/model/KwRefModel.h"
#include "references/paste/DragDropHandler.h"
#include "references/paste/cCustomDragAndDrop.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"
#include "references/template/Main2.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchController.h"
#include "search/sources/CommonTestingFunctions.h"
#include "search/sources/ILibraryComboBox.h"
#include "search/sources/KwLibraryInterface.h"
#include "search/sources/SearchParameters.h"
#include "services/string/KwString.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "styles/turabian/Main2.h"
#include "tests/search/PrefixQueryParser.h"
#include "tests/support/KindRecords.h"
#include "tests/support/StoredFieldLists.h"
#include "tests/support/TestController.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quillo::fuzz {

namespace {

// ---- Inputs ------------------------------------------------------------------

// The input's texts, split at NUL bytes, decoded as UTF-8; at least `count`
// (missing ones empty).
QStringList texts(const std::uint8_t* data, std::size_t size, qsizetype count)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList out;
    for (const QByteArray& piece : bytes.split('\0'))
        out << QString::fromUtf8(piece);
    while (out.size() < count)
        out << QString();
    return out;
}

// ---- The styles --------------------------------------------------------------

// Every style library whose parsers the targets run, with its entry class,
// and whether it writes shortened notes (a style whose papers cite in the
// text or by number, as MLA's and AMA's, declares no shortened-note
// template: nothing renders one).
// A new style adds its entry class here.
struct StyleLibrary {
    std::function<std::shared_ptr<styles::Main2>()> make;
    bool writesShortNotes;
};

const std::vector<StyleLibrary>& styleLibraries()
{
    static const std::vector<StyleLibrary> styles = {
        {[] { return std::make_shared<turabian::Main2>(); }, true},
        {[] { return std::make_shared<mla::Main2>(); }, false},
        {[] { return std::make_shared<ama::Main2>(); }, false},
        {[] { return std::make_shared<apa::Main2>(); }, false},
    };
    return styles;
}

// One style's set-up for a reference kind: a controller whose current model
// has formatter settings of the kind, the style's class of the kind made by
// its entry class (which configures those settings as the reference model
// has it done), and a record of the kind. Making one costs more than most
// inputs' parse (the part templates, the style's configuration), so each is
// made once and kept (`sessionFor`); each input gets a new record, and
// every parse the targets run sets its templates afresh from the input.
struct StyleSession {
    std::shared_ptr<test::TestController> controller;
    std::shared_ptr<reference::KwRefFormatterSettings> settings;
    std::shared_ptr<styles::Main2> style;
    reference::IReferenceBuilderPtr builder;
    std::shared_ptr<reference::ModelWrapper> record;

    StyleSession(const std::function<std::shared_ptr<styles::Main2>()>& makeStyle, test::ReferenceKind kind)
        : controller(std::make_shared<test::TestController>(kind)), settings(controller->currentModel->settings),
          style(makeStyle()), kind_(kind)
    {
        // Null when the style has no class of this kind: it is skipped.
        builder =
            std::dynamic_pointer_cast<reference::IReferenceBuilder>(style->ReferenceBuilder(qint16(kind), settings));
    }
    StyleSession(const StyleSession&) = delete;
    StyleSession& operator=(const StyleSession&) = delete;

    // The session made current for one input, with a new record.
    void begin()
    {
        record = test::kindRecord(kind_, controller);
        if (builder)
            builder->setDataSource(record);
    }
    // The input's record let go with it: what an input makes goes when it
    // ends, or libFuzzer, counting the input's allocations against its
    // frees, would run it again to look for a leak.
    void end()
    {
        if (builder)
            builder->setDataSource(nullptr);
        record.reset();
    }

    // The record rendered by the settings' whole-reference template (or the
    // short-note template).
    QString render(bool isFootnote, bool shortenedVersion)
    {
        auto templ = shortenedVersion ? settings->ShortenedReferenceOutputTemplate() : settings->outputTemplate();
        if (!templ)
            return {};
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *builder, *record, shortenedVersion, isFootnote);
        return out.toString();
    }

private:
    test::ReferenceKind kind_;
};

// The style an input runs through: one per input, picked by the input's bytes
// (FNV-1a, the same in every run), so that an input costs one style's parse
// and renderings and the fuzzer, mutating, reaches every style.
std::uint32_t inputHash(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// Runs `read` (given a style's place in `styleLibraries`) for the input's
// own style, then, only while none has read anything, for the styles after
// it in turn: an input one style makes nothing of still reaches the style
// it was written for.
bool firstStyleThatReads(const std::uint8_t* data, std::size_t size, const std::function<bool(std::size_t)>& read)
{
    const std::size_t n = styleLibraries().size();
    const std::size_t first = inputHash(data, size) % n;
    for (std::size_t k = 0; k < n; ++k)
        if (read((first + k) % n))
            return true;
    return false;
}

// The kept session of a style (by its place in `styleLibraries`) for a kind,
// begun for the input it is used for and ended when this goes.
class SessionUse {
public:
    SessionUse(std::size_t style, test::ReferenceKind kind)
    {
        // Never destroyed: at exit Qt's own state is gone first.
        static auto* sessions = new std::map<std::pair<std::size_t, int>, std::unique_ptr<StyleSession>>;
        std::unique_ptr<StyleSession>& kept = (*sessions)[{style, int(kind)}];
        if (!kept)
            kept = std::make_unique<StyleSession>(styleLibraries()[style].make, kind);
        session_ = kept.get();
        session_->begin();
    }
    ~SessionUse() { session_->end(); }
    SessionUse(const SessionUse&) = delete;
    SessionUse& operator=(const SessionUse&) = delete;
    StyleSession* operator->() const { return session_; }
    StyleSession& operator*() const { return *session_; }

private:
    StyleSession* session_;
};

// A whole entry through one style's class of the kind, as the reference
// model reads a typed or pasted reference: note or entry (the author part up
// to the first comma), the title, the whole entry, then the record rendered.
bool parseEntryOfKind(const std::uint8_t* data, std::size_t size, test::ReferenceKind kind)
{
    const QStringList in = texts(data, size, 2);
    const std::uint32_t other = inputHash(data, size) / std::uint32_t(styleLibraries().size());
    return firstStyleThatReads(data, size, [&](std::size_t i) {
        const StyleLibrary& library = styleLibraries()[i];
        SessionUse use(i, kind);
        StyleSession& s = *use;
        if (!s.builder)
            return false;
        const QString& entry = in[0];
        const bool isFootnote = s.builder->IsFootnoteEntry(entry.left(entry.indexOf(QLatin1Char(','))), entry);
        QString decorated = in[1];
        QString subTitle;
        QString title = s.builder->FindTitleImpl(entry, isFootnote, decorated, subTitle);
        QString previousNote = entry;
        s.builder->extractPageNumberFromFootnote(previousNote);
        QString text = entry;
        s.builder->parseEntry(text, title, isFootnote);
        // The record rendered as it was read, then in one other form (the
        // other of note and entry, or a short note), picked by the input as
        // the style is: rendering costs more than the parse.
        const QString rendered = s.render(isFootnote, false);
        if (library.writesShortNotes && other % 2 == 1)
            s.render(true, true);
        else
            s.render(!isFootnote, false);
        return !title.isEmpty() || !rendered.isEmpty();
    });
}

// One part template (by its field type code) as each style configures it:
// the typed text parsed, then rendered in every form.
bool parsePart(const std::uint8_t* data, std::size_t size, qint16 whichType)
{
    const QStringList in = texts(data, size, 2);
    return firstStyleThatReads(data, size, [&](std::size_t i) {
        SessionUse use(i, test::kBook);
        StyleSession& s = *use;
        auto part = std::dynamic_pointer_cast<reference::IPartTemplate>(s.settings->OutputTemplates(whichType));
        if (!part) {
            std::fprintf(stderr, "fuzz: the formatter settings have no part template %d\n", int(whichType));
            std::abort();
        }
        // What the template shows for nothing typed, then for the input.
        auto renderings = [&] {
            QStringList out;
            for (const bool isFootnote : {true, false})
                for (const bool shortened : {false, true})
                    out << part->toString(isFootnote, shortened);
            return out;
        };
        QString nothing;
        part->Parse(nothing, in[1]);
        const QStringList empty = renderings();
        QString typed = in[0];
        part->Parse(typed, in[1]);
        return renderings() != empty || typed != in[0];
    });
}

// The field type codes of the part templates in the formatter settings.
constexpr qint16 kAuthorTemplate = 0;
constexpr qint16 kYearTemplate = 5;
constexpr qint16 kPageTemplate = 6;
constexpr qint16 kEditionTemplate = 7;

// The window the paste reads the clipboard for (any handle will do: the
// clipboard only remembers who holds it open).
constexpr forms::Hwnd kPastingWindow = 1;

// The import's cutting of a drop's or a paste's text, reference by
// reference, with the string library the import uses: each reference
// cleaned, its piece of the decorated form cut off and its title taken. An
// empty or overlong text is refused whole. Answers whether a title was found
// (or, for plain text alone, whether there was a reference).
bool cutAsImported(reference::DragDropHandler& handler, QString text, QString decorated, qint16 type)
{
    kwstring::Main2& strings = kwstring::instanceFor(reference::context());
    text = strings.superTrim(strings.removeDelimiters(text, kwstring::prefixOnly));
    if (text.isEmpty() || text.size() >= reference::kMaxImportLength)
        return false;
    StringArray references;
    references = strings.parseString(text, QStringLiteral("\r\n"), -1);
    bool titled = false;
    for (qint32 i = references.lBound(); i <= references.uBound(); ++i) {
        QString reference = references(i);
        handler.cleanupReference(reference);
        QString title = handler.getDecoratedStr(reference, decorated);
        QString subTitle;
        titled = handler.decoratedType(title, subTitle, reference, type) != 0 || titled;
    }
    return titled || type == reference::kPlainTextFormat;
}

// The template library's default part templates, made by its factory.
QList<ObjectPtr> libraryDefaultTemplates()
{
    registerQuilloTemplate(ObjectFactory::instance());
    return reference::buildDefaultTemplates();
}

// The controller as a reference model loading a document reaches it: the
// library's default part templates, no search votes, no shared database,
// and nothing to tell the form or the search side.
class LoadingController : public reference::IKwRefModelController {
public:
    LoadingController() : templates_(libraryDefaultTemplates()) {}
    std::shared_ptr<reference::IKwRefModel> model() override { return nullptr; }
    ObjectPtr DefaultOutputTemplate(qint16 whichType) override
    {
        if (whichType < 0 || whichType >= templates_.size())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefController"));
        return templates_[whichType];
    }
    void registerKwDbKey(const QString&, const QString&, qint32) override {}
    qint16 getVotesFromSearchResults(const QString&, const QString&) override { return 0; }
    void UpdateLocation(StringArray&, bool&, QString&, QString&) override {}
    bool revizeRodeziroExists(const QString&) override { return false; }
    void SynchronizeFieldsWithModel(const StringArray&) override {}
    qint32 currentModelType() override { return 0; }
    bool otherKindsHaveAuthor(qint32, const QString&) override { return false; }
    QList<std::pair<QString, QString>> otherKindsPaperAuthors(qint32) override { return {}; }
    void exchangeTitleSubtitle(const QString&, QString&, QString&) override {}

private:
    QList<ObjectPtr> templates_;
};

// The document's variables set from the input's "name=value" lines; answers
// the first name (the key to load), "" when there is none.
QString setVariables(const word::VariablesPtr& variables, const QStringList& lines)
{
    for (const QString& name : variables->names())
        variables->Item(name)->Delete();
    QString key;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? lines[i] : lines[i].left(eq);
        if (name.isEmpty())
            continue;
        if (key.isEmpty())
            key = name;
        variables->Item(name)->setValue(eq < 0 ? QString() : lines[i].mid(eq + 1));
    }
    return key;
}

// ---- The catalogue source ----------------------------------------------------

// The field-editor host's callback as the catalogue source reaches it: the
// part templates of one style's formatter settings (the author template for
// a typed term, the year, edition and multi-volume templates for a record's
// values); no setting is kept, so the source starts with no library used last.
class StyleTemplatesHost : public Object, public reference::IEditorCallback {
public:
    explicit StyleTemplatesHost(std::shared_ptr<reference::KwRefFormatterSettings> settings)
        : settings_(std::move(settings))
    {
    }
    void Terminate(qint16&) override {}
    QString WebsiteAddress(QString&) override { return {}; }
    QString getPersistentValue(QString&) override { return {}; }
    void setPersistentValue(QString&, QString&) override {}
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override { return settings_->OutputTemplates(whichType); }
    void ReturnFocus() override {}
    void TooltipShow(QString&) override {}
    void TooltipHide() override {}

private:
    std::shared_ptr<reference::KwRefFormatterSettings> settings_;
};

// The search form's library box, which nothing here shows.
class UnshownLibraryBox : public search::ILibraryComboBox {
public:
    void AddItem(const QString&) override {}
    void setText(const QString&) override {}
};

// The catalogue source as the search form starts it, over a style's
// templates: made once per style (starting it reads the catalogues' list
// from the settings, which costs more than an input), then each input sets
// its own term or reads its own record.
std::shared_ptr<search::KwLibraryInterface> catalogueSource(const StyleSession& s)
{
    static auto* sources = new std::map<const StyleSession*, std::shared_ptr<search::KwLibraryInterface>>;
    std::shared_ptr<search::KwLibraryInterface>& source = (*sources)[&s];
    if (!source) {
        source = std::make_shared<search::KwLibraryInterface>();
        source->Initialize(std::make_shared<StyleTemplatesHost>(s.settings), std::make_shared<UnshownLibraryBox>());
    }
    return source;
}

// The slots of a book a catalogue record fills.
constexpr int kCatalogueSlots[] = {8, 13, 16, 17, 18, 19};
constexpr qint32 kBookSlots = 21;

}  // namespace

bool parseAuthors(const std::uint8_t* data, std::size_t size) { return parsePart(data, size, kAuthorTemplate); }

bool recogniseKind(const std::uint8_t* data, std::size_t size)
{
    const QStringList in = texts(data, size, 2);
    // The controller's default part templates, as the reference library
    // hands them to the styles.
    static test::TestController controller(test::kBook);
    // Each style's entry class, made once (never destroyed, as the sessions).
    static const auto* entryClasses = [] {
        auto* made = new std::vector<std::shared_ptr<styles::Main2>>;
        for (const StyleLibrary& library : styleLibraries())
            made->push_back(library.make());
        return made;
    }();
    return firstStyleThatReads(data, size, [&](std::size_t i) {
        const auto& style = (*entryClasses)[i];
        bool recognised = false;
        for (const qint16 decoration : {qint16(0), qint16(1), qint16(2)})
            recognised = style->ReferenceIsInFormatType(in[0], decoration, controller.defaults) || recognised;
        QString title = in[1];
        recognised = style->GetReferenceType(in[0], title, controller.defaults) >= 0 || recognised;
        style->firstItalicizedInBookIsTitle(in[0]);
        return recognised;
    });
}

bool parseBook(const std::uint8_t* data, std::size_t size) { return parseEntryOfKind(data, size, test::kBook); }

bool parsePeriodical(const std::uint8_t* data, std::size_t size)
{
    return parseEntryOfKind(data, size, test::kPeriodical);
}

bool findTitle(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool isRtf = bytes.startsWith("{\\rtf");
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray decorated = nul < 0 ? bytes : bytes.left(nul);
    QString title = isRtf ? QString::fromLatin1(decorated) : QString::fromUtf8(decorated);
    const QString plain = nul < 0 ? title : QString::fromUtf8(bytes.mid(nul + 1));
    QString subTitle;
    reference::DragDropHandler handler;
    return handler.decoratedType(title, subTitle, plain, isRtf ? reference::kRichTextFormat : reference::kHtmlFormat) !=
           0;
}

bool readDrop(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> forms = bytes.split('\0');
    auto dataOf = [&] {
        static const char* const types[] = {"text/plain", "text/html", "text/rtf"};
        auto mime = std::make_unique<QMimeData>();
        for (qsizetype i = 0; i < forms.size() && i < 3; ++i)
            if (!forms[i].isEmpty())
                mime->setData(QString::fromLatin1(types[i]), forms[i]);
        return mime;
    };
    reference::DragDropHandler handler;
    bool titled = false;

    // As a drop: the plain text, and the HTML form, else the rich text.
    {
        const auto dropped = dataOf();
        reference::cCustomDragAndDrop reader;
        reader.setSource(dropped.get());
        QString text = reader.StringData(reference::kPlainTextFormat);
        qint16 type = reference::kHtmlFormat;
        QString decorated = reader.StringData(reference::kHtmlFormat);
        if (decorated.isEmpty()) {
            type = reference::kRichTextFormat;
            decorated = reader.StringData(reference::kRichTextFormat);
            if (decorated.isEmpty())
                type = reference::kPlainTextFormat;
        }
        titled = cutAsImported(handler, text, decorated, type);
    }

    // As a paste: the same forms on the application clipboard, read while
    // the clipboard is held open, the HTML through its clipboard header.
    {
        QGuiApplication::clipboard()->setMimeData(dataOf().release());
        handler.m_cClip.ClipboardOpen(kPastingWindow, true);
        qint16 type = reference::kPlainTextFormat;
        const QString text = handler.getClipboardText(handler.m_cClip, reference::kPlainTextFormat, type);
        QString decorated = handler.getClipboardText(handler.m_cClip, reference::kHtmlFormat, type);
        if (decorated.isEmpty())
            decorated = handler.getClipboardText(handler.m_cClip, reference::kRichTextFormat, type);
        handler.m_cClip.ClipboardClose(true);
        QGuiApplication::clipboard()->clear();
        titled = cutAsImported(handler, text, decorated, type) || titled;
    }
    return titled;
}

bool parsePage(const std::uint8_t* data, std::size_t size) { return parsePart(data, size, kPageTemplate); }

bool parseYear(const std::uint8_t* data, std::size_t size) { return parsePart(data, size, kYearTemplate); }

bool parseEdition(const std::uint8_t* data, std::size_t size) { return parsePart(data, size, kEditionTemplate); }

bool loadStoredReference(const std::uint8_t* data, std::size_t size)
{
    const QString input =
        QString::fromUtf8(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = input.split(QLatin1Char('\n'));
    const QStringList header = lines[0].split(QLatin1Char(' '));
    bool versionOk = false;
    bool kindOk = false;
    const float fileVersion = header[0].toFloat(&versionOk);
    const int kind = header.size() > 1 ? header[1].toInt(&kindOk) : -1;
    if (!versionOk || !kindOk || kind < test::kBook || kind > test::kEmail || lines.size() < 2)
        return false;
    const auto referenceKind = test::ReferenceKind(kind);

    // One engine document for all inputs; each input starts from no variables.
    static const word::ApplicationPtr app = word::Application::create();
    static const word::DocumentPtr doc = app->Documents()->Add();
    const word::VariablesPtr variables = doc->Variables();
    const QString key = setVariables(variables, lines);
    if (key.isEmpty())
        return false;

    // The reference model of the kind loads the key from the document as
    // opening a paper does: read, its key brought up to date, stored again.
    bool modelLoaded = false;
    {
        static const bool answered = [] {
            host::setMessageBoxAnswerer(
                [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
            return true;
        }();
        (void)answered;
        // Made once: the library's default templates cost more than a load.
        static auto* controller = new std::shared_ptr<LoadingController>(std::make_shared<LoadingController>());
        auto model = std::make_shared<reference::KwRefModel>(*controller);
        model->Initialize(kind, variables, nullptr, StringArray::fromList(test::frameSettings(referenceKind)),
                          Array<qint16>::fromList(test::referenceFormDisplayIndex(referenceKind)),
                          test::keyIndex(referenceKind), test::storedSlotList(referenceKind),
                          test::keyToInternalIndex(referenceKind));
        model->addEntry(key, fileVersion, reference::kUseOldLocation);
        modelLoaded = model->referenceItems()->Count() > 0;
        model->Class_Terminate();
        setVariables(variables, lines);
    }

    // The store as the reference model binds it, and a record of the kind as
    // the model builds it.
    const QStringList frame = test::frameSettings(referenceKind);
    auto store = std::make_shared<reference::Serializer>();
    store->Initialize(frame.front(), nullptr, test::storedSlotList(referenceKind), variables);
    const qint16 upperBound = qint16(test::entryFrameKeys(referenceKind).size() - 1);
    // Only stored and read back: the records answer no question of a controller.
    auto entry = std::make_shared<reference::ModelWrapper>(reference::RecordController());
    entry->InitializeFromInitString(frame[1], upperBound);
    store->getNumChunksFromHeader(key, fileVersion);
    if (!store->exists(key) || !store->Read(key, *entry, fileVersion))
        return false;

    // What was read is stored again in the current layout, as the model does
    // on loading, and must come back the same.
    StringArray values;
    entry->getValues(values);
    const QString again = key + QStringLiteral("_again");
    if (!store->serialize(again, QString(), values, QString(), QString(), kind, reference::kCurrentFileVersion))
        return modelLoaded;  // refused with a reason (too long, a value holding the separator)
    auto reread = std::make_shared<reference::ModelWrapper>(reference::RecordController());
    reread->InitializeFromInitString(frame[1], upperBound);
    StringArray rereadValues;
    if (!store->Read(again, *reread, reference::kCurrentFileVersion)) {
        std::fprintf(stderr, "fuzz: a stored reference that was read cannot be read back once stored again\n");
        std::abort();
    }
    reread->getValues(rereadValues);
    for (const test::StoredField& f : test::storedFields(referenceKind)) {
        if (values(f.slot) != rereadValues(f.slot)) {
            std::fprintf(stderr, "fuzz: slot %d changed when stored again: \"%s\" became \"%s\"\n", int(f.slot),
                         values(f.slot).toUtf8().constData(), rereadValues(f.slot).toUtf8().constData());
            std::abort();
        }
    }
    return modelLoaded;
}

bool readCatalogueValues(const std::uint8_t* data, std::size_t size)
{
    const QString record =
        QString::fromUtf8(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return firstStyleThatReads(data, size, [&](std::size_t i) {
        SessionUse use(i, test::kBook);
        StyleSession& s = *use;
        const auto source = catalogueSource(s);
        StringArray values;
        source->getRecordValues(record, values);
        if (values.size() != kBookSlots) {
            std::fprintf(stderr, "fuzz: a catalogue record gave %d book slots\n", int(values.size()));
            std::abort();
        }
        for (const int slot : kCatalogueSlots)
            if (!values(slot).isEmpty())
                return true;
        return false;
    });
}

bool buildCatalogueQuery(const std::uint8_t* data, std::size_t size)
{
    namespace isbn = search::CommonTestingFunctions;
    const QString typed = texts(data, size, 1)[0];
    const auto stop = [&](const char* what, const QString& query) {
        std::fprintf(stderr, "fuzz: %s\n  typed: %s\n  query: %s\n", what, typed.toUtf8().constData(),
                     query.toUtf8().constData());
        std::abort();
    };
    // As the search button reads the term box: a text that looks like an
    // ISBN becomes "ISBN: " and its normal form.
    const QString asIsbn = search::form::SearchForm::processPossibleISBN(typed);
    if (!asIsbn.isEmpty() && asIsbn != QStringLiteral("ISBN: ") + isbn::convertToISBNPureNumbers(typed))
        stop("the term box's ISBN is not the typed text's normal form", asIsbn);
    const QString boxText = asIsbn.isEmpty() ? typed : asIsbn;
    // The catalogue's search key, as the controller prepares it.
    // Made once, as the search form's controller lives with the form.
    static auto* controller =
        new std::shared_ptr<search::SearchController>(std::make_shared<search::SearchController>());
    const QString term = (*controller)->generateSearchKey(boxText, 2);
    return firstStyleThatReads(data, size, [&](std::size_t i) {
        SessionUse use(i, test::kBook);
        StyleSession& s = *use;
        const auto source = catalogueSource(s);
        source->setSearchTerms(term, QStringLiteral("Library of Congress"));
        const QString query = search::searchParameterText(*source->searchParameters(), search::kSearchQuery);
        if (term.isEmpty()) {
            if (!query.isEmpty())
                stop("an empty term gave a query", query);
            return false;
        }
        // The catalogue reads the query with the toolkit's own parser.
        QStringList terms;
        if (!searchtest::parsedTerms(query, terms) || terms.isEmpty())
            stop("the catalogue query does not parse", query);
        if (isbn::isISBN(term)) {
            if (terms.first() != isbn::convertToISBNPureNumbers(term))
                stop("the catalogue query does not search the typed ISBN", query);
        } else if (terms.last() != term) {
            stop("the catalogue query does not search the whole term as a title", query);
        }
        return true;
    });
}

}  // namespace quillo::fuzz
