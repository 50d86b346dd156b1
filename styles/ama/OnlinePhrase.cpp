#include "styles/ama/OnlinePhrase.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"

#include <QRegularExpression>

namespace quillo::ama::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

kwstring::Main2& phraseStrings() { return kwstring::instanceFor(context()); }

}  // namespace

QString getWebString(const QString& web, const QString& accessDate)
{
    return trap(context(), kModule, "getWebString", {{"web", web}, {"accessDate", accessDate}}, [&] {
        if (web.isEmpty())
            return QString();
        // A DOI stands alone and ends the entry without a period
        // ("doi:10.1/x"); any other address stands as a sentence of its
        // own, no words before it, with the access date after it.
        const QString address = CommonTestingFunctions::webAddress(web);
        if (address.startsWith(QStringLiteral("doi:")))
            return address;
        QString result = address + QLatin1Char('.');
        if (!accessDate.isEmpty())
            result += QStringLiteral(" Accessed ") + accessDate + QLatin1Char('.');
        return result;
    });
}

QString getWebString(const QString& web, const QString& accessDate, const QString& publishedDate)
{
    return trap(context(), kModule, "getWebString",
                {{"web", web}, {"accessDate", accessDate}, {"publishedDate", publishedDate}}, [&] {
                    const QString address = CommonTestingFunctions::webAddress(web);
                    if (web.isEmpty() || publishedDate.isEmpty() || address.startsWith(QStringLiteral("doi:")))
                        return getWebString(web, accessDate);
                    QString result = address + QStringLiteral(". Published ") + publishedDate + QLatin1Char('.');
                    if (!accessDate.isEmpty())
                        result += QStringLiteral(" Accessed ") + accessDate + QLatin1Char('.');
                    return result;
                });
}

QString withSchemeBeforeBareAddress(const QString& text)
{
    static const QRegularExpression bare(QStringLiteral(R"((^|[.:]\s+)(www\.[^\s.]))"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    return out.replace(bare, QStringLiteral("\\1http://\\2"));
}

void parseAndRemoveWeb(reference::IReferenceRecord& super, QString& str)
{
    trap(context(), kModule, "parseAndRemoveWeb", {{"str", str}}, [&] {
        str = withSchemeBeforeBareAddress(str);
        QStringList text = CommonTestingFunctions::splitAtWebAddress(str);
        // A DOI after the pages ("2005;24(2):225-229. doi:10.1037/a0020").
        const qsizetype doi = str.indexOf(QStringLiteral(" doi:10."));
        if (text[1].isEmpty() && doi >= 0)
            text = QStringList{str.left(doi), str.mid(doi + 1)};
        if (text[1].isEmpty()) {
            super.setWebSite(QString());
            // The date it was read may close an entry without an address,
            // after its pages ("2006;29(3):12-19. Accessed June 1, 2010.").
            static const QRegularExpression closingAccess(QStringLiteral(R"(\.\s+Accessed\s+([^.]+)\.?\s*$)"));
            const QRegularExpressionMatch accessed = closingAccess.match(str);
            super.setAccessDate(accessed.hasMatch() ? accessed.captured(1).trimmed() : QString());
            if (accessed.hasMatch())
                str.truncate(accessed.capturedStart() + 1);
            return;
        }
        phraseStrings().removePostfix2(text[0], QStringLiteral("Available at:"));
        QStringList accessed = phraseStrings().parseString(text[1], QStringLiteral(" Accessed "), 2).values();
        if (accessed[1].isEmpty()) {
            phraseStrings().removePostfix2(text[1], QStringLiteral("."));
            super.setWebSite(text[1]);
            super.setAccessDate(QString());
        } else {
            phraseStrings().removePostfix2(accessed[0], QStringLiteral("."));
            phraseStrings().removePostfix2(accessed[1], QStringLiteral("."));
            super.setWebSite(accessed[0]);
            super.setAccessDate(accessed[1]);
        }
        str = text[0];
    });
}

}  // namespace quillo::ama::FormatterImplementation
