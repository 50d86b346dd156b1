#include "platform/host/AppState.h"

#include "platform/automation/Error.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/WordError.h"

namespace quillo::host {

namespace {

const QString kApp = QStringLiteral("Quillo Paper");
const QString kSection = QStringLiteral("Word");

}  // namespace

QString userWordSetting(const QString& key, const QString& defaultValue)
{
    return registry::getSetting(registry::RegistryStore::shared(), kApp, kSection, key, defaultValue);
}

void saveUserWordSetting(const QString& key, const QString& value)
{
    registry::saveSetting(registry::RegistryStore::shared(), kApp, kSection, key, value);
}

void deleteUserWordSetting(const QString& key)
{
    if (!userWordSetting(key).isNull())
        registry::deleteSetting(registry::RegistryStore::shared(), kApp, kSection, key);
}

// ------------------------------------------------------------ Browser

int Browser::Target() const
{
    bool ok = false;
    const int t = userWordSetting(QStringLiteral("BrowseTarget")).toInt(&ok);
    return ok && t >= wdBrowsePage && t <= wdBrowseGoTo ? t : int(wdBrowsePage);
}

void Browser::setTarget(int target)
{
    if (target < wdBrowsePage || target > wdBrowseGoTo)
        throw word::wordError(word::wdErrValueOutOfRange, QStringLiteral("Value out of range"));
    saveUserWordSetting(QStringLiteral("BrowseTarget"), QString::number(target));
}

// ------------------------------------------------------------ automatic captions

QStringList AutoCaptions::objectTypes()
{
    return {QStringLiteral("Quillo Paper Table"), QStringLiteral("Picture"), QStringLiteral("Equation")};
}

bool AutoCaption::AutoInsert() const
{
    return userWordSetting(QStringLiteral("AutoCaption.") + name_ + QStringLiteral(".AutoInsert")) ==
           QLatin1String("True");
}

void AutoCaption::setAutoInsert(bool on)
{
    saveUserWordSetting(QStringLiteral("AutoCaption.") + name_ + QStringLiteral(".AutoInsert"),
                        on ? QStringLiteral("True") : QStringLiteral("False"));
}

QString AutoCaption::CaptionLabel() const
{
    const QString fallback = name_.contains(QLatin1String("Table")) ? QStringLiteral("Table")
                             : name_ == QLatin1String("Equation")   ? QStringLiteral("Equation")
                                                                    : QStringLiteral("Figure");
    return userWordSetting(QStringLiteral("AutoCaption.") + name_ + QStringLiteral(".Label"), fallback);
}

void AutoCaption::setCaptionLabel(const QString& label)
{
    if (label.trimmed().isEmpty())
        throw word::wordError(word::wdErrBadParameter, QStringLiteral("The caption label is empty."));
    saveUserWordSetting(QStringLiteral("AutoCaption.") + name_ + QStringLiteral(".Label"), label);
}

int AutoCaptions::Count() const { return int(objectTypes().size()); }

AutoCaptionPtr AutoCaptions::Item(int index) const
{
    if (index < 1 || index > Count())
        throw word::noSuchMember();
    return std::make_shared<AutoCaption>(objectTypes()[index - 1]);
}

AutoCaptionPtr AutoCaptions::Item(const QString& name) const
{
    for (const QString& t : objectTypes())
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_shared<AutoCaption>(t);
    throw word::noSuchMember();
}

void AutoCaptions::CancelAutoInsert()
{
    for (int i = 1; i <= Count(); ++i)
        Item(i)->setAutoInsert(false);
}

}  // namespace quillo::host
