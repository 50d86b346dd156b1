// The steps of the author list parser one by one: the residue chain, the
// role-word and edition tests, the role tags, "et al.", the final-name
// separator and the author part of shortened references.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillo::template_::author_list_steps_tests {

using reference::AnthologyCompiler;
using reference::AnthologyEditor;
using reference::AnthologyTranslator;
using reference::FormattedString;

std::shared_ptr<OutputTemplateAuthor> stepsUnderTest()
{
    auto t = std::make_shared<OutputTemplateAuthor>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    return t;
}

QString u(const char* text) { return QString::fromUtf8(text); }

// A step that edits str and returns a text: the text left and the result.
struct CutCase {
    const char* before;
    const char* left;
    const char* result;
};

using CutStep = std::function<QString(OutputTemplateAuthor&, QString&)>;

void expectCuts(const CutStep& step, std::initializer_list<CutCase> cases)
{
    for (const CutCase& c : cases) {
        auto t = stepsUnderTest();
        QString str = u(c.before);
        const QString result = step(*t, str);
        EXPECT_EQ(str.toStdString(), std::string(c.left)) << c.before;
        EXPECT_EQ(result.toStdString(), std::string(c.result)) << c.before;
    }
}

TEST(OutputTemplateAuthorListSteps, ResidueChain)
{
    expectCuts(
        [](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidue(s); },
        {
            {"", "", ""},
            {"Adams, A., Brown, B., Clark, C., Davis, D., Evans, E., Fox, F., . . . Hill, H. (2010). Title.",
             "Adams, A., Brown, B., Clark, C., Davis, D., Evans, E., Fox, F., & Hill, H.", "(2010). Title."},
            // No bracket after the ellipsis: no residue from that step.
            {"Adams, A., Brown, B., . . . Hill, H.", "Adams, A., Brown, B., & Hill, H.", ""},
            {"Smith, J. (n.d.). Title.", "Smith, J.", "(n.d.). Title."},
            {"Smith, John. n.d. Title", "Smith, John.", "n.d. Title"},
            {"n.d. Title", "", "n.d. Title"},
            {"Smith, J. (in press). Title.", "Smith, J.", "(in press). Title."},
            {"Smith, John (Jack) (2001). Title.", "Smith, John", "(Jack) (2001). Title."},
            {"Smith, John. \u201CArticle Title.\u201D Journal, 2001.", "Smith, John",
             "\u201CArticle Title.\u201D Journal, 2001."},
            {"\u201CTitle.\u201D Journal, 2001.", "", "\u201CTitle.\u201D Journal, 2001."},
            {"Smith, John, ed. The Book. Boston, 2001.", "Smith, John, ed.", "The Book. Boston, 2001."},
            // A role word at the end ends the chain: the numeral step never runs.
            {"Smith, John, 23, ed.", "Smith, John, 23, ed.", ""},
            {"Smith, John Q. The Title of the Book", "Smith, John Q", "The Title of the Book"},
            // The only period after a word of two letters or more: an initial
            // only in capitals, else the initials step ends the list there.
            {"Smith, JQ. Title of the Book", "Smith, JQ", "Title of the Book"},
            {"Smith, Jq. Title of the Book", "Smith, Jq", "Title of the Book"},
            {"Bergaab, Ann. The", "Bergaab, Ann", "The"},
            {"Smith, Ann.The", "Smith, Ann.The", ""},
            {"Smith, John Q. Title", "Smith, John Q. Title", ""},
            {"Smith, John Q. Title, Part Two", "Smith, John Q. Title, Part Two", ""},
            // The list goes on after the initial: the final name follows, or
            // the surname of a name written given name first.
            {"Sandra M. Gilbert and Susan Gubar", "Sandra M. Gilbert and Susan Gubar", ""},
            {"Sandra M. Gilbert and", "Sandra M. Gilbert and", ""},
            {"Gilbert, Sandra M. and Susan Gubar", "Gilbert, Sandra M. and Susan Gubar", ""},
            {"Gilbert, Sandra M. & Susan Gubar", "Gilbert, Sandra M. & Susan Gubar", ""},
            {"Gabriel J. Garc\u00EDa M\u00E1rquez", "Gabriel J. Garc\u00EDa M\u00E1rquez", ""},
            {"Hugo M. de Vries", "Hugo M. de Vries", ""},
            {"Lee M. Title of the article", "Lee M", "Title of the article"},
            {"Lee M. The Title of the Book", "Lee M", "The Title of the Book"},
            {"Gilbert, Sandra M. The Madwoman", "Gilbert, Sandra M", "The Madwoman"},
            {". Title", "Title", ""},
            {"Smith, John, and Mary Jones. The Title of the Book. New York: Press, 2001.",
             "Smith, John, and Mary Jones", "The Title of the Book. New York: Press, 2001."},
            {"Smith, J., et al. Title of Work. Boston, 2001.", "Smith, J., et al.", "Title of Work. Boston, 2001."},
            {"King, Martin Luther, Jr. Why We Can't Wait", "King, Martin Luther, Jr", "Why We Can't Wait"},
            {"King, Martin Luther, Jr. Why We Can't Wait. New York", "King, Martin Luther, Jr. Why We Can't Wait",
             "New York"},
            // The final-name conjunction after a suffix carries the list on.
            {"Martin Luther King Jr. and Coretta Scott King", "Martin Luther King Jr. and Coretta Scott King", ""},
            {"Henry Louis Gates Jr. & Ann Lee. Title.", "Henry Louis Gates Jr. & Ann Lee", "Title."},
            {"Smith, John (Jack). Title.", "Smith, John", "(Jack). Title."},
            {"Smith, J. A. Title of the Book. Boston: Press.", "Smith, J. A. Title of the Book", "Boston: Press."},
            {"Smith, John: A Life", "Smith, John: A Life", ""},
            // The numeral step cuts the author text too.
            {"Smith, John, 23, 45.", "Smith, John", "23,  45."},
            {"Smith, John, Jane Doe, 2001", "Smith, John, Jane Doe", "2001"},
            {"2001, Title", "", "2001,  Title"},
        });

    // The ellipsis flag is written on every call on a text, never on an empty one.
    auto t = stepsUnderTest();
    t->setMoreThanSevenAuthors(true);
    QString empty;
    t->parseAndRemoveResidue(empty);
    EXPECT_TRUE(t->MoreThanSevenAuthors());
    QString plain = QStringLiteral("Smith, John");
    t->parseAndRemoveResidue(plain);
    EXPECT_FALSE(t->MoreThanSevenAuthors());
}

