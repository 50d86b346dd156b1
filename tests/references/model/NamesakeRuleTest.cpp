// How citations tell namesakes apart (MLA Handbook 7, 6.4.6): rows written
// by hand from the manual, each a paper's works and what each citation adds
// to the family name it prints.
#include "references/model/NamesakeRule.h"

#include <gtest/gtest.h>

namespace quillo::reference {
namespace {

struct Work {
    const char* key;
    const char* printed;
    const char* names;
    const char* given;
    const char* expectGiven;
    bool expectTitle;
};

void expectNamings(const char* row, std::initializer_list<Work> works)
{
    QList<CitedWork> cited;
    for (const Work& w : works)
        cited << CitedWork{w.key, w.printed, w.names, w.given, {}, {}};
    const QHash<QString, CitationNaming> namings = namesakeNamings(cited);
    for (const Work& w : works) {
        const CitationNaming naming = namings.value(w.key);
        EXPECT_EQ(naming.given, QString::fromUtf8(w.expectGiven)) << row << ": " << w.key;
        EXPECT_EQ(naming.withTitle, w.expectTitle) << row << ": " << w.key;
    }
}

TEST(NamesakeRule, InitialsThenFirstNamesThenTitlesTellTheWorksApart)
{
    expectNamings("one author, one work", {{"a", "Shelley", "Shelley, Mary", "Mary", "", false}});
    expectNamings("one author, two works", {{"a", "Shelley", "Shelley, Mary", "Mary", "", true},
                                            {"b", "Shelley", "Shelley, Mary", "Mary", "", true}});
    expectNamings("two people, initials differ",
                  {{"p", "Shelley", "Shelley, Percy Bysshe", "Percy Bysshe", "P.", false},
                   {"m", "Shelley", "Shelley, Mary", "Mary", "M.", false},
                   {"o", "Wade", "Wade, Nicholas", "Nicholas", "", false}});
    expectNamings("three sisters", {{"c", "Bront\u00eb", "Bront\u00eb, Charlotte", "Charlotte", "C.", false},
                                    {"e", "Bront\u00eb", "Bront\u00eb, Emily", "Emily", "E.", false},
                                    {"a", "Bront\u00eb", "Bront\u00eb, Anne", "Anne", "A.", false}});
    // One initial for two first names: the first names stand; a second work
    // of one of them takes its title as well.
    expectNamings("one initial, two first names", {{"m1", "Shelley", "Shelley, Mary", "Mary", "Mary", true},
                                                   {"m2", "Shelley", "Shelley, Mary", "Mary", "Mary", true},
                                                   {"mi", "Shelley", "Shelley, Michael", "Michael", "Michael", false}});
    // Neither initial nor first name tells "Mary" from "Mary Wollstonecraft":
    // titles do, as for one author.
    expectNamings("one first name",
                  {{"m1", "Shelley", "Shelley, Mary", "Mary", "", true},
                   {"m2", "Shelley", "Shelley, Mary", "Mary", "", true},
                   {"mw", "Shelley", "Shelley, Mary Wollstonecraft", "Mary Wollstonecraft", "", true}});
    // ... while the initial still tells both from Percy.
    expectNamings("one first name and another initial",
                  {{"m", "Shelley", "Shelley, Mary", "Mary", "M.", true},
                   {"mw", "Shelley", "Shelley, Mary Wollstonecraft", "Mary Wollstonecraft", "M.", true},
                   {"p", "Shelley", "Shelley, Percy Bysshe", "Percy Bysshe", "P.", false}});
    // Father and son of one name: titles; their brother's initial differs.
    expectNamings("a suffix", {{"h", "James", "James, Henry", "Henry", "H.", true},
                               {"s", "James", "James, Henry, Sr.", "Henry", "H.", true},
                               {"w", "James", "James, William", "William", "W.", false}});
    // An initial may be any name it begins.
    expectNamings("an initial and a name", {{"m", "Shelley", "Shelley, M.", "M.", "", true},
                                            {"ma", "Shelley", "Shelley, Mary", "Mary", "", true}});
    // Several authors have no given name of their own to add.
    expectNamings("a group of authors", {{"g1", "Smith et al.", "Smith, A., and B. Jones, and C. Lee", "", "", true},
                                         {"g2", "Smith et al.", "Smith, A., and D. Wu, and E. Fox", "", "", true}});
}

// A work as an author-date style sees it: its first author's family and
// given names, and what the citation adds.
struct FirstAuthorWork {
    const char* key;
    const char* names;
    const char* family;
    const char* firstGiven;
    const char* expectGiven;
};

void expectFirstAuthorNamings(const char* row, NamesakeNaming naming, std::initializer_list<FirstAuthorWork> works)
{
    QList<CitedWork> cited;
    for (const FirstAuthorWork& w : works)
        cited << CitedWork{w.key, {}, w.names, {}, w.family, w.firstGiven};
    const QHash<QString, CitationNaming> namings = namesakeNamings(cited, naming);
    for (const FirstAuthorWork& w : works)
        EXPECT_EQ(namings.value(w.key).given, QString::fromUtf8(w.expectGiven)) << row << ": " << w.key;
}

// APA 6, 6.14: all the first author's initials, in every citation, where
// another first author of the list shares the family name.
TEST(NamesakeRule, ApaAddsAllTheFirstAuthorsInitialsWhereAnotherFirstAuthorSharesTheFamilyName)
{
    const auto apa = NamesakeNaming::AllInitials;
    expectFirstAuthorNamings(
        "the manual's Lights", apa,
        {{"i", "Light, I.", "Light", "I.", "I."}, {"ma", "Light, M. A., & Light, I.", "Light", "M. A.", "M. A."}});
    expectFirstAuthorNamings("two Shelleys, names typed in full", apa,
                             {{"m", "Shelley, Mary Wollstonecraft", "Shelley", "Mary Wollstonecraft", "M. W."},
                              {"p", "Shelley, Percy Bysshe", "Shelley", "Percy Bysshe", "P. B."},
                              {"w", "Wade, Nicholas", "Wade", "Nicholas", ""}});
    expectFirstAuthorNamings(
        "initials that differ in the second", apa,
        {{"m", "Shelley, M.", "Shelley", "M.", "M."}, {"mw", "Shelley, M. W.", "Shelley", "M. W.", "M. W."}});
    // One person typed two ways with the same initials, one of them with two
    // works: nothing to tell apart.
    expectFirstAuthorNamings("one person typed two ways", apa,
                             {{"m1", "Shelley, Mary", "Shelley", "Mary", ""},
                              {"m2", "Shelley, Mary", "Shelley", "Mary", ""},
                              {"mi", "Shelley, M.", "Shelley", "M.", ""}});
    // A second author of the family is no namesake of a first author.
    expectFirstAuthorNamings(
        "only first authors count", apa,
        {{"s", "Smith, J., & Light, I.", "Smith", "J.", ""}, {"i", "Light, Ivan", "Light", "Ivan", ""}});
    expectFirstAuthorNamings("a hyphenated name", apa,
                             {{"s", "Sartre, Jean-Paul", "Sartre", "Jean-Paul", "J.-P."},
                              {"a", "Sartre, Arlette", "Sartre", "Arlette", "A."}});
}

// Chicago 16, 15.21: the initial ("C. Doniger"), the whole given name where
// the initials are alike.
TEST(NamesakeRule, TurabianAddsTheFirstInitialElseTheWholeGivenName)
{
    const auto turabian = NamesakeNaming::InitialOrGivenNames;
    expectFirstAuthorNamings(
        "the manual's Donigers", turabian,
        {{"c", "Doniger, Carl", "Doniger", "Carl", "C."}, {"w", "Doniger, Wendy", "Doniger", "Wendy", "W."}});
    expectFirstAuthorNamings("one initial", turabian,
                             {{"ma", "Shelley, Mary", "Shelley", "Mary", "Mary"},
                              {"mi", "Shelley, Michael", "Shelley", "Michael", "Michael"},
                              {"p", "Shelley, Percy Bysshe", "Shelley", "Percy Bysshe", "P."}});
    expectFirstAuthorNamings(
        "one first name", turabian,
        {{"m", "Shelley, Mary", "Shelley", "Mary", "Mary"},
         {"mw", "Shelley, Mary Wollstonecraft", "Shelley", "Mary Wollstonecraft", "Mary Wollstonecraft"}});
    // "M." may be Mary's initial: one person.
    expectFirstAuthorNamings(
        "an initial and a name", turabian,
        {{"m", "Shelley, M.", "Shelley", "M.", ""}, {"ma", "Shelley, Mary", "Shelley", "Mary", ""}});
    expectFirstAuthorNamings("several authors", turabian,
                             {{"ma", "Light, Mary A., and Ivan Light", "Light", "Mary A.", "M."},
                              {"i", "Light, Ivan", "Light", "Ivan", "I."}});
}

}  // namespace
}  // namespace quillo::reference
