// The catalogue source as the reader of its records: fields and subfield
// slots of a rendered USMARC record, the author and the title, the result
// row of a stored record, whole words in the author's clean-up, hostile
// records, and the voting members that catalogue records do not use.
#include "search/sources/KwLibraryInterface.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace cataloguetest {

const QChar kBs(0x0008);

// A record as the toolkit renders it: the leader line, then one line per
// field, each ending in a line feed.
QString marc(const QStringList& fields)
{
    return QStringLiteral("00000nam a2200000 a 4500\n") + fields.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct Reader {
    test::FakeErrorReport::Installation fake;
    std::shared_ptr<KwLibraryInterface> source = std::make_shared<KwLibraryInterface>();

    // The row of `record` stored with `location`.
    QString row(const QString& record, const QString& location = QStringLiteral("Library of Congress"))
    {
        return source->getKeyValues(record + kBs + location);
    }
    // The author and title of the record, read after its row (whether or not
    // the record gives one).
    QString author(const QString& record)
    {
        row(record);
        return source->parseAuthor();
    }
    QString title(const QString& record)
    {
        row(record);
        return source->parseTitle();
    }
    QStringList subfieldSlots() const { return source->titleAttributes().values(); }
    QList<qint32> errors() const
    {
        QList<qint32> out;
        for (const auto& q : fake->questions)
            out << q.number;
        return out;
    }
};

}  // namespace cataloguetest

using namespace cataloguetest;

TEST(CatalogueRecord, AuthorsAndTitlesOfSmallRecords)
{
    struct Case {
        const char* name;
        QStringList fields;
        QString author, title;
    };
    const Case cases[] = {
        {"two 700 fields: the first",
         {"700 1  $a Smith, John", "700 1  $a Jones, Mary", "245 10 $a Rivers"},
         "Smith, John",
         "Rivers"},
        {"a second clause after ';'",
         {"245 10 $a Poems / $c by John Smith ; illustrated by Mary Jones."},
         "John Smith",
         "Poems"},
        {"a real 'and'",
         {"245 10 $a Letters / $c John Smith and Mary Jones"},
         "John Smith , and Mary Jones",
         "Letters"},
        {"dates of a 100 field", {"100 1  $a Smith, John, $d 1950-", "245 10 $a Memoirs"}, "Smith, John", "Memoirs"},
        {"relator term of a 700 field",
         {"700 1  $a Brown, Ann, $e editor.", "245 10 $a Essays"},
         "Brown, Ann",
         "Essays"},
        {"a note naming an editor",
         {"245 00 $a Collected letters", "500    $a Edited by J. Smith."},
         "J. Smith, ed",
         "Collected letters"},
        {"a 700 replaced by an editor's note",
         {"700 1  $a Jones, Mary", "245 00 $a Papers", "500    $a Compiled by Ann Brown."},
         "Ann Brown, comp",
         "Papers"},
        {"subtitle after ' :'",
         {"100 1  $a Knuth, Don", "245 10 $a Introduction to parsing : $b a short course"},
         "Knuth, Don",
         "Introduction to parsing: a short course"},
        {"two subfields b",
         {"100 1  $a Knuth, Don", "245 10 $a Title : $b one : $b two"},
         "Knuth, Don",
         QStringLiteral("Title: one :") + kBs + QStringLiteral("two")},
        {"a field on a last line without a line feed", {}, "Lee, Ann", "Last line"},
        // The sentence after the initials goes; the final period goes too, as
        // "s." is no initial.
        {"a sentence after initials",
         {"245 10 $a Notes / $c by A. B. Jones. Sometime professor of law."},
         "A. B. Jones",
         "Notes"},
        {"a name without initials keeps its sentences",
         {"245 10 $a Notes / $c John Jones. Sometime professor."},
         "John Jones. Sometime professor",
         "Notes"},
        {"et al. after '...'", {"245 10 $a Works / $c John Smith ... [et al.]"}, "John Smith, et al", "Works"},
        {"an editor in the statement", {"245 10 $a Works / $c edited by Ann Lee."}, "Ann Lee, ed", "Works"},
        {"a period after an initial stays",
         {"245 00 $a Works", "500    $a Compiled from notes by A. B."},
         "A. B.",
         "Works"},
        {"a title ending in a period-less mark", {"100 1  $a Lee, Ann", "245 10 $a Why now?"}, "Lee, Ann", "Why now"},
        {"a quoted title keeps its quote", {"100 1  $a Lee, Ann", "245 10 $a The \"Now\""}, "Lee, Ann", "The \"Now\""},
    };
    for (const Case& c : cases) {
        Reader r;
        const QString record =
            c.fields.isEmpty() ? QStringLiteral("00000nam\n100 1  $a Lee, Ann\n245 10 $a Last line") : marc(c.fields);
        EXPECT_EQ(r.author(record), c.author) << c.name;
        EXPECT_EQ(r.title(record), c.title) << c.name;
        EXPECT_TRUE(r.errors().isEmpty()) << c.name;
    }
}

