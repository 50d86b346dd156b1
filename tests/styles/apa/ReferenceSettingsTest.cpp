// APA's reference settings on the real formatter settings and part
// templates, set up as the entry class does it (ReferenceBuilder of the
// reference work): the switches, every option read back from the templates,
// the derived templates, the citation template of each kind's arguments,
// renderings that show the options at work, and the reference work itself.
#include "ApaFixture.h"

#include "references/FormattedString.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "tests/support/KindRecords.h"
#include "styles/apa/Reference.h"
#include "styles/apa/References.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaReferenceSettings : ApaFixture {
    TestController controller{kReferenceWork};
    std::shared_ptr<reference::KwRefFormatterSettings> settings = controller.currentModel->settings;
    ObjectPtr built;

    void SetUp() override
    {
        ApaFixture::SetUp();
        built = style->ReferenceBuilder(2, settings);
    }

    QMap<QString, QString> stateOf(const ObjectPtr& templ)
    {
        auto object = std::dynamic_pointer_cast<ModuleVariables>(templ);
        EXPECT_TRUE(object);
        return object ? moduleState(*object) : QMap<QString, QString>{};
    }
    QMap<QString, QString> stateOf(qint16 index) { return stateOf(settings->OutputTemplates(index)); }
    QString format(qint16 index, const QString& text)
    {
        QString str = text;
        return settings->formatStr(index, str, false, QString(), false);
    }
    std::pair<qint32, QString> pane(bool isFootnote, const QString& outputType)
    {
        reference::FormattedString out;
        out.Reset();
        const qint32 answer = settings->disablePane(out, isFootnote, nullptr, outputType);
        return {answer, out.toString()};
    }
};

}  // namespace

