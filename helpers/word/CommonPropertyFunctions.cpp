#include "helpers/word/CommonPropertyFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/ObjectIdentity.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillo::CommonPropertyFunctions {

namespace {

const Module kModule("CommonPropertyFunctions");

// One installed style library, as the first style request found it.
struct FormatEntry {
    QString displayName;
    QString library;
    std::shared_ptr<::quillo::Dictionary> metaData;
    ObjectPtr object;
};

// This library's settings store and style tables.
struct PropertyState {
    ObjectPtr propertiesObject;
    std::shared_ptr<properties::IMain2> properties;
    // The current style's display name, cached by `formatter` until
    // ResetFormatter.
    QString currentFormat;
    bool collected = false;
    std::vector<FormatEntry> formats;  // in the order of kFormatterLibraries
};

PropertyState& state(LibraryContext& ctx) { return ctx.state<PropertyState>(); }

properties::IMain2& store(LibraryContext& ctx)
{
    auto& p = state(ctx).properties;
    if (!p)
        throw Error::objectNotSet();
    return *p;
}

// The document a value is read from or written to: `doc`, else the active
// one; nullptr when no document is open.
word::DocumentPtr targetDocument(LibraryContext& ctx, const word::DocumentPtr& doc)
{
    if (CommonWordInteractionFunctions::Documents(ctx)->Count() == 0)
        return nullptr;
    return doc ? doc : CommonWordInteractionFunctions::ActiveDocument(ctx);
}

QString documentValueImpl(LibraryContext& ctx, const QString& key, const word::DocumentPtr& doc)
{
    const word::DocumentPtr target = targetDocument(ctx, doc);
    if (!target)
        return QString();
    InitializeDocumentValueMap(ctx, target);
    return store(ctx).DocumentValue(key, docId(target));
}

void setDocumentValueImpl(LibraryContext& ctx, const QString& key, const QString& value, const word::DocumentPtr& doc)
{
    const word::DocumentPtr target = targetDocument(ctx, doc);
    if (!target)
        return;
    InitializeDocumentValueMap(ctx, target);
    // The variable first (Item(...).Value adds it when missing), then the
    // map, which tells the listeners.
    target->Variables()->Item(key)->setValue(value);
    store(ctx).setDocumentValue(key, docId(target), value);
}

// Probes the four style libraries once: a library that cannot be created,
// or whose metadata cannot be read, is not installed. Nothing here reports
// a failure: a missing style library is an ordinary state.
std::vector<FormatEntry>& formats(LibraryContext& ctx)
{
    PropertyState& st = state(ctx);
    if (st.collected)
        return st.formats;
    st.collected = true;
    ObjectFactory& factory = ObjectFactory::instance();
    for (const QString& library : kFormatterLibraries) {
        const QString progId = library + QStringLiteral(".Main2");
        ObjectPtr object = factory.createOrRegister(progId, library);
        auto meta = std::dynamic_pointer_cast<IFormatterMetaData>(object);
        if (!meta)
            continue;
        auto dict = std::make_shared<::quillo::Dictionary>();
        QString displayName;
        if (!resumeNext([&] { displayName = meta->getMetaData(dict); }) || displayName.isEmpty())
            continue;
        st.formats.push_back({displayName, library, dict, object});
    }
    return st.formats;
}

const FormatEntry* findFormat(LibraryContext& ctx, const QString& displayName)
{
    for (const FormatEntry& e : formats(ctx))
        if (e.displayName == displayName)
            return &e;
    return nullptr;
}

bool installed(LibraryContext& ctx, const QString& displayName)
{
    return !displayName.isEmpty() && findFormat(ctx, displayName);
}

QString formatTypeImpl(LibraryContext& ctx)
{
    const QString fromDocument = documentValueImpl(ctx, QStringLiteral("FormatType"), nullptr);
    if (installed(ctx, fromDocument))
        return fromDocument;
    const QString fromUser = store(ctx).GlobalUserValueWithDefault(QStringLiteral("FormatType"), QStringLiteral("APA"));
    if (installed(ctx, fromUser))
        return fromUser;
    // Else the first installed style in the order the style lists show
    // them (ascending display names), not the order the libraries are probed.
    const auto& all = formats(ctx);
    const auto first = std::min_element(all.begin(), all.end(), [](const FormatEntry& a, const FormatEntry& b) {
        return QString::compare(a.displayName, b.displayName, Qt::CaseSensitive) < 0;
    });
    return first == all.end() ? QString() : first->displayName;
}

std::shared_ptr<::quillo::Dictionary> metaDataImpl(LibraryContext& ctx, QString& key)
{
    if (key.isEmpty())
        key = formatTypeImpl(ctx);
    const FormatEntry* entry = findFormat(ctx, key);
    return entry ? entry->metaData : nullptr;
}

QString defaultOutputTypeImpl(LibraryContext& ctx, QString key)
{
    const auto meta = metaDataImpl(ctx, key);
    if (!meta)
        return QString();
    return vb::CStr(meta->Item(QStringLiteral("defaultOutputType")));
}

}  // namespace

