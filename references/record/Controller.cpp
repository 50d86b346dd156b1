#include "references/record/Controller.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/PartTemplates.h"

namespace quillo::reference {

namespace {

// A template the controller resets that is missing or of another class:
// error 438 for both, naming Reset.
const CastErrors kResetErrors{.source = "KwRefController",
                              .member = "Reset",
                              .missing = CastError::NotSupported,
                              .otherKind = CastError::NotSupported};

const QString kDefaultTitleRule = QStringLiteral(
    "In titles of books and articles in reference lists, capitalize only the first word, the first word after a "
    "colon or dash, and proper nouns.  Do not capitalize the second word of a hyphenated compound. (APA 3.13)");

Array<bool> allSix()
{
    Array<bool> flags(0, 5);
    for (qint32 i = 0; i <= 5; ++i)
        flags(i) = true;
    return flags;
}

}  // namespace

void initDefaultTitleTemplate(const ObjectPtr& titleTemplate, bool forceHeadingCapitalization,
                              bool supportPeriodicalTypes)
{
    requiredAs<IOutputTemplateTitle>(titleTemplate, kResetErrors)
        ->Reset({.useItalicFont = true,
                 .squareBracketsForTranslation = true,
                 .sentenceCapitalization = !forceHeadingCapitalization,
                 .capitalizeHyphenatedWord = false,
                 .BookAndArticleRule = kDefaultTitleRule,
                 .SupportPeriodicalTypes = supportPeriodicalTypes,
                 .supportBookTypes = false});
}

void ResetDefaultTemplate(QList<ObjectPtr>& templates, qint32 i)
{
    if (i < 0 || i >= templates.size())
        return;  // no such field type: nothing to reset

    switch (i) {
    case 0:
        requiredAs<IOutputTemplateAuthor>(templates[0], kResetErrors)
            ->Reset({.supportAnonAndPseudoAuthors = true,
                     .editorTags = QStringLiteral("comp.,ed.,trans."),
                     .andSeparator = QStringLiteral("and"),
                     .twoAuthorsIsOnlyCaseHaveNoComma = false,
                     .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
                     .ReverseFirstOnFootnote = true,
                     .reverseSecondaryAuthors = true,
                     .reversedAuthorUsesComma = true,
                     .numAuthorsToTriggerEtAl = 99,
                     .numAuthorsToTriggerEtAlCitation = 99,
                     .numAuthorsToTriggerEtAlMinimalString = 99,
                     .numAuthorsInEtAl = 0,
                     .numAuthorsInEtAlMinimalString = 0,
                     .etAlInReferenceList = false,
                     .etAlSeparator = QStringLiteral(", "),
                     .editorSeparator = QStringLiteral(", "),
                     .initialsOnly = false,
                     .initialsUsePeriods = true,
                     .forceAndBetweenGroupAuthors = false,
                     .supportsSeparateSeriesVolumeEditor = false});
        break;
    case 1:
    case 2:
    case 3:
        // Variants: 1 sentence capitalisation, 2 the same with periodical
        // title types, 3 heading capitalisation.
        initDefaultTitleTemplate(templates[i], i == 3, i == 2);
        break;
    case 4:
        requiredAs<IOutputTemplatePublisher>(templates[4], kResetErrors)
            ->Reset({.useAdvancedOptions = true,
                     .usePublisherUnknown = false,
                     .repeatLocationIfInPublisherName = true,
                     .expandAbbreviations = true,
                     .shortenUniversityAndPress = false});
        break;
    case 5:
        requiredAs<IOutputTemplateYear>(templates[5], kResetErrors)
            ->Reset({.supportForthcoming = true,
                     .supportYearGuess = true,
                     .circa = QStringLiteral("c."),
                     .supportYearForSure = true,
                     .useDefaultNoDate = true});
        break;
    case 6:
        requiredAs<IOutputTemplatePage>(templates[6], kResetErrors)
            ->Reset({.shortenedPage = false,
                     .supportsDOI = true,
                     .supportsNotes = true,
                     .usePagePrefix = false,
                     .usePagePrefixInCitations = false,
                     .chapterPrefix = QStringLiteral("chap"),
                     .chapterPluralPrefix = QStringLiteral("chap"),
                     .paraPrefix = QStringLiteral("para"),
                     .paraPluralPrefix = QStringLiteral("para"),
                     .addDotToAdvancedPrefix = false});
        break;
    case 7:
        requiredAs<IOutputTemplateEdition>(templates[7], kResetErrors)
            ->Reset({.yearFirst = true,
                     .yearPrefix = QString(),
                     .newTag = QStringLiteral("New"),
                     .enlargedTag = QStringLiteral("Enl."),
                     .revisedTag = QStringLiteral("Rev."),
                     .shortenedNumericSuffix = false,
                     .EdHasPeriod = true,
                     .SupportReprint = true,
                     .SupportReprintTitleAndPage = true,
                     .UseReprintedFromPrefix = true});
        break;
    case 8:
        templates[8] = templates[0];  // the editor template is the author template
        break;
    case 9:
        requiredAs<IOutputTemplateMultiVol>(templates[9], kResetErrors)
            ->Reset(QStringLiteral(". "), allSix(), allSix(), QStringLiteral(". "), 1, QStringLiteral("no."),
                    QStringLiteral("vol."), QStringLiteral("by"), QStringLiteral("by"), false);
        break;
    case 10:
        requiredAs<IOutputTemplateSeries>(templates[10], kResetErrors)->Reset(true, false);
        break;
    default:
        break;  // the keywords template keeps its own defaults
    }
}

std::shared_ptr<IKwRefModel> currentModel(const RecordController& controller)
{
    const std::shared_ptr<IKwRefController> c = controller.lock();
    std::shared_ptr<IKwRefModel> model = c ? c->model() : nullptr;
    if (!model)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return model;
}

ObjectPtr defaultTemplate(const RecordController& controller, qint16 whichType)
{
    const std::shared_ptr<IKwRefController> c = controller.lock();
    if (!c)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return c->DefaultOutputTemplate(whichType);
}

QList<ObjectPtr> buildDefaultTemplates()
{
    auto factory = ObjectFactory::instance().require<IPartTemplateFactory>(QString::fromLatin1(kTemplateFactoryProgId),
                                                                           QString::fromLatin1(kTemplateLibraryName),
                                                                           QStringLiteral("KwRefController"));
    QList<ObjectPtr> templates(12);
    // Each template is reset before the next is built, so the editor
    // template (8) can become the author template (0).
    for (qint16 i = 0; i < 12; ++i) {
        templates[i] = factory->build(i, std::make_shared<FormattedString>());
        ResetDefaultTemplate(templates, i);
    }
    return templates;
}

}  // namespace quillo::reference
