#include "styles/turabian/Periodical.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QRegularExpression>
#include "styles/interface/ArticleTranslators.h"
#include "styles/interface/NewspaperEdition.h"
#include "styles/interface/PageRange.h"
#include "styles/interface/PeriodicalName.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"
#include "helpers/ui/ShortTitle.h"

namespace quillo::turabian {

namespace {

const Module kModule("Periodical");

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kUnknown = QStringLiteral("Unknown");
const QString kJournal = QStringLiteral("Journal");
const QString kMagazine = QStringLiteral("Magazine");
const QString kNewspaper = QStringLiteral("Newspaper");
const QString kStraightQuote = QStringLiteral("\"");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// parseString's pieces as a list (two pieces with a limit of 2).
QStringList pieces(const QString& str, const QString& tokenizer, qint16 maxMinTimes = -1)
{
    return strings().parseString(str, tokenizer, maxMinTimes).values();
}

QString joined(const QStringList& parts, qsizetype from, qsizetype to)
{
    QStringList kept;
    for (qsizetype i = from; i <= to && i < parts.size(); ++i)
        kept << parts[i];
    return kept.join(QStringLiteral(", "));
}

QString trimmedSpacesLeft(const QString& str)
{
    qsizetype i = 0;
    while (i < str.size() && str[i] == QLatin1Char(' '))
        ++i;
    return str.mid(i);
}

QString trimmedSpacesRight(const QString& str)
{
    qsizetype n = str.size();
    while (n > 0 && str[n - 1] == QLatin1Char(' '))
        --n;
    return str.left(n);
}

// The date an article found online was read, written as a statement of
// its own after the date or the pages and before the address (Chicago 16,
// 14.185: "...: 18. Accessed September 8, 2011. http://..." in a
// bibliography entry, "...: 18, accessed September 8, 2011, http://..." in
// a note): taken from the end of `text` with the mark before it.
QString takeAccessedStatement(QString& text)
{
    static const QRegularExpression statement(QStringLiteral(R"([,.]\s+accessed\s+([^()]*?\d{4})[.,]?\s*$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = statement.match(text);
    if (!m.hasMatch())
        return QString();
    const QString date = m.captured(1);
    text = trimmedSpacesRight(text.left(m.capturedStart()));
    return date;
}

// "Cut" a leading or trailing text: tested exactly, then removed by length
// together with the blanks next to it (a text equal to it becomes empty).
void cutLeading(QString& str, const QString& prefix)
{
    if (strings().startsWith(str, prefix))
        str = strings().removePrefix(str, prefix);
}

void cutTrailing(QString& str, const QString& postFix)
{
    if (strings().endsWith(str, postFix))
        str = strings().removePostfix(str, postFix);
}

// A missing settings object or template is error 91; settings of another
// class 438 naming DisableKey, the first member the kind asks of them.
const CastErrors kSettingsErrors{.source = kLibraryName, .member = "DisableKey"};

std::shared_ptr<reference::IFormatterSettings> settingsOf(const ObjectPtr& formatterSettings)
{
    return requiredAs<reference::IFormatterSettings>(formatterSettings, kSettingsErrors);
}

// The rows of the whole-reference template, item by item, back to back:
// items 0 and 1 bibliography and note rows for other articles, then for
// journals; items 2 to 5 a row for other articles and one for journals,
// item 6 as items 0 and 1; item 7 a bibliography and a note row; item 8 its
// bibliography and note rows, then their checking rows.
QList<QStringList> wholeReferenceRows()
{
    using namespace CommonConstants;
    const QString LQ = leftQuote();
    const QString CO_RQ_ = CO_RQ();
    const QString PE_RQ_ = PE_RQ();
    const QString E = QString();
    const QString C = QStringLiteral(", ");
    const QString P = QStringLiteral(". ");
    const QString S = QStringLiteral(" ");
    const QString O = QStringLiteral(" (");
    const QString COL = QStringLiteral(": ");
    const QString END = QStringLiteral(".");
    return {
        // 0 author
        {E, PE_LQ(), P, P, P, P, C, C, C, P, END, E, CO_LQ(), C, C, C, C, C, C, C, C, END,
         E, PE_LQ(), P, P, P, P, O, E, C, P, END, E, CO_LQ(), C, C, C, C, O, E, C, C, END},
        // 1 article title
        {LQ,     PE_RQ_,
         PE_RQ_, PE_RQ_,
         PE_RQ_, PE_RQ_,
         PE_RQ_, PE_RQ_,
         PE_RQ_, R_END(),
         LQ,     CO_RQ_,
         CO_RQ_, CO_RQ_,
         CO_RQ_, CO_RQ_,
         CO_RQ_, CO_RQ_,
         CO_RQ_, R_END(),
         LQ,     PE_RQ_,
         PE_RQ_, PE_RQ_,
         PE_RQ_, QStringLiteral(".") + rightQuote() + O,
         E,      PE_RQ_,
         PE_RQ_, R_END(),
         LQ,     CO_RQ_,
         CO_RQ_, CO_RQ_,
         CO_RQ_, QStringLiteral(",") + rightQuote() + O,
         E,      CO_RQ_,
         CO_RQ_, R_END()},
        // 2 periodical
        {E, C, S, C, C, C, C, C, END, E, C, S, C, O, E, COL, C, END},
        // 3 series
        {E, C, C, C, C, C, S, END, E, C, C, O, COL, COL, S, END},
        // 4 volume
        {E, C, C, C, C, S, END, E, C, O, COL, COL, S, END},
        // 5 number
        {E, C, C, C, S, END, E, O, COL, COL, S, END},
        // 6 date, bibliography and note rows for other articles, then for
        // journals: a journal's page follows "): " as in the style's own
        // examples ("(Spring 1999): 45."), which the journal parser reads; an
        // address straight after the date takes a period in the bibliography
        // and a comma in a note ("January 25, 2010. http://..." and "January
        // 25, 2010, http://..."); a date that ends the reference closes it
        // with a period alone ("New Yorker, May 25, 2009.").
        {O,
         C,
         C,
         P,
         END,
         O,
         C,
         C,
         C,
         END,
         O,
         QStringLiteral("): "),
         QStringLiteral("): "),
         QStringLiteral("). "),
         QStringLiteral(")."),
         O,
         QStringLiteral("): "),
         QStringLiteral("): "),
         QStringLiteral("), "),
         QStringLiteral(").")},
        // 7 edition, bibliography then note, the address after it as after
        // the date
        {E, C, QStringLiteral(" edition. "), QStringLiteral(" edition."), E, C, QStringLiteral(" edition, "),
         QStringLiteral(" edition.")},
        // 8 page, bibliography then note: a DOI or address after the pages
        // takes a period in the bibliography and a comma in a note ("772-75.
        // doi:..." and "773, doi:..."); the checking rows close the
        // quotation mark of an "under" heading
        {E, P, END, E, C, END, E, QStringLiteral(",\" "), QStringLiteral(".\""), E, QStringLiteral(",\" "),
         QStringLiteral(".\"")},
        // 9 web
        {E, END},
    };
}

}  // namespace

Periodical::~Periodical() { Class_Terminate(); }

reference::IReferenceRecord& Periodical::record() const
{
    if (!super)
        throw Error::objectNotSet(QStringLiteral("Periodical"));
    return *super;
}

void Periodical::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), super);
    d(QStringLiteral("mNewspaperEdition"), mNewspaperEdition);
}

