#include "paper/params/WordAndDocumentValues.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "styles/interface/Main2.h"

namespace quillo::paper::svc {

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

word::ApplicationPtr application()
{
    host::HostApplication* app = wordx::Application(context());
    if (!app)
        throw Error::objectNotSet();
    return app->engine();
}

int documentsCount() { return wordx::Documents(context())->Count(); }

word::DocumentPtr activeDocument() { return wordx::ActiveDocument(context()); }

bool noDocumentsOpen() { return wordx::NoDocumentsOpen(context()); }

bool isWord2002OrLater() { return wordx::isWord2002OrLater(context()); }

QString docId(const word::DocumentPtr& doc) { return props::docId(doc); }

float getRightMarginInPoints(const word::PageSetupPtr& pageSetup) { return wordx::GetRightMarginInPoints(pageSetup); }

QString documentValue(const QString& key) { return props::DocumentValue(context(), key); }

void setDocumentValue(const QString& key, const QString& value) { props::setDocumentValue(context(), key, value); }

bool booleanDocumentValue(const QString& key) { return props::BooleanDocumentValue(context(), key); }

void setBooleanDocumentValue(const QString& key, bool value) { props::setBooleanDocumentValue(context(), key, value); }

bool booleanUserValue(const QString& key)
{
    const auto store = props::properties(context());
    if (!store)
        throw Error::objectNotSet();
    return store->BooleanUserValue(key);
}

void setBooleanUserValue(const QString& key, bool value)
{
    const auto store = props::properties(context());
    if (!store)
        throw Error::objectNotSet();
    store->setBooleanUserValue(key, value);
}

QString formatType() { return props::formatType(context()); }

void setFormatType(const QString& value) { props::setFormatType(context(), value); }

QString formatTypeFromDocument() { return props::formatTypeFromDocument(context()); }

bool styleInstalled(const QString& name)
{
    return !name.isEmpty() && props::formatMetaData(context(), name) != nullptr;
}

std::shared_ptr<Dictionary> formatMetaData(QString& key) { return props::formatMetaData(context(), key); }

QString defaultOutputType(const QString& key) { return props::defaultOutputType(context(), key); }

bool useNumberedReferenceStyle(QString& key) { return props::UseNumberedReferenceStyle(context(), key); }

QString outputType() { return props::outputType(context()); }

void setOutputType(const QString& value) { props::setOutputType(context(), value); }

qint16 paperType() { return props::PaperType(context()); }

void setPaperType(qint16 value) { props::setPaperType(context(), value); }

bool formatterUpdatesFrontMatter()
{
    const auto style = std::dynamic_pointer_cast<styles::Main2>(props::formatter(context()));
    return style && style->UpdateFrontMatter();
}

void message(const QString& text) { host::msgBox(text, host::vbOKOnly, QStringLiteral("QuilloPaper")); }

}  // namespace quillo::paper::svc
