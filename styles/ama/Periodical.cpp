#include "styles/ama/Periodical.h"

#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "styles/ama/Library.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/PeriodicalEntryParser.h"
#include "styles/ama/References.h"
#include "styles/interface/TemplateRows.h"
#include "styles/interface/PeriodicalName.h"
#include "styles/interface/QuotedTitles.h"
#include <QRegularExpression>

#include <vector>

namespace quillo::ama {

namespace {

const Module kModule("Periodical");

// The whole-reference items, as Periodical.h lists them.
enum ArticleItem : int {
    kArticleLeadItem = 0,  // the authors, or the title when there is no author
    kArticleTitleItem = 1,
    kArticleJournalItem = 2,
    kArticleDateItem = 3,
    kArticleVolumeItem = 4,
    kArticleIssueItem = 5,
    kArticleSupplementItem = 6,
    kArticlePagesItem = 7,
    kArticleOnlineItem = 8,
};

// The preview panes of the disable rules.
constexpr qint16 kArticleNotePane = 0;
constexpr qint16 kArticleListPane = 1;

const QString kArticleJournalType = QStringLiteral("Journal");

QString articleSource() { return QString::fromLatin1(kLibraryName); }

// The periodical's template, as data: one row per item, used for notes and
// the reference list alike. Entry 0 of a row stands before the item when it
// comes first; entry k before the next filled item index + k; the last
// entry after the item when it comes last. The issue and the supplement
// open their parentheses themselves and close them before whatever
// follows; the pages open none.
const std::vector<styles::ItemRows>& articleRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString n;                         // nothing
        const QString p = QStringLiteral(". ");  // between the leading items
        const QString v = QStringLiteral(";");   // before the volume
        const QString o = QStringLiteral("(");   // before the issue or supplement
        const QString g = QStringLiteral(":");   // before the pages
        const QString e = QStringLiteral(".");   // at the end
        const QString cs = QStringLiteral(")(");
        const QString cg = QStringLiteral("):");
        const QString cp = QStringLiteral("). ");
        const QString ce = QStringLiteral(").");
        return std::vector<styles::ItemRows>{
            {kArticleLeadItem, false, QString(), {n, p, p, p, v, o, o, g, p, e}},
            {kArticleTitleItem, false, QString(), {n, p, p, v, o, o, g, p, e}},
            {kArticleJournalItem, true, QString(), {n, p, v, o, o, g, p, e}},
            {kArticleDateItem, false, QString(), {n, v, o, o, g, p, e}},
            {kArticleVolumeItem, false, QString(), {n, o, o, g, p, e}},
            {kArticleIssueItem, false, QString(), {o, cs, cg, cp, ce}},
            {kArticleSupplementItem, false, QString(), {o, cg, cp, ce}},
            {kArticlePagesItem, false, QString(), {n, p, e}},
            // The online phrase brings its own end ("doi:10.1/x", "http://x. Accessed D.").
            {kArticleOnlineItem, false, QString(), {n, n}},
        };
    }();
    return table;
}

}  // namespace

Periodical::~Periodical() { mSuper.reset(); }

reference::IReferenceRecord& Periodical::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(articleSource());
    return *mSuper;
}

void Periodical::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Periodical::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        setupDisablePanes(formatterSettings);
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("OutputTypeOverride"));
        settings->setOutputTypeOverride(QStringLiteral("numbered reference"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        // A magazine's or newspaper's date, month first ("April 9, 2003");
        // a journal's takes the style's journal format.
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        // A magazine has a volume and an issue as a journal has.
        settings->setAlwaysEnableVolume(true);
        settings->setAlwaysEnableNumber(true);
        settings->setHasPeriodicalPageNumbers(false);
        auto model = required(settings->outputTemplate(), kObjectErrors);
        model->Reset(styles::lastItem(kArticleOnlineItem));
        styles::addRows(*model, articleRows());
        // "(Journal. Year:Page)": the journal in italics, no volume.
        auto citation = required(settings->CitationOutputTemplate(), kObjectErrors);
        citation->Reset({.SEPAR = QString(),
                         .useNoDate = false,
                         .volPrefix = QString(),
                         .useAuthorOrPeriodicalTitle = true,
                         .useTitle = false,
                         .titleIsQuoted = false,
                         .useEmailKey = QString(),
                         .useWebsiteWhenNoAuthorAndDate = false,
                         .journalCentric = true});
    });
}

void Periodical::setupDisablePanes(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "setupDisablePanes", {}, this, [&] {
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("DisableKey"));
        settings->DisableKey(kArticleNotePane, QStringLiteral("outputType=numbered reference"));
        FormatterImplementation::InitializeFormatterSettings(formatterSettings);
        settings->DisableKey(kArticleListPane, QStringLiteral("outputType=citation"));
        settings->DisableReason(kArticleListPane,
                                QStringLiteral("Parenthetical citation(s)... should be restricted to the features "
                                               "that do not use reference lists, such as news articles or obituaries"));
        settings->DisableReference(kArticleListPane, QStringLiteral("AMA 2.12.3"));
    });
}