TEST(CatalogueRecord, FieldsAndSlots)
{
    Reader r;
    r.row(marc({"100 1  $a Smith, John", "245 14 $a The title / $b rest $c by Smith. $h [text] $v 2 $x skipped $A caps",
                "250    $a 2nd ed.", "251    $a 3rd Ed.", "245 00 $a Second 245"}));
    // Field 245 (the first only), slots a b c h v; other codes are dropped.
    EXPECT_EQ(r.subfieldSlots(), (QStringList{"The title", "rest", "by Smith", "[text]", "2"}));
    EXPECT_EQ(r.source->getField(QStringLiteral("100")), QStringLiteral("100 1  $a Smith, John"));
    EXPECT_EQ(r.source->getField(QStringLiteral("999")), QString());
    // An edition ending in "ed." keeps its period; "Ed." loses it.
    QString tag = QStringLiteral("250"), field;
    r.source->parseRecordEntry(tag, field);
    EXPECT_EQ(field, QStringLiteral("250    $a 2nd ed."));
    EXPECT_EQ(r.subfieldSlots().at(0), QStringLiteral("2nd ed."));
    tag = QStringLiteral("251");
    r.source->parseRecordEntry(tag, field);
    EXPECT_EQ(r.subfieldSlots().at(0), QStringLiteral("3rd Ed"));
    // Line mode: the tag comes back, the indicators are no subfield.
    QString lineMode = QStringLiteral("-1");
    QString line = QStringLiteral("700 1  $a Brown, Ann, $d 1900- $a again");
    r.source->parseRecordEntry(lineMode, line);
    EXPECT_EQ(lineMode, QStringLiteral("700"));
    EXPECT_EQ(r.subfieldSlots(),
              (QStringList{QStringLiteral("Brown, Ann,") + kBs + QStringLiteral("again"), "", "", "", ""}));
    // An empty value still joins a filled slot.
    r.source->addToMarcTitleField(1, QStringLiteral("x"));
    r.source->addToMarcTitleField(1, QString());
    EXPECT_EQ(r.subfieldSlots().at(1), QStringLiteral("x") + kBs);

    EXPECT_TRUE(r.source->endsWithAnInitial(QString()));
    EXPECT_TRUE(r.source->endsWithAnInitial(QStringLiteral("Jones, A.  ")));
    EXPECT_FALSE(r.source->endsWithAnInitial(QStringLiteral("Jones")));
    EXPECT_FALSE(r.source->endsWithLetterOrNumber(QString()));
    EXPECT_FALSE(r.source->endsWithLetterOrNumber(QStringLiteral("a]")));
    EXPECT_TRUE(r.source->endsWithLetterOrNumber(QStringLiteral("a_")));  // inside "A" to "z"
    EXPECT_FALSE(r.source->endsWithLetterOrNumber(QStringLiteral("a?")));
    EXPECT_TRUE(r.errors().isEmpty());
}

