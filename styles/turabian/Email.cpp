#include "styles/turabian/Email.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "references/interfaces/IFormatterSettings.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/KindTemplates.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"

#include <vector>

namespace quillo::turabian {

namespace {

const Module kModule("Email");

// The items, as Email.h lists them.
enum EmailItem : int { kSenderItem = 0, kRecipientItem = 1, kDateItem = 2, kWebItem = 3 };

// RecipientType: who the message went to.
constexpr qint16 kNamedRecipient = 0;
constexpr qint16 kMailingList = 1;
constexpr qint16 kPaperAuthor = 2;

const QString kAuthor = QStringLiteral("author");
const QString kMailingListWords = QStringLiteral("mailing list");
const QString kPlainScheme = QStringLiteral("http://");
const QString kSecureScheme = QStringLiteral("https://");
const QString kNewsScheme = QStringLiteral("news://");
const QString kFtpScheme = QStringLiteral("ftp://");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

QString withoutLeadingSpaces(const QString& str)
{
    qsizetype i = 0;
    while (i < str.size() && str.at(i) == QLatin1Char(' '))
        ++i;
    return str.mid(i);
}

QString withoutTrailingSpaces(const QString& str)
{
    qsizetype n = str.size();
    while (n > 0 && str.at(n - 1) == QLatin1Char(' '))
        --n;
    return str.left(n);
}

// Where the message's address starts: the first web address ("http://" or
// "https://", in any case), else the first "news://", else the first
// "ftp://"; -1 without one.
qsizetype addressStart(const QString& str)
{
    const qsizetype plain = str.indexOf(kPlainScheme, 0, Qt::CaseInsensitive);
    const qsizetype secure = str.indexOf(kSecureScheme, 0, Qt::CaseInsensitive);
    if (plain >= 0 || secure >= 0)
        return plain < 0 ? secure : secure < 0 ? plain : std::min(plain, secure);
    const qsizetype news = str.indexOf(kNewsScheme);
    if (news >= 0)
        return news;
    return str.indexOf(kFtpScheme);
}

// ---- The templates, as data (KindTemplates.h) ----------------------------

// Bibliography row, then note row; the last item has one row for both.
const std::vector<ItemRows>& emailRows()
{
    static const std::vector<ItemRows> table = {
        {kSenderItem, false, QString(), rows({{"", ". ", ". ", ". ", "."}, {"", ", ", ", ", ", ", "."}})},
        {kRecipientItem, false, QString(), rows({{"", ". ", ". ", "."}, {"", ", ", ", ", "."}})},
        {kDateItem, false, QString(), rows({{"", ". ", "."}, {"", ", ", "."}})},
        {kWebItem, false, QString(), rows({{"", "."}})},
    };
    return table;
}

}  // namespace

Email::~Email() { mSuper.reset(); }

reference::IReferenceRecord& Email::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mSuper;
}

void Email::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Email::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = settingsOf(formatterSettings);
        // No disable key: the bibliography pane (1) is always disabled.
        settings->DisableReason(1, QStringLiteral("Cite conversations, letters, e-mail messages, and the like only "
                                                  "in notes.  You generally need not include them in your "
                                                  "bibliography..."));
        settings->DisableReference(1, QStringLiteral("Turabian 17.6.3"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setEnableSubject(false);
        settings->setEnablePersonalCommunication(true);
        settings->setEnableMessageNumber(false);
        settings->setEnableAccessDate(false);
        InitializeOutputTemplate(settings->outputTemplate());
        InitializeOutputTemplate(settings->ShortenedReferenceOutputTemplate());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate());
    });
}

void Email::InitializeOutputTemplate(const std::shared_ptr<reference::IOutputTemplateModel>& outputTemplate)
{
    trap(context(), kModule, "InitializeOutputTemplate", {}, this,
         [&] { declare(outputTemplate, lastItem(kWebItem), emailRows()); });
}

// ---- Rendering ------------------------------------------------------------

bool Email::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                  QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             plainItem(items, kSenderItem) = super().authorStr(isFootnote, shortenedVersion);
             plainItem(items, kRecipientItem) = getTitleString();
             plainItem(items, kDateItem) = super().PublishDate();
             plainItem(items, kWebItem) = getWebString();
         });
    return false;
}

QString Email::getTitleString()
{
    return trap(context(), kModule, "getTitleString", {}, this, [&] {
        const qint16 type = super().RecipientType();
        if (type == kPaperAuthor)
            return QStringLiteral("e-mail message to author");
        const QString title = super().title();
        if (title.isEmpty())
            return QString();
        if (type == kMailingList)
            return QStringLiteral("e-mail to ") + title + QStringLiteral(" mailing list");
        return QStringLiteral("e-mail message to ") + title;
    });
}

// A mailing list's archive: the protocol and the site, or a site stored
// with its own scheme as it stands. Other messages show no address.
QString Email::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        if (site.isEmpty() || super().RecipientType() != kMailingList)
            return QString();
        if (CommonTestingFunctions::hasScheme(site))
            return site;
        return super().Protocol() + site;
    });
}

// ---- Reading a typed entry ------------------------------------------------

bool Email::IsFootnoteEntry(const QString& author, const QString& entry)
{
    Q_UNUSED(author);
    Q_UNUSED(entry);
    return true;
}

QString Email::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    Q_UNUSED(prevFootnoteStr);
    return QString();
}

