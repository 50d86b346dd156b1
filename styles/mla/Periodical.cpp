#include "styles/mla/Periodical.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/ui/NewspaperPages.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/ArticleTranslators.h"
#include "styles/interface/NewspaperEdition.h"
#include "styles/interface/PeriodicalName.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordTests.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Periodical");

// What an article's entry gives in place of pages its source does not number.
constexpr QLatin1StringView kNoPagination("n. pag.");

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

// An article title typed between straight double quotes reads as the
// style's own curly ones: the first straight mark opens it, the next closes
// it. A text with a curly mark is left as it is.
QString withArticleQuotes(const QString& entry)
{
    if (entry.contains(CommonConstants::leftQuote()) || entry.contains(CommonConstants::rightQuote()))
        return entry;
    const qsizetype open = entry.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : entry.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0)
        return entry;
    QString curly = entry;
    curly.replace(close, 1, CommonConstants::rightQuote());
    curly.replace(open, 1, CommonConstants::leftQuote());
    return curly;
}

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
        // Online, the medium "Web." stands before the date of access.
        const QString PQ_WE = QStringLiteral(".") + rq + QStringLiteral(" Web. ");
        const QString PQ_WA = QStringLiteral(".") + rq + QStringLiteral(" Web. <");
        const QString BRA_C = QStringLiteral("): ");
        const QString journal = QStringLiteral("PeriodicalJournalOption=True");
        // Item 1 opens with the left quotation mark, as after an author.
        const QString lq = CommonConstants::leftQuote();
        using styles::rows;
        return std::vector<styles::ItemRows>{
            {kArticleAuthorItem, false, journal,
             rows({{"", PE_LQ, ". ", ". ", ". ", ". ", ". ", ". ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"", PE_LQ, ". ", ". ", ". ", ". ", ". (", ". ", ": ", ". Web. ", ". Web. <", ". Print."}})},
            {kArticleTitleItem, false, journal,
             rows({{lq, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RC, PQ_WE, PQ_WA, R_END},
                   {lq, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PR_BR, PE_RQ, PE_RC, PQ_WE, PQ_WA, R_END}})},
            {kPeriodicalNameItem, true, journal,
             rows({{"", " ", " ", " ", " ", ". ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"", " ", " ", " ", " (", ". ", ": ", ". Web. ", ". Web. <", ". Print."}})},
            {kSeriesItem, false, journal,
             rows({{"", " ", " ", " ", ", ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"", " ", " ", " (", ", ", ": ", ". Web. ", ". Web. <", ". Print."}})},
            {kVolumeItem, false, journal,
             rows({{"", ".", " ", ", ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"", ".", " (", ", ", ": ", ". Web. ", ". Web. <", ". Print."}})},
            {kIssueItem, false, journal,
             rows({{"", " ", ", ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"", " (", ", ", ": ", ". Web. ", ". Web. <", ". Print."}})},
            {kDateItem, false, journal,
             rows({{"", ", ", ": ", ". Web. ", ". Web. <", ". Print."},
                   {"(", "), ", BRA_C, "). Web. ", "). Web. <", ")."}})},
            {kNewspaperEditionItem, false, QString(), {"", " ed.: ", " ed. Web. ", " ed. Web. <", " ed."}},
            {kArticlePageItem, false, QString(), {"", ". Web. ", ". Web. <", ". Print."}},
            // Items 9 and 10 stand only for an article read online.
            {kArticleAccessDateItem, false, QString(), {"", ". <", "."}},
            {kArticleWebItem, false, QString(), {"<", ">."}},
        };
    }();
    return table;
}

// ---- Entry parsing helpers -------------------------------------------------

const QString kJournalType = QStringLiteral("Journal");
const QString kMagazineType = QStringLiteral("Magazine");
const QString kNewspaperType = QStringLiteral("NewsPaper");
const QString kUnknownType = QStringLiteral("Unknown");

bool articleReadsAsDate(const QString& text) { return vb::IsDate(Variant(text)); }
bool articleReadsAsNumber(const QString& text) { return vb::IsNumeric(Variant(text)); }

// `text` split in two at the first `marker`, both pieces trimmed; the second
// is empty when the marker does not occur.
QStringList splitArticleAt(const QString& text, const QString& marker)
{
    QStringList pieces = periodicalStrings().parseString(text, marker, 2).values();
    while (pieces.size() < 2)
        pieces << QString();
    return pieces;
}

QString articleLeftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString articleRightTrimmed(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).unicode() < 33)
        --n;
    return text.left(n);
}

// The starts of the space-separated words of `text`.
QList<qsizetype> articleWordStarts(const QString& text)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) != QLatin1Char(' ') && (i == 0 || text.at(i - 1) == QLatin1Char(' ')))
            starts << i;
    return starts;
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
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(periodicalSource()));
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
        // An article is a part of its periodical: its title in a citation
        // stands in quotation marks ("(Shelley, "On Ghosts" 254)", MLA 7
        // 6.4.6).
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, true);
    });
}

void Periodical::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    QString oldType;
    QString separator;
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.locals({{"oldType", oldType}, {"separator", separator}});
    f.run([&] {
        oldType = super().PeriodicalType();
        super().setPeriodicalType(kUnknownType);
        separator = isFootnote ? QStringLiteral(",") : QStringLiteral(".");
        str = withArticleQuotes(str);
        parseAndRemoveAuthorAndTitle(str);
        parseAndRemoveWebsiteAndNotes(str, isFootnote);
        parseAndRemovePrintMedium(str);
        parseAndRemoveAccessDate(str, separator);
        parseAndRemovePage(str, isFootnote);
        parseAndRemoveSection(str);
        parseAndRemoveEdition(str);
        parseAndRemoveDate(str);
        parseandRemoveVolumeAndNumber(str);
        parseAndRemoveSeries(str);
        parseAndRemoveCity(str);
        super().setPeriodical(str);
        if (super().PeriodicalType() == kUnknownType)
            super().setPeriodicalType(oldType);
    });
}

void Periodical::parseAndRemoveAuthorAndTitle(QString& str)
{
    trap(context(), kModule, "parseAndRemoveAuthorAndTitle", {{"str", str}}, this, [&] {
        const QStringList byQuote = splitArticleAt(str, CommonConstants::leftQuote());
        if (byQuote.at(1).isEmpty()) {
            super().setAuthor(QString());
            super().setTitle(QString());
            return;
        }
        QString authors = byQuote.at(0);
        super().parseCommon(0, authors);
        const QStringList byEndQuote = splitArticleAt(byQuote.at(1), CommonConstants::rightQuote());
        super().setTitle(periodicalStrings().removeDelimiters(byEndQuote.at(0), kwstring::postFixOnly));
        str = byEndQuote.at(1);
        // An article's translators before its periodical: a periodical holds
        // no translator, and they are no part of its name.
        if (const qsizetype phrase = styles::articleLeadLength(str); phrase > 0)
            str = str.mid(phrase);
    });
}

void Periodical::parseAndRemoveWebsiteAndNotes(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveWebsiteAndNotes", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        const QStringList byBracket = splitArticleAt(str, QStringLiteral("<"));
        str = byBracket.at(0);
        const QStringList byClose = splitArticleAt(byBracket.at(1), QStringLiteral(">"));
        // Stored without "http://"; any other scheme stays.
        QString site = byClose.at(0);
        // A DOI typed at the end without brackets, after the medium or not
        // (". Web. doi:10.1038/nature04283.", ". Print. doi:10.1016/..."),
        // is the site as it stands: an identifier, whose slashes and
        // brackets part nothing.
        static const QRegularExpression typedDoi(
            QStringLiteral(R"([.,]\s*(?:(?:Web|Print)\.\s*)?(doi:\s*10\.\S+?)\.?\s*$)"),
            QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch doi = typedDoi.match(str); site.isEmpty() && doi.hasMatch()) {
            site = doi.captured(1);
            str.truncate(doi.capturedStart());
        }
        periodicalStrings().removePrefix2(site, QStringLiteral("http://"));
        super().setWebSite(site);
        if (!isFootnote)
            return;
        QString remark = byClose.at(1);
        periodicalStrings().removePrefix2(remark, QStringLiteral("."));
        if (remark != QStringLiteral("."))
            periodicalStrings().removePostfix2(remark, QStringLiteral("."));
        else
            remark.clear();
        super().setNotes(remark);
    });
}

void Periodical::parseAndRemovePrintMedium(QString& str)
{
    trap(context(), kModule, "parseAndRemovePrintMedium", {{"str", str}}, this, [&] {
        const QString medium = QStringLiteral("Print.");
        if (!str.endsWith(medium))
            return;
        const QString before = articleRightTrimmed(str.left(str.size() - medium.size()));
        if (before.endsWith(QLatin1Char('.')) || before.endsWith(QLatin1Char(',')))
            str = articleRightTrimmed(before.left(before.size() - 1));
    });
}

void Periodical::parseAndRemoveAccessDate(QString& str, const QString& separator)
{
    trap(context(), kModule, "parseAndRemoveAccessDate", {{"str", str}, {"separator", separator}}, this, [&] {
        // The edition's online article closes with the medium "Web." and the
        // date it was read ("... 45-67. Web. 4 Apr. 2014.").
        static const QRegularExpression webMedium(
            QStringLiteral(R"([.,]\s*Web\.(?:\s+(\d{1,2}\s+[A-Z][a-z]+\.?\s+\d{4})\.?)?\s*$)"));
        if (const QRegularExpressionMatch web = webMedium.match(str); web.hasMatch()) {
            super().setAccessDate(web.captured(1));
            str = articleRightTrimmed(str.left(web.capturedStart()));
            return;
        }
        periodicalStrings().removePostfix2(str, separator);
        const qsizetype index = str.lastIndexOf(separator);
        const QString possibleDate = articleLeftTrimmed(index < 0 ? str : str.mid(index + separator.size()));
        // A colon's figures after a period ("sec. 2: 4") are a section's
        // page, which would read as a time of day.
        if (possibleDate.contains(QLatin1Char(':')) || !articleReadsAsDate(possibleDate)) {
            super().setAccessDate(QString());
            return;
        }
        super().setAccessDate(possibleDate);
        str = index < 0
                  ? QString()
                  : periodicalStrings().removeDelimiters(str.left(index + separator.size()), kwstring::postFixOnly);
    });
}

void Periodical::parseAndRemovePage(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemovePage", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        // "n. pag." says the article has no pages: no field holds it.
        static const QRegularExpression noPages(QStringLiteral(R"(\s*:\s*n\.\s?pag\.?\s*$)"));
        if (const QRegularExpressionMatch none = noPages.match(str); none.hasMatch()) {
            str.truncate(none.capturedStart());
            if (isFootnote)
                super().setPage(QString());
            else
                super().setPageRange(QString());
            return;
        }
        const qsizetype index = str.lastIndexOf(QLatin1Char(':'));
        if (index < 0) {
            if (isFootnote)
                super().setPage(QString());
            else
                super().setPageRange(QString());
            return;
        }
        QString possiblePage = articleLeftTrimmed(str.mid(index + 1));
        if (isNewspaperPage(possiblePage)) {
            super().setPeriodicalType(kNewspaperType);
            periodicalStrings().removeAfter(possiblePage, QStringLiteral("+"), true);
        } else if (!periodicalStrings().endsWith(str, QStringLiteral(":")) && !super().isPage(possiblePage)) {
            return;
        }
        if (isFootnote) {
            super().setPage(super().pageFullStr(possiblePage));
            super().setPageRange(QString());
        } else {
            super().setPageRange(super().pageFullStr(possiblePage));
            super().setPage(QString());
        }
        str = articleRightTrimmed(str.left(index));
    });
}

bool Periodical::isNewspaperPage(const QString& str)
{
    return trap(context(), kModule, "isNewspaperPage", {{"str", str}}, this, [&] {
        // A newspaper's page carries its section's letter or letters
        // before the figures (MLA 7, 5.4.5: "A37", "LZ01", "B4+").
        static const QRegularExpression letteredPage(QStringLiteral(R"(^[A-Za-z]{1,3}\d)"));
        return letteredPage.match(str).hasMatch();
    });
}

void Periodical::parseAndRemoveSection(QString& str)
{
    trap(context(), kModule, "parseAndRemoveSection", {{"str", str}}, this, [&] {
        // MLA 7, 5.4.5: "late ed., sec. 2: 4" names a numbered section.
        static const QRegularExpression section(QStringLiteral(R"(,\s*sec\.\s*(\S+)\s*$)"));
        const QRegularExpressionMatch m = section.match(str);
        if (!m.hasMatch())
            return;
        super().setPeriodicalType(kNewspaperType);
        const QString page = super().PageRange().isEmpty() ? super().Page() : super().PageRange();
        super().setPage(page);
        super().setPageRange(m.captured(1));
        str = articleRightTrimmed(str.left(m.capturedStart()));
    });
}

void Periodical::parseAndRemoveEdition(QString& str)
{
    trap(context(), kModule, "parseAndRemoveEdition", {{"str", str}}, this, [&] {
        StringArray pieces = periodicalStrings().parseString(str, QStringLiteral(","), -1);
        const QStringList values = pieces.values();
        if (values.isEmpty())
            return;
        QString edition = values.last();
        if (!periodicalStrings().removePostfix2(edition, QStringLiteral("ed.")) &&
            !periodicalStrings().removePostfix2(edition, QStringLiteral("ed")))
            return;
        super().setPeriodicalType(kNewspaperType);
        super().setSeries(edition);
        str = values.size() == 1
                  ? QString()
                  : periodicalStrings().removeElementsAndRejoinAsString(pieces, 1, QStringLiteral(","), false, true);
    });
}

void Periodical::parseAndRemoveCity(QString& str)
{
    trap(context(), kModule, "parseAndRemoveCity", {{"str", str}}, this, [&] {
        // MLA 7, 5.4.5: a local newspaper's city that its name lacks follows
        // the name in square brackets ("Star-Ledger [Newark]"): no part of
        // the name, and a newspaper's mark.
        static const QRegularExpression city(QStringLiteral(R"(^(.*\S)\s+\[[^\d\[\]]+\]$)"));
        const QRegularExpressionMatch m = city.match(str.trimmed());
        if (!m.hasMatch())
            return;
        super().setPeriodicalType(kNewspaperType);
        str = m.captured(1);
    });
}

void Periodical::parseAndRemoveDate(QString& str)
{
    // Each statement fails alone: a failure is the handler's to answer, and
    // the step goes on with the next statement unless told to stop.
    bool journalDate = false;
    bool year = false;
    QList<qsizetype> starts;
    qint32 dateStart = 0;
    Frame f(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this);
    f.locals({{"journalDate", journalDate}, {"year", year}, {"dateStart", dateStart}});
    if (!f.run([&] { journalDate = parseAndRemoveJournalDate(str); }) || journalDate)
        return;
    if (!f.run([&] { starts = articleWordStarts(str); }))
        return;
    if (!f.run([&] {
            const qsizetype lastSpace = str.lastIndexOf(QLatin1Char(' '));
            year = super().isYear(str.mid(lastSpace + 1));
        }))
        return;
    if (!year || starts.isEmpty()) {
        f.run([&] { super().setPublishDate(QString()); });
        return;
    }
    if (!f.run([&] {
            if (super().PeriodicalType() == kUnknownType)
                super().setPeriodicalType(kMagazineType);
        }))
        return;
    // Backwards from the word before the year while the words read as a
    // date; the scan stops at the first word of the text.
    if (!f.run([&] {
            const qsizetype n = starts.size();
            if (n == 1) {
                dateStart = qint32(starts.at(0));
                return;
            }
            qsizetype good = -1;
            for (qsizetype k = n - 2; k >= 0 && articleReadsAsDate(str.mid(starts.at(k))); --k)
                good = k;
            if (good >= 0) {
                dateStart = qint32(starts.at(good));
            } else if (n > 2) {
                // The year with the word before it (a season).
                dateStart = qint32(starts.at(n - 2));
            } else {
                // Two words: the first is the name unless it is a season.
                QString first = articleRightTrimmed(str.left(starts.at(1)));
                dateStart = qint32(quillo::CommonTestingFunctions::isSeason(first) ? starts.at(0) : starts.at(1));
            }
        }))
        return;
    if (!f.run([&] { super().setPublishDate(articleLeftTrimmed(str.mid(dateStart))); }))
        return;
    f.run([&] { str = articleRightTrimmed(str.left(dateStart)); });
}

bool Periodical::parseAndRemoveJournalDate(QString& str)
{
    return trap(context(), kModule, "parseAndRemoveJournalDate", {{"str", str}}, this, [&] {
        const qsizetype index = str.lastIndexOf(QLatin1Char('('));
        if (index < 0)
            return false;
        QString possibleDate = str.mid(index + 1);
        if (possibleDate == QStringLiteral(")"))
            possibleDate.clear();
        else
            periodicalStrings().removePostfix2(possibleDate, QStringLiteral(")"));
        // "(n.d.)" says the journal gives no date: no field holds it.
        static const QRegularExpression noDate(QStringLiteral(R"(^[Nn]\.\s?[Dd]\.?$)"));
        const bool undated = noDate.match(possibleDate).hasMatch();
        // A season and its year ("Fall 2007") date a journal's issue too
        // (MLA 7, 5.4.2).
        const QStringList words = possibleDate.simplified().split(QLatin1Char(' '));
        QString season = words.value(0);
        const bool seasonal =
            words.size() == 2 && quillo::CommonTestingFunctions::isSeason(season) && super().isYear(words.value(1));
        if (!undated && !seasonal && !articleReadsAsDate(possibleDate) && !super().isYear(possibleDate))
            return false;
        super().setPeriodicalType(kJournalType);
        super().setPublishDate(undated ? QString() : possibleDate);
        str = articleRightTrimmed(str.left(index));
        return true;
    });
}

void Periodical::parseandRemoveVolumeAndNumber(QString& str)
{
    trap(context(), kModule, "parseandRemoveVolumeAndNumber", {{"str", str}}, this, [&] {
        StringArray words = periodicalStrings().parseString(str, QStringLiteral(" "), -1);
        const QString possibleVolume = words.values().value(words.values().size() - 1);
        const auto dropLastWord = [&] {
            str = periodicalStrings().removeElementsAndRejoinAsString(words, 1, QStringLiteral(" "), false, false);
            super().setPeriodicalType(kJournalType);
        };
        const qsizetype dot = possibleVolume.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            const QString volume = possibleVolume.left(dot);
            const QString issue = possibleVolume.mid(dot + 1);
            if (articleReadsAsNumber(volume) && CommonTestingFunctions::isIssueNumber(issue)) {
                super().setVolume(volume);
                super().setNumber(issue);
                dropLastWord();
                return;
            }
        } else if (!possibleVolume.isEmpty() && articleReadsAsNumber(possibleVolume)) {
            // A lone number completes an issue number already in the record.
            if (super().Volume().isEmpty() && !super().Number().isEmpty()) {
                super().setNumber(possibleVolume);
            } else {
                super().setVolume(possibleVolume);
                super().setNumber(QString());
            }
            dropLastWord();
            return;
        }
        super().setVolume(QString());
        super().setNumber(QString());
    });
}

void Periodical::parseAndRemoveSeries(QString& str)
{
    trap(context(), kModule, "parseAndRemoveSeries", {{"str", str}}, this, [&] {
        const qsizetype index = str.lastIndexOf(QLatin1Char(' '));
        const auto noSeries = [&] {
            if (!super().isNewspaper())
                super().setSeries(QString());
        };
        if (index < 0) {
            if (str == QStringLiteral("ns") || str == QStringLiteral("os")) {
                super().setSeries(str);
                str.clear();
                super().setPeriodicalType(kJournalType);
            } else {
                noSeries();
            }
            return;
        }
        const QString test = str.mid(index);
        if (test == QStringLiteral(" ns") || test == QStringLiteral(" os")) {
            QString designation = test.mid(1);
            super().setSeries(super().parseCommon(10, designation));
            super().setPeriodicalType(kJournalType);
            str = articleRightTrimmed(str.left(index));
        } else if (test == QStringLiteral(" ser.") || test == QStringLiteral(" ser")) {
            // The designation takes the word before ("2nd ser."); with no
            // word before that one the whole text is the designation.
            const qsizetype before = index > 0 ? str.lastIndexOf(QLatin1Char(' '), index - 1) : -1;
            super().setPeriodicalType(kJournalType);
            QString designation = articleLeftTrimmed(str.mid(before + 1));
            super().setSeries(super().parseCommon(10, designation));
            str = before < 0 ? QString() : articleRightTrimmed(str.left(before));
        } else {
            noSeries();
        }
    });
}

// ---- Rendering ----------------------------------------------------------

bool Periodical::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                       QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = periodicalSource();
             styles::plainItem(items, kArticleAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion);
             // In headline style, as every title of the edition is.
             styles::plainItem(items, kArticleTitleItem, src) = super().titleStr(isFootnote);
             // The periodical's name too.
             styles::formattedItem(formattedItems, kPeriodicalNameItem, src)
                 .add(styles::periodicalName(super(), super().Periodical(), src), 1);
             if (super().isJournal()) {
                 styles::plainItem(items, kSeriesItem, src) = super().Series();
                 styles::plainItem(items, kVolumeItem, src) = super().Volume();
                 styles::plainItem(items, kIssueItem, src) = super().Number();
             }
             styles::plainItem(items, kDateItem, src) = super().PublishDate();
             styles::plainItem(items, kNewspaperEditionItem, src) = getEditionString();
             styles::plainItem(items, kArticlePageItem, src) = getPageString(isFootnote);
             if (super().isNewspaper() && !isFootnote)
                 runNewspaperLocationIntoItsDate(items);
             // The medium is the one the person gave: an article read online
             // has its date of access or a web address that is no DOI ("Web."
             // stands with the date of access, MLA 7, 5.6.4). One read in
             // print ends "Print.": the edition gives no DOI, which the record
             // keeps all the same.
             if (readOnline()) {
                 styles::plainItem(items, kArticleAccessDateItem, src) = getAccessDate();
                 styles::plainItem(items, kArticleWebItem, src) = getWebString();
             }
         });
    return false;
}

QString Periodical::runOnPages(const QString& s)
{
    const QStringList pieces = periodicalStrings().parseString(s, QStringLiteral(","), 2).values();
    // Pages that do not run on: the first page and "+".
    if (pieces.size() > 1 && !pieces.at(1).isEmpty())
        return periodicalStrings().parseString(pieces.at(0), QStringLiteral("-"), 2).values().value(0) +
               QLatin1Char('+');
    return s;
}

QString Periodical::getEditionString()
{
    return trap(context(), kModule, "getEditionString", {}, this,
                [&] { return super().isNewspaper() ? styles::editionWords(super().Series()) : QString(); });
}

void Periodical::runNewspaperLocationIntoItsDate(QStringList& items)
{
    trap(context(), kModule, "runNewspaperLocationIntoItsDate", {}, this, [&] {
        // A newspaper's entry gives its date, edition, section and pages in
        // one run: "13 Sept. 1987, late ed., sec. 7: 1", "23 Oct. 2002,
        // late ed.: F1+", "4 May 2001: 3". A numbered section is named
        // ("sec. 7"); a section letter stands before the page figures
        // (helpers/ui/NewspaperPages.h reads the two boxes).
        const QString src = periodicalSource();
        QString run = styles::plainItem(items, kDateItem, src);
        const QString edition = styles::plainItem(items, kNewspaperEditionItem, src);
        if (!edition.isEmpty())
            run += (run.isEmpty() ? QString() : QStringLiteral(", ")) + edition + QStringLiteral(" ed.");
        const NewspaperPages pages = readNewspaperPages(super().PageRange(), super().Page());
        if (!pages.section.isEmpty())
            run += QStringLiteral(", sec. ") + pages.section;
        QString located = runOnPages(pages.pages);
        if (located.isEmpty() && isUnpaginated())
            located = QString(kNoPagination);
        if (!located.isEmpty())
            run += QStringLiteral(": ") + located;
        styles::plainItem(items, kDateItem, src) = run;
        styles::plainItem(items, kNewspaperEditionItem, src).clear();
        styles::plainItem(items, kArticlePageItem, src).clear();
    });
}

bool Periodical::isUnpaginated()
{
    // An article's entry always gives its pages: "n. pag." where the source
    // has none (MLA 7, 5.4.2, 5.6.4), that is where neither its pages nor a
    // cited page are known.
    return !super().Periodical().isEmpty() && super().PageRange().trimmed().isEmpty() &&
           super().Page().trimmed().isEmpty();
}

QString Periodical::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        if (isFootnote)
            return runOnPages(super().Page());
        const QString pages = runOnPages(super().PageRange());
        return pages.isEmpty() && isUnpaginated() ? QString(kNoPagination) : pages;
    });
}

bool Periodical::readOnline()
{
    return trap(context(), kModule, "readOnline", {}, this, [&] {
        const QString site = super().WebSite().trimmed();
        if (site.isEmpty())
            return false;
        return !super().AccessDate().trimmed().isEmpty() || !quillo::CommonTestingFunctions::isDoiAddress(site);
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
        // "http://" before a site without a scheme; a DOI as "doi:".
        return quillo::CommonTestingFunctions::webAddress(super().WebSite());
    });
}

// ---- Typed entries --------------------------------------------------------

bool Periodical::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        if (entry.isEmpty())
            return false;
        if (withArticleQuotes(entry).contains(QStringLiteral(",") + CommonConstants::rightQuote()))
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
        QString str = withArticleQuotes(strIn);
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
