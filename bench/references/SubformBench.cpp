// Opening and closing a field editor, against the bare widget work it wraps,
// in the same run: users wait for the popup at their first keystroke in a
// field.
// - bare: create a QDialog with the fixture editor's controls, show it and
//   delete it;
// - host: ShowForm until the fixture editor is placed and shown (two
//   subclassers started, the stub placing it), then HideForm(0) (its unload,
//   the relays, the hooks released, deleted from the event loop).
#include "bench/support/OffscreenApplication.h"
#include "references/editors/SubFormProxy.h"
#include "services/subclasser/Subclasser.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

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

}  // namespace

BENCHMARK(bareDialog)->Name("OpenEditor/BareDialog");
BENCHMARK(hostShowAndHide)->Name("OpenEditor/SubFormProxy");
