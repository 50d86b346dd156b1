#include "styles/apa/References.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "styles/apa/Book.h"
#include "styles/apa/Email.h"
#include "styles/apa/Library.h"
#include "styles/apa/Periodical.h"
#include "styles/apa/Reference.h"
#include "styles/apa/WebReference.h"
#include "styles/interface/PartTemplateSettings.h"
#include "styles/interface/ReferenceKindTable.h"
#include "styles/interface/TemplateRows.h"

namespace quillo::apa {

namespace {

const Module kModule("FormatterImplementation");

// A template or settings object that is missing is error 91, one of another
// class the type mismatch 13, from the APA library.
const CastErrors kTemplateErrors{.source = kLibraryName, .otherKind = CastError::TypeMismatch};

// Surname first with initials and periods for every author, "&" before
// the last with a comma even after the first of two in the list; a
// citation joins two without a comma and shortens six or more; eight or
// more in the list give the first six, ". . ." and the last. The series
// statement carries none of its parts; a multi-volume work its title,
// volume and number of volumes.
styles::PartTemplateOptions apaPartTemplates()
{
    return {
        .author =
            {
                .supportAnonAndPseudoAuthors = false,
                .editorTags = QStringLiteral("(Comp.),(Ed.),(Trans.)"),
                .andSeparator = QStringLiteral("&"),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
                .ReverseFirstOnFootnote = true,
                .reverseSecondaryAuthors = true,
                .reversedAuthorUsesComma = true,
                .numAuthorsToTriggerEtAl = 99,
                .numAuthorsToTriggerEtAlCitation = 6,
                .numAuthorsToTriggerEtAlMinimalString = 3,
                .numAuthorsInEtAl = 6,
                .numAuthorsInEtAlMinimalString = 1,
                .etAlInReferenceList = true,
                .etAlSeparator = QStringLiteral(", "),
                .editorSeparator = QStringLiteral(" "),
                .initialsOnly = true,
                .initialsUsePeriods = true,
                .forceAndBetweenGroupAuthors = false,
                .supportsSeparateSeriesVolumeEditor = true,
                .ellipsisBeyondSevenNames = true,
            },
        .title =
            {
                .useItalicFont = true,
                .squareBracketsForTranslation = true,
                .sentenceCapitalization = true,
                .capitalizeHyphenatedWord = false,
                .BookAndArticleRule = QStringLiteral(
                    "In titles of books and articles in reference lists, capitalize only the first word, the first "
                    "word after a colon or dash, and proper nouns.  Do not capitalize the second word of a "
                    "hyphenated compound. (APA 4.15)"),
                .SupportPeriodicalTypes = false,
                .supportBookTypes = true,
            },
        .publisher =
            {
                .useAdvancedOptions = true,
                .usePublisherUnknown = false,
                .repeatLocationIfInPublisherName = false,
                .expandAbbreviations = false,
                .shortenUniversityAndPress = false,
            },
        .year =
            {
                .supportForthcoming = false,
                .supportYearGuess = false,
                .circa = QStringLiteral("ca."),
                .supportYearForSure = false,
                .useDefaultNoDate = true,
            },
        .page =
            {
                .shortenedPage = false,
                .supportsDOI = true,
                .supportsNotes = false,
                .usePagePrefix = false,
                .usePagePrefixInCitations = true,
                .chapterPrefix = QStringLiteral("Chapter"),
                .chapterPluralPrefix = QStringLiteral("Chapter"),
                .paraPrefix = QStringLiteral("para."),
                .paraPluralPrefix = QStringLiteral("para."),
                .addDotToAdvancedPrefix = true,
            },
        .edition =
            {
                .yearFirst = true,
                .yearPrefix = QStringLiteral("Original work published"),
                .newTag = QStringLiteral("New"),
                .enlargedTag = QStringLiteral("Enl."),
                .revisedTag = QStringLiteral("Rev."),
                .shortenedNumericSuffix = false,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = true,
                .UseReprintedFromPrefix = true,
            },
        .multiVol =
            {
                .separator = QStringLiteral(". "),
                .supportSeries = Array<bool>::fromList({false, false, false, false, false, false}),
                .supportMultiVol = Array<bool>::fromList({true, false, true, false, true, false}),
                .titlePrefix = QStringLiteral(". "),
                .titleFontType = 1,
                .numberPrefix = QString(),
                .volumeFootnotePrefix = QStringLiteral("Vol."),
                .authorFootnotePrefix = QString(),
                .authorBibliographyPrefix = QString(),
                .prefixedVols = true,
            },
        .series = {.useDots = false, .shortenedNumericSuffix = false},
    };
}

// The style's classes of the five kinds, in kind order.
const styles::ReferenceKindTable& referenceKinds()
{
    return styles::referenceKindTable<Book, Periodical, Reference, WebReference, Email>();
}

}  // namespace

bool buildsReferenceKind(qint16 whichType) { return referenceKinds().builds(whichType); }

ObjectPtr createReferenceKind(qint16 whichType) { return referenceKinds().create(whichType); }

namespace FormatterImplementation {

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto settings = [&] { return requiredAs<reference::IFormatterSettings>(formatterSettings, kTemplateErrors); };
    f.run([&] { settings()->setIsSeasonFirst(false); });
    f.run([&] { settings()->setJournalFormat(QStringLiteral("yyyy")); });
    f.run([&] { settings()->setTooltipTextJournal(QStringLiteral("Format: 1944")); });
    f.run([&] { settings()->setTooltipTextPeriodical(QStringLiteral("Format: 1944, June 6 or 1993, Spring")); });
    f.run([&] { settings()->setAlwaysEnableVolume(true); });
    f.run([&] { settings()->setAlwaysEnableNumber(true); });
    f.run([&] { settings()->setUseSeries(false); });
    // The marker for no prefix: a repeated author is written out again.
    f.run([&] { settings()->setSameAuthorPrefixInReferenceList(QStringLiteral("__UNINITIALIZED__")); });
    f.run([&] { settings()->setTwoEditorsIsOnlyCaseHaveNoComma(true); });
    f.run([&] { settings()->setPublishDateFormat(QStringLiteral("yyyy, mmmm d")); });
    styles::resetPartTemplates(f, settings, apaPartTemplates(),
                               {QString::fromLatin1(kLibraryName), styles::OtherKindError::TypeMismatch});
}

void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate,
                                const QString& emailKey, bool useWebsiteWhenNoAuthorAndDateFlag)
{
    trap(context(), kModule, "InitializeCitationTemplate",
         {{"emailKey", emailKey}, {"useWebsiteWhenNoAuthorAndDateFlag", useWebsiteWhenNoAuthorAndDateFlag}}, [&] {
             // journalCentric and PSEPR keep their defaults: an empty PSEPR
             // falls back to the separator.
             required(theCitationOutputTemplate, kTemplateErrors)
                 ->Reset({
                     .SEPAR = QStringLiteral(", "),
                     // A work without a date is cited "(Collins, n.d.)".
                     .useNoDate = true,
                     .volPrefix = QString(),
                     .useAuthorOrPeriodicalTitle = true,
                     .useTitle = false,
                     .titleIsQuoted = false,
                     .useEmailKey = emailKey,
                     .useWebsiteWhenNoAuthorAndDate = useWebsiteWhenNoAuthorAndDateFlag,
                     .useOriginalYear = true,
                     // The list's entry keeps its title in sentence case;
                     // the text cites a work without an author by its title
                     // in title capitals (APA 4.15, 6.15).
                     .titleInHeadlineStyle = true,
                     // First authors of one family name and other initials
                     // are cited with all their initials, whatever the
                     // years: "(M. W. Shelley, 1818/2003)" (APA 6.14).
                     .namesakes = reference::NamesakeNaming::AllInitials,
                 });
         });
}

}  // namespace FormatterImplementation

}  // namespace quillo::apa
