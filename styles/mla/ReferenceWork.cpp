#include "styles/mla/ReferenceWork.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/VbDate.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordMarks.h"

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Reference");

// The whole-reference items, as ReferenceWork.h lists them.
enum ReferenceWorkItem : int {
    kEntryAuthorItem = 0,
    kEntryTitleItem = 1,
    kWorkItem = 2,
    kWorkEditionItem = 3,
    kWorkDateItem = 4,
    kOwnerItem = 5,
    kWorkAccessDateItem = 6,
    kWorkWebItem = 7,
};

QString referenceSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& referenceStrings() { return kwstring::instanceFor(context()); }

// The reference work's template, as data (styles/interface/TemplateRows.h):
// one row an item for notes and entries alike. Item 1 opens with the left
// quotation mark, as after an author.
const std::vector<styles::ItemRows>& referenceWorkRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString PE_RQ = CommonConstants::PE_RQ();
        const QString PE_RA = QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" <");
        return std::vector<styles::ItemRows>{
            {kEntryAuthorItem,
             false,
             QString(),
             {"", CommonConstants::PE_LQ(), ". ", ". ", ". ", ". ", ". ", ". <", ". Print."}},
            {kEntryTitleItem,
             false,
             QString(),
             {CommonConstants::leftQuote(), PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RA, CommonConstants::R_END()}},
            {kWorkItem, true, QString(), {"", ". ", ". ", ". ", ". ", ". <", ". Print."}},
            {kWorkEditionItem, false, QString(), {"", " ed. ", " ed. ", " ed. ", " ed. <", " ed."}},
            {kWorkDateItem, false, QString(), {"", ". ", ". ", ". <", ". Print."}},
            {kOwnerItem, false, QString(), {"", ". ", ". <", ". Print."}},
            {kWorkAccessDateItem, false, QString(), {"", " <", ". Print."}},
            {kWorkWebItem, false, QString(), {"<", ">."}},
        };
    }();
    return table;
}

// `text` split in two at the first `marker`, both pieces trimmed: the first
// empty when `text` begins with the marker, the second empty when the marker
// is missing or nothing follows it.
QStringList splitReferenceEntryAt(const QString& text, const QString& marker)
{
    QStringList words = referenceStrings().parseString(text, marker, 2).values();
    while (words.size() < 2)
        words << QString();
    return words;
}

}  // namespace

Reference::~Reference() { mSuper.reset(); }

reference::IReferenceRecord& Reference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(referenceSource());
    return *mSuper;
}

void Reference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Reference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(referenceSource()));
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        // The entry pane offers the publication date and the website owner.
        settings->setEnablePublishDate(true);
        settings->setEnableWebsiteOwner(true);
        styles::declare(settings->outputTemplate(), styles::lastItem(kWorkWebItem), referenceWorkRows(),
                        referenceSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), false, true);
    });
}

void Reference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    QString separator;
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.locals({{"separator", separator}});
    f.run([&] {
        separator = isFootnote ? QStringLiteral(",") : QStringLiteral(".");
        // An entry's title typed between straight quotes is a quoted one.
        str = withCurlyPartQuotes(str);
        parseAndRemoveTitle(str);
        parseAndRemoveWebsiteAndNotes(str, isFootnote);
        parseAndRemovePrintMedium(str);
        parseAndRemoveAccessDate(str, separator);
        parseAndRemoveYearAndOwner(str, separator);
        parseAndRemoveEdition(str, separator);
        // The period that closes the name before the year is MLA's, not the
        // name's: an online entry without an edition keeps it up to here.
        referenceStrings().removePostfix2(str, QStringLiteral("."));
        super().setReferenceWork(str);
    });
}

void Reference::parseAndRemoveTitle(QString& str)
{
    QStringList words;
    Frame f(context(), kModule, "parseAndRemoveTitle", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        words = splitReferenceEntryAt(str, CommonConstants::leftQuote());
        if (words.at(1).isEmpty()) {
            super().setAuthor(QString());
            super().setTitle(QString());
            return;
        }
        QString author = words.at(0);
        super().parseCommon(0, author);
        // The period or comma MLA puts inside the closing quotation mark goes.
        words = splitReferenceEntryAt(words.at(1), CommonConstants::rightQuote());
        super().setTitle(referenceStrings().removeDelimiters(words.at(0), kwstring::postFixOnly));
        str = words.at(1);
    });
}

void Reference::parseAndRemoveWebsiteAndNotes(QString& str, bool isFootnote)
{
    QStringList words;
    Frame f(context(), kModule, "parseAndRemoveWebsiteAndNotes", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        words = splitReferenceEntryAt(str, QStringLiteral("<"));
        str = words.at(0);
        words = splitReferenceEntryAt(words.at(1), QStringLiteral(">"));
        // Stored without "http://"; any other scheme stays.
        QString site = words.at(0);
        referenceStrings().removePrefix2(site, QStringLiteral("http://"));
        super().setWebSite(site);
        if (isFootnote) {
            QString remark = words.at(1);
            referenceStrings().removePrefix2(remark, QStringLiteral("."));
            super().setNotes(remark);
        }
    });
}

