// Reading a typed APA book reference, as users wait on it at every keystroke
// in the reference form's entry text: the kind recognition, the title
// finding, the book entry parser and the reference-list entry rendered
// through APA's real templates, against QTextDocument::setHtml of the
// rendered HTML, which the preview pane does with the result anyway.
//
// Keystroke/chapter and Keystroke/book are APA's chapter in an edited book
// and an authored book with an edition: a fresh record, GetReferenceType,
// FindTitleImpl, parseEntry and the reference-list entry. Turabian/chapter
// and Turabian/book are the same steps for Turabian's bibliography entries
// of the same kinds, in the same run, so the two styles' keystrokes compare
// directly; each row has its own setHtml baseline. parseEntry/... is the
// APA parser alone.
//
// Keystroke/journal and Keystroke/newspaper are APA's periodical entries
// (the journal name in italics): the same steps with the periodical kind;
// Turabian/journal is Turabian's bibliography entry of a journal article.
//
// Keystroke/webpage is APA's web document with an owner and a secure
// address (the title in italics), with the web-page kind.
#include "bench/support/OffscreenApplication.h"
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/apa/Book.h"
#include "styles/apa/BookEntryParser.h"
#include "styles/apa/Main2.h"
#include "styles/apa/ReferenceType.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/ReferenceType.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QString kApaChapter =
    QStringLiteral("Smith, J. (2005). Dreams. In A. Doe (Ed.), Sleep (pp. 10-20). New York: Norton.");
const QString kApaChapterTitle = QStringLiteral("Sleep");
const QString kApaChapterHtml =
    QStringLiteral("<html><body><p>Smith, J. (2005). Dreams. In A. Doe (Ed.), <i>Sleep</i> (pp. 10-20). New York: "
                   "Norton.</p></body></html>");
const QString kApaBook = QStringLiteral("Smith, J. (2005). A history of sleep (2nd ed.). New York: Norton.");
const QString kApaBookTitle = QStringLiteral("A history of sleep");
const QString kApaBookHtml = QStringLiteral(
    "<html><body><p>Smith, J. (2005). <i>A history of sleep</i> (2nd ed.). New York: Norton.</p></body></html>");

const QString kTurabianChapter = QStringLiteral(
    "Smith, John. \u201CWinds of Change.\u201D In A History of Maps, edited by Jane Doe. Boston: Harbor Press, 1999.");
const QString kTurabianChapterHtml =
    QStringLiteral("<html><body><p>Smith, John. \u201CWinds of Change.\u201D In <i>A History of Maps</i>, edited by "
                   "Jane Doe. Boston: Harbor Press, 1999.</p></body></html>");
const QString kTurabianBook = QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999.");
const QString kTurabianBookHtml = QStringLiteral(
    "<html><body><p>Smith, John. <i>A History of Maps</i>. 2d ed. Boston: Harbor Press, 1999.</p></body></html>");
const QString kTurabianTitle = QStringLiteral("A History of Maps");

const QString kApaJournal = QStringLiteral("Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67.");
const QString kApaJournalName = QStringLiteral("Journal of Studies");
const QString kApaWebPage =
    QStringLiteral("Author, A. (2005, May 3). Page title. Retrieved from Owner Web site: https://www.example.org/page");
const QString kApaWebPageTitle = QStringLiteral("Page title");
const QString kApaWebPageHtml =
    QStringLiteral("<html><body><p>Author, A. (2005, May 3). <i>Page title</i>. Retrieved from Owner Web site: "
                   "https://www.example.org/page</p></body></html>");
const QString kApaJournalHtml =
    QStringLiteral("<html><body><p>Smith, J. (2005). Article title. <i>Journal of Studies</i>, <i>12</i>(3), "
                   "45-67.</p></body></html>");
const QString kApaNewspaper = QStringLiteral("Smith, J. (2005, March 3). Article title. The Daily Courier, p. A1.");
const QString kApaNewspaperName = QStringLiteral("The Daily Courier");
const QString kApaNewspaperHtml = QStringLiteral(
    "<html><body><p>Smith, J. (2005, March 3). Article title. <i>The Daily Courier</i>, p. A1.</p></body></html>");
