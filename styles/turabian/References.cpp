#include "styles/turabian/References.h"

#include "common/errortrap/rirProtector.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/turabian/Library.h"

namespace quillo::turabian {

namespace {

const Module kModule("FormatterImplementation");

template <class T>
std::shared_ptr<T> required(const ObjectPtr& object)
{
    if (!object)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw Error::notSupported(QStringLiteral("Reset"), QString::fromLatin1(kLibraryName));
    return typed;
}

Error notAvailableYet()
{
    return Error(429, QStringLiteral("The Turabian reference kinds are not available yet"),
                 QString::fromLatin1(kLibraryName));
}

}  // namespace

ObjectPtr createReferenceKind(qint16) { throw notAvailableYet(); }
bool ReferenceIsInFormatType(const QString&, qint32, const QList<ObjectPtr>&) { throw notAvailableYet(); }
qint16 GetReferenceType(const QString&, QString&, const QList<ObjectPtr>&) { throw notAvailableYet(); }

namespace FormatterImplementation {

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto templ = [&](qint16 index) {
        return required<styles::IKwRefFormatterSettings>(formatterSettings)->OutputTemplates(index);
    };
    f.run([&] {
        auto switches = required<styles::IKwRefStyleSwitches>(formatterSettings);
        switches->setIsSeasonFirst(true);
        switches->setSameAuthorPrefixInReferenceList(QStringLiteral("________"));
        switches->setUsesIbid(true);
        switches->setRestartingFootnoteNumberingAtEachChapter(true);
    });
    f.run([&] {
        required<styles::IOutputTemplateAuthor>(templ(0))->Reset({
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
        });
    });
    f.run([&] {
        required<styles::IOutputTemplateTitle>(templ(1))->Reset({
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
        });
    });
    f.run([&] {
        required<styles::IOutputTemplatePublisher>(templ(4))->Reset({
            .useAdvancedOptions = false,
            .usePublisherUnknown = false,
            .repeatLocationIfInPublisherName = true,
            .expandAbbreviations = false,
            .shortenUniversityAndPress = false,
        });
    });
    f.run([&] {
        required<styles::IOutputTemplateYear>(templ(5))->Reset({
            .supportForthcoming = true,
            .supportYearGuess = true,
            .circa = QString(),
            .supportYearForSure = false,
            .useDefaultNoDate = true,
        });
    });
    f.run([&] {
        required<styles::IOutputTemplatePage>(templ(6))->Reset({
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
        });
    });
    f.run([&] {
        required<styles::IOutputTemplateEdition>(templ(7))->Reset({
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
        });
    });
    const auto seriesOptions = Array<bool>::fromList({true, true, true, true, false, false});
    const auto multiVolumeOptions = Array<bool>::fromList({true, true, true, true, true, false});
    f.run([&] {
        required<styles::IOutputTemplateMultiVol>(templ(9))->Reset(
            QStringLiteral(", "), seriesOptions, multiVolumeOptions, QStringLiteral(" of "), 1, QStringLiteral("bk."),
            QStringLiteral("vol."), QStringLiteral("ed."), QStringLiteral("edited by"), false);
    });
    f.run([&] { required<styles::IOutputTemplateSeries>(templ(10))->Reset(true, false); });
}

bool firstItalicizedInBookIsTitle(const QString& str)
{
    return !str.contains(QStringLiteral("excerpt from"), Qt::CaseInsensitive);
}

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
