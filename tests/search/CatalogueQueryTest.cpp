// The catalogue queries: the ISBN query in both standards, the
// author-or-title query with its and-operators, names without their
// initials, and terms built to break the query; every query is read back
// by the Z39.50 toolkit's own prefix-query parser.
#include "search/sources/CatalogueQuery.h"
#include "tests/support/FakeErrorReport.h"

#include "tests/search/PrefixQueryParser.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace querytest {

using searchtest::parsedTerms;

const QString kAuthorOrTitle = QStringLiteral("@attr 4=1 @attr 2=3 @or ");

}  // namespace querytest

using namespace querytest;

TEST(CatalogueQuery, AnIsbnIsSearchedInTheFormGivenAndInTheOtherStandard)
{
    test::FakeErrorReport::Installation fake;
    struct Case {
        const char* term;
        const char* query;
    };
    const Case cases[] = {
        {"0-306-40615-2", "@or @attr 1=7 0306406152 @attr 1=7 9780306406157"},
        {"978-0-306-40615-7", "@or @attr 1=7 9780306406157 @attr 1=7 0306406152"},
        {"isbn: 0-8044-2957-x", "@or @attr 1=7 080442957X @attr 1=7 9780804429573"},
        {"9780804429573", "@or @attr 1=7 9780804429573 @attr 1=7 080442957X"},
        {"9791234567896", "@attr 1=7 9791234567896"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        const QString query = CatalogueQuery::isbnQuery(QString::fromUtf8(c.term));
        EXPECT_EQ(query, QString::fromUtf8(c.query));
        QStringList terms;
        EXPECT_TRUE(parsedTerms(query, terms));
    }
    EXPECT_EQ(CatalogueQuery::convertToISBN10(QStringLiteral("080442957")), QStringLiteral("080442957X"));
    EXPECT_EQ(CatalogueQuery::convertToISBN13(QStringLiteral("978080442957")), QStringLiteral("9780804429573"));
    EXPECT_EQ(CatalogueQuery::convertISBNToOtherStandard(QStringLiteral("9791234567896")), QString());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(CatalogueQuery, AuthorsAndTheWholeTermMakeTheAuthorOrTitleQuery)
{
    test::FakeErrorReport::Installation fake;
    const auto names = [](int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QStringLiteral("name%1").arg(i);
        return StringArray::fromList(out);
    };
    const auto authorTerms = [](int n) {
        QString out;
        for (int i = 1; i <= n; ++i)
            out += (i == 1 ? QStringLiteral("@attr 1=1 \"") : QStringLiteral("\" @attr 1=1 \"")) +
                   QStringLiteral("name%1").arg(i);
        return out + QLatin1Char('"');
    };
    struct Case {
        const char* what;
        QString term;
        StringArray authors;
        QString query;
        QStringList terms;  // as the toolkit reads them
    };
    const QString longTerm(10000, QLatin1Char('w'));
    const QList<Case> cases = {
        {"one author, initials dropped",
         "smith history",
         StringArray::fromList({"Smith, J. R."}),
         kAuthorOrTitle + "@attr 1=1 \"Smith\" @attr 1=4 \"smith history\"",
         {"Smith", "smith history"}},
        {"three authors",
         "t",
         names(3),
         kAuthorOrTitle + "@and @and " + authorTerms(3) + " @attr 1=4 \"t\"",
         {"name1", "name2", "name3", "t"}},
        {"eight authors: the first seven",
         "t",
         names(8),
         kAuthorOrTitle + "@and @and @and @and @and @and " + authorTerms(7) + " @attr 1=4 \"t\"",
         {"name1", "name2", "name3", "name4", "name5", "name6", "name7", "t"}},
        {"no author: the title alone",
         "civil war",
         StringArray(),
         "@attr 4=1 @attr 2=3 @attr 1=4 \"civil war\"",
         {"civil war"}},
        {"an empty term", "", StringArray(), "", {}},
        {"a trailing backslash",
         "abc\\",
         StringArray::fromList({"abc\\"}),
         kAuthorOrTitle + "@attr 1=1 \"abc\\\\\" @attr 1=4 \"abc\\\\\"",
         {"abc\\", "abc\\"}},
        {"an inner backslash", "a\\b", StringArray(), "@attr 4=1 @attr 2=3 @attr 1=4 \"a\\\\b\"", {"a\\b"}},
        {"operators inside the term",
         "x @or @attr 1=4 y",
         StringArray::fromList({"@and"}),
         kAuthorOrTitle + "@attr 1=1 \"\\@and\" @attr 1=4 \"x @or @attr 1=4 y\"",
         {"@and", "x @or @attr 1=4 y"}},
        {"double quotes inside the term",
         "rivers \"and\" lakes\"",
         StringArray::fromList({"\"Smith\""}),
         kAuthorOrTitle + "@attr 1=1 \"\\\"Smith\\\"\" @attr 1=4 \"rivers \\\"and\\\" lakes\\\"\"",
         {"\"Smith\"", "rivers \"and\" lakes\""}},
        {"an attribute set at the start of a term",
         "@1.2.840 x",
         StringArray::fromList({"@0-306"}),
         kAuthorOrTitle + "@attr 1=1 \"\\@0-306\" @attr 1=4 \"\\@1.2.840 x\"",
         {"@0-306", "@1.2.840 x"}},
        {"control characters", "a\tb\x01", StringArray(), "@attr 4=1 @attr 2=3 @attr 1=4 \"a\tb\x01\"", {"a\tb\x01"}},
        {"10,000 characters",
         longTerm,
         StringArray(),
         "@attr 4=1 @attr 2=3 @attr 1=4 \"" + longTerm + "\"",
         {longTerm}},
        {"blanks only", "   ", StringArray(), "@attr 4=1 @attr 2=3 @attr 1=4 \"   \"", {"   "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString query = CatalogueQuery::getQueryString(c.term, c.authors);
        EXPECT_EQ(query, c.query);
        if (query.isEmpty())
            continue;
        QStringList terms;
        EXPECT_TRUE(parsedTerms(query, terms));
        EXPECT_EQ(terms, c.terms);
    }

    // The parts leave their output alone when there is nothing to write.
    QString output = QStringLiteral("kept");
    CatalogueQuery::getAuthorAndString(output, StringArray());
    CatalogueQuery::getAuthorString(output, StringArray());
    CatalogueQuery::getTitleString(output, QString());
    EXPECT_EQ(output, QStringLiteral("kept"));
    CatalogueQuery::getAuthorAndString(output, names(1));
    EXPECT_EQ(output, QString());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(CatalogueQuery, OnlyTheInitialsAtTheEndOfANameGo)
{
    test::FakeErrorReport::Installation fake;
    const std::pair<const char*, const char*> cases[] = {
        {"Smith, J. R.", "Smith"},
        {"Smith, John R.", "Smith, John"},
        {"Doe, JQ", "Doe"},
        {"Smith, Jr.", "Smith, Jr."},
        {"smith, j r", "smith, j r"},
        {"Jane Q. Doe", "Jane Q. Doe"},
        {"Smith,", "Smith"},
        {"Smith,   John", "Smith, John"},
        {"J.", "J."},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CatalogueQuery::RemoveInitials(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
    EXPECT_TRUE(fake->questions.isEmpty());
}
