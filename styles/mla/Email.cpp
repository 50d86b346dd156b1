#include "styles/mla/Email.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "platform/automation/VbDate.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordMarks.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Email");

// The whole-reference items, as Email.h lists them.
enum EmailItem : int {
    kSenderItem = 0,
    kSubjectItem = 1,
    kRecipientItem = 2,
    kMessageDateItem = 3,
    kListItem = 4,
    kPostingAccessDateItem = 5,
    kPostingWebItem = 6,
};

// RecipientType: a named person, a list or newsgroup, the paper's author.
constexpr qint16 kToPerson = 0;
constexpr qint16 kPosting = 1;
constexpr qint16 kToAuthor = 2;

QString emailSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& emailStrings() { return kwstring::instanceFor(context()); }

// The e-mail's template, as data (styles/interface/TemplateRows.h). Items 0
// and 1 ask initChecking and have four rows (works cited, note, posting
// works cited, posting note), items 2 to 4 two (works cited, note), 5 and 6
// one.
const std::vector<styles::ItemRows>& emailRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString rq = CommonConstants::rightQuote();
        const QString LEFTQ = CommonConstants::leftQuote();
        const QString PQ_EM = QStringLiteral(".") + rq + QStringLiteral(" E-mail to ");
        const QString CQ_EM = QStringLiteral(",") + rq + QStringLiteral(" e-mail to ");
        const QString PE_OP = QStringLiteral(". Online posting. ");
        const QString CO_OP = QStringLiteral(", online posting, ");
        const QString PE_RA = QStringLiteral(".") + rq + QStringLiteral(" <");
        const QString CO_RA = QStringLiteral(",") + rq + QStringLiteral(" <");
        const QString OP_AN = PE_OP + QStringLiteral(" <");
        const QString PR_OP = QStringLiteral(".") + rq + QStringLiteral(" Online posting. ");
        const QString CR_OP = QStringLiteral(",") + rq + QStringLiteral(" online posting, ");
        const QString PR_OA = PR_OP + QStringLiteral("<");
        const QString CR_OA = CR_OP + QStringLiteral("<");
        const QString PE_LQ = CommonConstants::PE_LQ();
        const QString CO_LQ = CommonConstants::CO_LQ();
        const QString PE_RQ = CommonConstants::PE_RQ();
        const QString CO_RQ = CommonConstants::CO_RQ();
        const QString R_END = CommonConstants::R_END();
        const QString callback = QStringLiteral("=__CALLBACK_FOR_CHECKING__");
        using styles::rows;
        return std::vector<styles::ItemRows>{
            {kSenderItem, false, callback,
             rows({{"", PE_LQ, ". E-mail to ", ". ", ". ", ". ", ". <", "."},
                   {"", CO_LQ, ", e-mail to ", ", ", ", ", ", ", ", <", "."},
                   {"", PE_LQ, PE_OP, PE_OP, PE_OP, PE_OP, OP_AN, "."},
                   {"", CO_LQ, CO_OP, CO_OP, CO_OP, CO_OP, ", <", "."}})},
            {kSubjectItem, false, callback,
             rows({{LEFTQ, PQ_EM, PE_RQ, PE_RQ, PE_RQ, PE_RA, R_END},
                   {LEFTQ, CQ_EM, CO_RQ, CO_RQ, CO_RQ, CO_RA, R_END},
                   {LEFTQ, PR_OP, PR_OP, PR_OP, PR_OP, PR_OA, R_END},
                   {LEFTQ, CR_OP, CR_OP, CR_OP, CR_OP, CR_OA, R_END}})},
            {kRecipientItem, false, QString(),
             rows({{"E-mail to ", ". ", ". ", ". ", ". <", "."}, {"E-mail to ", ", ", ", ", ", ", ", <", "."}})},
            {kMessageDateItem, false, QString(), rows({{"", ". ", ". ", ". <", "."}, {"", ", ", ", ", ", <", "."}})},
            {kListItem, false, QString(), rows({{"", ". ", ". <", "."}, {"", ", ", ", <", "."}})},
            {kPostingAccessDateItem, false, QString(), {"", " <", "."}},
            {kPostingWebItem, false, QString(), {"<", ">."}},
        };
    }();
    return table;
}

// `text` split in two at the first `marker`: both pieces trimmed, the first
// empty when `text` begins with the marker, the second empty when it does
// not occur.
StringArray emailSplit(const QString& text, const QString& marker)
{
    StringArray words = emailStrings().parseString(text, marker, 2);
    if (words.size() < 2)
        words = StringArray::fromList({words.size() > 0 ? words(words.lBound()) : QString(), QString()});
    return words;
}
// A piece of a split; empty when there is none (a split that failed).
QString emailPiece(const StringArray& words, int i) { return i < words.size() ? words(words.lBound() + i) : QString(); }

