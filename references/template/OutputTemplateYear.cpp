#include "references/template/OutputTemplateYear.h"

#include "platform/automation/Error.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"

#include <QScopeGuard>

#include <algorithm>

#include <optional>

namespace quillo::template_ {

using namespace reference;

namespace {

const Module kModule("OutputTemplateYear");

const QString kNoDate = QStringLiteral("n.d.");
const QString kDateUnknown = QStringLiteral("date unknown");
const QString kForthcoming = QStringLiteral("forthcoming");

bool hasRangeDash(QStringView text) { return std::any_of(text.begin(), text.end(), isRangeDash); }

// A year written with four digits: 1000 to 9999. Nothing else reads as a
// year: not 90 or 999 (a date reader would widen them to another year), not
// 10000, not a date with a month.
bool isFourDigitYear(QStringView text)
{
    if (text.size() != 4 || text.at(0) == u'0')
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// What isYear answers for a text that parsing leaves as it is: trimmed
// already, no date word, no "[" opening it, and no range. Such a text keeps
// the original-source type and reads as a year when it is four digits, a
// same-author letter after them allowed. No value for any other text.
std::optional<bool> plainYear(const QString& possibleYear)
{
    if (possibleYear.isEmpty())
        return false;  // the original-source type, and nothing to read
    if (possibleYear.startsWith(QLatin1Char('[')) || hasRangeDash(possibleYear) || possibleYear == kNoDate ||
        possibleYear == kDateUnknown || possibleYear == kForthcoming)
        return std::nullopt;
    if (!kwstring::isTrimmedOfSpaces(possibleYear))
        return std::nullopt;
    QStringView text(possibleYear);
    if (kwstring::instanceFor(context()).endsWithALetter(possibleYear))
        text.chop(1);
    return isFourDigitYear(text);
}

}  // namespace

void OutputTemplateYear::Initialize(IFormattedStringPtr formattedStr)
{
    Q_UNUSED(formattedStr);
    trap(context(), kModule, "Initialize", {}, this, [&] {
        mSupportOptions.reDim(0, MAX_YEAR_TYPE);
        mSupportOptions(yearOriginalSource) = true;
        mSupportOptions(yearNotKnown) = true;
    });
}

void OutputTemplateYear::Reset(const YearTemplateOptions& options)
{
    trap(context(), kModule, "Reset",
         {{"supportForthcoming", options.supportForthcoming},
          {"supportYearGuess", options.supportYearGuess},
          {"circa", options.circa},
          {"supportYearForSure", options.supportYearForSure},
          {"useDefaultNoDate", options.useDefaultNoDate}},
         this, [&] {
             mSupportOptions(yearForSure) = options.supportYearForSure;
             mSupportOptions(yearApproximate) = !options.circa.isEmpty();
             mSupportOptions(yearGuess) = options.supportYearGuess;
             mSupportOptions(yearForthcoming) = options.supportForthcoming;
             // Every style writes "n.d."; "date unknown" is only read.
             mNoDate = kNoDate;
             mCirca = options.circa;
         });
}

std::shared_ptr<IYearTemplate> OutputTemplateYear::Clone()
{
    return trap(context(), kModule, "Clone", {}, this, [&] {
        auto copy = std::make_shared<OutputTemplateYear>();
        copy->CloneImpl(mNoDate, mCirca, mSupportOptions, mYear, mYearType);
        return std::shared_ptr<IYearTemplate>(copy);
    });
}

void OutputTemplateYear::CloneImpl(const QString& noDate, const QString& circa, const Array<bool>& supportOptions,
                                   const QString& theYear, YearTypeEnum theYearType)
{
    trap(context(), kModule, "CloneImpl",
         {{"noDate", noDate}, {"circa", circa}, {"theYear", theYear}, {"theYearType", theYearType}}, this, [&] {
             Initialize();
             mNoDate = noDate;
             mCirca = circa;
             mSupportOptions = supportOptions;
             mYear = theYear;
             mYearType = theYearType;
         });
}

void OutputTemplateYear::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
         this, [&] { formattedStr.add(toString(isFootnote, shortenedVersion), 0); });
}

