#include "styles/ama/Email.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/ReferenceType.h"
#include "styles/ama/References.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/TemplateRows.h"

#include <vector>

namespace quillo::ama {

namespace {

const Module kModule("Email");

enum MailItem : int {
    kMailSenderItem = 0,
    kMailRecipientItem = 1,
    kMailAddressItem = 2,
    kMailDateItem = 3,
};

// The settings' spare author template, which renders sender and recipient.
constexpr qint16 kMailNameTemplate = reference::kFurtherAuthorTemplateCode;

const QString kMailDateFormat = QStringLiteral("mmmm d, yyyy");

QString mailSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& mailStrings() { return kwstring::instanceFor(context()); }

// One row per item for notes and the reference list alike: entry 0 before
// the item when it comes first, entry k before the next filled item
// index + k, the last entry after the item when it comes last. A name
// directly followed by the date takes ", e-mail, " with no blank before its
// comma.
const std::vector<styles::ItemRows>& mailRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString o = QStringLiteral("(");
        const QString c = QStringLiteral(", ");
        const QString b = QStringLiteral(" [");
        const QString m = QStringLiteral(", e-mail, ");
        const QString e = QStringLiteral(").");
        return std::vector<styles::ItemRows>{
            {kMailSenderItem, false, QString(), {o, c, b, m, e}},
            {kMailRecipientItem, false, QString(), {o, b, m, e}},
            {kMailAddressItem,
             false,
             QString(),
             {QStringLiteral("["), QStringLiteral("], e-mail, "), QStringLiteral("].")}},
            {kMailDateItem, false, QString(), {o, e}},
        };
    }();
    return table;
}

QString mailPiece(const StringArray& pieces, int i) { return pieces(pieces.lBound() + i); }

}  // namespace

Email::~Email() { mSuper.reset(); }

reference::IReferenceRecord& Email::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(mailSource());
    return *mSuper;
}

void Email::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Email::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        setupDisablePanes(formatterSettings);
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("publishDateFormat"));
        settings->setPublishDateFormat(kMailDateFormat);
        // The entry pane: the address in the subject field, labelled "Email".
        settings->setEnableSubject(true);
        settings->setUseEmailAddress(true);
        settings->setEnablePersonalCommunication(false);
        settings->setEnableArchive(false);
        settings->setEnableMessageNumber(false);
        settings->setEnableAccessDate(false);
        settings->setOutputTypeOverride(QStringLiteral("citation"));
        settings->setUseDefaultTemplate(true);
        auto model = required(settings->outputTemplate(), kObjectErrors);
        model->Reset(styles::lastItem(kMailDateItem));
        styles::addRows(*model, mailRows());
        // Names with initials and periods, never reversed.
        reference::partTemplate<kMailNameTemplate, styles::IOutputTemplateAuthor>(*settings, kObjectErrors)
            ->Reset({
                .supportAnonAndPseudoAuthors = false,
                .editorTags = QStringLiteral("comp.,ed.,trans."),
                .andSeparator = QString(),
                .twoAuthorsIsOnlyCaseHaveNoComma = false,
                .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
                .ReverseFirstOnFootnote = false,
                .reverseSecondaryAuthors = true,
                .reversedAuthorUsesComma = false,
                .numAuthorsToTriggerEtAl = 7,
                .numAuthorsToTriggerEtAlCitation = 7,
                .numAuthorsToTriggerEtAlMinimalString = 7,
                .numAuthorsInEtAl = 3,
                .numAuthorsInEtAlMinimalString = 3,
                .etAlInReferenceList = true,
                .etAlSeparator = QStringLiteral(", "),
                .editorSeparator = QStringLiteral(" "),
                .initialsOnly = true,
                .initialsUsePeriods = true,
                .forceAndBetweenGroupAuthors = true,
                .supportsSeparateSeriesVolumeEditor = false,
            });
    });
}