bool emailIsDate(const QString& text) { return vb::IsDate(Variant(text)); }

// The schemes an address may open with, and the protocol each is kept as.
struct EmailScheme {
    const char* written;
    const char* protocol;
};
constexpr EmailScheme kEmailSchemes[] = {
    {"http://", "http://"},
    {"news:", "news://"},
    {"ftp://", "ftp://"},
};

}  // namespace

Email::~Email() { mSuper.reset(); }

reference::IReferenceRecord& Email::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(emailSource());
    return *mSuper;
}

void Email::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Email::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(emailSource()));
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setPublishDateFormat(QStringLiteral("d mmm yyyy"));
        // The pane offers a subject, the personal-communication option and an
        // access date, no message number.
        settings->setEnableSubject(true);
        settings->setEnablePersonalCommunication(true);
        settings->setEnableMessageNumber(false);
        settings->setEnableAccessDate(true);
        styles::declare(settings->outputTemplate(), styles::lastItem(kPostingWebItem), emailRows(), emailSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, false);
    });
}

void Email::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kModule, "initChecking", {}, this, [&] {
        const bool isRecipientAddress = super().RecipientType() == kPosting;
        if (checkingArray.size() <= kSubjectItem)
            throw Error::subscriptOutOfRange(emailSource());
        checkingArray[kSenderItem] = isRecipientAddress;
        checkingArray[kSubjectItem] = isRecipientAddress;
    });
}

// ---- Entry parsing -----------------------------------------------------------

namespace {

// The edition's form of a message, "Sender. "Subject." Message to Ann Lee.
// 3 May 2009. E-mail.", read as the style's own "... E-mail to Ann Lee. 3
// May 2009." (the date's month periods already taken out); any other text
// stays as it is.
QString withMessageAsEmail(const QString& str)
{
    static const QRegularExpression message(
        QStringLiteral(R"(\bMessage to (.+)\.\s+(\d{1,2}\s+[A-Z][a-z]+\s+\d{4})\.\s*E-mail\.?\s*$)"));
    const QRegularExpressionMatch m = message.match(str);
    if (!m.hasMatch())
        return str;
    return str.left(m.capturedStart()) + QStringLiteral("E-mail to ") + m.captured(1) + QStringLiteral(". ") +
           m.captured(2) + QLatin1Char('.');
}

}  // namespace

void Email::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    QString separator;
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.locals({{"separator", separator}});
    f.run([&] { separator = isFootnote ? QStringLiteral(",") : QStringLiteral("."); });
    f.run([&] { str = withoutMonthPeriods(str); });
    f.run([&] { str = withMessageAsEmail(withCurlyPartQuotes(str)); });
    f.run([&] { parseAndRemoveSubject(str); });
    f.run([&] { parseAndRemoveReceipientType(str, separator); });
    f.run([&] { parseAndRemovePublishDate(str, separator); });
    f.run([&] { parseAndRemoveTitle(str, separator); });
    f.run([&] { parseAndRemoveAccessDateAndWebsite(str); });
    f.run([&] {
        super().setPublishDate(withMonthPeriods(super().PublishDate()));
        super().setAccessDate(withMonthPeriods(super().AccessDate()));
    });
    if (isFootnote) {
        f.run([&] { emailStrings().removePostfix2(str, QStringLiteral(".")); });
        f.run([&] { super().setNotes(str); });
    }
}

void Email::parseAndRemoveSubject(QString& str)
{
    StringArray words;
    StringArray quoted;
    QString sender;
    Frame f(context(), kModule, "parseAndRemoveSubject", {{"str", str}}, this);
    f.locals({{"words", words}, {"quoted", quoted}, {"sender", sender}});
    f.run([&] { words = emailSplit(str, CommonConstants::leftQuote()); });
    if (f.left())
        return;
    if (emailPiece(words, 1).isEmpty()) {
        f.run([&] { super().setAuthor(QString()); });
        f.run([&] { super().setSubject(QString()); });
        return;
    }
    f.run([&] {
        sender = emailPiece(words, 0);
        super().parseCommon(0, sender);
    });
    f.run([&] { quoted = emailSplit(emailPiece(words, 1), CommonConstants::rightQuote()); });
    f.run([&] { super().setSubject(emailStrings().removeDelimiters(emailPiece(quoted, 0), kwstring::postFixOnly)); });
    f.run([&] { str = emailPiece(quoted, 1); });
}