void Periodical::Class_Terminate()
{
    trap(context(), kModule, "Class_Terminate", {}, this, [&] { super.reset(); });
}

// ---- Binding and the kind's settings --------------------------------------------

void Periodical::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { super = superClass; });
}

void Periodical::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = settingsOf(formatterSettings);
        // A newspaper article needs no bibliography entry; the note pane has no rule.
        settings->DisableKey(1, QStringLiteral("PeriodicalNewspaperOption=True"));
        settings->DisableReason(1, QStringLiteral("You generally need not include [newspaper articles] in your "
                                                  "bibliography."));
        settings->DisableReference(1, QStringLiteral("Turabian 17.4"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setJournalFormat(QStringLiteral("mmmm yyyy"));
        settings->setTooltipTextJournal(QStringLiteral("Format: June 1944, Summer 1944, or 1944"));
        settings->setTooltipTextPeriodical(QStringLiteral("Format: 6 June 1944"));
        settings->setUseSeries(true);
        settings->setUseEdition(true);
        settings->setUseNewspaperPage(false);
        settings->setUnderForOnline(true);

        auto whole = required(settings->outputTemplate(), kSettingsErrors);
        whole->Reset({.maxElementIndex = 9, .blankFootnote = {}, .blankBibliography = {}, .pageKey = -1});
        const QList<QStringList> rows = wholeReferenceRows();
        const QString journalKey = QStringLiteral("PeriodicalJournalOption=True");
        for (int index = 0; index <= 9; ++index) {
            QString key;
            if (index <= 6)
                key = journalKey;
            else if (index == 8)
                key = QStringLiteral("=__CALLBACK_FOR_CHECKING__");
            whole->Add(index, index == 2, key, rows[index]);
        }

        auto shortened = required(settings->ShortenedReferenceOutputTemplate(), kSettingsErrors);
        shortened->Reset({.maxElementIndex = 2, .blankFootnote = {}, .blankBibliography = {}, .pageKey = 2});
        shortened->Add(0, false, QString(),
                       {QString(), CommonConstants::CO_LQ(), QStringLiteral(", "), QStringLiteral(".")});
        shortened->Add(1, false, QString(),
                       {CommonConstants::leftQuote(), CommonConstants::CO_RQ(), CommonConstants::R_END()});
        shortened->Add(2, false, QString(), {QString(), QStringLiteral(".")});

        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate());
    });
}

