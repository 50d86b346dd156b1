// The shared-database switch, the privacy rule and the location-change description.
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelDatabase : public test::ModelFixture {};

TEST_F(ModelDatabase, EveryKindButEmailTakesPart)
{
    for (test::ReferenceKind kind :
         {test::kBook, test::kPeriodical, test::kReferenceWork, test::kWebPage, test::kEmail})
        EXPECT_EQ(makeModel(kind)->supportKwDb(), kind != test::kEmail) << kind;
}

TEST_F(ModelDatabase, GetPayloadDescribesTheRecordAndSetsItsLocation)
{
    auto model = makeModel(test::kBook);
    ModelWrapper& item = *model->currentItem();
    item.setTitle(QStringLiteral("abc"));
    item.setAuthor(QStringLiteral("Doe, Jane"));
    StringArray Data;
    model->getPayload(item, QStringLiteral("abc;doe,jane"), QStringLiteral("Paper2"), Data);
    EXPECT_EQ(Data.values(), QStringList({"Doe, Jane", "abc", "abc;doe,jane", "record", "Paper2", "0"}));
    EXPECT_EQ(item.location(), QStringLiteral("Paper2"));
    EXPECT_EQ(adapter->calls.last(),
              QStringLiteral("getPayload %1 %2").arg(model->KeyStr(item, 2), adapter->calls.last().section(' ', 2)));

    // Not in the local database, or no adapter: element 3 stays empty.
    adapter->answer.clear();
    model->getPayload(item, QString(), QStringLiteral("Paper3"), Data);
    EXPECT_EQ(Data(3), QString());
    auto email = makeModel(test::kEmail);
    email->currentItem()->setVotes(4);
    email->getPayload(*email->currentItem(), QString(), QStringLiteral("Paper3"), Data);
    EXPECT_EQ(Data(3), QString());
    EXPECT_EQ(Data(5), QStringLiteral("4"));
}

TEST_F(ModelDatabase, ThePrivacyRuleClearsNotesAndTheFootnoteSwitch)
{
    auto model = makeModel(test::kBook);
    model->currentItem()->setNotes(QStringLiteral("my notes"));
    ASSERT_TRUE(model->currentItem()->IncludeInFootnotes());
    model->EnforceKwDbPrivacyPolicy();
    EXPECT_EQ(model->currentItem()->Notes(), QString());
    EXPECT_FALSE(model->currentItem()->IncludeInFootnotes());
}
