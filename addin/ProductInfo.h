#pragma once
// The product-information object the template glue hands to every
// implementor's Initialize: the product's name and caption, the icons of its
// forms, the addresses of the product's service, the about box and the
// support page, and the hover-dictionary switch, which is kept between runs.
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo {
class Picture;
}
namespace quillo::properties {
class IMain2;
}

namespace quillo::addin {

class IProductInfo {
public:
    virtual ~IProductInfo() = default;
    // "QuilloPaper".
    virtual QString productName() const = 0;
    // The caption of the product's windows: the product name and its version.
    virtual QString toCaption() const = 0;
    // The small icon in the top-left corner of the product's forms, and the
    // product's large picture; nothing when the picture is missing.
    virtual std::shared_ptr<Picture> TopLeftFormIcon() const = 0;
    virtual std::shared_ptr<Picture> icon() const = 0;
    // The address of a page of the product's service: the service address
    // (a setting) followed by "/" and `page`, or the service address alone
    // for an empty page. Without `httpPrefix` the scheme ("https://") is
    // left off.
    virtual QString WebsiteAddress(bool httpPrefix, const QString& page) const = 0;
    // Shows the about box.
    virtual void ShowAbout() = 0;
    // Opens the product's support page in the browser.
    virtual void BrowseQuilloSupport() = 0;
    // Whether the hover dictionary is switched on; read and written by the
    // toolbar and reference libraries, kept in the user's settings.
    virtual bool QuilloXRayEnabled() const = 0;
    virtual void setQuilloXRayEnabled(bool value) = 0;
};

// The machine setting that holds the service address, and its default.
inline constexpr const char* kServiceAddressSetting = "ServiceAddress";
inline constexpr const char* kDefaultServiceAddress = "https://www.quillopaper.com/";
// The user setting that keeps the hover-dictionary switch.
inline constexpr const char* kXRaySetting = "QuilloXRayEnabled";

class ProductInfo final : public Object, public IProductInfo {
public:
    // Settings are read from and written to `properties`, the initialised
    // settings store.
    explicit ProductInfo(std::shared_ptr<properties::IMain2> properties);

    QString productName() const override;
    QString toCaption() const override;
    std::shared_ptr<Picture> TopLeftFormIcon() const override;
    std::shared_ptr<Picture> icon() const override;
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override;
    void ShowAbout() override;
    void BrowseQuilloSupport() override;
    bool QuilloXRayEnabled() const override;
    void setQuilloXRayEnabled(bool value) override;

    // The text of the about box.
    QString aboutText() const;

private:
    std::shared_ptr<properties::IMain2> properties_;
};

}  // namespace quillo::addin