void Email::parseAndRemoveReceipientType(QString& str, const QString& separator)
{
    StringArray words;
    QString sender;
    QString rest;
    qint32 index = 0;
    Frame f(context(), kModule, "parseAndRemoveReceipientType", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"words", words}, {"sender", sender}, {"rest", rest}, {"index", index}});
    auto& s = emailStrings();
    f.run([&] {
        words = emailSplit(str, QStringLiteral("E-mail"));
        if (emailPiece(words, 1).isEmpty())
            words = emailSplit(str, QStringLiteral("e-mail"));
    });
    if (f.left())
        return;
    if (!emailPiece(words, 1).isEmpty()) {
        // A message: the sender before the marker, then its recipient.
        f.run([&] {
            sender = emailPiece(words, 0);
            parseAuthorIfExists(sender);
        });
        f.run([&] {
            rest = emailPiece(words, 1);
            s.removePrefix2(rest, QStringLiteral("to"));
        });
        bool toAuthor = false;
        f.run([&] { toAuthor = s.removePrefix2(rest, QStringLiteral("the author")); });
        if (toAuthor) {
            f.run([&] { super().setRecipientType(kToAuthor); });
            f.run([&] { super().setTitle(QStringLiteral("the author")); });
            f.run([&] { str = s.removeDelimiters(rest, kwstring::prefixOnly); });
            return;
        }
        f.run([&] { super().setRecipientType(kToPerson); });
        // The recipient runs to the last separator (a name may hold periods
        // of its own); the rest is the date.
        f.run([&] {
            s.removePostfix2(rest, QStringLiteral("."));
            index = qint32(rest.lastIndexOf(separator) + 1);
        });
        f.run([&] { super().setTitle(s.removeDelimiters(rest.left(index), kwstring::postFixOnly)); });
        f.run([&] { str = rest.mid(index); });
        return;
    }
    f.run([&] {
        words = emailSplit(str, QStringLiteral("Online posting"));
        if (emailPiece(words, 1).isEmpty())
            words = emailSplit(str, QStringLiteral("online posting"));
    });
    if (f.left() || emailPiece(words, 1).isEmpty())
        return;
    f.run([&] { super().setRecipientType(kPosting); });
    f.run([&] {
        sender = emailPiece(words, 0);
        parseAuthorIfExists(sender);
    });
    f.run([&] { str = s.removeDelimiters(emailPiece(words, 1), kwstring::prefixOnly); });
}

void Email::parseAuthorIfExists(QString& str)
{
    trap(context(), kModule, "parseAuthorIfExists", {{"str", str}}, this, [&] {
        if (!str.isEmpty())
            super().parseCommon(0, str);
    });
}

void Email::parseAndRemovePublishDate(QString& str, const QString& separator)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemovePublishDate", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"words", words}});
    f.run([&] { words = emailSplit(str, separator); });
    if (f.left())
        return;
    if (emailIsDate(emailPiece(words, 0))) {
        f.run([&] { super().setPublishDate(emailPiece(words, 0)); });
        f.run([&] { str = emailPiece(words, 1); });
    } else {
        f.run([&] { super().setPublishDate(QString()); });
    }
}

void Email::parseAndRemoveTitle(QString& str, const QString& separator)
{
    StringArray words;
    QString beforeAddress;
    QString address;
    Frame f(context(), kModule, "parseAndRemoveTitle", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"words", words}, {"beforeAddress", beforeAddress}, {"address", address}});
    // A message's title is the recipient its recipient step found: the rest
    // (empty, or a remark after the date) is no list name.
    bool posting = false;
    f.run([&] { posting = super().RecipientType() == kPosting; });
    if (!posting)
        return;
    // The list stands before the address: the periods of "<http://...>"
    // are no separators.
    f.run([&] {
        const qsizetype at = str.indexOf(QLatin1Char('<'));
        beforeAddress = at < 0 ? str : str.left(at);
        address = at < 0 ? QString() : str.mid(at);
        words = emailSplit(beforeAddress, separator);
    });
    if (f.left())
        return;
    if (!emailIsDate(emailPiece(words, 0))) {
        f.run([&] { super().setTitle(emailPiece(words, 0)); });
        f.run([&] {
            const QString rest = emailPiece(words, 1);
            if (address.isEmpty())
                str = rest;
            else
                str = rest.isEmpty() ? address : rest + QLatin1Char(' ') + address;
        });
    } else {
        // A date here is the access date of a posting without a list name.
        f.run([&] { super().setTitle(QString()); });
    }
}

