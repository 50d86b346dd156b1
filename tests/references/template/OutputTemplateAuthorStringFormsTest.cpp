// The author template's string forms: plain text in the four kinds of
// rendering, the appended formatted form, the citation pair, the merge of an
// edited short author text, the search keywords and the same-author test.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ModuleState.h"
#include "tests/support/AuthorOptions.h"

#include <gtest/gtest.h>

namespace quillo::template_::author_string_forms_tests {

using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;
using quillo::test::moduleState;

const QStringList kSlotNames{QStringLiteral("Smith, John A."), QStringLiteral("Jane Doe"), QStringLiteral("Mark Lee"),
                             QStringLiteral("Ann Kim"),        QStringLiteral("Paul Ray"), QStringLiteral("Rose Fox"),
                             QStringLiteral("Tom Ng")};

struct FormsTemplate {
    std::shared_ptr<OutputTemplateAuthor> t = std::make_shared<OutputTemplateAuthor>();
    std::shared_ptr<FormattedString> scratch = std::make_shared<FormattedString>();

    FormsTemplate(const reference::AuthorTemplateOptions& options, int names)
    {
        scratch->Reset();
        t->Initialize(scratch);
        t->Reset(options);
        t->setAuthors(StringArray::fromList(kSlotNames.mid(0, names)));
    }
    OutputTemplateAuthor* operator->() { return t.get(); }
};

struct StringFormCase {
    int names;
    bool isFootnote, shortenedVersion, isMinimal, isCitation;
    bool editorFlag, moreThanSeven;
    const char* expected;
};

void expectStringForms(const reference::AuthorTemplateOptions& options, std::initializer_list<StringFormCase> cases)
{
    for (const StringFormCase& c : cases) {
        FormsTemplate t(options, c.names);
        t->setAnthologies(reference::AnthologyEditor, c.editorFlag);
        t->setMoreThanSevenAuthors(c.moreThanSeven);
        EXPECT_EQ(t->toString(c.isFootnote, c.shortenedVersion, c.isMinimal, c.isCitation),
                  QString::fromUtf8(c.expected))
            << c.expected;
        // The rendering leaves the style's threshold as it was.
        EXPECT_EQ(moduleState(*t.t)["mNumAuthorsToTriggerEtAl"], QString::number(options.numAuthorsToTriggerEtAl));
        EXPECT_EQ(moduleState(*t.t)["mNumAuthorsInEtAl"], QString::number(options.numAuthorsInEtAl));
    }
}

TEST(OutputTemplateAuthorStringForms, ToStringWithNotesStyleOptions)
{
    expectStringForms(
        test::turabianAuthorOptions(),
        {
            {2, false, false, false, false, false, false, "Smith, John A., and Jane Doe"},
            {4, false, false, false, false, false, false, "Smith, John A., Jane Doe, Mark Lee, and Ann Kim"},
            {2, false, false, false, false, true, false, "Smith, John A., and Jane Doe, eds."},
            {3, true, false, false, false, false, false, "John A. Smith, Jane Doe, and Mark Lee"},
            {4, true, false, false, false, false, false, "John A. Smith et al."},
            {2, false, true, false, false, false, false, "Smith and Doe"},
            {3, false, true, false, false, false, false, "Smith, Doe, and Lee"},
            {0, false, false, false, false, false, false, ""},
            {0, true, true, true, true, false, false, ""},
        });
}

TEST(OutputTemplateAuthorStringForms, ToStringWithReferenceListOptions)
{
    expectStringForms(test::apaLikeAuthorOptions(),
                      {
                          {2, false, false, false, false, false, false, "Smith, J. A., & Doe, J."},
                          {3, false, false, false, false, false, false, "Smith, J. A., Doe, J., & Lee, M."},
                          {7, false, false, false, false, false, true,
                           "Smith, J. A., Doe, J., Lee, M., Kim, A., Ray, P., Fox, R., . . . Ng, T."},
                          {7, false, false, false, false, false, false,
                           "Smith, J. A., Doe, J., Lee, M., Kim, A., Ray, P., Fox, R., & Ng, T."},
                          {2, false, true, false, true, false, false, "Smith & Doe"},
                          {3, false, true, false, true, false, false, "Smith, Doe, & Lee"},
                          {7, false, true, false, true, false, false, "Smith et al."},
                          {2, false, true, true, false, false, false, "Smith & Doe"},
                          {3, false, true, true, false, false, false, "Smith et al."},
                          // Both flags: the minimal threshold (3) wins over the citation one (6).
                          {3, false, true, true, true, false, false, "Smith et al."},
                          {5, false, true, false, true, false, false, "Smith, Doe, Lee, Kim, & Ray"},
                          // The ellipsis replaces the and-separator only where it occurs.
                          {7, false, true, false, true, false, true, "Smith et al."},
                          {2, false, true, false, false, false, true, "Smith . . . Doe"},
                      });
}

TEST(OutputTemplateAuthorStringForms, ToFormattedStringAppendsWithoutTheEllipsis)
{
    FormsTemplate t(test::apaLikeAuthorOptions(), 7);
    t->setMoreThanSevenAuthors(true);
    FormattedString target;
    target.Reset();
    target.add(QStringLiteral("Before: "));
    t->ToFormattedString(target, false);
    EXPECT_EQ(target.toString(),
              QStringLiteral("Before: Smith, J. A., Doe, J., Lee, M., Kim, A., Ray, P., Fox, R., & Ng, T."));
    t->ToFormattedString(target, true, true);
    EXPECT_TRUE(target.toString().endsWith(QStringLiteral("& Ng, T.Smith, Doe, Lee, Kim, Ray, Fox, & Ng")));

    // The template's own formatted text is left alone.
    EXPECT_TRUE(t.scratch->isEmpty());

    FormsTemplate empty(test::apaLikeAuthorOptions(), 0);
    FormattedString untouched;
    untouched.Reset();
    untouched.add(QStringLiteral("kept"));
    empty->ToFormattedString(untouched, false);
    EXPECT_EQ(untouched.toString(), QStringLiteral("kept"));
}

TEST(OutputTemplateAuthorStringForms, ToStringRefillsTheTemplatesFormattedText)
{
    FormsTemplate t(test::turabianAuthorOptions(), 2);
    t.scratch->add(QStringLiteral("left over"));
    EXPECT_EQ(t->toString(false, true), QStringLiteral("Smith and Doe"));
    EXPECT_EQ(t.scratch->toString(), QStringLiteral("Smith and Doe"));
}

TEST(OutputTemplateAuthorStringForms, ThresholdsComeBackAfterACitationFormAndAFailedRendering)
{
    FormsTemplate t(test::apaLikeAuthorOptions(), 6);
    EXPECT_EQ(t->toString(false, true, false, true), QStringLiteral("Smith et al."));
    EXPECT_EQ(t->toString(false, true), QStringLiteral("Smith, Doe, Lee, Kim, Ray, & Fox"));

    // A template whose engine was never made: Reset stores the options, then
    // fails; so does the rendering, after it has swapped the thresholds.
    auto broken = std::make_shared<OutputTemplateAuthor>();
    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};
    broken->Reset(test::apaLikeAuthorOptions());
    EXPECT_EQ(broken->toString(false, true, false, true), QString());
    EXPECT_EQ(broken->toString(false, true, true, false), QString());
    ASSERT_EQ(fake->questions.size(), 3);
    EXPECT_EQ(fake->questions[1].number, 91);
    EXPECT_EQ(moduleState(*broken)["mNumAuthorsToTriggerEtAl"], QStringLiteral("99"));
    EXPECT_EQ(moduleState(*broken)["mNumAuthorsInEtAl"], QStringLiteral("6"));
}

