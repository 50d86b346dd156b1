// MLA's reference settings on the real formatter settings and part
// templates of a book: the switches, every option read back from the
// templates, and renderings that show them at work.
#include "MlaFixture.h"

#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IPageTemplate.h"
#include "styles/mla/References.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct MlaReferenceSettings : MlaFixture {
    TestController controller{kBook};
    std::shared_ptr<reference::KwRefFormatterSettings> settings = controller.currentModel->settings;

    void SetUp() override
    {
        MlaFixture::SetUp();
        mla::FormatterImplementation::getKwRefMetaData(settings);
    }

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
};

}  // namespace

TEST_F(MlaReferenceSettings, SwitchesAndTheOptionsTheTemplatesKeep)
{
    EXPECT_TRUE(settings->isSeasonFirst());
    EXPECT_EQ(settings->sameAuthorPrefixInReferenceList(), QStringLiteral("---"));
    // Option by option, as each template keeps it (template index, name, value).
    const struct {
        qint16 index;
        const char* name;
        QString value;
    } options[] = {
        {0, "mSupportAnonAndPseudoAuthors", "True"},
        {0, "mEditorTagsSingular(0)", "comp."},
        {0, "mEditorTagsSingular(1)", "ed."},
        {0, "mEditorTagsSingular(2)", "trans."},
        {0, "mAndSeparator", " and "},
        {0, "mTwoAuthorsInCitationIsOnlyCaseHaveNoComma", "True"},
        {0, "ReverseFirstOnFootnote", "False"},
        {0, "mReverseSecondaryAuthors", "False"},
        {0, "mReversedAuthorUsesComma", "True"},
        {0, "mNumAuthorsToTriggerEtAl", "4"},
        {0, "mNumAuthorsToTriggerEtAlCitation", "4"},
        {0, "mNumAuthorsToTriggerEtAlMinimalString", "4"},
        {0, "mNumAuthorsInEtAl", "1"},
        {0, "mNumAuthorsInEtAlMinimalString", "1"},
        {0, "mEtAlInReferenceList", "True"},
        {0, "mEtAlSeparator", ", "},
        {0, "mEditorSeparator", ", "},
        {0, "mInitialsOnly", "False"},
        {0, "mInitialsUsePeriods", "True"},
        {0, "mForceAndBetweenGroupAuthors", "False"},
        {0, "supportsSeparateSeriesVolumeEditor", "False"},
        {1, "mFontType", "1"},  // italic
        {1, "mSquareBracketsForTranslation", "True"},
        {1, "mSentenceCapitalization", "False"},
        {1, "mCapitalizeHyphenatedWord", "True"},
        {1, "mBookAndArticleRule",
         "In a title or a subtitle, capitalize the first word, the last word, and all principal words, including "
         "those that follow hyphens in compound terms. (MLA 3.6.1)"},
        {1, "mSupportPeriodicalTypes", "False"},
        {1, "mSupportBookTypes", "False"},
        {4, "mSupportAdvancedOptions", "False"},
        {4, "mRepeatLocationIfInPublisherName", "True"},
        {4, "mExpandAbbreviations", "False"},
        {4, "mShortenUniversityAndPress", "True"},
        {5, "mCirca", "c."},
        {6, "mShortenedPage", "True"},
        {6, "mSupportsDOI", "False"},
        {6, "mSupportsNotes", "False"},
        {6, "mUsePagePrefixInCitations", "False"},
        {7, "mYearFirst", "True"},
        {7, "mYearPrefix", ""},
        {7, "mNewTag", "New"},
        {7, "mEnlargedTag", "Enlarged"},
        {7, "mRevisedTag", "Rev."},
        {7, "mShortenedNumericSuffix", "False"},
        {7, "EdHasPeriod", "True"},
        {7, "SupportReprint", "True"},
        {7, "SupportReprintTitleAndPage", "True"},
        {9, "mTitleFontType", "1"},
        {9, "mPrefixedVols", "False"},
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

    // A second call gives the same options.
    mla::FormatterImplementation::getKwRefMetaData(settings);
    for (qint16 i : {0, 1, 4, 5, 6, 7, 9, 10})
        EXPECT_EQ(stateOf(i), states[i]) << i;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(MlaReferenceSettings, RenderingsShowTheOptionsAtWork)
{
    auto author = std::dynamic_pointer_cast<reference::IAuthorTemplate>(settings->OutputTemplates(0));
    ASSERT_TRUE(author);
    auto authorsOf = [&](const QString& names) {
        QString text = names;
        author->Parse(text, QString(), false);
        // works cited, citation, minimal string
        return QStringList{author->toString(false, false, false), author->toString(false, false, false, true),
                           author->toString(false, false, true)};
    };
    const QStringList four = authorsOf(QStringLiteral("Ann Lee, Bob Marsh, Carl Ortiz, and Dana Pike"));
    for (const QString& s : four) {
        EXPECT_TRUE(s.contains(QStringLiteral("et al."))) << s.toStdString();
        EXPECT_FALSE(s.contains(QStringLiteral("Marsh"))) << s.toStdString();
    }
    EXPECT_EQ(four[0], QStringLiteral("Lee, Ann, et al."));
    const QStringList three = authorsOf(QStringLiteral("Ann Lee, Bob Marsh, and Carl Ortiz"));
    for (const QString& s : three) {
        EXPECT_FALSE(s.contains(QStringLiteral("et al."))) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Ortiz"))) << s.toStdString();
    }
    EXPECT_EQ(three[0], QStringLiteral("Lee, Ann, Bob Marsh, and Carl Ortiz"));

    // Shortened page ranges, chapters read back as chapters, "c." for circa.
    EXPECT_EQ(format(6, QStringLiteral("321-328")), QStringLiteral("321-28"));
    EXPECT_EQ(format(6, QStringLiteral("chap. 3")), QStringLiteral("chap. 3"));
    auto page = std::dynamic_pointer_cast<reference::IPageTemplate>(settings->OutputTemplates(6));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageType(), reference::PAGE_CHAPTER);
    EXPECT_EQ(format(6, QStringLiteral("pars. 4-9")), QStringLiteral("pars. 4-9"));
    EXPECT_EQ(format(5, QStringLiteral("[ca.1990]")), QStringLiteral("[c. 1990]"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}