TEST(OutputTemplateAuthorListSteps, ResidueStepsAlone)
{
    // Marks each step does not take.
    expectCuts([](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidueNoDate(s); },
               {{"Smith, J. (N.D.). Title.", "Smith, J. (N.D.). Title.", ""}});
    expectCuts([](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidueBracket(s); },
               {{"Smith, J. (In press). Title.", "Smith, J. (In press). Title.", ""},
                {"Smith, J. (2001", "Smith, J.", "(2001"}});
    expectCuts([](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidueQuote(s); },
               {{"Smith, John. \"Title.\" Journal", "Smith, John. \"Title.\" Journal", ""}});
    // Without a space after the period that ends the list the text stays whole.
    expectCuts(
        [](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidueByInitials(s); },
        {{"Smith, John <x>. Title:", "Smith, John <x>. Title:", ""}, {"Smith, John.Title", "Smith, John.Title", ""}});
}

TEST(OutputTemplateAuthorListSteps, RoleWordsAndEditions)
{
    struct EditorCase {
        const char* piece;
        bool isRole;
        const char* completed;
    };
    const EditorCase editorCases[] = {
        {" (Ed", true, " (Ed.)"},
        {" (Eds", true, " (Eds.)"},
        {", ed", true, ", ed."},
        {" ed", true, " ed"},
        {" J. 2nd ed. The Title", true, " J. 2nd ed. The Title"},
        {" 2nd ed", false, " 2nd ed"},
        {" (Series Ed", false, " (Series Ed"},
        {"series ed", false, "series ed"},
        {", series ed", true, ", series ed."},
        {" translated.", true, " translated."},
        {"(Ed)", true, "(Ed)"},
        {"(comp", true, "(comp.)"},
        {"Smith", false, "Smith"},
        // Any case, and beside letters outside ASCII.
        {"ED.", true, "ED."},
        {" TRANS", true, " TRANS"},
        {"(COMP", true, "(COMP.)"},
        // Up to four capitals without a period are initials ("Pulakos ED").
        {" ED", false, " ED"},
        {" Vale EDS", false, " Vale EDS"},
        {" COMP", false, " COMP"},
        {" Müller ed", true, " Müller ed."},
        {" Édouard", false, " Édouard"},
    };
    auto t = stepsUnderTest();
    for (const EditorCase& c : editorCases) {
        QString piece = u(c.piece);
        EXPECT_EQ(t->isEditor(piece), c.isRole) << c.piece;
        EXPECT_EQ(piece, u(c.completed)) << c.piece;
    }

    struct EditionCase {
        const char* text;
        const char* suffix;
        bool isEdition;
    };
    const EditionCase editionCases[] = {
        {"2nd ed", "ed", true},     {"(3rd ed.", "ed", true}, {"Rev. ed.", "ed", true},    {"enl. ed", "ed", true},
        {"New ed.", "ed", true},    {"in ed", "ed", true},    {"Smith, ed.", "ed", false}, {", ed", "ed", false},
        {"series ed", "ed", false}, {"ed.", "ed", false},     {"2nd ed", "eds", false},    {"2nd eds", "eds", false},
    };
    for (const EditionCase& c : editionCases)
        EXPECT_EQ(t->isEdition(u(c.text), u(c.suffix)), c.isEdition) << c.text << " / " << c.suffix;
}

