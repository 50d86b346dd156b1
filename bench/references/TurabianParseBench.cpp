// Reading a typed Turabian book reference, as users wait on it at every
// keystroke in the reference form's preview panes: the kind recognition and
// the book entry parser for the worked note and bibliography entry, against
// QTextDocument::setHtml of the reference's rendered HTML, which a preview
// pane does with the result anyway.
//
// Recognise is the two questions the model asks before parsing (note or
// entry, which title); Whole is what a keystroke costs: a fresh record, the
// two questions, the parse and the three renderings (note, bibliography
// entry, shortened note) through the style's real templates. The journal
// note is a periodical's.
//
// Whole/work is a reference-work note: the parse, the note, the shortened
// note and the in-text citation, against setHtml of the note. Whole/webpage
// and Whole/email are a web-page note and an e-mail note, parsed and
// rendered in the three forms like the book's.
//
// MlaWhole is the MLA book's worked note and works-cited entry (the
// "bibliography" row) pasted with their titles in italics: a fresh record,
// the two questions, the parse, and the note and the works-cited entry
// rendered through MLA's templates. MlaWhole/journal is the MLA journal's
// works-cited entry typed: a fresh record, the two questions, the parse and
// the same two renderings. They share the Turabian rows' baselines.
//
// AmaWhole is the AMA book's worked reference-list entry (a volume, an
// edition, a page and the online part) pasted with its title in italics: a
// fresh record, the two questions, the parse and the reference-list entry
// rendered through AMA's templates (AMA refuses the note form, so there is
// no note to render), against setHtml of that entry. AmaWhole/journal is
// the AMA periodical's worked entry pasted with its journal name in italics:
// the same steps, then its reference-list entry and its in-text citation.
//
// ParseList parses N entries one after the other into fresh records: the
// time per entry stays flat as N grows only when parsing one entry costs the
// same whatever came before it.
#include "bench/support/OffscreenApplication.h"
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Main2.h"
#include "styles/mla/Main2.h"
#include "styles/turabian/Book.h"
#include "styles/turabian/BookEntryParser.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Periodical.h"
#include "styles/turabian/References.h"
#include "styles/turabian/ReferenceType.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QString kNote = QStringLiteral(
    "John Smith, \u201CWinds of Change,\u201D in A History of Maps, ed. Jane Doe (Boston: Harbor Press, 1999), 2:45.");
const QString kBibliography = QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999.");
const QString kTitle = QStringLiteral("A History of Maps");
// The rendered forms, as the preview panes receive them.
const QString kNoteHtml = QStringLiteral(
    "<html><body><p>John Smith, \u201CWinds of Change,\u201D in <i>A History of Maps</i>, ed. Jane Doe (Boston: "
    "Harbor Press, 1999), 2:45.</p></body></html>");
const QString kBibliographyHtml = QStringLiteral(
    "<html><body><p>Smith, John. <i>A History of Maps</i>. 2d ed. Boston: Harbor Press, 1999.</p></body></html>");

const QString kJournal =
    QStringLiteral("A. Writer, \u201CRivers of Ice,\u201D Review of Glacial Studies 12, no. 3 (Spring 1999): 45.");
const QString kJournalHtml =
    QStringLiteral("<html><body><p>A. Writer, \u201CRivers of Ice,\u201D <i>Review of Glacial Studies</i> 12, no. 3 "
                   "(Spring 1999): 45.</p></body></html>");

// A reference-work note (its citation is rendered as well).
const QString kWork = QStringLiteral("Oxford English Dictionary, 2nd ed., s.v. \u201Csalvation,\u201D "
                                     "http://www.oed.com (accessed May 1, 2008). Seen online");
const QString kWorkHtml = QStringLiteral(
    "<html><body><p><i>Oxford English Dictionary</i>, 2d ed., s.v. \u201Csalvation,\u201D http://www.oed.com "
    "(accessed May 1, 2008).</p></body></html>");

// A web-page note and an e-mail note.
const QString kWebPage = QStringLiteral("Jane Doe, \u201CBird Songs,\u201D March 2, 2007, Bird Society, "
                                        "https://birds.org (accessed May 1, 2008; site now discontinued).");
const QString kWebPageHtml = QStringLiteral(
    "<html><body><p>Jane Doe, \u201CBird Songs,\u201D March 2, 2007, Bird Society, https://birds.org (accessed May 1, "
    "2008; site now discontinued).</p></body></html>");
