#include "fuzz/FuzzTargets.h"

#include "platform/automation/Error.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/layout/PdfPages.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillo::fuzz {

namespace {

[[noreturn]] void fault(const char* what, const Error& e)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", what, e.description().toUtf8().constData());
    std::abort();
}

// The pages a fuzz input has printed: enough for headers, footers, footnotes
// and a table across a page break, few enough to keep the rate up.
constexpr int kPagesPrinted = 3;

// Lays the document out and prints its first pages into a PDF file, as
// --print-pdf does (the same painter and the same writer).
void layOutAndPrint(word::model::DocumentModel& model)
{
    word::layout::DocumentLayout layout(model);
    const int pages = std::min(layout.pageCount(), kPagesPrinted);
    static const QString file =
        QDir::temp().filePath(QStringLiteral("quillo-fuzz-%1.pdf").arg(QCoreApplication::applicationPid()));
    word::layout::PdfPages writer(file, 72);
    writer.setPageSize(layout.pageSize(1));
    QPainter painter;
    if (!painter.begin(&writer))
        return;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            writer.newPage();
            writer.setPageSize(layout.pageSize(page));
        }
        layout.paintPage(painter, page);
    }
    painter.end();
    QFile::remove(file);
}

}  // namespace

bool readDocx(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    std::unique_ptr<word::model::DocumentModel> model;
    try {
        model = word::model::DocumentModel::fromBytes(bytes, QStringLiteral("fuzz.docx"));
    } catch (const Error&) {
        return false;  // refused with a reason: what a bad file should get
    }
    layOutAndPrint(*model);
    QByteArray saved;
    try {
        saved = model->toBytes();
    } catch (const Error&) {
        return false;  // a save may fail with a reason too
    }
    // What the engine writes it must be able to read again.
    try {
        word::model::DocumentModel::fromBytes(saved, QStringLiteral("saved.docx"));
    } catch (const Error& e) {
        fault("the saved document cannot be read back", e);
    }
    return true;
}

bool readRtf(const std::uint8_t* data, std::size_t size)
{
    // One blank document for all inputs (a new one each time costs more than
    // the paste): each paste replaces its whole text. Nothing here ends an
    // undo step (only the document window does), so the journal holds its
    // first state alone; clearing it now and then keeps it so should that
    // change, without a snapshot of the document per input.
    static const word::ApplicationPtr app = word::Application::create();
    static const word::DocumentPtr doc = app->Documents()->Add();
    static unsigned pastes = 0;
    constexpr unsigned kPastesPerUndoClear = 1024;
    if (++pastes % kPastesPerUndoClear == 0)
        doc->UndoClear();
    try {
        word::RangePtr range = doc->Content();
        word::richtext::insertRtf(*range, QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Error&) {
        return false;  // not RTF, refused with a reason
    }
    return true;
}

}  // namespace quillo::fuzz
