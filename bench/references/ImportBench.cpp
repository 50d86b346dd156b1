// What the user waits for in the drop and paste import, and in the hover
// display's question:
// - the import's text stage (trim, split into lines, each line cleaned, its
//   piece of the HTML cut off and its title taken) of a paste of 15, 30 and
//   60 references (60 make 14,999 characters, the most accepted) with their
//   HTML, the controller, model and form stubbed, against
//   QTextDocument::setHtml of the same HTML;
// - RangeToHTML of a three-line footnote against Range.Text of the same
//   range (the hover display asks each time the mouse rests on a note).
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ReferenceStandIns.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "references/controller/Collaborators.h"
#include "references/paste/DragDropHandler.h"
#include "references/paste/IImportController.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

constexpr int kMostReferences = 60;
constexpr qsizetype kLongestPaste = 14999;

class StubImportModel : public IImportModel {
public:
    QString author() override { return QStringLiteral("Author"); }
    void SynchronizeToText(const QString&, QString&, QString&, QString&, bool) override {}
    bool toShortenedReferenceString(IFormattedStringPtr&, const word::RangePtr&, QString&, bool) override
    {
        return true;
    }
};

class StubImportController : public IImportController {
public:
    std::shared_ptr<IImportModel> model() override { return model_; }
    void exchangeTitleSubtitle(const QString&, QString&, QString&) override {}
    qint32 GetReferenceType(const QString&, const QString&, const QString&, bool) override { return 0; }
    QString GetFormatType(const QString&, qint32) override { return {}; }
    void ChangeFormatType(qint32) override {}
    void ResetModel(bool, bool) override {}

private:
    std::shared_ptr<IImportModel> model_ = std::make_shared<StubImportModel>();
};

// A paste of `count` numbered bibliography entries, plain and as HTML with
// italic titles; the 60 entries fill exactly kLongestPaste characters.
struct BenchPaste {
    QString text;
    QString html;
};

BenchPaste pasteOf(int count)
{
    // Each entry is as long as 60 of them allow: 60 entries and 59 line ends.
    const qsizetype entryLength = (kLongestPaste - 2 * (kMostReferences - 1)) / kMostReferences;
    QStringList lines;
    QStringList paragraphs;
    for (int i = 1; i <= count; ++i) {
        const QString head = QStringLiteral("%1. Author%2, Jane. ").arg(i).arg(i);
        const QString tail = QStringLiteral(". Boston: Harbor Press, 1999.");
        QString title = QStringLiteral("A History of Maps, Volume %1, and of the Rivers").arg(i);
        while (head.size() + title.size() + tail.size() < entryLength)
            title += QStringLiteral(" and Seas");
        title.truncate(entryLength - head.size() - tail.size());
        lines << head + title + tail;
        paragraphs << QStringLiteral("<p class=MsoNormal>") + head + QStringLiteral("<i>") + title +
                          QStringLiteral("</i>") + tail + QStringLiteral("</p>");
    }
    // The first entry takes what the division left over.
    const qsizetype total = lines.join(QStringLiteral("\r\n")).size();
    if (count == kMostReferences && total < kLongestPaste) {
        const QString pad(kLongestPaste - total, QLatin1Char('s'));
        lines[0].insert(lines[0].indexOf(QStringLiteral(" Harbor")), pad);
        paragraphs[0].insert(paragraphs[0].indexOf(QStringLiteral(" Harbor")), pad);
    }
    return {lines.join(QStringLiteral("\r\n")), QStringLiteral("<html><body>\r\n") +
                                                    paragraphs.join(QStringLiteral("\r\n")) +
                                                    QStringLiteral("\r\n</body></html>")};
}

void setUpImport()
{
    bench::ensureApplication<QGuiApplication>();
    static bool done = false;
    if (done)
        return;
    done = true;
    collaborators().footnoteForm = [] { return std::make_shared<bench::BenchForm>(); };
}

void setHtmlBaseline(benchmark::State& state)
{
    bench::ensureApplication<QGuiApplication>();
    const BenchPaste paste = pasteOf(int(state.range(0)));
    QTextDocument doc;
    for (auto _ : state) {
        doc.setHtml(paste.html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
}

void importTextStage(benchmark::State& state)
{
    setUpImport();
    const BenchPaste paste = pasteOf(int(state.range(0)));
    if (state.range(0) == kMostReferences && paste.text.size() != kLongestPaste)
        state.SkipWithError("the paste is not of the longest accepted length");
    DragDropHandler handler(ImportCollaborators{std::make_shared<StubImportController>(), {}});
    for (auto _ : state) {
        QString text = paste.text;
        QString decorated = paste.html;
        handler.ProcessDragDrop(text, decorated, kHtmlFormat, false);
        benchmark::DoNotOptimize(decorated.size());
    }
    // Every title was found: the HTML was consumed to its end.
    QString text = paste.text;
    QString decorated = paste.html;
    handler.ProcessDragDrop(text, decorated, kHtmlFormat, false);
    if (decorated.size() > 40)
        state.SkipWithError("the HTML was not cut reference by reference");
}

// A footnote of three lines with an italic title.
struct BenchNote {
    word::ApplicationPtr app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Add();
    word::RangePtr note;
    BenchNote()
    {
        doc->Content()->setText(QStringLiteral("Body text."));
        const QString text = QStringLiteral("John Smith, A History of Maps (Boston: Harbor Press, 1999), 45.") +
                             QChar(11) + QStringLiteral("See also the second volume of the same work.") + QChar(11) +
                             QStringLiteral("Jane Doe, Rivers of the North (New York: Lake House, 2005).");
        note = doc->Footnotes()->Add(doc->Range(4, 4), QString(), text)->Range();
        const int at = note->Start() + int(note->Text().indexOf(text));
        word::RangePtr title = note->Duplicate();
        title->SetRange(at + 12, at + 29);
        title->Font()->setItalic(1);
    }
};

BenchNote& benchNote()
{
    static BenchNote* note = new BenchNote;
    return *note;
}

void rangeTextBaseline(benchmark::State& state)
{
    bench::ensureApplication<QGuiApplication>();
    word::RangePtr note = benchNote().note;
    for (auto _ : state)
        benchmark::DoNotOptimize(note->Text());
}

void rangeToHtml(benchmark::State& state)
{
    bench::ensureApplication<QGuiApplication>();
    word::RangePtr note = benchNote().note;
    DragDropHandler handler(ImportCollaborators{std::make_shared<StubImportController>(), {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(handler.RangeToHTML(note));
    if (!handler.RangeToHTML(note).contains(QStringLiteral("<i>A History of Maps</i>")))
        state.SkipWithError("the range's HTML lost its title");
}

}  // namespace

BENCHMARK(setHtmlBaseline)->Name("ImportText/SetHtml")->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(importTextStage)
    ->Name("ImportText/ProcessDragDrop")
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(rangeTextBaseline)->Name("RangeToHTML/RangeText")->Unit(benchmark::kMicrosecond);
BENCHMARK(rangeToHtml)->Name("RangeToHTML/DragDropHandler")->Unit(benchmark::kMicrosecond);
