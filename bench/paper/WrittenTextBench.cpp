// A paper set up on a document written first: the entries listed at its end
// with no paper taken out (takeOutLooseList) and put under the paper's list
// heading in order (putIntoPaperList), over 25, 50 and 100 entries after 200
// paragraphs of text. Its baseline sorts the same entry texts as plain
// strings; moving the entries grows linearly when its ratio stays flat.
#include "paper/builder/WrittenText.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace quillo;

namespace {

constexpr int kBodyParagraphs = 200;

QString entry(int i)
{
    return QStringLiteral("Writer%1, Ann. A Book of Points. Boston: Press, 1999.")
        .arg((i * 37) % 1000, 3, 10, QLatin1Char('0'));
}

// The written document: its text, then `entries` entries in the entry style.
word::DocumentPtr writtenDocument(const std::shared_ptr<word::Application>& app, int entries)
{
    word::DocumentPtr doc = app->Documents()->Add();
    doc->Styles()->Add(QStringLiteral("Bibliographic Reference"));
    auto end = [&] { return doc->Content()->End() - 1; };
    for (int p = 1; p <= kBodyParagraphs + entries; ++p) {
        const int start = end();
        const bool isEntry = p > kBodyParagraphs;
        doc->Range(start, start)
            ->InsertBefore(isEntry ? entry(p) : QStringLiteral("Paragraph %1 makes one point.").arg(p));
        if (isEntry)
            doc->Paragraphs()->Item(doc->Paragraphs()->Count())->setStyle(QStringLiteral("Bibliographic Reference"));
        if (p < kBodyParagraphs + entries)
            doc->Range(end(), end())->InsertParagraphAfter();
    }
    return doc;
}

void BM_TakeEntriesIntoThePapersList(benchmark::State& state)
{
    auto app = word::Application::create();
    const int entries = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = writtenDocument(app, entries);
        state.ResumeTiming();
        qint32 cursor = doc->Content()->End() - 1;
        const builder::LooseList loose = builder::takeOutLooseList(doc, cursor);
        // The paper's heading and its empty first entry, as a build leaves them.
        doc->Range(cursor, cursor)->InsertAfter(QStringLiteral("\rWorks Cited\r"));
        doc->Bookmarks()->Add(QStringLiteral("References"), doc->Range(cursor + 1, cursor + 1));
        builder::putIntoPaperList(doc, loose, false);
        benchmark::DoNotOptimize(doc->Paragraphs()->Count());
        state.PauseTiming();
        doc->Close(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeEntriesIntoThePapersList)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Baseline_SortEntryTexts(benchmark::State& state)
{
    const int entries = int(state.range(0));
    QStringList texts;
    for (int i = 1; i <= entries; ++i)
        texts << entry(kBodyParagraphs + i);
    for (auto _ : state) {
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toLower().localeAwareCompare(b.toLower()) < 0; });
        benchmark::DoNotOptimize(sorted.size());
    }
}
BENCHMARK(BM_Baseline_SortEntryTexts)->Arg(25)->Arg(50)->Arg(100);

}  // namespace
