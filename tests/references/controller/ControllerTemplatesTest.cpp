// The controller's twelve default part templates, against a template
// factory whose templates record every Reset with its options.
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/PartTemplates.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

namespace {

// A part template of any type: records its Reset calls as text.
class ResetRecordingTemplate : public Object,
                               public IOutputTemplateAuthor,
                               public IOutputTemplateTitle,
                               public IOutputTemplatePublisher,
                               public IOutputTemplateYear,
                               public IOutputTemplatePage,
                               public IOutputTemplateEdition,
                               public IOutputTemplateMultiVol,
                               public IOutputTemplateSeries {
public:
    explicit ResetRecordingTemplate(qint16 type) : type(type) {}
    void Reset(const AuthorTemplateOptions& o) override
    {
        resets << QStringLiteral("author %1 %2 %3 %4%5 %6%7%8 %9")
                      .arg(o.supportAnonAndPseudoAuthors)
                      .arg(o.editorTags, o.andSeparator)
                      .arg(o.twoAuthorsIsOnlyCaseHaveNoComma)
                      .arg(o.twoAuthorsInCitationIsOnlyCaseHaveNoComma)
                      .arg(o.ReverseFirstOnFootnote)
                      .arg(o.reverseSecondaryAuthors)
                      .arg(o.reversedAuthorUsesComma)
                      .arg(QStringLiteral("%1 %2 %3 %4 %5 %6 [%7] [%8] %9")
                               .arg(o.numAuthorsToTriggerEtAl)
                               .arg(o.numAuthorsToTriggerEtAlCitation)
                               .arg(o.numAuthorsToTriggerEtAlMinimalString)
                               .arg(o.numAuthorsInEtAl)
                               .arg(o.numAuthorsInEtAlMinimalString)
                               .arg(o.etAlInReferenceList)
                               .arg(o.etAlSeparator, o.editorSeparator)
                               .arg(QStringLiteral("%1%2%3%4")
                                        .arg(o.initialsOnly)
                                        .arg(o.initialsUsePeriods)
                                        .arg(o.forceAndBetweenGroupAuthors)
                                        .arg(o.supportsSeparateSeriesVolumeEditor)));
    }
    void Reset(const TitleTemplateOptions& o) override
    {
        resets << QStringLiteral("title %1%2%3%4 %5%6 %7")
                      .arg(o.useItalicFont)
                      .arg(o.squareBracketsForTranslation)
                      .arg(o.sentenceCapitalization)
                      .arg(o.capitalizeHyphenatedWord)
                      .arg(o.SupportPeriodicalTypes)
                      .arg(o.supportBookTypes)
                      .arg(o.BookAndArticleRule);
    }
    void Reset(const PublisherTemplateOptions& o) override
    {
        resets << QStringLiteral("publisher %1%2%3%4%5")
                      .arg(o.useAdvancedOptions)
                      .arg(o.usePublisherUnknown)
                      .arg(o.repeatLocationIfInPublisherName)
                      .arg(o.expandAbbreviations)
                      .arg(o.shortenUniversityAndPress);
    }
    void Reset(const YearTemplateOptions& o) override
    {
        resets << QStringLiteral("year %1%2 [%3] %4%5")
                      .arg(o.supportForthcoming)
                      .arg(o.supportYearGuess)
                      .arg(o.circa)
                      .arg(o.supportYearForSure)
                      .arg(o.useDefaultNoDate);
    }
    void Reset(const PageTemplateOptions& o) override
    {
        resets << QStringLiteral("page %1%2%3%4%5 %6 %7 %8 %9")
                          .arg(o.shortenedPage)
                          .arg(o.supportsDOI)
                          .arg(o.supportsNotes)
                          .arg(o.usePagePrefix)
                          .arg(o.usePagePrefixInCitations)
                          .arg(o.chapterPrefix, o.chapterPluralPrefix, o.paraPrefix, o.paraPluralPrefix) +
                      QStringLiteral(" %1").arg(o.addDotToAdvancedPrefix);
    }
    void Reset(const EditionTemplateOptions& o) override
    {
        resets << QStringLiteral("edition %1 [%2] %3 %4 %5 %6%7%8%9")
                          .arg(o.yearFirst)
                          .arg(o.yearPrefix, o.newTag, o.enlargedTag, o.revisedTag)
                          .arg(o.shortenedNumericSuffix)
                          .arg(o.EdHasPeriod)
                          .arg(o.SupportReprint)
                          .arg(o.SupportReprintTitleAndPage) +
                      QStringLiteral("%1").arg(o.UseReprintedFromPrefix);
    }
    void Reset(const QString& SEPAR, const Array<bool>& series, const Array<bool>& multiVol, const QString& titlePrefix,
               qint16 titleFontType, const QString& numberPrefix, const QString& volumeFootnotePrefix,
               const QString& authorFootnotePrefix, const QString& authorBibliographyPrefix, bool prefixedVols) override
    {
        QString flags;
        for (const Array<bool>* a : {&series, &multiVol})
            for (qint32 i = a->lBound(); i <= a->uBound(); ++i)
                flags += (*a)(i) ? QLatin1Char('1') : QLatin1Char('0');
        resets << QStringLiteral("multivol [%1] %2 [%3] %4 %5 %6 %7 %8 %9")
                      .arg(SEPAR, flags, titlePrefix)
                      .arg(titleFontType)
                      .arg(numberPrefix, volumeFootnotePrefix, authorFootnotePrefix, authorBibliographyPrefix)
                      .arg(prefixedVols);
    }
    void Reset(bool useDots, bool shortenedNumericSuffix) override
    {
        resets << QStringLiteral("series %1%2").arg(useDots).arg(shortenedNumericSuffix);
    }

    qint16 type;
    QStringList resets;
};

class ResetRecordingFactory : public Object, public IPartTemplateFactory {
public:
    ObjectPtr buildSubformProxy() override { return nullptr; }
    std::shared_ptr<reference::IOutputTemplateModel> buildModelTemplate() override { return nullptr; }
    std::shared_ptr<reference::IOutputTemplateCitation> buildCitationTemplate() override { return nullptr; }
    ObjectPtr build(qint16 whichType, const IFormattedStringPtr& formattedString) override
    {
        EXPECT_TRUE(formattedString) << "every template gets its own formatted string";
        built.push_back(std::make_shared<ResetRecordingTemplate>(whichType));
        return built.back();
    }
    std::vector<std::shared_ptr<ResetRecordingTemplate>> built;
};

}  // namespace