TEST(OutputTemplateAuthorListSteps, ProcessEditorCutsAfterTheRolePiece)
{
    auto at = [](const char* separator) {
        return [separator](OutputTemplateAuthor& t, QString& s) { return t.processEditor(s, u(separator)); };
    };
    expectCuts(at("."), {
                            {"", "", ""},
                            {"Smith, J. (Ed.). The Title", "Smith, J. (Ed.)", "The Title"},
                            {"Smith, J., ed. The Title", "Smith, J., ed.", "The Title"},
                            {"Smith, J. (Ed.)", "Smith, J. (Ed.)", ""},
                            {"ed. Smith", "ed", "Smith"},
                            {"Smith, J. ed. The Title", "Smith, J. ed", "The Title"},
                            {"Smith, J. 2nd ed. The Title", "Smith, J. 2nd ed. The Title", "__UNINITIALIZED__"},
                            // A run of role pieces, joined without a doubled period.
                            {"Smith, J., ed., trans., The Title", "Smith, J., ed., trans.", ", The Title"},
                        });
    expectCuts(at(","), {
                            {"Smith, J., ed., trans., The Title", "Smith, J., ed., trans.", "The Title"},
                            {"Smith, J. 2nd ed.", "Smith, J", "2nd ed. "},
                            {"Smith, John", "Smith, John", "__UNINITIALIZED__"},
                        });
    // The editor step: "." first, "," on the marker.
    expectCuts([](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveResidueEditor(s); },
               {
                   {"Smith, J. 2nd ed.", "Smith, J", "2nd ed. "},
                   {"Smith, J. 2nd ed. The Title", "Smith, J. 2nd ed. The Title", ""},
               });
}

TEST(OutputTemplateAuthorListSteps, PeriodPositionTests)
{
    struct PositionCase {
        const char* text;
        qint32 index;
        bool initial, etAl, suffix;
    };
    const PositionCase cases[] = {
        {"Smith, J.K. Lee", 9, true, false, false},
        {"Smith, J.K. Lee", 11, true, false, false},
        {"Dr. Who", 3, true, false, false},
        {"St. Paul", 3, true, false, false},
        {"J.-P. Sartre", 5, true, false, false},
        {"Smith. Title", 6, false, false, false},
        {"Smith, Ph.D.", 12, true, false, false},
        {"Smith, Ph.D.", 10, false, false, false},
        {"Lee et al. Title", 10, false, true, false},
        {"Lee et al. and Roe et al.", 10, false, true, false},
        {"Lee et al. and Roe et al.", 25, false, false, false},
        {"John Smith Jr. Title", 14, false, false, true},
        {"Jr.", 3, false, false, false},
        {"Al Jr.", 6, false, false, true},
        {"Al SR.", 6, false, false, true},
        // One past the end: the suffix without its period.
        {"Al Jr", 6, false, false, true},
    };
    auto t = stepsUnderTest();
    for (const PositionCase& c : cases) {
        EXPECT_EQ(t->isAtInitialOrPostfixIndex(u(c.text), c.index), c.initial) << c.text << " @" << c.index;
        EXPECT_EQ(t->isAtEtAlIndex(u(c.text), c.index), c.etAl) << c.text << " @" << c.index;
        EXPECT_EQ(t->isAtSuffixIndex(u(c.text), c.index), c.suffix) << c.text << " @" << c.index;
    }
}

