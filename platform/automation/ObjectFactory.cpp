#include "platform/automation/ObjectFactory.h"

#include "platform/automation/Error.h"

namespace quillo {

ObjectFactory& ObjectFactory::instance()
{
    static ObjectFactory factory;
    return factory;
}

void ObjectFactory::registerClass(const QString& progId, const QString& classId, Creator creator)
{
    if ((progId.isEmpty() && classId.isEmpty()) || !creator)
        throw Error::invalidProcedureCall(QStringLiteral("ObjectFactory.registerClass"));
    auto entry = std::make_shared<Entry>(Entry{progId, classId, std::move(creator)});
    std::lock_guard lock(mutex_);
    // Registering again replaces the old entry under both of its names.
    for (const QString& name : {progId, classId}) {
        if (name.isEmpty())
            continue;
        if (auto old = byName_.value(key(name))) {
            byName_.remove(key(old->progId));
            byName_.remove(key(old->classId));
        }
    }
    if (!progId.isEmpty())
        byName_.insert(key(progId), entry);
    if (!classId.isEmpty())
        byName_.insert(key(classId), entry);
}

void ObjectFactory::unregisterClass(const QString& progIdOrClassId)
{
    std::lock_guard lock(mutex_);
    auto entry = byName_.value(key(progIdOrClassId));
    if (!entry)
        return;
    byName_.remove(key(entry->progId));
    byName_.remove(key(entry->classId));
}

bool ObjectFactory::isRegistered(const QString& progIdOrClassId) const
{
    std::lock_guard lock(mutex_);
    return byName_.contains(key(progIdOrClassId));
}

ObjectPtr ObjectFactory::create(const QString& progIdOrClassId) const
{
    Creator creator;
    {
        std::lock_guard lock(mutex_);
        auto entry = byName_.value(key(progIdOrClassId));
        if (!entry)
            return nullptr;
        creator = entry->creator;
    }
    // The constructor runs outside the lock: it may create other objects.
    return creator();
}

void ObjectFactory::addLibrary(const QString& fileName, Registration registration)
{
    std::lock_guard lock(mutex_);
    libraries_.insert(key(fileName), {fileName, std::move(registration)});
}

bool ObjectFactory::hasLibrary(const QString& fileName) const
{
    std::lock_guard lock(mutex_);
    return libraries_.contains(key(fileName));
}

ObjectPtr ObjectFactory::createOrRegister(const QString& progIdOrClassId, const Registration& registration)
{
    if (ObjectPtr object = create(progIdOrClassId))
        return object;
    try {
        registration(*this);
    } catch (const std::exception&) {
        // A library that cannot register leaves the class missing.
    }
    return create(progIdOrClassId);
}

ObjectPtr ObjectFactory::createOrRegister(const QString& progIdOrClassId, const QString& library)
{
    return createOrRegister(progIdOrClassId, [library](ObjectFactory& factory) { factory.registerLibrary(library); });
}

bool ObjectFactory::registerLibrary(const QString& fileName)
{
    Registration registration;
    {
        std::lock_guard lock(mutex_);
        auto it = libraries_.constFind(key(fileName));
        if (it == libraries_.constEnd() || !it->second)
            return false;
        registration = it->second;
    }
    registration(*this);
    return true;
}

QStringList ObjectFactory::libraries() const
{
    std::lock_guard lock(mutex_);
    QStringList names;
    for (const auto& lib : libraries_)
        names << lib.first;
    names.sort(Qt::CaseInsensitive);
    return names;
}

}  // namespace quillo
