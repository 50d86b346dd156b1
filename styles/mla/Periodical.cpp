#include "styles/mla/Periodical.h"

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

const Module kModule("Periodical");

// The whole-reference items, as Periodical.h lists them.
enum PeriodicalItem : int {
    kArticleAuthorItem = 0,
    kArticleTitleItem = 1,
    kPeriodicalNameItem = 2,
    kSeriesItem = 3,
    kVolumeItem = 4,
    kIssueItem = 5,
    kDateItem = 6,
    kNewspaperEditionItem = 7,
    kArticlePageItem = 8,
    kArticleAccessDateItem = 9,
    kArticleWebItem = 10,
};

QString periodicalSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& periodicalStrings() { return kwstring::instanceFor(context()); }

// The periodical's template, as data (styles/interface/TemplateRows.h). Each
// row: opening, then one column for each next item up to the web address,
// then the closing. No separator before the web item ends in a scheme:
// getWebString writes "http://" itself, and only where the site has none.
const std::vector<styles::ItemRows>& periodicalRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString rq = CommonConstants::rightQuote();
        const QString PE_LQ = CommonConstants::PE_LQ();
        const QString PE_RQ = CommonConstants::PE_RQ();
        const QString R_END = CommonConstants::R_END();
        const QString PE_RC = QStringLiteral(".") + rq + QStringLiteral(": ");
        const QString PR_BR = QStringLiteral(".") + rq + QStringLiteral(" (");
        const QString PQ_AN = QStringLiteral(".") + rq + QStringLiteral(" <");
        const QString BRA_C = QStringLiteral("): ");
        const QString journal = QStringLiteral("PeriodicalJournalOption=True");
        // Item 1 opens with the left quotation mark, as after an author.
        const QString lq = CommonConstants::leftQuote();
        using styles::rows;
        return std::vector<styles::ItemRows>{
            {kArticleAuthorItem, false, journal,
             rows({{"", PE_LQ, ". ", ". ", ". ", ". ", ". ", ". ", ": ", ". ", ". <", ". Print."},
                   {"", PE_LQ, ". ", ". ", ". ", ". ", ". (", ". ", ": ", ". ", ". <", ". Print."}})},
            {kArticleTitleItem, false, journal,
             rows({{lq, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RC, PE_RQ, PQ_AN, R_END},
                   {lq, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PR_BR, PE_RQ, PE_RC, PE_RQ, PQ_AN, R_END}})},
            {kPeriodicalNameItem, true, journal,
             rows({{"", " ", " ", " ", " ", ". ", ": ", ". ", ". <", ". Print."},
                   {"", " ", " ", " ", " (", ". ", ": ", ". ", ". <", ". Print."}})},
            {kSeriesItem, false, journal,
             rows({{"", " ", " ", " ", ", ", ": ", ". ", ". <", ". Print."},
                   {"", " ", " ", " (", ", ", ": ", ". ", ". <", ". Print."}})},
            {kVolumeItem, false, journal,
             rows({{"", ".", " ", ", ", ": ", ". ", ". <", ". Print."},
                   {"", ".", " (", ", ", ": ", ". ", ". <", ". Print."}})},
            {kIssueItem, false, journal,
             rows({{"", " ", ", ", ": ", ". ", ". <", ". Print."}, {"", " (", ", ", ": ", ". ", ". <", ". Print."}})},
            {kDateItem, false, journal,
             rows({{"", ", ", ": ", ". ", ". <", ". Print."}, {"(", "), ", BRA_C, "). ", "). <", ")."}})},
            {kNewspaperEditionItem, false, QString(), {"", " ed.: ", " ed. ", " ed. <", " ed."}},
            {kArticlePageItem, false, QString(), {"", ". ", ". <", ". Print."}},
            {kArticleAccessDateItem, false, QString(), {"", " <", ". Print."}},
            {kArticleWebItem, false, QString(), {"<", ">."}},
        };
    }();
    return table;
}

}  // namespace

Periodical::~Periodical() { mSuper.reset(); }

