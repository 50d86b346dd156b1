#include "paper/params/Services.h"

#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/host/Dialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Collections.h"
#include "platform/word/om/Document.h"

namespace quillo::paper::svc {

namespace {

struct Binding {
    word::ApplicationPtr word;
};

Binding& binding()
{
    return context().state<Binding>();
}

}  // namespace

void bind(const word::ApplicationPtr& word)
{
    binding().word = word;
}

word::ApplicationPtr application()
{
    if (!binding().word)
        throw Error(12345, QStringLiteral("word cannot be nothing"));
    return binding().word;
}

int documentsCount()
{
    return application()->Documents()->Count();
}

word::DocumentPtr activeDocument()
{
    return application()->ActiveDocument();
}

bool noDocumentsOpen()
{
    if (documentsCount() != 0)
        return false;
    host::msgBox(QStringLiteral("This command will only work on an open document."), host::vbOKOnly,
                 QStringLiteral("You need to open at least one document"));
    return true;
}

bool isWord2002OrLater()
{
    return application()->Version().section(QLatin1Char('.'), 0, 0).toInt() > 9;
}

QString docId(const word::DocumentPtr& doc)
{
    return doc ? QString::number(qint32(doc->id())) : QString();
}

float getRightMarginInPoints(const word::PageSetupPtr& pageSetup)
{
    return float(pageSetup->PageWidth() - pageSetup->LeftMargin() - pageSetup->RightMargin() - 1);
}

QString documentValue(const QString& key)
{
    if (documentsCount() == 0)
        return {};
    const auto vars = activeDocument()->Variables();
    if (!vars->names().contains(key, Qt::CaseInsensitive))
        return {};
    return vars->Item(key)->Value();
}

void setDocumentValue(const QString& key, const QString& value)
{
    if (documentsCount() == 0)
        return;
    activeDocument()->Variables()->Item(key)->setValue(value);
}

bool booleanDocumentValue(const QString& key)
{
    return documentValue(key) == QLatin1String("true");
}

void setBooleanDocumentValue(const QString& key, bool value)
{
    setDocumentValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool booleanUserValue(const QString&)
{
    return false;
}

void setBooleanUserValue(const QString&, bool) {}

QString formatType()
{
    return formatTypeFromDocument();
}

void setFormatType(const QString& value)
{
    setDocumentValue(QStringLiteral("FormatType"), value);
}

QString formatTypeFromDocument()
{
    return documentValue(QStringLiteral("FormatType"));
}

std::shared_ptr<Dictionary> formatMetaData(QString& key)
{
    if (key.isEmpty())
        key = formatType();
    return {};
}

QString defaultOutputType(const QString&)
{
    return {};
}

bool useNumberedReferenceStyle(QString& key)
{
    return defaultOutputType(key) == QLatin1String("numbered reference");
}

QString outputType()
{
    const QString stored = documentValue(QStringLiteral("OutputType"));
    return stored.isEmpty() ? defaultOutputType({}) : stored;
}

void setOutputType(const QString& value)
{
    setDocumentValue(QStringLiteral("OutputType"), value);
}

qint16 paperType()
{
    bool ok = false;
    const int v = documentValue(QStringLiteral("PaperType")).toInt(&ok);
    return ok ? qint16(v) : qint16(0);
}

void setPaperType(qint16 value)
{
    setDocumentValue(QStringLiteral("PaperType"), QString::number(value));
}

bool formatterUpdatesFrontMatter()
{
    return false;
}

void message(const QString& text)
{
    host::msgBox(text, host::vbOKOnly, QStringLiteral("QuilloPaper"));
}

}  // namespace quillo::paper::svc
