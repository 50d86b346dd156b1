#include "services/properties/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/GetSpecialFolder.h"
#include "common/runtime/RegistryFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/ObjectIdentity.h"

#include <QCoreApplication>

namespace quillo::properties {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("Properties"));
    return ctx;
}

namespace {

const Module kMain2("Main2");
const Module kSwitchBoard("EventSwitchBoard");

const QString kMachineKey = QStringLiteral("Software\\QuilloPaper");

QString hex(qint32 id) { return QString::number(quint32(id), 16).toUpper(); }

void log(const QString& text) { Log(context(), text, 0, false, -1); }

Error notInitialized() { return Error::objectNotSet(QStringLiteral("Properties.Main2")); }

}  // namespace

// ---- EventSwitchBoard ---------------------------------------------------------

EventSwitchBoard::~EventSwitchBoard()
{
    // Releases the listeners one by one, as the dictionary's removal did.
    while (!mValues.empty())
        mValues.erase(mValues.begin());
}

void EventSwitchBoard::Add(const ObjectPtr& callback)
{
    Frame f(context(), kSwitchBoard, "Add");
    f.run([&] {
        const qint32 id = objectIdentity(callback);
        for (const auto& entry : mValues)
            if (entry.first == id)
                return;  // the first registration keeps its place
        log(QStringLiteral("Add ") + hex(id));
        mValues.emplace_back(id, callback);
    });
}

void EventSwitchBoard::Remove(qint32 theKey)
{
    Frame f(context(), kSwitchBoard, "Remove", {{"theKey", theKey}});
    f.run([&] {
        log(QStringLiteral("Remove ") + hex(theKey));
        for (auto it = mValues.begin(); it != mValues.end(); ++it)
            if (it->first == theKey) {
                mValues.erase(it);
                return;
            }
    });
}

void EventSwitchBoard::FireChangedEvent(const QString& key, const QString& value)
{
    Frame f(context(), kSwitchBoard, "FireChangedEvent", {{"key", key}, {"value", value}});
    // This pass calls the listeners registered when it began, each held
    // alive until it has been called, whatever they add or remove meanwhile.
    const auto listeners = mValues;
    for (const auto& [id, listener] : listeners) {
        if (!f.run([&] {
                auto target = std::dynamic_pointer_cast<IValueChangedListener>(listener);
                if (!target)
                    throw Error::notSupported(QStringLiteral("ValueChanged"),
                                              QStringLiteral("Properties.EventSwitchBoard"));
                QString k = key;
                QString v = value;
                target->ValueChanged(k, v);
            }))
            return;
    }
}

// ---- Main2: entry ---------------------------------------------------------------

Main2::~Main2()
{
    Frame f(context(), kMain2, "Class_Terminate", {}, this);
    f.run([&] { Quit(); }) && f.run([&] { log(QStringLiteral("Main Terminated")); }) &&
        f.run([&] { CloseLog(context(), -1); });
}

void Main2::Initialize(const QString& name, const ObjectPtr& tooltip, const ObjectPtr& HTTP,
                       const ObjectPtr& templateSignaller)
{
    Frame f(context(), kMain2, "Initialize",
            {{"name", name}, {"tooltip", tooltip}, {"HTTP", HTTP}, {"templateSignaller", templateSignaller}}, this);
    f.run([&] {
        OpenLog(context(), 0, name, QStringLiteral("Properties"), QStringLiteral("Vendrake"));
        log(QStringLiteral("Main initialize"));
        mCallbacks = std::make_unique<Callbacks>();
        mDocumentMaps = std::make_unique<QHash<QString, std::shared_ptr<Dictionary>>>();
        mUserValues = std::make_unique<Cache>();
        mMachineValues = std::make_unique<Cache>();
        mName = name;
        const QString tail = QStringLiteral("Vendrake/") + mName + QLatin1Char('/');
        mPath = fGetSpecialFolder(context(), CSIDL_PROGRAM_FILES) + tail;
        mCommonAppPath = fGetSpecialFolder(context(), CSIDL_COMMON_APPDATA) + tail;
        mTooltip = tooltip;
        mHTTP = HTTP;
        mTemplateSignaller = templateSignaller;
    });
}

void Main2::Quit()
{
    Frame f(context(), kMain2, "Quit", {}, this);
    f.run([&] {
        if (mCallbacks) {
            // Walks a snapshot: releasing a switchboard releases its listeners,
            // whose ends may call back into the store.
            Callbacks released;
            released.swap(*mCallbacks);
            released.clear();
        }
        if (mDocumentMaps)
            mDocumentMaps->clear();
        if (mUserValues)
            mUserValues->clear();
        if (mMachineValues)
            mMachineValues->clear();
    });
}

ObjectPtr Main2::tooltip() const { return mTooltip; }

ObjectPtr Main2::HTTP() const { return mHTTP; }

QString Main2::InstallPath() const { return mPath; }

