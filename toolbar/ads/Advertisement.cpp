#include "toolbar/ads/Advertisement.h"

#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "services/http/IHttp.h"
#include "services/properties/Properties.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/ads/AdvertisementSchedule.h"
#include "toolbar/painting/ToolbarUtilities.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace quillo::toolbar {

namespace {

const Module kModule("Advertisement");

// The settings line's fields.
constexpr qint32 kStartField = 0;
constexpr qint32 kEndField = 1;
constexpr qint32 kRepeatField = 2;
constexpr qint32 kFilterField = 4;
constexpr qint32 kDurationField = 5;
constexpr qint32 kWebsiteField = 6;

// The first field of the package's field-name line.
const QString kFieldNameLine = QStringLiteral("StartDate");
constexpr qint32 kDefaultDuration = 5000;

const QString kFieldSeparator = QStringLiteral("$");
const QString kWordSeparator = QStringLiteral("~");
const QString kEmailParameter = QStringLiteral("emailAddress=");
const QString kEmailSetting = QStringLiteral("email");
// The HTTP client's library, by file name.
const QString kHttpLibrary = QStringLiteral("HTTP");

// The year-first date of the settings line: "2008/01/01".
const QRegularExpression& yearFirstDate()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{4})/(\\d{1,2})/(\\d{1,2})\\s*$"));
    return pattern;
}

}  // namespace

Advertisement::~Advertisement()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { DeleteMyDC(); });
    f.run([&] { Log(context(), QStringLiteral("Advertisement Terminated")); });
}

bool Advertisement::Initialize(const std::shared_ptr<Picture>& image, const QString& settings, DateValue currentDate)
{
    Frame f(context(), kModule, "Initialize", {{"settings", settings}, {"currentDate", currentDate}}, this);
    bool result = false;
    bool accepted = false;
    if (!f.run([&] { accepted = InitializeBasedOnSettings(settings, currentDate); }) || !accepted)
        return result;
    result = true;
    f.run([&] {
        if (!image)
            throw Error::objectNotSet();
        mPic = image;
    }) &&
        f.run([&] { mWidth = int16::narrow(ToolbarUtilities::HM2PixX(mPic->himetricWidth())); }) &&
        f.run([&] { mHeight = int16::narrow(ToolbarUtilities::HM2PixY(mPic->himetricHeight())); });
    return result;
}

bool Advertisement::InitializeBasedOnSettings(const QString& settings, DateValue currentDate)
{
    Frame f(context(), kModule, "InitializeBasedOnSettings", {{"settings", settings}, {"currentDate", currentDate}},
            this);
    bool result = false;
    QString line = settings;
    StringArray fields;
    f.locals({{"line", line}});
    // Spaces (code 32) only: the NUL that ends a package line stays.
    if (!f.run([&] {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }))
        return result;
    if (line.isEmpty())
        return result;
    if (!f.run([&] { fields = vb::Split(line, kFieldSeparator); }))
        return result;

    if (fields.uBound() == fields.lBound() || fields(kStartField) == kFieldNameLine) {
        result = true;
        mDuration = kDefaultDuration;
        // Asked with its scheme: the product's address is an https address,
        // and the click carries the user's e-mail address.
        if (!f.run([&] {
                const auto info = ToolbarUtilities::serviceSettings();
                if (!info)
                    throw Error::objectNotSet();
                mWebsite = info->WebsiteAddress(true, QString());
            }))
            return result;
    } else {
        bool inWindow = false;
        // The fields are read in their order, start, end and then the repeat
        // rule: as arguments of one call their order would be the compiler's.
        if (!f.run([&] {
                const DateValue start = convertDate(fields(kStartField));
                const DateValue end = convertDate(fields(kEndField));
                const QString& repeat = fields(kRepeatField);
                inWindow = InRepeatTiming(start, end, repeat, currentDate);
            }))
            return result;
        if (!inWindow)
            return result;
        result = true;
        if (!f.run([&] { mFilter = fields(kFilterField); }) ||
            !f.run([&] { mDuration = vb::CLng(Variant(fields(kDurationField))); }) ||
            !f.run([&] { mWebsite = fields(kWebsiteField); }))
            return result;
    }
    f.run([&] { mWebsite = addEmailParameterToWebsite(mWebsite); });
    return result;
}

// Raises to its caller (13 for a text that is no date), so that a bad date
// leaves the advertisement out.
DateValue Advertisement::convertDate(const QString& dateStr)
{
    const QRegularExpressionMatch m = yearFirstDate().match(dateStr);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!date.isValid())
            throw Error::typeMismatch();
        return vb::fromQDate(date);
    }
    return vb::CDate(Variant(dateStr));
}

QString Advertisement::addEmailParameterToWebsite(const QString& website)
{
    return trap(context(), kModule, "addEmailParameterToWebsite", {{"website", website}}, this, [&] {
        QString address = website;
        const QString nul(QChar(0));
        if (address.endsWith(nul))
            kwstring::instanceFor(context()).removePostfix2(address, nul);
        const QString email = getEmail();
        const qint16 q = int16::narrow(vb::InStr(address, QStringLiteral("?")));
        if (q > 0)
            return vb::Left(address, q) + kEmailParameter + email + QLatin1Char('&') + vb::Mid(address, q + 1);
        const qint16 h = int16::narrow(vb::InStr(address, QStringLiteral("#")));
        if (h > 0)
            return vb::Left(address, h - 1) + QLatin1Char('?') + kEmailParameter + email + vb::Mid(address, h);
        return address + QLatin1Char('?') + kEmailParameter + email;
    });
}