TEST(OutputTemplateAuthorStringForms, CitationFormatWritesAndForTheAmpersand)
{
    struct Case {
        bool referenceList;
        int names;
        const char* form1;
        const char* form2;
    };
    const Case cases[] = {
        {true, 3, "Smith, Doe, & Lee", "Smith, Doe, and Lee"},
        {true, 2, "Smith & Doe", "Smith and Doe"},
        {true, 7, "Smith, Doe, Lee, Kim, Ray, Fox, & Ng", "Smith, Doe, Lee, Kim, Ray, Fox, and Ng"},
        {false, 3, "Smith, Doe, and Lee", "Smith, Doe, and Lee"},
        // Shortened rows, last names only, no et al. outside notes.
        {false, 7, "Smith, Doe, Lee, Kim, Ray, Fox, and Ng", "Smith, Doe, Lee, Kim, Ray, Fox, and Ng"},
    };
    for (const Case& c : cases) {
        FormsTemplate t(c.referenceList ? test::apaLikeAuthorOptions() : test::turabianAuthorOptions(), c.names);
        QString form1 = QStringLiteral("old"), form2 = QStringLiteral("old");
        t->toCitationFormat(form1, form2);
        EXPECT_EQ(form1, QString::fromUtf8(c.form1)) << c.form1;
        EXPECT_EQ(form2, QString::fromUtf8(c.form2)) << c.form1;
    }
}

TEST(OutputTemplateAuthorStringForms, MergedStringWritesTheEditedLastNames)
{
    struct Case {
        int names;
        const char* edited;
        const char* result;
        QStringList lasts;  // slots 0 to 3 afterwards
    };
    const Case cases[] = {
        {3, "Smyth, Doe & Lee", "Smyth, J. A., Doe, J., & Lee, M.", {"Smyth", "Doe", "Lee", ""}},
        {3, "Smith and Brown", "Smith, J. A., Brown, J., & Lee, M.", {"Smith", "Brown", "Lee", ""}},
        // "and" inside a name does not split it.
        {2, "Brandt and Sandoval", "Brandt, J. A., & Sandoval, J.", {"Brandt", "Sandoval", "", ""}},
        {2, "Sandoval, Brandt", "Sandoval, J. A., & Brandt, J.", {"Sandoval", "Brandt", "", ""}},
        // No conjunction: the slot after the names gets an empty last name.
        {3, "Smyth, Dole", "Smyth, J. A., Dole, J., & M.", {"Smyth", "Dole", "", ""}},
        {2, "Smith & Doe & Lee", "Smith, J. A., & Doe & Lee, J.", {"Smith", "Doe & Lee", "", ""}},
    };
    for (const Case& c : cases) {
        FormsTemplate t(test::apaLikeAuthorOptions(), c.names);
        EXPECT_EQ(t->toMergedString(QString::fromUtf8(c.edited)), QString::fromUtf8(c.result)) << c.edited;
        for (int i = 0; i < c.lasts.size(); ++i)
            EXPECT_EQ(t->author(i).last, c.lasts[i]) << c.edited << " slot " << i;
        // First names and the count stay.
        EXPECT_EQ(t->numAuthors(), c.names);
        EXPECT_EQ(t->author(0).first, QStringLiteral("John A."));
    }
}

