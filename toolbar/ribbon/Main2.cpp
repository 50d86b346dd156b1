#include "toolbar/ribbon/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/MessageLoop.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "services/string/KwString.h"
#include "toolbar/ribbon/Library.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace quillo::ribbon {

namespace {

const Module kModule("Main2");

const QString kIdPrefix = QStringLiteral("KwP");
const QString kProductNameToken = QStringLiteral("PN");
const QString kOwnProductName = QStringLiteral("QuilloPaper");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

}  // namespace

// ---- set-up ---------------------------------------------------------------

void Main2::Initialize(std::shared_ptr<toolbar::IRibbonEventSignaller> eventSignaller, const QString& productName)
{
    Frame f(context(), kModule, "Initialize", {{"productName", productName}}, this);
    f.run([&] {
        mProductName = productName;
        mEnabled = true;
        mQuickBookmarkEnabled = false;
        mTransparentGifLoader = std::make_shared<TransparentGifLoader>();
        mEventSignaller = std::move(eventSignaller);
        mProductNameSensitiveControls = std::make_shared<Dictionary>();
        initProductNameSensitiveControl(kApplyControl, QStringLiteral("Apply PN"));
        initProductNameSensitiveControl(kConfigureControl, QStringLiteral("Configure PN"));
        initProductNameSensitiveControl(kUseControl, QStringLiteral("Use PN"));
    });
}

void Main2::initProductNameSensitiveControl(qint32 id, const QString& labelTemplate)
{
    trap(context(), kModule, "initProductNameSensitiveControl", {{"id", id}, {"labelTemplate", labelTemplate}}, this,
         [&] { mProductNameSensitiveControls->Add(Variant(id), Variant(labelTemplate)); });
}

// ---- Word's callbacks -----------------------------------------------------

void Main2::ribbon(const ObjectPtr& ribbonUi)
{
    trap(context(), kModule, "ribbon", {}, this, [&] {
        auto typed = std::dynamic_pointer_cast<host::RibbonUI>(ribbonUi);
        if (ribbonUi && !typed)
            throw Error::typeMismatch(QString::fromLatin1(kLibraryName));
        mRibbon = std::move(typed);
    });
}

qint32 Main2::convertToId(const QString& idStr)
{
    // Traced, but a failure goes on to the callback that asked: a bad id
    // fails that callback as a whole instead of answering for control 0.
    Frame f(context(), kModule, "convertToId", {{"idStr", idStr}}, this);
    QString number = idStr;
    strings().removeBefore(number, kIdPrefix);
    return qint32(vb::CInt(Variant(number)));
}

QString Main2::GetLabel(const QString& idStr)
{
    return trap(context(), kModule, "GetLabel", {{"idStr", idStr}}, this, [&] {
        const qint32 id = convertToId(idStr);
        if (!mProductNameSensitiveControls || !mProductNameSensitiveControls->Exists(Variant(id)))
            return QString();
        const QString labelTemplate = vb::CStr(mProductNameSensitiveControls->Item(Variant(id)));
        return strings().FastReplace(labelTemplate, kProductNameToken, mProductName, 1, -1, kwstring::BinaryCompare);
    });
}

bool Main2::GetEnabled(const QString& idStr)
{
    return trap(context(), kModule, "GetEnabled", {{"idStr", idStr}}, this, [&] {
        switch (convertToId(idStr)) {
        case kUserManualControl:
            return true;
        case kGotoQuickBookmarkControl:
            return mEnabled && mQuickBookmarkEnabled;
        default:
            return mEnabled;
        }
    });
}

bool Main2::GetPressed(const QString& idStr)
{
    return trap(context(), kModule, "GetPressed", {{"idStr", idStr}}, this,
                [&] { return convertToId(idStr) == kXRayControl && mXRayOn; });
}

QString Main2::GetScreentip(const QString& idStr)
{
    return trap(context(), kModule, "GetScreentip", {{"idStr", idStr}}, this, [&] {
        if (convertToId(idStr) != kXRayControl)
            return QString();
        return QStringLiteral("Turn QuilloXray ") + (mXRayOn ? QStringLiteral("off") : QStringLiteral("on"));
    });
}

