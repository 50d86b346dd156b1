// The product-information object over a real settings store.
#include "addin/ProductInfo.h"

#include "addin/Library.h"
#include "common/runtime/LoadImageFromResource.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/registry/RegistryStore.h"
#include "services/http/IHttp.h"
#include "services/properties/Main2.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::registry;

namespace {

// Records the addresses it is asked to open.
class RecordingHttp : public Object, public http::IHttp {
public:
    void Browse(QString& path) override { browsed << path; }
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return false; }
    QString post(QString, const ObjectPtr&, const ObjectPtr&, const QString&) override { return {}; }
    void CancelPost() override {}
    QStringList browsed;
};

RegistryStore& machine()
{
    static RegistryStore writable([] {
        auto o = RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }());
    return writable;
}

class ProductInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryStore::shared().deleteTree(Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        machine().deleteTree(Hive::LocalMachine, QStringLiteral("Software"));
        store = newStore();
    }
    std::shared_ptr<properties::Main2> newStore()
    {
        auto s = std::make_shared<properties::Main2>();
        s->Initialize(QStringLiteral("QuilloPaper"), nullptr, httpClient, nullptr);
        return s;
    }
    static void setServiceAddress(const QString& address)
    {
        machine().setValue(Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                           QString::fromLatin1(addin::kServiceAddressSetting), Value::fromString(address));
    }

    std::shared_ptr<RecordingHttp> httpClient = std::make_shared<RecordingHttp>();
    std::shared_ptr<properties::Main2> store;
};

}  // namespace

TEST_F(ProductInfoTest, NamesAndCaption)
{
    addin::ProductInfo info(store);
    EXPECT_EQ(info.productName(), QStringLiteral("QuilloPaper"));
    EXPECT_EQ(info.toCaption(), QStringLiteral("QuilloPaper ") + addin::productVersion());
    EXPECT_FALSE(addin::productVersion().isEmpty());
}

TEST_F(ProductInfoTest, WebsiteAddressFollowsTheServiceSetting)
{
    struct Case {
        const char* setting;  // nullptr: not set
        bool httpPrefix;
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, true, "", "https://www.quillopaper.com"},
        {nullptr, true, "support.cfm", "https://www.quillopaper.com/support.cfm"},
        {nullptr, false, "zorirozozazuvo.duz", "www.quillopaper.com/zorirozozazuvo.duz"},
        {"  http://127.0.0.1:8080/base/  ", true, "page.cfm", "http://127.0.0.1:8080/base/page.cfm"},
        {"http://127.0.0.1:8080/base/", false, "", "127.0.0.1:8080/base"},
        {"", true, "", "https://www.quillopaper.com"},
    };
    for (const Case& c : cases) {
        machine().deleteTree(Hive::LocalMachine, QStringLiteral("Software"));
        if (c.setting)
            setServiceAddress(QString::fromUtf8(c.setting));
        addin::ProductInfo info(newStore());
        EXPECT_EQ(info.WebsiteAddress(c.httpPrefix, QString::fromUtf8(c.page)), QString::fromUtf8(c.expected))
            << (c.setting ? c.setting : "(none)") << " " << c.page;
    }
}

TEST_F(ProductInfoTest, TheHoverDictionarySwitchIsKeptBetweenRuns)
{
    {
        addin::ProductInfo info(store);
        EXPECT_FALSE(info.QuilloXRayEnabled());
        info.setQuilloXRayEnabled(true);
        EXPECT_TRUE(info.QuilloXRayEnabled());
    }
    // A new run: a new store reads the user's setting.
    addin::ProductInfo next(newStore());
    EXPECT_TRUE(next.QuilloXRayEnabled());
    next.setQuilloXRayEnabled(false);
    EXPECT_FALSE(addin::ProductInfo(newStore()).QuilloXRayEnabled());
}

TEST_F(ProductInfoTest, AboutBoxAndSupportPage)
{
    setServiceAddress(QStringLiteral("https://service.example/"));
    addin::ProductInfo info(newStore());
    QList<host::MessageBoxRequest> shown;
    host::setMessageBoxAnswerer([&](const host::MessageBoxRequest& r) {
        shown << r;
        return int(host::vbOK);
    });
    info.ShowAbout();
    host::setMessageBoxAnswerer({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("About QuilloPaper"));
    EXPECT_TRUE(shown[0].prompt.startsWith(info.toCaption()));
    EXPECT_TRUE(shown[0].prompt.endsWith(QStringLiteral("https://service.example")));

    info.BrowseQuilloSupport();
    EXPECT_EQ(httpClient->browsed, QStringList{"https://service.example/support.cfm"});
}

TEST_F(ProductInfoTest, FormIconAndLargePicture)
{
    addin::ProductInfo info(store);
    std::shared_ptr<Picture> small = info.TopLeftFormIcon();
    std::shared_ptr<Picture> large = info.icon();
    ASSERT_TRUE(small);
    ASSERT_TRUE(large);
    EXPECT_EQ(small->width(), 16);
    EXPECT_EQ(small->height(), 16);
    EXPECT_GT(large->width(), 16);
}
