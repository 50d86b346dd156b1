#include "references/database/KwDbCallbackStub.h"

#include "common/errortrap/rirProtector.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

// A listener that changes what it is handed, as the adapter does.
class ChangingListener : public reference::IKwDbCallbackEvents {
public:
    QStringList seen;
    void PostComplete(QString& str) override { seen << QStringLiteral("PostComplete ") + str; }
    void search(QString& searchTerm, StringArray& records) override
    {
        seen << QStringLiteral("search ") + searchTerm;
        searchTerm = QStringLiteral("changed");
        records = StringArray::fromList({QStringLiteral("0^^^^^^1^^^p")});
    }
    void UpdateLocation(QString&, QString& payload, QString& location) override { payload += location; }
    void updateSearchIndex(QString&, QString& newKeywords, QString& oldKeywords) override
    {
        newKeywords = newKeywords.toLower();
        oldKeywords = oldKeywords.toLower();
    }
    void getHttpPrefix(QString& retValue) override
    {
        retValue = QStringLiteral("127.0.0.1/db?");
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
};

class KwDbCallbackStubTest : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloPaperSynchronizer")};
    FakeErrorReport::Installation fake;
    ~KwDbCallbackStubTest() override { rirResetProtector(ctx); }
};

TEST_F(KwDbCallbackStubTest, WithoutAListenerResultsAreEmptyAndArgumentsUnchanged)
{
    reference::KwDbCallbackStub stub(ctx);
    QString kind = QStringLiteral("0"), text = QStringLiteral("Text");
    EXPECT_FALSE(stub.needToDeferUpdate(kind));
    EXPECT_FALSE(stub.hasPayload(text));
    EXPECT_EQ(stub.getInternalKeyForPayload(kind, text), QString());
    EXPECT_EQ(stub.httpPrefix(), QString());
    EXPECT_EQ(stub.parseKeywords(text), QString());
    StringArray records = StringArray::fromList({QStringLiteral("r")});
    stub.search(text, records);
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("r")});
    EXPECT_EQ(text, QStringLiteral("Text"));
}

TEST_F(KwDbCallbackStubTest, TheListenerChangesTheCallersArgumentsButNotTheSearchTerm)
{
    auto stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    ChangingListener listener;
    stub->connect(&listener);

    // As the search library holds it.
    const std::shared_ptr<reference::IKwDbCallbackStub> published = stub;
    QString term = QStringLiteral("poetry");
    StringArray records;
    published->search(term, records);
    EXPECT_EQ(term, QStringLiteral("poetry"));
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("0^^^^^^1^^^p")});

    QString kind = QStringLiteral("1"), payload = QStringLiteral("P:"), location = QStringLiteral("Essay2");
    published->UpdateLocation(kind, payload, location);
    EXPECT_EQ(payload, QStringLiteral("P:Essay2"));

    QString key = QStringLiteral("7"), newKeywords = QStringLiteral("New Words"), oldKeywords = QStringLiteral("OLD");
    stub->updateSearchIndex(key, newKeywords, oldKeywords);
    EXPECT_EQ(newKeywords, QStringLiteral("new words"));
    EXPECT_EQ(oldKeywords, QStringLiteral("old"));

    // As the HTTP client calls it back.
    http::IPostComplete& client = *stub;
    QString reply = QStringLiteral("1~~~7^^^3");
    client.PostComplete(reply);
    EXPECT_EQ(listener.seen, (QStringList{"search poetry", "PostComplete 1~~~7^^^3"}));
    stub->connect(nullptr);
}

TEST_F(KwDbCallbackStubTest, AFailureIsReportedInTheHoldersFrameAndTheResultIsKept)
{
    reference::KwDbCallbackStub stub(ctx);
    ChangingListener listener;
    stub.connect(&listener);
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(stub.httpPrefix(), QStringLiteral("127.0.0.1/db?"));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].project, QStringLiteral("QuilloPaperSynchronizer"));
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("KwDbCallbackStub"));
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("httpPrefix[Get]"));
    stub.connect(nullptr);
}

}  // namespace
}  // namespace quillo::test
