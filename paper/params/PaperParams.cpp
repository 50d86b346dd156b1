#include "paper/params/PaperParams.h"

#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/VbConvert.h"

namespace quillo::paper {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloPaper"));
    return ctx;
}

namespace {

const Module kPaperParams("PaperParams");

}  // namespace

// ---- The record --------------------------------------------------------------------

StringArray PaperParams::headings() const
{
    return mHeadings;
}

float PaperParams::Margin(qint16 index) const
{
    if (!mMargins.hasStorage() || index < mMargins.lBound() || index > mMargins.uBound())
        throw Error::subscriptOutOfRange(QStringLiteral("PaperParams"));
    return mMargins(index);
}

QString PaperParams::encodeHeading(bool /*capitalized*/, bool center, bool indented, bool bold, bool italic,
                                   bool underline, bool doubleSpace, bool extraLineBefore)
{
    Frame f(context(), kPaperParams, "encodeHeading", {}, this);
    QString result;
    f.run([&] {
        result = paper::encodeHeading({center, indented, bold, italic, underline, doubleSpace, extraLineBefore});
    });
    return result;
}

void PaperParams::decodeHeading(const QString& heading, bool& center, bool& indented, bool& bold, bool& italic,
                                bool& underline, bool& doubleSpace, bool& extraLineBefore)
{
    Frame f(context(), kPaperParams, "decodeHeading", {{"heading", heading}}, this);
    HeadingFlags flags{center, indented, bold, italic, underline, doubleSpace, extraLineBefore};
    f.run([&] { paper::decodeHeading(heading, flags); });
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
    return {mDoubleSpaceQuotations, mDoubleSpaceTOC,       mDoubleSpaceCaptions,  mDoubleSpaceTableGrid,
            mDoubleSpaceTableNotes, mCenterFrontMatter, mFootnoteTextIsTabbed};
}

void PaperParams::dumpModuleVariables(DumpVariables& d) const
{
    d("mFormatType", mFormatType)("mOutputType", mOutputType)("mPaperType", mPaperType)(
        "mShowOutline", mShowOutline)("mShowQuickBookmark", mShowQuickBookmark)("mPageAtRight", mPageAtRight)(
        "mPageAtBottom", mPageAtBottom)("mDoubleSpaceReferences", mDoubleSpaceReferences)(
        "mNumberReferences", mNumberReferences)("mDocPtr", mDocPtr);
}

// ---- Stored margins ----------------------------------------------------------------

QString marginText(float margin)
{
    return vb::CStr(Variant(margin));
}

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
