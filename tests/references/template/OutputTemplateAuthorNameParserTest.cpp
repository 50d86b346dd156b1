// The author template's single-name parser: the worked names and lists,
// the edge cases, the Roman-numeral surnames it keeps, the word tests and a
// pasted list of thousands of names.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/ModuleState.h"

#include "tests/support/AuthorOptions.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;

namespace {

std::shared_ptr<OutputTemplateAuthor> nameParserUnderTest(const QString& previousStr = {})
{
    auto t = std::make_shared<OutputTemplateAuthor>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->setPreviousStr(previousStr);
    return t;
}

// The stored names as "last|first|postFix", slot 0 first.
QStringList storedNames(const OutputTemplateAuthor& t)
{
    QStringList names;
    for (int i = 0; i < std::min<int>(t.numAuthors(), 7); ++i)
        names << t.author(i).last + QLatin1Char('|') + t.author(i).first + QLatin1Char('|') + t.author(i).postFix;
    return names;
}

struct ParsedName {
    const char* typed;
    const char* last;
    const char* first;
    const char* postFix;
    bool lastNameFirst;
    const char* textAfterwards;  // nullptr: unchanged
    const char* previousStr = "";
    qint16 authorType = 0;
    const char* pseudoname = "";
};

void expectParsedName(const ParsedName& c)
{
    auto t = nameParserUnderTest(QString::fromUtf8(c.previousStr));
    QString text = QString::fromUtf8(c.typed);
    t->parseAuthor(text, 0);
    EXPECT_EQ(t->numAuthors(), 1) << c.typed;
    EXPECT_EQ(t->author(0).last, QString::fromUtf8(c.last)) << c.typed;
    EXPECT_EQ(t->author(0).first, QString::fromUtf8(c.first)) << c.typed;
    EXPECT_EQ(t->author(0).postFix, QString::fromUtf8(c.postFix)) << c.typed;
    EXPECT_EQ(t->LastNameFirstForAuthor1(), c.lastNameFirst) << c.typed;
    EXPECT_EQ(text, QString::fromUtf8(c.textAfterwards ? c.textAfterwards : c.typed)) << c.typed;
    EXPECT_EQ(t->AuthorType(), c.authorType) << c.typed;
    EXPECT_EQ(t->Pseudoname(), QString::fromUtf8(c.pseudoname)) << c.typed;
}

}  // namespace

TEST(OutputTemplateAuthorNameParser, SplitsTheWorkedNames)
{
    const ParsedName cases[] = {
        {"Berg, A. M.", "Berg", "A. M.", "", true, nullptr},
        {"A. M. Berg", "Berg", "A. M.", "", false, nullptr},
        {"Berg AM", "Berg", "AM", "", true, nullptr},
        {"Anna Berg", "Berg", "Anna", "", false, nullptr},
        {"Anna M. Berg", "Berg", "Anna M.", "", false, nullptr},
        {"Paul van Dam", "van Dam", "Paul", "", false, nullptr},
        {"van Dam, Paul", "van Dam", "Paul", "", true, nullptr},
        {"Tom Kale Jr.", "Kale", "Tom", "Jr.", false, "Tom Kale"},
        {"Kale, Tom, III", "Kale", "Tom", "III", true, "Kale, Tom"},
        {"Kale, Tom.", "Kale", "Tom", "", true, "Kale, Tom"},
        {"Anna Lena Berg", "Anna Lena Berg", "", "", true, nullptr},
        {"Reed Foundation", "Reed Foundation", "", "", true, nullptr},
        {"Institute of Optics", "Institute of Optics", "", "", true, nullptr},
        {"Wren, Lena [Ada Holt]", "Wren", "Lena", "", true, "Wren, Lena", "", 2, "Ada Holt"},
        {"[Wren, Lena?]", "Wren", "Lena", "", true, "Wren, Lena", "", 1},
        {"Berg, A.", "Berg", "Anna R.", "", true, nullptr, "Berg, Anna R., Kale, T."},
    };
    for (const ParsedName& c : cases)
        expectParsedName(c);
}

