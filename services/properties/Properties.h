#pragma once
// The settings store every library shares, created once by
// "Properties.Main2": the install and common application paths, user
// settings (current user's registry, cached, with change listeners) and
// machine settings (read only), per-document value maps, the shared tooltip
// and HTTP objects, and forwarding of commands to the template.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace quillo {
class ObjectFactory;
}

namespace quillo::properties {

inline const QString kProgId = QStringLiteral("Properties.Main2");
inline const QString kClassId = QStringLiteral("{F28337B2-6547-485B-AAEE-D8D7298261A2}");

// What a listener object implements: told the key and the new value whenever
// the store changes a user setting or a document value of that key.
class IValueChangedListener {
public:
    virtual ~IValueChangedListener() = default;
    virtual void ValueChanged(const QString& key, const QString& value) = 0;
};

// The template's signalling object, which runs forwarded commands. A missing
// parameter arrives as nullopt, not as an empty value.
class ITemplateSignaller {
public:
    virtual ~ITemplateSignaller() = default;
    virtual ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) = 0;
};

class IMain2 : public Object {
public:
    virtual void Initialize(const QString& name, const ObjectPtr& tooltip, const ObjectPtr& HTTP,
                            const ObjectPtr& templateSignaller) = 0;
    // Empties the caches, the listeners and the document maps.
    virtual void Quit() = 0;

    virtual ObjectPtr tooltip() const = 0;
    virtual ObjectPtr HTTP() const = 0;
    // Both end in "Vendrake/<name>/", ready for a file name to be appended.
    virtual QString InstallPath() const = 0;
    virtual QString CommonAppPath() const = 0;

    virtual QString GlobalUserValueWithDefault(const QString& key, const QString& defaultValue) = 0;
    // True exactly when the setting is "true".
    virtual bool BooleanUserValue(const QString& key) = 0;
    virtual void setBooleanUserValue(const QString& key, bool value) = 0;
    virtual QString GlobalUserValue(const QString& key) = 0;
    virtual void setGlobalUserValue(const QString& key, const QString& value) = 0;
    // A machine setting; the store never writes them.
    virtual QString GlobalValue(const QString& key) = 0;

    // `callback` implements IValueChangedListener; RemoveListener takes its
    // objectIdentity().
    virtual void AddListener(const QString& key, const ObjectPtr& callback) = 0;
    virtual void RemoveListener(qint32 callback) = 0;

    virtual bool DocumentValueMapExists(const QString& docName) = 0;
    // Keeps the caller's dictionary itself; nullptr removes the document's map.
    virtual void setDocumentValueMap(const QString& docName, const std::shared_ptr<Dictionary>& map) = 0;
    virtual bool DocumentValueExists(const QString& key, const QString& docName) = 0;
    virtual QString DocumentValue(const QString& key, const QString& docName) = 0;
    virtual void setDocumentValue(const QString& key, const QString& docName, const QString& value) = 0;

    virtual ObjectPtr ExecuteKwPCommand(const QString& command,
                                        const std::optional<QVariant>& param = std::nullopt) = 0;
};

// Registers "Properties.Main2" with the object factory.
void registerProperties(ObjectFactory& factory);

}  // namespace quillo::properties
