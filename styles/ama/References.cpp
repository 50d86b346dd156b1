#include "styles/ama/References.h"

#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "styles/ama/Library.h"
#include "styles/interface/PartTemplateSettings.h"

namespace quillo::ama::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

// The note pane of the disable rules.
constexpr qint16 kNotePane = 0;

std::shared_ptr<reference::IFormatterSettings> settingsOf(const ObjectPtr& formatterSettings, const char* member)
{
    return requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming(member));
}

// Initials without periods after the surname and no "and" ("Smith J,
// Jones K"); seven or more authors shorten to the first three and et al.
// A series statement may carry its title, author and volume; a multi-volume
// work none of its parts.
styles::PartTemplateOptions amaPartTemplates()
{
    return {
        .author =
            {
                .supportAnonAndPseudoAuthors = false,
                .editorTags = QStringLiteral("comp.,ed.,trans."),
                .andSeparator = QString(),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
                .ReverseFirstOnFootnote = true,
                .reverseSecondaryAuthors = true,
                .reversedAuthorUsesComma = false,
                .numAuthorsToTriggerEtAl = 7,
                .numAuthorsToTriggerEtAlCitation = 7,
                .numAuthorsToTriggerEtAlMinimalString = 7,
                .numAuthorsInEtAl = 3,
                .numAuthorsInEtAlMinimalString = 3,
                .etAlInReferenceList = true,
                .etAlSeparator = QStringLiteral(", "),
                // The role stands after a comma, whatever precedes it:
                // "Kryger MH, Roth T, eds.", "Berry JD, et al., eds."
                .editorSeparator = QStringLiteral(", "),
                .initialsOnly = true,
                .initialsUsePeriods = false,
                .forceAndBetweenGroupAuthors = true,
                .supportsSeparateSeriesVolumeEditor = false,
            },
        .title =
            {
                .useItalicFont = true,
                .squareBracketsForTranslation = true,
                .sentenceCapitalization = true,
                .capitalizeHyphenatedWord = false,
                .BookAndArticleRule = QStringLiteral(
                    "In English-language titles, capitalize only (1) the first letter of the first word, (2) proper "
                    "names, and (3) abbreviations that are ordinarily capitalized (eg, DNA, EEG, VDRL). (AMA 3.9.1)"),
                .SupportPeriodicalTypes = false,
                .supportBookTypes = false,
                // "Judgment under uncertainty: heuristics and biases"
                .capitalizeSubtitle = false,
            },
        .publisher =
            {
                .useAdvancedOptions = false,
                .usePublisherUnknown = true,
                .repeatLocationIfInPublisherName = false,
                .expandAbbreviations = false,
                .shortenUniversityAndPress = false,
            },
        .year =
            {
                .supportForthcoming = false,
                .supportYearGuess = false,
                .circa = QString(),
                .supportYearForSure = false,
                .useDefaultNoDate = false,
            },
        .page =
            {
                .shortenedPage = false,
                .supportsDOI = true,
                .supportsNotes = false,
                .usePagePrefix = false,
                .usePagePrefixInCitations = false,
                .chapterPrefix = QStringLiteral("chap"),
                .chapterPluralPrefix = QStringLiteral("chap"),
                .paraPrefix = QStringLiteral("par"),
                .paraPluralPrefix = QStringLiteral("par"),
                .addDotToAdvancedPrefix = false,
            },
        .edition =
            {
                .yearFirst = false,
                .yearPrefix = QString(),
                .newTag = QStringLiteral("New"),
                .enlargedTag = QStringLiteral("Enl"),
                .revisedTag = QStringLiteral("Rev"),
                .shortenedNumericSuffix = false,
                .EdHasPeriod = false,
                .SupportReprint = false,
                .SupportReprintTitleAndPage = false,
                .UseReprintedFromPrefix = false,
            },
        .multiVol =
            {
                .separator = QStringLiteral(". "),
                .supportSeries = Array<bool>::fromList({true, true, true, false, false, false}),
                .supportMultiVol = Array<bool>::fromList({false, false, false, false, false, false}),
                .titlePrefix = QStringLiteral(". "),
                .titleFontType = 1,
                .numberPrefix = QString(),
                .volumeFootnotePrefix = QStringLiteral("Vol"),  // "Vol 8": no period after the abbreviation
                .authorFootnotePrefix = QString(),
                .authorBibliographyPrefix = QString(),
                .prefixedVols = true,
            },
        .series = {.useDots = false, .shortenedNumericSuffix = false},
    };
}

