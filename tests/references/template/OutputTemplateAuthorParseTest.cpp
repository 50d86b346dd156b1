// The author list parser's driver: the worked references, its edge cases,
// the flag a text without names leaves, the calls its callers make (as a
// part template too) and round trips with Turabian's options.
#include "references/FormattedString.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/AuthorOptions.h"

#include <gtest/gtest.h>

namespace quillo::template_::author_parse_tests {

using reference::FormattedString;

std::shared_ptr<OutputTemplateAuthor> parserUnderTest()
{
    auto t = std::make_shared<OutputTemplateAuthor>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    return t;
}

// Turabian's author options, as its getKwRefMetaData passes them.
std::shared_ptr<OutputTemplateAuthor> turabianParser()
{
    auto t = parserUnderTest();
    t->Reset(test::turabianAuthorOptions());
    return t;
}

// The stored names as "last|first", slot 0 first.
QStringList parsedNames(const OutputTemplateAuthor& t)
{
    QStringList names;
    for (int i = 0; i < std::min<int>(t.numAuthors(), 7); ++i)
        names << t.author(i).last + QLatin1Char('|') + t.author(i).first;
    return names;
}

struct ParseCase {
    const char* typed;
    QStringList names;
    const char* left;
    bool residueAlreadyRemoved = false;
};

void expectParsed(OutputTemplateAuthor& t, const ParseCase& c)
{
    QString str = QString::fromUtf8(c.typed);
    t.Parse(str, QString(), c.residueAlreadyRemoved);
    EXPECT_EQ(parsedNames(t).join(QStringLiteral("; ")).toStdString(), c.names.join(QStringLiteral("; ")).toStdString())
        << c.typed;
    EXPECT_EQ(str, QString::fromUtf8(c.left)) << c.typed;
}

TEST(OutputTemplateAuthorParse, WorkedReferences)
{
    const ParseCase cases[] = {
        {"Smith, John, and Mary Jones. The Title of the Book. New York: Press, 2001.",
         {"Smith|John", "Jones|Mary"},
         "The Title of the Book. New York: Press, 2001."},
        {"Smith, J. A., & Jones, M. (2001). Title of article. Journal, 3, 45-67.",
         {"Smith|J. A.", "Jones|M."},
         "(2001). Title of article. Journal, 3, 45-67."},
        {"Smith, John, ed. The Book. Boston, 2001.", {"Smith|John"}, "The Book. Boston, 2001."},
        {"Department of Health and Human Services. Annual Report. 2001.",
         {"Department of Health and Human Services|", "|"},
         "Annual Report. 2001."},
        {"Jones K, Lee M, for the Heart Study Group", {"Jones|K", "Lee|M", "for the Heart Study Group|"}, ""},
        // (Surnames that are no Roman numerals: the name step reads "Ccc" as a suffix.)
        {"Adams, A., Brown, B., Clark, C., Davis, D., Evans, E., Fox, F., . . . Hill, H. (2010). Title.",
         {"Adams|A.", "Brown|B.", "Clark|C.", "Davis|D.", "Evans|E.", "Fox|F.", "Hill|H."},
         "(2010). Title."},
        {"Smith, John, Mary Jones", {"Smith|John", "Jones|Mary"}, "", true},
        {"Smith, John, Mary Jones", {"Smith|John"}, "Mary Jones", false},
        {"Smith, J., et al. (2001). Title.", {"Smith|J."}, "(2001). Title."},
        {"\u201CAnonymous Article.\u201D Journal, 2001.", {}, "\u201CAnonymous Article.\u201D Journal, 2001."},
        // Names typed into the author field, a middle initial or a suffix
        // before the final name: every name is read, nothing is left.
        {"Sandra M. Gilbert and Susan Gubar", {"Gilbert|Sandra M.", "Gubar|Susan"}, "", true},
        {"Gilbert, Sandra M. and Susan Gubar", {"Gilbert|Sandra M.", "Gubar|Susan"}, "", true},
        {"Martin Luther King Jr. and Coretta Scott King", {"King|Martin Luther", "King|Coretta Scott"}, "", true},
        {"Sandra M. Gilbert and Susan Gubar. The Madwoman in the Attic. New Haven, 1979.",
         {"Gilbert|Sandra M.", "Gubar|Susan"},
         "The Madwoman in the Attic. New Haven, 1979."},
    };
    for (const ParseCase& c : cases)
        expectParsed(*parserUnderTest(), c);

    auto t = parserUnderTest();
    QString edited = QStringLiteral("Smith, John, ed. The Book. Boston, 2001.");
    t->Parse(edited);
    EXPECT_TRUE(t->anthology(reference::AnthologyEditor));
    QString elided =
        QStringLiteral("Adams, A., Brown, B., Clark, C., Davis, D., Evans, E., Fox, F., . . . Hill, H. (2010). T.");
    t->Parse(elided);
    EXPECT_TRUE(t->MoreThanSevenAuthors());
    EXPECT_FALSE(t->anthology(reference::AnthologyEditor));
    QString etAl = QStringLiteral("Smith, J., et al. (2001). Title.");
    t->Parse(etAl);
    EXPECT_TRUE(t->parsedAnEtAl());
    EXPECT_FALSE(t->MoreThanSevenAuthors());
}

TEST(OutputTemplateAuthorParse, EdgeCases)
{
    // An empty or blank text: no names, no residue, flags off, the
    // more-than-seven flag kept.
    for (const char* blank : {"", "   "}) {
        auto t = parserUnderTest();
        QString etAl = QStringLiteral("Smith, J., et al.");
        t->Parse(etAl);
        ASSERT_TRUE(t->parsedAnEtAl());
        t->setAnthologies(reference::AnthologyEditor, true);
        t->setMoreThanSevenAuthors(true);
        QString str = QString::fromUtf8(blank);
        t->Parse(str);
        EXPECT_EQ(t->numAuthors(), 0);
        EXPECT_EQ(str, QString());
        EXPECT_EQ(t->residue(), QString());
        EXPECT_FALSE(t->parsedAnEtAl());
        EXPECT_FALSE(t->anthology(reference::AnthologyEditor));
        EXPECT_TRUE(t->MoreThanSevenAuthors());
    }

    const ParseCase cases[] = {
        // The residue comes from the trimmed text.
        {"Smith, John. The\tTitle  of\x01"
         "Book.",
         {"Smith|John"},
         "The Title of Book."},
        {"Smith, John,", {"Smith|John"}, ""},
        // Only the first ", for " is rewritten, and only with its comma and space.
        {"Jones K, for the Heart Study Group, for the Lung Study Group",
         {"Jones|K", "for the Heart Study Group|"},
         "for the Lung Study Group"},
        {"Jones K, Lee M,for the Heart Study Group", {"Jones|K"}, "Lee M,for the Heart Study Group"},
        {"Jones K, Lee M for the Heart Study Group", {"Jones|K", "Lee M for the Heart Study Group|"}, "", true},
        // Not one group name: a given name, or a suffix on the second name.
        {"Smith, John, and Mary Jones", {"Smith|John", "Jones|Mary"}, ""},
        {"Reed Foundation and Tom Kale Jr.", {"Reed Foundation|", "Kale|Tom"}, ""},
        // A note writes a suffix after the name and then the list's comma.
        {"William Strunk Jr., and E. B. White", {"Strunk|William", "White|E. B."}, ""},
        {"Anna Berg Jr., Tom Kale, and Lena Wren", {"Berg|Anna", "Kale|Tom", "Wren|Lena"}, ""},
        {"Henry Louis Gates Jr., and Nellie Y. McKay", {"Gates|Henry Louis", "McKay|Nellie Y."}, ""},
        // A generation after the initials, then the list's comma: an ordinal
        // or a Roman numeral ends the name before it and is no family name.
        {"Roediger, HL, 3rd, and Karpicke, JD", {"Roediger|HL", "Karpicke|JD"}, ""},
        {"Roediger, H. L., III, & Karpicke, J. D.", {"Roediger|H. L.", "Karpicke|J. D."}, ""},
        {"Roediger, H. L., III, and Karpicke, J. D.", {"Roediger|H. L.", "Karpicke|J. D."}, ""},
        // Names after the seventh are dropped.
        {"Adams, A., Brown, B., Clark, C., Davis, D., Evans, E., Fox, F., Green, G., Hill, H., Irwin, I.",
         {"Adams|A.", "Brown|B.", "Clark|C.", "Davis|D.", "Evans|E.", "Fox|F.", "Green|G."},
         "",
         true},
        // The marks of separate series and volume editors close the list:
        // the "Ed." of the first is no role word ending the names.
        {"Smith, J. A. (Series Ed.), & Jones, M. (Vol. Ed.), Handbook of Things. New York: Wiley.",
         {"Smith|J. A.", "Jones|M."},
         "Handbook of Things. New York: Wiley."},
        {"L. B. Ormistane (Series Ed.) & G. S. Tavenworth (Vol. Ed.)", {"Ormistane|L. B.", "Tavenworth|G. S."}, ""},
        // Marks further on, after the year, are the residue's.
        {"Dravenholt, R. T., & Selbrook, K. (1983). Socialization. In L. B. Ormistane (Series Ed.) & G. S. "
         "Tavenworth (Vol. Ed.), Handbook.",
         {"Dravenholt|R. T.", "Selbrook|K."},
         "(1983). Socialization. In L. B. Ormistane (Series Ed.) & G. S. Tavenworth (Vol. Ed.), Handbook."},
    };
    for (const ParseCase& c : cases)
        expectParsed(*parserUnderTest(), c);

    // The template's own rendering of them reads back with both marks.
    auto t = parserUnderTest();
    t->Reset(test::apaLikeAuthorOptions());
    t->setAuthors(StringArray::fromList({QStringLiteral("Smith, J. A."), QStringLiteral("Jones, M.")}));
    t->setHasSeparateSeriesVolumeEditor(true);
    QString rendered = t->toString(false);
    EXPECT_EQ(rendered, "Smith, J. A. (Series Ed.), & Jones, M. (Vol. Ed.)");
    t->Parse(rendered);
    EXPECT_TRUE(t->HasSeparateSeriesVolumeEditor());
    EXPECT_EQ(t->toString(false), "Smith, J. A. (Series Ed.), & Jones, M. (Vol. Ed.)");
}

TEST(OutputTemplateAuthorParse, ATextWithoutNamesAnswersLastNameFirstWhateverCameBefore)
{
    const QString authorless[] = {QStringLiteral("\u201CAnonymous Article.\u201D Journal, 2001."), QString()};
    for (const QString& typed : authorless) {
        for (const char* before : {"John Smith", "Smith, John"}) {
            auto t = parserUnderTest();
            QString earlier = QString::fromUtf8(before);
            t->Parse(earlier);
            QString str = typed;
            t->Parse(str);
            EXPECT_EQ(t->numAuthors(), 0);
            EXPECT_TRUE(t->LastNameFirstForAuthor1()) << before << " then " << typed.toStdString();
        }
        auto fresh = parserUnderTest();
        QString str = typed;
        fresh->Parse(str);
        EXPECT_TRUE(fresh->LastNameFirstForAuthor1());
    }
    // A name read first name first still says so.
    auto t = parserUnderTest();
    QString name = QStringLiteral("John Smith");
    t->Parse(name);
    EXPECT_FALSE(t->LastNameFirstForAuthor1());
}

TEST(OutputTemplateAuthorParse, CallsOfItsCallers)
{
    // The reference record and the formatter settings: Parse(str, previousStr)
    // then the bibliography form; an abbreviated first name is completed.
    auto record = turabianParser();
    QString typed = QStringLiteral("Berg, A., and Tom Kale. The Title. Boston, 2001.");
    record->Parse(typed, QStringLiteral("Berg, Anna R., Kale, T."));
    EXPECT_EQ(typed, QStringLiteral("The Title. Boston, 2001."));
    EXPECT_EQ(record->toString(false, false), QStringLiteral("Berg, Anna R., and Tom Kale"));

    // The same through the part template's interface, as the formatter
    // settings hold it.
    std::shared_ptr<reference::IPartTemplate> part = turabianParser();
    QString viaPart = QStringLiteral("Smith, John, and Mary Jones. The Title. Boston, 2001.");
    part->Parse(viaPart, QString());
    EXPECT_EQ(viaPart, QStringLiteral("The Title. Boston, 2001."));
    EXPECT_EQ(part->toString(false, false), QStringLiteral("Smith, John, and Mary Jones"));

    // The reference form's field: the whole text is the list.
    auto field = turabianParser();
    QString fieldText = QStringLiteral("Smith, John, Mary Jones");
    field->Parse(fieldText, QString(), true);
    EXPECT_EQ(fieldText, QString());
    EXPECT_EQ(field->toString(false, false), QStringLiteral("Smith, John, and Mary Jones"));

    // The citation inserter: the entry text alone, then the citation forms.
    auto citation = turabianParser();
    QString entry = QStringLiteral("Smith, John, and Mary Jones. The Title. Boston, 2001.");
    citation->Parse(entry);
    QString form1, form2;
    citation->toCitationFormat(form1, form2);
    EXPECT_EQ(form1, QStringLiteral("Smith and Jones"));
    EXPECT_EQ(form2, QStringLiteral("Smith and Jones"));
}

TEST(OutputTemplateAuthorParse, EtAlTakesTheListFromThePreviousAuthorText)
{
    // Three names read from the previous text (whose role tag is not kept),
    // the typed name first.
    auto t = turabianParser();
    QString typed = QStringLiteral("Jones et al.");
    t->Parse(typed, QStringLiteral("Smith, John, Mary Lee, and Ann Roe, eds."));
    EXPECT_EQ(parsedNames(*t), (QStringList{"Jones|", "Lee|Mary", "Roe|Ann"}));
    EXPECT_EQ(typed, QStringLiteral("Jones"));
    EXPECT_FALSE(t->anthology(reference::AnthologyEditor));
    auto direct = turabianParser();
    direct->setPreviousStr(QStringLiteral("Smith, John, Mary Lee, and Ann Roe"));
    QString directText = QStringLiteral("Jones et al.");
    EXPECT_TRUE(direct->parseAndRemoveEtAl(directText));
    EXPECT_EQ(direct->numAuthors(), 3);

    // Four previous names: the note form cuts the list at et al.
    auto note = turabianParser();
    QString noteText = QStringLiteral("John Smith et al.");
    note->Parse(noteText, QStringLiteral("Smith, John, Mary Lee, Ann Roe, and Tom Kale"));
    EXPECT_EQ(note->numAuthors(), 4);
    EXPECT_EQ(note->toString(true, false), QStringLiteral("John Smith et al."));

    // No previous text: the names before et al.
    auto alone = turabianParser();
    QString aloneText = QStringLiteral("Smith, J., et al. Title of Work. Boston, 2001.");
    alone->Parse(aloneText);
    EXPECT_EQ(parsedNames(*alone), QStringList{"Smith|J."});
    EXPECT_EQ(aloneText, QStringLiteral("Title of Work. Boston, 2001."));

    // A previous text without names: the current text keeps its own residue.
    auto nameless = turabianParser();
    QString namelessText = QStringLiteral("Smith et al. 2004");
    nameless->Parse(namelessText, QStringLiteral("\u201CA Title.\u201D Journal"));
    EXPECT_EQ(parsedNames(*nameless), QStringList{"Smith|"});
    EXPECT_EQ(namelessText, QStringLiteral("2004"));
}

TEST(OutputTemplateAuthorParse, TurabianRoundTrips)
{
    auto t = turabianParser();
    QString typed = QStringLiteral("Smith, John, and Mary Jones");
    t->Parse(typed);
    EXPECT_EQ(t->toString(false), QStringLiteral("Smith, John, and Mary Jones"));

    QString group = QStringLiteral("Department of Health and Human Services. Annual Report. 2001.");
    t->Parse(group);
    EXPECT_EQ(t->toString(false), QStringLiteral("Department of Health and Human Services"));
}

}  // namespace quillo::template_::author_parse_tests
namespace quillo::template_::author_parse_tests {

// A body's name of three words or more and its division after the comma,
// with no initial and no "and", is one body; a surname and its given names
// are a person.
TEST(OutputTemplateAuthorParse, ABodyKeepsItsDivisionAfterTheComma)
{
    const ParseCase cases[] = {
        {"Oregon State University Libraries, Special Collections.",
         {"Oregon State University Libraries, Special Collections|"},
         ""},
        {"Marine Board of Hull, Tide Office. Tide Tables. Hull, 1911.",
         {"Marine Board of Hull, Tide Office|"},
         "Tide Tables. Hull, 1911."},
        {"Smith, John Paul. The Book. Boston, 2001.", {"Smith|John Paul"}, "The Book. Boston, 2001."},
    };
    for (const ParseCase& c : cases) {
        auto t = parserUnderTest();
        expectParsed(*t, c);
    }
}

}  // namespace quillo::template_::author_parse_tests
namespace quillo::template_::author_parse_tests {

// A ";" between names separates them as a comma cannot between inverted
// names: each piece is a name (or a list) of its own, typed surname first,
// given name first or as AMA writes it. Every style's options read the same
// names, from a box (the residue removed) or from the front of an entry.
TEST(OutputTemplateAuthorParse, SemicolonsSeparateNames)
{
    struct Case {
        const char* typed;
        QStringList names;  // "last|first" or "last|first|suffix"
    };
    const Case cases[] = {
        {"DeVita, Vincent T.; Hellman, Samuel; Rosenberg, Steven A.",
         {"DeVita|Vincent T.", "Hellman|Samuel", "Rosenberg|Steven A."}},
        {"DeVita, Vincent T.; Hellman, Samuel, and Rosenberg, Steven A.",
         {"DeVita|Vincent T.", "Hellman|Samuel", "Rosenberg|Steven A."}},
        {"DeVita, Vincent T.; Hellman, Samuel; and Rosenberg, Steven A.",
         {"DeVita|Vincent T.", "Hellman|Samuel", "Rosenberg|Steven A."}},
        {"Vincent T. DeVita; Samuel Hellman", {"DeVita|Vincent T.", "Hellman|Samuel"}},
        {"DeVita VT; Hellman S; Rosenberg SA", {"DeVita|VT", "Hellman|S", "Rosenberg|SA"}},
        {"Roediger HL 3rd; Karpicke JD", {"Roediger|HL|3rd", "Karpicke|JD"}},
        {"King, Martin Luther, Jr.; King, Coretta Scott", {"King|Martin Luther|Jr.", "King|Coretta Scott"}},
        {"Fustel de Coulanges, Numa Denis; Bloch, Marc", {"Fustel de Coulanges|Numa Denis", "Bloch|Marc"}},
        {"Bloch, Marc; Fustel de Coulanges, Numa Denis", {"Bloch|Marc", "Fustel de Coulanges|Numa Denis"}},
        // Blank and empty pieces, a ";" at the end.
        {" Hellman, Samuel ;; Bloch, Marc; ", {"Hellman|Samuel", "Bloch|Marc"}},
        {"World Health Organization; Smith J", {"World Health Organization|", "Smith|J"}},
        // "et al." after a ";" closes the list.
        {"Halter JB; Ouslander JG; Tinetti ME; et al", {"Halter|JB", "Ouslander|JG", "Tinetti|ME"}},
        {"Halter JB; et al.", {"Halter|JB"}},
    };
    for (const auto& options : {test::turabianAuthorOptions(), test::mlaAuthorOptions(), test::amaAuthorOptions()}) {
        for (const Case& c : cases) {
            for (const bool residueAlreadyRemoved : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.typed << (residueAlreadyRemoved ? " (box)" : " (entry)"));
                auto t = parserUnderTest();
                t->Reset(options);
                QString str = QString::fromUtf8(c.typed);
                t->Parse(str, QString(), residueAlreadyRemoved);
                QStringList names;
                for (int i = 0; i < t->numAuthors(); ++i) {
                    const reference::AuthorRecord& name = t->author(i);
                    names << name.last + QLatin1Char('|') + name.first +
                                 (name.postFix.isEmpty() ? QString() : QLatin1Char('|') + name.postFix);
                }
                EXPECT_EQ(names.join(QLatin1String("; ")), c.names.join(QLatin1String("; ")));
                EXPECT_EQ(str, QString());
                EXPECT_EQ(t->parsedAnEtAl(), QString::fromUtf8(c.typed).contains(QLatin1String("et al")));
            }
        }
    }
}

