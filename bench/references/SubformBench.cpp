// Opening and closing a field editor, against the bare widget work it wraps,
// in the same run: users wait for the popup at their first keystroke in a
// field.
// - bare: create a QDialog with the fixture editor's controls, show it and
//   delete it;
// - host: ShowForm until the fixture editor is placed and shown (two
//   subclassers started, the stub placing it), then HideForm(0) (its unload,
//   the relays, the hooks released, deleted from the event loop).
// The year and locator editors likewise: ShowForm with the controller's
// default template and Turabian's until the real editor is shown and
// filled, then HideForm(0), against a bare QDialog with the same controls;
// and so the publisher, series and multi-part work editors. The title editor
// too (its three rich text boxes stand as line edits in the bare dialog).
// The author and editor-list editors the same way, with three names.
#include "bench/support/OffscreenApplication.h"
#include "references/editors/SubFormProxy.h"
#include "references/template/Main2.h"
#include "services/subclasser/Subclasser.h"
#include "styles/turabian/References.h"
#include "tests/support/SubformFixtures.h"
#include "tests/support/TestController.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

// What the event loop would do between two keystrokes: the posted events of
// the shown windows, and the deletion of the unloaded one.
void runPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void bareDialog(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    test::ReferenceFormWindow referenceForm;
    referenceForm.show();
    for (auto _ : state) {
        auto* dialog = new QDialog(&referenceForm);
        auto* text = new QLineEdit(dialog);
        forms::setGeometryTwips(text, 120, 120, 3600, 315);
        auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
        forms::setGeometryTwips(ok, 1320, 600, 1125, 375);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
        forms::setGeometryTwips(cancel, 2595, 600, 1125, 375);
        dialog->setFixedSize(forms::twipsSize(3840, 1110));
        dialog->move(referenceForm.pos() + QPoint(referenceForm.frameGeometry().width(), 0));
        text->setText(QStringLiteral("keywords"));
        dialog->show();
        dialog->hide();
        dialog->deleteLater();
        runPendingEvents();
    }
}

void hostShowAndHide(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    subclasser::registerKvSubclasser(ObjectFactory::instance());
    test::ReferenceFormWindow referenceForm;
    referenceForm.show();
    test::EditorRegistration keywords(11);
    auto stub = std::make_shared<test::RecordingStub>(&referenceForm);
    auto host = std::make_shared<template_::SubFormProxy>();
    host->Initialize(stub, 9525);
    stub->host = host.get();
    for (auto _ : state) {
        host->ShowForm(11, QStringLiteral("Quillo Paper"), QIcon(), &referenceForm, nullptr, nullptr,
                       QStringLiteral("keywords"), QString());
        host->HideForm(0);
        runPendingEvents();
        stub->calls.clear();
        keywords.forgetBuilt();
    }
    host.reset();
    stub->host = nullptr;
}

// A bare dialog with an editor's controls: labels, text boxes, options in
// the dialog and in one frame, OK and Cancel; filled, shown and deleted.
struct BareControls {
    int labels;
    int textBoxes;
    int options;
    int framedOptions;
    int widthTwips, heightTwips;
};

void bareEditorDialog(benchmark::State& state, BareControls c)
{
    bench::ensureApplication<QApplication>();
    test::ReferenceFormWindow referenceForm;
    referenceForm.show();
    for (auto _ : state) {
        auto* dialog = new QDialog(&referenceForm);
        for (int i = 0; i < c.labels; ++i)
            forms::setGeometryTwips(new QLabel(QStringLiteral("Output:"), dialog), 120, 180 + 60 * i, 540, 195);
        for (int i = 0; i < c.textBoxes; ++i) {
            auto* text = new QLineEdit(dialog);
            forms::setGeometryTwips(text, 600 + 1200 * i, 120, 1080, 315);
            text->setText(QStringLiteral("1999"));
        }
        for (int i = 0; i < c.options; ++i)
            forms::setGeometryTwips(new QRadioButton(QStringLiteral("Year is taken"), dialog), 240, 480 + 360 * i, 3090,
                                    360);
        auto* frame = new QGroupBox(dialog);
        forms::setGeometryTwips(frame, 120, 1200, 3495, 1725);
        for (int i = 0; i < c.framedOptions; ++i)
            forms::setGeometryTwips(new QRadioButton(QStringLiteral("Chapter"), frame), 120 + 1200 * (i / 4),
                                    240 + 360 * (i % 4), 1050, 360);
        forms::setGeometryTwips(new QPushButton(QStringLiteral("OK"), dialog), 2025, 3000, 960, 360);
        forms::setGeometryTwips(new QPushButton(QStringLiteral("Cancel"), dialog), 3105, 3000, 960, 360);
        dialog->setFixedSize(forms::twipsSize(c.widthTwips, c.heightTwips));
        dialog->move(referenceForm.pos() + QPoint(referenceForm.frameGeometry().width(), 0));
        dialog->show();
        dialog->hide();
        dialog->deleteLater();
        runPendingEvents();
    }
}

