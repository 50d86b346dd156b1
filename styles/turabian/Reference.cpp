#include "styles/turabian/Reference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Error.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/KindTemplates.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/ReferenceType.h"

#include <vector>

namespace quillo::turabian {

namespace {

const Module kModule("Reference");
const Module kCallbackModule("Callback");

// The items, as Reference.h lists them.
enum ReferenceItem : int {
    kWorkItem = 0,
    kEditionItem = 1,
    kEntryWordsItem = 2,
    kWebItem = 3,
    kAccessDateItem = 4,
};

const QString kCallbackKey = QStringLiteral("=__CALLBACK_FOR_CHECKING__");
const QString kStraightQuote = QStringLiteral("\"");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

Reference::Separators separators()
{
    const QString lq = CommonConstants::leftQuote();
    const QString rq = CommonConstants::rightQuote();
    Reference::Separators s;
    s.SVV__ = QStringLiteral("s.v. ") + lq;
    s.SVV2_ = QStringLiteral("s.vv. ") + lq;
    s.CO_SV = QStringLiteral(", ") + s.SVV__;
    s.COSV2 = QStringLiteral(", ") + s.SVV2_;
    // The web item writes a missing "http://" itself, so no separator before
    // it ends in a scheme.
    s.CQOHT = QStringLiteral(",") + rq + QStringLiteral(" ");
    s.HTTP_ = QString();
    s.CO_WE = QStringLiteral(", ");
    s.BR_SV = QStringLiteral("(") + s.SVV__;
    s.BRSV2 = QStringLiteral("(") + s.SVV2_;
    s.BR_HT = QStringLiteral("(");
    s.RBEND = rq + QStringLiteral(")");
    s.R_END = CommonConstants::R_END();
    return s;
}

// ---- The templates, as data (KindTemplates.h) ----------------------------
//
// Items 0 to 2 carry the callback key: their first row is for one entry word
// ("s.v."), the second for several ("s.vv."), in notes and bibliography
// entries alike. Items 3 and 4 have one row.

// Notes, bibliography entries and shortened notes.
std::vector<ItemRows> wholeReferenceRows(const Reference::Separators& s)
{
    return {
        {kWorkItem, true, kCallbackKey,
         rows({{"", ", ", s.CO_SV, s.CO_WE, "", "."}, {"", ", ", s.COSV2, s.CO_WE, "", "."}})},
        {kEditionItem, false, kCallbackKey, rows({{"", s.CO_SV, s.CO_WE, "", "."}, {"", s.COSV2, s.CO_WE, "", "."}})},
        {kEntryWordsItem, false, kCallbackKey,
         rows({{s.SVV__, s.CQOHT, "", s.R_END}, {s.SVV2_, s.CQOHT, "", s.R_END}})},
        {kWebItem, false, QString(), rows({{s.HTTP_, " (accessed ", "."}})},
        {kAccessDateItem, false, QString(), rows({{"", ")."}})},
    };
}

// In-text citations: in parentheses, the edition after a blank alone, the
// access date in square brackets.
std::vector<ItemRows> citationRows(const Reference::Separators& s)
{
    return {
        {kWorkItem, true, kCallbackKey, rows({{"(", " ", s.CO_SV, ", ", "", ")"}, {"(", " ", s.COSV2, ", ", "", ")"}})},
        {kEditionItem, false, kCallbackKey, rows({{"(", s.CO_SV, ", ", "", ")"}, {"(", s.COSV2, ", ", "", ")"}})},
        {kEntryWordsItem, false, kCallbackKey,
         rows({{s.BR_SV, s.CQOHT, "", s.RBEND}, {s.BRSV2, s.CQOHT, "", s.RBEND}})},
        {kWebItem, false, QString(), rows({{s.BR_HT, " [", ")"}})},
        {kAccessDateItem, false, QString(), rows({{"", "])"}})},
    };
}

}  // namespace

// ---- Callback -------------------------------------------------------------

void Callback::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kCallbackModule, "initChecking", {}, [&] {
        if (mOwner)
            mOwner->initChecking(checkingArray);
    });
}

bool Callback::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                     QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kCallbackModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, [&] {
             if (mOwner)
                 mOwner->ToFormattedStringImpl(isFootnote, items, formattedItems, shortenedVersion);
         });
    return false;
}