qint16 Main2::getApplyQuilloPaperImageIndex() const
{
    return mProductName == kOwnProductName ? kOwnApplyPicture : kOtherApplyPicture;
}

std::shared_ptr<Picture> Main2::pictureOf(qint16 pictureNumber)
{
    if (!mEventSignaller || !mTransparentGifLoader)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    const Array<quint8> bytes = mEventSignaller->getToolbarIconBits(pictureNumber);
    return mTransparentGifLoader->LoadTransparentGif(bytes);
}

std::shared_ptr<Picture> Main2::GetImage(const QString& idStr)
{
    return trap(context(), kModule, "GetImage", {{"idStr", idStr}}, this, [&]() -> std::shared_ptr<Picture> {
        const qint32 id = convertToId(idStr);
        if (id != kApplyControl && id != kUseControl)
            return nullptr;
        return pictureOf(getApplyQuilloPaperImageIndex());
    });
}

std::shared_ptr<Picture> Main2::LoadImage(const Variant& id)
{
    return trap(context(), kModule, "LoadImage", {{"id", id}}, this, [&]() -> std::shared_ptr<Picture> {
        if (mPictures[0] == 0)
            fillPictureTable(mPictures, getApplyQuilloPaperImageIndex());
        const qint32 number = vb::CLng(id);
        if (number < kFirstControl || number > kLastControl)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        const qint16 picture = mPictures[number];
        return picture > 0 ? pictureOf(picture) : nullptr;
    });
}

void Main2::RibbonCallback(const QString& idStr, bool isOn)
{
    trap(context(), kModule, "RibbonCallback", {{"idStr", idStr}, {"isOn", isOn}}, this, [&] {
        if (mCommands[0].isEmpty())
            fillCommandTable(mCommands);
        const qint32 id = convertToId(idStr);
        if (id < kFirstControl || id > kLastControl)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        if (!mEventSignaller)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        mEventSignaller->run(mCommands[id]);
    });
}

// ---- refreshing controls --------------------------------------------------

void Main2::InvalidateRibbonControl(qint32 id)
{
    Frame f(context(), kModule, "InvalidateRibbonControl", {{"id", id}}, this);
    if (!mRibbon)
        return;
    // Word's refresh requests may fail while it tears the ribbon down.
    resumeNext([&] { mRibbon->InvalidateControl(kIdPrefix + QString::number(id)); });
}

void Main2::productNameChanged(const QString& productName)
{
    Frame f(context(), kModule, "productNameChanged", {{"productName", productName}}, this);
    f.run([&] {
        mProductName = productName;
        if (!mProductNameSensitiveControls)
            return;
        const VariantArray keys = mProductNameSensitiveControls->Keys();
        for (const Variant& key : keys.values())
            InvalidateRibbonControl(vb::CLng(key));
    });
}

void Main2::EnableGotoQuickBookmark(bool value)
{
    Frame f(context(), kModule, "EnableGotoQuickBookmark", {{"value", value}}, this);
    f.run([&] {
        if (value == mQuickBookmarkEnabled)
            return;
        mQuickBookmarkEnabled = value;
        InvalidateRibbonControl(kGotoQuickBookmarkControl);
    });
}

void Main2::UpdateQuilloXRayIcon(bool enable)
{
    Frame f(context(), kModule, "UpdateQuilloXRayIcon", {{"enable", enable}}, this);
    f.run([&] {
        mXRayOn = enable;
        InvalidateRibbonControl(kXRayControl);
    });
}

void Main2::EnableToolbar(bool value)
{
    Frame f(context(), kModule, "EnableToolbar", {{"value", value}}, this);
    f.run([&] {
        if (value == mEnabled)
            return;
        mEnabled = value;
        if (mRibbon)
            resumeNext([&] { mRibbon->Invalidate(); });
    });
}

// ---- the tab search -------------------------------------------------------