const QString kEmail = QStringLiteral(
    "Sender, e-mail to Listname mailing list, March 3, 2004, http://lists.example.org/archive archived copy.");
const QString kEmailHtml = QStringLiteral("<html><body><p>Sender, e-mail to Listname mailing list, March 3, 2004, "
                                          "http://lists.example.org/archive.  archived copy.</p></body></html>");

// The MLA book's worked works-cited entry and note.
const QString kMlaEntry =
    QStringLiteral("Doe, Jane. A Title. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print.");
const QString kMlaNote = QStringLiteral("Jane Doe, A Title, 2nd ed. (New York: Norton, 2000) 45, 47.");
const QString kMlaTitle = QStringLiteral("A Title");
// The MLA journal's worked works-cited entry.
const QString kMlaJournal = QStringLiteral("Smith, John. \u201CHearts.\u201D Review 12.3 (2005): 45-67. Print.");

// The AMA book's worked reference-list entry, and as it is rendered.
const QString kAmaEntry = QStringLiteral("Smith J. Book Title. Vol 2. 2nd ed. Boston, MA: Beacon; 2004:45. "
                                         "Available at: http://S/b. Accessed May 5, 2008.");
const QString kAmaTitle = QStringLiteral("Book Title");
const QString kAmaHtml =
    QStringLiteral("<html><body><p>Smith J. <i>Book Title</i>. Vol. 2. 2nd ed. Boston, MA: Beacon; 2004:45. "
                   "Available at: http://S/b. Accessed May 5, 2008.</p></body></html>");

// The AMA periodical's worked entry, its italic journal name, and as it is
// rendered.
const QString kAmaJournal =
    QStringLiteral("Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.");
const QString kAmaJournalName = QStringLiteral("J Abbrev");
const QString kAmaJournalHtml = QStringLiteral(
    "<html><body><p>Author AA, Writer B. Title of article. <i>J Abbrev</i>. 2005;115(4)(suppl):1076-1082.</p>"
    "</body></html>");

const QStringList kEditionKeyWords = {QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")};

struct Turabian {
    test::InstalledController installed{test::kBook};
    Turabian() { turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings); }
};

void setHtml(benchmark::State& state, const QString& html)
{
    bench::ensureApplication<QGuiApplication>();
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void referenceType(benchmark::State& state, const QString& entry)
{
    Turabian turabian;
    const QList<ObjectPtr> templates = turabian.installed.controller->defaults;
    for (auto _ : state)
        benchmark::DoNotOptimize(turabian::FormatterImplementation::GetReferenceType(entry, kTitle, templates));
}

void parseEntry(benchmark::State& state, const QString& entry, bool isFootnote)
{
    Turabian turabian;
    auto prototype = test::kindRecord(test::kBook, turabian.installed.controller);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        turabian::BookEntryParser parser(record, kEditionKeyWords);
        QString str = entry;
        QString title = kTitle;
        parser.parseEntry(str, title, isFootnote);
        benchmark::DoNotOptimize(record->value(0));
    }
}

void parseList(benchmark::State& state)
{
    Turabian turabian;
    auto prototype = test::kindRecord(test::kBook, turabian.installed.controller);
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
            turabian::BookEntryParser parser(record, kEditionKeyWords);
            const bool isFootnote = i % 2 == 0;
            QString str = isFootnote ? kNote : kBibliography;
            QString title = kTitle;
            parser.parseEntry(str, title, isFootnote);
            benchmark::DoNotOptimize(record->value(0));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

enum class Style { Turabian, Mla, Ama };

// The style's own reference object of the kind, bound to the settings of an
// installed controller of that kind, as the reference model holds it.
struct Kind {
    test::InstalledController installed;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<reference::IReferenceBuilder> builder;
    explicit Kind(test::ReferenceKind kind, Style style = Style::Turabian) : installed(kind)
    {
        ObjectPtr made;
        switch (style) {
        case Style::Turabian:
            made = turabian::Main2().ReferenceBuilder(qint16(kind), settings);
            break;
        case Style::Mla:
            made = mla::Main2().ReferenceBuilder(qint16(kind), settings);
            break;
        case Style::Ama:
            made = ama::Main2().ReferenceBuilder(qint16(kind), settings);
            break;
        }
        builder = std::dynamic_pointer_cast<reference::IReferenceBuilder>(made);
    }
    QString cite(reference::IReferenceRecord& record)
    {
        auto citation = settings->CitationOutputTemplate();
        reference::FormattedString out;
        out.Reset();
        citation->ToFormattedString(out, &record, false, false);
        return out.toHTMLString();
    }
    QString render(const reference::IReferenceRecord& record, bool isFootnote, bool shortened)
    {
        auto templ = shortened ? settings->ShortenedReferenceOutputTemplate() : settings->outputTemplate();
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *builder, record, shortened, isFootnote);
        return out.toHTMLString();
    }
};

