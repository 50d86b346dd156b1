// Inserting one bibliography entry, as the user inserts a reference into a
// paper whose bibliography already holds N entries: the whole insertion
// (finding the bibliography, placing the entry by author among the N
// entries, writing it and tidying the end) for a new author that sorts
// after every entry, so every entry is examined. Baseline: reading the text
// of every paragraph of the same document once. N is 100, 300 and 1,000:
// the insertion grows linearly when its ratio to the baseline stays flat.
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ParagraphRead.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/ReferenceInserter.h"
#include "services/properties/Main2.h"
#include "tests/support/UnaskedInserterController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

namespace RI = ReferenceInserter;

const QString kStyleName = QStringLiteral("Turabian / Chicago Manual of Style");

// The current style: a note style.
class NoteStyle : public Object, public IFormatterMetaData {
public:
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
        obj->Add(QStringLiteral("outputTypes"), StringArray::fromList({QStringLiteral("footnote")}));
        return kStyleName;
    }
};

// The current reference "Zeta, Zed. Owls. ..." and the reading of entries
// "author. title. rest".
class Source : public IBibliographySource {
public:
    IFormattedStringPtr getBibliographySettings(QString& author, QString& title, QString& year,
                                                QString& sameAuthor) override
    {
        author = QStringLiteral("Zeta, Zed");
        title = QStringLiteral("Owls");
        year.clear();
        sameAuthor = QStringLiteral("__UNINITIALIZED__");
        auto entry = std::make_shared<FormattedString>();
        entry->Reset();
        entry->add(QStringLiteral("Zeta, Zed."));
        entry->add(QStringLiteral(" "));
        entry->add(QStringLiteral("Owls"), 1);
        entry->add(QStringLiteral(". Chicago: Press, 1999."));
        return entry;
    }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        const QStringList pieces = theRange->Text().split(QStringLiteral(". "));
        return pieces.size() > 1 ? pieces.at(1) : QString();
    }
    QString formatAuthor(QString& str) override { return str.trimmed(); }
};

// Sorts by author, then title; writes no note.
class Notes : public IReferenceImplementor {
public:
    void InsertReference(word::RangePtr&, Insertion&) override {}
    bool isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion, bool&) override
    {
        qint32 first = 0, second = 2;
        bool both = false;
        return RI::FindInsertionPoint(insertion, workingRange, first, second, both);
    }
    qint32 splitterToGetAuthor(const QString&, QString& yearStr) override
    {
        yearStr.clear();
        return 2;
    }
    void insertBibliographicEntryFinalProcessing(FormattedString&) override {}
};

class Signaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString&, const std::optional<QVariant>&) override { return nullptr; }
};

struct Paper {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    // The insertions' controller: the stand-ins answer for it.
    test::UnaskedInserterController unasked;
    // What the insertions are handed: the stand-ins.
    InsertionCollaborators inserters;

    Paper()
    {
        bench::ensureApplication<QApplication>();
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, std::make_shared<Signaller>());
        CommonWordInteractionFunctions::Initialize(context(), word.get());
        CommonPropertyFunctions::setProperties(context(), store);
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [] { return std::make_shared<NoteStyle>(); });
        inserters.bibliography = std::make_shared<Source>();
        inserters.implementors[2] = [] { return std::make_shared<Notes>(); };
    }

    // A paper whose bibliography holds n entries, sorted by author, as the
    // only open document, with no inserter kept from an earlier insertion:
    // every case and every iteration starts from this state, so neither the
    // order of the cases nor a filter changes what a case measures.
    word::DocumentPtr document(int n)
    {
        RI::Terminate();
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close(0);
        QStringList paragraphs{QStringLiteral("A Paper"), QStringLiteral("The body."),
                               QString(QChar(12)) + QStringLiteral("BIBLIOGRAPHY")};
        for (int i = 0; i < n; ++i)
            paragraphs << QStringLiteral("Author%1, Ann. Title %2. Chicago: Press, 1999.")
                              .arg(i, 4, 10, QLatin1Char('0'))
                              .arg(i);
        paragraphs << QString();
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Styles()->Add(QStringLiteral("Bibliographic Reference"));
        doc->Content()->setText(paragraphs.join(QLatin1Char('\r')));
        word::RangePtr heading = doc->Paragraphs()->Item(3)->Range();
        heading->setStyle(-2);
        doc->Bookmarks()->Add(QStringLiteral("References"), doc->Range(heading->Start() + 1, heading->End() - 1));
        const int end = doc->Content()->End();
        doc->Bookmarks()->Add(QStringLiteral("ReferencesEnd"), doc->Range(end, end));
        return doc;
    }
};

Paper& paper() { return bench::keptToTheEnd<Paper>(); }

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

// Whether the insertion wrote the new author's entry as the last of the n
// entries: the paragraphs with text are the title, the body, the heading,
// the n entries and the new one. A list that ends the document ends with its
// last entry, so the empty paragraph after it may be gone.
bool entryWritten(const word::DocumentPtr& doc, int n)
{
    QStringList texts;
    word::ParagraphsPtr paragraphs = doc->Paragraphs();
    for (int i = 1; i <= paragraphs->Count(); ++i) {
        const QString text = paragraphs->Item(i)->Range()->Text().trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.size() == n + 4 && texts.back() == QStringLiteral("Zeta, Zed. Owls. Chicago: Press, 1999.");
}

void readParagraphs(benchmark::State& state)
{
    word::DocumentPtr doc = paper().document(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readEveryParagraph(doc));
    }
}

void insertEntry(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = paper().document(n);
        state.ResumeTiming();
        RI::InsertReference(paper().unasked, paper().inserters, kStyleName, 0, true);
        state.PauseTiming();
        // Timing stays paused after a skip: the run of the case ends here.
        if (!entryWritten(doc, n)) {
            state.SkipWithError("the entry was not written");
            break;
        }
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(readParagraphs)->Name("InsertEntry/ReadParagraphs")->Apply(args);
BENCHMARK(insertEntry)->Name("InsertEntry/InsertReference")->Apply(args);