TEST(OutputTemplateAuthorListSteps, RoleTagsSetTheRoleFlags)
{
    struct TagCase {
        const char* typed;
        const char* left;
        bool compiler, editor, translator;
        bool separateEditors = false;
    };
    const TagCase cases[] = {
        {"Smith, John, ed.", "Smith, John", false, true, false},
        {"Jane Doe, comp. and trans.", "Jane Doe", true, false, true},
        {"Jane Doe, ed., trans.", "Jane Doe", false, true, true},
        {"Lee, Ann, trans. and ed.", "Lee, Ann", false, true, true},
        {"ed.", "ed.", false, true, false},
        {"John Smith Ed.", "John Smith Ed.", false, false, false},
        {"John Smith, ed", "John Smith, ed", false, false, false},
        {"John Smith (Eds.)", "John Smith", false, true, false},
        {"John Smith (ed.)", "John Smith ()", false, true, false},
        {"ed. John Smith", "ed. John Smith", false, false, false},
        {"A, ed., B, ed., C", "A, ed., B, ed., C", false, false, false},
        {"Smith (Ed.) Jones", "SmithJones", false, true, false},
        // Tags and the stray "and" are words of their own.
        {"Jones, Ted.", "Jones, Ted.", false, false, false},
        {"Ayn Rand ed.", "Ayn Rand", false, true, false},
        {"Lee, Ann (Series Ed.), Roe, Bob (Vol. Ed.), comp.", "Lee, Ann, Roe, Bob, comp.", false, true, false, true},
        {"", "", false, false, false},
    };
    for (const TagCase& c : cases) {
        auto t = stepsUnderTest();
        QString str = u(c.typed);
        t->parseAndRemoveAnthology(str);
        EXPECT_EQ(str, u(c.left)) << c.typed;
        EXPECT_EQ(t->anthology(AnthologyCompiler), c.compiler) << c.typed;
        EXPECT_EQ(t->anthology(AnthologyEditor), c.editor) << c.typed;
        EXPECT_EQ(t->anthology(AnthologyTranslator), c.translator) << c.typed;
        EXPECT_EQ(t->HasSeparateSeriesVolumeEditor(), c.separateEditors) << c.typed;
    }

    struct SeriesCase {
        const char* typed;
        bool both;
        const char* left;
    };
    const SeriesCase seriesCases[] = {
        {"Lee, Ann (Series Ed.), Roe, Bob (Vol. Ed.),", true, "Lee, Ann, Roe, Bob"},
        {"Lee, Ann (Series Ed.)", false, "Lee, Ann"},
        {"Lee, Ann (Series Ed.),", false, "Lee, Ann,"},
        {"Roe, Bob (Vol. Ed.),", false, "Roe, Bob"},
        {"Lee, Ann(Series Ed.)", false, "Lee, Ann(Series Ed.)"},
    };
    auto t = stepsUnderTest();
    for (const SeriesCase& c : seriesCases) {
        QString str = u(c.typed);
        EXPECT_EQ(t->parseSeparateSeriesAndVolumeEditors(str), c.both) << c.typed;
        EXPECT_EQ(str, u(c.left)) << c.typed;
    }
}

TEST(OutputTemplateAuthorListSteps, EtAlIsRemovedAndWhatFollowsOffered)
{
    struct EtAlCase {
        const char* typed;
        const char* left;
        bool parsedAnEtAl;
        const char* residue;
    };
    // No names in et al. (the style's count 0): the final name is marked.
    const EtAlCase cases[] = {
        {"Smith, J., et al.", "Smith, J.", true, ""},
        {"et al. Smith", "et al. Smith", false, ""},
        {"Smith et al", "Smith et al", false, ""},
        {"Smith et. al.", "Smith et. al.", false, ""},
        {"Smith et al. 2004", "Smith", true, "2004"},
        {"Smith et al., 2004", "Smith", true, "2004"},
        {"Smith, J., Jones, K., Lee, M., et al.", "Smith, J., Jones, K., & Lee, M.", true, ""},
        // A closing ", et al" without its period is the tag too.
        {"Smith, J., Jones, K., Lee, M., et al", "Smith, J., Jones, K., & Lee, M.", true, ""},
    };
    for (const EtAlCase& c : cases) {
        auto t = stepsUnderTest();
        QString str = u(c.typed);
        EXPECT_FALSE(t->parseAndRemoveEtAl(str)) << c.typed;
        EXPECT_EQ(str, u(c.left)) << c.typed;
        EXPECT_EQ(t->parsedAnEtAl(), c.parsedAnEtAl) << c.typed;
        EXPECT_EQ(t->residue(), u(c.residue)) << c.typed;
    }

    // A residue held already is kept.
    auto held = stepsUnderTest();
    held->setResidue(QStringLiteral("(2001). Title."));
    QString str = QStringLiteral("Smith et al. 2004");
    held->parseAndRemoveEtAl(str);
    EXPECT_EQ(held->residue(), QStringLiteral("(2001). Title."));

    // The marked list then loses its final name to the and-separator step.
    QString marked = QStringLiteral("Smith, J., Jones, K., & Lee, M.");
    EXPECT_EQ(held->parseAndRemoveAndSeparator(marked), QStringLiteral("Lee, M."));
}

