// Formatted text, as users wait on it at every citation.
//
// Build20: a 20-phrase reference reset, filled and rendered as plain text,
// RTF and HTML, against the same text built with QString appends and
// QString::toHtmlEscaped.
//
// Insert: one bibliography entry inserted at the end of a document of N
// entries, against the engine's InsertAfter of the same plain text. The
// inserted text is deleted again in both, so the document keeps its size.
// The ratio stays flat as N grows only when inserting costs the same
// whatever the document's length.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace quillo;

namespace {

const QString kPieces[20] = {QStringLiteral("Smith, John"),
                             QStringLiteral(". "),
                             QStringLiteral("A History of <Things>"),
                             QStringLiteral(". "),
                             QStringLiteral("Edited by Jane Doe"),
                             QStringLiteral(". "),
                             QStringLiteral("2nd ed"),
                             QStringLiteral(". "),
                             QStringLiteral("Chicago"),
                             QStringLiteral(": "),
                             QStringLiteral("University Press"),
                             QStringLiteral(", "),
                             QStringLiteral("2001"),
                             QStringLiteral(". "),
                             QStringLiteral("Studies & Essays"),
                             QStringLiteral(" "),
                             QStringLiteral("12"),
                             QStringLiteral(", "),
                             QStringLiteral("45-67"),
                             QStringLiteral(".")};

qint16 formatOf(int i) { return i == 2 ? 1 : i == 14 ? 2 : 0; }

void build20Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        QString text, rtf, html;
        for (int i = 0; i < 20; ++i) {
            text += kPieces[i];
            rtf += kPieces[i];
            html += kPieces[i].toHtmlEscaped();
        }
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(rtf);
        benchmark::DoNotOptimize(html);
    }
}

void build20Formatted(benchmark::State& state)
{
    reference::FormattedString s;
    for (auto _ : state) {
        s.Reset();
        for (int i = 0; i < 20; ++i)
            s.add(kPieces[i], formatOf(i));
        benchmark::DoNotOptimize(s.toString());
        benchmark::DoNotOptimize(s.toRTFString());
        benchmark::DoNotOptimize(s.toHTMLString());
    }
}

// Word, with the reference library's access to it, and the documents made so
// far, kept to the end. Word's windows cannot close once Qt's own statics
// are going, so the process ends at exit before any of them is destroyed.
struct Fixture {
    Fixture()
    {
        bench::ensureApplication<QApplication>();
        app = std::make_unique<host::HostApplication>();
        CommonWordInteractionFunctions::Initialize(reference::context(), app.get());
        std::atexit([] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    static Fixture& instance()
    {
        static Fixture& fixture = *new Fixture;
        return fixture;
    }
    std::unique_ptr<host::HostApplication> app;
    std::map<int, word::DocumentPtr> documents;
};

word::DocumentPtr bibliography(int entries)
{
    Fixture& fixture = Fixture::instance();
    if (auto it = fixture.documents.find(entries); it != fixture.documents.end())
        return it->second;
    word::DocumentPtr doc = fixture.app->Documents()->Add();
    QString text;
    for (int i = 0; i < entries; ++i) {
        for (const QString& piece : kPieces)
            text += piece;
        text += QLatin1Char('\r');
    }
    doc->Content()->InsertAfter(text);
    return fixture.documents[entries] = doc;
}

std::shared_ptr<reference::FormattedString> entry()
{
    auto s = std::make_shared<reference::FormattedString>();
    s->Reset();
    for (int i = 0; i < 20; ++i)
        s->add(kPieces[i], formatOf(i));
    return s;
}

void insertPlain(benchmark::State& state)
{
    word::DocumentPtr doc = bibliography(int(state.range(0)));
    const QString text = entry()->toString();
    for (auto _ : state) {
        const int end = doc->Content()->End() - 1;
        word::RangePtr r = doc->Range(end, end);
        r->InsertAfter(text);
        r->Delete();
    }
}

void insertFormatted(benchmark::State& state)
{
    word::DocumentPtr doc = bibliography(int(state.range(0)));
    auto s = entry();
    for (auto _ : state) {
        const int end = doc->Content()->End() - 1;
        word::RangePtr r = doc->Range(end, end);
        s->insertAtRange(r, QString());
        r->Delete();
    }
}

}  // namespace

BENCHMARK(build20Baseline)->Name("Build20/QString");
BENCHMARK(build20Formatted)->Name("Build20/FormattedString");
BENCHMARK(insertPlain)->Name("Insert/InsertAfter")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(insertFormatted)
    ->Name("Insert/insertAtRange")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
