// Opens one .docx and prints by how many bytes the process's peak resident
// set rose while it was read, and how many seconds it took:
// `WordOpenPeak package|model|save|window file.docx`. "package" reads the zip
// package only; "model" the document; "save" reads it and saves it to
// memory; "window" takes what a document window takes to open and save it:
// the document, the state an undo returns to, its pages laid out and the
// first one drawn, then the save. "save" and "window" read under a budget
// large enough for any text, so that they measure what the default budget
// would refuse. WordMemoryBench and WordLargeTextBench run it once per
// measurement, so that what an earlier open freed cannot hide what this one
// takes; it serves as well to measure any file by hand.
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/package/Package.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>
#include <limits>

using namespace quillo;
using namespace quillo::word;

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 statusBytes(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s model|package|save file.docx\n", argv[0]);
        return 2;
    }
    const QByteArray kind = argv[1];
    // The layout measures text with fonts, which need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    const QByteArray bytes = f.readAll();
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");  // the peak starts again from the present size
    }
    const qint64 before = statusBytes("VmRSS");
    QElapsedTimer clock;
    clock.start();
    try {
        model::ReadLimits unbounded;
        unbounded.maxModelBytes = std::numeric_limits<qint64>::max() / 2;
        if (kind == "package") {
            Package::fromBytes(bytes, path);
        } else if (kind == "save") {
            model::DocumentModel::fromBytes(bytes, path, unbounded)->toBytes();
        } else if (kind == "window") {
            const auto doc = model::DocumentModel::fromBytes(bytes, path, unbounded);
            const auto undoState = doc->saveState();
            layout::DocumentLayout pages(*doc);
            pages.renderPage(1);
            doc->toBytes();
        } else {
            model::DocumentModel::fromBytes(bytes, path);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("%lld %.3f\n", static_cast<long long>(statusBytes("VmHWM") - before), seconds);
    return 0;
}