const QString kTurabianJournal =
    QStringLiteral("Writer, Ann. \u201CRivers of Ice.\u201D Review of Glacial Studies 12, no. 3 (Spring 1999): 45-67.");
const QString kTurabianJournalName = QStringLiteral("Review of Glacial Studies");
const QString kTurabianJournalHtml = QStringLiteral(
    "<html><body><p>Writer, Ann. \u201CRivers of Ice.\u201D <i>Review of Glacial Studies</i> 12, no. 3 (Spring "
    "1999): 45-67.</p></body></html>");

enum class Style { Apa, Turabian };

// The style's object of the kind bound to the settings of an installed
// controller of that kind, as the reference model holds it.
struct BookKind {
    test::InstalledController installed;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<reference::IReferenceBuilder> builder;
    Style style;
    explicit BookKind(Style style, test::ReferenceKind kind = test::kBook) : installed(kind), style(style)
    {
        ObjectPtr made = style == Style::Apa ? apa::Main2().ReferenceBuilder(qint16(kind), settings)
                                             : turabian::Main2().ReferenceBuilder(qint16(kind), settings);
        builder = std::dynamic_pointer_cast<reference::IReferenceBuilder>(made);
    }
    qint16 referenceType(const QString& entry, const QString& title)
    {
        const QList<ObjectPtr>& templates = installed.controller->defaults;
        return style == Style::Apa ? apa::FormatterImplementation::GetReferenceType(entry, title, templates)
                                   : turabian::FormatterImplementation::GetReferenceType(entry, title, templates);
    }
    QString render(const reference::IReferenceRecord& record)
    {
        auto templ = settings->outputTemplate();
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *builder, record, false, false);
        return out.toHTMLString();
    }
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

// One keystroke in the entry text of a reference-list entry whose title (a
// periodical's name) is shown in italics.
void keystroke(benchmark::State& state, Style style, const QString& entry, const QString& italicTitle,
               test::ReferenceKind kind = test::kBook)
{
    BookKind k(style, kind);
    auto prototype = test::kindRecord(kind, k.installed.controller);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        k.builder->setDataSource(record);
        QString text = entry;
        benchmark::DoNotOptimize(k.referenceType(text, italicTitle));
        QString decorated = italicTitle;
        QString subTitle;
        QString title = k.builder->FindTitleImpl(text, false, decorated, subTitle);
        k.builder->parseEntry(text, title, false);
        benchmark::DoNotOptimize(k.render(*record));
    }
}

void parseEntry(benchmark::State& state, const QString& entry, const QString& title)
{
    BookKind k(Style::Apa);
    auto prototype = test::kindRecord(test::kBook, k.installed.controller);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        apa::BookEntryParser parser(record);
        parser.parseEntry(entry, title);
        benchmark::DoNotOptimize(record->value(0));
    }
}

// The keystroke's other steps alone, for the style given: the kind
// recognition, the title finding and the rendering of a parsed record.
void referenceType(benchmark::State& state, Style style, const QString& entry, const QString& title)
{
    BookKind k(style);
    for (auto _ : state)
        benchmark::DoNotOptimize(k.referenceType(entry, title));
}

void findTitle(benchmark::State& state, Style style, const QString& entry, const QString& italicTitle)
{
    BookKind k(style);
    auto record = test::kindRecord(test::kBook, k.installed.controller);
    k.builder->setDataSource(record);
    for (auto _ : state) {
        QString decorated = italicTitle;
        QString subTitle;
        benchmark::DoNotOptimize(k.builder->FindTitleImpl(entry, false, decorated, subTitle));
    }
}

void render(benchmark::State& state, Style style, const QString& entry, const QString& title)
{
    BookKind k(style);
    auto record = test::kindRecord(test::kBook, k.installed.controller);
    k.builder->setDataSource(record);
    QString text = entry;
    QString titleStr = title;
    k.builder->parseEntry(text, titleStr, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(k.render(*record));
}

}  // namespace

