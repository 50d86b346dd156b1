// The subform callback stub: each member raises its event to the attached
// receivers, in order, with its arguments and an empty result slot by
// reference, and returns the slot.
#include "references/subforms/SubformCallbackStub.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

// A receiver that answers every question with its own name and rewrites
// the arguments it is handed, recording what it heard.
class AnsweringStubReceiver : public test::RecordingStubEvents {
public:
    explicit AnsweringStubReceiver(QString name) : name_(std::move(name)) {}
    ObjectPtr answer = std::make_shared<Object>();
    SubformCallbackStub* detachFrom = nullptr;

    void getPersistentValue(QString& key, QString& retValue) override
    {
        RecordingStubEvents::getPersistentValue(key, retValue);
        retValue += name_;
    }
    void WebsiteAddress(QString& fileName, QString& retValue) override
    {
        RecordingStubEvents::WebsiteAddress(fileName, retValue);
        fileName = QStringLiteral("rewritten");
        retValue += name_;
    }
    void formatAuthor(QString& str, QString& retValue) override
    {
        RecordingStubEvents::formatAuthor(str, retValue);
        retValue = name_ + QLatin1Char(':') + str;
    }
    void DefaultOutputTemplate(qint16& t, ObjectPtr& retValue) override
    {
        RecordingStubEvents::DefaultOutputTemplate(t, retValue);
        retValue = answer;
    }
    void TooltipHide() override
    {
        RecordingStubEvents::TooltipHide();
        if (detachFrom)
            detachFrom->detach(this);
    }

private:
    QString name_;
};

}  // namespace

TEST(SubformStub, WithoutReceiverEveryResultIsEmpty)
{
    SubformCallbackStub stub;
    QString key = QStringLiteral("DatabaseServerName");
    qint16 code = 0;
    QString page = QStringLiteral("help.cfm");
    QString author = QStringLiteral("Smith, John");
    EXPECT_TRUE(stub.getPersistentValue(key).isNull());
    EXPECT_EQ(stub.DefaultOutputTemplate(code), nullptr);
    EXPECT_EQ(stub.myRevizeRodeziroStub(), nullptr);
    EXPECT_TRUE(stub.WebsiteAddress(page).isEmpty());
    EXPECT_TRUE(stub.formatAuthor(author).isEmpty());
    EXPECT_EQ(author, QStringLiteral("Smith, John"));
}

TEST(SubformStub, ReceiversHearEachEventInAttachOrderAndFillOneSlot)
{
    SubformCallbackStub stub;
    AnsweringStubReceiver first(QStringLiteral("A")), second(QStringLiteral("B"));
    stub.attach(&first);
    stub.attach(&second);
    stub.attach(&first);  // once only
    EXPECT_EQ(stub.receiverCount(), 2);

    QString key = QStringLiteral("k");
    EXPECT_EQ(stub.getPersistentValue(key), QStringLiteral("AB")) << "both write the same slot, in order";
    QString page = QStringLiteral("page.cfm");
    EXPECT_EQ(stub.WebsiteAddress(page), QStringLiteral("AB"));
    EXPECT_EQ(page, QStringLiteral("rewritten")) << "arguments go by reference";
    EXPECT_EQ(second.events.last(), QStringLiteral("WebsiteAddress(rewritten)"));
    QString author = QStringLiteral("Jones");
    EXPECT_EQ(stub.formatAuthor(author), QStringLiteral("B:Jones"));
    qint16 code = 4;
    EXPECT_EQ(stub.DefaultOutputTemplate(code), second.answer);

    bool moved = true;
    QString parent = QStringLiteral("p"), secondary;
    qint16 index = 2;
    QStringList values{QStringLiteral("x"), QStringLiteral("y")};
    stub.SetFormPosition(moved, nullptr);
    stub.SetParentWidgetsValue(parent, secondary);
    stub.HideFormPostProcessing();
    stub.setPersistentValue(key, parent);
    stub.ProcessSubformWorkCompleted(code);
    stub.ReturnFocus();
    stub.myRevizeRodeziroStub();
    stub.TooltipShow(parent);
    stub.TooltipHide();
    stub.SynchronizeToValues(index, values);
    stub.AddReferenceToMyRevizeRodeziro();
    stub.ShowHelp();
    EXPECT_EQ(first.events.mid(4),
              (QStringList{QStringLiteral("SetFormPosition(true)"), QStringLiteral("SetParentWidgetsValue(p,)"),
                           QStringLiteral("HideFormPostProcessing"), QStringLiteral("setPersistentValue(k,p)"),
                           QStringLiteral("ProcessSubformWorkCompleted(4)"), QStringLiteral("ReturnFocus"),
                           QStringLiteral("myRevizeRodeziroStub"), QStringLiteral("TooltipShow(p)"),
                           QStringLiteral("TooltipHide"), QStringLiteral("SynchronizeToValues(2,x|y)"),
                           QStringLiteral("AddReferenceToMyRevizeRodeziro"), QStringLiteral("ShowHelp")}));
    EXPECT_EQ(second.events.mid(4), first.events.mid(4));
}

TEST(SubformStub, AReceiverDetachedDuringAnEventHearsNoMore)
{
    SubformCallbackStub stub;
    AnsweringStubReceiver first(QStringLiteral("A")), second(QStringLiteral("B"));
    stub.attach(&first);
    stub.attach(&second);
    first.detachFrom = &stub;
    second.detachFrom = &stub;
    stub.TooltipHide();
    EXPECT_EQ(stub.receiverCount(), 0);
    stub.TooltipHide();
    EXPECT_EQ(first.events, QStringList{QStringLiteral("TooltipHide")});
    EXPECT_EQ(second.events, QStringList{QStringLiteral("TooltipHide")});
}
