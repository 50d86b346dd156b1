#include "references/controller/GlobalVariables.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/LoadedForms.h"
#include "references/form/FootnoteForm.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/paste/DragDropHandler.h"
#include "references/record/Controller.h"

namespace quillo::reference::GlobalVariables {

namespace {

struct GlobalState {
    IFootnoteFormPtr mFootnoteForm;
};

GlobalState& state(LibraryContext& ctx) { return ctx.state<GlobalState>(); }
GlobalState& state() { return state(context()); }

void dumpGlobals(LibraryContext& ctx, DumpVariables& d)
{
    const GlobalState& st = state(ctx);
    d(QStringLiteral("mFootnoteForm"), st.mFootnoteForm);
}

const Module kModule("GlobalVariables", &dumpGlobals);

// The year test of the live controller's default year template, for the
// library's formatted text.
class ControllerYearTest : public IYearTest {
public:
    explicit ControllerYearTest(std::shared_ptr<IYearTemplate> year) : year_(std::move(year)) {}
    bool isYear(const QString& possibleYear) override { return year_->isYear(possibleYear); }

private:
    std::shared_ptr<IYearTemplate> year_;
};

void installController(const KwRefControllerPtr& value)
{
    // The holder's old controller is released here: its Class_Terminate runs
    // unless someone else still holds it.
    setController(value);
}

}  // namespace

KwRefControllerPtr controller() { return std::dynamic_pointer_cast<KwRefController>(reference::controller()); }

IFootnoteFormPtr FootnoteForm()
{
    return trap(context(), kModule, "FootnoteForm", {}, [&] {
        GlobalState& st = state();
        if (!st.mFootnoteForm) {
            const auto& make = collaborators().footnoteForm;
            if (!make)
                throw Error(429, QStringLiteral("The reference form is not available yet"),
                            QString::fromLatin1(kLibraryName));
            st.mFootnoteForm = make();
        }
        return st.mFootnoteForm;
    });
}

bool hasFootnoteForm() { return state().mFootnoteForm != nullptr; }

void globalInitialize(host::HostApplication* word, const ObjectPtr& theProperties, const ObjectPtr& product)
{
    trap(context(), kModule, "globalInitialize", {}, [&] {
        CommonPropertyFunctions::setProperties(context(), theProperties);
        setProductObject(product);
        installController(std::make_shared<KwRefController>());
        setDefaultYearTemplateSource([]() -> std::shared_ptr<IYearTest> {
            const KwRefControllerPtr c = controller();
            auto year = c ? std::dynamic_pointer_cast<IYearTemplate>(c->DefaultOutputTemplate(5)) : nullptr;
            return year ? std::make_shared<ControllerYearTest>(year) : nullptr;
        });
        CommonWordInteractionFunctions::Initialize(context(), word);
        installDragDropHandler();
        installFootnoteEndnoteInserter();
        installFootnoteForm();
    });
}

void globalReInitialize()
{
    trap(context(), kModule, "globalReInitialize", {}, [&] {
        // The new controller exists before the old one is let go.
        auto fresh = std::make_shared<KwRefController>();
        installController(fresh);
        fresh->Initialize();
    });
}

void globalTerminate()
{
    trap(context(), kModule, "globalTerminate", {}, [&] {
        loadedForms(context()).unloadAll();
        state().mFootnoteForm.reset();
        InserterFootnoteEndnote::setNoteReferenceReader(nullptr);
        installController(nullptr);
        setDefaultYearTemplateSource({});
        setProductObject(nullptr);
        CommonPropertyFunctions::Terminate(context());
        CommonWordInteractionFunctions::Terminate(context());
    });
}

}  // namespace quillo::reference::GlobalVariables