// ---- Rendering ------------------------------------------------------------------

void Periodical::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kModule, "initChecking", {}, this, [&] {
        if (checkingArray.size() <= 8)
            throw Error::subscriptOutOfRange(QStringLiteral("Periodical"));
        checkingArray[8] = !record().isPage();
    });
}

bool Periodical::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                       QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        auto& rec = record();
        if (shortenedVersion) {
            items[0] = rec.authorStr(isFootnote, shortenedVersion);
            // The article's title as its first note writes it, cut to
            // its key words.
            items[1] = shortTitle(rec.titleStr(true));
            if (!rec.isNewspaper()) {
                items[2] = styles::inclusivePages(rec.Page());
                return;
            }
            const QString page = rec.Page();
            QString section = rec.PageRange();
            // A section the page already names ("B20" in section B, or the
            // same text in both fields) is not written twice.
            static const QRegularExpression inSection(QStringLiteral("^([A-Za-z]+)\\d+$"));
            if (const auto m = inSection.match(page);
                section == page || (m.hasMatch() && m.captured(1).compare(section, Qt::CaseInsensitive) == 0))
                section.clear();
            if (section.isEmpty()) {
                if (!page.isEmpty())
                    items[2] = QStringLiteral("p. ") + page;
            } else if (page.isEmpty()) {
                items[2] = isNumberedSection() ? QStringLiteral("sec. ") + section
                                               : QStringLiteral("(") + section + QStringLiteral(")");
            } else {
                items[2] = isNumberedSection() ? QStringLiteral("sec. ") + section + QStringLiteral(", p. ") + page
                                               : page + QStringLiteral("(") + section + QStringLiteral(")");
            }
            return;
        }
        items[0] = rec.authorStr(isFootnote, shortenedVersion);
        items[1] = rec.titleStr(isFootnote);
        // A newspaper article without author is led by its title.
        if (rec.isNewspaper() && items[0].isEmpty()) {
            items[0] = items[1];
            items[1] = QString();
        }
        getPeriodicalString(*formattedItems[2]);
        if (rec.isJournal()) {
            items[3] = rec.Series();
            items[4] = rec.Volume();
            items[5] = getNumberString();
            items[7] = QString();
        } else if (rec.isNewspaper()) {
            items[7] = styles::editionWords(rec.Series());
        } else {
            items[7] = QString();
        }
        items[6] = getDateString();
        items[8] = getPageString(isFootnote);
        items[9] = getWebString();
    });
    return false;
}

void Periodical::getPeriodicalString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getPeriodicalString", {}, this, [&] {
        // In headline style, as every title of the edition is.
        const QString name = styles::periodicalName(record(), record().Periodical(), QString::fromLatin1(kLibraryName));
        if (!name.isEmpty())
            formattedStr.add(name, 1);
    });
}

QString Periodical::getNumberString()
{
    return trap(context(), kModule, "getNumberString", {}, this, [&] {
        auto& rec = record();
        const bool supplement = rec.PeriodicalIsSupplemental() == kTrue;
        const QString number = rec.Number();
        if (number.isEmpty())
            return supplement ? QStringLiteral("suppl.") : QString();
        return QStringLiteral("no. ") + number + (supplement ? QStringLiteral(", suppl.") : QString());
    });
}

QString Periodical::getDateString()
{
    return trap(context(), kModule, "getDateString", {}, this, [&] { return record().PublishDate(); });
}

QString Periodical::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        auto& rec = record();
        // Full newspaper notes and entries carry no page.
        if (rec.isNewspaper())
            return QString();
        if (!isFootnote)
            return styles::inclusivePages(rec.PageRange());
        if (rec.isPage())
            return styles::inclusivePages(rec.Page());
        // The page item's checking row closes the quotation mark.
        return QStringLiteral("under ") + kStraightQuote + rec.Page();
    });
}

QString Periodical::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        auto& rec = record();
        const QString site = rec.WebSite();
        if (site.isEmpty())
            return QString();
        // A site stored with its own scheme (a secure one) keeps it; a DOI is no web address.
        QString result = CommonTestingFunctions::webAddress(site);
        const QString accessed = rec.AccessDate();
        if (!accessed.isEmpty())
            result += QStringLiteral(" (accessed ") + accessed + QStringLiteral(")");
        return result;
    });
}

bool Periodical::isNumberedSection()
{
    return trap(context(), kModule, "isNumberedSection", {}, this, [&] {
        const QString section = record().PageRange();
        return !section.isEmpty() && section[0] >= QLatin1Char('0') && section[0] <= QLatin1Char('9');
    });
}

// ---- Recognition ----------------------------------------------------------------

bool Periodical::isNewspaper(const QString& entry)
{
    return trap(context(), kModule, "isNewspaper", {{"entry", entry}}, this,
                [&] { return !entry.contains(kStraightQuote); });
}

