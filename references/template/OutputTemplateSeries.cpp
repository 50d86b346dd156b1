#include "references/template/OutputTemplateSeries.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"

namespace quillo::template_ {

using namespace reference;

namespace {

const Module kModule("OutputTemplateSeries");

// The longest designation Parse reads; a longer one is an overflow.
constexpr qsizetype kLongestDesignation = 32767;

}  // namespace

void OutputTemplateSeries::Initialize(IFormattedStringPtr formattedString)
{
    Q_UNUSED(formattedString);
    // Nothing to keep: the template writes its one phrase itself.
    trap(context(), kModule, "Initialize", {}, this, [] {});
}

void OutputTemplateSeries::Reset(bool useDots, bool shortenedNumericSuffix)
{
    trap(context(), kModule, "Reset", {{"useDots", useDots}, {"shortenedNumericSuffix", shortenedNumericSuffix}}, this,
         [&] {
             mUseDots = useDots;
             mShortenedNumericSuffix = shortenedNumericSuffix;
         });
}

QString OutputTemplateSeries::toString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&] {
                    switch (mSeriesType) {
                    case SeriesNumbered:
                        if (mSeriesNumber.isEmpty())
                            return QString();
                        return CommonModelProcessingFunctions::spinNumToStr(mSeriesNumber, mShortenedNumericSuffix) +
                               QStringLiteral(" ser.");
                    case SeriesNew:
                        return mUseDots ? QStringLiteral("n.s.") : QStringLiteral("ns");
                    case SeriesOld:
                        return mUseDots ? QStringLiteral("o.s.") : QStringLiteral("os");
                    case NotASeries:
                        return mSeriesNumber;
                    }
                    return QString();  // a type without a text
                });
}

void OutputTemplateSeries::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
         this, [&] { formattedStr.add(toString(), 0); });
}

void OutputTemplateSeries::Parse(QString& str, const QString& previousStr)
{
    trap(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this, [&] {
        if (str == QLatin1String("os") || str == QLatin1String("o.s.")) {
            mSeriesType = SeriesOld;
            return;
        }
        if (str == QLatin1String("ns") || str == QLatin1String("n.s.")) {
            mSeriesType = SeriesNew;
            return;
        }
        if (str.size() > kLongestDesignation)
            throw Error::overflow(QStringLiteral("OutputTemplateSeries"));
        // The longest beginning whose every prefix reads as a number.
        qsizetype n = 1;
        while (n <= str.size() && vb::IsNumeric(Variant(str.left(n))))
            ++n;
        if (n == 1) {
            mSeriesType = NotASeries;
            mSeriesNumber = str;
        } else {
            mSeriesType = SeriesNumbered;
            mSeriesNumber = str.left(n - 1);
        }
    });
}

void OutputTemplateSeries::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("SeriesType"), mSeriesType);
    d(QStringLiteral("SeriesNumber"), mSeriesNumber);
    d(QStringLiteral("mUseDots"), mUseDots);
    d(QStringLiteral("mShortenedNumericSuffix"), mShortenedNumericSuffix);
}

}  // namespace quillo::template_
