// The author template's object: the separators its options make and where
// the engine places them, the role tags, the clone onto the editor template,
// the public fields and the small helpers.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ModuleState.h"
#include "tests/support/AuthorOptions.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::errorOf;
using quillo::test::FakeErrorReport;
using quillo::test::moduleState;

namespace {

std::shared_ptr<OutputTemplateAuthor> initializedAuthorTemplate()
{
    auto t = std::make_shared<OutputTemplateAuthor>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    return t;
}

std::shared_ptr<OutputTemplateAuthor> authorTemplateWith(const reference::AuthorTemplateOptions& options)
{
    auto t = initializedAuthorTemplate();
    t->Reset(options);
    return t;
}

// Fills the engine's items with fixed texts, as the rendering will.
struct AuthorItems : IOutputTemplateImplementor {
    QMap<int, QString> texts;
    bool ToFormattedStringImpl(bool, QStringList& items, QList<IFormattedStringPtr>&, bool) override
    {
        for (auto it = texts.begin(); it != texts.end(); ++it)
            items[it.key()] = it.value();
        return false;
    }
};

// The engine's text for items filled with texts, in the normal or the
// shortened form (the template's own checking flags).
QString renderAuthorItems(OutputTemplateAuthor& t, QMap<int, QString> texts, bool shortened)
{
    AuthorItems items;
    items.texts = std::move(texts);
    return t.outputTemplate().toString(items, shortened, false, t.checkingArray(shortened));
}

}  // namespace

TEST(OutputTemplateAuthor, AndSeparatorIsNormalisedAndJoinsTheFinalName)
{
    struct Case {
        const char* andSeparator;
        const char* normalised;
        const char* twoNames;    // no comma between two names
        const char* threeNames;  // ANDSP before the final name
    };
    const Case cases[] = {
        {"and", " and ", "A and B", "A, B, and C"},
        {"&", " & ", "A & B", "A, B, & C"},
        {"", " ", "A B", "A, B, C"},
        {" and", " and", "A andB", "A, B, andC"},
        {"and ", " and  ", "A and  B", "A, B, and  C"},
    };
    for (const Case& c : cases) {
        auto options = test::turabianAuthorOptions();
        options.andSeparator = QString::fromUtf8(c.andSeparator);
        options.twoAuthorsIsOnlyCaseHaveNoComma = true;
        auto t = authorTemplateWith(options);
        EXPECT_EQ(moduleState(*t)["mAndSeparator"], QString::fromUtf8(c.normalised)) << c.andSeparator;
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {6, "B"}}, false), QString::fromUtf8(c.twoNames)) << c.andSeparator;
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {1, "B"}, {6, "C"}}, false), QString::fromUtf8(c.threeNames))
            << c.andSeparator;
    }
}

TEST(OutputTemplateAuthor, CommaOptionsChooseTheJoinBeforeTheFinalName)
{
    struct Case {
        bool twoNoComma, citationNoComma;
        const char *two, *twoShortened, *three, *threeShortened;
    };
    const Case cases[] = {
        {false, false, "A, and B", "A and B", "A, B, and C", "A, B and C"},
        {true, false, "A and B", "A and B", "A, B, and C", "A, B, and C"},
        {false, true, "A, and B", "A and B", "A, B, and C", "A, B, and C"},
        {true, true, "A and B", "A and B", "A, B, and C", "A, B, and C"},
    };
    for (const Case& c : cases) {
        auto options = test::turabianAuthorOptions();
        options.twoAuthorsIsOnlyCaseHaveNoComma = c.twoNoComma;
        options.twoAuthorsInCitationIsOnlyCaseHaveNoComma = c.citationNoComma;
        auto t = authorTemplateWith(options);
        const QString which = QStringLiteral("%1/%2").arg(c.twoNoComma).arg(c.citationNoComma);
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {6, "B"}}, false), QString::fromUtf8(c.two)) << qPrintable(which);
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {6, "B"}}, true), QString::fromUtf8(c.twoShortened))
            << qPrintable(which);
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {3, "B"}, {6, "C"}}, false), QString::fromUtf8(c.three))
            << qPrintable(which);
        EXPECT_EQ(renderAuthorItems(*t, {{0, "A"}, {3, "B"}, {6, "C"}}, true), QString::fromUtf8(c.threeShortened))
            << qPrintable(which);
    }
}

