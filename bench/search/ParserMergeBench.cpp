// The merge of one shared-database hit into the own-database results of its
// term: the database parser's comparator set from the hit, then sameRecord
// over 100, 1,000 and 10,000 own records, none matching (the scan runs to the
// end; every author has the hit's length, so each comparison gets as far as
// the lower-cased texts). The stub stand-in splits each payload at "@|", as
// the reference library's store parses one. Against the same author-and-title rule (equal
// lengths, then equal lower case) over authors and titles split beforehand,
// in the same run: the ratio is what reading the record costs.
#include "platform/automation/VbText.h"
#include "search/sources/KwDatabaseParser.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <utility>

using namespace quillo;
using namespace quillo::search;

namespace {

const QString kPayloadSeparator = QStringLiteral("@|");

// Slots 0 title, 1 author, 2 keywords, 3 location, as the store's payload
// holds them.
class SplittingStub : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString&, StringArray&) override {}
    void getValuesForPayload(QString&, qint16&, QString& payload, StringArray& values) override
    {
        values = StringArray::fromList(payload.split(kPayloadSeparator));
    }
    void UpdateLocation(QString&, QString&, QString&) override {}
    QString parseKeywords(QString& str) override { return str; }
};

QString payload(const QString& prefix, int i)
{
    return QStringList{QStringLiteral("%1 Title of Book %2").arg(prefix).arg(i, 5, 10, QLatin1Char('0')),
                       QStringLiteral("%1 Author %2").arg(prefix).arg(i, 5, 10, QLatin1Char('0')),
                       QStringLiteral("history rivers"), QStringLiteral("My RevizeRodeziro")}
        .join(kPayloadSeparator);
}

QStringList ownRecords(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("0^^^%1^^^0^^^").arg(i % 7) + payload(QStringLiteral("Own"), i);
    return out;
}

const QString kSharedHit = QStringLiteral("1^^^3^^^0^^^") + payload(QStringLiteral("Oth"), 1);

void preSplit(benchmark::State& state)
{
    QList<std::pair<QString, QString>> own;
    for (int i = 0; i < int(state.range(0)); ++i)
        own.append({QStringLiteral("Own Author %1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("Own Title of Book %1").arg(i, 5, 10, QLatin1Char('0'))});
    const QString author = QStringLiteral("Oth Author 00001"), title = QStringLiteral("Oth Title of Book 00001");
    for (auto _ : state) {
        int matches = 0;
        for (const auto& [a, t] : own)
            if (a.size() == author.size() && t.size() == title.size() && vb::LCase(a) == vb::LCase(author) &&
                vb::LCase(t) == vb::LCase(title))
                ++matches;
        benchmark::DoNotOptimize(matches);
    }
}

void parserMerge(benchmark::State& state)
{
    auto parser = std::make_shared<KwDatabaseParser>();
    parser->Initialize(std::make_shared<SplittingStub>(), std::make_shared<InternalCallback>());
    const QStringList own = ownRecords(int(state.range(0)));
    for (auto _ : state) {
        parser->setComparator(kSharedHit);
        int matches = 0;
        for (const QString& record : own)
            if (parser->sameRecord(record))
                ++matches;
        benchmark::DoNotOptimize(matches);
    }
}

}  // namespace

BENCHMARK(preSplit)->Name("MergeChunk/PreSplit")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(parserMerge)
    ->Name("MergeChunk/KwDatabaseParser")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
