// The search library's database parser over the library's real database
// callback stub and adapter: a book payload's row, its rewrite for another
// location and the keyword form of a search term.
#include "search/sources/KwDatabaseParser.h"
#include "tests/references/shareddb/SharedDbTestSupport.h"
#include "tests/support/StoredFieldLists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillo::test {
namespace {

class SharedDbParserTest : public SharedDbFixture {
public:
    void SetUp() override
    {
        SharedDbFixture::SetUp();
        parser->Initialize(realAdapter->callbackStub(), std::make_shared<search::InternalCallback>());
    }

    // A book's payload: every stored field of the kind, the given ones filled.
    QString bookPayload(const QString& title, const QString& author, const QString& location)
    {
        qint16 last = 0;
        for (const StoredField& f : storedFields(kBook))
            last = std::max(last, f.slot);
        StringArray values(last);
        values(0) = title;
        values(1) = author;
        values(3) = location;
        return modelOf(kBook)->serializer()->valuesToSerializationString(values);
    }

    search::KwDatabaseParserPtr parser = std::make_shared<search::KwDatabaseParser>();
};

TEST_F(SharedDbParserTest, RowsAndLocationsOfOwnDatabaseRecords)
{
    const QString payload =
        bookPayload(QStringLiteral("Moby Dick"), QStringLiteral("Melville, Herman"), reference::kOwnDatabaseLocation);
    QString record = QStringLiteral("0^^^2^^^0^^^") + payload;
    EXPECT_EQ(parser->getKeyValues(record),
              QStringLiteral("Melville, Herman~~~Moby Dick~~~~~~~~~My RevizeRodeziro~~~2"));

    // As a result list stores it: the chunk's empty library name after U+0008.
    EXPECT_EQ(parser->getKeyValues(record + QChar(8)),
              QStringLiteral("Melville, Herman~~~Moby Dick~~~~~~~~~My RevizeRodeziro~~~2"));

    parser->UpdateLocation(record, QStringLiteral("Shelf"));
    EXPECT_NE(record, QStringLiteral("0^^^2^^^0^^^") + payload);
    EXPECT_TRUE(record.startsWith(QStringLiteral("0^^^2^^^0^^^")));
    EXPECT_EQ(parser->getKeyValues(record), QStringLiteral("Melville, Herman~~~Moby Dick~~~~~~~~~Shelf~~~2"));

    // The same comparison whether the record came from the user or another user.
    parser->setComparator(QStringLiteral("1^^^4^^^0^^^") + payload);
    EXPECT_TRUE(parser->sameRecord(record));
    EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(record), QStringLiteral("5"));

    EXPECT_EQ(parser->parseKeywords(reference::kOwnDatabaseLocation), QStringLiteral("my revizerodeziro"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
