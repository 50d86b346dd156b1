#pragma once
// Word at a chosen version (Word\Version, "11.0" unless a test sets
// another) with a settings store whose tooltip marks its background, wired
// into the toolbar library's context, and a service settings object, for
// tests of the toolbar utilities.
//
//     TEST_F(ToolbarWordTest, ...) { start(); EXPECT_EQ(ToolbarUtilities::pictureIndex(2, false), 102); }
#include "addin/ProductInfo.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Application.h"
#include "services/properties/Main2.h"
#include "tests/helpers/word/WordFixture.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RecordingTooltip.h"
#include "tests/support/TempDir.h"
#include "toolbar/Library.h"
#include "toolbar/ads/AdvertisementsCallbackStub.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillo::test {

using namespace quillo::toolbar;

// The service settings object, with the hover-dictionary switch in `xray`.
class FakeProductInfo : public Object, public addin::IProductInfo {
public:
    QString productName() const override { return name; }
    QString toCaption() const override { return productName(); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return nullptr; }
    std::shared_ptr<Picture> icon() const override { return nullptr; }
    QString WebsiteAddress(bool, const QString&) const override { return {}; }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return xray; }
    void setQuilloXRayEnabled(bool value) override { xray = value; }
    bool xray = false;
    QString name = QStringLiteral("QuilloPaper");
};

inline QString marked(const QString& text)
{
    return QStringLiteral("[background]") + text + QStringLiteral("[/background]");
}

// Word at a chosen version with a settings store whose tooltip marks its
// background, wired into the toolbar library's context.
class ToolbarWordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        setWordVersion(QStringLiteral("11.0"));
        word = std::make_unique<host::HostApplication>();
        tip->markBackground = true;
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(context(), word.get());
        CommonPropertyFunctions::setProperties(context(), store);
    }
    void TearDown() override
    {
        ToolbarUtilities::Terminate();
        CommonPropertyFunctions::Terminate(context());
        CommonWordInteractionFunctions::Terminate(context());
        store->Quit();
        word.reset();
    }
    static void setWordVersion(const QString& version)
    {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
    }
    void start() { ToolbarUtilities::Initialize(stub, info, info->productName()); }
    // A document of that name, made active.
    void openDocumentNamed(const QString& name)
    {
        auto doc = word->Documents()->Add();
        doc->SaveAs(dir.file(name));
    }

    test::FakeErrorReport::Installation errors;
    test::TempDir dir;
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<test::RecordingTooltip> tip = std::make_shared<test::RecordingTooltip>();
    std::shared_ptr<properties::Main2> store = std::make_shared<properties::Main2>();
    std::shared_ptr<AdvertisementsCallbackStub> stub = std::make_shared<AdvertisementsCallbackStub>();
    std::shared_ptr<FakeProductInfo> info = std::make_shared<FakeProductInfo>();
};

}  // namespace quillo::test
