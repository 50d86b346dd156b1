#pragma once
// What a style's reference settings write into the reference library's
// formatter settings and the template library's part templates: the
// style-wide switches and the `Reset` options of each part template. The
// reference and template libraries implement these; a style reaches them
// only through them.
//
// Every option of a template is required: a style passes all of them in one
// `Reset` call, by name (designated initialisers of the option structures).
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::reference {

// The four style-wide switches of the formatter settings.
class IKwRefStyleSwitches {
public:
    virtual ~IKwRefStyleSwitches() = default;
    virtual void setIsSeasonFirst(bool value) = 0;
    virtual void setSameAuthorPrefixInReferenceList(const QString& value) = 0;
    virtual void setUsesIbid(bool value) = 0;
    virtual void setRestartingFootnoteNumberingAtEachChapter(bool value) = 0;
};

struct AuthorTemplateOptions {
    bool supportAnonAndPseudoAuthors{};
    QString editorTags{};
    QString andSeparator{};
    bool twoAuthorsIsOnlyCaseHaveNoComma{};
    bool twoAuthorsInCitationIsOnlyCaseHaveNoComma{};
    bool ReverseFirstOnFootnote{};
    bool reverseSecondaryAuthors{};
    bool reversedAuthorUsesComma{};
    qint16 numAuthorsToTriggerEtAl{};
    qint16 numAuthorsToTriggerEtAlCitation{};
    qint16 numAuthorsToTriggerEtAlMinimalString{};
    qint16 numAuthorsInEtAl{};
    qint16 numAuthorsInEtAlMinimalString{};
    bool etAlInReferenceList{};
    QString etAlSeparator{};
    QString editorSeparator{};
    bool initialsOnly{};
    bool initialsUsePeriods{};
    bool forceAndBetweenGroupAuthors{};
    bool supportsSeparateSeriesVolumeEditor{};
    // A reference-list entry of more names than this (0: no limit) names
    // the first referenceListNamesInEtAl and "et al." after a comma
    // (Turabian: up to ten names, beyond them the first seven).
    qint16 referenceListNamesBeyond{};
    qint16 referenceListNamesInEtAl{};
    // A reference-list entry of eight names or more names the first six,
    // ". . ." and the last (APA).
    bool ellipsisBeyondSevenNames{};
};

struct TitleTemplateOptions {
    bool useItalicFont;
    bool squareBracketsForTranslation;
    bool sentenceCapitalization;
    bool capitalizeHyphenatedWord;
    QString BookAndArticleRule;
    bool SupportPeriodicalTypes;
    bool supportBookTypes;
    // Headline style lowers every preposition, long ones too ("Books beyond
    // Their Texts", "Studies after Eisenstein"), as Chicago and MLA do; else
    // only the short minor words.
    bool lowerEveryPreposition = false;
    // The first word of the subtitle takes a capital ("Retrieval: The
    // Effect", APA); else, in sentence style, it keeps the letter case typed
    // ("Judgment under uncertainty: heuristics and biases", AMA).
    bool capitalizeSubtitle = true;
    // A word after an em dash inside a title opens a part and takes a
    // capital, a minor word too ("Now—The Next Wave", AMA); else it is
    // headline-cased as any word inside the title ("House of Windsor—the
    // Truth", Chicago and MLA).
    bool capitalizeAfterEmDash = true;
};

struct PublisherTemplateOptions {
    bool useAdvancedOptions;
    bool usePublisherUnknown;
    bool repeatLocationIfInPublisherName;
    bool expandAbbreviations;
    bool shortenUniversityAndPress;
};

struct YearTemplateOptions {
    bool supportForthcoming;
    bool supportYearGuess;
    QString circa;
    bool supportYearForSure;
    bool useDefaultNoDate;
};

struct PageTemplateOptions {
    bool shortenedPage;
    bool supportsDOI;
    bool supportsNotes;
    bool usePagePrefix;
    bool usePagePrefixInCitations;
    QString chapterPrefix;
    QString chapterPluralPrefix;
    QString paraPrefix;
    QString paraPluralPrefix;
    bool addDotToAdvancedPrefix;
    // With shortenedPage: shorten ranges of figures as Chicago 16 9.64 does
    // (100-104, 101-8, 321-28, 1496-1504) in place of keeping two digits.
    bool chicagoInclusiveNumbers = false;
};

struct EditionTemplateOptions {
    bool yearFirst;
    QString yearPrefix;
    QString newTag;
    QString enlargedTag;
    QString revisedTag;
    bool shortenedNumericSuffix;
    bool EdHasPeriod;
    bool SupportReprint;
    bool SupportReprintTitleAndPage;
    bool UseReprintedFromPrefix;
};

class IOutputTemplateAuthor {
public:
    virtual ~IOutputTemplateAuthor() = default;
    virtual void Reset(const AuthorTemplateOptions& options) = 0;
};
class IOutputTemplateTitle {
public:
    virtual ~IOutputTemplateTitle() = default;
    virtual void Reset(const TitleTemplateOptions& options) = 0;
};
class IOutputTemplatePublisher {
public:
    virtual ~IOutputTemplatePublisher() = default;
    virtual void Reset(const PublisherTemplateOptions& options) = 0;
};
class IOutputTemplateYear {
public:
    virtual ~IOutputTemplateYear() = default;
    virtual void Reset(const YearTemplateOptions& options) = 0;
};
class IOutputTemplatePage {
public:
    virtual ~IOutputTemplatePage() = default;
    virtual void Reset(const PageTemplateOptions& options) = 0;
};
class IOutputTemplateEdition {
public:
    virtual ~IOutputTemplateEdition() = default;
    virtual void Reset(const EditionTemplateOptions& options) = 0;
};
// The multi-part work template takes its arguments by position.
class IOutputTemplateMultiVol {
public:
    virtual ~IOutputTemplateMultiVol() = default;
    virtual void Reset(const QString& SEPAR, const Array<bool>& theSupportSeriesOptions,
                       const Array<bool>& theSupportMultiVolumeOptions, const QString& titlePrefix,
                       qint16 titleFontType, const QString& numberPrefix, const QString& volumeFootnotePrefix,
                       const QString& authorFootnotePrefix, const QString& authorBibliographyPrefix,
                       bool prefixedVols) = 0;
};
class IOutputTemplateSeries {
public:
    virtual ~IOutputTemplateSeries() = default;
    virtual void Reset(bool useDots, bool shortenedNumericSuffix) = 0;
};

}  // namespace quillo::reference
