#pragma once
// PaperParams: the parameters of the paper being formatted (style guide,
// output type of references, paper type, six margins, page-number position,
// heading settings, reference-list spacing and numbering, style flags), read
// from a formatted document or from the style library's metadata, stored as
// document values and user settings, and applied to the document's styles,
// margins, page numbers and front matter.
//
// The paper library keeps one object for its whole life. Every member works
// on Word's active document, reached through the paper library's Word
// interaction module (paper::context()).
//
// Margins are single-precision points (72 to the inch), indexed 0 top, 1 left,
// 2 bottom, 3 right, 4 top of the first page of a major section (topStart),
// 5 left of a postgraduate paper. 9999999 (Word's wdUndefined) stands for a
// margin that differs between sections.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "styles/interface/HeadingCodec.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo {
class LibraryContext;
}

namespace quillo::word {
class TableOfFigures;
}

namespace quillo::paper {

// The paper library's own state for the modules it shares with other
// libraries (error trapping, Word interaction, document values).
LibraryContext& context();

// Word's wdUndefined: a page-setup value that differs between sections.
inline constexpr float kUndefinedMargin = 9999999.0f;

// Paper types.
enum PaperTypes : qint16 { TermPaper = 0, MastersThesis = 1, PhdDissertation = 2, JournalArticle = 3 };

class PaperParams : public Object, public ModuleVariables {
public:
    PaperParams() = default;
    PaperParams(const PaperParams&) = delete;
    PaperParams& operator=(const PaperParams&) = delete;

    // ---- The record ----------------------------------------------------

    // A copy of the five heading-settings strings (chapter title, Heading 1
    // to Heading 4); no elements before the first Initialize.
    StringArray headings() const;
    bool DoubleSpaceReferences() const { return mDoubleSpaceReferences; }

    // Fills the record. theHeadings must hold an array of strings (error 13
    // otherwise). An empty theFormatType keeps both the format type and the
    // output type as they are; the paper type is always replaced. A margin
    // given as 9999999 becomes the margin stored in the active document.
    void Initialize(float top, float left, float bottom, float right, float topStart, float leftPostgrad,
                    bool theShowOutline, bool theShowQuickBookmark, bool thePageAtRight, bool thePageAtBottom,
                    bool pageCanBeCentered, bool pageCanBeAtBottom, const Variant& theHeadings,
                    bool theDoubleSpaceReferences, bool theNumberedReferences, bool theSpaceBeforeReferences,
                    bool theSpaceAfterReferences, bool updateTOCWithChapterNames, const QString& theFormatType,
                    const QString& theOutputType, qint16 thePaperType);

    QString outputType() const { return mOutputType; }
    void setOutputType(const QString& value) { mOutputType = value; }
    void setFormatType(const QString& value) { mFormatType = value; }
    void setPaperType(qint16 value) { mPaperType = value; }
    // Library-internal (the configuration dialog reads it).
    qint16 PaperType() const { return mPaperType; }
    // True for a master's thesis or a PhD dissertation.
    bool IsPostgrad() const { return mPaperType == MastersThesis || mPaperType == PhdDissertation; }

    // A copy of the six margins; no elements before the first Initialize.
    Array<float> margins() const { return mMargins; }
    // Margin index 0 to 5; error 9 outside, or before the first Initialize.
    float Margin(qint16 index) const;

    bool showOutline() const { return mShowOutline; }
    bool showQuickBookmark() const { return mShowQuickBookmark; }
    bool PageAtRight() const { return mPageAtRight; }
    bool PageAtBottom() const { return mPageAtBottom; }
    bool pageNumberCanBeCentered() const { return mPageNumberCanBeCentered; }
    bool pageNumberCanBeBottomCentered() const { return mPageNumberCanBeBottomCentered; }
    // Library-internal: the reference list's numbering, spacing and the
    // table of contents' chapter prefixes, as the record holds them.
    bool NumberReferences() const { return mNumberReferences; }
    bool SpaceBeforeReferences() const { return mSpaceBeforeReferences; }
    bool SpaceAfterReferences() const { return mSpaceAfterReferences; }
    bool UpdateTOCWithChapterNames() const { return mUpdateTOCWithChapterNames; }