bool Periodical::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString Periodical::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

QString Periodical::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(
        context(), kModule, "FindTitleImpl",
        {{"str", str}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}}, this,
        [&] { return PeriodicalEntryParser(mSuper).FindTitleImpl(styles::withUnquotedTitles(str), decoratedStr); });
}

void Periodical::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             if (!mSuper)
                 throw Error::objectNotSet(articleSource());
             // AMA quotes no title: one pasted between marks is read bare.
             str = styles::withUnquotedTitles(str);
             PeriodicalEntryParser(mSuper).parseEntry(str, titleStr);
         });
}

// ---- Rendering ---------------------------------------------------------------

bool Periodical::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                       QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = articleSource();
    QString author;
    bool titleFirst = false;
    f.locals({{"author", author}, {"titleFirst", titleFirst}});
    f.run([&] { author = super().authorStr(isFootnote, false); });
    f.run([&] { titleFirst = !super().title().isEmpty() && author.isEmpty(); });
    f.run([&] {
        styles::plainItem(items, kArticleLeadItem, src) = titleFirst ? super().title() : author;
        if (!titleFirst)
            styles::plainItem(items, kArticleTitleItem, src) = super().title();
    });
    f.run([&] { getPeriodicalString(styles::formattedItem(formattedItems, kArticleJournalItem, src)); });
    f.run([&] {
        // A month without its day reads "June 1996": the date pattern's
        // comma belongs between the day and the year only.
        static const QRegularExpression monthComma(QStringLiteral("^(\\p{L}+), (\\d{4})$"));
        // The record writes a journal's date as its year ("2005;115:1076")
        // and a magazine's or newspaper's whole, volume or none: "New
        // Yorker. August 10, 2009;85(23):26-32", "June 1, 2009:36-44".
        styles::plainItem(items, kArticleDateItem, src) =
            QString(super().PublishDate()).replace(monthComma, QStringLiteral("\\1 \\2"));
    });
    f.run([&] { styles::plainItem(items, kArticleVolumeItem, src) = super().Volume(); });
    f.run([&] { styles::plainItem(items, kArticleIssueItem, src) = getNumberString(); });
    f.run([&] { styles::plainItem(items, kArticleSupplementItem, src) = getSupplString(); });
    f.run([&] { styles::plainItem(items, kArticlePagesItem, src) = getPageString(); });
    f.run([&] {
        // A newspaper read online, cited without a volume or pages, dates
        // the article after its address: "New York Times.
        // http://www.nytimes.com. Published February 16, 1999. Accessed
        // November 9, 2006."
        QString& date = styles::plainItem(items, kArticleDateItem, src);
        const bool publishedOnline =
            super().isNewspaper() && super().Volume().isEmpty() && super().PageRange().isEmpty() && !date.isEmpty();
        QString& online = styles::plainItem(items, kArticleOnlineItem, src);
        online = FormatterImplementation::getWebString(super().WebSite(), super().AccessDate(),
                                                       publishedOnline ? date : QString());
        // The phrase took the date: it stands there only.
        if (online != FormatterImplementation::getWebString(super().WebSite(), super().AccessDate()))
            date.clear();
    });
    return false;
}

void Periodical::getPeriodicalString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getPeriodicalString", {}, this, [&] {
        const QString name = super().Periodical();
        if (name.isEmpty())
            return;
        // The name, abbreviated or not, in headline style; a bracketed
        // note after it stays as typed.
        const QString annotationMark = QStringLiteral(" [");
        const qsizetype at = name.indexOf(annotationMark);
        if (at < 0) {
            formattedStr.add(styles::periodicalName(super(), name, articleSource()), 1);
            return;
        }
        if (at > 0)
            formattedStr.add(styles::periodicalName(super(), name.left(at), articleSource()), 1);
        formattedStr.add(name.mid(at), 0);
    });
}

bool Periodical::isJournalRecord()
{
    return trap(context(), kModule, "isJournalRecord", {}, this,
                [&] { return super().PeriodicalType() == kArticleJournalType; });
}

QString Periodical::getNumberString()
{
    return trap(context(), kModule, "getNumberString", {}, this, [&] {
        // A magazine's issue stands behind its volume as a
        // journal's does: "2008;302(1):56-63".
        const bool numbered = isJournalRecord() || !super().Volume().isEmpty();
        return numbered ? super().Number() : QString();
    });
}

QString Periodical::getSupplString()
{
    return trap(context(), kModule, "getSupplString", {}, this, [&] {
        const bool supplement = super().PeriodicalIsSupplemental() == QStringLiteral("True");
        return supplement && isJournalRecord() ? QStringLiteral("suppl") : QString();
    });
}

QString Periodical::getPageString()
{
    return trap(context(), kModule, "getPageString", {}, this, [&] { return super().PageRange(); });
}

void Periodical::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::ama
