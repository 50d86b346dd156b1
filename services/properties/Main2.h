#pragma once
// The settings store behind "Properties.Main2".
#include "common/errortrap/rirProtector.h"
#include "services/properties/Properties.h"

#include <QHash>

#include <utility>
#include <vector>

namespace quillo {
class LibraryContext;
}

namespace quillo::properties {

// This library's own state for the modules it shares with others.
LibraryContext& context();

// The listeners of one setting key, in the order they were first added.
class EventSwitchBoard {
public:
    ~EventSwitchBoard();
    void Add(const ObjectPtr& callback);
    void Remove(qint32 theKey);
    void FireChangedEvent(const QString& key, const QString& value);
    int count() const { return int(mValues.size()); }

private:
    std::vector<std::pair<qint32, ObjectPtr>> mValues;
};

class Main2 final : public IMain2, public ModuleVariables {
public:
    Main2() = default;
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    void Initialize(const QString& name, const ObjectPtr& tooltip, const ObjectPtr& HTTP,
                    const ObjectPtr& templateSignaller) override;
    void Quit() override;
    ObjectPtr tooltip() const override;
    ObjectPtr HTTP() const override;
    QString InstallPath() const override;
    QString CommonAppPath() const override;
    QString GlobalUserValueWithDefault(const QString& key, const QString& defaultValue) override;
    bool BooleanUserValue(const QString& key) override;
    void setBooleanUserValue(const QString& key, bool value) override;
    QString GlobalUserValue(const QString& key) override;
    void setGlobalUserValue(const QString& key, const QString& value) override;
    QString GlobalValue(const QString& key) override;
    void AddListener(const QString& key, const ObjectPtr& callback) override;
    void RemoveListener(qint32 callback) override;
    bool DocumentValueMapExists(const QString& docName) override;
    void setDocumentValueMap(const QString& docName, const std::shared_ptr<Dictionary>& map) override;
    bool DocumentValueExists(const QString& key, const QString& docName) override;
    QString DocumentValue(const QString& key, const QString& docName) override;
    void setDocumentValue(const QString& key, const QString& docName, const QString& value) override;
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param = std::nullopt) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    using Cache = QHash<QString, QString>;
    using Callbacks = std::vector<std::pair<QString, std::shared_ptr<EventSwitchBoard>>>;

    QString keyName() const;
    // Stores a value in a cache when it differs from the value held so far;
    // true when it did.
    bool processChangedValue(Cache& cache, const QString& key, const QString& value);
    void FireChangedEvent(const QString& key, const QString& value);
    void requireInitialized() const;
    std::shared_ptr<Dictionary> documentMap(const QString& docName) const;
    QString readUserValue(const QString& key);
    QString documentValueImpl(const QString& key, const QString& docName) const;

    QString mName;
    QString mPath;
    QString mCommonAppPath;
    // The four tables exist from Initialize on.
    std::unique_ptr<Callbacks> mCallbacks;
    std::unique_ptr<QHash<QString, std::shared_ptr<Dictionary>>> mDocumentMaps;
    std::unique_ptr<Cache> mUserValues;
    std::unique_ptr<Cache> mMachineValues;
    ObjectPtr mTooltip;
    ObjectPtr mHTTP;
    ObjectPtr mTemplateSignaller;
};

}  // namespace quillo::properties