// A book's title, unlike an article's, is in headline style: the first
// letter of each major word capitalised, articles, coordinating
// conjunctions and prepositions of three letters or fewer in lower case
// ("Typesetting Tables With LaTeX"), the second part of a hyphenated
// compound capitalised ("Cost-Benefit").
reference::TitleTemplateOptions amaBookTitle()
{
    reference::TitleTemplateOptions title = amaPartTemplates().title;
    title.sentenceCapitalization = false;
    title.capitalizeHyphenatedWord = true;
    title.BookAndArticleRule = QStringLiteral(
        "In English-language titles of books, capitalize the first letter of each major word. Do not capitalize "
        "articles, prepositions of 3 or fewer letters, coordinating conjunctions, or the to in infinitives. (AMA "
        "3.9.1)");
    return title;
}

}  // namespace

void InitializeFormatterSettings(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "InitializeFormatterSettings");
    // No disable key: the rule holds for every reference of the kind.
    f.run([&] {
        auto settings = settingsOf(formatterSettings, "DisableReason");
        settings->DisableReason(
            kNotePane,
            QStringLiteral("References should be listed in numerical order at the end of the manuscript..."));
        settings->DisableReference(kNotePane, QStringLiteral("AMA 3.2"));
    });
}

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    f.run([&] {
        auto settings = settingsOf(formatterSettings, "isSeasonFirst");
        settings->setIsSeasonFirst(false);
        settings->setJournalFormat(QStringLiteral("yyyy"));
        settings->setTooltipTextJournal(QStringLiteral("Format: 1944"));
        settings->setTooltipTextPeriodical(QStringLiteral("Format: 1944, June 6 or 1993, Spring"));
        // A magazine has a volume and an issue as a journal has.
        settings->setAlwaysEnableVolume(true);
        settings->setAlwaysEnableNumber(true);
        settings->setUseSeries(false);
        // The marker for no prefix: a repeated author is written out again.
        settings->setSameAuthorPrefixInReferenceList(QStringLiteral("__UNINITIALIZED__"));
    });
    styles::resetPartTemplates(f, [&] { return settingsOf(formatterSettings, "OutputTemplates"); }, amaPartTemplates(),
                               {QString::fromLatin1(kLibraryName), styles::OtherKindError::ResetNotSupported});
}

void headlineBookTitles(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "headlineBookTitles");
    f.run([&] {
        auto settings = settingsOf(formatterSettings, "OutputTemplates");
        reference::partTemplate<styles::kTitlePartTemplate, reference::IOutputTemplateTitle>(*settings, kObjectErrors)
            ->Reset(amaBookTitle());
    });
}

void sentenceArticleTitles(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "sentenceArticleTitles");
    f.run([&] {
        reference::TitleTemplateOptions title = amaPartTemplates().title;
        title.SupportPeriodicalTypes = true;
        auto settings = settingsOf(formatterSettings, "OutputTemplates");
        reference::partTemplate<reference::kArticleTitleTemplateCode, reference::IOutputTemplateTitle>(*settings,
                                                                                                       kObjectErrors)
            ->Reset(title);
    });
}

void reverseEditorNames(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "reverseEditorNames");
    f.run([&] {
        auto editors = reference::partTemplate<reference::kEditorTemplateCode, reference::IOutputTemplateAuthor>(
            *settingsOf(formatterSettings, "OutputTemplates"), kObjectErrors);
        // Editors are listed as authors are: more than six give the first
        // three and et al. ("Berry JD, Batty M, Bringhurst R, et al., eds.").
        editors->Reset(amaPartTemplates().author);
    });
}

}  // namespace quillo::ama::FormatterImplementation
