#include "paper/builder/Library.h"

#include "paper/builder/Main2.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Selection.h"

namespace quillo {

void registerQuilloPaperBuilder(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(builder::kProgId), QString::fromLatin1(builder::kClassId),
                          [] { return std::make_shared<builder::Main2>(); });
    factory.addLibrary(QString::fromLatin1(builder::kLibraryName), registerQuilloPaperBuilder);
}

}  // namespace quillo

namespace quillo::builder {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

namespace {
struct Slots {
    word::ApplicationPtr word;
    ObjectPtr properties;
};
Slots& state() { return context().state<Slots>(); }
}  // namespace

namespace shared {

void setProperties(const ObjectPtr& properties) { state().properties = properties; }
void terminateProperties() { state().properties.reset(); }
ObjectPtr properties() { return state().properties; }

void initializeWord(const ObjectPtr& word)
{
    auto app = std::dynamic_pointer_cast<word::Application>(word);
    if (!app)
        throw Error(12345, QStringLiteral("word cannot be nothing"), QString::fromLatin1(kLibraryName));
    state().word = std::move(app);
}

void terminateWord() { state().word.reset(); }
word::ApplicationPtr wordApplication() { return state().word; }

word::DocumentPtr activeDocument()
{
    auto app = state().word;
    if (!app)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"), QString::fromLatin1(kLibraryName));
    return app->ActiveDocument();
}

std::shared_ptr<word::Selection> selection()
{
    auto app = state().word;
    if (!app)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"), QString::fromLatin1(kLibraryName));
    return app->Selection();
}

}  // namespace shared
}  // namespace quillo::builder