QString authorPart(const QString& entry, bool isFootnote)
{
    return entry.left(entry.indexOf(isFootnote ? QLatin1Char(',') : QLatin1Char('.')));
}

void recognise(benchmark::State& state, test::ReferenceKind kind, const QString& entry, bool isFootnote)
{
    Kind k(kind);
    auto record = test::kindRecord(kind, k.installed.controller);
    k.builder->setDataSource(record);
    const QString author = authorPart(entry, isFootnote);
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.builder->IsFootnoteEntry(author, entry));
        QString decorated;
        QString subTitle;
        benchmark::DoNotOptimize(k.builder->FindTitleImpl(entry, isFootnote, decorated, subTitle));
    }
}

void whole(benchmark::State& state, test::ReferenceKind kind, const QString& entry, bool isFootnote)
{
    Kind k(kind);
    auto prototype = test::kindRecord(kind, k.installed.controller);
    const QString author = authorPart(entry, isFootnote);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        const bool note = k.builder->IsFootnoteEntry(author, entry);
        QString text = entry;
        QString decorated = kind == test::kBook ? kTitle : QString();
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, note, decorated, subTitle);
        k.builder->parseEntry(text, title, note);
        benchmark::DoNotOptimize(k.render(*record, true, false));
        benchmark::DoNotOptimize(k.render(*record, false, false));
        benchmark::DoNotOptimize(k.render(*record, true, true));
    }
}

// An MLA book pasted with its title in italics: parsed into a fresh record,
// then its note and its works-cited entry.
void mlaWhole(benchmark::State& state, const QString& entry, bool isFootnote)
{
    Kind k(test::kBook, Style::Mla);
    auto prototype = test::kindRecord(test::kBook, k.installed.controller);
    const QString author = authorPart(entry, isFootnote);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        // The MLA book never takes a typed entry for a note: the note row
        // parses its text as the note pane hands it over.
        const bool note = k.builder->IsFootnoteEntry(author, entry) || isFootnote;
        QString text = entry;
        QString decorated = kMlaTitle;
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, note, decorated, subTitle);
        k.builder->parseEntry(text, title, note);
        benchmark::DoNotOptimize(k.render(*record, true, false));
        benchmark::DoNotOptimize(k.render(*record, false, false));
    }
}

// An MLA journal article's works-cited entry typed: parsed into a fresh
// record, then its note and its works-cited entry.
void mlaJournalWhole(benchmark::State& state, const QString& entry)
{
    Kind k(test::kPeriodical, Style::Mla);
    auto prototype = test::kindRecord(test::kPeriodical, k.installed.controller);
    const QString author = authorPart(entry, false);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        const bool note = k.builder->IsFootnoteEntry(author, entry);
        QString text = entry;
        QString decorated;
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, note, decorated, subTitle);
        k.builder->parseEntry(text, title, note);
        benchmark::DoNotOptimize(k.render(*record, true, false));
        benchmark::DoNotOptimize(k.render(*record, false, false));
    }
}

// An AMA reference pasted with one italic phrase (a book's title, a
// journal's name): parsed into a fresh record, then its reference-list entry
// and, for a periodical, its in-text citation.
void amaWhole(benchmark::State& state, test::ReferenceKind kind, const QString& entry, const QString& italic)
{
    Kind k(kind, Style::Ama);
    auto prototype = test::kindRecord(kind, k.installed.controller);
    const QString author = authorPart(entry, false);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        const bool note = k.builder->IsFootnoteEntry(author, entry);
        QString text = entry;
        QString decorated = italic;
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, note, decorated, subTitle);
        k.builder->parseEntry(text, title, note);
        benchmark::DoNotOptimize(k.render(*record, false, false));
        if (kind == test::kPeriodical)
            benchmark::DoNotOptimize(k.cite(*record));
    }
}