QString Main2::CommonAppPath() const { return mCommonAppPath; }

void Main2::requireInitialized() const
{
    if (!mCallbacks || !mDocumentMaps || !mUserValues || !mMachineValues)
        throw notInitialized();
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mName", mName)("mPath", mPath)("mCommonAppPath", mCommonAppPath)("mTooltip", mTooltip)("mHTTP", mHTTP)(
        "mTemplateSignaller", mTemplateSignaller);
}

// ---- Main2: user and machine settings ----------------------------------------------

QString Main2::keyName() const
{
    if (mName == QLatin1String("QuilloPaper"))
        return QStringLiteral("SOFTWARE\\QuilloPaper");
    return QStringLiteral("SOFTWARE\\Vendrake\\") + mName;
}

bool Main2::processChangedValue(Cache& cache, const QString& key, const QString& value)
{
    auto it = cache.find(key);
    const QString oldValue = it != cache.end() ? *it : QString();
    if (oldValue == value)
        return false;
    cache.insert(key, value);
    return true;
}

QString Main2::readUserValue(const QString& key)
{
    requireInitialized();
    if (auto it = mUserValues->constFind(key); it != mUserValues->cend())
        return *it;
    const QString value = ReadRegistryString(context(), HKEY_CURRENT_USER, keyName(), key);
    mUserValues->insert(key, value);
    return value;
}

QString Main2::GlobalUserValue(const QString& key)
{
    Frame f(context(), kMain2, "GlobalUserValue[Get]", {{"key", key}}, this);
    QString result;
    f.run([&] {
        log(QStringLiteral("get GlobalUserValue, key = ") + key);
        result = readUserValue(key);
    });
    return result;
}

QString Main2::GlobalUserValueWithDefault(const QString& key, const QString& defaultValue)
{
    Frame f(context(), kMain2, "GlobalUserValueWithDefault[Get]", {{"key", key}, {"default", defaultValue}}, this);
    QString result;
    f.run([&] {
        log(QStringLiteral("GlobalUserValueWithDefault, key = ") + key + QStringLiteral(" default = ") + defaultValue);
        const QString value = GlobalUserValue(key);
        result = value.isEmpty() ? defaultValue : value;
    });
    return result;
}

bool Main2::BooleanUserValue(const QString& key)
{
    Frame f(context(), kMain2, "BooleanUserValue[Get]", {{"key", key}}, this);
    bool result = false;
    f.run([&] {
        log(QStringLiteral("BooleanUserValue get, key = ") + key);
        result = GlobalUserValue(key) == QLatin1String("true");
    });
    return result;
}

void Main2::setBooleanUserValue(const QString& key, bool value)
{
    Frame f(context(), kMain2, "BooleanUserValue[Let]", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        log(QStringLiteral("BooleanUserValue let, key = ") + key + QStringLiteral(" value = ") +
            (value ? QStringLiteral("True") : QStringLiteral("False")));
        setGlobalUserValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    });
}

void Main2::setGlobalUserValue(const QString& key, const QString& value)
{
    Frame f(context(), kMain2, "GlobalUserValue[Let]", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        log(QStringLiteral("GlobalUserValue let, key = ") + key + QStringLiteral(" value = ") + value);
        requireInitialized();
        // A key not cached yet is compared with what the registry holds, so
        // that clearing a stored value is never skipped.
        if (!mUserValues->contains(key))
            readUserValue(key);
        if (!processChangedValue(*mUserValues, key, value))
            return;
        auto writeAndAnnounce = [&] {
            WriteRegistry(context(), HKEY_CURRENT_USER, keyName(), key, REG_SZ, Variant(value));
            FireChangedEvent(key, value);
        };
        try {
            writeAndAnnounce();
        } catch (const std::exception&) {
            // One more try once pending events have run; a second failure
            // goes to the caller's handler.
            QCoreApplication::processEvents();
            writeAndAnnounce();
        }
    });
}

QString Main2::GlobalValue(const QString& key)
{
    Frame f(context(), kMain2, "GlobalValue[Get]", {{"key", key}}, this);
    QString result;
    f.run([&] {
        log(QStringLiteral("Global value get, key = ") + key);
        requireInitialized();
        if (auto it = mMachineValues->constFind(key); it != mMachineValues->cend()) {
            result = *it;
            return;
        }
        result = ReadRegistryString(context(), HKEY_LOCAL_MACHINE, kMachineKey, key);
        mMachineValues->insert(key, result);
    });
    return result;
}

// ---- Main2: change listeners ---------------------------------------------------------

void Main2::AddListener(const QString& key, const ObjectPtr& callback)
{
    Frame f(context(), kMain2, "AddListener", {{"key", key}, {"callback", callback}}, this);
    f.run([&] {
        log(QStringLiteral("AddListener, key = ") + key + QStringLiteral(", callback = ") +
            hex(objectIdentity(callback)));
        requireInitialized();
        if (!callback)
            throw Error::objectRequired(QStringLiteral("Properties.Main2"));
        std::shared_ptr<EventSwitchBoard> board;
        for (const auto& [name, existing] : *mCallbacks)
            if (name == key)
                board = existing;
        if (!board) {
            board = std::make_shared<EventSwitchBoard>();
            mCallbacks->emplace_back(key, board);
        }
        board->Add(callback);
    });
}

