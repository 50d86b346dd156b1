#include "styles/apa/Email.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/References.h"
#include "styles/interface/TemplateRows.h"

#include <vector>

namespace quillo::apa {

namespace {

const Module kModule("Email");

enum ApaEmailItem : int {
    kEmailAuthorItem = 0,
    kEmailDateItem = 1,
    kEmailSubjectItem = 2,
    kEmailNumberItem = 3,
    kEmailListItem = 4,
    kEmailArchiveItem = 5,
};

constexpr qint16 kEmailReferenceListPane = 1;

QString emailSource() { return QString::fromLatin1(kLibraryName); }

// A personal communication, or a message the list does not archive, is
// cited in the text only: the reference-list pane and the citation
// template test the e-mail pane's two flags. A message whose archive names
// no address (a new entry has "Archived at" ticked) cannot be retrieved
// either: it too is a personal communication.
const QString kInTextOnlyRule =
    QStringLiteral("EmailListArchived=False||EmailPersonalCommunicationOption=True||EmailListOnline=");

// The template, as data: one row per item (before it when it comes first,
// before each later item, closing), for notes and entries alike.
const std::vector<styles::ItemRows>& emailRows()
{
    static const std::vector<styles::ItemRows> table = {
        {kEmailAuthorItem,
         false,
         QString(),
         {"", ". (", ". ", ". [Msg ", ". Message posted to ", ". Message posted to ", "."}},
        {kEmailDateItem,
         false,
         QString(),
         {"(", "). ", "). [Msg ", "). Message posted to ", "). Message posted to ", ")."}},
        {kEmailSubjectItem, false, QString(), {"", ". [Msg ", ". Message posted to ", ". Message posted to ", "."}},
        {kEmailNumberItem, false, QString(), {"[Msg ", "]. Message posted to ", "]. Message posted to ", "]."}},
        {kEmailListItem, false, QString(), {"Message posted to ", " electronic mailing list, archived at ", "."}},
        {kEmailArchiveItem, false, QString(), {"Message posted to ", ""}},
    };
    return table;
}

// The protocols a typed archive address is read with.
const QStringList& emailProtocols()
{
    static const QStringList protocols = {QStringLiteral("http://"), QStringLiteral("news://"),
                                          QStringLiteral("ftp://")};
    return protocols;
}

struct EmailHalves {
    QString before;
    QString after;
};

// The text before and after the first `marker`, each trimmed.
EmailHalves emailSplit(const QString& text, const QString& marker)
{
    const QStringList parts = strings().parseString(text, marker, 2).values();
    return {parts.value(0), parts.value(1)};
}

}  // namespace

Email::~Email() { super.reset(); }

reference::IReferenceRecord& Email::rec() const
{
    if (!super)
        throw Error::objectNotSet(emailSource());
    return *super;
}

void Email::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), super); }

void Email::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { super = superClass; });
}

void Email::getMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getMetaData", {}, this);
    auto settings = [&] {
        return requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(emailSource()));
    };
    f.run([&] {
        settings()->setAccessDateFormat(QStringLiteral("yyyy, mmmm d"));
        settings()->setPublishDateFormat(QStringLiteral("yyyy, mmmm d"));
    });
    // The reference-list pane only: notes are never replaced.
    f.run([&] {
        settings()->DisableKey(kEmailReferenceListPane, kInTextOnlyRule);
        settings()->DisableReason(kEmailReferenceListPane,
                                  QStringLiteral("Cite personal communications in text only."));
        settings()->DisableReference(kEmailReferenceListPane, QStringLiteral("APA, 6.20"));
    });
    f.run([&] {
        settings()->setEnableSubject(true);
        settings()->setEnablePersonalCommunication(false);
        settings()->setEnableMessageNumber(true);
        settings()->setEnableAccessDate(false);
    });
    f.run([&] {
        required(settings()->outputTemplate(), styles::typedErrors(emailSource()))
            ->Reset({.maxElementIndex = kEmailArchiveItem});
    });
    f.run([&] {
        auto model = required(settings()->outputTemplate(), styles::typedErrors(emailSource()));
        styles::addRows(*model, emailRows());
    });
    f.run([&] {
        FormatterImplementation::InitializeCitationTemplate(settings()->CitationOutputTemplate(), kInTextOnlyRule,
                                                            false);
    });
}