QString Advertisement::getEmail()
{
    return trap(context(), kModule, "getEmail", {}, this, [&] {
        const auto store = CommonPropertyFunctions::properties(context());
        if (!store)
            throw Error::objectNotSet();
        return store->GlobalValue(kEmailSetting);
    });
}

void Advertisement::InitBackBuffer(gdi::Handle hdc, qint16 left, qint16 top, qint16 width, qint16 height)
{
    Frame f(context(), kModule, "InitBackBuffer",
            {{"hdc", hdc}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this);
    gdi::Handle pictureDC = 0;
    gdi::Handle replaced = 0;
    f.run([&] { DeleteMyDC(); }) && f.run([&] { CopyDC(mHdc, hdc, left, top, width, height); }) && f.run([&] {
        if (!mPic)
            throw Error::objectNotSet();
        pictureDC = gdi::createCompatibleDC(hdc);
        replaced = gdi::selectObject(pictureDC, mPic->Handle());
    }) &&
        f.run([&] {
            // Centred; the halves go to the even neighbour.
            const auto x = int16::narrow(qint64(vb::roundHalfEven(int16::sub(width, mWidth) / 2.0)));
            const auto y = int16::narrow(qint64(vb::roundHalfEven(int16::sub(height, mHeight) / 2.0)));
            ToolbarUtilities::TransparentBlt(mHdc, x, y, mWidth, mHeight, pictureDC, 0, 0);
        });
    // The picture's bitmap goes back to the picture, which owns it.
    if (pictureDC) {
        f.run([&] { gdi::selectObject(pictureDC, replaced); });
        f.run([&] { gdi::deleteDC(pictureDC); });
    }
}

void Advertisement::CopyDC(gdi::Handle& destHdc, gdi::Handle srcHdc, qint16 left, qint16 top, qint16 width,
                           qint16 height)
{
    Frame f(context(), kModule, "CopyDC",
            {{"srcHdc", srcHdc}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this);
    f.run([&] {
        destHdc = gdi::createCompatibleDC(srcHdc);
        mOldHandle = gdi::selectObject(destHdc, gdi::createCompatibleBitmap(srcHdc, width, height));
        gdi::bitBlt(destHdc, 0, 0, width, height, srcHdc, left, top, gdi::SRCCOPY);
    });
}

void Advertisement::DeleteMyDC()
{
    Frame f(context(), kModule, "DeleteMyDC", {}, this);
    f.run([&] {
        if (mHdc == 0)
            return;
        gdi::deleteObject(gdi::selectObject(mHdc, mOldHandle));
        gdi::deleteDC(mHdc);
        mOldHandle = 0;
        mHdc = 0;
    });
}

StringArray Advertisement::listenKeys()
{
    return trap(context(), kModule, "listenKeys", {}, this, [&] {
        StringArray keys = vb::Split(mFilter, kWordSeparator);
        for (qint32 i = keys.lBound(); i <= keys.uBound(); ++i) {
            const qsizetype equals = keys(i).indexOf(QLatin1Char('='));
            if (equals >= 0)
                keys(i) = keys(i).left(equals);
        }
        return keys;
    });
}

bool Advertisement::visible()
{
    return trap(context(), kModule, "visible", {}, this, [&] {
        if (mFilter.isEmpty())
            return true;
        const StringArray words = vb::Split(mFilter, kWordSeparator);
        for (qint32 i = words.lBound(); i <= words.uBound(); ++i) {
            const QString& word = words(i);
            if (word.isEmpty())
                continue;
            const qsizetype equals = word.indexOf(QLatin1Char('='));
            if (equals < 0)
                throw Error::subscriptOutOfRange();  // a word without its condition
            const QString value = CommonPropertyFunctions::PropertyValue(context(), word.left(equals));
            if (!InFilterToken(value, word.mid(equals + 1)))
                return false;
        }
        return true;
    });
}

void Advertisement::ClickOnAd()
{
    Frame f(context(), kModule, "ClickOnAd", {}, this);
    f.run([&] {
        // A copy: the client writes its "http://" into its argument.
        QString address = browserAddress(mWebsite);
        if (address.isEmpty()) {
            Log(context(), QStringLiteral("Advertisement address not opened, it is no web address: ") + mWebsite);
            return;
        }
        auto http = ObjectFactory::instance().require<http::IHttp>(QString::fromLatin1(http::kProgId), kHttpLibrary);
        http->Browse(address);
    });
}

QString Advertisement::browserAddress(const QString& address)
{
    // "name:rest": a scheme, or a host and its port ("example.org:8080/a").
    static const QRegularExpression schemed(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression port(QStringLiteral("^[0-9]+([/?#].*)?$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = schemed.match(address); m.hasMatch()) {
        const QString scheme = m.captured(1).toLower();
        const QString rest = m.captured(2);
        if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
            rest.startsWith(QLatin1String("//")))
            return scheme + QLatin1Char(':') + rest;
        return port.match(rest).hasMatch() ? address : QString();
    }
    return QDir::isAbsolutePath(address) ? QString() : address;
}

bool Advertisement::opensInBrowser(const QString& address) { return !browserAddress(address).isEmpty(); }

void Advertisement::dumpModuleVariables(DumpVariables& d) const
{
    d("mHdc", mHdc)("mOldHandle", mOldHandle)("mFilter", mFilter)("mDuration", mDuration)("mWebsite", mWebsite)(
        "mWidth", mWidth)("mHeight", mHeight)("mPic", mPic != nullptr);
}

}  // namespace quillo::toolbar
