// The in-text citation step, as the user cites a reference at the end of a
// paragraph of 200 words in a paper whose bibliography holds N entries: the
// text block before the insertion point, the other authors named in it and
// the minimal citation of that block. The list of the bibliography's authors
// is built by a first citation before the measured ones (its forms are kept
// per paragraph text), so later citations must cost the same whatever N:
// compare N = 1,000 with N = 100 (and 300) in the same run. Baseline:
// reading the paragraph's text once.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/InserterCitation.h"
#include "references/inserters/ReferenceInserter.h"
#include "tests/support/UnaskedInserterController.h"

#include <QApplication>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

namespace RI = ReferenceInserter;

// Entries "AuthorNNNN, A. (1999). Title N.": the title follows "). ".
class CitationBenchEntries : public IBibliographySource {
public:
    IFormattedStringPtr getBibliographySettings(QString&, QString&, QString&, QString&) override { return nullptr; }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        const QString text = theRange->Text();
        const qsizetype at = text.indexOf(QStringLiteral("). "));
        return at < 0 ? QString() : text.mid(at + 3).section(QLatin1Char('.'), 0, 0);
    }
    QString formatAuthor(QString& str) override
    {
        QString out = str.trimmed();
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
        return out;
    }
};

class CitationBenchYears : public IYearTest {
public:
    bool isYear(const QString& possibleYear) override
    {
        static const QRegularExpression year(QStringLiteral("^[0-9]{4}[a-z]?$"));
        return year.match(possibleYear.trimmed()).hasMatch();
    }
};

// The model: one author per field ("Author0001, A" gives "Author0001");
// the citation leaves out the author the block names.
class CitationBenchModel : public ICitationSource {
public:
    qint32 rangeOfElidingCitations() override { return 4; }
    void ToMinimalFormattedString(IFormattedStringPtr& formattedStr, const QString& str) override
    {
        formattedStr->Reset();
        formattedStr->add(str.contains(QStringLiteral("Zeta")) ? QStringLiteral("(1999)")
                                                               : QStringLiteral("(Zeta, 1999)"));
    }
    QString bookmarkName() override { return QStringLiteral("Ref_1"); }
    void setModelYear(const QString&) override {}
    void parseAuthor(const QString& str) override { last = str.section(QLatin1Char(','), 0, 0).trimmed(); }
    void toCitationFormat(QString& form1, QString& form2) override { form1 = form2 = last; }
    bool isSameAuthor(const QString& str1, const QString& str2) override { return str1 == str2; }
    std::shared_ptr<IYearTest> yearTest() override { return years; }
    std::shared_ptr<IYearTest> years = std::make_shared<CitationBenchYears>();
    QString last;
};

struct CitationPaper {
    std::unique_ptr<host::HostApplication> word;
    // The stand-ins the citation steps are handed, and the controller they
    // answer for.
    InsertionCollaborators inserters;
    test::UnaskedInserterController unasked;

    CitationPaper()
    {
        bench::ensureApplication<QApplication>();
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        CommonWordInteractionFunctions::Initialize(context(), word.get());
        inserters.bibliography = std::make_shared<CitationBenchEntries>();
        inserters.citations = std::make_shared<CitationBenchModel>();
    }

    // The paper: a paragraph of 200 words naming some authors, the heading
    // "REFERENCES" and n entries; the insertion point ends the paragraph.
    word::DocumentPtr document(int n)
    {
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close(0);
        QStringList words;
        for (int i = 0; i < 200; ++i)
            words << (i % 25 == 0 ? QStringLiteral("Author%1 (1999)").arg(i % 100, 4, 10, QLatin1Char('0'))
                                  : QStringLiteral("word"));
        words << QStringLiteral("and Zeta argues ");
        QStringList paragraphs{QStringLiteral("A Paper"), words.join(QLatin1Char(' ')),
                               QString(QChar(12)) + QStringLiteral("REFERENCES")};
        for (int i = 0; i < n; ++i)
            paragraphs << QStringLiteral("Author%1, A. (1999). Title %2.").arg(i, 4, 10, QLatin1Char('0')).arg(i);
        paragraphs << QString();
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Content()->setText(paragraphs.join(QLatin1Char('\r')));
        word::RangePtr body = doc->Paragraphs()->Item(2)->Range();
        doc->Range(body->End() - 1, body->End() - 1)->Select();
        return doc;
    }
};

CitationPaper& citationPaper() { return bench::keptToTheEnd<CitationPaper>(); }

void citationArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
}

void readParagraph(benchmark::State& state)
{
    word::DocumentPtr doc = citationPaper().document(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->Paragraphs()->Item(2)->Range()->Text());
}

void citationStep(benchmark::State& state)
{
    word::DocumentPtr doc = citationPaper().document(int(state.range(0)));
    const RI::ControllerHold hold(citationPaper().unasked, citationPaper().inserters);
    auto citation = std::make_shared<InserterCitation>(citationPaper().inserters.citations);
    word::RangePtr list = doc->Paragraphs()->Item(3)->Range();
    list->setEnd(doc->Content()->End());
    Insertion insertion;
    insertion.target = {QStringLiteral("Zeta, Z"), QStringLiteral("1999"), QStringLiteral("Owls")};
    insertion.sameAuthorStr = QStringLiteral("__UNINITIALIZED__");
    insertion.implementor = citation;
    CitationBenchModel model;
    auto formatted = std::make_shared<FormattedString>();
    // The first citation builds the author list.
    citation->rangeLastTextBlock(4, insertion, list);
    if (citation->mBibliographyAuthors.size() != state.range(0))
        state.SkipWithError("the author list is incomplete");
    for (auto _ : state) {
        word::RangePtr block = citation->rangeLastTextBlock(4, insertion, list);
        IFormattedStringPtr rendered = formatted;
        model.ToMinimalFormattedString(rendered, block->Text());
        benchmark::DoNotOptimize(rendered);
    }
}

}  // namespace

BENCHMARK(readParagraph)->Name("Citation/ReadParagraph")->Apply(citationArgs);
BENCHMARK(citationStep)->Name("Citation/CitationStep")->Apply(citationArgs);