TEST(OutputTemplateAuthor, RowsPlaceEtAlRoleTagAndTheFirstItemsPrefix)
{
    auto options = test::turabianAuthorOptions();
    options.etAlSeparator = QStringLiteral(" ");
    options.editorSeparator = QStringLiteral(", ");
    auto t = authorTemplateWith(options);
    struct Case {
        QMap<int, QString> items;
        bool shortened;
        const char* text;
    };
    const Case cases[] = {
        {{{0, "Berg"}}, false, "Berg"},
        {{{0, "Berg"}}, true, "Berg"},
        {{{6, "Kale"}}, false, ", and Kale"},  // ANDSP
        {{{6, "Kale"}}, true, ", and Kale"},   // ANDS3: the citation option is on
        {{{8, "eds."}}, false, ", eds."},      // EDSEP
        {{{0, "Berg"}, {7, "et al."}}, false, "Berg et al."},
        {{{0, "Berg"}, {7, "et al."}, {8, "eds."}}, true, "Berg et al., eds."},
        {{{0, "Berg"}, {8, "ed."}}, false, "Berg, ed."},
        {{{0, "Berg"}, {1, "Kale"}, {2, "Wren"}, {3, "Holt"}, {4, "Dam"}, {5, "Vega"}, {6, "Lund"}, {8, "eds."}},
         false,
         "Berg, Kale, Wren, Holt, Dam, Vega, and Lund, eds."},
        {{{4, "Dam"}, {7, "et al."}}, false, "Dam et al."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renderAuthorItems(*t, c.items, c.shortened), QString::fromUtf8(c.text)) << c.text;

    // Items 0 to 6 have a normal and a shortened row of 10 - i entries;
    // 7 and 8 one row. Notes and bibliographies share them, but for the
    // first name followed by the final one: a note writes the first name in
    // natural order, so two names take no comma there.
    for (int i = 0; i <= 8; ++i) {
        const OutputTemplate::ItemRecord& item = t->outputTemplate().item(i);
        EXPECT_EQ(item.bibliographySeparators.size(), 10 - i) << i;
        QStringList noteRow = item.bibliographySeparators;
        if (i == 0)
            noteRow[6] = QStringLiteral(" and ");
        EXPECT_EQ(item.footnoteSeparators, noteRow) << i;
        EXPECT_EQ(item.checkFootnoteSeparators, item.checkBibliographySeparators) << i;
        EXPECT_EQ(item.checkBibliographySeparators.size(), i <= 6 ? 10 - i : 0) << i;
        EXPECT_FALSE(item.isFormatted) << i;
    }
    EXPECT_EQ(t->outputTemplate().item(7).bibliographySeparators, (QStringList{"", ", ", ""}));
    EXPECT_EQ(t->outputTemplate().item(8).bibliographySeparators, (QStringList{", ", ""}));

    // A style whose notes reverse the first name keeps the comma there too,
    // also when the flag is switched after Reset (as the citation template
    // does around its own rendering), and switching back drops it again.
    const QStringList withComma = t->outputTemplate().item(0).bibliographySeparators;
    t->setReverseFirstOnFootnote(true);
    EXPECT_EQ(t->outputTemplate().item(0).footnoteSeparators, withComma);
    t->setReverseFirstOnFootnote(false);
    EXPECT_EQ(t->outputTemplate().item(0).footnoteSeparators.at(6), QStringLiteral(" and "));
    options.ReverseFirstOnFootnote = true;
    EXPECT_EQ(authorTemplateWith(options)->outputTemplate().item(0).footnoteSeparators, withComma);
}

TEST(OutputTemplateAuthor, EditorTagsGiveSingularAndPluralForms)
{
    struct Case {
        const char* editorTags;
        QStringList singular, plural;
        const char* joined;
    };
    const Case cases[] = {
        {"comp.,ed.,trans.", {"comp.", "ed.", "trans."}, {"comps.", "eds.", "trans."}, "comp.,ed.,trans."},
        {"(Comp.),(Ed.),(Trans.)",
         {"(Comp.)", "(Ed.)", "(Trans.)"},
         {"(Comps.)", "(Eds.)", "(Trans.)"},
         "(Comp.),(Ed.),(Trans.)"},
        // Not trimmed: the spaces after the commas stay.
        {"comp., ed., trans.", {"comp.", " ed.", " trans."}, {"comps.", " eds.", " trans."}, "comp., ed., trans."},
        // Pieces after the third are ignored.
        {"comp.,ed.,trans.,xyz", {"comp.", "ed.", "trans."}, {"comps.", "eds.", "trans."}, "comp.,ed.,trans."},
    };
    for (const Case& c : cases) {
        auto options = test::turabianAuthorOptions();
        options.editorTags = QString::fromUtf8(c.editorTags);
        auto t = authorTemplateWith(options);
        const auto state = moduleState(*t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(state[QStringLiteral("mEditorTagsSingular(%1)").arg(i)], c.singular[i]) << c.editorTags;
            EXPECT_EQ(state[QStringLiteral("mEditorTagsPlural(%1)").arg(i)], c.plural[i]) << c.editorTags;
        }
        EXPECT_EQ(t->getEditorTags(), QString::fromUtf8(c.joined));
    }
}

TEST(OutputTemplateAuthor, GenerateTagInsertsThePluralSBeforeTheFirstPeriod)
{
    auto t = initializedAuthorTemplate();
    struct Case {
        const char* tag;
        bool plural;
        const char* result;
    };
    const Case cases[] = {
        {"ed.", false, "ed."},      {"ed.", true, "eds."},     {"comp.", true, "comps."},
        {"trans.", true, "trans."}, {"(Ed.)", true, "(Eds.)"}, {"(Trans.)", true, "(Trans.)"},
        {"ed.a.", true, "eds.a."},  {".ed", true, ".ed"},      {"ed", false, "ed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t->generateTag(QString::fromUtf8(c.tag), c.plural), QString::fromUtf8(c.result)) << c.tag;

    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(t->generateTag(QStringLiteral("ed"), true), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 5);
}

TEST(OutputTemplateAuthor, BadEditorTagsAreReportedAndResetKeepsWhatItHadSetUp)
{
    struct Case {
        const char* editorTags;
        long error;
    };
    const Case cases[] = {{"comp.,ed.", 9}, {"comp.,ed,trans.", 5}, {"", 5}};
    for (const Case& c : cases) {
        auto t = authorTemplateWith(test::turabianAuthorOptions());
        const QStringList rowBefore = t->outputTemplate().item(0).bibliographySeparators;
        FakeErrorReport::Installation fake;
        fake->answers = {rirIgnoreLine};
        auto options = test::turabianAuthorOptions();
        options.supportAnonAndPseudoAuthors = false;
        options.editorTags = QString::fromUtf8(c.editorTags);
        options.andSeparator = QStringLiteral("&");
        t->Reset(options);
        ASSERT_EQ(fake->questions.size(), 1) << c.editorTags;
        EXPECT_EQ(fake->questions[0].number, c.error) << c.editorTags;
        EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("Reset")) << c.editorTags;
        const auto state = moduleState(*t);
        EXPECT_EQ(state["mSupportAnonAndPseudoAuthors"], QStringLiteral("False"));  // stored before the tags
        EXPECT_EQ(state["mAndSeparator"], QStringLiteral(" and "));                 // after them: kept
        EXPECT_EQ(t->outputTemplate().item(0).bibliographySeparators, rowBefore);
    }
}

TEST(OutputTemplateAuthor, CloneResetsTheEditorTemplateNotReversed)
{
    auto options = test::turabianAuthorOptions();
    options.editorTags = QStringLiteral("(Comp.),(Ed.),(Trans.)");
    options.ReverseFirstOnFootnote = true;
    options.reverseSecondaryAuthors = true;
    options.etAlInReferenceList = true;
    options.supportsSeparateSeriesVolumeEditor = true;
    options.numAuthorsToTriggerEtAlCitation = 3;
    options.numAuthorsInEtAl = 2;
    options.andSeparator = QStringLiteral("&");
    options.editorSeparator = QStringLiteral(" ");
    auto authors = authorTemplateWith(options);
    auto editors = authorTemplateWith(test::turabianAuthorOptions());
    for (bool twoEditorsNoComma : {true, false}) {
        authors->CloneForEditorsNotReversed(editors, twoEditorsNoComma);

        EXPECT_EQ(editors->getEditorTags(), QStringLiteral("(Comp.),(Ed.),(Trans.)"));
        EXPECT_FALSE(editors->ReverseFirstOnFootnote());
        EXPECT_TRUE(editors->supportsSeparateSeriesVolumeEditor());
        auto state = moduleState(*editors);
        EXPECT_EQ(state["mNumAuthorsToTriggerEtAl"], QStringLiteral("99"));
        EXPECT_EQ(state["mEtAlInReferenceList"], QStringLiteral("False"));
        EXPECT_EQ(state["mReverseSecondaryAuthors"], QStringLiteral("False"));
        EXPECT_EQ(state["mNumAuthorsToTriggerEtAlCitation"], QStringLiteral("3"));
        EXPECT_EQ(state["mNumAuthorsInEtAl"], QStringLiteral("2"));
        EXPECT_EQ(state["mAndSeparator"], QStringLiteral(" & "));  // normalised once only

        // Its rows are those of a Reset with the clone's values.
        auto expected = options;
        expected.ReverseFirstOnFootnote = false;
        expected.reverseSecondaryAuthors = false;
        expected.etAlInReferenceList = false;
        expected.numAuthorsToTriggerEtAl = 99;
        expected.twoAuthorsIsOnlyCaseHaveNoComma = twoEditorsNoComma;
        auto direct = authorTemplateWith(expected);
        for (int i = 0; i <= 8; ++i) {
            EXPECT_EQ(editors->outputTemplate().item(i).bibliographySeparators,
                      direct->outputTemplate().item(i).bibliographySeparators)
                << i;
            EXPECT_EQ(editors->outputTemplate().item(i).checkBibliographySeparators,
                      direct->outputTemplate().item(i).checkBibliographySeparators)
                << i;
        }
        EXPECT_EQ(renderAuthorItems(*editors, {{0, "A"}, {6, "B"}}, false),
                  twoEditorsNoComma ? QStringLiteral("A & B") : QStringLiteral("A, & B"));
    }

    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    authors->CloneForEditorsNotReversed(nullptr, false);
    authors->CloneForEditorsNotReversed(std::make_shared<FormattedString>(), false);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[1].number, 438);
}

TEST(OutputTemplateAuthor, ResetLeavesNamesParseStateAndFieldsOfTheEntryForm)
{
    auto t = authorTemplateWith(test::turabianAuthorOptions());
    QString name = QStringLiteral("Wren, Lena [Ada Holt]");
    t->parseAuthor(name, 0);
    t->setMoreThanSevenAuthors(true);
    t->setHasSeparateSeriesVolumeEditor(true);
    t->setResidue(QStringLiteral("rest"));
    const auto before = moduleState(*t);

    auto options = test::turabianAuthorOptions();
    options.ReverseFirstOnFootnote = true;
    options.supportsSeparateSeriesVolumeEditor = true;
    t->Reset(options);
    auto after = moduleState(*t);
    for (const char* kept : {"mAuthors(0).first", "mAuthors(0).last", "mNumAuthors", "mAnthologies(1)",
                             "mHasSeparateSeriesVolumeEditor", "AuthorType", "Pseudoname", "LastNameFirstForAuthor1",
                             "MoreThanSevenAuthors", "mResidue", "mParsedAnEtAl", "mPreviousStr"})
        EXPECT_EQ(after[kept], before[kept]) << kept;
    EXPECT_EQ(after["mAuthors(0).last"], QStringLiteral("Wren"));
    EXPECT_EQ(after["AuthorType"], QStringLiteral("2"));
    EXPECT_TRUE(t->ReverseFirstOnFootnote());
    EXPECT_TRUE(t->supportsSeparateSeriesVolumeEditor());
}

TEST(OutputTemplateAuthor, SeriesVolumeEditorFlagAndRoleFlags)
{
    auto t = initializedAuthorTemplate();
    EXPECT_FALSE(t->HasSeparateSeriesVolumeEditor());
    t->setHasSeparateSeriesVolumeEditor(true);
    EXPECT_TRUE(t->HasSeparateSeriesVolumeEditor());
    EXPECT_TRUE(t->anthology(reference::AnthologyEditor));
    EXPECT_FALSE(t->anthology(reference::AnthologyCompiler));
    t->setHasSeparateSeriesVolumeEditor(false);
    EXPECT_FALSE(t->HasSeparateSeriesVolumeEditor());
    EXPECT_TRUE(t->anthology(reference::AnthologyEditor));  // false leaves the role flag

    t->setHasSeparateSeriesVolumeEditor(true);
    t->ClearAuthors();
    EXPECT_FALSE(t->anthology(reference::AnthologyEditor));
    EXPECT_TRUE(t->HasSeparateSeriesVolumeEditor());  // not a role flag: ClearAuthors leaves it
}

TEST(OutputTemplateAuthor, CheckingArrayFlagsTheNameItemsOnly)
{
    auto t = initializedAuthorTemplate();
    EXPECT_EQ(t->checkingArray(true), (QList<bool>{true, true, true, true, true, true, true, false, false}));
    EXPECT_EQ(t->checkingArray(false), QList<bool>(9, false));
}

TEST(OutputTemplateAuthor, ClearAuthorsEmptiesEverySlotButKeepsTheCount)
{
    auto t = initializedAuthorTemplate();
    QString list = QStringLiteral("Berg, A., Kale, T., Lund, Tom, III");
    t->parseAndRemoveAuthor(list, 0, false);
    ASSERT_EQ(t->numAuthors(), 3);
    t->ClearAuthors();
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(t->author(i).first, QString()) << i;
        EXPECT_EQ(t->author(i).last, QString()) << i;
        EXPECT_EQ(t->author(i).postFix, QString()) << i;
    }
    EXPECT_EQ(t->numAuthors(), 3);
    EXPECT_EQ(errorOf([&] { t->author(11); }), 9);

    EXPECT_TRUE(t->isEmptyArrayAuthor(AuthorArray()));
    EXPECT_FALSE(t->isEmptyArrayAuthor(AuthorArray(0, 6)));  // empty slots are still a list
}