void Email::setupDisablePanes(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "setupDisablePanes", {}, this, [&] {
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("DisableKey"));
        const QString reason = QStringLiteral("References to e-mail messages, as to other forms of personal "
                                              "communication should be listed parenthetically in the text");
        settings->DisableKey(0, QStringLiteral("outputType=numbered reference"));
        settings->DisableReason(0, reason);
        settings->DisableReference(0, QStringLiteral("AMA 2.12.46"));
        // No rule for the reference list: it is refused whatever the output type.
        settings->DisableReason(1, reason);
        settings->DisableReference(1, QStringLiteral("AMA 2.12.46"));
    });
}

bool Email::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString Email::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", str}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [] { return QString(); });
}

QString Email::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

// ---- Rendering ---------------------------------------------------------------

bool Email::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                  QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = mailSource();
    f.run([&] {
        QString sender = super().author();
        styles::plainItem(items, kMailSenderItem, src) = super().formatStr(kMailNameTemplate, sender, true);
    });
    f.run([&] {
        QString recipient = super().title();
        styles::plainItem(items, kMailRecipientItem, src) = super().formatStr(kMailNameTemplate, recipient, true);
    });
    f.run([&] { styles::plainItem(items, kMailAddressItem, src) = super().Subject(); });
    f.run([&] {
        styles::plainItem(items, kMailDateItem, src) =
            quillo::CommonTestingFunctions::FormatDate(super().PublishDate(), kMailDateFormat);
    });
    return false;
}

// ---- Typed entries -------------------------------------------------------------

void Email::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] { parseAndRemoveDate(str); });
    f.run([&] { ParseAndRemoveAddress(str); });
    f.run([&] { ParseAndRemoveRecipient(str); });
    f.run([&] { ParseAndRemoveAuthor(str); });
}

void Email::parseAndRemoveDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this, [&] {
        auto& s = mailStrings();
        s.removePostfix2(str, QStringLiteral("."));
        s.removePostfix2(str, QStringLiteral(")"));
        if (!FormatterImplementation::EndsWithYear(str)) {
            super().setPublishDate(QString());
            return;
        }
        const QString marker = QStringLiteral("e-mail,");
        const qsizetype p = vb::InStrRev(str, marker, -1, vb::Compare::Text);
        if (p > 0) {
            super().setPublishDate(str.mid(p - 1 + marker.size()).trimmed());
            // The comma that joined the name to "e-mail," goes with it, so
            // "Recipient, e-mail," and "Recipient , e-mail," give "Recipient".
            str = s.removeDelimiters(str.left(p - 1), kwstring::postFixOnly);
            return;
        }
        // The date holds a comma of its own: it follows the comma before
        // the last one.
        const qsizetype last = str.lastIndexOf(QLatin1Char(','));
        const qsizetype before = last > 0 ? str.lastIndexOf(QLatin1Char(','), last - 1) : -1;
        if (before >= 0) {
            super().setPublishDate(str.mid(before + 1).trimmed());
            str = str.left(before);
            return;
        }
        super().setPublishDate(str.trimmed());
        str.clear();
    });
}

void Email::ParseAndRemoveAddress(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveAddress", {{"str", str}}, this, [&] {
        auto& s = mailStrings();
        const StringArray pieces = s.parseString(str, QStringLiteral("["), 2);
        QString address = mailPiece(pieces, 1);
        s.removeAfter(address, QStringLiteral("]"), true);
        super().setSubject(address);
        str = mailPiece(pieces, 0);
    });
}

void Email::ParseAndRemoveRecipient(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveRecipient", {{"str", str}}, this, [&] {
        const StringArray pieces = mailStrings().parseString(str, QStringLiteral(","), 2);
        super().setTitle(mailPiece(pieces, 1));
        str = mailPiece(pieces, 0);
    });
}

void Email::ParseAndRemoveAuthor(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveAuthor", {{"str", str}}, this, [&] {
        mailStrings().removePrefix2(str, QStringLiteral("("));
        super().parseCommon(0, str);
    });
}

void Email::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::ama
