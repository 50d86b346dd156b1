// Inserting a footnote at the start of a paper that already holds N notes,
// as the user cites a work early in a finished draft: the new note is
// chosen, and then every later note is read and tested for a citation of
// the same work (every tenth one is, and becomes a shortened note).
// Baseline: reading the text of every note of the same document once. N is
// 100, 300 and 1,000: the insertion grows linearly when its ratio to the
// baseline stays flat.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "services/properties/Main2.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QString kNoteStyleName = QStringLiteral("Turabian / Chicago Manual of Style");

class NoteBenchStyle : public Object, public IFormatterMetaData {
public:
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
        obj->Add(QStringLiteral("outputTypes"), StringArray::fromList({QStringLiteral("footnote")}));
        obj->Add(qint16(6), QStringLiteral("False"));
        return kNoteStyleName;
    }
};

// The current entry is work "A" at page 5; a note cites A when it begins
// with "Work A" or "A,".
class NoteBenchModel : public INoteModel {
public:
    bool restartingFootnoteNumberingAtEachChapter() override { return true; }
    qint32 ToFormattedString(IFormattedStringPtr& s, bool, const QString&) override
    {
        s->add(QStringLiteral("Work A"));
        s->setPageIndex(2);
        s->add(QStringLiteral(", 5."));
        return 1;
    }
    bool toShortenedReferenceString(IFormattedStringPtr& s, const word::RangePtr& r, QString&, bool) override
    {
        if (r && !rangeIsSameEntry(r))
            return false;
        s->add(QStringLiteral("A"));
        s->setPageIndex(2);
        s->add(QStringLiteral(", 5."));
        return true;
    }
    QString makeIbid(QString&, const word::RangePtr&, bool) override { return QStringLiteral("Ibid."); }
    QString extractPageNumberFromFootnote(const word::RangePtr& r) override
    {
        const QString t = r->Text().trimmed();
        const qsizetype comma = t.lastIndexOf(QStringLiteral(", "));
        return comma < 0 ? QString() : t.mid(comma + 2).chopped(1);
    }
    bool rangeIsSameEntry(const word::RangePtr& r) override
    {
        const QString t = r->Text().trimmed();
        return t.startsWith(QStringLiteral("Work A")) || t.startsWith(QStringLiteral("A,"));
    }
    std::shared_ptr<void> keepEntries() override { return nullptr; }
};

struct NotePaper {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    // The note model the inserters are made with.
    std::shared_ptr<NoteBenchModel> model = std::make_shared<NoteBenchModel>();

    NotePaper()
    {
        bench::ensureApplication<QApplication>();
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(context(), word.get());
        CommonPropertyFunctions::setProperties(context(), store);
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [] { return std::make_shared<NoteBenchStyle>(); });
    }

    // "Claim 0. Claim 1. ..." with note i after claim i + 1: every tenth
    // cites work A, the others work B.
    word::DocumentPtr document(int n)
    {
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close(0);
        QStringList claims;
        for (int i = 0; i <= n; ++i)
            claims << QStringLiteral("Claim %1.").arg(i);
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Content()->setText(claims.join(QLatin1Char(' ')));
        const QString text = doc->Content()->Text();
        // From the end, so that earlier positions stay where they are.
        for (int i = n - 1; i >= 0; --i) {
            const QString claim = QStringLiteral("Claim %1.").arg(i + 1);
            const int at = int(text.indexOf(claim) + claim.size());
            doc->Footnotes()->Add(doc->Range(at, at), QString(),
                                  i % 10 == 9 ? QStringLiteral("Work A, %1.").arg(i)
                                              : QStringLiteral("Work B, %1.").arg(i));
        }
        return doc;
    }
};

NotePaper& notePaper() { return bench::keptToTheEnd<NotePaper>(); }

void noteArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

void readNotes(benchmark::State& state)
{
    word::DocumentPtr doc = notePaper().document(int(state.range(0)));
    for (auto _ : state) {
        word::FootnotesPtr notes = doc->Footnotes();
        qsizetype total = 0;
        for (int i = 1; i <= notes->Count(); ++i)
            total += notes->Item(i)->Range()->Text().size();
        benchmark::DoNotOptimize(total);
    }
}

void insertNote(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = notePaper().document(n);
        const int at = int(QStringLiteral("Claim 0.").size());
        doc->Range(at, at)->Select();
        auto inserter = std::make_shared<InserterFootnoteEndnote>(notePaper().model);
        word::RangePtr none;
        Insertion insertion;
        state.ResumeTiming();
        inserter->InsertReference(none, insertion);
        state.PauseTiming();
        // Timing stays paused after a skip: the run of the case ends here.
        if (doc->Footnotes()->Count() != n + 1) {
            state.SkipWithError("the note was not added");
            break;
        }
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(readNotes)->Name("InsertNote/ReadNotes")->Apply(noteArgs);
BENCHMARK(insertNote)->Name("InsertNote/InsertReference")->Apply(noteArgs);
