#include "styles/turabian/References.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/PartTemplateSettings.h"
#include "styles/interface/ReferenceKindTable.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/turabian/Book.h"
#include "styles/turabian/Email.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Periodical.h"
#include "styles/turabian/Reference.h"
#include "styles/turabian/WebReference.h"

#include <QRegularExpression>

namespace quillo::turabian {

namespace {

const Module kModule("FormatterImplementation");
// An object the style configures that is missing is error 91, one of
// another kind 438 naming Reset.
const CastErrors kObjectErrors{.source = kLibraryName, .member = "Reset"};

// The style's classes of the five kinds, in kind order.
const styles::ReferenceKindTable& referenceKinds()
{
    return styles::referenceKindTable<Book, Periodical, Reference, WebReference, Email>();
}

// Four or more authors shorten to the first and et al. in notes; the
// bibliography names up to ten, and the first seven and et al. beyond; the
// series and multi-volume statements carry their title, author, volume and
// number.
styles::PartTemplateOptions turabianPartTemplates()
{
    return {
        .author =
            {
                .supportAnonAndPseudoAuthors = true,
                .editorTags = QStringLiteral("comp.,ed.,trans."),
                .andSeparator = QStringLiteral("and"),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
                .ReverseFirstOnFootnote = false,
                .reverseSecondaryAuthors = false,
                .reversedAuthorUsesComma = true,
                .numAuthorsToTriggerEtAl = 4,
                .numAuthorsToTriggerEtAlCitation = 4,
                .numAuthorsToTriggerEtAlMinimalString = 4,
                .numAuthorsInEtAl = 1,
                .numAuthorsInEtAlMinimalString = 1,
                .etAlInReferenceList = false,
                .etAlSeparator = QStringLiteral(" "),
                .editorSeparator = QStringLiteral(", "),
                .initialsOnly = false,
                .initialsUsePeriods = true,
                .forceAndBetweenGroupAuthors = false,
                .supportsSeparateSeriesVolumeEditor = false,
                .referenceListNamesBeyond = 10,
                .referenceListNamesInEtAl = 7,
            },
        .title =
            {
                .useItalicFont = true,
                .squareBracketsForTranslation = false,
                .sentenceCapitalization = false,
                .capitalizeHyphenatedWord = true,
                .BookAndArticleRule =
                    QStringLiteral("Capitalize most titles and subtitles headline style; that is, capitalize the first "
                                   "letter of the first "
                                   "and last words of the title and subtitle and all major words. (Turabian 17.1.2)"),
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
                .shortenUniversityAndPress = false,
            },
        .year =
            {
                .supportForthcoming = true,
                .supportYearGuess = true,
                .circa = QString(),
                .supportYearForSure = false,
                .useDefaultNoDate = true,
            },
        .page =
            {
                .shortenedPage = true,
                .supportsDOI = true,
                .supportsNotes = true,
                .usePagePrefix = false,
                .usePagePrefixInCitations = false,
                .chapterPrefix = QStringLiteral("chap."),
                .chapterPluralPrefix = QStringLiteral("chaps."),
                .paraPrefix = QStringLiteral("par."),
                .paraPluralPrefix = QStringLiteral("pars."),
                .addDotToAdvancedPrefix = true,
                // Ranges shortened as Chicago 16 9.64 does.
                .chicagoInclusiveNumbers = true,
            },
        .edition =
            {
                .yearFirst = false,
                .yearPrefix = QString(),
                .newTag = QStringLiteral("new"),
                .enlargedTag = QStringLiteral("enl."),
                .revisedTag = QStringLiteral("rev."),
                .shortenedNumericSuffix = true,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = false,
                .UseReprintedFromPrefix = true,
            },
        .multiVol =
            {
                .separator = QStringLiteral(", "),
                .supportSeries = Array<bool>::fromList({true, true, true, true, false, false}),
                .supportMultiVol = Array<bool>::fromList({true, true, true, true, true, false}),
                .titlePrefix = QStringLiteral(" of "),
                .titleFontType = 1,
                .numberPrefix = QStringLiteral("bk."),
                .volumeFootnotePrefix = QStringLiteral("vol."),
                .authorFootnotePrefix = QStringLiteral("ed."),
                .authorBibliographyPrefix = QStringLiteral("edited by"),
                .prefixedVols = false,
            },
        .series = {.useDots = true, .shortenedNumericSuffix = false},
    };
}

}  // namespace

bool buildsReferenceKind(qint16 whichType) { return referenceKinds().builds(whichType); }

ObjectPtr createReferenceKind(qint16 whichType) { return referenceKinds().create(whichType); }

namespace FormatterImplementation {

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto templ = [&] { return requiredAs<styles::IKwRefFormatterSettings>(formatterSettings, kObjectErrors); };
    f.run([&] {
        auto switches = requiredAs<styles::IKwRefStyleSwitches>(formatterSettings, kObjectErrors);
        switches->setIsSeasonFirst(true);
        switches->setSameAuthorPrefixInReferenceList(QStringLiteral("________"));
        switches->setUsesIbid(true);
        switches->setRestartingFootnoteNumberingAtEachChapter(true);
    });
    styles::resetPartTemplates(f, templ, turabianPartTemplates(),
                               {QString::fromLatin1(kLibraryName), styles::OtherKindError::ResetNotSupported});
}

void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate)
{
    trap(context(), kModule, "InitializeCitationTemplate", {}, [&] {
        // The same citation settings for every reference kind of the style;
        // useWebsiteWhenNoAuthorAndDate and journalCentric keep their defaults.
        required(theCitationOutputTemplate, kObjectErrors)
            ->Reset({
                .SEPAR = QStringLiteral(" "),
                .useNoDate = true,
                .volPrefix = QStringLiteral("vol."),
                .useAuthorOrPeriodicalTitle = true,
                .useTitle = false,
                .titleIsQuoted = false,
                .useEmailKey = QString(),
                .PSEPR = QStringLiteral(", "),
                // Two authors of one last name: "(C. Doniger 1999)", the
                // whole given name where the initials are alike (Chicago
                // 16, 15.21).
                .namesakes = reference::NamesakeNaming::InitialOrGivenNames,
            });
    });
}

}  // namespace FormatterImplementation

