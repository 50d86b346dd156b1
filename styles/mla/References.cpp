#include "styles/mla/References.h"

#include "common/errortrap/rirProtector.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/mla/Library.h"

namespace quillo::mla::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

// The template indices (field type codes) this style configures.
enum : qint16 {
    kAuthor = 0,
    kTitle = 1,
    kPublisher = 4,
    kYear = 5,
    kPage = 6,
    kEdition = 7,
    kMultiVol = 9,
    kSeries = 10,
};

}  // namespace

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto templ = [&](qint16 index) {
        return requiredAs<styles::IKwRefFormatterSettings>(formatterSettings)->OutputTemplates(index);
    };
    f.run([&] {
        auto switches = requiredAs<styles::IKwRefStyleSwitches>(formatterSettings);
        switches->setIsSeasonFirst(true);
        switches->setSameAuthorPrefixInReferenceList(QStringLiteral("---"));
    });
    // Four or more authors shorten to the first and et al. everywhere;
    // three are listed in full.
    f.run([&] {
        requiredAs<styles::IOutputTemplateAuthor>(templ(kAuthor))
            ->Reset({
                .supportAnonAndPseudoAuthors = true,
                .editorTags = QStringLiteral("comp.,ed.,trans."),
                .andSeparator = QStringLiteral("and"),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
                .ReverseFirstOnFootnote = false,
                .reverseSecondaryAuthors = false,
                .reversedAuthorUsesComma = true,
                .numAuthorsToTriggerEtAl = 4,
                .numAuthorsToTriggerEtAlCitation = 4,
                .numAuthorsToTriggerEtAlMinimalString = 4,
                .numAuthorsInEtAl = 1,
                .numAuthorsInEtAlMinimalString = 1,
                .etAlInReferenceList = true,
                .etAlSeparator = QStringLiteral(", "),
                .editorSeparator = QStringLiteral(", "),
                .initialsOnly = false,
                .initialsUsePeriods = true,
                .forceAndBetweenGroupAuthors = false,
                .supportsSeparateSeriesVolumeEditor = false,
            });
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplateTitle>(templ(kTitle))
            ->Reset({
                .useItalicFont = true,
                .squareBracketsForTranslation = true,
                .sentenceCapitalization = false,
                .capitalizeHyphenatedWord = true,
                .BookAndArticleRule = QStringLiteral(
                    "In a title or a subtitle, capitalize the first word, the last word, and all principal words, "
                    "including those that follow hyphens in compound terms. (MLA 3.6.1)"),
                .SupportPeriodicalTypes = false,
                .supportBookTypes = false,
            });
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplatePublisher>(templ(kPublisher))
            ->Reset({
                .useAdvancedOptions = false,
                .usePublisherUnknown = false,
                .repeatLocationIfInPublisherName = true,
                .expandAbbreviations = false,
                .shortenUniversityAndPress = true,
            });
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplateYear>(templ(kYear))
            ->Reset({
                .supportForthcoming = false,
                .supportYearGuess = true,
                .circa = QStringLiteral("c."),
                .supportYearForSure = true,
                .useDefaultNoDate = true,
            });
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplatePage>(templ(kPage))
            ->Reset({
                .shortenedPage = true,
                .supportsDOI = false,
                .supportsNotes = false,
                .usePagePrefix = false,
                .usePagePrefixInCitations = false,
                .chapterPrefix = QStringLiteral("chap."),
                .chapterPluralPrefix = QStringLiteral("chaps."),
                .paraPrefix = QStringLiteral("par."),
                .paraPluralPrefix = QStringLiteral("pars."),
                .addDotToAdvancedPrefix = true,
            });
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplateEdition>(templ(kEdition))
            ->Reset({
                .yearFirst = true,
                .yearPrefix = QString(),
                .newTag = QStringLiteral("New"),
                .enlargedTag = QStringLiteral("Enlarged"),
                .revisedTag = QStringLiteral("Rev."),
                .shortenedNumericSuffix = false,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = true,
                .UseReprintedFromPrefix = false,
            });
    });
    // Which parts a statement may carry (0 title, 1 author, 2 volume,
    // 3 number, 4 number of volumes, 5 year): a series its title and
    // volume; a multi-volume work its title, volume, count and years.
    const auto supportSeries = Array<bool>::fromList({true, false, true, false, false, false});
    const auto supportMultiVol = Array<bool>::fromList({true, false, true, false, true, true});
    f.run([&] {
        requiredAs<styles::IOutputTemplateMultiVol>(templ(kMultiVol))
            ->Reset(QStringLiteral(". "), supportSeries, supportMultiVol, /*titlePrefix*/ QStringLiteral(". "),
                    /*titleFontType*/ 1, /*numberPrefix*/ QString(), /*volumeFootnotePrefix*/ QStringLiteral("vol."),
                    /*authorFootnotePrefix*/ QStringLiteral("Ed."),
                    /*authorBibliographyPrefix*/ QStringLiteral("Ed."), /*prefixedVols*/ false);
    });
    f.run([&] {
        requiredAs<styles::IOutputTemplateSeries>(templ(kSeries))
            ->Reset(/*useDots*/ false, /*shortenedNumericSuffix*/ false);
    });
}

}  // namespace quillo::mla::FormatterImplementation