    // ---- Heading settings ----------------------------------------------

    // The heading-settings string of the seven flags from `center` on;
    // `capitalized` does not enter it.
    QString encodeHeading(bool capitalized, bool center, bool indented, bool bold, bool italic, bool underline,
                          bool doubleSpace, bool extraLineBefore);
    // Decodes a heading-settings string into the seven flags (an empty
    // string leaves them as they are; fewer than seven fields is error 9).
    void decodeHeading(const QString& heading, bool& center, bool& indented, bool& bold, bool& italic, bool& underline,
                       bool& doubleSpace, bool& extraLineBefore);

    // ---- Style catalogue -----------------------------------------------

    // The active document's Word style for a key (a style name as the
    // document shows it, or a Word built-in style number as text, "-1" for
    // Normal, "-35" for Caption), created with the catalogue's starting
    // format when the document does not have it yet.
    word::StylePtr Style(const QString& styleName);

    // ---- Reading, storing and applying ----------------------------------

    // Fills the record again when the active document or the format type
    // differs from those of its last filling: from a paper stored in the
    // document under that format type, else from the style's metadata. An
    // empty formatType stands for the current format type and is replaced by
    // it in the caller's variable. A style that is not installed is replaced
    // the same way, by the record's format for the same document, else the
    // current format (the first installed style when the document's and the
    // user's are not installed); the user is told once per style. With no
    // style installed the record is left as it is. True when the record was
    // filled again.
    bool reset(QString& formatType);
    // Writes the record into the active document's values and the user
    // settings and brings the document's styles in line; with updateDocument
    // also its page numbers, margins and stored margins.
    void writeToPermanentStorage(bool updateDocument);
    // Brings the document's styles in line with the record, re-reading it
    // first when `reset` is set. Failing steps are skipped.
    void UpdateStylesToCurrentFormat(bool reset);
    // The bibliographic-reference and footnote styles only.
    void UpdateBibliographyStyle();
    // Updates the lists of figures and tables (with the Turabian treatment)
    // and the first table of contents (with chapter prefixes).
    void updateFrontMatter();

    void dumpModuleVariables(DumpVariables& d) const override;

    // ---- Members the paper library's own classes and tests reach ---------

    bool isInitialized() const { return !mHeadingNames[0].isEmpty(); }
    bool hasStyle(const QString& str);
    word::StylePtr getStyleIfItExists(const QString& styleName);
    bool IsCentered(const QString& styleName);
    bool IsDoubleSpaced(const QString& styleName);
    bool isTabbed(const QString& styleName);
    void doubleSpaceStyle(const QString& styleName, bool doubleSpace);
    void centerStyle(const QString& styleName, bool center);
    void initializeStyles(bool theDoubleSpaceQuotations, bool theDoubleSpaceTOC, bool theDoubleSpaceCaptions,
                          bool theDoubleSpaceTableGrid, bool theDoubleSpaceTableNotes, bool theCenterFrontMatter,
                          bool theFootnoteTextIsTabbed);
    QString NormalStyleName();
    // Each element a style name or a built-in number (a number is used as
    // its decimal text).
    void AddQuilloPaperStyles(bool forceAdd, const VariantArray& elements);
    float rationalizeMargin(float value, qint32 index);
    Array<float> buildMargins(float top, float left, float bottom, float right, float topStart, float leftPostgrad);
    QString getHeadingSettings(const QString& styleName);
    void UpdateHeadingStyles();
    void updateTOCStyles();
    void UpdatePageNumberPosition();
    void UpdateMargins();
    float MarginValue(qint32 index);
    bool UpdateMargin(qint32 index, float value, bool& needToUpdateTOCs);
    void UpdateFirstPageTopMargins(float topStart);
    void ResetBifrucatedTopMargins(float top);
    void UpdateTurabianFrontMatter();
    void getChapterNames(StringArray& chapters);
    void updateTOCWithChapterNames(const StringArray& chapters);

