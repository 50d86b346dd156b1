// AMA's shared reference settings on the real formatter settings and part
// templates of a book: the refusal of the note form, the switches, every
// option read back from the templates, and renderings that show them at
// work.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IPageTemplate.h"
#include "styles/ama/References.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct AmaReferenceSettings : AmaFixture {
    TestController controller{kBook};
    std::shared_ptr<reference::KwRefFormatterSettings> settings = controller.currentModel->settings;

    QMap<QString, QString> stateOf(qint16 index)
    {
        auto object = std::dynamic_pointer_cast<ModuleVariables>(settings->OutputTemplates(index));
        EXPECT_TRUE(object) << index;
        return object ? moduleState(*object) : QMap<QString, QString>{};
    }
    QString format(qint16 index, const QString& text)
    {
        QString str = text;
        return settings->formatStr(index, str, false, QString(), false);
    }
    // The pane's answer and what it shows instead of the rendering.
    std::pair<qint32, QString> pane(bool isFootnote)
    {
        reference::FormattedString out;
        out.Reset();
        const qint32 answer = settings->disablePane(out, isFootnote, nullptr, QStringLiteral("numbered reference"));
        return {answer, out.toString()};
    }
};

}  // namespace

TEST_F(AmaReferenceSettings, TheNoteFormIsRefusedWhateverTheOutputTypeAndTheListIsNot)
{
    EXPECT_EQ(pane(true).first, 1) << "no rule before the style's";
    ama::FormatterImplementation::InitializeFormatterSettings(settings);
    const auto [note, shown] = pane(true);
    EXPECT_EQ(note, 0);
    EXPECT_EQ(shown, QString::fromUtf8("\u201CReferences should be listed in numerical order at the end of the "
                                       "manuscript...\u201D (AMA 3.2)"));
    reference::FormattedString other;
    other.Reset();
    EXPECT_EQ(settings->disablePane(other, true, nullptr, QStringLiteral("citation")), 0);
    EXPECT_EQ(pane(false), (std::pair<qint32, QString>{1, QString()}));
    EXPECT_TRUE(settings->disableKeys()[0].isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaReferenceSettings, SwitchesAndTheOptionsTheTemplatesKeep)
{
    // Values other than the ones the style sets, so that each is seen set.
    settings->setIsSeasonFirst(true);
    settings->setUseSeries(true);
    ama::FormatterImplementation::getKwRefMetaData(settings);

    EXPECT_FALSE(settings->isSeasonFirst());
    EXPECT_EQ(settings->journalFormat(), QStringLiteral("yyyy"));
    EXPECT_EQ(settings->tooltipTextJournal(), QStringLiteral("Format: 1944"));
    EXPECT_EQ(settings->tooltipTextPeriodical(), QStringLiteral("Format: 1944, June 6 or 1993, Spring"));
    EXPECT_TRUE(settings->alwaysEnableVolume());
    EXPECT_FALSE(settings->useSeries());
    EXPECT_EQ(settings->sameAuthorPrefixInReferenceList(), QStringLiteral("__UNINITIALIZED__"));

    // Option by option, as each template keeps it (template index, name, value).
    const struct {
        qint16 index;
        const char* name;
        QString value;
    } options[] = {
        {0, "mSupportAnonAndPseudoAuthors", "False"},
        {0, "mEditorTagsSingular(0)", "comp."},
        {0, "mEditorTagsSingular(1)", "ed."},
        {0, "mEditorTagsSingular(2)", "trans."},
        {0, "mTwoAuthorsInCitationIsOnlyCaseHaveNoComma", "False"},
        {0, "ReverseFirstOnFootnote", "True"},
        {0, "mReverseSecondaryAuthors", "True"},
        {0, "mReversedAuthorUsesComma", "False"},
        {0, "mNumAuthorsToTriggerEtAl", "7"},
        {0, "mNumAuthorsToTriggerEtAlCitation", "7"},
        {0, "mNumAuthorsToTriggerEtAlMinimalString", "7"},
        {0, "mNumAuthorsInEtAl", "3"},
        {0, "mNumAuthorsInEtAlMinimalString", "3"},
        {0, "mEtAlInReferenceList", "True"},
        {0, "mEtAlSeparator", ", "},
        {0, "mEditorSeparator", ", "},
        {0, "mInitialsOnly", "True"},
        {0, "mInitialsUsePeriods", "False"},
        {0, "mForceAndBetweenGroupAuthors", "True"},
        {0, "supportsSeparateSeriesVolumeEditor", "False"},
        {1, "mFontType", "1"},  // italic
        {1, "mSquareBracketsForTranslation", "True"},
        {1, "mSentenceCapitalization", "True"},
        {1, "mCapitalizeHyphenatedWord", "False"},
        {1, "mBookAndArticleRule",
         "In English-language titles, capitalize only (1) the first letter of the first word, (2) proper names, and "
         "(3) abbreviations that are ordinarily capitalized (eg, DNA, EEG, VDRL). (AMA 3.9.1)"},
        {1, "mSupportPeriodicalTypes", "False"},
        {1, "mSupportBookTypes", "False"},
        {4, "mSupportAdvancedOptions", "False"},
        {4, "mRepeatLocationIfInPublisherName", "False"},
        {4, "mExpandAbbreviations", "False"},
        {4, "mShortenUniversityAndPress", "False"},
        {5, "mCirca", ""},
        {6, "mShortenedPage", "False"},
        {6, "mSupportsDOI", "True"},
        {6, "mSupportsNotes", "False"},
        {6, "mUsePagePrefixInCitations", "False"},
        {7, "mYearFirst", "False"},
        {7, "mYearPrefix", ""},
        {7, "mNewTag", "New"},
        {7, "mEnlargedTag", "Enl"},
        {7, "mRevisedTag", "Rev"},
        {7, "mShortenedNumericSuffix", "False"},
        {7, "EdHasPeriod", "False"},
        {7, "SupportReprint", "False"},
        {7, "SupportReprintTitleAndPage", "False"},
        {9, "mTitleFontType", "1"},
        {9, "mPrefixedVols", "True"},
        {10, "mUseDots", "False"},
        {10, "mShortenedNumericSuffix", "False"},
    };
    QMap<qint16, QMap<QString, QString>> states;
    for (qint16 i : {0, 1, 4, 5, 6, 7, 9, 10})
        states[i] = stateOf(i);
    for (const auto& o : options) {
        SCOPED_TRACE(std::to_string(o.index) + " " + o.name);
        ASSERT_TRUE(states[o.index].contains(QString::fromLatin1(o.name)));
        EXPECT_EQ(states[o.index].value(QString::fromLatin1(o.name)), o.value);
    }
    auto author = std::dynamic_pointer_cast<reference::IAuthorTemplate>(settings->OutputTemplates(0));
    ASSERT_TRUE(author);
    EXPECT_TRUE(author->ReverseFirstOnFootnote());

    // A second call gives the same options.
    ama::FormatterImplementation::getKwRefMetaData(settings);
    for (qint16 i : {0, 1, 4, 5, 6, 7, 9, 10})
        EXPECT_EQ(stateOf(i), states[i]) << i;
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaReferenceSettings, RenderingsShowTheOptionsAtWork)
{
    ama::FormatterImplementation::getKwRefMetaData(settings);
    auto author = std::dynamic_pointer_cast<reference::IAuthorTemplate>(settings->OutputTemplates(0));
    ASSERT_TRUE(author);
    auto authorsOf = [&](const QString& names, bool isFootnote) {
        QString text = names;
        author->Parse(text, QString(), isFootnote);
        return author->toString(isFootnote, false, false);
    };
    // Surname first and initials without periods for every author, no "and".
    EXPECT_EQ(authorsOf(QStringLiteral("John Smith and Kate Jones"), false), QStringLiteral("Smith J, Jones K"));
    EXPECT_EQ(authorsOf(QStringLiteral("John Smith and Kate Jones"), true), QStringLiteral("Smith J, Jones K"));
    // Six authors are listed in full, seven shorten to the first three.
    EXPECT_EQ(authorsOf(QStringLiteral("Ann Lee, Bob Marsh, Carl Ortiz, Dana Pike, Eve Quinn, and Fay Roth"), false),
              QStringLiteral("Lee A, Marsh B, Ortiz C, Pike D, Quinn E, Roth F"));
    EXPECT_EQ(authorsOf(QStringLiteral("Ann Lee, Bob Marsh, Carl Ortiz, Dana Pike, Eve Quinn, Fay Roth, and Gil Shaw"),
                        false),
              QStringLiteral("Lee A, Marsh B, Ortiz C, et al."));

    // Whole page ranges; chapters read back with the style's prefix.
    EXPECT_EQ(format(6, QStringLiteral("321-328")), QStringLiteral("321-328"));
    format(6, QStringLiteral("chap 3"));
    auto page = std::dynamic_pointer_cast<reference::IPageTemplate>(settings->OutputTemplates(6));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageType(), reference::PAGE_CHAPTER);
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}