bool Periodical::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        if (isNewspaper(author))
            return !isCurlyQuotedBibliographyEntry(entry);
        // Straight marks: the names before the quoted title tell the form,
        // as they do before curly ones.
        if (entry.count(kStraightQuote) >= 2)
            return !isCurlyQuotedBibliographyEntry(entry);
        // A first author written last name first marks a bibliography entry.
        return !firstAuthorIsInverted(author);
    });
}

bool Periodical::firstAuthorIsInverted(const QString& names)
{
    return trap(context(), kModule, "firstAuthorIsInverted", {{"names", names}}, this, [&] {
        auto authors = requiredAs<reference::IAuthorTemplate>(
            record().outputTemplate(0), CastErrors::alike(CastError::NotSupported, "Periodical", "Parse"));
        QString text = names;
        authors->Parse(text, QString(), false);
        return authors->LastNameFirstForAuthor1();
    });
}

bool Periodical::isCurlyQuotedBibliographyEntry(const QString& entry)
{
    return trap(context(), kModule, "isCurlyQuotedBibliographyEntry", {{"entry", entry}}, this, [&] {
        // "Smith, John. “Title.” Journal ...": the names before the opening
        // mark end with a period, the quoted title does not end with a comma
        // as a note's does ("John Smith, “Title,” Journal ..."), and the
        // first author is written last name first. An entry without names
        // begins with its title, which a bibliography entry closes with a
        // period and a note with a comma. Straight marks stand for curly ones.
        const bool curly = entry.contains(CommonConstants::leftQuote());
        const qsizetype open = entry.indexOf(curly ? CommonConstants::leftQuote() : kStraightQuote);
        if (open < 0)
            return false;
        const qsizetype close = entry.indexOf(curly ? CommonConstants::rightQuote() : kStraightQuote, open + 1);
        if (close < 0)
            return false;
        const QString title = trimmedSpacesRight(entry.mid(open + 1, close - open - 1));
        QString names = trimmedSpacesRight(entry.left(open));
        if (names.isEmpty())
            return title.endsWith(QLatin1Char('.'));
        if (!strings().removePostfix2(names, QStringLiteral(".")) || names.isEmpty())
            return false;
        if (title.endsWith(QLatin1Char(',')))
            return false;
        return firstAuthorIsInverted(names);
    });
}

QString Periodical::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", str}}, this, [&] {
        const QString text = trimmedSpacesRight(trimmedSpacesLeft(str));
        if (text.isEmpty())
            return QString();
        const QString leftQuote = CommonConstants::leftQuote();
        const QString rightQuote = CommonConstants::rightQuote();
        qsizetype open = text.indexOf(leftQuote);
        if (open < 0)
            open = text.indexOf(kStraightQuote);
        QString title;
        if (open < 0) {
            const qsizetype close = text.indexOf(rightQuote);
            title = close >= 0 ? text.left(close) : pieces(text, QStringLiteral(","), 2).value(0);
        } else {
            qsizetype close = text.indexOf(rightQuote, open + 1);
            if (close < 0)
                close = text.indexOf(kStraightQuote, open + 1);
            title = close >= 0 ? text.mid(open + 1, close - open - 1) : text.mid(open + 1);
            title = trimmedSpacesRight(title);
        }
        // The comma or period before a closing quotation mark goes.
        return strings().removeDelimiters(title, kwstring::postFixOnly);
    });
}

QString Periodical::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this, [&] {
        QString& note = prevFootnoteStr;
        // The web part goes first, secure or not: whichever address comes last.
        const qsizetype plain = note.lastIndexOf(QStringLiteral("http:"));
        const qsizetype secure = note.lastIndexOf(QStringLiteral("https:"));
        if (plain >= 0 || secure >= 0)
            strings().removeAfter(note, secure > plain ? QStringLiteral("https:") : QStringLiteral("http:"), true);
        note = strings().removeDelimiters(note, kwstring::postFixOnly);

        QString s = pieces(note, CommonConstants::rightQuote(), 2).value(1);
        s = pieces(s, QStringLiteral(";"), 2).value(0);
        const QStringList colon = pieces(s, QStringLiteral(":"), 2);
        s = colon.value(1).isEmpty() ? colon.value(0) : colon.value(1);
        s = pieces(s, QStringLiteral("["), 2).value(0);
        if (!s.isEmpty()) {
            if (s.contains(QLatin1Char(',')))
                s = trimmedSpacesLeft(pieces(s, QStringLiteral(",")).last());
            strings().removePrefix2(s, QStringLiteral("p."));
            if (s.contains(QLatin1Char('(')))
                s = trimmedSpacesLeft(s.left(s.indexOf(QLatin1Char('('))));
        }
        return s;
    });
}

// ---- Parsing --------------------------------------------------------------------