TEST(OutputTemplateAuthorNameParser, CutsTheWorkedLists)
{
    struct Case {
        const char* list;
        bool treatTheRestAsResidue;
        QStringList names;
        const char* residue;
    };
    const Case cases[] = {
        {"Berg, A., Kale, T.", false, {"Berg|A.|", "Kale|T.|"}, ""},
        {"Anna Berg, Tom Kale, Lena Wren", false, {"Berg|Anna|", "Kale|Tom|", "Wren|Lena|"}, ""},
        {"Berg, Anna, Jr., Kale, Tom", false, {"Berg|Anna|Jr.", "Kale|Tom|"}, ""},
        {"Anna Berg, Jr., Tom Kale", false, {"Berg|Anna|Jr.", "Kale|Tom|"}, ""},
        {"Berg, A. and T. Kale", false, {"Berg, A. and T. Kale||"}, ""},
        {"Berg, A., Kale, T., Wren, L.", true, {"Berg|A.|"}, "Kale, T., Wren, L."},
    };
    for (const Case& c : cases) {
        auto t = nameParserUnderTest();
        QString list = QString::fromUtf8(c.list);
        t->parseAndRemoveAuthor(list, 0, c.treatTheRestAsResidue);
        EXPECT_EQ(storedNames(*t), c.names) << c.list;
        EXPECT_EQ(t->numAuthors(), c.names.size()) << c.list;
        EXPECT_EQ(test::moduleState(*t)["mResidue"], QString::fromUtf8(c.residue)) << c.list;
    }
}

TEST(OutputTemplateAuthorNameParser, EdgeCasesOfNames)
{
    const ParsedName cases[] = {
        {"Tom KALE", "Tom", "KALE", "", true, nullptr},                 // capitals after one word: last name first
        {"Berg V", "Berg", "V", "", true, nullptr},                     // one letter is no numeral
        {"Rosa de la Vega", "Rosa de la Vega", "", "", true, nullptr},  // "la" is no particle: a group
        {"de la Vega, Rosa", "de la Vega", "Rosa", "", true, nullptr},
        {"Tom Kale jr.", "Tom Kale jr", "", "", true, "Tom Kale jr"},  // lower-case jr.: a group
        {"Tom Kale Jr", "Kale", "Tom", "Jr.", false, "Tom Kale"},
        {"Anna Berg, Sr.", "Berg", "Anna", "Sr.", false, "Anna Berg"},
        {"Berg A M", "M", "Berg A", "", false, nullptr},
        {"Berg, A.", "Berg", "A.", "", true, nullptr, "Berg, Tom"},         // recovery needs the same first letter
        {"Berg, A.", "Berg", "A.", "", true, nullptr, "Wren, Lena, Berg"},  // and the name inside the text
    };
    for (const ParsedName& c : cases)
        expectParsedName(c);
}

TEST(OutputTemplateAuthorNameParser, EdgeCasesOfLists)
{
    struct Case {
        const char* what;
        const char* list;
        qint16 position;
        bool treatTheRestAsResidue;
        QStringList names;  // slots from `position` on
        qint16 count;
        const char* residue = "";
        const char* listAfter = nullptr;  // the list text after the cut, where it matters
    };
    const Case cases[] = {
        {"empty text", "", 0, false, {}, 0},
        // One element is parsed in the list itself, two are parsed in a copy
        // whether or not they need trimming.
        {"one element", "Anna Berg.", 0, false, {"Berg|Anna|"}, 1, "", "Anna Berg"},
        {"two elements", "Berg, Anna.", 0, false, {"Berg|Anna|"}, 1, "", "Berg, Anna."},
        {"two padded elements", "Berg ,  Anna.", 0, false, {"Berg|Anna|"}, 1, "", "Berg ,  Anna."},
        {"two elements, a particle", "van Dam, Paul", 0, false, {"van Dam|Paul|"}, 1, "", "van Dam, Paul"},
        {"two elements with and: a group",
         "Berg, Anna and Tom",
         0,
         false,
         {"Berg, Anna and Tom||"},
         1,
         "",
         "Berg, Anna and Tom"},
        {"eight names give eight",
         "Berg, A., Kale, T., Wren, L., Holt, A., Dam, P., Vega, R., Lund, J., Ford, H.",
         0,
         false,
         {"Berg|A.|", "Kale|T.|", "Wren|L.|", "Holt|A.|", "Dam|P.|", "Vega|R.|", "Lund|J.|", "Ford|H.|"},
         8},
        {"twelve names give eleven",
         "Berg, A., Kale, T., Wren, L., Holt, A., Dam, P., Vega, R., Lund, J., Ford, H., Ash, B., Cole, D., Dean, "
         "E., Finch, G.",
         0,
         false,
         {"Berg|A.|", "Kale|T.|", "Wren|L.|", "Holt|A.|", "Dam|P.|", "Vega|R.|", "Lund|J.|", "Ford|H.|", "Ash|B.|",
          "Cole|D.|", "Dean|E.|"},
         11},
        {"two elements, last name first: no residue", "Berg, Anna", 0, true, {"Berg|Anna|"}, 1},
        {"a third element loses its comma", "Berg, Anna, Kale,, Tom", 0, false, {"Berg|Anna|", "Kale|Tom|"}, 2},
        {"position 11 stores nothing, its rest is residue", "Berg, A., Kale, T.", 11, true, {}, 0, "Kale, T."},
        {"position 10 is the last", "Berg, A., Kale, T.", 10, false, {"Berg|A.|"}, 1},
    };
    for (const Case& c : cases) {
        auto t = nameParserUnderTest();
        QString list = QString::fromUtf8(c.list);
        t->parseAndRemoveAuthor(list, c.position, c.treatTheRestAsResidue);
        QStringList names;
        for (int i = c.position; i < c.position + c.names.size(); ++i)
            names << t->author(i).last + QLatin1Char('|') + t->author(i).first + QLatin1Char('|') +
                         t->author(i).postFix;
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(t->numAuthors(), c.count) << c.what;
        EXPECT_EQ(test::moduleState(*t)["mResidue"], QString::fromUtf8(c.residue)) << c.what;
        if (c.listAfter) {
            EXPECT_EQ(list, QString::fromUtf8(c.listAfter)) << c.what;
        }
    }
}