// ---- Reference ------------------------------------------------------------

Reference::Reference() : mCallbackToMe(std::make_shared<Callback>(this)) {}

Reference::~Reference()
{
    if (mCallbackToMe)
        mCallbackToMe->detach();
    mSuper.reset();
}

reference::IReferenceRecord& Reference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mSuper;
}

void Reference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Reference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = settingsOf(formatterSettings);
        // No disable key: the bibliography pane (1) is always disabled.
        settings->DisableReason(1, QStringLiteral("Well-known reference works, such as major dictionaries and "
                                                  "encyclopedias, should usually only be cited in notes."));
        settings->DisableReference(1, QStringLiteral("Turabian 17.5.3"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setEnableEditionByYear(false);
        settings->setEnableAuthor(false);
        const Separators s = separators();
        initTemplate(settings->outputTemplate(), s);
        initTemplate(settings->ShortenedReferenceOutputTemplate(), s);
        // The citation template holds the new callback until its next Reset;
        // the one it replaces reaches this object no more.
        if (mCallbackToMe)
            mCallbackToMe->detach();
        mCallbackToMe = std::make_shared<Callback>(this);
        auto citation = required(settings->CitationOutputTemplate(), kTemplateErrors);
        auto inner = citation->ResetLikeModelTemplate(kAccessDateItem, mCallbackToMe);
        if (!inner)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        addRows(*inner, citationRows(s));
    });
}

void Reference::initTemplate(const std::shared_ptr<reference::IOutputTemplateModel>& outputTemplate,
                             const Separators& s)
{
    trap(context(), kModule, "initTemplate", {}, this,
         [&] { declare(outputTemplate, lastItem(kAccessDateItem), wholeReferenceRows(s)); });
}

// ---- Rendering ------------------------------------------------------------

void Reference::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kModule, "initChecking", {}, this, [&] {
        if (checkingArray.size() <= kEntryWordsItem)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        const bool several = useSVV(super().title());
        checkingArray[kWorkItem] = several;
        checkingArray[kEditionItem] = several;
        checkingArray[kEntryWordsItem] = several;
    });
}

bool Reference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                      QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             formattedItem(formattedItems, kWorkItem).add(super().ReferenceWork(), 1);
             plainItem(items, kEditionItem) = getEditionString(shortenedVersion);
             plainItem(items, kEntryWordsItem) = getTitleString();
             plainItem(items, kWebItem) = getWebString();
             plainItem(items, kAccessDateItem) = getAccessDateString(shortenedVersion);
         });
    return false;
}

// "salvation, redemption" names two entry words; "Smith, John" (both pieces
// capitalised) is one inverted heading; three or more pieces are always
// several.
bool Reference::useSVV(const QString& str)
{
    return trap(context(), kModule, "useSVV", {{"str", str}}, this, [&] {
        const QStringList pieces = strings().parseString(str, QStringLiteral(","), -1).values();
        if (pieces.size() <= 1)
            return false;
        if (pieces.size() == 2)
            return !CommonTestingFunctions::isCapitalized(pieces[0]) ||
                   !CommonTestingFunctions::isCapitalized(pieces[1]);
        return true;
    });
}

QString Reference::getEditionString(bool shortenedVersion)
{
    return trap(context(), kModule, "getEditionString", {{"shortenedVersion", shortenedVersion}}, this, [&] {
        if (shortenedVersion)
            return QString();
        return super().EditionReference();
    });
}

QString Reference::getTitleString()
{
    return trap(context(), kModule, "getTitleString", {}, this, [&] {
        QString title = super().title();
        // Each of several entry words in its own quotation marks.
        if (useSVV(title))
            title.replace(QStringLiteral(", "), QStringLiteral(",") + CommonConstants::rightQuote() +
                                                    QStringLiteral(" ") + CommonConstants::leftQuote());
        return title;
    });
}

QString Reference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        // "http://" before a site without a scheme; a DOI as "doi:".
        return CommonTestingFunctions::webAddress(super().WebSite());
    });
}

QString Reference::getAccessDateString(bool shortenedVersion)
{
    return trap(context(), kModule, "getAccessDateString", {{"shortenedVersion", shortenedVersion}}, this, [&] {
        if (shortenedVersion || super().WebSite().isEmpty())
            return QString();
        return super().AccessDate();
    });
}