// The real editor of a code through the host, with the controller's
// default template and Turabian's template of the field.
void hostEditor(benchmark::State& state, qint16 code, const QString& text)
{
    bench::ensureApplication<QApplication>();
    subclasser::registerKvSubclasser(ObjectFactory::instance());
    test::TestController controller(test::kBook);
    turabian::FormatterImplementation::getKwRefMetaData(controller.currentModel->settings);
    const ObjectPtr defaultTemplate = controller.DefaultOutputTemplate(code);
    const ObjectPtr modelTemplate = controller.currentModel->outputTemplate(code);
    test::ReferenceFormWindow referenceForm;
    referenceForm.show();
    auto stub = std::make_shared<test::RecordingStub>(&referenceForm);
    auto host = std::make_shared<template_::SubFormProxy>();
    host->Initialize(stub, 9525);
    stub->host = host.get();
    for (auto _ : state) {
        host->ShowForm(code, QStringLiteral("Quillo Paper"), QIcon(), &referenceForm, defaultTemplate, modelTemplate,
                       text, QString());
        host->HideForm(0);
        runPendingEvents();
        stub->calls.clear();
    }
    host.reset();
    stub->host = nullptr;
}

// The real editor of a code that has no part template (the newspaper
// title), through the host with no templates, as the reference form opens it.
void hostEditorWithoutTemplates(benchmark::State& state, qint16 code, const QString& text)
{
    bench::ensureApplication<QApplication>();
    subclasser::registerKvSubclasser(ObjectFactory::instance());
    // The library's editors, which no controller registers here.
    registerQuilloTemplate(ObjectFactory::instance());
    test::ReferenceFormWindow referenceForm;
    referenceForm.show();
    auto stub = std::make_shared<test::RecordingStub>(&referenceForm);
    auto host = std::make_shared<template_::SubFormProxy>();
    host->Initialize(stub, 9525);
    stub->host = host.get();
    for (auto _ : state) {
        const int placementsBefore = stub->placements;
        host->ShowForm(code, QStringLiteral("Quillo Paper"), QIcon(), &referenceForm, nullptr, nullptr, text,
                       QString());
        // A code whose editor is not built would show nothing and time nothing.
        if (stub->placements == placementsBefore) {
            state.SkipWithError("the editor was not shown");
            break;
        }
        host->HideForm(0);
        runPendingEvents();
        stub->calls.clear();
    }
    host.reset();
    stub->host = nullptr;
}

}  // namespace

BENCHMARK_CAPTURE(bareEditorDialog, year, BareControls{4, 1, 3, 4, 4200, 3480})->Name("YearEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, year, qint16(5), QStringLiteral("[1999?]"))->Name("YearEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, page, BareControls{4, 2, 0, 12, 3735, 3135})->Name("PageEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, page, qint16(6), QStringLiteral("201nn16-17"))->Name("PageEditor/SubFormProxy");
BENCHMARK(bareDialog)->Name("OpenEditor/BareDialog");
BENCHMARK(hostShowAndHide)->Name("OpenEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, newspaper, BareControls{3, 4, 0, 2, 5910, 2850})
    ->Name("NewspaperEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditorWithoutTemplates, newspaper, qint16(14), QStringLiteral("Saint Paul (Minn.) Pioneer Press"))
    ->Name("NewspaperEditor/SubFormProxy");
// The edition editor: its labels (tooltip labels too), ten boxes, options and check boxes.
BENCHMARK_CAPTURE(bareEditorDialog, edition, BareControls{15, 10, 5, 0, 4425, 6825})->Name("EditionEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, edition, qint16(7), QStringLiteral("2nd ed., rev. J. Smith, enl."))
    ->Name("EditionEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, title, BareControls{16, 3, 0, 0, 5775, 5775})->Name("TitleEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, title, qint16(1), QStringLiteral("The Prince: A Study (Il principe)"))
    ->Name("TitleEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, publisher, BareControls{1, 2, 0, 4, 5610, 3135})
    ->Name("PublisherEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, publisher, qint16(4), QStringLiteral("Anchor-Doubleday"))
    ->Name("PublisherEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, series, BareControls{0, 1, 0, 3, 2970, 1935})->Name("SeriesEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, series, qint16(10), QStringLiteral("4"))->Name("SeriesEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, multipart, BareControls{6, 6, 0, 4, 5640, 5325})
    ->Name("MultipartWorkEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, multipart, qint16(9), QStringLiteral("4 vols."))
    ->Name("MultipartWorkEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, author, BareControls{7, 8, 3, 3, 4185, 6945})->Name("AuthorEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, author, qint16(0), QStringLiteral("Smith, John, Mary Jones, and Ann Lee"))
    ->Name("AuthorEditor/SubFormProxy");
BENCHMARK_CAPTURE(bareEditorDialog, editors, BareControls{7, 7, 0, 1, 4410, 4455})->Name("EditorListEditor/BareDialog");
BENCHMARK_CAPTURE(hostEditor, editors, qint16(8), QStringLiteral("Ann Lee, Bo Kim, and Cy Young"))
    ->Name("EditorListEditor/SubFormProxy");