reference::IReferenceRecord& Periodical::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(periodicalSource());
    return *mSuper;
}

void Periodical::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Periodical::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = styles::typedObject<reference::IFormatterSettings>(formatterSettings, periodicalSource());
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setPublishDateFormat(QStringLiteral("d mmm yyyy"));
        // A journal's date renders as its year.
        settings->setJournalFormat(QStringLiteral("yyyy"));
        // The series field (which also holds a newspaper's edition) is
        // offered, the supplemental-issue box is not.
        settings->setUseSeries(true);
        settings->setUseEdition(true);
        settings->setUseSupplementalIssue(false);
        styles::declare(settings->outputTemplate(), styles::lastItem(kArticleWebItem), periodicalRows(),
                        periodicalSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, false);
    });
}

void Periodical::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {});
}

// ---- Rendering ----------------------------------------------------------

bool Periodical::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                       QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = periodicalSource();
             styles::plainItem(items, kArticleAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion);
             styles::plainItem(items, kArticleTitleItem, src) = super().title();
             styles::formattedItem(formattedItems, kPeriodicalNameItem, src).add(super().Periodical(), 1);
             if (super().isJournal()) {
                 styles::plainItem(items, kSeriesItem, src) = super().Series();
                 styles::plainItem(items, kVolumeItem, src) = super().Volume();
                 styles::plainItem(items, kIssueItem, src) = super().Number();
             }
             styles::plainItem(items, kDateItem, src) = super().PublishDate();
             styles::plainItem(items, kNewspaperEditionItem, src) = getEditionString();
             styles::plainItem(items, kArticlePageItem, src) = getPageString(isFootnote);
             styles::plainItem(items, kArticleAccessDateItem, src) = getAccessDate();
             styles::plainItem(items, kArticleWebItem, src) = getWebString();
         });
    return false;
}

QString Periodical::getEditionString()
{
    return trap(context(), kModule, "getEditionString", {}, this,
                [&] { return super().isNewspaper() ? super().Series() : QString(); });
}

QString Periodical::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString s = isFootnote ? super().Page() : super().PageRange();
        const QStringList pieces = periodicalStrings().parseString(s, QStringLiteral(","), 2).values();
        // Pages that do not run on: the first page and "+".
        if (pieces.size() > 1 && !pieces.at(1).isEmpty())
            return periodicalStrings().parseString(pieces.at(0), QStringLiteral("-"), 2).values().value(0) +
                   QLatin1Char('+');
        return s;
    });
}

QString Periodical::getAccessDate()
{
    return trap(context(), kModule, "getAccessDate", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

QString Periodical::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        // A site stored without a scheme is an "http://" address.
        if (site.isEmpty() || quillo::CommonTestingFunctions::hasScheme(site))
            return site;
        return QStringLiteral("http://") + site;
    });
}

// ---- Typed entries --------------------------------------------------------

bool Periodical::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        if (entry.isEmpty())
            return false;
        if (entry.contains(QStringLiteral(",") + CommonConstants::rightQuote()))
            return true;
        const qsizetype plus = entry.lastIndexOf(QLatin1Char('+'));
        if (plus > 0 && entry.at(plus - 1).isDigit())
            return false;
        return entry.count(QLatin1Char(',')) > entry.count(QLatin1Char('.'));
    });
}

QString Periodical::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}}, this, [&] {
        QString str = strIn;
        periodicalStrings().removeBefore(str, CommonConstants::leftQuote());
        periodicalStrings().removeAfter(str, CommonConstants::rightQuote(), true);
        return periodicalStrings().removeDelimiters(str, kwstring::postFixOnly);
    });
}

QString Periodical::extractPageNumberFromFootnote(QString& str)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"str", str}}, this, [&] {
        if (!str.contains(QLatin1Char(':')))
            return QString();
        periodicalStrings().removeBefore(str, QStringLiteral(":"));
        periodicalStrings().removeAfter(str, QStringLiteral(","), true);
        return str;
    });
}

void Periodical::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::mla