TEST(OutputTemplateAuthor, ResidueKeepsTheFirstNonEmptyValue)
{
    auto t = initializedAuthorTemplate();
    t->setResidue(QString());
    t->setResidue(QStringLiteral("Kale, T."));
    t->setResidue(QStringLiteral("Wren, L."));
    EXPECT_EQ(moduleState(*t)["mResidue"], QStringLiteral("Kale, T."));
}

TEST(OutputTemplateAuthor, PublicFieldsReadBackAndMinMaxCompareTwoNumbers)
{
    auto t = initializedAuthorTemplate();
    t->setAuthorType(reference::kPseudonym);
    t->setPseudoname(QStringLiteral("Ada Holt"));
    t->setLastNameFirstForAuthor1(true);
    t->setMoreThanSevenAuthors(true);
    t->setReverseFirstOnFootnote(true);
    t->setSupportsSeparateSeriesVolumeEditor(true);
    EXPECT_EQ(t->AuthorType(), 2);
    EXPECT_EQ(t->Pseudoname(), QStringLiteral("Ada Holt"));
    EXPECT_TRUE(t->LastNameFirstForAuthor1());
    EXPECT_TRUE(t->MoreThanSevenAuthors());
    EXPECT_TRUE(t->ReverseFirstOnFootnote());
    EXPECT_TRUE(t->supportsSeparateSeriesVolumeEditor());

    EXPECT_EQ(t->Min(3, -1), -1);
    EXPECT_EQ(t->Min(-1, 3), -1);
    EXPECT_EQ(t->max(3, -1), 3);
    EXPECT_EQ(t->max(-1, 3), 3);

    // Reached as the style libraries reach it.
    std::shared_ptr<reference::IOutputTemplateAuthor> asStyleSees = t;  // styles::IOutputTemplateAuthor
    asStyleSees->Reset(test::turabianAuthorOptions());
    EXPECT_EQ(t->getEditorTags(), QStringLiteral("comp.,ed.,trans."));
}