TEST_F(ApaReferenceSettings, SwitchesAndTheOptionsTheTemplatesKeep)
{
    EXPECT_FALSE(settings->isSeasonFirst());
    EXPECT_EQ(settings->journalFormat(), QStringLiteral("yyyy"));
    EXPECT_EQ(settings->tooltipTextJournal(), QStringLiteral("Format: 1944"));
    EXPECT_EQ(settings->tooltipTextPeriodical(), QStringLiteral("Format: 1944, June 6 or 1993, Spring"));
    EXPECT_TRUE(settings->alwaysEnableVolume());
    EXPECT_TRUE(settings->alwaysEnableNumber());
    EXPECT_FALSE(settings->useSeries());
    EXPECT_EQ(settings->sameAuthorPrefixInReferenceList(), QStringLiteral("__UNINITIALIZED__"));
    EXPECT_TRUE(settings->twoEditorsIsOnlyCaseHaveNoComma());
    EXPECT_EQ(settings->publishDateFormat(), QStringLiteral("yyyy, mmmm d"));

    // Option by option, as each template keeps it (template index, name, value).
    const struct {
        qint16 index;
        const char* name;
        QString value;
    } options[] = {
        {0, "mSupportAnonAndPseudoAuthors", "False"},
        {0, "mEditorTagsSingular(0)", "(Comp.)"},
        {0, "mEditorTagsSingular(1)", "(Ed.)"},
        {0, "mEditorTagsSingular(2)", "(Trans.)"},
        {0, "mAndSeparator", " & "},
        {0, "mTwoAuthorsInCitationIsOnlyCaseHaveNoComma", "True"},
        {0, "ReverseFirstOnFootnote", "True"},
        {0, "mReverseSecondaryAuthors", "True"},
        {0, "mReversedAuthorUsesComma", "True"},
        {0, "mNumAuthorsToTriggerEtAl", "99"},
        {0, "mNumAuthorsToTriggerEtAlCitation", "6"},
        {0, "mNumAuthorsToTriggerEtAlMinimalString", "3"},
        {0, "mNumAuthorsInEtAl", "6"},
        {0, "mNumAuthorsInEtAlMinimalString", "1"},
        {0, "mEtAlInReferenceList", "True"},
        {0, "mEtAlSeparator", ", "},
        {0, "mEditorSeparator", " "},
        {0, "mInitialsOnly", "True"},
        {0, "mInitialsUsePeriods", "True"},
        {0, "mForceAndBetweenGroupAuthors", "False"},
        {0, "supportsSeparateSeriesVolumeEditor", "True"},
        {1, "mFontType", "1"},  // italic
        {1, "mSquareBracketsForTranslation", "True"},
        {1, "mSentenceCapitalization", "True"},
        {1, "mCapitalizeHyphenatedWord", "False"},
        {1, "mBookAndArticleRule",
         "In titles of books and articles in reference lists, capitalize only the first word, the first word after a "
         "colon or dash, and proper nouns.  Do not capitalize the second word of a hyphenated compound. (APA 4.15)"},
        {1, "mSupportPeriodicalTypes", "False"},
        {1, "mSupportBookTypes", "True"},
        {4, "mSupportAdvancedOptions", "True"},
        {4, "mPublisherUnknown", "n.p."},
        {4, "mRepeatLocationIfInPublisherName", "False"},
        {4, "mExpandAbbreviations", "False"},
        {4, "mShortenUniversityAndPress", "False"},
        {5, "mCirca", "ca."},
        {5, "mNoDate", "n.d."},
        {6, "mShortenedPage", "False"},
        {6, "mSupportsDOI", "True"},
        {6, "mSupportsNotes", "False"},
        {6, "mUsePagePrefixInCitations", "True"},
        {7, "mYearFirst", "True"},
        {7, "mYearPrefix", "Original work published"},
        {7, "mNewTag", "New"},
        {7, "mEnlargedTag", "Enl."},
        {7, "mRevisedTag", "Rev."},
        {7, "mShortenedNumericSuffix", "False"},
        {7, "EdHasPeriod", "True"},
        {7, "SupportReprint", "True"},
        {7, "SupportReprintTitleAndPage", "True"},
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

    // Template 3 carries the title options; template 8 the author options
    // with no name reversed and no "et al." in the list.
    EXPECT_EQ(stateOf(3), states[1]);
    QMap<QString, QString> editors = states[0];
    editors["ReverseFirstOnFootnote"] = "False";
    editors["mReverseSecondaryAuthors"] = "False";
    editors["mEtAlInReferenceList"] = "False";
    EXPECT_EQ(stateOf(8), editors);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceSettings, TheCitationTemplateOfEachKindsArguments)
{
    TestController emailController{kEmail};
    const QString emailKey =
        QStringLiteral("EmailListArchived=False||EmailPersonalCommunicationOption=True||EmailListOnline=");
    const struct {
        const char* kind;
        std::shared_ptr<reference::KwRefFormatterSettings> settings;
        QString emailKey;
        bool useWebsite;
    } cases[] = {
        {"book, periodical, reference work", settings, {}, false},
        {"web page", settings, {}, true},
        {"e-mail message", emailController.currentModel->settings, emailKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        apa::FormatterImplementation::InitializeCitationTemplate(c.settings->CitationOutputTemplate(), c.emailKey,
                                                                 c.useWebsite);
        const QMap<QString, QString> state = stateOf(c.settings->CitationOutputTemplate());
        EXPECT_EQ(state.value("mUseAuthorOrPeriodicalTitle"), "True");
        EXPECT_EQ(state.value("mUseTitle"), "False");
        EXPECT_EQ(state.value("mTitleIsQuoted"), "False");
        EXPECT_EQ(state.value("mUseNoDate"), "True");  // "(Collins, n.d.)"
        EXPECT_EQ(state.value("mVolPrefix"), "");
        EXPECT_EQ(state.value("mJournalCentric"), "False");
        EXPECT_EQ(state.value("mUseWebsiteWhenNoAuthorAndDate"), c.useWebsite ? "True" : "False");
        EXPECT_EQ(state.value("mUseEmailKey").isEmpty(), c.emailKey.isEmpty());
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceSettings, RenderingsShowTheOptionsAtWork)
{
    auto author = std::dynamic_pointer_cast<reference::IAuthorTemplate>(settings->OutputTemplates(0));
    ASSERT_TRUE(author);
    auto listed = [&](const QString& names) {
        QString text = names;
        author->Parse(text, QString(), false);
        return author->toString(false, false, false);
    };
    // The reference list: surname first with initials and periods, a comma
    // before "&" even after the first of two, and no "et al." however many.
    const struct {
        const char* names;
        const char* shown;
    } cases[] = {
        {"John Smith and Kate Jones", "Smith, J., & Jones, K."},
        {"Ann Lee, Bob Marsh, and Carl Ortiz", "Lee, A., Marsh, B., & Ortiz, C."},
        {"Ann Lee, Bob Marsh, Carl Ortiz, Dana Pike, Eve Quinn, Fay Roth, and Gil Shaw",
         "Lee, A., Marsh, B., Ortiz, C., Pike, D., Quinn, E., Roth, F., & Shaw, G."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(QString::fromLatin1(c.names)), QString::fromLatin1(c.shown)) << c.names;

    // An unknown and an approximate year.
    EXPECT_EQ(format(5, QStringLiteral("date unknown")), QStringLiteral("n.d."));
    EXPECT_EQ(format(5, QStringLiteral("ca. 1850")), QStringLiteral("ca. 1850"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceSettings, CitationsOfABookRecord)
{
    // A book's settings made by the style, installed as the controller the
    // templates read the record through.
    InstalledController installed(kBook);
    auto bookSettings = installed.controller->currentModel->settings;
    apa::FormatterImplementation::getKwRefMetaData(bookSettings);
    apa::FormatterImplementation::InitializeCitationTemplate(bookSettings->CitationOutputTemplate(), QString(), false);
    auto citation = bookSettings->CitationOutputTemplate();
    ASSERT_TRUE(citation);
    const struct {
        const char* author;
        const char* page;
        const char* cited;
    } cases[] = {
        {"Smith, John", "", "(Smith, 2005)"},
        {"Smith, John", "23", "(Smith, 2005, p. 23)"},
        {"Smith, John and Jones, Kate", "", "(Smith & Jones, 2005)"},
        // Six or more: the first and "et al.", no comma between them (APA 6,
        // 6.12: "(Kisangau et al., 2006)").
        {"Lee, Ann, Marsh, Bob, Ortiz, Carl, Pike, Dana, Quinn, Eve, and Roth, Fay", "", "(Lee et al., 2005)"},
    };
    for (const auto& c : cases) {
        auto record = kindRecord(kBook, installed.controller);
        record->setAuthor(QString::fromLatin1(c.author));
        record->setTitle(QStringLiteral("Harbors"));
        record->setYear(QStringLiteral("2005"));
        record->setPage(QString::fromLatin1(c.page));
        EXPECT_EQ(citation->toString(record.get(), false, false), QString::fromLatin1(c.cited)) << c.author;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceSettings, TheReferenceWorkIsUnsupportedAndSaysWhyOnBothPanes)
{
    auto work = std::dynamic_pointer_cast<apa::Reference>(built);
    ASSERT_TRUE(work);
    EXPECT_FALSE(settings->supported());
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    const QString shown = QString::fromUtf8("\u201CReference Works are treated like books.  Use the \"Book\" template "
                                            "instead.\u201D (APA 7.02, example 27)");
    for (bool isFootnote : {true, false}) {
        for (const char* outputType : {"citation", "footnote", "endnote"}) {
            SCOPED_TRACE(testing::Message() << isFootnote << " " << outputType);
            EXPECT_EQ(pane(isFootnote, QString::fromLatin1(outputType)), (std::pair<qint32, QString>{0, shown}));
        }
    }
    EXPECT_TRUE(settings->disableKeys()[0].isEmpty());
    EXPECT_TRUE(settings->disableKeys()[1].isEmpty());

    // Nothing found, parsed or rendered, whatever the input.
    for (const QString& text : {QString(), QStringLiteral("Atlas of Harbors, s.v. \"Pier\" (2005)")}) {
        QString str = text, decorated = QStringLiteral("d"), subTitle = QStringLiteral("s"), title = text;
        EXPECT_FALSE(work->IsFootnoteEntry(text, text));
        EXPECT_EQ(work->FindTitleImpl(str, true, decorated, subTitle), QString());
        EXPECT_EQ(str, text);
        EXPECT_EQ(decorated, QStringLiteral("d"));
        EXPECT_EQ(subTitle, QStringLiteral("s"));
        EXPECT_EQ(work->extractPageNumberFromFootnote(str), QString());
        work->parseEntry(str, title, false);
        EXPECT_EQ(str, text);
        EXPECT_EQ(title, text);
        QStringList items = {QStringLiteral("kept")};
        QList<reference::IFormattedStringPtr> formatted;
        EXPECT_FALSE(work->ToFormattedStringImpl(false, items, formatted, false));
        EXPECT_EQ(items, QStringList{QStringLiteral("kept")});
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}
