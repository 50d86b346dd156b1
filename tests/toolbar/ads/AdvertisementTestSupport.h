#pragma once
// Fixtures for tests of the advertisement record: a settings store that
// records every user and machine setting read and answers machine settings
// from a table, a service settings object with the product's https address,
// and Word with both wired into the toolbar library.
//
//     TEST_F(AdvertisementTest, ...) { recording->machine["email"] = "ann@example.org"; ... }
#include "platform/automation/VbDate.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"

#include <QMap>
#include <QStringList>

namespace quillo::test {

// The settings store of the fixture, forwarded, with the machine settings
// taken from `machine` and every read of a setting by name in `reads`.
class RecordingStore : public properties::IMain2 {
public:
    explicit RecordingStore(std::shared_ptr<properties::IMain2> inner) : inner_(std::move(inner)) {}
    QMap<QString, QString> machine;
    QStringList reads;

    void Initialize(const QString& name, const ObjectPtr& tooltip, const ObjectPtr& http,
                    const ObjectPtr& signaller) override
    {
        inner_->Initialize(name, tooltip, http, signaller);
    }
    void Quit() override { inner_->Quit(); }
    ObjectPtr tooltip() const override { return inner_->tooltip(); }
    ObjectPtr HTTP() const override { return inner_->HTTP(); }
    QString InstallPath() const override { return inner_->InstallPath(); }
    QString CommonAppPath() const override { return inner_->CommonAppPath(); }
    QString GlobalUserValueWithDefault(const QString& key, const QString& defaultValue) override
    {
        return inner_->GlobalUserValueWithDefault(key, defaultValue);
    }
    bool BooleanUserValue(const QString& key) override { return inner_->BooleanUserValue(key); }
    void setBooleanUserValue(const QString& key, bool value) override { inner_->setBooleanUserValue(key, value); }
    QString GlobalUserValue(const QString& key) override
    {
        reads << QStringLiteral("user:") + key;
        return inner_->GlobalUserValue(key);
    }
    void setGlobalUserValue(const QString& key, const QString& value) override
    {
        inner_->setGlobalUserValue(key, value);
    }
    QString GlobalValue(const QString& key) override
    {
        reads << QStringLiteral("machine:") + key;
        return machine.value(key);
    }
    void AddListener(const QString& key, const ObjectPtr& callback) override { inner_->AddListener(key, callback); }
    void RemoveListener(qint32 callback) override { inner_->RemoveListener(callback); }
    bool DocumentValueMapExists(const QString& docName) override { return inner_->DocumentValueMapExists(docName); }
    void setDocumentValueMap(const QString& docName, const std::shared_ptr<Dictionary>& map) override
    {
        inner_->setDocumentValueMap(docName, map);
    }
    bool DocumentValueExists(const QString& key, const QString& docName) override
    {
        return inner_->DocumentValueExists(key, docName);
    }
    QString DocumentValue(const QString& key, const QString& docName) override
    {
        return inner_->DocumentValue(key, docName);
    }
    void setDocumentValue(const QString& key, const QString& docName, const QString& value) override
    {
        inner_->setDocumentValue(key, docName, value);
    }
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        return inner_->ExecuteKwPCommand(command, param);
    }

private:
    std::shared_ptr<properties::IMain2> inner_;
};

// The product's web address: with its scheme only when asked for it.
class SiteProductInfo : public FakeProductInfo {
public:
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        return (httpPrefix ? QStringLiteral("https://") : QString()) + QStringLiteral("www.quillopaper.com") + page;
    }
};

// Word, the recording store and the service settings object, wired into the
// toolbar library.
class AdvertisementTest : public ToolbarWordTest {
protected:
    void SetUp() override
    {
        ToolbarWordTest::SetUp();
        info = std::make_shared<SiteProductInfo>();
        CommonPropertyFunctions::setProperties(context(), recording);
        start();
    }

    static DateValue date(int year, int month, int day) { return vb::DateSerial(year, month, day); }

    std::shared_ptr<RecordingStore> recording = std::make_shared<RecordingStore>(store);
};

}  // namespace quillo::test
