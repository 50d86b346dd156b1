// The catalogue source's title of a MARC record: subfields a and b of field
// 245, with the media test that keeps sound recordings, phonodiscs and
// graphics out of the results.
#include "search/sources/KwLibraryInterface.h"

#include "common/runtime/LanguageExtensions.h"
#include "search/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

// The words that mark a record as no book, tried in this order.
const QStringList kIncompatibleTitleWords{QStringLiteral("[Sound"), QStringLiteral("[Phonodisc"),
                                          QStringLiteral("sound recording"), QStringLiteral("[graphic")};

void chopTitleSpaces(QString& str)
{
    qsizetype end = str.size();
    while (end > 0 && str.at(end - 1) == QLatin1Char(' '))
        --end;
    str.truncate(end);
}

}  // namespace

QString KwLibraryInterface::parseTitle()
{
    return trap(context(), kModule, "parseTitle", {}, this, [&]() -> QString {
        auto& strings = kwstring::instanceFor(context());
        if (!KwPTitleCompatible(mTitleAttributes(3)))
            return {};
        QString str = mTitleAttributes(0);
        if (strings.removePostfix2(str, QStringLiteral(" :")))
            str += QLatin1Char(':');
        str += QLatin1Char(' ') + mTitleAttributes(1);
        chopTitleSpaces(str);
        if (!KwPTitleCompatible(str))
            return {};
        strings.removePostfix2(str, QStringLiteral("..."));
        if (strings.removePostfix2(str, QStringLiteral("v.")))
            strings.removeAfter(str, QStringLiteral("in"), true);
        if (!endsWithLetterOrNumber(str) && !str.endsWith(QLatin1Char('"')) && !str.endsWith(QLatin1Char(']')) &&
            str.size() >= 2) {
            str.chop(1);
            chopTitleSpaces(str);
        }
        return str;
    });
}

bool KwLibraryInterface::KwPTitleCompatible(const QString& str)
{
    return trap(context(), kModule, "KwPTitleCompatible", {{"str", str}}, this, [&] {
        if (isEmptyArrayString(context(), incompatibleTitles))
            incompatibleTitles = StringArray::fromList(kIncompatibleTitleWords);
        auto& strings = kwstring::instanceFor(context());
        for (qint32 i = incompatibleTitles.lBound(); i <= incompatibleTitles.uBound(); ++i) {
            if (strings.hasString(str, incompatibleTitles(i)))
                return false;
        }
        return true;
    });
}

bool KwLibraryInterface::endsWithLetterOrNumber(const QString& str)
{
    return trap(context(), kModule, "endsWithLetterOrNumber", {{"str", str}}, this, [&] {
        if (str.isEmpty())
            return false;
        const char16_t last = str.back().unicode();
        // The class "[A-z0-9]": "A" to "z" also holds "[", "\\", "]", "^",
        // "_" and "`"; "]" is excluded on its own.
        return last != u']' && ((last >= u'0' && last <= u'9') || (last >= u'A' && last <= u'z'));
    });
}

}  // namespace quillo::search