// A note typed in the reference form: parsed into a fresh record, then its
// note, shortened note and in-text citation.
void noteAndCitation(benchmark::State& state, test::ReferenceKind kind, const QString& entry)
{
    Kind k(kind);
    auto prototype = test::kindRecord(kind, k.installed.controller);
    const QString author = authorPart(entry, true);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        const bool note = k.builder->IsFootnoteEntry(author, entry);
        QString text = entry;
        QString decorated;
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, note, decorated, subTitle);
        k.builder->parseEntry(text, title, note);
        benchmark::DoNotOptimize(k.render(*record, true, false));
        benchmark::DoNotOptimize(k.render(*record, true, true));
        benchmark::DoNotOptimize(k.cite(*record));
    }
}

}  // namespace

// Baselines first: each group compares with the one registered first.
BENCHMARK_CAPTURE(setHtml, Journal, kJournalHtml)->Name("TurabianParse/baseline_setHtml/journal");
BENCHMARK_CAPTURE(setHtml, Note, kNoteHtml)->Name("TurabianParse/baseline_setHtml/note");
BENCHMARK_CAPTURE(setHtml, Bibliography, kBibliographyHtml)->Name("TurabianParse/baseline_setHtml/bibliography");
BENCHMARK_CAPTURE(setHtml, Work, kWorkHtml)->Name("TurabianParse/baseline_setHtml/work");
BENCHMARK_CAPTURE(setHtml, WebPage, kWebPageHtml)->Name("TurabianParse/baseline_setHtml/webpage");
BENCHMARK_CAPTURE(setHtml, Email, kEmailHtml)->Name("TurabianParse/baseline_setHtml/email");
BENCHMARK_CAPTURE(setHtml, Ama, kAmaHtml)->Name("TurabianParse/baseline_setHtml/ama");
BENCHMARK_CAPTURE(setHtml, AmaJournal, kAmaJournalHtml)->Name("TurabianParse/baseline_setHtml/amajournal");
BENCHMARK_CAPTURE(recognise, Note, test::kBook, kNote, true)->Name("TurabianParse/Recognise/note");
BENCHMARK_CAPTURE(recognise, Bibliography, test::kBook, kBibliography, false)
    ->Name("TurabianParse/Recognise/bibliography");
BENCHMARK_CAPTURE(recognise, Journal, test::kPeriodical, kJournal, true)->Name("TurabianParse/Recognise/journal");
BENCHMARK_CAPTURE(whole, Note, test::kBook, kNote, true)->Name("TurabianParse/Whole/note");
BENCHMARK_CAPTURE(whole, Bibliography, test::kBook, kBibliography, false)->Name("TurabianParse/Whole/bibliography");
BENCHMARK_CAPTURE(whole, Journal, test::kPeriodical, kJournal, true)->Name("TurabianParse/Whole/journal");
BENCHMARK_CAPTURE(noteAndCitation, Work, test::kReferenceWork, kWork)->Name("TurabianParse/Whole/work");
BENCHMARK_CAPTURE(whole, WebPage, test::kWebPage, kWebPage, true)->Name("TurabianParse/Whole/webpage");
BENCHMARK_CAPTURE(whole, Email, test::kEmail, kEmail, true)->Name("TurabianParse/Whole/email");
BENCHMARK_CAPTURE(mlaWhole, Note, kMlaNote, true)->Name("TurabianParse/MlaWhole/note");
BENCHMARK_CAPTURE(mlaWhole, Entry, kMlaEntry, false)->Name("TurabianParse/MlaWhole/bibliography");
BENCHMARK_CAPTURE(mlaJournalWhole, Journal, kMlaJournal)->Name("TurabianParse/MlaWhole/journal");
BENCHMARK_CAPTURE(amaWhole, Entry, test::kBook, kAmaEntry, kAmaTitle)->Name("TurabianParse/AmaWhole/bibliography");
BENCHMARK_CAPTURE(amaWhole, Journal, test::kPeriodical, kAmaJournal, kAmaJournalName)
    ->Name("TurabianParse/AmaWhole/journal");
BENCHMARK_CAPTURE(referenceType, Note, kNote)->Name("TurabianParse/GetReferenceType/note");
BENCHMARK_CAPTURE(referenceType, Bibliography, kBibliography)->Name("TurabianParse/GetReferenceType/bibliography");
BENCHMARK_CAPTURE(parseEntry, Note, kNote, true)->Name("TurabianParse/parseEntry/note");
BENCHMARK_CAPTURE(parseEntry, Bibliography, kBibliography, false)->Name("TurabianParse/parseEntry/bibliography");
BENCHMARK(parseList)->Name("TurabianParse/ParseList")->Arg(10)->Arg(100)->Arg(1000);
