// The record's field properties for the online side of a reference and its
// book-keeping: web site, access date, location, votes, the web page's
// owner, version and discontinued flag, and the e-mail fields.
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/Library.h"
#include "references/record/Controller.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const Module kModule("ModelWrapper");

constexpr qint16 kWebLocationSlot = 3;
constexpr qint16 kWebSiteSlot = 5;
constexpr qint16 kAccessDateSlot = 6;
constexpr qint16 kVotesSlot = 9;
constexpr qint16 kVersionSlot = 10;
constexpr qint16 kOwnerOrMessageSlot = 11;
constexpr qint16 kProtocolSlot = 12;
constexpr qint16 kPersonalSlot = 13;
constexpr qint16 kArchivedOrDiscontinuedSlot = 14;
constexpr qint16 kRecipientSlot = 15;
constexpr qint16 kReferenceWorkSlot = 18;

const QString kWebTrue = QStringLiteral("True");
const QString kWebFalse = QStringLiteral("False");
// Separates the location from further parts of slot 3.
const QString kLocationSeparator = QString(QChar(8));

}  // namespace

QString ModelWrapper::AccessDate()
{
    return trap(context(), kModule, "AccessDate[Get]", {}, this, [&] {
        const QString stored = value(kAccessDateSlot);
        // The current kind's pattern, whatever the record's own kind.
        return currentModel()->FormatDate(stored, true, false);
    });
}

void ModelWrapper::setAccessDate(const QString& val)
{
    trap(context(), kModule, "AccessDate[Let]", {{"val", val}}, this, [&] {
        // Stored in one form that no style changes: "mmmm d, yyyy".
        setValue(kAccessDateSlot, currentModel()->FormatDate(val, true, true));
    });
}

QString ModelWrapper::location() const
{
    return trap(context(), kModule, "location[Get]", {}, this, [&] {
        QString text = value(kWebLocationSlot);
        kwstring::instanceFor(context()).removeAfter(text, kLocationSeparator, true);
        return text;
    });
}

void ModelWrapper::setLocation(const QString& val)
{
    trap(context(), kModule, "location[Let]", {{"val", val}}, this, [&] {
        const QString stored = value(kWebLocationSlot);
        if (stored.isEmpty()) {
            setValue(kWebLocationSlot, val);
            return;
        }
        // The first part is the location; the others are kept.
        QStringList parts = stored.split(kLocationSeparator);
        parts[0] = val;
        setValue(kWebLocationSlot, parts.join(kLocationSeparator));
    });
}

QString ModelWrapper::MessageNumber() const { return slotText("MessageNumber[Get]", kOwnerOrMessageSlot); }
void ModelWrapper::setMessageNumber(const QString& val) { setSlotText("MessageNumber[Let]", kOwnerOrMessageSlot, val); }

QString ModelWrapper::WebOwner() const { return slotText("WebOwner[Get]", kOwnerOrMessageSlot); }
void ModelWrapper::setWebOwner(const QString& val) { setSlotText("WebOwner[Let]", kOwnerOrMessageSlot, val); }

QString ModelWrapper::Protocol() const { return slotText("Protocol[Get]", kProtocolSlot); }
void ModelWrapper::setProtocol(const QString& val) { setSlotText("Protocol[Let]", kProtocolSlot, val); }

qint16 ModelWrapper::RecipientType() const
{
    return trap(context(), kModule, "RecipientType[Get]", {}, this, [&]() -> qint16 {
        if (value(kPersonalSlot) == kWebTrue)
            return 2;  // a personal communication to the author
        if (value(kArchivedOrDiscontinuedSlot) == kWebTrue)
            return 1;  // a mailing list archived online
        return 0;      // a message to the recipient in the title slot
    });
}

void ModelWrapper::setRecipientType(qint16 val)
{
    trap(context(), kModule, "RecipientType[Let]", {{"val", val}}, this, [&] {
        if (val == 2) {
            setValue(kPersonalSlot, kWebTrue);
            setValue(kRecipientSlot, kWebFalse);
        } else if (val == 1) {
            setValue(kPersonalSlot, kWebFalse);
            setValue(kRecipientSlot, kWebTrue);
            setValue(kArchivedOrDiscontinuedSlot, kWebTrue);
        } else {
            setValue(kPersonalSlot, kWebFalse);
            setValue(kArchivedOrDiscontinuedSlot, kWebFalse);
        }
    });
}

QString ModelWrapper::ReferenceWork() const { return slotText("ReferenceWork[Get]", kReferenceWorkSlot); }
void ModelWrapper::setReferenceWork(const QString& val) { setSlotText("ReferenceWork[Let]", kReferenceWorkSlot, val); }

QString ModelWrapper::version() const { return slotText("version[Get]", kVersionSlot); }
void ModelWrapper::setVersion(const QString& val) { setSlotText("version[Let]", kVersionSlot, val); }

qint16 ModelWrapper::Votes() const
{
    return trap(context(), kModule, "Votes[Get]", {}, this, [&]() -> qint16 {
        const QString stored = value(kVotesSlot);
        if (stored.isEmpty())
            return 0;
        // The count comes from the shared database: a text that is no
        // 16-bit number counts as no votes rather than an error.
        try {
            return vb::CInt(Variant(stored));
        } catch (const Error&) {
            return 0;
        }
    });
}

void ModelWrapper::setVotes(qint16 val)
{
    trap(context(), kModule, "Votes[Let]", {{"val", val}}, this, [&] { setValue(kVotesSlot, QString::number(val)); });
}

bool ModelWrapper::WebPageDiscontinued() const
{
    return slotFlag("WebPageDiscontinued[Get]", kArchivedOrDiscontinuedSlot);
}

void ModelWrapper::setWebPageDiscontinued(bool val)
{
    setSlotFlag("WebPageDiscontinued[Let]", kArchivedOrDiscontinuedSlot, val);
}

QString ModelWrapper::WebSite() const { return slotText("WebSite[Get]", kWebSiteSlot); }
void ModelWrapper::setWebSite(const QString& val) { setSlotText("WebSite[Let]", kWebSiteSlot, val); }

}  // namespace quillo::reference