// ---- Reading a typed entry ------------------------------------------------

bool Reference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    Q_UNUSED(author);
    Q_UNUSED(entry);
    return true;
}

QString Reference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    Q_UNUSED(prevFootnoteStr);
    return QString();
}

QString Reference::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", str}}, this, [&] {
        QString rest = str;
        strings().removeBefore(rest, QStringLiteral("s.vv."));
        strings().removeBefore(rest, QStringLiteral("s.v."));
        strings().removePrefix2(rest, CommonConstants::leftQuote());
        strings().removePrefix2(rest, kStraightQuote);
        // Only a scheme cuts: a word that merely holds "http" stays.
        FormatterImplementation::cutAtLastWebScheme(rest);
        strings().removePostfix2(rest, CommonConstants::rightQuote());
        strings().removePostfix2(rest, kStraightQuote);
        strings().removePostfix2(rest, QStringLiteral("."));
        return rest;
    });
}

void Reference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             parseAndRemoveWebSiteAndAccessDate(str);
             parseAndRemoveTitle(str, titleStr);
             parseAndRemoveEdition(str);
             super().setReferenceWork(str);
         });
}

// "W, s.v. “T,” http://S (accessed D). Remark": the site S (an "https://"
// one with its scheme), the date D and the notes "Remark"; str keeps what
// stands before the address.
void Reference::parseAndRemoveWebSiteAndAccessDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveWebSiteAndAccessDate", {{"str", str}}, this, [&] {
        const QStringList parts = CommonTestingFunctions::splitAtWebAddress(str);
        str = parts[0];
        if (parts[1].isEmpty()) {
            super().setWebSite(QString());
            super().setAccessDate(QString());
            super().setNotes(QString());
            return;
        }
        const QStringList addressAndNotes = strings().parseString(parts[1], QStringLiteral(". "), 2).values();
        super().setNotes(addressAndNotes[1]);
        const QStringList siteAndDate = strings().parseString(addressAndNotes[0], QStringLiteral("("), 2).values();
        super().setWebSite(siteAndDate[0]);
        QString date = siteAndDate[1];
        strings().removePrefix2(date, QStringLiteral("accessed"));
        strings().removePostfix2(date, QStringLiteral("."));
        strings().removePostfix2(date, QStringLiteral(")"));
        super().setAccessDate(date);
    });
}

void Reference::parseAndRemoveTitle(QString& str, const QString& titleStr)
{
    trap(context(), kModule, "parseAndRemoveTitle", {{"str", str}, {"titleStr", titleStr}}, this, [&] {
        strings().removeAfter(str, QStringLiteral("s.vv."), true);
        strings().removeAfter(str, QStringLiteral("s.v."), true);
        strings().removePostfix2(str, CommonConstants::rightQuote());
        strings().removePostfix2(str, kStraightQuote);
        strings().removePostfix2(str, QStringLiteral(","));
        super().setTitle(strings().removeDelimiters(titleStr, kwstring::postFixOnly));
    });
}

// "W, 2nd ed." gives the edition "2nd" and leaves "W"; "2nd ed." alone leaves
// nothing; without a final "ed." the edition is emptied.
void Reference::parseAndRemoveEdition(QString& str)
{
    trap(context(), kModule, "parseAndRemoveEdition", {{"str", str}}, this, [&] {
        if (!strings().endsWith(str, QStringLiteral("ed."))) {
            super().setEditionReference(QString());
            return;
        }
        str = strings().removePostfix(str, QStringLiteral("ed."));
        const qsizetype comma = str.lastIndexOf(QLatin1Char(','));
        const auto afterComma = [&] {
            QString edition = str.mid(comma + 1);
            qsizetype i = 0;
            while (i < edition.size() && edition.at(i) == QLatin1Char(' '))
                ++i;
            return edition.mid(i);
        };
        if (comma < 0) {
            super().setEditionReference(str);
            str.clear();
        } else if (comma == 0) {
            super().setEditionReference(afterComma());
            str.clear();
        } else {
            super().setEditionReference(afterComma());
            str = str.left(comma);
        }
    });
}

void Reference::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), mSuper);
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe != nullptr && mCallbackToMe->isAttached());
}

}  // namespace quillo::turabian