// "Sender, e-mail message to Recipient Jr., March 3, 2004." gives
// "Recipient Jr."; "… e-mail to Birders mailing list, …" gives "Birders".
QString Email::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", str}}, this, [&] {
        const QString marker = QStringLiteral("e-mail");
        const qsizetype at = str.indexOf(marker);
        if (at < 0)
            return QString();
        QString rest = withoutLeadingSpaces(str.mid(at + marker.size()));
        if (strings().startsWith(rest, QStringLiteral("message")))
            rest = withoutLeadingSpaces(strings().removePrefix(rest, QStringLiteral("message")));
        if (strings().startsWith(rest, QStringLiteral("to")))
            rest = withoutLeadingSpaces(strings().removePrefix(rest, QStringLiteral("to")));
        rest = strings().parseString(rest, QStringLiteral("."), 2)(0);
        if (strings().endsWith(rest, QStringLiteral("Jr")) || strings().endsWith(rest, QStringLiteral("Sr")))
            rest += QLatin1Char('.');
        rest = strings().parseString(rest, QStringLiteral(","), 2)(0);
        if (strings().endsWith(rest, kMailingListWords))
            rest = withoutTrailingSpaces(strings().removePostfix(rest, kMailingListWords));
        return rest;
    });
}

void Email::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             parseAndRemoveFromAndTo(str, titleStr);
             parseAndRemoveDate(str);
             parseAndRemoveWebSite(str);
             parseandRemoveNotes(str);
         });
}

// The sender before the title, who the message went to, and str the rest.
void Email::parseAndRemoveFromAndTo(QString& str, const QString& titleStr)
{
    trap(context(), kModule, "parseAndRemoveFromAndTo", {{"str", str}, {"titleStr", titleStr}}, this, [&] {
        QString before;
        QString rest = str;
        if (!titleStr.isEmpty()) {
            const QStringList parts = strings().parseString(str, titleStr, 2).values();
            before = parts[0];
            rest = parts[1];
        }
        if (strings().startsWith(rest, kMailingListWords)) {
            rest = withoutLeadingSpaces(strings().removePrefix(rest, kMailingListWords));
            super().setRecipientType(kMailingList);
            super().setTitle(titleStr);
        } else if (titleStr == kAuthor) {
            super().setRecipientType(kPaperAuthor);
        } else {
            super().setRecipientType(kNamedRecipient);
            super().setTitle(titleStr);
        }
        for (const QString& mark : {QStringLiteral(","), QStringLiteral(".")}) {
            if (strings().startsWith(rest, mark)) {
                rest = withoutLeadingSpaces(strings().removePrefix(rest, mark));
                break;
            }
        }
        // The sender as the author template reads a name ("Carol Sanders"
        // is stored "Sanders, Carol", as the other kinds store theirs).
        const qsizetype comma = before.lastIndexOf(QLatin1Char(','));
        QString sender = comma > 0 ? before.left(comma) : QString();
        super().setAuthor(sender.isEmpty() ? QString() : super().parseCommon(0, sender));
        str = rest;
    });
}

// The date runs to the address, or without one to the first period.
void Email::parseAndRemoveDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this, [&] {
        const qsizetype at = addressStart(str);
        if (at < 0) {
            const QStringList parts = strings().parseString(str, QStringLiteral("."), 2).values();
            super().setPublishDate(parts[0]);
            str = parts[1];
            return;
        }
        QString date = withoutTrailingSpaces(str.left(at));
        if (strings().endsWith(date, QStringLiteral(",")))
            date = strings().removePostfix(date, QStringLiteral(","));
        super().setPublishDate(date);
        str = str.mid(at);
    });
}

// "http://lists.example.org/archive archived copy": Protocol "http://",
// WebSite "lists.example.org/archive", str "archived copy". An "https://"
// address keeps its scheme in WebSite and leaves Protocol as it was.
void Email::parseAndRemoveWebSite(QString& str)
{
    trap(context(), kModule, "parseAndRemoveWebSite", {{"str", str}}, this, [&] {
        QString address = str;
        if (str.startsWith(kPlainScheme, Qt::CaseInsensitive)) {
            super().setProtocol(str.left(kPlainScheme.size()));
            address = str.mid(kPlainScheme.size());
        } else if (str.startsWith(kNewsScheme)) {
            super().setProtocol(kNewsScheme);
            address = str.mid(kNewsScheme.size());
        } else if (str.startsWith(kFtpScheme)) {
            super().setProtocol(kFtpScheme);
            address = str.mid(kFtpScheme.size());
        } else if (!str.startsWith(kSecureScheme, Qt::CaseInsensitive)) {
            super().setWebSite(QString());
            return;
        }
        const QStringList parts = strings().parseString(address, QStringLiteral(" "), 2).values();
        QString site = parts[0];
        if (strings().endsWith(site, QStringLiteral(".")))
            site = strings().removePostfix(site, QStringLiteral("."));
        super().setWebSite(site);
        str = parts[1];
    });
}

void Email::parseandRemoveNotes(QString& str)
{
    trap(context(), kModule, "parseandRemoveNotes", {{"str", str}}, this, [&] {
        if (strings().endsWith(str, QStringLiteral(".")))
            str = strings().removePostfix(str, QStringLiteral("."));
        super().setNotes(str);
        str.clear();
    });
}

void Email::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::turabian
