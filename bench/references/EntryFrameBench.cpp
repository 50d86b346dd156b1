// The entry area's two busiest paths, each against the bare widget work it
// wraps, in the same run:
// - one typed character: the field's change through frame, container, proxy
//   and a stand-in for the form, which runs the field's rules again, against
//   QLineEdit::setText with a slot that does nothing;
// - filling a book frame from a 21-slot record and running every rule
//   (SynchronizeFieldsWithModel), against setting 19 line edits directly.
#include "bench/support/OffscreenApplication.h"
#include "platform/forms/ControlEvents.h"
#include "references/frames/Main2.h"
#include "tests/support/FixtureFrames.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

// A container holding a stored-order book frame whose text boxes report
// their changes, and a form stand-in that re-runs the rules of each change.
struct BookEntryArea {
    test::FrameLibraryErrors errors;
    test::FixtureFrames fixtures{false};
    std::shared_ptr<test::RecordingFrameHost> host = std::make_shared<test::RecordingFrameHost>();
    std::shared_ptr<Main2> container = makeControlObject<Main2>();
    QLineEdit* title = nullptr;

    BookEntryArea()
    {
        QStringList names;
        container->Initialize(host, names);
        QStringList settings;
        QList<qint16> display;
        qint16 key = 0;
        QList<qint16> stored;
        std::shared_ptr<Dictionary> map;
        container->FrameSettings(0, settings, display, key, stored, map);
        container->initializeFormatDependentWidgetToggler(0, nullptr);
        container->SetVisibleFrame(0);
        auto* frame = dynamic_cast<IEntryFrame*>(container->findChild<QWidget*>(QStringLiteral("BookFrame")));
        for (QWidget* control : frame->getControls().items())
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                forms::onChange(box, [this, box] { container->widgetChangeHandler(box); });
                if (forms::tag(box) == QLatin1String("Title"))
                    title = box;
            }
        host->onChange = [this](const test::RecordingFrameHost::Change& c) {
            host->changes.clear();
            container->ExecuteDependentWidgetToggler(0, c.index);
        };
    }
};

QStringList bookRecord(int round)
{
    QStringList values(21);
    for (int i = 0; i < values.size(); ++i)
        values[i] = QStringLiteral("value %1 of slot %2").arg(round).arg(i);
    values[7] = round % 2 ? QStringLiteral("True") : QStringLiteral("False");
    values[12] = QStringLiteral("Editor");
    values[15] = QStringLiteral("Chapter title");
    values[16] = QStringLiteral("Multi-vol.");
    return values;
}

void typedCharacterBare(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    QLineEdit box;
    int calls = 0;
    QObject::connect(&box, &QLineEdit::textChanged, [&calls] { ++calls; });
    QString text;
    for (auto _ : state) {
        text = text.size() > 200 ? QString() : text + QLatin1Char('a');
        box.setText(text);
    }
    benchmark::DoNotOptimize(calls);
}

void typedCharacterThroughContainer(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    BookEntryArea area;
    QString text;
    for (auto _ : state) {
        text = text.size() > 200 ? QString() : text + QLatin1Char('a');
        forms::setText(area.title, text);
    }
}

void recordBare(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    QWidget frame;
    QList<QLineEdit*> boxes;
    for (int i = 0; i < 19; ++i)
        boxes << new QLineEdit(&frame);
    int round = 0;
    for (auto _ : state) {
        const QStringList values = bookRecord(++round);
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(values.at(i));
    }
}

void recordThroughContainer(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    BookEntryArea area;
    int round = 0;
    for (auto _ : state)
        area.container->SynchronizeFieldsWithModel(0, bookRecord(++round));
}

}  // namespace

BENCHMARK(typedCharacterBare)->Name("TypedCharacter/BareLineEdit");
BENCHMARK(typedCharacterThroughContainer)->Name("TypedCharacter/FrameContainerProxyForm");
BENCHMARK(recordBare)->Name("BookRecord/NineteenLineEdits");
BENCHMARK(recordThroughContainer)->Name("BookRecord/SynchronizeFieldsWithModel");