TEST(OutputTemplateAuthorStringForms, MergedStringLimitsAndUnsetSlots)
{
    // Seven names before the last author: written, the last one not stored.
    FormsTemplate seven(test::apaLikeAuthorOptions(), 7);
    seven->toMergedString(QStringLiteral("A, B, C, D, E, F, G & H"));
    EXPECT_EQ(seven->author(0).last, QStringLiteral("A"));
    EXPECT_EQ(seven->author(6).last, QStringLiteral("G"));

    // Eight: nothing changes.
    FormsTemplate eight(test::apaLikeAuthorOptions(), 3);
    const QString tooMany = QStringLiteral("A, B, C, D, E, F, G, H & I");
    EXPECT_EQ(eight->toMergedString(tooMany), tooMany);
    EXPECT_EQ(eight->author(0).last, QStringLiteral("Smith"));

    // Never initialised: the text comes back as it is.
    OutputTemplateAuthor unset;
    EXPECT_EQ(unset.toMergedString(QStringLiteral("Smyth & Lee")), QStringLiteral("Smyth & Lee"));
}

TEST(OutputTemplateAuthorStringForms, KeywordListsOfNamesAndGroups)
{
    struct Case {
        QStringList names;
        const char* keywords;
    };
    const Case cases[] = {
        {{"Smith, John A.", "Jane Doe"}, "Smith,John,Doe,Jane"},
        {{"Roe, J. Q."}, "Roe"},
        {{"Berg, Anna R."}, "Berg,Anna"},
        {{"van Gogh, Vincent"}, "van Gogh,Vincent"},
        {{"Northern Heart Society"}, "Northern,Heart,Society"},
        {{"Roe, J. Q.", "Northern Heart Society"}, "Roe,Northern Heart Society"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        FormsTemplate t(test::apaLikeAuthorOptions(), 0);
        t->setAuthors(StringArray::fromList(c.names));
        EXPECT_EQ(t->toKeywordList(), QString::fromUtf8(c.keywords)) << c.keywords;
    }

    // A single group name: "&", "and" and brackets go, its words are keywords.
    struct Group {
        const char* name;
        const char* keywords;
    };
    const Group groups[] = {
        {"Smith & Jones Associates", "Smith,Jones,Associates"},
        {"American Psychological Association (APA)", "American,Psychological,Association,APA"},
        {"Society for Research and Teaching", "Society,for,Research,Teaching"},
    };
    for (const Group& g : groups) {
        FormsTemplate t(test::apaLikeAuthorOptions(), 0);
        t->setAuthors(StringArray::fromList({QString::fromUtf8(g.name)}));
        ASSERT_EQ(t->author(0).last, QString::fromUtf8(g.name));
        ASSERT_TRUE(t->author(0).first.isEmpty());
        EXPECT_EQ(t->toKeywordList(), QString::fromUtf8(g.keywords)) << g.name;
    }
}

TEST(OutputTemplateAuthorStringForms, SameAuthorNeedsAWholeWordAtTheFirstOccurrence)
{
    struct Case {
        const char* str1;
        const char* str2;
        bool same;
    };
    const Case cases[] = {
        {"Smith", "Smith", true},
        {"Smith", "smith", false},
        {"SMITH", "Smith", false},
        {"Smith", "Smith and Jones", true},
        {"Smith", "Jones and Smith", true},
        {"Jones and Smith", "Smith", true},
        {"Smith", "Smithson and Smith", false},
        {"Doe", "Doe-Smith", true},
        {"Doe", "Jane-Doe", true},
        {"Doe", "XDoe", false},
        {"Lee", "Kim", false},
        {"", "", true},
        {"", ",Smith", true},
        {"", "Smith", false},
        // Characters above 255 are never delimiters.
        {"Doe", "Doe\u2013Smith", false},
        {"Doe", "Doe\u00e9", true},
    };
    FormsTemplate t(test::turabianAuthorOptions(), 0);
    for (const Case& c : cases)
        EXPECT_EQ(t->isSameAuthor(QString::fromUtf8(c.str1), QString::fromUtf8(c.str2)), c.same)
            << c.str1 << " / " << c.str2;
}

}  // namespace quillo::template_::author_string_forms_tests