QString OutputTemplateYear::toString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&]() -> QString {
                    switch (mYearType) {
                    case yearOriginalSource:
                        return mYear;
                    case yearNotKnown:
                        return mNoDate;
                    case yearGuess:
                        return QLatin1Char('[') + mYear + QStringLiteral("?]");
                    case yearApproximate:
                        // A style without a circa word writes the year alone: [1990].
                        if (mCirca.isEmpty())
                            return QLatin1Char('[') + mYear + QLatin1Char(']');
                        return QLatin1Char('[') + mCirca + QLatin1Char(' ') + mYear + QLatin1Char(']');
                    case yearForSure:
                        return QLatin1Char('[') + mYear + QLatin1Char(']');
                    case yearForthcoming:
                        return kForthcoming;
                    }
                    return QString();  // a type outside the table
                });
}

QString OutputTemplateYear::formatStr(QString& str)
{
    return trap(context(), kModule, "formatStr", {{"str", str}}, this, [&] {
        Parse(str);
        return toString(true, false);
    });
}

bool OutputTemplateYear::Supports(YearTypeEnum type)
{
    return trap(context(), kModule, "Supports", {{"yearType", type}}, this, [&] { return mSupportOptions(type); });
}

void OutputTemplateYear::Parse(QString& str, const QString& previousStr)
{
    trap(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this, [&] {
        str = kwstring::instanceFor(context()).trimSpaces(str);
        parseAndRemoveYearType(str);
        mYear = str;
    });
}

void OutputTemplateYear::parseAndRemoveYearType(QString& str)
{
    trap(context(), kModule, "parseAndRemoveYearType", {{"str", str}}, this, [&] {
        if (str == kNoDate || str == kDateUnknown) {
            mYearType = yearNotKnown;
            str.clear();
        } else if (str == kForthcoming) {
            mYearType = yearForthcoming;
            str.clear();
        } else if (str.startsWith(QLatin1Char('['))) {
            auto& ks = kwstring::instanceFor(context());
            ks.removePrefix2(str, QStringLiteral("["));
            // Both abbreviations are read, whatever this style prints.
            const bool c = ks.removePrefix2(str, QStringLiteral("c."));
            const bool ca = ks.removePrefix2(str, QStringLiteral("ca."));
            if (c || ca) {
                mYearType = yearApproximate;
                ks.removePostfix2(str, QStringLiteral("]"));
            } else if (str.endsWith(QStringLiteral("?]"))) {
                ks.removePostfix2(str, QStringLiteral("?]"));
                mYearType = yearGuess;
            } else {
                mYearType = yearForSure;
                ks.removePostfix2(str, QStringLiteral("]"));
            }
        } else {
            mYearType = yearOriginalSource;
        }
    });
}

bool OutputTemplateYear::isYear(const QString& possibleYear)
{
    // Most texts asked about are read in place: parsing them would change
    // nothing that the answer depends on, and restore the rest.
    if (const std::optional<bool> plain = plainYear(possibleYear))
        return *plain;
    return trap(context(), kModule, "isYear", {{"possibleYear", possibleYear}}, this, [&] {
        auto& ks = kwstring::instanceFor(context());
        QString text = possibleYear;
        const YearTypeEnum oldYearType = mYearType;
        const QString oldYear = mYear;
        const auto restore = qScopeGuard([&] {
            mYearType = oldYearType;
            mYear = oldYear;
        });
        Parse(text);  // trims blanks of any kind and takes out the markers
        if (text.isEmpty()) {
            // Only the no-date and forthcoming words leave nothing to read;
            // blanks alone, a lone "[" or "[c." are no year.
            return mYearType == yearNotKnown || mYearType == yearForthcoming;
        }
        if (ks.endsWithALetter(text))
            text.chop(1);  // a same-author letter: 1990a
        // A range: 1990-91, 1885–1888; the first year is read.
        if (const auto dash = std::find_if(text.cbegin(), text.cend(), isRangeDash); dash != text.cend())
            text.truncate(dash - text.cbegin());
        return isFourDigitYear(text);
    });
}

void OutputTemplateYear::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("yearType"), mYearType);
    d(QStringLiteral("Year"), mYear);
    d(QStringLiteral("mSupportOptions"), mSupportOptions);
    d(QStringLiteral("mNoDate"), mNoDate);
    d(QStringLiteral("mCirca"), mCirca);
}

}  // namespace quillo::template_
