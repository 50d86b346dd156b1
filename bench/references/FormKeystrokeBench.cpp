// One character typed into the book title of the reference form: from the
// entry frame's title box (the container's field event) through the frame
// proxy and the form's widgetChangeHandler (the entry's value, the list's
// selection, the model's reset to the key, the buttons, the field's editor)
// to both preview panes rendered with the Turabian book templates, against
// rendering both panes directly once (updatePreviewPanes(true, true)). The
// form's refresh flag keeps a keystroke to one rendering of each pane; the
// counter "renders" shows the pane renderings per iteration. Not a loop over
// a list: one size.
#include "addin/ProductInfo.h"
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ReferenceHost.h"
#include "bench/support/ReferenceStandIns.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ControlModel.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Book.h"
#include "references/frames/Main2.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"
#include "services/subclasser/SubclasserImpl.h"
#include "styles/turabian/Main2.h"
#include "tests/support/FakeErrorReport.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

// The Turabian library for books and periodicals; the other kinds, which
// it does not offer yet, render nothing.
class KeystrokeStyle : public Object, public IFormatterMetaData, public IReferenceBuilderSource {
public:
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
        obj->Add(
            QStringLiteral("outputTypes"),
            StringArray::fromList({QStringLiteral("footnote"), QStringLiteral("endnote"), QStringLiteral("citation")}));
        return QStringLiteral("Turabian / Chicago Manual of Style");
    }
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override
    {
        if (whichType <= 1)
            return turabian.ReferenceBuilder(whichType, formatterSettings);
        return std::make_shared<bench::BenchReferenceKind>();
    }
    turabian::Main2 turabian;
};

class KeystrokeProduct : public Object, public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return QStringLiteral("QuilloPaper 9"); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return nullptr; }
    std::shared_ptr<Picture> icon() const override { return nullptr; }
    QString WebsiteAddress(bool, const QString& page) const override { return QStringLiteral("https://x/") + page; }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return false; }
    void setQuilloXRayEnabled(bool) override {}
};

// The panes' model, the controller's current model, counted.
class CountingModel : public IPaneModel {
public:
    explicit CountingModel(long& renders) : renders_(renders) {}
    qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType) override
    {
        ++renders_;
        return controllerPaneModel(installedController)->ToFormattedString(formattedStr, isFootnote, outputType);
    }
    void rtfChange(QString& Text, QString& titleStr, bool isFootnote) override
    {
        controllerPaneModel(installedController)->rtfChange(Text, titleStr, isFootnote);
    }

private:
    long& renders_;
};

// The library started with a document open and the reference form shown,
// a book entry typed into it.
struct Form {
    test::FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    FootnoteForm* form = nullptr;
    QLineEdit* title = nullptr;
    long renders = 0;

    Form()
    {
        bench::startReferenceHost(word, store);
        ObjectFactory& factory = ObjectFactory::instance();
        registerQuilloTemplate(factory);
        registerQuilloReferenceFrame(factory);
        factory.registerClass(subclasser::kProgId, {}, [] { return std::make_shared<subclasser::Subclasser>(); });
        auto style = std::make_shared<KeystrokeStyle>();
        factory.registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(), [style] { return style; });
        collaborators().footnoteForm = [] { return makeFootnoteForm(installedController); };
        initializeLibrary(word.get(), store, std::make_shared<KeystrokeProduct>());
        word->Documents()->Add();

        form = dynamic_cast<FootnoteForm*>(footnoteForm().get());
        form->ShowForm(false);
        auto* container = dynamic_cast<frames::Main2*>(form->frameContainer()->widget());
        auto* book = container->findChild<frames::Book*>(frames::Main2::frameName(0));
        const QStringList entry[] = {{QStringLiteral("0"), QStringLiteral("Doe, Jane")},
                                     {QStringLiteral("3"), QStringLiteral("Harper")},
                                     {QStringLiteral("4"), QStringLiteral("New York")},
                                     {QStringLiteral("5"), QStringLiteral("1999")},
                                     {QStringLiteral("1"), QStringLiteral("A Study of Orchard")}};
        for (const QStringList& field : entry)
            forms::setText(book->TextBox(field[0].toInt()), field[1]);
        title = book->TextBox(1);
        for (const int i : {0, 1})
            form->rtfBox(i)->setModelSource([this] { return std::make_shared<CountingModel>(renders); });
    }

    // Every error the layer was asked about ends the benchmark.
    bool failed(benchmark::State& state) const
    {
        if (errors->questions.isEmpty())
            return false;
        state.SkipWithError(errors->questions.first().description.toStdString().c_str());
        return true;
    }
};

Form& shownForm()
{
    static Form form;
    return form;
}

void renderBothPanes(benchmark::State& state)
{
    Form& f = shownForm();
    f.renders = 0;
    for (auto _ : state)
        f.form->updatePreviewPanes(true, true);
    state.counters["renders"] = double(f.renders) / double(state.iterations());
    f.failed(state);
}

void typeTitleCharacter(benchmark::State& state)
{
    Form& f = shownForm();
    const QString base = f.title->text();
    f.renders = 0;
    bool longer = false;
    for (auto _ : state) {
        // One keystroke: a letter typed, or taken back with Backspace.
        longer = !longer;
        forms::setText(f.title, longer ? base + QLatin1Char('s') : base);
    }
    state.counters["renders"] = double(f.renders) / double(state.iterations());
    f.failed(state);
}

}  // namespace

BENCHMARK(renderBothPanes)->Name("Keystroke/RenderBothPanes")->Unit(benchmark::kMicrosecond);
BENCHMARK(typeTitleCharacter)->Name("Keystroke/TypedTitleCharacter")->Unit(benchmark::kMicrosecond);