TEST(CatalogueRecord, ResultRowsOfStoredRecords)
{
    struct Case {
        const char* name;
        QString record;
        QString row;
    };
    const QString smith = marc({"100 1  $a Smith, John", "245 12 $a A history of things"});
    const Case cases[] = {
        {"author, title, location", smith + kBs + QStringLiteral("Cornell University"),
         "Smith, John~~~A history of things~~~~~~~~~Cornell University~~~"},
        {"the first record of yaz-ztest",
         QStringLiteral("02199cam  2200517 a 4500\n001 11224466 \n100 10 $a Jack Collins\n"
                        "245 10 $a How to program a computer\n") +
             kBs + QStringLiteral("Library of Congress"),
         "Jack Collins~~~How to program a computer~~~~~~~~~Library of Congress~~~"},
        {"no location mark: all record", smith, "Smith, John~~~A history of things~~~~~~~~~~~~"},
        {"a later mark stays in the location", smith + kBs + QStringLiteral("A") + kBs + QStringLiteral("B"),
         QStringLiteral("Smith, John~~~A history of things~~~~~~~~~A") + kBs + QStringLiteral("B~~~")},
        {"empty", QString(), QString()},
        {"sound recording with an author",
         marc({"100 1  $a Smith, John", "245 10 $a Songs $h [sound recording]"}) + kBs + QStringLiteral("L"),
         QString()},
        {"graphic in the title",
         marc({"100 1  $a Smith, John", "245 10 $a Maps [graphic]"}) + kBs + QStringLiteral("L"), QString()},
        {"no author", marc({"245 10 $a A history of things"}) + kBs + QStringLiteral("L"), QString()},
        {"author equal to the title", marc({"100 1  $a Poems", "245 10 $a Poems"}) + kBs + QStringLiteral("L"),
         QString()},
        {"equal but for letter case", marc({"100 1  $a poems", "245 10 $a Poems"}) + kBs + QStringLiteral("L"),
         "poems~~~Poems~~~~~~~~~L~~~"},
    };
    for (const Case& c : cases) {
        Reader r;
        EXPECT_EQ(r.source->getKeyValues(c.record), c.row) << c.name;
        EXPECT_TRUE(r.errors().isEmpty()) << c.name;
    }
}

TEST(CatalogueRecord, WordsOfTheCleanUpCountOnlyWhole)
{
    const char* names[] = {"Catherine Smith", "Matthew Arnold", "Roland Barthes", "Kirby Jones",
                           "Clifford Geertz", "John Beckwith",  "Roland Smith",   "Theodora Bythe"};
    for (const char* name : names) {
        Reader r;
        const QString n = QString::fromUtf8(name);
        EXPECT_EQ(r.author(marc({QStringLiteral("245 10 $a Poems / $c by %1.").arg(n)})), n) << name;
        EXPECT_EQ(r.author(marc({QStringLiteral("245 10 $a Poems / $c %1").arg(n)})), n) << name;
        EXPECT_EQ(r.author(marc({QStringLiteral("100 1  $a %1").arg(n), "245 10 $a Poems"})), n) << name;
    }
    // The words themselves still cut.
    struct Case {
        const char* statement;
        const char* author;
    } cases[] = {
        {"translated by Ann Lee", "Ann Lee"},
        {"the Rev. John Smith", "John Smith"},
        {"John Smith with Ann Lee", "John Smith"},
        {"John Smith for a society", "John Smith"},
        {"John Smith for the society", "society"},  // "the" (step 16) cuts before "for" (step 20)
        {"John Smith [and] Ann Lee", "John Smith , and Ann Lee"},
    };
    for (const Case& c : cases) {
        Reader r;
        EXPECT_EQ(r.author(marc({QStringLiteral("245 10 $a Poems / $c ") + QString::fromUtf8(c.statement)})),
                  QString::fromUtf8(c.author))
            << c.statement;
    }
}

