#include "paper/builder/Library.h"

#include "paper/builder/Main2.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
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

QString oneClickCode(const QString& caption)
{
    return QStringLiteral("MACROBUTTON  NoMacro ") + caption + QLatin1Char(' ');
}

namespace shared {

void setProperties(const ObjectPtr& properties) { CommonPropertyFunctions::setProperties(context(), properties); }
void terminateProperties() { CommonPropertyFunctions::Terminate(context()); }
ObjectPtr properties() { return CommonPropertyFunctions::propertiesObject(context()); }
void initializeWord(host::HostApplication* word) { CommonWordInteractionFunctions::Initialize(context(), word); }
void terminateWord() { CommonWordInteractionFunctions::Terminate(context()); }
host::HostApplication* wordApplication() { return CommonWordInteractionFunctions::Application(context()); }
word::DocumentPtr activeDocument() { return CommonWordInteractionFunctions::ActiveDocument(context()); }
std::shared_ptr<word::Selection> selection() { return CommonWordInteractionFunctions::Selection(context()); }

}  // namespace shared
}  // namespace quillo::builder
