#include "styles/apa/Retrieval.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"

namespace quillo::apa::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

const QString kHttp = QStringLiteral("http://");
const QString kDoiPrefix = QStringLiteral("doi:");

// The text before and after the first marker, both trimmed.
std::pair<QString, QString> splitAtFirst(const QString& str, const QString& marker)
{
    const kwstring::TextArray parts = strings().parseString(str, marker, 2);
    return {parts.values().value(0), parts.values().value(1)};
}

}  // namespace

QString getWebString(const reference::IReferenceRecordPtr& super)
{
    return trap(context(), kModule, "getWebString", {}, [&] {
        if (!super)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        QString website = super->WebSite();
        if (website.isEmpty())
            return QString();
        // The record's test also takes a typed address with one "/" for a
        // DOI ("example.edu/paper.pdf"): only a site marked "doi:" or a DOI
        // proper ("10.") is written as one.
        const bool marked = website.startsWith(kDoiPrefix);
        if (super->isDOI(website) && (marked || website.startsWith(QStringLiteral("10."))))
            return kDoiPrefix + website;
        website = super->WebSite();
        const QString accessDate = super->AccessDate();
        const QString prefix = CommonTestingFunctions::hasScheme(website) ? QString() : kHttp;
        const QString separator = (accessDate.isEmpty() ? QStringLiteral("from ") : QStringLiteral(", from ")) + prefix;
        const bool abstract =
            website.contains(QStringLiteral("Accession No")) || super->title().contains(QStringLiteral("[Abstract"));
        const QString lead = abstract ? QStringLiteral("Abstract retrieved ") : QStringLiteral("Retrieved ");
        return lead + accessDate + separator + website;
    });
}

void parseAndRemoveWeb(QString& str, QString& website, QString& accessDate)
{
    trap(context(), kModule, "parseAndRemoveWeb", {{"str", str}}, [&] {
        kwstring::Main2& s = strings();
        auto [before, after] = splitAtFirst(str, QStringLiteral("Abstract retrieved"));
        if (after.isEmpty())
            std::tie(before, after) = splitAtFirst(str, QStringLiteral("Retrieved"));
        if (after.isEmpty()) {
            website = parseAndRemoveDOI(str);
            if (website.isEmpty())
                website = parseAndRemoveAddress(str);
            accessDate = QString();
            return;
        }
        str = before;
        auto [date, site] = splitAtFirst(after, QStringLiteral("from"));
        s.removePostfix2(date, QStringLiteral(","));
        accessDate = date;
        s.removePrefix2(site, kHttp);
        s.removePostfix2(site, QStringLiteral("."));
        website = site;
    });
}

QString parseAndRemoveAddress(QString& str)
{
    return trap(context(), kModule, "parseAndRemoveAddress", {{"str", str}}, [&] {
        qsizetype at = -1;
        for (const char* scheme : {"https://", "http://", "www."}) {
            const qsizetype found = str.indexOf(QString::fromLatin1(scheme));
            if (found >= 0 && (at < 0 || found < at))
                at = found;
        }
        // Only an address that stands alone after a part's end.
        if (at < 0 || (at > 0 && !str.at(at - 1).isSpace()))
            return QString();
        QString address = str.mid(at).trimmed();
        kwstring::Main2& s = strings();
        s.removePostfix2(address, QStringLiteral("."));
        s.removePrefix2(address, kHttp);
        str = s.removeDelimiters(str.left(at), kwstring::postFixOnly);
        return address;
    });
}

QString parseAndRemoveDOI(QString& str)
{
    return trap(context(), kModule, "parseAndRemoveDOI", {{"str", str}}, [&] {
        auto [before, after] = splitAtFirst(str, kDoiPrefix);
        str = before;
        return after;
    });
}

}  // namespace quillo::apa::FormatterImplementation
