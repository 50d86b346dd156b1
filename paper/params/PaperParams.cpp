#include "paper/params/PaperParams.h"

#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Styles.h"

namespace quillo::paper {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloPaper"));
    return ctx;
}

namespace {

const Module kModule("PaperParams");

}  // namespace

// ---- Filling the record ------------------------------------------------------------

void PaperParams::InitializeMetadata()
{
    if (isInitialized())
        return;
    mMarginKeyLookup[0] = QStringLiteral("MarginTop");
    mMarginKeyLookup[1] = QStringLiteral("MarginLeft");
    mMarginKeyLookup[2] = QStringLiteral("MarginBottom");
    mMarginKeyLookup[3] = QStringLiteral("MarginRight");
    mMarginKeyLookup[4] = QStringLiteral("MarginTopStart");
    mMarginKeyLookup[5] = QStringLiteral("MarginLeftPostgrad");
    mHeadingNames[0] = QStringLiteral("Chapter");
    // The local names of Heading 1 to Heading 4, taken once from the document
    // active now.
    for (int i = 1; i <= 4; ++i)
        mHeadingNames[i] = HeaderLocalStr(-1 - i);
}

QString PaperParams::HeaderLocalStr(qint32 theStyle)
{
    Frame f(context(), kModule, "HeaderLocalStr", {{"theStyle", theStyle}}, this);
    QString result;
    f.run([&] { result = svc::activeDocument()->Styles()->builtin(theStyle)->NameLocal(); });
    return result;
}

void PaperParams::Initialize(float top, float left, float bottom, float right, float topStart, float leftPostgrad,
                             bool theShowOutline, bool theShowQuickBookmark, bool thePageAtRight, bool thePageAtBottom,
                             bool pageCanBeCentered, bool pageCanBeAtBottom, const Variant& theHeadings,
                             bool theDoubleSpaceReferences, bool theNumberedReferences, bool theSpaceBeforeReferences,
                             bool theSpaceAfterReferences, bool updateTOCWithChapterNames, const QString& theFormatType,
                             const QString& theOutputType, qint16 thePaperType)
{
    Frame f(context(), kModule, "Initialize",
            {{"top", top},
             {"left", left},
             {"bottom", bottom},
             {"right", right},
             {"topStart", topStart},
             {"leftPostgrad", leftPostgrad},
             {"theFormatType", theFormatType},
             {"theOutputType", theOutputType},
             {"thePaperType", thePaperType}},
            this);
    f.run([&] {
        InitializeMetadata();
        mPaperType = thePaperType;
        if (!theFormatType.isEmpty()) {
            mFormatType = theFormatType;
            mOutputType = theOutputType;
        }
        mMargins = buildMargins(top, left, bottom, right, topStart, leftPostgrad);
        mShowOutline = theShowOutline;
        mShowQuickBookmark = theShowQuickBookmark;
        mPageAtRight = thePageAtRight;
        mPageAtBottom = thePageAtBottom;
        mPageNumberCanBeCentered = pageCanBeCentered;
        mPageNumberCanBeBottomCentered = pageCanBeAtBottom;
        if (theHeadings.isArray() && theHeadings.elementType() != VariantType::String &&
            theHeadings.elementType() != VariantType::Variant)
            throw Error::typeMismatch(QStringLiteral("PaperParams"));
        mHeadings = theHeadings.toArray<QString>();
        mDoubleSpaceReferences = theDoubleSpaceReferences;
        mNumberReferences = theNumberedReferences;
        mSpaceBeforeReferences = theSpaceBeforeReferences;
        mSpaceAfterReferences = theSpaceAfterReferences;
        mUpdateTOCWithChapterNames = updateTOCWithChapterNames;
    });
}

float PaperParams::rationalizeMargin(float value, qint32 index)
{
    Frame f(context(), kModule, "rationalizeMargin", {{"value", value}, {"index", index}}, this);
    float result = value;
    f.run([&] {
        if (value != kUndefinedMargin)
            return;
        if (index < 0 || index > 5)
            throw Error::subscriptOutOfRange(QStringLiteral("PaperParams"));
        InitializeMetadata();
        result = marginFromText(svc::documentValue(mMarginKeyLookup[index]));
    });
    return result;
}

Array<float> PaperParams::buildMargins(float top, float left, float bottom, float right, float topStart,
                                       float leftPostgrad)
{
    const float given[6] = {top, left, bottom, right, topStart, leftPostgrad};
    Array<float> result(5);
    for (int i = 0; i < 6; ++i)
        result(i) = rationalizeMargin(given[i], i);
    return result;
}

// ---- The record --------------------------------------------------------------------

StringArray PaperParams::headings() const { return mHeadings; }

float PaperParams::Margin(qint16 index) const
{
    Frame f(context(), kModule, "Margin[Get]", {{"index", index}}, this);
    float result = 0;
    f.run([&] {
        if (!mMargins.hasStorage() || index < mMargins.lBound() || index > mMargins.uBound())
            throw Error::subscriptOutOfRange(QStringLiteral("PaperParams"));
        result = mMargins(index);
    });
    return result;
}

QString PaperParams::encodeHeading(bool /*capitalized*/, bool center, bool indented, bool bold, bool italic,
                                   bool underline, bool doubleSpace, bool extraLineBefore)
{
    Frame f(context(), kModule, "encodeHeading", {}, this);
    QString result;
    f.run([&] {
        result = styles::encodeHeading({center, indented, bold, italic, underline, doubleSpace, extraLineBefore});
    });
    return result;
}

void PaperParams::decodeHeading(const QString& heading, bool& center, bool& indented, bool& bold, bool& italic,
                                bool& underline, bool& doubleSpace, bool& extraLineBefore)
{
    Frame f(context(), kModule, "decodeHeading", {{"heading", heading}}, this);
    styles::HeadingFlags flags{center, indented, bold, italic, underline, doubleSpace, extraLineBefore};
    f.run([&] { styles::decodeHeading(heading, flags); });
    center = flags.center;
    indented = flags.indented;
    bold = flags.bold;
    italic = flags.italic;
    underline = flags.underline;
    doubleSpace = flags.doubleSpace;
    extraLineBefore = flags.extraLineBefore;
}

PaperParams::StyleFlags PaperParams::styleFlags() const
{
    return {mDoubleSpaceQuotations, mDoubleSpaceTOC,    mDoubleSpaceCaptions, mDoubleSpaceTableGrid,
            mDoubleSpaceTableNotes, mCenterFrontMatter, mFootnoteTextIsTabbed};
}

void PaperParams::dumpModuleVariables(DumpVariables& d) const
{
    d("mFormatType", mFormatType)("mOutputType", mOutputType)("mPaperType", mPaperType)("mShowOutline", mShowOutline)(
        "mShowQuickBookmark", mShowQuickBookmark)("mPageAtRight", mPageAtRight)("mPageAtBottom", mPageAtBottom)(
        "mDoubleSpaceReferences", mDoubleSpaceReferences)("mNumberReferences", mNumberReferences)("mDocPtr", mDocPtr);
}

// ---- Stored margins ----------------------------------------------------------------

QString marginText(float margin) { return vb::CStr(Variant(margin)); }

float marginFromText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QString t = text.trimmed();
    // A decimal comma, as a locale that writes one stored it.
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto number = vb::parseNumber(t);
    if (!number)
        throw Error::typeMismatch(QStringLiteral("PaperParams"));
    return float(*number);
}

}  // namespace quillo::paper
