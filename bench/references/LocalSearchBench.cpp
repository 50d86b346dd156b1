// The search of the user's own database: the adapter's keyword index over N
// database-only books (titles, authors and keywords drawn from a fixed word
// list), asked through its callback stub for two- and three-keyword terms
// and one quoted phrase, against a linear scan over the same N keyword texts
// that checks every text for every keyword (and the phrase's order).
//
// N is 1,000, 3,000 and 10,000. "Rare" terms start with a word that exactly
// 100 references carry at every N: the index's time should stay flat while
// the scan's grows with N. "Common" terms start with a word of the list,
// whose key set grows with N: there the index follows that key set.
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ReferenceHost.h"
#include "bench/support/ReferenceStandIns.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/interfaces/OwnDatabase.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "references/store/Serializer.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;
using namespace quillo::reference;

namespace {

// The adapter with its index update open to the benchmark.
class BenchAdapter : public SerializerRevizeRodeziro {
public:
    using SerializerRevizeRodeziro::SerializerRevizeRodeziro;
    void index(QString kwdbKey, QString keywords, QString location)
    {
        QString none;
        QString noLocation;
        updateSearchIndex(kwdbKey, keywords, none, noLocation, location);
    }
};

const QStringList& wordList()
{
    static const QStringList words = [] {
        QStringList w;
        const QStringList stems{"history", "poetry", "modern",  "science", "river",  "empire",  "letters",
                                "garden",  "theory", "music",   "ocean",   "winter", "country", "language",
                                "city",    "memory", "machine", "journey", "silver", "mountain"};
        const QStringList endings{"", "ics", "ism", "ist", "ology", "scape", "craft", "work", "land", "wise"};
        for (const QString& e : endings)
            for (const QString& s : stems)
                w << s + e;
        return w;  // 200 words
    }();
    return words;
}

// A fixed pseudo-random sequence, the same at every run.
struct Draw {
    quint32 state = 12345;
    int next(int below)
    {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(below));
    }
};

// The search terms: the first token decides the work.
struct Terms {
    QString twoRare = QStringLiteral("zeppelin,history");
    QString threeRare = QStringLiteral("zeppelin,history,poetry");
    QString phraseRare = QStringLiteral("\"zeppelin,voyage\"");
    QString twoCommon = QStringLiteral("history,poetry");
    QString threeCommon = QStringLiteral("history,poetry,modern");
    QString phraseCommon = QStringLiteral("\"history,poetry\"");
};

// One running library; per N a model of N database-only books, registered
// and indexed in its own adapter.
struct Library {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    struct Index {
        std::shared_ptr<BenchAdapter> adapter;
        QStringList keywordTexts;  // what the scan reads
    };
    std::map<int, Index> indexes;

    Library()
    {
        bench::startReferenceHost(word, store);
        registerQuilloTemplate(ObjectFactory::instance());
        auto style = std::make_shared<bench::BenchStyle>();
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [style] { return style; });
        collaborators().footnoteForm = [] { return std::make_shared<bench::BenchForm>(); };
        initializeLibrary(word.get(), store, nullptr);
        word->Documents()->Add()->Activate();
        auto c = installedController();
        c->clearAllVariables();
        c->Initialize();
    }

    // N books: 4 to 6 title words, an author of two words, two keywords;
    // every (N / 100)th title also carries "zeppelin voyage".
    Index& indexOf(int n)
    {
        Index& ix = indexes[n];
        if (ix.adapter)
            return ix;
        ix.adapter = std::make_shared<BenchAdapter>(installedController());
        ix.adapter->Reset();
        const KwRefModelPtr books = installedController()->ModelForReferenceType(QStringLiteral("0"));
        const QStringList& words = wordList();
        Draw draw;
        for (int i = 0; i < n; ++i) {
            QStringList title;
            const int length = 4 + draw.next(3);
            for (int w = 0; w < length; ++w)
                title << words[draw.next(int(words.size()))];
            if (i % (n / 100) == 0)
                title << QStringLiteral("zeppelin") << QStringLiteral("voyage");
            const ModelWrapperPtr record = books->build();
            record->setTitle(title.join(QLatin1Char(' ')) + QStringLiteral(" %1").arg(n * 100 + i));
            record->setAuthor(words[draw.next(int(words.size()))] + QStringLiteral(", ") +
                              words[draw.next(int(words.size()))]);
            record->setKeywords(words[draw.next(int(words.size()))] + QStringLiteral(", ") +
                                words[draw.next(int(words.size()))]);
            record->setLocation(kOwnDatabaseLocation);
            StringArray values;
            record->getValues(values);
            QString key;
            QString location;
            books->AddEntryFromRevizeRodeziro(key, books->serializer()->valuesToSerializationString(values), location);
            const QString kwdbKey = QStringLiteral("KW%1_%2").arg(n).arg(i);
            ix.adapter->registerKwDbKey(key, kwdbKey, 0);
            const QString keywords = books->getRevizeRodeziroSearchKeywords(key);
            ix.adapter->index(kwdbKey, keywords, location);
            ix.keywordTexts << keywords;
        }
        return ix;
    }
};