// ---- The settings store ---------------------------------------------------

void setProperties(LibraryContext& ctx, const ObjectPtr& properties)
{
    PropertyState& st = state(ctx);
    st.propertiesObject = properties;
    st.properties = std::dynamic_pointer_cast<properties::IMain2>(properties);
}

std::shared_ptr<properties::IMain2> properties(LibraryContext& ctx) { return state(ctx).properties; }

ObjectPtr propertiesObject(LibraryContext& ctx) { return state(ctx).propertiesObject; }

void ReInitialize(LibraryContext& ctx)
{
    PropertyState& st = state(ctx);
    st.currentFormat.clear();
    st.collected = false;
    st.formats.clear();
}

void Terminate(LibraryContext& ctx)
{
    ReInitialize(ctx);
    PropertyState& st = state(ctx);
    st.propertiesObject.reset();
    st.properties.reset();
}

std::shared_ptr<tooltip::IMain2> tooltip(LibraryContext& ctx)
{
    return std::dynamic_pointer_cast<tooltip::IMain2>(store(ctx).tooltip());
}
ObjectPtr http(LibraryContext& ctx) { return store(ctx).HTTP(); }
QString InstallPath(LibraryContext& ctx) { return store(ctx).InstallPath(); }
QString CommonAppPath(LibraryContext& ctx) { return store(ctx).CommonAppPath(); }

std::shared_ptr<::quillo::Dictionary> Dictionary()
{
    return std::make_shared<::quillo::Dictionary>(::quillo::Dictionary::BinaryCompare);
}

// ---- Documents and their values ------------------------------------------

QString docId(const word::DocumentPtr& doc)
{
    if (!doc)
        return QString();
    return QString::number(objectIdentity(doc));
}

void InitializeDocumentValueMap(LibraryContext& ctx, const word::DocumentPtr& doc)
{
    if (!doc)
        throw Error::objectNotSet();
    properties::IMain2& p = store(ctx);
    const QString id = docId(doc);
    if (p.DocumentValueMapExists(id))
        return;
    auto map = Dictionary();
    const word::VariablesPtr variables = doc->Variables();
    for (const QString& name : variables->names())
        map->setItem(name, variables->Item(name)->Value());
    p.setDocumentValueMap(id, map);
}

QString DocumentValue(LibraryContext& ctx, const QString& key, const word::DocumentPtr& doc)
{
    return trap(ctx, kModule, "DocumentValue[Get]", {{"key", key}}, [&] { return documentValueImpl(ctx, key, doc); });
}

void setDocumentValue(LibraryContext& ctx, const QString& key, const QString& value, const word::DocumentPtr& doc)
{
    trap(ctx, kModule, "DocumentValue[Let]", {{"key", key}, {"value", value}},
         [&] { setDocumentValueImpl(ctx, key, value, doc); });
}

bool BooleanDocumentValue(LibraryContext& ctx, const QString& key)
{
    return DocumentValue(ctx, key) == QLatin1String("true");
}