TEST(OutputTemplateAuthorNameParser, RomanNumeralIsASuffixOnlyAfterASurname)
{
    const ParsedName cases[] = {
        // Surnames made of numeral letters stay surnames.
        {"Kale Li", "Li", "Kale", "", false, nullptr},
        {"Wei Li", "Li", "Wei", "", false, nullptr},
        {"J. S. Mill", "Mill", "J. S.", "", false, nullptr},
        {"Kale, Li", "Kale", "Li", "", true, nullptr},
        {"Berg CD", "Berg", "CD", "", true, nullptr},
        // A surname before the numeral: it is the suffix.
        {"Henry Ford II", "Ford", "Henry", "II", false, "Henry Ford"},
        {"William H. Gates III", "Gates", "William H.", "III", false, "William H. Gates"},
        {"Smith, John, III", "Smith", "John", "III", true, "Smith, John"},
        {"Ford, Henry II", "Ford", "Henry", "II", true, "Ford, Henry"},
        // A numeral suffix is written in capitals: "Mill" stays in the name
        // (three plain words, stored whole by this step).
        {"John Stuart Mill", "John Stuart Mill", "", "", true, nullptr},
        {"Ford, Henry ii", "Ford", "Henry ii", "", true, nullptr},
    };
    for (const ParsedName& c : cases)
        expectParsedName(c);
}