// ---- The entry-kind members of the modules class ----

bool TurabianModules::ReferenceIsInFormatType(QString str, qint32 decoratedType,
                                              const QList<ObjectPtr>& outputTemplates)
{
    Q_UNUSED(decoratedType);
    Q_UNUSED(outputTemplates);
    return trap(context(), kModule, "ReferenceIsInFormatType", {{"str", str}}, [&] {
        // Wordings that only a Turabian note or entry has; plain containment
        // in any case, so a marker inside a longer word counts too.
        const QString markers[] = {
            QStringLiteral("edited by"),         QStringLiteral("translated by"),
            QStringLiteral("compiled by"),       QStringLiteral("on-line]"),
            QStringLiteral("; Internet]"),       CommonConstants::leftQuote() + QStringLiteral(" in"),
            QStringLiteral("e-mail message to"),
        };
        auto& strings = kwstring::instanceFor(context());
        bool found = false;
        for (const QString& marker : markers)
            found = strings.hasString(str, marker) || found;
        // A note's quoted title closes with a comma inside the marks, after
        // its own question or exclamation mark too ("Elizabeth Kolbert, “The
        // Sixth Extinction?,” New Yorker, May 25, 2009, 53."): the other
        // styles end a quoted title with a period, or quote none.
        static const QRegularExpression noteTitle(QStringLiteral("\\S,[\"\u201D]\\s"));
        return found || noteTitle.match(str).hasMatch();
    });
}

bool TurabianModules::firstItalicizedInBookIsTitle(const QString& str)
{
    return !str.contains(QStringLiteral("excerpt from"), Qt::CaseInsensitive);
}

}  // namespace quillo::turabian