void setBooleanDocumentValue(LibraryContext& ctx, const QString& key, bool value)
{
    setDocumentValue(ctx, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString PropertyValue(LibraryContext& ctx, const QString& key)
{
    return trap(ctx, kModule, "PropertyValue[Get]", {{"key", key}}, [&] {
        QString value = documentValueImpl(ctx, key, nullptr);
        if (value.isEmpty())
            value = store(ctx).GlobalUserValue(key);
        if (value.isEmpty())
            value = store(ctx).GlobalValue(key);
        return value;
    });
}

QString FileFormatVersion(LibraryContext& ctx, const word::DocumentPtr& doc)
{
    return trap(ctx, kModule, "FileFormatVersion[Get]", {},
                [&] { return documentValueImpl(ctx, QStringLiteral("FileFormat"), doc); });
}

void setFileFormatVersion(LibraryContext& ctx, const word::DocumentPtr& doc, const QString& value)
{
    trap(ctx, kModule, "FileFormatVersion[Let]", {{"value", value}},
         [&] { setDocumentValueImpl(ctx, QStringLiteral("FileFormat"), value, doc); });
}

bool isKwPDocument(LibraryContext& ctx)
{
    // Reading the active document first: with none open this fails as
    // ActiveDocument does.
    const word::DocumentPtr doc = CommonWordInteractionFunctions::ActiveDocument(ctx);
    const QString version = FileFormatVersion(ctx, doc);
    return !version.isEmpty() && QString::compare(version, QStringLiteral("2.0"), Qt::CaseSensitive) >= 0;
}

qint16 PaperType(LibraryContext& ctx)
{
    return trap(ctx, kModule, "PaperType[Get]", {}, [&]() -> qint16 {
        const auto number = vb::parseNumber(documentValueImpl(ctx, QStringLiteral("PaperType"), nullptr));
        if (!number)
            return 0;
        const double rounded = vb::roundHalfEven(*number);
        // A value beyond the 16-bit range is no paper type either.
        if (!std::isfinite(rounded) || rounded < -32768.0 || rounded > 32767.0)
            return 0;
        return qint16(rounded);
    });
}

void setPaperType(LibraryContext& ctx, qint16 value)
{
    trap(ctx, kModule, "PaperType[Let]", {{"value", value}},
         [&] { setDocumentValueImpl(ctx, QStringLiteral("PaperType"), QString::number(value), nullptr); });
}

// ---- Styles ---------------------------------------------------------------

QStringList formatDisplayNames(LibraryContext& ctx)
{
    return trap(ctx, kModule, "formatDisplayNames[Get]", {}, [&] {
        QStringList names;
        for (const FormatEntry& e : formats(ctx))
            names.append(e.displayName);
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
        return names;
    });
}

QString formatType(LibraryContext& ctx)
{
    return trap(ctx, kModule, "formatType[Get]", {}, [&] { return formatTypeImpl(ctx); });
}

void setFormatType(LibraryContext& ctx, const QString& value)
{
    trap(ctx, kModule, "formatType[Let]", {{"value", value}}, [&] {
        const bool hadValue = !documentValueImpl(ctx, QStringLiteral("FormatType"), nullptr).isEmpty();
        setDocumentValueImpl(ctx, QStringLiteral("FormatType"), value, nullptr);
        if (!hadValue)
            store(ctx).setGlobalUserValue(QStringLiteral("FormatType"), value);
    });
}

QString formatTypeFromDocument(LibraryContext& ctx)
{
    return trap(ctx, kModule, "formatTypeFromDocument[Get]", {},
                [&] { return documentValueImpl(ctx, QStringLiteral("FormatType"), nullptr); });
}

ObjectPtr formatter(LibraryContext& ctx, const QString& formatKey)
{
    return trap(ctx, kModule, "formatter[Get]", {{"formatKey", formatKey}}, [&]() -> ObjectPtr {
        QString key = formatKey;
        if (key.isEmpty()) {
            PropertyState& st = state(ctx);
            if (st.currentFormat.isEmpty())
                st.currentFormat = formatTypeImpl(ctx);
            key = st.currentFormat;
        }
        const FormatEntry* entry = findFormat(ctx, key);
        return entry ? entry->object : nullptr;
    });
}

void ResetFormatter(LibraryContext& ctx) { state(ctx).currentFormat.clear(); }

std::shared_ptr<::quillo::Dictionary> formatMetaData(LibraryContext& ctx, QString& key)
{
    return trap(ctx, kModule, "formatMetaData[Get]", {{"key", key}}, [&] { return metaDataImpl(ctx, key); });
}

std::shared_ptr<::quillo::Dictionary> formatMetaData(LibraryContext& ctx, const QString& key)
{
    QString copy = key;
    return formatMetaData(ctx, copy);
}

QStringList outputTypes(LibraryContext& ctx, const QString& formatType)
{
    return trap(ctx, kModule, "outputTypes[Get]", {{"formatType", formatType}}, [&] {
        QString key = formatType;
        const auto meta = metaDataImpl(ctx, key);
        if (!meta)
            return QStringList();
        const Variant value = meta->Item(QStringLiteral("outputTypes"));
        if (value.isArray())
            return QStringList(value.toArray<QString>().values());
        const QString text = vb::CStr(value);
        return text.isEmpty() ? QStringList() : QStringList{text};
    });
}

QString defaultOutputType(LibraryContext& ctx, const QString& key)
{
    return trap(ctx, kModule, "defaultOutputType[Get]", {{"key", key}},
                [&] { return defaultOutputTypeImpl(ctx, key); });
}

bool UseNumberedReferenceStyle(LibraryContext& ctx, QString& key)
{
    return trap(ctx, kModule, "UseNumberedReferenceStyle[Get]", {{"key", key}}, [&] {
        if (key.isEmpty())
            key = formatTypeImpl(ctx);
        return defaultOutputTypeImpl(ctx, key) == QLatin1String("numbered reference");
    });
}

bool UseNumberedReferenceStyle(LibraryContext& ctx, const QString& key)
{
    QString copy = key;
    return UseNumberedReferenceStyle(ctx, copy);
}

QString outputType(LibraryContext& ctx)
{
    return trap(ctx, kModule, "outputType[Get]", {}, [&] {
        const QString value = documentValueImpl(ctx, QStringLiteral("OutputType"), nullptr);
        if (kOutputTypes.contains(value))
            return value;
        return defaultOutputTypeImpl(ctx, QString());
    });
}

void setOutputType(LibraryContext& ctx, const QString& value)
{
    trap(ctx, kModule, "outputType[Let]", {{"value", value}},
         [&] { setDocumentValueImpl(ctx, QStringLiteral("OutputType"), value, nullptr); });
}

// ---- Commands -------------------------------------------------------------

ObjectPtr ExecuteKwPCommand(LibraryContext& ctx, const QString& command, const std::optional<QVariant>& param)
{
    return trap(ctx, kModule, "ExecuteKwPCommand", {{"command", command}},
                [&] { return store(ctx).ExecuteKwPCommand(command, param); });
}

}  // namespace quillo::CommonPropertyFunctions