void Main2::RemoveListener(qint32 callback)
{
    Frame f(context(), kMain2, "RemoveListener", {{"callback", callback}}, this);
    f.run([&] {
        log(QStringLiteral("RemoveListener, callback = ") + hex(callback));
        requireInitialized();
        const Callbacks boards = *mCallbacks;
        for (const auto& entry : boards)
            entry.second->Remove(callback);
    });
}

void Main2::FireChangedEvent(const QString& key, const QString& value)
{
    Frame f(context(), kMain2, "FireChangedEvent", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        log(QStringLiteral("FireChangedEvent, key = ") + key + QStringLiteral(", value = ") + value);
        std::shared_ptr<EventSwitchBoard> board;
        if (mCallbacks)
            for (const auto& [name, existing] : *mCallbacks)
                if (name == key)
                    board = existing;
        if (board)
            board->FireChangedEvent(key, value);
    });
}

// ---- Main2: per-document values and commands --------------------------------------

std::shared_ptr<Dictionary> Main2::documentMap(const QString& docName) const
{
    requireInitialized();
    auto map = mDocumentMaps->value(docName);
    if (!map)
        throw Error(424, QStringLiteral("Object required: no value map for document ") + docName,
                    QStringLiteral("Properties.Main2"));
    return map;
}

bool Main2::DocumentValueMapExists(const QString& docName)
{
    Frame f(context(), kMain2, "DocumentValueMapExists[Get]", {{"docName", docName}}, this);
    bool result = false;
    f.run([&] {
        log(QStringLiteral("DocumentValueMapExists, docName = ") + docName);
        requireInitialized();
        result = mDocumentMaps->contains(docName);
    });
    return result;
}

void Main2::setDocumentValueMap(const QString& docName, const std::shared_ptr<Dictionary>& map)
{
    Frame f(context(), kMain2, "DocumentValueMap[Let]", {{"docName", docName}, {"map", map}}, this);
    f.run([&] {
        requireInitialized();
        mDocumentMaps->remove(docName);
        if (map) {
            log(QStringLiteral("Let DocumentValueMap, docName = ") + docName + QStringLiteral(", map = ") +
                hex(objectIdentity(map)));
            mDocumentMaps->insert(docName, map);
        }
    });
}

bool Main2::DocumentValueExists(const QString& key, const QString& docName)
{
    Frame f(context(), kMain2, "DocumentValueExists[Get]", {{"key", key}, {"docName", docName}}, this);
    bool result = false;
    f.run([&] {
        log(QStringLiteral("get DocumentValueExists, key = ") + key + QStringLiteral(", docName = ") + docName);
        result = documentMap(docName)->Exists(key);
    });
    return result;
}

QString Main2::documentValueImpl(const QString& key, const QString& docName) const
{
    const auto map = documentMap(docName);
    return map->Exists(key) ? vb::CStr(map->Item(key)) : QString();
}

QString Main2::DocumentValue(const QString& key, const QString& docName)
{
    Frame f(context(), kMain2, "DocumentValue[Get]", {{"key", key}, {"docName", docName}}, this);
    QString result;
    f.run([&] {
        log(QStringLiteral("get DocumentValue, key = ") + key + QStringLiteral(", docName = ") + docName);
        result = documentValueImpl(key, docName);
    });
    return result;
}

void Main2::setDocumentValue(const QString& key, const QString& docName, const QString& value)
{
    Frame f(context(), kMain2, "DocumentValue[Let]", {{"key", key}, {"docName", docName}, {"value", value}}, this);
    f.run([&] {
        log(QStringLiteral("DocumentValue, key = ") + key + QStringLiteral(", docName = ") + docName +
            QStringLiteral(", value = ") + value);
        if (documentValueImpl(key, docName) == value)
            return;
        documentMap(docName)->setItem(key, value);
        FireChangedEvent(key, value);
    });
}

ObjectPtr Main2::ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param)
{
    Frame f(context(), kMain2, "ExecuteKwPCommand", {{"command", command}}, this);
    ObjectPtr result;
    f.run([&] {
        if (!mTemplateSignaller)
            throw notInitialized();
        auto signaller = requiredAs<ITemplateSignaller>(
            mTemplateSignaller, CastErrors::alike(CastError::NotSupported, "Properties.Main2", "ExecuteKwPCommand"));
        result = signaller->ExecuteKwPCommand(command, param);
    });
    return result;
}

void registerProperties(ObjectFactory& factory)
{
    factory.registerClass(kProgId, kClassId, [] { return std::make_shared<Main2>(); });
}

}  // namespace quillo::properties