// The ";" of the rest of an entry stays in its residue: AMA's before the
// volume and after the publisher, a note's between two works. Names before
// a ";" that end the list take their role from its end.
TEST(OutputTemplateAuthorParse, SemicolonsAfterTheNamesStayInTheResidue)
{
    const ParseCase cases[] = {
        {"DeVita VT; Hellman S; Rosenberg SA, eds. Cancer: Principles and Practice of Oncology. 8th ed. "
         "Philadelphia, PA: Lippincott Williams & Wilkins; 2008.",
         {"DeVita|VT", "Hellman|S", "Rosenberg|SA"},
         "Cancer: Principles and Practice of Oncology. 8th ed. Philadelphia, PA: Lippincott Williams & Wilkins; 2008."},
        {"DeVita VT, Hellman S, Rosenberg SA, eds. Cancer. Philadelphia, PA: Lippincott; 2008.",
         {"DeVita|VT", "Hellman|S", "Rosenberg|SA"},
         "Cancer. Philadelphia, PA: Lippincott; 2008."},
        {"Roediger HL 3rd; Karpicke JD. Test-enhanced learning. Psychol Sci. 2006;17(3):249-255.",
         {"Roediger|HL", "Karpicke|JD"},
         "Test-enhanced learning. Psychol Sci. 2006;17(3):249-255."},
    };
    for (const ParseCase& c : cases) {
        auto t = parserUnderTest();
        t->Reset(test::amaAuthorOptions());
        expectParsed(*t, c);
    }
    auto t = parserUnderTest();
    t->Reset(test::turabianAuthorOptions());
    expectParsed(*t, {"Fustel de Coulanges, Numa Denis. The Ancient City; The Origin of Property. Baltimore, 1980.",
                      {"Fustel de Coulanges|Numa Denis"},
                      "The Ancient City; The Origin of Property. Baltimore, 1980."});
    QString edited = QStringLiteral("Levine, George; Knoepflmacher, U. C., eds. The Endurance of Frankenstein.");
    t->Parse(edited);
    EXPECT_EQ(parsedNames(*t), (QStringList{"Levine|George", "Knoepflmacher|U. C."}));
    EXPECT_TRUE(t->anthology(reference::AnthologyEditor));
    EXPECT_EQ(edited, QStringLiteral("The Endurance of Frankenstein."));
}

// More names than slots: the first ten and the last, as a list cut at
// commas keeps them.
TEST(OutputTemplateAuthorParse, ALongSemicolonListKeepsItsFirstNamesAndItsLast)
{
    QStringList typed;
    for (char letter = 'A'; letter <= 'L'; ++letter)
        typed << QStringLiteral("Name%1 %2").arg(QLatin1Char(letter)).arg(QLatin1Char(letter));
    auto t = parserUnderTest();
    t->Reset(test::amaAuthorOptions());
    QString str = typed.join(QStringLiteral("; "));
    t->Parse(str, QString(), true);
    ASSERT_EQ(t->numAuthors(), OutputTemplateAuthor::kMaxAuthorIndex + 1);
    EXPECT_EQ(t->author(0).last, QStringLiteral("NameA"));
    EXPECT_EQ(t->author(9).last, QStringLiteral("NameJ"));
    EXPECT_EQ(t->author(OutputTemplateAuthor::kMaxAuthorIndex).last, QStringLiteral("NameL"));
}

}  // namespace quillo::template_::author_parse_tests