void Periodical::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        record().setPeriodicalType(kUnknown);
        mNewspaperEdition.clear();
    }) &&
        f.run([&] { str = parseAndRemoveAuthorAndArticle(str, titleStr); }) &&
        f.run([&] { str = parseAndRemoveWebSite(str); }) &&
        f.run([&] { str = parseAndRemoveDateAndPage(str, isFootnote); }) &&
        f.run([&] { str = parseAndRemoveNumber(str); }) && f.run([&] { str = parseAndRemoveSeries(str); }) &&
        f.run([&] { str = parseAndRemoveVolume(str); }) && f.run([&] {
            // One final period goes, unless it is all there is.
            if (str.size() > 1)
                strings().removePostfix2(str, QStringLiteral("."));
            record().setPeriodical(str);
        });
}

QString Periodical::parseAndRemoveAuthorAndArticle(const QString& str, const QString& titleStr)
{
    return trap(
        context(), kModule, "parseAndRemoveAuthorAndArticle", {{"str", str}, {"titleStr", titleStr}}, this, [&] {
            auto& rec = record();
            rec.setTitle(titleStr);
            if (str.isEmpty() || str == titleStr) {
                rec.setAuthor(QString());
                return QString();
            }
            QString authorStr;
            QString rest;
            if (titleStr.isEmpty()) {
                rest = trimmedSpacesRight(trimmedSpacesLeft(str));
            } else {
                const QStringList parts = pieces(str, titleStr, 2);
                authorStr = parts.value(0);
                rest = parts.value(1);
            }
            if (authorStr.isEmpty() && !str.contains(kStraightQuote))
                rec.setPeriodicalType(kNewspaper);
            const QString leftQuote = CommonConstants::leftQuote();
            const QString rightQuote = CommonConstants::rightQuote();
            if (authorStr.endsWith(leftQuote) || authorStr.endsWith(kStraightQuote) || authorStr.endsWith(rightQuote))
                authorStr = trimmedSpacesRight(strings().removePostfix(authorStr, leftQuote));
            rec.parseCommon(0, authorStr);
            if (rest.startsWith(QLatin1Char(',')) || rest.startsWith(QLatin1Char('.')))
                rest = strings().removePrefix(rest, QStringLiteral(","));
            if (rest.startsWith(rightQuote) || rest.startsWith(kStraightQuote))
                rest = strings().removePrefix(rest, rightQuote);
            // An article's translators before its journal: a periodical
            // holds no translator, and they are no part of its name.
            if (const qsizetype phrase = styles::articleLeadLength(rest); phrase > 0)
                rest = rest.mid(phrase);
            return rest;
        });
}

QString Periodical::parseAndRemoveWebSite(const QString& str)
{
    return trap(context(), kModule, "parseAndRemoveWebSite", {{"str", str}}, this, [&] {
        auto& rec = record();
        // Pieces between the addresses, plain or secure, the scheme in any
        // case, or a DOI after its "doi:" ("75. doi:10.1086/599247."); each
        // piece remembers what the record keeps of the mark written before
        // it: "https://" or "doi:" ("http://" is left off).
        static const QRegularExpression address(QStringLiteral("https?://|(?<=\\s)doi:(?=10\\.)"),
                                                QRegularExpression::CaseInsensitiveOption);
        struct Piece {
            QString text;
            QString mark;
        };
        QList<Piece> kept;
        qsizetype from = 0;
        QString mark;
        auto keep = [&](qsizetype to) {
            const QString text = trimmedSpacesRight(trimmedSpacesLeft(str.mid(from, to - from)));
            if (!text.isEmpty())
                kept.push_back({text, mark});
        };
        for (auto it = address.globalMatch(str); it.hasNext();) {
            const auto match = it.next();
            keep(match.capturedStart());
            from = match.capturedEnd();
            const QString written = match.captured().toLower();
            mark = written == QLatin1String("http://") ? QString() : written;
        }
        keep(str.size());
        if (kept.size() < 2) {
            rec.setWebSite(QString());
            rec.setNotes(QString());
            QString rest = str;
            rec.setAccessDate(takeAccessedStatement(rest));
            return rest;
        }
        QString before = strings().removeDelimiters(kept[0].text, kwstring::postFixOnly);
        const QString accessedBefore = takeAccessedStatement(before);
        // A period and a space end the address: what follows is the notes.
        const QStringList notes = pieces(kept[1].text, QStringLiteral(". "), 2);
        rec.setNotes(notes.value(1));
        const QStringList accessed = pieces(notes.value(0), QStringLiteral("(accessed"), 2);
        // An address that ends the entry leaves the entry's closing period.
        QString site = accessed.value(0);
        if (notes.value(1).isEmpty() && accessed.value(1).isEmpty() && site.endsWith(QLatin1Char('.')))
            site.chop(1);
        rec.setWebSite(kept[1].mark + site);
        const QString inParentheses = pieces(accessed.value(1), QStringLiteral(")"), 2).value(0);
        rec.setAccessDate(inParentheses.isEmpty() ? accessedBefore : inParentheses);
        return before;
    });
}