void Reference::parseAndRemovePrintMedium(QString& str)
{
    trap(context(), kModule, "parseAndRemovePrintMedium", {{"str", str}}, this, [&] {
        QString rest = str;
        if (!referenceStrings().removePostfix2(rest, QStringLiteral("Print.")) || rest == QStringLiteral("Print."))
            return;
        // Only a word of its own, after a separator: a name that merely ends
        // in "Print." stays whole.
        if (rest.endsWith(QLatin1Char('.')) || rest.endsWith(QLatin1Char(',')))
            str = referenceStrings().superTrim(rest.left(rest.size() - 1));
    });
}

void Reference::parseAndRemoveAccessDate(QString& str, const QString& separator)
{
    qint32 index = 0;
    QString possibleDate;
    Frame f(context(), kModule, "parseAndRemoveAccessDate", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"index", index}, {"possibleDate", possibleDate}});
    f.run([&] {
        referenceStrings().removePostfix2(str, separator);
        // The position just after the last separator (0 when there is none).
        index = qint32(str.lastIndexOf(separator) + 1);
        possibleDate = str.mid(index);
        while (possibleDate.startsWith(QLatin1Char(' ')))
            possibleDate.remove(0, 1);
        // "4 Apr. 2011": in an entry, an abbreviated month's period is no
        // separator (a note's comma still is one).
        if (separator == QLatin1String(".") && !vb::IsDate(Variant(possibleDate)) && index > 1) {
            const qint32 before = qint32(str.lastIndexOf(separator, index - 2) + 1);
            const QString longer = str.mid(before).trimmed();
            if (vb::IsDate(Variant(longer))) {
                index = before;
                possibleDate = longer;
            }
        }
        if (vb::IsDate(Variant(possibleDate))) {
            super().setAccessDate(possibleDate);
            str = str.left(index);
        } else {
            super().setAccessDate(QString());
        }
    });
}

void Reference::parseAndRemoveYearAndOwner(QString& str, const QString& separator)
{
    StringArray words;
    qint32 i = 0;
    Frame f(context(), kModule, "parseAndRemoveYearAndOwner", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"words", words}, {"i", i}});
    f.run([&] {
        words = referenceStrings().parseString(str, separator, -1);
        const QStringList pieces = words.values();
        for (i = 0; i < pieces.size(); ++i) {
            if (!super().isYear(pieces.at(i)))
                continue;
            super().setPublishDate(pieces.at(i));
            super().setReferenceOwner(pieces.mid(i + 1).join(separator + QLatin1Char(' ')));
            str = referenceStrings().removeElementsAndRejoinAsString(words, qint16(pieces.size() - i), separator, false,
                                                                     true);
            // Closes the pieces before the year; an empty text stays empty.
            if (!str.isEmpty() && !str.endsWith(QLatin1Char('.')))
                str += QLatin1Char('.');
            return;
        }
        super().setPublishDate(QString());
        super().setReferenceOwner(QString());
    });
}

void Reference::parseAndRemoveEdition(QString& str, const QString& separator)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveEdition", {{"str", str}, {"separator", separator}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        referenceStrings().removePostfix2(str, QStringLiteral(","));
        if (referenceStrings().endsWith(str, QStringLiteral("ed.")) &&
            referenceStrings().removePostfix2(str, QStringLiteral("ed."))) {
            words = referenceStrings().parseString(str, separator, -1);
            const QStringList pieces = words.values();
            super().setEditionReference(pieces.isEmpty() ? QString() : pieces.last());
            str = referenceStrings().removeElementsAndRejoinAsString(words, 1, separator, false, true);
        } else {
            super().setEditionReference(QString());
        }
        // After the edition: the record stores it in the mode it had.
        super().setIsEditionType(true);
    });
}

bool Reference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                      QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = referenceSource();
             styles::plainItem(items, kEntryAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion);
             styles::plainItem(items, kEntryTitleItem, src) = super().titleStr(isFootnote);
             styles::formattedItem(formattedItems, kWorkItem, src).add(super().ReferenceWork(), 1);
             styles::plainItem(items, kWorkEditionItem, src) = getEditionString();
             styles::plainItem(items, kWorkDateItem, src) = super().PublishDate();
             styles::plainItem(items, kOwnerItem, src) = getOwnerString();
             styles::plainItem(items, kWorkAccessDateItem, src) = getAccessDateString();
             styles::plainItem(items, kWorkWebItem, src) = getWebString();
         });
    return false;
}

QString Reference::getOwnerString()
{
    return trap(context(), kModule, "getOwnerString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().ReferenceOwner(); });
}

QString Reference::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

QString Reference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        // "http://" before a site without a scheme; a DOI as "doi:".
        return quillo::CommonTestingFunctions::webAddress(super().WebSite());
    });
}

QString Reference::getEditionString()
{
    return trap(context(), kModule, "getEditionString", {}, this, [&] {
        // A numbered edition only, less its "ed.": the separators put it back.
        if (!super().isEditionType())
            return QString();
        QString edition = super().EditionReference();
        referenceStrings().removePostfix2(edition, QStringLiteral("ed."));
        return edition;
    });
}

bool Reference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        if (entry.isEmpty())
            return false;
        return entry.count(QLatin1Char(',')) > entry.count(QLatin1Char('.'));
    });
}

QString Reference::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}}, this, [&] {
        QString str = withCurlyPartQuotes(strIn);
        referenceStrings().removeBefore(str, CommonConstants::leftQuote());
        referenceStrings().removeAfter(str, CommonConstants::rightQuote(), true);
        return referenceStrings().removeDelimiters(str, kwstring::postFixOnly);
    });
}

QString Reference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

void Reference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::mla
