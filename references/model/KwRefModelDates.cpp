// Dates and ordinals: every date of a reference is stored in one canonical
// form and shown in the current style's form; a season and a year keep the
// shape "2005, Spring" (or "Spring 2005" when the style puts the season
// first). The year of an in-text citation and the ordinal of a number go
// through the style's templates.
//
//     model->FormatDate(QStringLiteral("Jan 5 2005"), true, true);    // "January 5, 2005"
//     model->FormatDate(QStringLiteral("Spr 2005"), false, true);     // periodical: "2005, Spring"
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <QRegularExpression>

namespace quillo::reference {

namespace {

// The canonical form of an access date.
const QString kCanonicalAccessDateFormat = QStringLiteral("mmmm d, yyyy");

}  // namespace

QString KwRefModel::FormatDate(const QString& str, bool isAccessDate, bool useDefaults)
{
    return trap(context(), kKwRefModelModule, "FormatDate",
                {{"str", str}, {"isAccessDate", isAccessDate}, {"useDefaults", useDefaults}}, this, [&] {
                    return isAccessDate ? FormatAccessDate(str, useDefaults) : FormatPublishDate(str, useDefaults);
                });
}

QString KwRefModel::FormatAccessDate(const QString& str, bool useDefaults)
{
    return trap(context(), kKwRefModelModule, "FormatAccessDate", {{"str", str}, {"useDefaults", useDefaults}}, this,
                [&]() -> QString {
                    const QString format =
                        useDefaults ? kCanonicalAccessDateFormat : mFormatterSettings->accessDateFormat();
                    // A style that shows no access date.
                    if (format.isEmpty())
                        return {};
                    return CommonTestingFunctions::FormatDate(str, format);
                });
}

bool KwRefModel::isNumericDate(const QString& str)
{
    // Month/day/year or year-month-day, in figures only.
    static const QRegularExpression figures(
        QStringLiteral("^(\\d{1,2}/\\d{1,2}/\\d{2}(\\d{2})?|\\d{4}-\\d{1,2}-\\d{1,2})$"));
    return figures.match(str).hasMatch();
}

QString KwRefModel::FormatPublishDate(const QString& str, bool useDefaults)
{
    return trap(context(), kKwRefModelModule, "FormatPublishDate", {{"str", str}, {"useDefaults", useDefaults}}, this,
                [&]() -> QString {
                    kwstring::Main2& strings = kwstring::instanceFor(context());
                    // 1, 2. The words; the first loses one trailing comma.
                    StringArray words = strings.parseString(str, QStringLiteral(" "), -1);
                    const qint32 first = words.lBound();
                    strings.removePostfix2(words(first), QStringLiteral(","));
                    // 3. A year alone, a no-date word or nothing stays as it is;
                    // a date typed in figures ("9/13/1987", "1987-09-13") is
                    // written in the style's pattern like any other date.
                    if (words.size() == 1 && !isNumericDate(str.trimmed()))
                        return str;
                    // 4. A season and a year, in either order.
                    if (words.size() == 2 && mSupportsSeasons) {
                        QString season;
                        QString year;
                        if (CommonTestingFunctions::isSeason(words(first))) {
                            season = words(first);
                            year = words(first + 1);
                        } else if (CommonTestingFunctions::isSeason(words(first + 1))) {
                            year = words(first);
                            season = words(first + 1);
                        }
                        if (!season.isEmpty()) {
                            if (!useDefaults && mFormatterSettings->isSeasonFirst())
                                return season + QLatin1Char(' ') + year;
                            return year + QStringLiteral(", ") + season;
                        }
                    }
                    // 5. The pattern: a kind with a journal pattern tells a
                    // journal article by the entry rendered (a stored work
                    // of the paper's, or the current entry).
                    QString format;
                    if (!mJournalPublishDateFormatStr.isEmpty()) {
                        const bool journal = (mRenderedItem ? mRenderedItem : mCurrentItem)->isJournal();
                        format = useDefaults ? DefaultPublishDateFormatStr(journal)
                                             : mFormatterSettings->PublishDateFormatStr(journal);
                    } else {
                        format = mFormatterSettings->PublishDateFormatStr(false);
                    }
                    // 6. The text as given, not the words of step 1.
                    return CommonTestingFunctions::FormatDate(str, format);
                });
}

QString KwRefModel::DefaultPublishDateFormatStr(bool isJournal)
{
    return trap(context(), kKwRefModelModule, "DefaultPublishDateFormatStr[Get]", {{"isJournal", isJournal}}, this,
                [&] { return isJournal ? mJournalPublishDateFormatStr : mPublishDateFormatStr; });
}

void KwRefModel::setYear(const QString& value)
{
    trap(context(), kKwRefModelModule, "Year[Let]", {{"value", value}}, this, [&] {
        auto citation = mFormatterSettings->CitationOutputTemplate();
        if (!citation)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        citation->setYear(value);
    });
}

QString KwRefModel::spinNumToStr(const QString& spin)
{
    return trap(context(), kKwRefModelModule, "spinNumToStr", {{"spin", spin}}, this,
                [&] { return mFormatterSettings->spinNumToStr(spin); });
}

QString KwRefModel::formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                              bool shortenedVersion)
{
    return trap(context(), kKwRefModelModule, "formatStr",
                {{"whichType", whichType},
                 {"str", str},
                 {"isFootnote", isFootnote},
                 {"previousStr", previousStr},
                 {"shortenedVersion", shortenedVersion}},
                this, [&]() -> QString {
                    // The bound settings' part template of that field type
                    // parses and renders; its failures give what it made.
                    if (!mFormatterSettings)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    return mFormatterSettings->formatStr(whichType, str, isFootnote, previousStr, shortenedVersion);
                });
}

QString KwRefModel::formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kKwRefModelModule, "formatAuthorField",
                {{"str", str}, {"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this,
                [&]() -> QString {
                    if (!mFormatterSettings)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    return mFormatterSettings->formatAuthorField(str, isFootnote, shortenedVersion);
                });
}

}  // namespace quillo::reference