void Email::parseAndRemoveAccessDateAndWebsite(QString& str)
{
    StringArray words;
    StringArray address;
    QString site;
    QString after;
    Frame f(context(), kModule, "parseAndRemoveAccessDateAndWebsite", {{"str", str}}, this);
    f.locals({{"words", words}, {"address", address}, {"site", site}, {"after", after}});
    auto& s = emailStrings();
    f.run([&] { words = emailSplit(str, QStringLiteral("<")); });
    if (f.left())
        return;
    if (emailPiece(words, 1).isEmpty()) {
        // No address: what is left may still be the access date.
        f.run([&] { super().setWebSite(QString()); });
        f.run([&] { s.removePostfix2(str, QStringLiteral("<")); });
        bool isDate = false;
        f.run([&] { isDate = emailIsDate(str); });
        if (isDate) {
            f.run([&] { super().setAccessDate(str); });
            f.run([&] { str.clear(); });
        } else {
            f.run([&] { super().setAccessDate(QString()); });
        }
        return;
    }
    f.run([&] { super().setAccessDate(emailPiece(words, 0)); });
    f.run([&] { site = emailPiece(words, 1); });
    // Any other scheme ("https://") stays in the site, which the template
    // then writes as it stands.
    for (const EmailScheme& scheme : kEmailSchemes) {
        bool matched = false;
        f.run([&] { matched = s.removePrefix2(site, QString::fromLatin1(scheme.written)); });
        if (matched) {
            f.run([&] { super().setProtocol(QString::fromLatin1(scheme.protocol)); });
            break;
        }
    }
    f.run([&] { address = emailSplit(site, QStringLiteral(">")); });
    f.run([&] { super().setWebSite(emailPiece(address, 0)); });
    f.run([&] {
        after = emailPiece(address, 1);
        s.removePrefix2(after, QStringLiteral("."));
        str = after;
    });
}

bool Email::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                  QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    // Each statement on its own: a field that cannot be read leaves its
    // item blank and the next one runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = emailSource();
    f.run([&] { styles::plainItem(items, kSenderItem, src) = super().author(); });
    f.run([&] { styles::plainItem(items, kSubjectItem, src) = super().Subject(); });
    f.run([&] { styles::plainItem(items, kRecipientItem, src) = getToString(); });
    f.run([&] { styles::plainItem(items, kMessageDateItem, src) = super().PublishDate(); });
    bool posting = false;
    f.run([&] { posting = super().RecipientType() == kPosting; });
    if (posting) {
        f.run([&] { styles::plainItem(items, kListItem, src) = getListString(); });
        f.run([&] { styles::plainItem(items, kPostingAccessDateItem, src) = super().AccessDate(); });
        f.run([&] { styles::plainItem(items, kPostingWebItem, src) = getWebString(); });
    }
    return false;
}

QString Email::getToString()
{
    return trap(context(), kModule, "getToString", {}, this, [&] {
        const qint16 type = super().RecipientType();
        if (type == kToAuthor)
            return QStringLiteral("the author");
        if (type == kToPerson)
            return super().title();
        return QString();
    });
}

QString Email::getListString()
{
    return trap(context(), kModule, "getListString", {}, this,
                [&] { return super().RecipientType() == kPosting ? super().title() : QString(); });
}

QString Email::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        if (site.isEmpty())
            return QString();
        // A site stored with its own scheme is written as it stands.
        if (quillo::CommonTestingFunctions::hasScheme(site))
            return site;
        QString protocol = super().Protocol();
        if (protocol == QLatin1String("news://"))
            protocol = QStringLiteral("news:");
        return protocol + site;
    });
}

bool Email::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        // The markers as this style writes them: capitalised after a period
        // in a works-cited entry, lower case after a comma in a note. Other
        // capitals read a posting as an entry and a message as a note.
        if (entry.contains(QStringLiteral("Online posting")) || entry.contains(QStringLiteral("E-mail to")))
            return false;
        if (entry.contains(QStringLiteral("online posting")) || entry.contains(QStringLiteral("e-mail to")))
            return true;
        if (entry.contains(QStringLiteral("online posting"), Qt::CaseInsensitive))
            return false;
        if (entry.contains(QStringLiteral("e-mail to"), Qt::CaseInsensitive))
            return true;
        if (entry.isEmpty())
            return false;
        return entry.count(QLatin1Char(',')) > entry.count(QLatin1Char('.'));
    });
}

QString Email::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}}, this, [&]() -> QString {
        auto& s = emailStrings();
        QString str = strIn;
        if (str.contains(QStringLiteral("e-mail to"), Qt::CaseInsensitive)) {
            s.removeBefore(str, QStringLiteral("e-mail to"));
            s.removeBefore(str, QStringLiteral("E-mail to"));
            if (str.startsWith(QLatin1String("the author")))
                return QStringLiteral("the author");
            // The recipient as the author template reads it; the record's
            // sender stays as it is (the model also asks about other notes
            // while this entry is its data source).
            return super().parseAuthorCommon(str, false);
        }
        s.removeBefore(str, QStringLiteral("online posting"));
        s.removeBefore(str, QStringLiteral("Online posting"));
        s.removeAfter(str, QStringLiteral("<"), true);
        str = s.removeDelimiters(str, kwstring::All);
        if (s.removeBefore(str, QStringLiteral("Message posted to")).isEmpty())
            return QString();
        if (!s.removeAfter(str, QStringLiteral("electronic mailing"), true))
            return QString();
        return str;
    });
}

QString Email::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

void Email::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::mla
