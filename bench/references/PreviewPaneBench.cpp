// A preview pane rendered at every keystroke of the reference form: a
// 20-phrase rendering (every fourth phrase italic, every seventh underlined)
// written by the pane wrapper into the rich text box through the engine's RTF
// reader, against QTextEdit::setHtml of the same text with <i> and <u>.
#include "bench/support/OffscreenApplication.h"
#include "platform/forms/RichTextBox.h"
#include "references/FormattedString.h"
#include "references/subforms/PaneControls.h"
#include "references/subforms/RTFBoxWrapper.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

struct BenchPhrase {
    QString text;
    qint16 format;
};

QList<BenchPhrase> phrases()
{
    QList<BenchPhrase> out;
    for (int i = 0; i < 20; ++i)
        out.append({QStringLiteral("phrase %1 of the entry, ").arg(i), qint16(i % 4 == 1 ? 1 : i % 7 == 3 ? 2 : 0)});
    return out;
}

// Hands back the ready rendering.
class ReadyModel : public IPaneModel {
public:
    qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool, const QString&) override
    {
        for (const BenchPhrase& p : phrases_)
            formattedStr->add(p.text, p.format);
        return 1;
    }
    void rtfChange(QString&, QString&, bool) override {}

private:
    QList<BenchPhrase> phrases_ = phrases();
};

class FixedCheck : public ICheckBoxControl {
public:
    qint32 value() const override { return 1; }
    void setEnabled(bool) override {}
    void setVisible(bool) override {}
};
class FixedButton : public ICommandButtonControl {
public:
    void setEnabled(bool) override {}
    void setVisible(bool) override {}
};
class FixedCombo : public IComboBoxControl {
public:
    QString text() const override { return QStringLiteral("Footnote"); }
    void setEnabled(bool) override {}
    void setVisible(bool) override {}
};

void htmlBaseline(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    QString html;
    for (const BenchPhrase& p : phrases()) {
        const QString text = p.text.toHtmlEscaped();
        html += p.format == 1   ? QStringLiteral("<i>%1</i>").arg(text)
                : p.format == 2 ? QStringLiteral("<u>%1</u>").arg(text)
                                : text;
    }
    QTextEdit box;
    for (auto _ : state) {
        box.setHtml(html);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
}

void paneUpdate(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    forms::RichTextBox box;
    auto pane = std::make_shared<RTFBoxWrapper>();
    pane->Initialize(true, std::make_shared<RichTextBoxControl>(&box), std::make_shared<FixedCheck>(),
                     std::make_shared<FixedButton>(), std::make_shared<FixedCombo>());
    auto model = std::make_shared<ReadyModel>();
    pane->setModelSource([model] { return model; });
    for (auto _ : state) {
        bool processUpdate = true;
        pane->updatePreviewPane(processUpdate);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    if (!box.Text().startsWith(QLatin1String("phrase 0")))
        state.SkipWithError("the rendering did not arrive");
}

}  // namespace

BENCHMARK(htmlBaseline)->Name("RenderPane/SetHtml")->Unit(benchmark::kMicrosecond);
BENCHMARK(paneUpdate)->Name("RenderPane/RTFBoxWrapper")->Unit(benchmark::kMicrosecond);
