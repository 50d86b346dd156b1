#pragma once
// The object factory: what COM's class registry and CoCreateInstance were.
//
// A library registers its creatable classes under their ProgIDs (for example
// "HTTP.Main2") and, where the class has one, under its class identifier
// ("{...}"); some classes are only reachable by class identifier. Both names
// compare without regard to case, as in the registry. A library also makes
// its registration function (its DllRegisterServer) known under its file name,
// so that "create, else register the library and create again" can work;
// calling a registration function again is harmless: it replaces the same
// entries.
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace quillo {

class ObjectFactory {
public:
    using Creator = std::function<ObjectPtr()>;
    using Registration = std::function<void(ObjectFactory&)>;

    // The factory every library of this process uses.
    static ObjectFactory& instance();

    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    // Registers a creatable class. Either name may be empty, not both.
    void registerClass(const QString& progId, const QString& classId, Creator creator);
    // Removes a class under both of its names (DllUnregisterServer).
    void unregisterClass(const QString& progIdOrClassId);
    bool isRegistered(const QString& progIdOrClassId) const;

    // A new object of the class registered under this ProgID or class
    // identifier; nothing (a null pointer) when no such class is registered.
    ObjectPtr create(const QString& progIdOrClassId) const;

    // Typed convenience: nothing when the class is missing or does not
    // implement T.
    template <class T>
    std::shared_ptr<T> createAs(const QString& progIdOrClassId) const
    {
        return std::dynamic_pointer_cast<T>(create(progIdOrClassId));
    }

    // Create, else register, else nothing: a new object of the class; when
    // none can be made, the library registers its classes (by its
    // registration function, or the library of that file name), a failure
    // there counting as none, and the class is created once more.
    ObjectPtr createOrRegister(const QString& progIdOrClassId, const Registration& registration);
    ObjectPtr createOrRegister(const QString& progIdOrClassId, const QString& library);

    // The same for a caller that cannot go on without the object: error 429
    // ("ActiveX component can't create object", raised from `source`) when
    // there is none or it does not implement T.
    template <class T = Object, class Library>
    std::shared_ptr<T> require(const QString& progIdOrClassId, const Library& library, const QString& source = {})
    {
        auto object = std::dynamic_pointer_cast<T>(createOrRegister(progIdOrClassId, library));
        if (!object)
            throw Error::cannotCreateObject(source);
        return object;
    }

    // Libraries and their registration functions, by file name ("HTTP").
    void addLibrary(const QString& fileName, Registration registration);
    bool hasLibrary(const QString& fileName) const;
    // Runs the library's registration function; false when it is unknown.
    bool registerLibrary(const QString& fileName);
    QStringList libraries() const;

private:
    struct Entry {
        QString progId;
        QString classId;
        Creator creator;
    };
    static QString key(const QString& name) { return name.toCaseFolded(); }

    mutable std::mutex mutex_;
    QHash<QString, std::shared_ptr<Entry>> byName_;
    QHash<QString, std::pair<QString, Registration>> libraries_;
};

}  // namespace quillo