// Typed lists through the list parser: no name part is dropped, a surname
// of several words before a given name is one surname, and three-word
// personal names get their last word as the surname.
TEST(OutputTemplateAuthorNameParser, TypedListsKeepEveryPartOfEveryName)
{
    struct Case {
        const char* typed;
        QStringList names;  // "last|first|postFix"
        bool lastNameFirst;
        bool residueAlreadyRemoved = false;
        const char* left = "";
    };
    const Case cases[] = {
        // Surnames of two words, inverted.
        {"García Márquez, Gabriel", {"García Márquez|Gabriel|"}, true},
        {"Vargas Llosa, Mario", {"Vargas Llosa|Mario|"}, true},
        {"García Márquez, Gabriel. One Hundred Years of Solitude.",
         {"García Márquez|Gabriel|"},
         true,
         false,
         "One Hundred Years of Solitude."},
        {"García Márquez, G.", {"García Márquez|G.|"}, true},
        {"García Márquez, Gabriel, Jr.", {"García Márquez|Gabriel|Jr."}, true},
        {"Vázques de Parga, Luis, José María Lacarra", {"Vázques de Parga|Luis|", "Lacarra|José María|"}, true, true},
        {"Vázques de Parga, Luis, José María Lacarra, and Juan Uría Ríu",
         {"Vázques de Parga|Luis|", "Lacarra|José María|", "Ríu|Juan Uría|"},
         true},
        // A surname with a particle before given names of several words.
        {"Fustel de Coulanges, Numa Denis", {"Fustel de Coulanges|Numa Denis|"}, true},
        {"Fustel de Coulanges, Numa Denis, and Ortega y Gasset, José",
         {"Fustel de Coulanges|Numa Denis|", "Ortega y Gasset|José|"},
         true},
        {"Lloyd Webber, Andrew, and Tim Rice", {"Lloyd Webber|Andrew|", "Rice|Tim|"}, true},
        // Initials and three-word names later in a list.
        {"Levin, Harry, and W. Jackson Bate", {"Levin|Harry|", "Bate|W. Jackson|"}, true},
        {"Levin, Harry, and W. Jackson Bate. Essays", {"Levin|Harry|", "Bate|W. Jackson|"}, true, false, "Essays"},
        {"Smith, J. The Title of the Book", {"Smith|J|"}, true, false, "The Title of the Book"},
        {"Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A. Murillio, and Manfred Bochmann",
         {"Cotton|Frank Albert|", "Wilkinson|Geoffrey|", "Murillio|Carlos A.|", "Bochmann|Manfred|"},
         true},
        // Surnames made of numeral letters are no suffixes.
        {"John Stuart Mill", {"Mill|John Stuart|"}, false},
        {"Tom Kale, Wei Li", {"Kale|Tom|", "Li|Wei|"}, false, true},
        {"Tom Kale, Wei Li, and Anna Berg", {"Kale|Tom|", "Li|Wei|", "Berg|Anna|"}, false},
        {"Kale, Tom, Li, Wei, and Berg, Anna", {"Kale|Tom|", "Li|Wei|", "Berg|Anna|"}, true},
        {"Lee, A., Dix, B.", {"Lee|A.|", "Dix|B.|"}, true, true},
        {"Smith, John, III", {"Smith|John|III"}, true},
        // Three- and four-word personal names typed first name first.
        {"Gabriel García Márquez", {"Márquez|Gabriel García|"}, false},
        {"Wendy Hui Kyong Chun", {"Chun|Wendy Hui Kyong|"}, false},
        {"Anna Berg and John Burdon Sanderson Haldane", {"Berg|Anna|", "Haldane|John Burdon Sanderson|"}, false},
        {"Martin Luther King Jr.", {"King|Martin Luther|Jr."}, false},
        {"Anna Lena Berg", {"Berg|Anna Lena|"}, false},
        {"Anna Berg and Gabriel García Márquez", {"Berg|Anna|", "Márquez|Gabriel García|"}, false},
        // Not personal names, or not three plain words: stored whole.
        {"World Health Organization", {"World Health Organization||"}, true},
        {"Royal Geographical Society", {"Royal Geographical Society||"}, true},
        {"Real Academia Española", {"Real Academia Española||"}, true},
        {"Harbor Study Group", {"Harbor Study Group||"}, true},
        {"Associated Press", {"Associated Press||"}, true},
        {"Harvard University", {"Harvard University||"}, true},
        {"Oregon State University Libraries", {"Oregon State University Libraries||"}, true},
        {"Harvard Business School Press", {"Harvard Business School Press||"}, true},
        {"Texas Instruments Incorporated", {"Texas Instruments Incorporated||"}, true},
        {"American Heart Association", {"American Heart Association||"}, true},
        {"National Research Council", {"National Research Council||"}, true},
        {"Pantagraph Printing and Stationery Company", {"Pantagraph Printing and Stationery Company||", "||"}, true},
        {"Rosa de la Vega", {"Rosa de la Vega||"}, true},
        // One name without a comma that closes the entry's first sentence
        // is a body's whatever its words; before a comma (a note) two words
        // are a person's.
        {"Amnesty International. Title", {"Amnesty International||"}, true, false, "Title"},
        {"Human Rights Watch. Title", {"Human Rights Watch||"}, true, false, "Title"},
        {"Robert Service, Title, 5.", {"Service|Robert|"}, false, false, "5."},
        {"Service, Robert. Title", {"Service|Robert|"}, true, false, "Title"},
        {"Tom Kale jr.", {"Tom Kale jr||"}, true},
        // Degrees after a name are left out, and the list goes on after them.
        {"Spivak, Gayatri, M.D., Ph.D., and Lee, Ann", {"Spivak|Gayatri|", "Lee|Ann|"}, true},
        {"Spivak, G. C., LL.D., Tom Kale, and Ann Lee", {"Spivak|G. C.|", "Kale|Tom|", "Lee|Ann|"}, true},
        {"Spivak, Gayatri, Ph.D. A Critique", {"Spivak|Gayatri|"}, true, false, "A Critique"},
        // A period typed before the list's comma ends no sentence.
        {"Griffiths, David Francis., and Higham, Desmond J.", {"Griffiths|David Francis|", "Higham|Desmond J.|"}, true},
        {"Paul van Dam", {"van Dam|Paul|"}, false},
        // Two natural names stay two names; so does a natural name before a
        // one-word title in a note.
        {"Jane Doe, Leviathan, 5.", {"Doe|Jane|"}, false, false, "5."},
        {"Anna Berg, Tom Kale, Lena Wren", {"Berg|Anna|", "Kale|Tom|", "Wren|Lena|"}, false, true},
    };
    for (const Case& c : cases) {
        auto t = nameParserUnderTest();
        QString text = QString::fromUtf8(c.typed);
        t->Parse(text, QString(), c.residueAlreadyRemoved);
        EXPECT_EQ(storedNames(*t).join(QStringLiteral("; ")).toStdString(),
                  c.names.join(QStringLiteral("; ")).toStdString())
            << c.typed;
        EXPECT_EQ(t->LastNameFirstForAuthor1(), c.lastNameFirst) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.left)) << c.typed;
    }
}