QString Email::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

bool Email::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString Email::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}, {"isFootnote", isFootnote}}, this, [&] {
        kwstring::Main2& s = strings();
        if (strIn.contains(QStringLiteral("(personal communication"), Qt::CaseInsensitive))
            return QStringLiteral("Personal communication");
        const QString posted = QStringLiteral("Message posted to");
        const QString mailing = QStringLiteral("electronic mailing");
        if (!strIn.contains(posted))
            return QString();
        QString str = strIn;
        s.removeBefore(str, posted);
        if (!str.contains(mailing))
            return QString();
        s.removeAfter(str, mailing, true);
        return str;
    });
}

bool Email::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                  QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = emailSource();
    f.run([&] { styles::plainItem(items, kEmailAuthorItem, src) = rec().author(); });
    f.run([&] { styles::plainItem(items, kEmailDateItem, src) = rec().PublishDate(); });
    f.run([&] { styles::plainItem(items, kEmailSubjectItem, src) = rec().Subject(); });
    f.run([&] { styles::plainItem(items, kEmailNumberItem, src) = rec().MessageNumber(); });
    f.run([&] { styles::plainItem(items, kEmailListItem, src) = rec().title(); });
    f.run([&] { styles::plainItem(items, kEmailArchiveItem, src) = getWebString(); });
    return false;
}

QString Email::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = rec().WebSite();
        if (site.isEmpty())
            return QString();
        // An address typed with a scheme the protocol list does not offer
        // ("https://") is stored whole: it keeps its own scheme.
        if (CommonTestingFunctions::hasScheme(site))
            return site;
        return rec().Protocol() + site;
    });
}

void Email::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] { rec().parseCommon(0, str); });
    f.run([&] { parseAndRemoveDate(str); });
    f.run([&] { parseAndRemoveListArchive(str); });
    f.run([&] { parseAndRemoveMessageNumber(str); });
    f.run([&] {
        strings().removePostfix2(str, QStringLiteral("."));
        rec().setSubject(str);
    });
}

void Email::parseAndRemoveDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        if (!s.removePrefix2(str, QStringLiteral("("))) {
            rec().setPublishDate(QString());
            return;
        }
        EmailHalves words = emailSplit(str, QStringLiteral(")"));
        s.removePrefix2(words.after, QStringLiteral("."));
        rec().setPublishDate(words.before);
        str = words.after;
    });
}

void Email::parseAndRemoveListArchive(QString& str)
{
    trap(context(), kModule, "parseAndRemoveListArchive", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        rec().setRecipientType(str.isEmpty() ? 0 : 1);
        const EmailHalves posted = emailSplit(str, QStringLiteral("Message posted"));
        str = posted.before;
        QString posting = posted.after;
        const QString archivedAt = QStringLiteral("archived at");
        QString candidate;
        if (posting.endsWith(archivedAt)) {
            s.removePostfix2(posting, archivedAt);
            rec().setWebSite(QString());
            candidate = posting;
        } else {
            const EmailHalves archive = emailSplit(posting, archivedAt);
            QString address;
            if (!archive.after.isEmpty()) {
                candidate = archive.before;
                address = archive.after;
            } else {
                candidate = posting;
            }
            for (const QString& protocol : emailProtocols()) {
                if (s.removePrefix2(address, protocol)) {
                    rec().setProtocol(protocol);
                    break;
                }
            }
            rec().setWebSite(address);
        }
        if (candidate.contains(QStringLiteral("electronic"))) {
            s.removeAfter(candidate, QStringLiteral("electronic"), true);
            s.removePrefix2(candidate, QStringLiteral("to"));
            rec().setTitle(candidate);
        } else {
            rec().setTitle(QString());
        }
    });
}

void Email::parseAndRemoveMessageNumber(QString& str)
{
    trap(context(), kModule, "parseAndRemoveMessageNumber", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        EmailHalves number = emailSplit(str, QStringLiteral("[Msg"));
        str = number.before;
        s.removePostfix2(number.after, QStringLiteral("."));
        s.removePostfix2(number.after, QStringLiteral("]"));
        rec().setMessageNumber(number.after);
    });
}

}  // namespace quillo::apa
