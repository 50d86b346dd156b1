// The Turabian book entry parser against the real record: a book record as
// its reference model makes it, a controller whose current model holds
// formatter settings configured by the style, and the template library's
// part templates. The fields of the worked note and bibliography entry as
// the record holds them after its own normalisation.
#include "references/record/ModelWrapper.h"
#include "styles/turabian/BookEntryParser.h"
#include "styles/turabian/References.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;

namespace {

struct BookParserRecordFixture : ::testing::Test {
    test::InstalledController installed{test::kBook};
    std::shared_ptr<reference::ModelWrapper> record = test::kindRecord(test::kBook, installed.controller);

    BookParserRecordFixture()
    {
        turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings);
    }

    void parse(QString str, const QString& title, bool isFootnote)
    {
        turabian::BookEntryParser parser(record,
                                         {QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")});
        QString titleStr = title;
        parser.parseEntry(str, titleStr, isFootnote);
    }
};

}  // namespace

TEST_F(BookParserRecordFixture, WorkedNoteLandsInTheRecord)
{
    parse(QStringLiteral("John Smith, \u201CWinds of Change,\u201D in A History of Maps, ed. Jane Doe (Boston: Harbor "
                         "Press, 1999), 2:45."),
          QStringLiteral("A History of Maps"), true);
    EXPECT_EQ(record->title(), QStringLiteral("A History of Maps"));
    EXPECT_EQ(record->author(), QStringLiteral("Smith, John"));
    EXPECT_EQ(record->SubWork(), QStringLiteral("Winds of Change"));
    EXPECT_TRUE(record->isChapter());
    EXPECT_TRUE(record->isEditor());
    EXPECT_EQ(record->CompilerOrEditor(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(record->Translator(), QString());
    EXPECT_EQ(record->Place(), QStringLiteral("Boston"));
    EXPECT_EQ(record->Publisher(), QStringLiteral("Harbor Press"));
    EXPECT_EQ(record->PublishDate(), QStringLiteral("1999"));
    EXPECT_EQ(record->Page(), QStringLiteral("45"));
    EXPECT_EQ(record->WebSite(), QString());
    EXPECT_EQ(record->Notes(), QString());
    EXPECT_FALSE(record->IncludeInFootnotes());
    EXPECT_EQ(record->EditionBook(), QString());
    EXPECT_EQ(record->MultiPartWork(), QStringLiteral("Vol. 2"));
}

TEST_F(BookParserRecordFixture, WorkedBibliographyEntryLandsInTheRecord)
{
    parse(QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999."),
          QStringLiteral("A History of Maps"), false);
    EXPECT_EQ(record->title(), QStringLiteral("A History of Maps"));
    EXPECT_EQ(record->author(), QStringLiteral("Smith, John"));
    EXPECT_EQ(record->SubWork(), QString());
    EXPECT_EQ(record->CompilerOrEditor(), QString());
    EXPECT_EQ(record->Place(), QStringLiteral("Boston"));
    EXPECT_EQ(record->Publisher(), QStringLiteral("Harbor Press"));
    EXPECT_EQ(record->PublishDate(), QStringLiteral("1999"));
    // The style's edition template writes the ordinal its own way.
    EXPECT_EQ(record->EditionBook(), QStringLiteral("2d ed."));
    EXPECT_EQ(record->MultiPartWork(), QString());
}

TEST_F(BookParserRecordFixture, TranslatorIsReadBackAsTheRecordHoldsIt)
{
    parse(QStringLiteral("A History of Maps, trans. and ed. Jane Doe, 3rd ed. (Boston: Harbor Press, 1999), 45, "
                         "https://www.harbor.org/maps (accessed May 1, 2008)."),
          QStringLiteral("A History of Maps"), true);
    EXPECT_EQ(record->Translator(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(record->CompilerOrEditor(), record->Translator());
    EXPECT_TRUE(record->isEditor());
    EXPECT_EQ(record->WebSite(), QStringLiteral("https://www.harbor.org/maps"));
    // Stored as the record writes access dates (the book kind's own reading
    // pattern comes with its metadata).
    EXPECT_EQ(record->value(6), QStringLiteral("May 1, 2008"));
    EXPECT_EQ(record->Page(), QStringLiteral("45"));
}