TEST(OutputTemplateAuthorNameParser, FlagsAreWrittenOnlyWhereTheParserSetsThem)
{
    auto t = nameParserUnderTest();
    QString first = QStringLiteral("[Anna Berg]");
    t->parseAuthor(first, 0);
    EXPECT_FALSE(t->LastNameFirstForAuthor1());
    EXPECT_EQ(t->AuthorType(), 1);
    QString second = QStringLiteral("Kale, Tom");  // last name first, but not at position 0
    t->parseAuthor(second, 1);
    EXPECT_FALSE(t->LastNameFirstForAuthor1());
    EXPECT_EQ(t->AuthorType(), 1);  // a plain name never resets it
    QString plain = QStringLiteral("Lena Wren");
    t->parseAuthor(plain, 2);
    EXPECT_EQ(t->AuthorType(), 1);
    EXPECT_EQ(t->numAuthors(), 3);

    // A postfix left from an earlier parse of the slot is cleared.
    QString suffixed = QStringLiteral("Tom Kale Jr.");
    t->parseAuthor(suffixed, 1);
    QString bare = QStringLiteral("Tom Kale");
    t->parseAuthor(bare, 1);
    EXPECT_EQ(t->author(1).postFix, QString());
}

TEST(OutputTemplateAuthorNameParser, WordTests)
{
    auto t = nameParserUnderTest();
    struct Case {
        const char* text;
        bool lastName, postFix, groupAuthor, endsWithInitial;
    };
    const Case cases[] = {
        {"Berg", true, false, true, false},
        {"van Dam", true, false, true, false},
        {"de la Vega", false, false, true, false},
        {"Anna Berg", false, false, true, false},
        {"Jr", true, true, true, false},  // a lower-case letter: no initial
        {"Jr.", true, true, true, false},
        {"Sr", true, true, true, false},
        {"jr.", true, false, true, false},
        {"V", true, true, false, true},
        {"Tom III", false, true, true, false},
        {"Berg, A.", false, false, false, true},
        // Initials without periods, three of them: a person's name.
        {"Nickelsburg GWE", false, false, false, false},
        {"", true, false, false, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(t->isLastName(text), c.lastName) << c.text;
        EXPECT_EQ(t->isPostFix(text), c.postFix) << c.text;
        EXPECT_EQ(t->isGroupAuthor(text), c.groupAuthor) << c.text;
        EXPECT_EQ(t->endsWithAnInitial(text), c.endsWithInitial) << c.text;
    }
    for (const char* particle : {"van", "VON", "De", "du", "di", "le"})
        EXPECT_TRUE(t->isPartialLastName(QString::fromUtf8(particle))) << particle;
    EXPECT_FALSE(t->isPartialLastName(QStringLiteral("la")));
    EXPECT_FALSE(t->isPartialLastName(QStringLiteral("van Dam")));
    for (const char* word : {"group", "Foundation", "ASSOCIATION"})
        EXPECT_TRUE(t->isInstitutionWord(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(t->isInstitutionWord(QStringLiteral("Institute")));

    const QStringList words{"a", "b", "c"};
    EXPECT_EQ(t->createString(0, 0, words), QStringLiteral("a"));
    EXPECT_EQ(t->createString(1, 0, words), QString());
    EXPECT_EQ(t->createString(0, 2, words), QStringLiteral("a b c"));
    EXPECT_EQ(t->createString(1, 2, words), QStringLiteral("b c"));
}

TEST(OutputTemplateAuthorNameParser, APastedListOfThousandsOfNamesStoresEleven)
{
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names << QStringLiteral("Berg%1, A.").arg(i);
    for (bool residue : {false, true}) {
        auto t = nameParserUnderTest();
        QString list = names.join(QStringLiteral(", "));
        t->parseAndRemoveAuthor(list, 0, residue);
        EXPECT_EQ(t->numAuthors(), residue ? 1 : 11);
        EXPECT_EQ(t->author(0).last, QStringLiteral("Berg0"));
        if (!residue)
            EXPECT_EQ(t->author(10).last, QStringLiteral("Berg10"));
        else
            EXPECT_EQ(test::moduleState(*t)["mResidue"], names.mid(1).join(QStringLiteral(", ")));
    }
}

namespace quillo::template_ {

// A ruler's name and regnal numeral is written whole where the style inverts
// a person's name with a comma; a numeral after a surname stays its suffix.
TEST(OutputTemplateAuthorNameParser, RegnalNamesAreNeverInverted)
{
    struct Case {
        const char* typed;
        const char* bibliography;
        const char* note;
    };
    const Case cases[] = {
        {"Elizabeth I", "Elizabeth I", "Elizabeth I"},
        {"Lee, Ann, and Louis XIV", "Lee, Ann, and Louis XIV", "Ann Lee and Louis XIV"},
        {"Ford, Henry, II", "Ford, Henry, II", "Henry Ford II"},
    };
    for (const Case& c : cases) {
        auto t = nameParserUnderTest();
        t->Reset(test::turabianAuthorOptions());
        QString text = QString::fromUtf8(c.typed);
        t->Parse(text, QString());
        EXPECT_EQ(t->toString(false), QString::fromUtf8(c.bibliography)) << c.typed;
        EXPECT_EQ(t->toString(true), QString::fromUtf8(c.note)) << c.typed;
    }
}

// "Ed" typed without a period as the given name of an inverted name is the
// person's name; the role word is "ed." or stands after a given name.
TEST(OutputTemplateAuthorNameParser, AGivenNameEdIsNoRoleWord)
{
    struct Case {
        const char* typed;
        QStringList names;
        bool editor;
        const char* residue;
    };
    const Case cases[] = {
        {"Cleary, Ed, Siebert, Jurgen, and Spiekermann, Erik",
         {"Cleary|Ed|", "Siebert|Jurgen|", "Spiekermann|Erik|"},
         false,
         ""},
        {"Cleary, Ed, Jurgen Siebert, and Erik Spiekermann",
         {"Cleary|Ed|", "Siebert|Jurgen|", "Spiekermann|Erik|"},
         false,
         ""},
        {"Folsom, Ed, and Price, Kenneth M.", {"Folsom|Ed|", "Price|Kenneth M.|"}, false, ""},
        {"Lee, Ann, and Cleary, Ed", {"Lee|Ann|", "Cleary|Ed|"}, false, ""},
        {"Cleary, Ed", {"Cleary|Ed|"}, false, ""},
        {"Cleary, ED", {"Cleary|ED|"}, false, ""},
        {"de la Cruz, Ed, and Lee, Ann", {"de la Cruz|Ed|", "Lee|Ann|"}, false, ""},
        {"de la Cruz, Ana, and Lee, Ann", {"de la Cruz|Ana|", "Lee|Ann|"}, false, ""},
        {"Van Dyke, Ed, and Lee, Ann", {"Van Dyke|Ed|", "Lee|Ann|"}, false, ""},
        {"Folsom, Ed, and Kenneth M. Price, eds.", {"Folsom|Ed|", "Price|Kenneth M.|"}, true, ""},
        {"Marsh, Ed, ed.", {"Marsh|Ed|"}, true, ""},
        {"Marsh, John, ed.", {"Marsh|John|"}, true, ""},
        {"Marsh, John, Ed", {"Marsh|John|"}, false, "Ed."},
        {"Marsh, J., Ed", {"Marsh|J.|"}, false, "Ed."},
    };
    for (const Case& c : cases) {
        auto t = nameParserUnderTest();
        t->Reset(test::turabianAuthorOptions());
        QString text = QString::fromUtf8(c.typed);
        t->Parse(text, QString());
        EXPECT_EQ(storedNames(*t).join(u"; ").toStdString(), c.names.join(u"; ").toStdString()) << c.typed;
        EXPECT_EQ(t->anthology(reference::AnthologyEditor), c.editor) << c.typed;
        EXPECT_EQ(test::moduleState(*t)["mResidue"].toStdString(), c.residue) << c.typed;
    }
}

}  // namespace quillo::template_
