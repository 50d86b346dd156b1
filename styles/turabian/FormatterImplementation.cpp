#include "styles/turabian/FormatterImplementation.h"

#include "common/errortrap/rirProtector.h"
#include "paper/builder/KwPPage.h"
#include "styles/interface/Main2.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/turabian/DocumentBuilder.h"
#include "styles/turabian/Library.h"

namespace quillo::turabian {

namespace {

void dumpNothing(LibraryContext&, DumpVariables&) {}
const Module kModule("FormatterImplementation", dumpNothing);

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

}  // namespace

const QList<SectionEntry>& sectionEntries()
{
    static const QList<SectionEntry> entries = {
        {QStringLiteral("Title Page"), 0},
        {QStringLiteral("Blank Page"), 0},
        {QStringLiteral("Generate \u00A9 notice"), 1},
        {QStringLiteral("Dedication"), 0},
        {QStringLiteral("Epigraph"), 0},
        {QStringLiteral("Table of Contents"), 0},
        {QStringLiteral("List of Figures"), 0},
        {QStringLiteral("List of Tables"), 0},
        {QStringLiteral("Preface"), 0},
        {QStringLiteral("Acknowledgements"), 0},
        {QStringLiteral("List of Abbreviations"), 0},
        {QStringLiteral("Glossary"), 0},
        {QStringLiteral("Editorial Method"), 0},
        {QStringLiteral("Abstract"), 0},
        {QStringLiteral("Introduction"), 0},
        {QStringLiteral("Illustrations"), 0},
        {QStringLiteral("Appendix"), 0},
        {QStringLiteral("References\u0008Bibliography\u0008Bibliography"), 2},
        {QStringLiteral("Endnotes"), 0},
    };
    return entries;
}

QStringList titleFields(qint16 paperType)
{
    switch (paperType) {
    case 0:
        return {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Course Code")};
    case 1:
    case 2:
        return {QStringLiteral("Title"),   QStringLiteral("Author"),  QStringLiteral("Degree"),
                QStringLiteral("Department"), QStringLiteral("Faculty"), QStringLiteral("College"),
                QStringLiteral("City, State")};
    case 3:
        return {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Journal"), QStringLiteral("Editor"),
                QStringLiteral("Research Institution")};
    default:
        return {};
    }
}

namespace FormatterImplementation {

void InitializeMain(styles::Main2& Main)
{
    Frame f(context(), kModule, "InitializeMain");
    // In this style an entry with a subtitle is taken for a book.
    f.run([&] { Main.InitializeCalledOnlyByFormatterImplementation(true); });
}

QString getMetaData(styles::Main2& super)
{
    Frame f(context(), kModule, "getMetaData");
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    auto add = [&](const Variant& key, const Variant& value) { f.run([&] { super.Add(key, value); }); };
    add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("footnote")));
    add(Variant(QStringLiteral("outputTypes")),
        Variant(StringArray::fromList({QStringLiteral("citation"), QStringLiteral("endnote"), QStringLiteral("footnote")})));
    f.run([&] {
        super.addHeadings(super.buildStyle(true, false, false, false, false, true, false),
                          super.buildStyle(true, false, true, false, false, true, false),
                          super.buildStyle(true, false, false, false, false, true, true),
                          super.buildStyle(false, false, true, true, false, true, true),
                          super.buildStyle(false, false, false, false, false, true, true));
    });
    add(Variant(qint32(5)), Variant(T));
    add(Variant(qint32(6)), Variant(F));
    add(Variant(qint32(11)), Variant(T));
    add(Variant(qint32(12)), Variant(T));
    add(Variant(QStringLiteral("ShortFigureCaptions")), Variant(F));
    add(Variant(qint32(4)), Variant(T));
    add(Variant(qint32(14)), Variant(F));
    add(Variant(qint32(15)), Variant(F));
    add(Variant(qint32(16)), Variant(F));
    add(Variant(QStringLiteral("SeparateChapterStyling")), Variant(T));
    add(Variant(qint32(10)), Variant(T));
    return QStringLiteral("Turabian / Chicago Manual of Style");
}

void getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getKwRefMetaData");
    auto templ = [&](qint16 index) { return required<styles::IKwRefFormatterSettings>(formatterSettings)->OutputTemplates(index); };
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
            .BookAndArticleRule = QStringLiteral(
                "Capitalize most titles and subtitles headline style; that is, capitalize the first letter of the first "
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

void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    Frame f(context(), kModule, "initializeSectionInstructions");
    f.run([&] {
        QList<QString> list;
        for (const SectionEntry& e : sectionEntries())
            list << super.buildInstruction(e.caption, e.kind);
        sectionInstructions = StringArray::fromList(list);
    });
}

void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions)
{
    Frame f(context(), kModule, "initTitleInstructions", {{"PaperType", PaperType}});
    f.run([&] {
        const QStringList fields = titleFields(PaperType);
        if (!fields.isEmpty())
            TitleInstructions = StringArray::fromList(QList<QString>(fields.begin(), fields.end()));
    });
}

void getStartupFormSettings(styles::Main2& IntArrayProvider, Array<qint16>& postGradIndices,
                            Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad)
{
    Frame f(context(), kModule, "getStartupFormSettings");
    f.run([&] { IntArrayProvider.IntArray(postGradIndices, 2, 3, 4, 6, 7, 8, 9, 10, 16, 11, 12, 13); });
    f.run([&] { IntArrayProvider.IntArray(defaultAlwaysOn, 0, 1, 5, 14, 17); });
    f.run([&] { IntArrayProvider.IntArray(defaultPostgrad, 2, 6, 7, 8, 13, 16); });
}

QString titlePageEntryPostProcessing(const QString&, const QString& value) { return value; }

bool firstItalicizedInBookIsTitle(const QString& str)
{
    return !str.contains(QStringLiteral("excerpt from"), Qt::CaseInsensitive);
}

bool UpdateFrontMatter() { return true; }

void StartNewChapter(const ObjectPtr& param)
{
    Frame f(context(), kModule, "StartNewChapter");
    f.run([&] { DocumentBuilder::AddChapter(DocumentBuilder::pageOf(param)); });
}

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
