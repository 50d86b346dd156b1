#include "addin/ProductInfo.h"

#include "addin/Library.h"
#include "common/errortrap/rirProtector.h"
#include "common/runtime/LoadImageFromResource.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "services/http/IHttp.h"
#include "services/properties/Properties.h"

namespace quillo::addin {

namespace {

const Module kModule("ProductInfo");

// The product's pictures are the toolbar's: its Apply picture, 16 by 16 on
// the compact bar and full size on the large one.
const char* const kPictureModule = "QuilloToolbar";
constexpr qint16 kFormIconPicture = 202;
constexpr qint16 kLargePicture = 102;

}  // namespace

ProductInfo::ProductInfo(std::shared_ptr<properties::IMain2> properties) : properties_(std::move(properties)) {}

QString ProductInfo::productName() const { return QStringLiteral("QuilloPaper"); }

QString ProductInfo::toCaption() const { return productName() + QLatin1Char(' ') + productVersion(); }

std::shared_ptr<Picture> ProductInfo::TopLeftFormIcon() const
{
    return LoadResGifJpgBmp(context(), kFormIconPicture, QString::fromLatin1(kPictureModule));
}

std::shared_ptr<Picture> ProductInfo::icon() const
{
    return LoadResGifJpgBmp(context(), kLargePicture, QString::fromLatin1(kPictureModule));
}

QString ProductInfo::WebsiteAddress(bool httpPrefix, const QString& page) const
{
    QString base =
        properties_ ? properties_->GlobalValue(QString::fromLatin1(kServiceAddressSetting)).trimmed() : QString();
    if (base.isEmpty())
        base = QString::fromLatin1(kDefaultServiceAddress);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!httpPrefix) {
        const qsizetype scheme = base.indexOf(QLatin1String("://"));
        if (scheme >= 0)
            base = base.mid(scheme + 3);
    }
    return page.isEmpty() ? base : base + QLatin1Char('/') + page;
}

QString ProductInfo::aboutText() const
{
    return toCaption() +
           QStringLiteral("\n\nHelps you write a research paper: formats your document as a paper in "
                          "Turabian/Chicago, MLA, APA or AMA style and manages its references.\n\n") +
           WebsiteAddress(true, QString());
}

void ProductInfo::ShowAbout()
{
    Frame f(context(), kModule, "ShowAbout");
    f.run([&] { host::msgBox(aboutText(), host::vbInformation, QStringLiteral("About ") + productName()); });
}

void ProductInfo::BrowseQuilloSupport()
{
    Frame f(context(), kModule, "BrowseQuilloSupport");
    f.run([&] {
        ObjectPtr client = properties_ ? properties_->HTTP() : nullptr;
        auto http = std::dynamic_pointer_cast<http::IHttp>(client);
        if (!http)
            http = ObjectFactory::instance().createAs<http::IHttp>(QString::fromLatin1(http::kProgId));
        if (!http)
            throw Error::cannotCreateObject(QString::fromLatin1(http::kProgId));
        QString address = WebsiteAddress(true, CommonConstants::kSupportPage);
        http->Browse(address);
    });
}

bool ProductInfo::QuilloXRayEnabled() const
{
    return properties_ && properties_->BooleanUserValue(QString::fromLatin1(kXRaySetting));
}

void ProductInfo::setQuilloXRayEnabled(bool value)
{
    Frame f(context(), kModule, "QuilloXRayEnabled[Let]", {{"value", value}});
    f.run([&] {
        if (!properties_)
            throw Error::objectRequired(QStringLiteral("ProductInfo"));
        properties_->setBooleanUserValue(QString::fromLatin1(kXRaySetting), value);
    });
}

}  // namespace quillo::addin