void Main2::setTabSearchBound(qint32 totalMs, qint32 pauseMs)
{
    mTabSearchMs = totalMs;
    mTabSearchPauseMs = pauseMs;
}

ObjectPtr Main2::getQuilloPaperTab(const ObjectPtr& ribbonCommandBar)
{
    return trap(context(), kModule, "getQuilloPaperTab", {}, this, [&]() -> ObjectPtr {
        QElapsedTimer clock;
        clock.start();
        // Repeats a lookup until it succeeds or the search's time is up;
        // ribbon callbacks and other calls may run during the pauses.
        auto repeat = [&](const std::function<bool()>& lookup) {
            for (;;) {
                if (lookup())
                    return true;
                if (clock.elapsed() >= mTabSearchMs)
                    return false;
                QCoreApplication::processEvents();
                Wait(context(), mTabSearchPauseMs);
            }
        };
        ObjectPtr page, client;
        ChildList list;
        qint32 index = -1;
        const bool found =
            repeat([&] {
                page = GetAccessible(ribbonCommandBar, host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("Ribbon"), false);
                return page != nullptr;
            }) &&
            repeat([&] {
                client = GetAccessible(page, host::ROLE_SYSTEM_PAGETABLIST, QStringLiteral("Ribbon Tabs"), true);
                return client != nullptr;
            }) &&
            repeat([&] {
                bool isOK = false;
                list = GetListOfChildren(client, true, isOK);
                return isOK;
            }) &&
            // The same list at each attempt: only the name may have changed.
            repeat([&] {
                index = TabIndex(list, mProductName);
                return index != -1;
            });
        if (!found)
            return nullptr;
        return list.Elements(index);
    });
}

qint32 Main2::TabIndex(const ChildList& Info, const QString& tabName)
{
    Frame f(context(), kModule, "TabIndex", {{"tabName", tabName}}, this);
    try {
        for (qsizetype i = 0; i < Info.Elements.size(); ++i) {
            const qint32 depth = Info.Levels.values().at(i);
            std::vector<host::AccessiblePtr> chain{accessibleElementOf(Info.Elements.values().at(i))};
            for (qint32 k = 1; k <= depth; ++k) {
                host::AccessiblePtr parent = chain.back()->accParent();
                if (!parent)
                    throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
                chain.push_back(std::move(parent));
            }
            for (qint32 k = depth; k >= 0; --k) {
                const QString parentName = k < depth ? chain[size_t(k + 1)]->accName(0) : QString();
                const QString name = chain[size_t(k)]->accName(0);
                if (name != parentName && name == tabName)
                    return qint32(i);
            }
        }
    } catch (const std::exception&) {
        // The search tries again.
    }
    return -1;
}

void Main2::clickWidget(const ObjectPtr& widget)
{
    trap(context(), kModule, "clickWidget", {}, this, [&] { accessibleElementOf(widget)->accDoDefaultAction(0); });
}

void Main2::activateQuilloPaperTab(const ObjectPtr& ribbonCommandBar)
{
    Frame f(context(), kModule, "activateQuilloPaperTab", {}, this);
    f.run([&] {
        const ObjectPtr tab = getQuilloPaperTab(ribbonCommandBar);
        if (!tab) {
            Log(context(), QStringLiteral("activateQuilloPaperTab: the tab \"") + mProductName +
                               QStringLiteral("\" was not found in time; nothing activated"));
            return;
        }
        clickWidget(tab);
    });
}

// ---- dump -----------------------------------------------------------------

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mRibbon"), mRibbon);
    d(QStringLiteral("mTransparentGifLoader"), mTransparentGifLoader);
    d(QStringLiteral("mEnabled"), mEnabled);
    d(QStringLiteral("mQuickBookmarkEnabled"), mQuickBookmarkEnabled);
    d(QStringLiteral("mProductName"), mProductName);
    d(QStringLiteral("mXRayOn"), mXRayOn);
    d(QStringLiteral("mEventSignaller"), mEventSignaller);
    d(QStringLiteral("mProductNameSensitiveControls"), mProductNameSensitiveControls);
}

}  // namespace quillo::ribbon
