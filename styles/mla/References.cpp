#include "styles/mla/References.h"

#include "common/errortrap/rirProtector.h"
#include "styles/interface/PartTemplateSettings.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/mla/Library.h"

namespace quillo::mla::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

// Four or more authors shorten to the first and et al. everywhere; three
// are listed in full. A series statement may carry its title and volume; a
// multi-volume work its title, volume, number of volumes and years.
styles::PartTemplateOptions mlaPartTemplates()
{
    return {
        .author =
            {
                .supportAnonAndPseudoAuthors = true,
                .editorTags = QStringLiteral("comp.,ed.,trans."),
                .andSeparator = QStringLiteral("and"),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                // A citation joins two names with "and", three with the
                // serial comma: "(Finley, Tullis, and Benjamin 12)".
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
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
            },
        .title =
            {
                .useItalicFont = true,
                .squareBracketsForTranslation = true,
                .sentenceCapitalization = false,
                .capitalizeHyphenatedWord = true,
                .BookAndArticleRule = QStringLiteral(
                    "In a title or a subtitle, capitalize the first word, the last word, and all principal words, "
                    "including those that follow hyphens in compound terms. (MLA 3.6.1)"),
                .SupportPeriodicalTypes = false,
                .supportBookTypes = false,
                .lowerEveryPreposition = true,
                .capitalizeAfterEmDash = false,
            },
        .publisher =
            {
                .useAdvancedOptions = false,
                .usePublisherUnknown = false,
                .repeatLocationIfInPublisherName = true,
                .expandAbbreviations = false,
                .shortenUniversityAndPress = true,
            },
        .year =
            {
                .supportForthcoming = false,
                .supportYearGuess = true,
                .circa = QStringLiteral("c."),
                .supportYearForSure = true,
                .useDefaultNoDate = true,
            },
        .page =
            {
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
            },
        .edition =
            {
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
            },
        .multiVol =
            {
                .separator = QStringLiteral(". "),
                .supportSeries = Array<bool>::fromList({true, false, true, false, false, false}),
                .supportMultiVol = Array<bool>::fromList({true, false, true, false, true, true}),
                .titlePrefix = QStringLiteral(". "),
                .titleFontType = 1,
                .numberPrefix = QString(),
                .volumeFootnotePrefix = QStringLiteral("vol."),
                .authorFootnotePrefix = QStringLiteral("Ed."),
                .authorBibliographyPrefix = QStringLiteral("Ed."),
                .prefixedVols = false,
            },
        .series = {.useDots = false, .shortenedNumericSuffix = false},
    };
}

}  // namespace

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto templ = [&] { return requiredAs<styles::IKwRefFormatterSettings>(formatterSettings, kObjectErrors); };
    f.run([&] {
        auto switches = requiredAs<styles::IKwRefStyleSwitches>(formatterSettings, kObjectErrors);
        switches->setIsSeasonFirst(true);
        switches->setSameAuthorPrefixInReferenceList(QStringLiteral("---"));
    });
    styles::resetPartTemplates(f, templ, mlaPartTemplates(),
                               {QString::fromLatin1(kLibraryName), styles::OtherKindError::ResetNotSupported});
}

}  // namespace quillo::mla::FormatterImplementation
