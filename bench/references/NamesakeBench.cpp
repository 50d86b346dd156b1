// The namesake rule over a paper's works, as every citation rendered and
// every insertion asks it: N works (100, 300, 1,000) in families of four
// people with two works each, against putting the same keys into a hash.
// Both grow with N; the ratio should stay flat.
#include "references/model/NamesakeRule.h"

#include <benchmark/benchmark.h>

using namespace quillo::reference;

namespace {

QList<CitedWork> paperWorks(int count)
{
    static const QStringList given{QStringLiteral("Mary"), QStringLiteral("Percy Bysshe"),
                                   QStringLiteral("Mary Wollstonecraft"), QStringLiteral("Michael")};
    QList<CitedWork> works;
    for (int i = 0; i < count; ++i) {
        const QString family = QStringLiteral("Family%1").arg(i / 8);
        const QString first = given.at((i / 2) % 4);
        works << CitedWork{
            QStringLiteral("B_%1").arg(i), family, family + QStringLiteral(", ") + first, first, family, first};
    }
    return works;
}

void baseline(benchmark::State& state)
{
    const QList<CitedWork> works = paperWorks(int(state.range(0)));
    for (auto _ : state) {
        QHash<QString, CitationNaming> keys;
        for (const CitedWork& work : works)
            keys.insert(work.key, {});
        benchmark::DoNotOptimize(keys);
    }
}

void namings(benchmark::State& state)
{
    const QList<CitedWork> works = paperWorks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(namesakeNamings(works));
}

// The author-date styles' rule, by first authors.
void firstAuthorNamings(benchmark::State& state)
{
    const QList<CitedWork> works = paperWorks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(namesakeNamings(works, NamesakeNaming::AllInitials));
}

}  // namespace

BENCHMARK(baseline)->Name("Namesake/baseline_hash_keys")->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(namings)->Name("Namesake/namesakeNamings")->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(firstAuthorNamings)->Name("Namesake/firstAuthorNamings")->Arg(100)->Arg(300)->Arg(1000);