TEST(CatalogueRecord, HostileRecordsGiveEmptyOrPartialValuesQuietly)
{
    const QString longValue(100000, QLatin1Char('x'));
    QString manyB = QStringLiteral("245 10 $a Title");
    for (int i = 0; i < 1000; ++i)
        manyB += QStringLiteral(" $b part");
    struct Case {
        const char* name;
        QString record;
        QString row;
    } cases[] = {
        {"only the leader", QStringLiteral("00000nam a2200000 a 4500"), QString()},
        {"a lone mark", QString(kBs), QString()},
        {"no 245", marc({"100 1  $a Smith, John"}), QString()},
        {"245 without '$'", marc({"100 1  $a Smith, John", "245 10 Title"}), QString()},
        {"'$' at the end of a line", marc({"100 1  $a Smith, John $", "245 10 $a Title $"}),
         "Smith, John~~~Title~~~~~~~~~~~~"},
        {"'$a' with no value", marc({"100 1  $a", "245 10 $a"}), QString()},
        {"unknown codes", marc({"100 1  $q Smith", "245 10 $z Title $9 x"}), QString()},
        {"a thousand '$b'", marc({"100 1  $a Smith, John", manyB}), QString()},
        {"a 100,000-character field", marc({"100 1  $a " + longValue, "245 10 $a " + longValue + "y"}),
         longValue + "~~~" + longValue + "y~~~~~~~~~~~~"},
        // A field read by its tag loses trailing control characters; a line
        // parsed for the author keeps them.
        {"CR LF line ends", QStringLiteral("00000nam\r\n100 1  $a Smith, John\r\n245 10 $a Title\r\n"),
         "Smith, John\r~~~Title~~~~~~~~~~~~"},
        {"control characters",
         marc({QStringLiteral("100 1  $a Smith,\tJohn\x01"), QStringLiteral("245 10 $a Ti\x02tle\x1f")}),
         QStringLiteral("Smith,\tJohn\x01~~~Ti\x02tle~~~~~~~~~~~~")},
    };
    for (const Case& c : cases) {
        Reader r;
        const QString row = r.source->getKeyValues(c.record);
        EXPECT_TRUE(r.errors().isEmpty()) << c.name;
        if (QLatin1String(c.name) == QLatin1String("a thousand '$b'")) {
            EXPECT_TRUE(row.startsWith(QStringLiteral("Smith, John~~~Title part") + kBs + QStringLiteral("part")))
                << c.name;
            EXPECT_EQ(r.subfieldSlots().at(1).count(kBs), 999);
        } else {
            EXPECT_EQ(row, c.row) << c.name;
        }
    }
}

TEST(CatalogueRecord, VotingMembersDoNothingAndDatabaseMembersAreNotSupported)
{
    Reader r;
    QString record = QStringLiteral("rec");
    EXPECT_FALSE(r.source->setLeftoverVotesToOne(record));
    EXPECT_FALSE(r.source->sameRecord(record));
    EXPECT_EQ(r.source->findRecord(record, 3, QStringLiteral("2"), StringArray::fromList({"a"})), 0);
    EXPECT_EQ(record, QStringLiteral("rec"));
    EXPECT_TRUE(r.errors().isEmpty());

    QString vote = QStringLiteral("v");
    r.source->setComparator(record);
    r.source->changeVote(record, true, vote);
    r.source->getVote(record);
    r.source->UpdateLocation(record, QStringLiteral("x"));
    EXPECT_EQ(r.errors(), (QList<qint32>{438, 438, 438, 438}));
    EXPECT_EQ(vote, QStringLiteral("v"));
    // The catalogue's parser is the source itself.
    EXPECT_EQ(r.source->parser().get(), static_cast<IRecordParser*>(r.source.get()));
}

TEST(CatalogueRecord, SlotsReadBeforeAnyParseAreError9)
{
    Reader r;
    EXPECT_EQ(r.source->parseAuthor(), QString());
    EXPECT_EQ(r.source->parseTitle(), QString());
    EXPECT_EQ(r.errors(), (QList<qint32>{9, 9}));
}

TEST(CatalogueRecord, AnInitialisedSourceReadsRecordsAsItsParser)
{
    Reader r;
    auto callback = std::make_shared<searchtest::RecordingEditorCallback>();
    r.source->Initialize(callback, std::make_shared<searchtest::RecordingLibraryBox>());
    const IRecordParserPtr parser = r.source->parser();
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->getKeyValues(marc({"100 1  $a Smith, John", "245 10 $a Rivers"}) + kBs + QStringLiteral("L")),
              QStringLiteral("Smith, John~~~Rivers~~~~~~~~~L~~~"));
    EXPECT_EQ(r.source->record(), marc({"100 1  $a Smith, John", "245 10 $a Rivers"}));
    EXPECT_TRUE(r.errors().isEmpty());
}