    // The style flags as initializeStyles set them (quotations, tables of
    // contents, captions, table text, table notes, centred front matter,
    // tabbed footnote text).
    struct StyleFlags {
        bool doubleSpaceQuotations, doubleSpaceTOC, doubleSpaceCaptions, doubleSpaceTableGrid, doubleSpaceTableNotes,
            centerFrontMatter, footnoteTextIsTabbed;
    };
    StyleFlags styleFlags() const;
    QString formatTypeOfRecord() const { return mFormatType; }

private:
    void InitializeMetadata();
    QString HeaderLocalStr(qint32 theStyle);
    std::shared_ptr<Dictionary> getStyleLookup();
    void initStyle(const QString& styleName, const word::StylePtr& style);
    void initBuiltInStyle(qint16 styleId, const word::StylePtr& style);
    bool readFromPermanentStorage(QString& formatType);
    QString installedFormatInPlaceOf();
    void tellStyleNotInstalled(const QString& missing, const QString& kept);
    StringArray currentHeadings();
    bool bibliographyIsNumbered();
    bool bibliographyIsSpaceBefore();
    bool bibliographyIsSpaceAfter();
    void UpdateTableNotesStyle();
    void UpdateFootnoteStyle();
    void UpdateBibliographyStyleImpl();
    void setNumberStyleForBibliographicReference();
    void UpdateTableOfFigures(const std::shared_ptr<word::TableOfFigures>& table);
    void updatePageNumberFrame(const word::HeaderFooterPtr& header, const word::HeaderFooterPtr& footer,
                               bool updateVertical, qint32 horizontalPosition);
    void updatePageNumber(const word::HeaderFooterPtr& oldHeader, const word::HeaderFooterPtr& newHeader,
                          qint32 alignment);

    QString mMarginKeyLookup[6];
    QString mHeadingNames[5];
    Array<float> mMargins;
    bool mShowOutline = false;
    bool mShowQuickBookmark = false;
    bool mPageAtRight = false;
    bool mPageAtBottom = false;
    bool mPageNumberCanBeCentered = false;
    bool mPageNumberCanBeBottomCentered = false;
    StringArray mHeadings;
    bool mDoubleSpaceReferences = false;
    bool mNumberReferences = false;
    bool mDoubleSpaceQuotations = false;
    bool mDoubleSpaceCaptions = false;
    bool mDoubleSpaceTableGrid = false;
    bool mDoubleSpaceTableNotes = false;
    bool mDoubleSpaceTOC = false;
    bool mFootnoteTextIsTabbed = false;
    bool mCenterFrontMatter = false;
    QString mFormatType;
    QString mOutputType;
    qint16 mPaperType = 0;
    bool mSpaceBeforeReferences = false;
    bool mSpaceAfterReferences = false;
    bool mUpdateTOCWithChapterNames = false;
    qint32 mDocPtr = 0;
    std::shared_ptr<Dictionary> mDocuments;
    QString mNormalStyleName;
    // The styles the user has been told are not installed ("" once no style
    // at all is).
    QStringList mStylesToldMissing;
};

using PaperParamsPtr = std::shared_ptr<PaperParams>;

// The object, or error 91 when there is none (a member called on Nothing).
template <class P>
const P& must(const P& object)
{
    if (!object)
        throw Error::objectNotSet(QStringLiteral("PaperParams"));
    return object;
}

// Margins as stored in document values: the number written with "." as the
// decimal point ("72", "90.5"); read back from that form or from a decimal
// comma ("90,5"), as older papers stored them. An empty text reads 0; a text
// that is no number raises error 13.
QString marginText(float margin);
float marginFromText(const QString& text);

}  // namespace quillo::paper
