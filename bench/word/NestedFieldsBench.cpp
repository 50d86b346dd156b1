// A document of one paragraph whose complex fields nest each inside the code
// of the one before (12,500, 25,000 and 50,000 deep; in the XML the fields are
// flat runs, so the reader's nesting limit does not stop them), opened through
// Documents.Open, laid out into pages as the document window shows it, saved
// through Document.Save and closed. The three depths form one group whose
// baseline is the shallowest: linear work reads about 2x and 4x.
#include "bench/support/OffscreenApplication.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/layout/Pagination.h"
#include "platform/word/model/BlankDocument.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/package/Package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::word;

namespace {

// depth fields, each a begin mark and the code "QUOTE ", then one character
// of text and the depth end marks.
QByteArray nestedFields(int depth)
{
    QByteArray body = "<w:p>";
    body.reserve(depth * 120 + 64);
    for (int i = 0; i < depth; ++i)
        body += R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText>QUOTE </w:instrText></w:r>)";
    body += "<w:r><w:t>x</w:t></w:r>";
    for (int i = 0; i < depth; ++i)
        body += R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
    body += "</w:p>";
    QByteArray document = model::blank::document();
    document.replace("<w:body><w:p/>", "<w:body>" + body);

    Package p;
    p.setPart(QStringLiteral("[Content_Types].xml"), model::blank::contentTypes());
    p.setPart(QStringLiteral("_rels/.rels"), model::blank::packageRels());
    p.setPart(QStringLiteral("word/document.xml"), document);
    p.setPart(QStringLiteral("word/_rels/document.xml.rels"), model::blank::documentRels());
    p.setPart(QStringLiteral("word/styles.xml"), model::blank::styles());
    p.setPart(QStringLiteral("word/settings.xml"), model::blank::settings());
    return p.toBytes();
}

// Memory-backed storage when there is one, so that the flush of the atomic
// save does not swamp what the engine does (see WordBench's openSaveDocument).
QString benchFile(int depth)
{
    QString dir = QStringLiteral("/dev/shm");
    if (!QFileInfo(dir).isDir() || !QFileInfo(dir).isWritable())
        dir = QDir::tempPath();
    dir += QStringLiteral("/quillo-nested-fields");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/nested%1.docx").arg(depth);
}

void openLayOutSave(benchmark::State& state, int depth)
{
    bench::ensureApplication<QGuiApplication>();
    static const bool installed = (layout::installPagination(), true);
    Q_UNUSED(installed);
    const QString file = benchFile(depth);
    const QByteArray bytes = nestedFields(depth);
    auto app = Application::create();
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        state.ResumeTiming();
        DocumentPtr doc = app->Documents()->Open(file);
        pages = layout::DocumentLayout(doc->model()).pageCount();
        doc->Save();
        doc->Close(wdDoNotSaveChanges);
    }
    state.counters["pages"] = pages;
    state.counters["file_KB"] = double(bytes.size()) / 1024;
}

}  // namespace

BENCHMARK_CAPTURE(openLayOutSave, 12500, 12500)->Name("NestedFields/depth12500")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openLayOutSave, 25000, 25000)->Name("NestedFields/depth25000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openLayOutSave, 50000, 50000)->Name("NestedFields/depth50000")->Unit(benchmark::kMillisecond);
