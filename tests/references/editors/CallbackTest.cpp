// The editor callback: each member raises its event to the attached
// receivers in order; results start empty and come back as the receivers
// left them; arguments are the caller's variables. And the editor table:
// only codes with an editor of the template library can be registered.
#include "references/editors/Callback.h"
#include "references/editors/EditorForms.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;

namespace {

// Writes into every argument it gets and records the events in order.
class WritingReceiver : public CallbackEvents {
public:
    explicit WritingReceiver(QString tag, QStringList& log) : tag_(std::move(tag)), log_(log) {}

    void Terminate(qint16& code) override
    {
        log_ << tag_ + QStringLiteral(":Terminate(%1)").arg(code);
        code = 99;
    }
    void DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue) override
    {
        log_ << tag_ + QStringLiteral(":DefaultOutputTemplate(%1)").arg(whichType);
        retValue = result;
    }
    void getPersistentValue(QString& key, QString& retValue) override
    {
        log_ << tag_ + QStringLiteral(":getPersistentValue(%1)").arg(key);
        retValue += tag_;
        key = QStringLiteral("changed");
    }
    void setPersistentValue(QString& key, QString& value) override
    {
        log_ << tag_ + QStringLiteral(":setPersistentValue(%1,%2)").arg(key, value);
        value = value.toUpper();
    }
    void setParentWidgetsValue(QString& parentVal, QString& secondaryVal) override
    {
        log_ << tag_ + QStringLiteral(":setParentWidgetsValue(%1,%2)").arg(parentVal, secondaryVal);
        secondaryVal = QStringLiteral("written");
    }
    void TooltipShow(QString& str) override { log_ << tag_ + QStringLiteral(":TooltipShow(%1)").arg(str); }
    void TooltipHide() override { log_ << tag_ + QStringLiteral(":TooltipHide"); }
    void WebsiteAddress(QString& fileName, QString& retValue) override
    {
        log_ << tag_ + QStringLiteral(":WebsiteAddress(%1)").arg(fileName);
        retValue = QStringLiteral("https://service.example/") + fileName;
    }
    void ReturnFocus() override
    {
        log_ << tag_ + QStringLiteral(":ReturnFocus");
        if (onReturnFocus)
            onReturnFocus();
    }

    ObjectPtr result;
    std::function<void()> onReturnFocus;

private:
    QString tag_;
    QStringList& log_;
};

TEST(EditorCallback, WithNoReceiverEveryMemberReturnsAtOnceWithAnEmptyResult)
{
    test::FakeErrorReport::Installation fake;
    Callback callback;
    qint16 code = 11;
    callback.Terminate(code);
    QString name = QStringLiteral("page.htm"), key = QStringLiteral("k"), value = QStringLiteral("v");
    EXPECT_EQ(callback.WebsiteAddress(name), QString());
    EXPECT_EQ(callback.getPersistentValue(key), QString());
    callback.setPersistentValue(key, value);
    EXPECT_EQ(callback.DefaultOutputTemplate(code), nullptr);
    callback.setParentWidgetsValue(name, value);
    callback.ReturnFocus();
    callback.TooltipShow(name);
    callback.TooltipHide();
    EXPECT_EQ(code, 11);
    EXPECT_EQ(value, QStringLiteral("v"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(EditorCallback, ReceiversRunInOrderAndWhatTheyWriteReachesTheCaller)
{
    test::FakeErrorReport::Installation fake;
    QStringList log;
    WritingReceiver first(QStringLiteral("1"), log), second(QStringLiteral("2"), log);
    auto callback = std::make_shared<Callback>();
    callback->attach(&first);
    callback->attach(&second);
    reference::IEditorCallback& face = *callback;  // as other libraries hold it

    qint16 code = 16;
    face.Terminate(code);
    EXPECT_EQ(code, 99);
    QString key = QStringLiteral("DatabaseServerName");
    EXPECT_EQ(face.getPersistentValue(key), QStringLiteral("12"));  // starts empty, each receiver adds
    EXPECT_EQ(key, QStringLiteral("changed"));
    QString value = QStringLiteral("local");
    face.setPersistentValue(key, value);
    EXPECT_EQ(value, QStringLiteral("LOCAL"));
    second.result = std::make_shared<Object>();
    qint16 which = 0;
    EXPECT_EQ(face.DefaultOutputTemplate(which), second.result);
    QString parentVal = QStringLiteral("a"), secondaryVal = QStringLiteral("b");
    callback->setParentWidgetsValue(parentVal, secondaryVal);
    EXPECT_EQ(secondaryVal, QStringLiteral("written"));
    QString page;
    EXPECT_EQ(face.WebsiteAddress(page), QStringLiteral("https://service.example/"));
    EXPECT_EQ(log.mid(0, 4),
              (QStringList{"1:Terminate(16)", "2:Terminate(99)", "1:getPersistentValue(DatabaseServerName)",
                           "2:getPersistentValue(changed)"}));

    // A receiver detached while an event runs is not called for it.
    first.onReturnFocus = [&] { callback->detach(&second); };
    log.clear();
    face.ReturnFocus();
    EXPECT_EQ(log, QStringList{"1:ReturnFocus"});
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(EditorTable, OnlyCodesWithAnEditorOfTheLibraryCanBeRegistered)
{
    auto none = []() -> reference::IEditorForm* { return nullptr; };
    for (qint16 code : {3, 12, 13, 16, -1, 17}) {
        EXPECT_FALSE(registerEditorForm(code, none)) << code;
        EXPECT_FALSE(isEditorFormRegistered(code)) << code;
    }
    for (qint16 code : {0, 1, 2, 4, 10, 11, 14, 15}) {
        EXPECT_TRUE(registerEditorForm(code, none)) << code;
        EXPECT_TRUE(isEditorFormRegistered(code));
        unregisterEditorForm(code);
        EXPECT_FALSE(isEditorFormRegistered(code));
    }
    EXPECT_TRUE(hasPopup(16));
    EXPECT_FALSE(hasPopup(12));
}

}  // namespace