QString Periodical::parseAndRemoveDateAndPage(QString& str, bool isFootnote)
{
    return trap(context(), kModule, "parseAndRemoveDateAndPage", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        auto& rec = record();
        if (str.isEmpty() || str == QStringLiteral(".")) {
            rec.setPublishDate(QString());
            rec.setPage(QString());
            rec.setPageRange(QString());
            return QString();
        }
        const QString type = rec.PeriodicalType();
        if (type == kUnknown) {
            if (parseAndRemoveJournal(str, isFootnote))
                rec.setPeriodicalType(kJournal);
            else
                rec.setPeriodicalType(parseAndRemoveMagazineOrNewspaper(str, isFootnote));
        } else if (type == kNewspaper && isFootnote) {
            // The type stays a newspaper whatever the form answers.
            parseAndRemoveMagazineOrNewspaper(str, isFootnote);
        }
        strings().removePostfix2(str, QStringLiteral("("));
        return str;
    });
}

bool Periodical::parseAndRemoveJournal(QString& inputStr, bool isFootnote)
{
    return trap(
        context(), kModule, "parseAndRemoveJournal", {{"inputStr", inputStr}, {"isFootnote", isFootnote}}, this, [&] {
            QString work = inputStr;
            cutTrailing(work, QStringLiteral("."));
            const qsizetype rightIndex = work.lastIndexOf(QLatin1Char(')'));
            if (rightIndex < 0)
                return false;
            const qsizetype leftIndex = work.lastIndexOf(QLatin1Char('('), rightIndex);
            if (leftIndex < 0)
                return false;
            const QString possibleDate = work.mid(leftIndex + 1, rightIndex - leftIndex - 1);
            // A journal not yet out gives "forthcoming" for its date,
            // one without a date "n.d.", which no field holds.
            static const QRegularExpression noDate(QStringLiteral(R"(^n\.\s?d\.?$)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const bool undated = noDate.match(possibleDate).hasMatch();
            const bool forthcoming = possibleDate.compare(QStringLiteral("forthcoming"), Qt::CaseInsensitive) == 0;
            if (!undated && !forthcoming && !isSeasonDate(possibleDate))
                return false;
            auto& rec = record();
            rec.setPublishDate(undated ? QString() : possibleDate);
            QString possiblePage = work.mid(rightIndex + 1);
            strings().removePrefix2(possiblePage, QStringLiteral(":"));
            strings().removePrefix2(possiblePage, QStringLiteral(","));
            if (isFootnote) {
                strings().removePrefix2(possiblePage, QStringLiteral("under"));
                strings().removePrefix2(possiblePage, kStraightQuote);
                strings().removePostfix2(possiblePage, kStraightQuote);
                strings().removePostfix2(possiblePage, QStringLiteral(","));
                rec.setPage(possiblePage);
            } else {
                rec.setPageRange(possiblePage);
            }
            inputStr = trimmedSpacesRight(work.left(leftIndex));
            return true;
        });
}

bool Periodical::isSeasonDate(const QString& str)
{
    return trap(context(), kModule, "isSeasonDate", {{"str", str}}, this, [&] {
        if (vb::IsDate(Variant(str)))
            return true;
        for (const QString& piece : pieces(str, QStringLiteral(" "))) {
            QString word = strings().removeDelimiters(piece, kwstring::All);
            const bool year = record().isYear(word);
            if (!CommonTestingFunctions::isSeason(word) && !year)
                return false;
        }
        return true;
    });
}

namespace {

// What follows a magazine's or newspaper's date, piece by piece (Chicago 16,
// 14.203-206): a newspaper's edition ("late edition", "Midwest ed."), its
// section ("sec. B", "sec. 2"), and the page ("B4", "45").
struct AfterDate {
    QString edition;
    QString section;
    QString page;
};

AfterDate readAfterDate(const QStringList& parts, qsizetype from)
{
    static const QRegularExpression edition(QStringLiteral("^(.*\\S)\\s+(?:edition|ed\\.?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression section(QStringLiteral("^(?:sec\\.|section)\\s*(\\S.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    AfterDate after;
    QStringList page;
    for (qsizetype i = from; i < parts.size(); ++i) {
        const QString piece = strings().superTrim(parts[i]);
        if (const QRegularExpressionMatch m = edition.match(piece); m.hasMatch() && after.edition.isEmpty())
            after.edition = m.captured(1);
        else if (const QRegularExpressionMatch n = section.match(piece); n.hasMatch() && after.section.isEmpty())
            after.section = n.captured(1);
        else
            page << parts[i];
    }
    after.page = page.join(QStringLiteral(","));
    return after;
}

}  // namespace

QString Periodical::parseAndRemoveMagazineOrNewspaper(QString& inputStr, bool isFootnote)
{
    return trap(
        context(), kModule, "parseAndRemoveMagazineOrNewspaper", {{"inputStr", inputStr}, {"isFootnote", isFootnote}},
        this, [&] {
            auto& rec = record();
            QString result = kMagazine;
            rec.setPage(QString());
            QString copy = inputStr;
            strings().removePostfix2(copy, QStringLiteral("."));
            const QStringList parts = pieces(copy, QStringLiteral(","));
            // A monthly magazine's date is its month and year in one
            // piece ("Harper's, March 2004, 35-46"), a range of months
            // or a season in their place ("January-February 2015",
            // "Fall 2007"; Chicago 16, 14.181).
            static const QString month =
                QStringLiteral("January|February|March|April|May|June|July|August|September|October|November|December");
            static const QRegularExpression monthYear(
                QStringLiteral("^\\s*((?:%1)(?:\\s*[-\u2013/]\\s*(?:%1))?|Spring|Summer|Fall|Autumn|Winter) "
                               "(\\d{4})\\s*$")
                    .arg(month));
            bool daily = false;
            bool newspaperMark = false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                if (const QRegularExpressionMatch m = monthYear.match(parts[i]); m.hasMatch()) {
                    // One month takes the date's comma; a season or a
                    // range stays as written.
                    const bool oneMonth = month.split(QLatin1Char('|')).contains(m.captured(1));
                    rec.setPublishDate(m.captured(1) + (oneMonth ? QStringLiteral(", ") : QStringLiteral(" ")) +
                                       m.captured(2));
                    if (i < parts.size() - 1) {
                        QString page = strings().superTrim(joined(parts, i + 1, parts.size() - 1));
                        if (isFootnote)
                            rec.setPage(page);
                        else
                            rec.setPageRange(page);
                    }
                    inputStr = joined(parts, 0, i - 1);
                    break;
                }
                if (!rec.isYear(parts[i]))
                    continue;
                QString date = parts[i - 1] + QStringLiteral(", ") + parts[i];
                strings().removePrefix2(date, kStraightQuote);
                strings().removePrefix2(date, CommonConstants::rightQuote());
                if (!vb::IsDate(Variant(date)))
                    return kMagazine;
                rec.setPublishDate(date);
                daily = true;
                const AfterDate after = readAfterDate(parts, i + 1);
                if (!after.edition.isEmpty()) {
                    mNewspaperEdition = after.edition;
                    newspaperMark = true;
                }
                // A newspaper's section takes the page range (the form's
                // "Section" box); a note's page after it is the cited page.
                if (!after.section.isEmpty()) {
                    rec.setPageRange(strings().removeDelimiters(after.section, kwstring::postFixOnly));
                    newspaperMark = true;
                }
                if (!after.page.isEmpty()) {
                    QString page = after.page;
                    strings().removePrefix2(page, QStringLiteral("under"));
                    strings().removePrefix2(page, kStraightQuote);
                    strings().removePostfix2(page, kStraightQuote);
                    strings().removePostfix2(page, QStringLiteral(","));
                    // A note cites a page; a bibliography entry gives
                    // the article's pages, or its section's.
                    if (isFootnote)
                        rec.setPage(page);
                    else if (after.section.isEmpty())
                        rec.setPageRange(page);
                }
                // The date's pieces and all after them go; a year in the
                // second piece leaves the text whole.
                if (i >= 2)
                    inputStr = joined(parts, 0, i - 2);
                // A newspaper's city that its name lacks follows the name
                // in parentheses (14.207: "Times (London)"), and so may
                // its edition ("(late edition)"): no part of the name, and
                // a newspaper's mark; the edition takes its field.
                static const QRegularExpression afterName(QStringLiteral("^(.*\\S)\\s+\\(([^\\d()]+)\\)$"));
                if (const QRegularExpressionMatch c = afterName.match(strings().superTrim(inputStr)); c.hasMatch()) {
                    inputStr = c.captured(1);
                    newspaperMark = true;
                    const AfterDate named = readAfterDate({c.captured(2)}, 0);
                    if (!named.edition.isEmpty() && mNewspaperEdition.isEmpty())
                        mNewspaperEdition = named.edition;
                }
                break;
            }
            // A daily date tells a newspaper (Chicago 16, 14.203-206): its
            // edition or section, a page of a lettered section ("A14"), or no
            // page at all, since a newspaper's pages vary from edition to
            // edition. A weekly magazine dated by its day gives its page
            // (14.199: "New Yorker, June 23, 2014, 30"), and a name that
            // calls itself a magazine or a review is none ("New York Times
            // Magazine", "Times Book Review"; a paper named as one word with
            // its region, "Spokesman-Review", is a newspaper's name).
            static const QRegularExpression magazineWord(QStringLiteral("(?:^|\\s)(?:Magazine|Review)\\b"));
            static const QRegularExpression sectionPage(QStringLiteral("^[A-Z]\\d+(?:[-\u2013][A-Z]?\\d+)?$"));
            const QString page = strings().superTrim(isFootnote ? rec.Page() : rec.PageRange());
            if (daily && !magazineWord.match(inputStr).hasMatch() &&
                (newspaperMark || page.isEmpty() || sectionPage.match(page).hasMatch()))
                result = kNewspaper;
            // Without a date the text stays whole: its later pieces are the
            // issue, series and volume that the next steps read.
            if (rec.Page().isEmpty()) {
                const QStringList under = pieces(inputStr, QStringLiteral(", under "), 2);
                QString underPage = strings().removeDelimiters(under.value(1), kwstring::prefixOnly);
                strings().removePrefix2(underPage, CommonConstants::leftQuote());
                rec.setPage(underPage);
                inputStr = under.value(0);
            }
            return result;
        });
}

QString Periodical::parseAndRemoveNumber(const QString& str)
{
    return trap(context(), kModule, "parseAndRemoveNumber", {{"str", str}}, this, [&] {
        auto& rec = record();
        if (str.isEmpty()) {
            rec.setNumber(QString());
            rec.setPeriodicalIsSupplemental(kFalse);
            return QString();
        }
        QString text = str;
        if (strings().endsWith(text, QStringLiteral("suppl."))) {
            rec.setPeriodicalIsSupplemental(kTrue);
            cutTrailing(text, QStringLiteral("suppl."));
            cutTrailing(text, QStringLiteral(","));
        } else {
            rec.setPeriodicalIsSupplemental(kFalse);
        }
        const QStringList parts = pieces(text, QStringLiteral("no."), 2);
        rec.setNumber(parts.value(1));
        QString result = parts.value(0);
        cutTrailing(result, QStringLiteral(","));
        return result;
    });
}

QString Periodical::parseAndRemoveSeries(const QString& str)
{
    return trap(context(), kModule, "parseAndRemoveSeries", {{"str", str}}, this, [&] {
        auto& rec = record();
        // A newspaper's edition takes the series field.
        if (!mNewspaperEdition.isEmpty()) {
            rec.setSeries(mNewspaperEdition);
            mNewspaperEdition.clear();
            return str;
        }
        QString text = str;
        if (parseAndRemoveOldNewSeries(QStringLiteral("o.s."), text))
            return text;
        if (parseAndRemoveOldNewSeries(QStringLiteral("n.s."), text))
            return text;
        const QString marker = QStringLiteral("ser.");
        const QStringList parts = pieces(str, QStringLiteral(","));
        if (parts[0].contains(marker)) {
            rec.setSeries(parts[0]);
            return joined(parts, 1, parts.size() - 1);
        }
        QString result = parts[0];
        bool found = false;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (parts[i].contains(marker)) {
                rec.setSeries(parts[i]);
                found = true;
            } else {
                result += QStringLiteral(", ") + parts[i];
            }
        }
        if (!found)
            rec.setSeries(QString());
        return result;
    });
}

bool Periodical::parseAndRemoveOldNewSeries(const QString& prefix, QString& str)
{
    return trap(context(), kModule, "parseAndRemoveOldNewSeries", {{"prefix", prefix}, {"str", str}}, this, [&] {
        if (!str.contains(prefix))
            return false;
        record().setSeries(prefix);
        const QStringList parts = pieces(str, prefix);
        QString first = parts[0];
        if (parts.size() == 2) {
            QString second = parts[1];
            cutTrailing(first, QStringLiteral(","));
            cutLeading(second, QStringLiteral(","));
            str = first + QStringLiteral(" ") + second;
        } else if (strings().startsWith(str, prefix)) {
            cutLeading(first, QStringLiteral(","));
            str = first;
        } else {
            cutTrailing(first, QStringLiteral(","));
            str = first;
        }
        return true;
    });
}

QString Periodical::parseAndRemoveVolume(const QString& str)
{
    return trap(context(), kModule, "parseAndRemoveVolume", {{"str", str}}, this, [&] {
        auto& rec = record();
        if (str.isEmpty()) {
            rec.setVolume(QString());
            return QString();
        }
        const qsizetype space = str.lastIndexOf(QLatin1Char(' '));
        if (space < 0) {
            // No comma is cut on this path.
            if (vb::IsNumeric(Variant(str))) {
                rec.setVolume(str);
                return QString();
            }
            rec.setVolume(QString());
            return str;
        }
        const QString candidate = trimmedSpacesLeft(str.mid(space + 1));
        QString result;
        if (vb::IsNumeric(Variant(candidate))) {
            rec.setVolume(candidate);
            result = trimmedSpacesRight(str.left(space));
        } else {
            rec.setVolume(QString());
            result = str;
        }
        cutTrailing(result, QStringLiteral(","));
        return result;
    });
}

}  // namespace quillo::turabian