BENCHMARK_CAPTURE(setHtml, Chapter, kApaChapterHtml)->Name("ApaParse/baseline_setHtml/chapter");
BENCHMARK_CAPTURE(setHtml, Book, kApaBookHtml)->Name("ApaParse/baseline_setHtml/book");
BENCHMARK_CAPTURE(setHtml, TurabianChapter, kTurabianChapterHtml)->Name("ApaParse/baseline_setHtml/turabian_chapter");
BENCHMARK_CAPTURE(setHtml, TurabianBook, kTurabianBookHtml)->Name("ApaParse/baseline_setHtml/turabian_book");
BENCHMARK_CAPTURE(setHtml, Journal, kApaJournalHtml)->Name("ApaParse/baseline_setHtml/journal");
BENCHMARK_CAPTURE(setHtml, Newspaper, kApaNewspaperHtml)->Name("ApaParse/baseline_setHtml/newspaper");
BENCHMARK_CAPTURE(setHtml, WebPage, kApaWebPageHtml)->Name("ApaParse/baseline_setHtml/webpage");
BENCHMARK_CAPTURE(setHtml, TurabianJournal, kTurabianJournalHtml)->Name("ApaParse/baseline_setHtml/turabian_journal");
BENCHMARK_CAPTURE(keystroke, Chapter, Style::Apa, kApaChapter, kApaChapterTitle)->Name("ApaParse/Keystroke/chapter");
BENCHMARK_CAPTURE(keystroke, Book, Style::Apa, kApaBook, kApaBookTitle)->Name("ApaParse/Keystroke/book");
BENCHMARK_CAPTURE(keystroke, TurabianChapter, Style::Turabian, kTurabianChapter, kTurabianTitle)
    ->Name("ApaParse/Turabian/chapter");
BENCHMARK_CAPTURE(keystroke, TurabianBook, Style::Turabian, kTurabianBook, kTurabianTitle)
    ->Name("ApaParse/Turabian/book");
BENCHMARK_CAPTURE(keystroke, Journal, Style::Apa, kApaJournal, kApaJournalName, test::kPeriodical)
    ->Name("ApaParse/Keystroke/journal");
BENCHMARK_CAPTURE(keystroke, Newspaper, Style::Apa, kApaNewspaper, kApaNewspaperName, test::kPeriodical)
    ->Name("ApaParse/Keystroke/newspaper");
BENCHMARK_CAPTURE(keystroke, WebPage, Style::Apa, kApaWebPage, kApaWebPageTitle, test::kWebPage)
    ->Name("ApaParse/Keystroke/webpage");
BENCHMARK_CAPTURE(keystroke, TurabianJournal, Style::Turabian, kTurabianJournal, kTurabianJournalName,
                  test::kPeriodical)
    ->Name("ApaParse/Turabian/journal");
BENCHMARK_CAPTURE(parseEntry, Chapter, kApaChapter, kApaChapterTitle)->Name("ApaParse/parseEntry/chapter");
BENCHMARK_CAPTURE(parseEntry, Book, kApaBook, kApaBookTitle)->Name("ApaParse/parseEntry/book");
BENCHMARK_CAPTURE(referenceType, Book, Style::Apa, kApaBook, kApaBookTitle)->Name("ApaParse/GetReferenceType/book");
BENCHMARK_CAPTURE(referenceType, TurabianBook, Style::Turabian, kTurabianBook, kTurabianTitle)
    ->Name("ApaParse/GetReferenceType/turabian_book");
BENCHMARK_CAPTURE(findTitle, Book, Style::Apa, kApaBook, kApaBookTitle)->Name("ApaParse/FindTitleImpl/book");
BENCHMARK_CAPTURE(findTitle, TurabianBook, Style::Turabian, kTurabianBook, kTurabianTitle)
    ->Name("ApaParse/FindTitleImpl/turabian_book");
BENCHMARK_CAPTURE(render, Book, Style::Apa, kApaBook, kApaBookTitle)->Name("ApaParse/render/book");
BENCHMARK_CAPTURE(render, TurabianBook, Style::Turabian, kTurabianBook, kTurabianTitle)
    ->Name("ApaParse/render/turabian_book");
