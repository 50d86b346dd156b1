#include "styles/mla/Email.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"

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
        auto settings = styles::typedObject<reference::IFormatterSettings>(formatterSettings, emailSource());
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

void Email::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {});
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
