// The search dialog's link to its parent: each request reaches the stub
// with the caller's own arguments and comes back as the stub answers it.
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/ISubformCallbackStub.h"
#include "search/form/ParentFormUtilities.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::search::ParentFormUtilities;

namespace {

// A stub that notes what reaches it and answers what the test sets.
class ParentStub : public reference::ISubformCallbackStub {
public:
    QStringList calls;
    QString address;
    QString author;
    ObjectPtr databaseStub;
    const QStringList* valuesSeen = nullptr;
    qint16* indexSeen = nullptr;

    void SetFormPosition(bool&, reference::IEditorForm*) override {}
    void SetParentWidgetsValue(QString&, QString&) override {}
    void HideFormPostProcessing() override {}
    QString getPersistentValue(QString&) override { return {}; }
    void setPersistentValue(QString&, QString&) override {}
    ObjectPtr DefaultOutputTemplate(qint16&) override { return {}; }
    void ProcessSubformWorkCompleted(qint16&) override {}
    void ReturnFocus() override {}
    ObjectPtr myRevizeRodeziroStub() override
    {
        calls << QStringLiteral("myRevizeRodeziroStub");
        return databaseStub;
    }
    QString WebsiteAddress(QString& fileName) override
    {
        calls << QStringLiteral("WebsiteAddress(%1)").arg(fileName);
        return address;
    }
    void TooltipShow(QString& str) override { calls << QStringLiteral("TooltipShow(%1)").arg(str); }
    void TooltipHide() override { calls << QStringLiteral("TooltipHide"); }
    QString formatAuthor(QString& str) override
    {
        calls << QStringLiteral("formatAuthor(%1)").arg(str);
        return author;
    }
    void SynchronizeToValues(qint16& referenceIndex, QStringList& values) override
    {
        calls << QStringLiteral("SynchronizeToValues(%1,%2)").arg(referenceIndex).arg(values.join(QLatin1Char('|')));
        indexSeen = &referenceIndex;
        valuesSeen = &values;
        values << QStringLiteral("added by the parent");
    }
    void AddReferenceToMyRevizeRodeziro() override { calls << QStringLiteral("AddReferenceToMyRevizeRodeziro"); }
    void ShowHelp() override { calls << QStringLiteral("ShowHelp"); }
};

class ParentFormUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { utilities.Initialize(stub); }
    std::shared_ptr<ParentStub> stub = std::make_shared<ParentStub>();
    ParentFormUtilities utilities;
    test::FakeErrorReport::Installation fake;
};

}  // namespace

TEST_F(ParentFormUtilitiesTest, AnswersComeBackAsTheParentGivesThem)
{
    for (const QString& answer : {QString(), QStringLiteral("https://service.example/zorirozozazuvo.duz")}) {
        stub->address = answer;
        stub->author = answer;
        QString page = CommonConstants::kSharedDatabasePage;
        QString name = QStringLiteral("Smith, John");
        EXPECT_EQ(utilities.websiteAddress(page), answer);
        EXPECT_EQ(utilities.formatAuthor(name), answer);
    }
    auto databaseStub = std::make_shared<Object>();
    stub->databaseStub = databaseStub;
    EXPECT_EQ(utilities.myRevizeRodeziroStub(), databaseStub);
    EXPECT_EQ(stub->calls.first(), QStringLiteral("WebsiteAddress(zorirozozazuvo.duz)"));
}

TEST_F(ParentFormUtilitiesTest, ArgumentsReachTheParentAsTheCallersOwn)
{
    qint16 kind = 2;
    QStringList values{QStringLiteral("Title"), QStringLiteral("Author")};
    utilities.SynchronizeToValues(kind, values);
    EXPECT_EQ(stub->valuesSeen, &values);  // the caller's list, not a copy
    EXPECT_EQ(stub->indexSeen, &kind);
    EXPECT_EQ(values.last(), QStringLiteral("added by the parent"));

    QString hint = QStringLiteral("<!-- no tooltip -->");
    utilities.TooltipShow(hint);
    utilities.TooltipHide();
    utilities.AddReferenceToMyRevizeRodeziro();
    utilities.ShowHelp();
    EXPECT_EQ(stub->calls,
              (QStringList{QStringLiteral("SynchronizeToValues(2,Title|Author)"),
                           QStringLiteral("TooltipShow(<!-- no tooltip -->)"), QStringLiteral("TooltipHide"),
                           QStringLiteral("AddReferenceToMyRevizeRodeziro"), QStringLiteral("ShowHelp")}));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ParentFormUtilitiesUnset, CallBeforeInitializeReachesTheErrorLayer)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    ParentFormUtilities utilities;
    QString page = QStringLiteral("x");
    EXPECT_EQ(utilities.websiteAddress(page), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("ParentFormUtilities"));
}