class ControllerTemplates : public test::ControllerFixture {
public:
    std::shared_ptr<ResetRecordingFactory> factory = std::make_shared<ResetRecordingFactory>();

    std::shared_ptr<KwRefController> controllerWithRecordingTemplates()
    {
        ObjectFactory::instance().registerClass(QString::fromLatin1(kTemplateFactoryProgId), QString(),
                                                [f = factory] { return f; });
        auto made = std::make_shared<KwRefController>(FootnoteFormSource());
        registerQuilloTemplate(ObjectFactory::instance());
        return made;
    }
    ResetRecordingTemplate& at(const KwRefController& c, int i)
    {
        return *std::dynamic_pointer_cast<ResetRecordingTemplate>(c.internalTemplates()[i]);
    }
};

TEST_F(ControllerTemplates, EachTemplateIsResetToTheFixedOptions)
{
    const auto c = controllerWithRecordingTemplates();
    const QString rule = QStringLiteral(
        "In titles of books and articles in reference lists, capitalize only the first word, the first word after a "
        "colon or dash, and proper nouns.  Do not capitalize the second word of a hyphenated compound. (APA 3.13)");
    const QStringList expected[12] = {
        {QStringLiteral("author 1 comp.,ed.,trans. and 00 111 99 99 99 0 0 0 [, ] [, ] 0100")},
        {QStringLiteral("title 1110 00 ") + rule},
        {QStringLiteral("title 1110 10 ") + rule},
        {QStringLiteral("title 1100 00 ") + rule},
        {QStringLiteral("publisher 10110")},
        {QStringLiteral("year 11 [c.] 11")},
        {QStringLiteral("page 01100 chap chap para para 0")},
        {QStringLiteral("edition 1 [] New Enl. Rev. 01111")},
        {QStringLiteral("author 1 comp.,ed.,trans. and 00 111 99 99 99 0 0 0 [, ] [, ] 0100")},
        {QStringLiteral("multivol [. ] 111111111111 [. ] 1 no. vol. by by 0")},
        {QStringLiteral("series 10")},
        {},
    };
    ASSERT_EQ(c->internalTemplates().size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(at(*c, i).resets, expected[i]) << i;
    ASSERT_EQ(factory->built.size(), 12u);
    EXPECT_TRUE(factory->built[8]->resets.isEmpty()) << "the built editor template is replaced, not reset";
}

TEST_F(ControllerTemplates, EditorTemplateIsTheAuthorTemplate)
{
    const auto c = controllerWithRecordingTemplates();
    EXPECT_EQ(c->internalTemplates()[8], c->internalTemplates()[0]);
    EXPECT_EQ(c->DefaultOutputTemplate(8), c->DefaultOutputTemplate(0));
    // The library's own templates too: an option set through 8 shows through 0.
    EXPECT_EQ(controller()->DefaultOutputTemplate(8), controller()->DefaultOutputTemplate(0));
    EXPECT_EQ(controller()->DefaultOutputTemplate(12), nullptr);
    EXPECT_EQ(errors->questions.size(), 1);
}

TEST_F(ControllerTemplates, ResetTemplateOfKeywordsOrAnUnknownCodeChangesNothing)
{
    const auto c = controllerWithRecordingTemplates();
    const QList<ObjectPtr> before = c->internalTemplates();
    for (int i = 0; i < 12; ++i)
        at(*c, i).resets.clear();
    for (const qint32 code : {11, 12, -1, 99})
        c->ResetTemplate(code);
    EXPECT_EQ(c->internalTemplates(), before);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(at(*c, i).resets.isEmpty()) << i;
    EXPECT_TRUE(errors->questions.isEmpty());
}