Library& library() { return bench::keptToTheEnd<Library>(); }

// The scan: every text split into its title words and all its words; a
// phrase's words must stand in the title in order.
qsizetype scanOne(const QStringList& texts, const QString& term)
{
    QStringList tokens = term.split(QLatin1Char(','));
    const bool phrase = tokens.first().startsWith(QLatin1Char('"'));
    for (QString& t : tokens)
        t.remove(QLatin1Char('"'));
    qsizetype hits = 0;
    for (const QString& text : texts) {
        const qsizetype cut = text.lastIndexOf(QLatin1Char(';'));
        const QStringList title = text.left(cut).split(QLatin1Char(','));
        const QStringList all = QString(text).replace(QLatin1Char(';'), QLatin1Char(',')).split(QLatin1Char(','));
        bool match = true;
        qsizetype place = 0;
        for (const QString& t : tokens) {
            if (phrase) {
                const qsizetype at = title.indexOf(t, place);
                match = at >= 0;
                place = at + 1;
            } else {
                match = all.contains(t);
            }
            if (!match)
                break;
        }
        hits += match ? 1 : 0;
    }
    return hits;
}

qsizetype searchOne(SerializerRevizeRodeziro& adapter, const QString& term)
{
    StringArray records;
    adapter.callbackStub()->search(term, records);
    return records.size();
}

QStringList termsOf(bool rare)
{
    const Terms t;
    return rare ? QStringList{t.twoRare, t.threeRare, t.phraseRare}
                : QStringList{t.twoCommon, t.threeCommon, t.phraseCommon};
}

void run(benchmark::State& state, bool rare, bool scan)
{
    const int n = int(state.range(0));
    Library::Index& ix = library().indexOf(n);
    const QStringList terms = termsOf(rare);
    // Both ways must find the same references.
    for (const QString& term : terms)
        if (scanOne(ix.keywordTexts, term) != searchOne(*ix.adapter, term)) {
            state.SkipWithError("the index and the scan disagree");
            return;
        }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& term : terms)
            total += scan ? scanOne(ix.keywordTexts, term) : searchOne(*ix.adapter, term);
        benchmark::DoNotOptimize(total);
    }
}

void indexRare(benchmark::State& state) { run(state, true, false); }
void scanRare(benchmark::State& state) { run(state, true, true); }
void indexCommon(benchmark::State& state) { run(state, false, false); }
void scanCommon(benchmark::State& state) { run(state, false, true); }

void args(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond); }

}  // namespace

BENCHMARK(scanRare)->Name("LocalSearchRareFirst/LinearScan")->Apply(args);
BENCHMARK(indexRare)->Name("LocalSearchRareFirst/Index")->Apply(args);
BENCHMARK(scanCommon)->Name("LocalSearchCommonFirst/LinearScan")->Apply(args);
BENCHMARK(indexCommon)->Name("LocalSearchCommonFirst/Index")->Apply(args);