TEST(OutputTemplateAuthorListSteps, FinalNameMarksAndSeparators)
{
    const std::pair<const char*, const char*> marks[] = {
        {"Smith, J., Jones, K., Lee, M.", "Smith, J., Jones, K., & Lee, M."},
        {"A, B, C", "A, & B, C"},
        {"Smith, J.", "Smith, J."},
        {"Smith, J., and Lee, M.", "Smith, J., and Lee, M."},
        {"Smith, J., & Lee, M.", "Smith, J., & Lee, M."},
        {"A, B, and", "A, B, and"},
        {"Smith", "Smith"},
    };
    auto t = stepsUnderTest();
    for (const auto& [typed, marked] : marks) {
        QString str = u(typed);
        t->insertAndForFinalAuthor(str);
        EXPECT_EQ(str, u(marked)) << typed;
    }

    expectCuts([](OutputTemplateAuthor& a, QString& s) { return a.parseAndRemoveAndSeparator(s); },
               {
                   {"Ann Lee and Bob Roe and Cy Poe", "Ann Lee", "Bob Roe and Cy Poe"},
                   {"Ann Lee & Bob Roe", "Ann Lee", "Bob Roe"},
                   {"Ann Lee&Bob Roe", "Ann Lee&Bob Roe", ""},
                   {"Ann Lee And Bob Roe", "Ann Lee And Bob Roe", ""},
                   {"Smith (Ed.) and Jones", "Smith (Ed.) and Jones", ""},
                   {"Smith J, Jones K, Lee M", "Smith J, Jones K", "Lee M"},
                   {"Smith J", "Smith J", ""},
                   {"Smith, John", "Smith, John", ""},
                   {"Smith, J.", "Smith, J.", ""},
                   {"Smith, J., & Jones, K.", "Smith, J.,", "Jones, K."},
                   {"", "", ""},
               });

    const std::pair<const char*, bool> amaNames[] = {
        // AMA runs up to four initials together ("Hoare CAR").
        {"Lee M", true},        {"Brown LK", true},    {"Brown LKM", true}, {"Brown LKMN", true},
        {"Brown LKMNO", false}, {"Brown L.K.", false}, {"J Smith", false},  {"John", false},
    };
    for (const auto& [name, isAma] : amaNames)
        EXPECT_EQ(t->handleAMAException(u(name)), isAma) << name;
}

TEST(OutputTemplateAuthorListSteps, ShortenedReferences)
{
    expectCuts([](OutputTemplateAuthor& t, QString& s) { return t.parseAndRemoveShortenedReference(s); },
               {
                   {"Smith et al., Short Title, 45.", "Short Title, 45.", "Smith"},
                   {"Smith and Jones, Short Title, 45.", "Short Title, 45.", "Smith and Jones"},
                   {"Smith & Jones", "", "Smith & Jones"},
                   {"van Buren and de Vries, Title", "Title", "van Buren and de Vries"},
                   {"Smith, Short Title, 45.", "Short Title, 45.", "Smith"},
                   {"Smith et al.", "et al.", "Smith"},
                   {"Ferdinand Smith, Title, 4.", "Title, 4.", "Ferdinand Smith"},
                   {"45.", "45.", ""},
                   {"pp. 45-46", "pp. 45-46", ""},
                   {"p. 45", "p. 45", ""},
                   {"Smith And Jones, Title", "And Jones, Title", "Smith"},
                   {"Smith and", "and", "Smith"},
                   {"Smith", "", "Smith"},
                   {"Smith and Mary Jones, Title", "Jones, Title", "Smith and Mary"},
               });
}

}  // namespace quillo::template_::author_list_steps_tests
