#include "styles/ama/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/NameList.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/References.h"
#include "styles/interface/TemplateRows.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::ama {

namespace {

const Module kModule("WebReference");

enum WebItem : int {
    kWebLeadItem = 0,  // the author, or the title when there is no author
    kWebTitleItem = 1,
    kWebSiteNameItem = 2,
    kWebAddressItem = 3,
    kWebDateItem = 4,
    kWebAccessItem = 5,
};

QString webSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& webStrings() { return kwstring::instanceFor(context()); }

// One row per item for notes and the reference list alike: entry 0 before
// the item when it comes first, entry k before the next filled item
// index + k, the last entry after the item when it comes last. Every item
// is a sentence of its own: "Author. Title. Site. http://x. Published D.
// Accessed D."; the date item carries its own "Published".
const std::vector<styles::ItemRows>& webRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString n;
        const QString p = QStringLiteral(". ");
        const QString c = QStringLiteral(". Accessed ");
        const QString e = QStringLiteral(".");
        return std::vector<styles::ItemRows>{
            {kWebLeadItem, true, QString(), {n, p, p, p, p, c, e}},
            {kWebTitleItem, true, QString(), {n, p, p, p, c, e}},
            {kWebSiteNameItem, false, QString(), {n, p, p, c, e}},
            {kWebAddressItem, false, QString(), {n, p, c, e}},
            {kWebDateItem, false, QString(), {n, c, e}},
            {kWebAccessItem, false, QString(), {QStringLiteral("Accessed "), e}},
        };
    }();
    return table;
}

// The page's date as a sentence: "Published May 2, 2019"; a date typed
// with its own word ("Updated May 2008") keeps it.
QString datedSentence(const QString& date)
{
    static const QRegularExpression worded(QStringLiteral("^(Published|Updated)\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (date.trimmed().isEmpty())
        return QString();
    if (worded.match(date.trimmed()).hasMatch())
        return date.trimmed();
    return QStringLiteral("Published ") + date.trimmed();
}

// The names an address's host is made of, without "www", its top-level
// domain and the generic second levels ("bbc.co.uk" -> "bbc",
// "osulibrary.orst.edu" -> "osulibrary", "orst").
QStringList hostNames(const QString& address)
{
    static const QRegularExpression host(QStringLiteral("^(?:[a-z]+://)?([^/?#:\\s]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList labels = host.match(address.trimmed()).captured(1).toLower().split(u'.', Qt::SkipEmptyParts);
    if (!labels.isEmpty())
        labels.removeLast();
    static const QStringList generic{QStringLiteral("www"), QStringLiteral("co"),  QStringLiteral("ac"),
                                     QStringLiteral("org"), QStringLiteral("gov"), QStringLiteral("edu"),
                                     QStringLiteral("com"), QStringLiteral("net")};
    labels.removeIf([](const QString& label) { return label.size() < 3 || generic.contains(label); });
    return labels;
}

// Whether `label` is spelled, from its start to its end, by `words` taken
// in order: each word given whole, by a stem of three letters or more, or by
// its initial ("tchabitat" from "Twin Cities Habitat", "loc" from "Library
// of Congress").
bool spelledBy(const QString& label, qsizetype at, const QStringList& words, qsizetype word)
{
    if (at == label.size())
        return true;
    for (qsizetype w = word; w < words.size(); ++w) {
        const QString& candidate = words.at(w);
        qsizetype common = 0;
        while (common < candidate.size() && at + common < label.size() && candidate.at(common) == label.at(at + common))
            ++common;
        for (qsizetype take = common; take >= 1; --take) {
            if ((take == 1 || take >= 3) && spelledBy(label, at + take, words, w + 1))
                return true;
        }
    }
    return false;
}

// Whether a sentence names the site its address is on: one of the host's
// names is spelled by its words ("Library of Congress" at loc.gov, "BBC
// News" at bbc.co.uk). A plural's stem counts as its singular ("Libraries"
// spells "library").
bool namesTheSite(const QString& sentence, const QStringList& hostNames)
{
    QStringList words;
    static const QRegularExpression wordRe(QStringLiteral("[\\p{L}\\p{N}]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = wordRe.globalMatch(sentence.toLower()); it.hasNext();) {
        QString word = it.next().captured();
        if (word.endsWith(QLatin1String("ies")) && word.size() > 4)
            word = word.chopped(3) + QLatin1Char('y');
        words << word;
    }
    for (const QString& name : hostNames)
        if (spelledBy(name, 0, words, 0))
            return true;
    return false;
}

}  // namespace

WebReference::~WebReference() { mSuper.reset(); }

reference::IReferenceRecord& WebReference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(webSource());
    return *mSuper;
}

void WebReference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void WebReference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        FormatterImplementation::InitializeFormatterSettings(formatterSettings);
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("accessDateFormat"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setOutputTypeOverride(QStringLiteral("numbered reference"));
        // The site is named with or without an author ("Privacy Policy.
        // Google. http://...").
        settings->setOwnerTiedToAuthor(false);
        auto model = required(settings->outputTemplate(), kObjectErrors);
        reference::ModelResetOptions options = styles::lastItem(kWebAccessItem);
        options.blankFootnote = QString();
        options.blankBibliography = QString();
        model->Reset(options);
        styles::addRows(*model, webRows());
        // No citation template of its own: never the previous style's.
        settings->setUseDefaultTemplate(true);
    });
}

bool WebReference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString WebReference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

QString WebReference::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", str}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [&] {
                    if (decoratedStr.isEmpty()) {
                        auto& s = webStrings();
                        QString text = str;
                        s.removeBefore(text, QStringLiteral(")."));
                        s.removeAfter(text, QStringLiteral("Retrieved"), true);
                        s.removePostfix2(text, QStringLiteral("."));
                        decoratedStr = text;
                    }
                    return decoratedStr;
                });
}

// ---- Rendering ---------------------------------------------------------------

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = webSource();
    QString author;
    bool titleFirst = false;
    f.locals({{"author", author}, {"titleFirst", titleFirst}});
    f.run([&] { author = super().authorStr(isFootnote, shortenedVersion); });
    f.run([&] { titleFirst = !super().title().isEmpty() && author.isEmpty(); });
    f.run([&] {
        auto& lead = styles::formattedItem(formattedItems, kWebLeadItem, src);
        if (titleFirst)
            lead.add(super().title(), 0);
        else if (!author.isEmpty())
            lead.add(author, 0);
    });
    f.run([&] {
        const QString title = super().title();
        if (!titleFirst && !title.isEmpty())
            styles::formattedItem(formattedItems, kWebTitleItem, src).add(title, 0);
    });
    f.run([&] { styles::plainItem(items, kWebSiteNameItem, src) = super().WebOwner().trimmed(); });
    f.run([&] { styles::plainItem(items, kWebAddressItem, src) = getWebString(); });
    f.run([&] { styles::plainItem(items, kWebDateItem, src) = datedSentence(super().PublishDate()); });
    f.run([&] { styles::plainItem(items, kWebAccessItem, src) = getAccessDateString(); });
    return false;
}

QString WebReference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        // "http://" before a site without a scheme; a DOI as "doi:".
        return quillo::CommonTestingFunctions::webAddress(super().WebSite());
    });
}

QString WebReference::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

// ---- Typed entries -------------------------------------------------------------

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    // The edition's own form names the site before its address and dates
    // the page after it: "Title. Site. http://x. Published May 2, 2019.
    // Updated June 1, 2019. Accessed June 3, 2020." No "Available at:"
    // stands before its address.
    bool siteNamed = false;
    f.locals({{"siteNamed", siteNamed}});
    f.run([&] {
        str = FormatterImplementation::withSchemeBeforeBareAddress(str);
        const QString before = CommonTestingFunctions::splitAtWebAddress(str).value(0);
        siteNamed = !before.isEmpty() && before != str && !before.endsWith(QStringLiteral("Available at:"));
    });
    f.run([&] { FormatterImplementation::parseAndRemoveWeb(super(), str); });
    f.run([&] {
        if (siteNamed)
            takeSiteDates();
    });
    bool siteAfterTitle = siteNamed;
    f.locals({{"siteAfterTitle", siteAfterTitle}});
    f.run([&] {
        // AMA names are read on their own: the shared reading would run
        // on into the title ("Lee J. How sleep shapes memory").
        QString authors = takeAmaAuthorList(str);
        // Without a name list the entry leads with its title, unless a body
        // stands before the title and the site ("Body. Title. Site."), or
        // two sentences are a body and its title ("World Health
        // Organization. Coronavirus situation report 43.").
        if (authors.isEmpty() && siteNamed) {
            const QStringList sentences = entrySentences(str);
            if (sentences.size() < 2)
                return;
            if (sentences.size() == 2) {
                if (!bodyBeforeTitle(sentences, titleStr))
                    return;
                siteAfterTitle = false;
            }
        }
        // A name in no AMA person's form, its initials before the surname
        // ("PZ Myers"), is the name as the page gives it (a screen name):
        // it is kept as it stands, as the entry printed it.
        if (authors.isEmpty()) {
            const QStringList sentences = entrySentences(str);
            const QString first = sentences.value(0).trimmed();
            if (sentences.size() > 1 && amaNamesSurnameFirst(first) != first && str.startsWith(first)) {
                super().setAuthor(first);
                str = str.mid(first.size());
                return;
            }
        }
        super().parseCommon(0, authors.isEmpty() ? str : authors);
    });
    f.run([&] { webStrings().removePostfix2(str, QStringLiteral(".")); });
    f.run([&] {
        if (siteAfterTitle)
            takeSite(str);
        else if (siteNamed)
            return;
        else
            parseAndRemoveArticleDate(str);
    });
    f.run([&] { super().setTitle(str); });
    f.run([&] { super().setVersion(QString()); });
}

void WebReference::takeSiteDates()
{
    trap(context(), kModule, "takeSiteDates", {}, this, [&] {
        // The address ends at the first dated sentence after it; the
        // publication date is kept, else the last update with its word.
        QString site = super().WebSite();
        static const QRegularExpression dated(QStringLiteral("\\.\\s+(Published|Updated)\\s+"));
        const auto first = dated.match(site);
        if (!first.hasMatch())
            return;
        QString published;
        QString updated;
        QString rest = site.mid(first.capturedStart());
        site.truncate(first.capturedStart());
        static const QRegularExpression sentence(
            QStringLiteral("^\\.\\s+(Published|Updated)\\s+(.*?)(?=\\.\\s+(?:Published|Updated)\\s|\\.?$)"));
        while (!rest.isEmpty()) {
            const auto m = sentence.match(rest);
            if (!m.hasMatch())
                break;
            (m.captured(1) == QLatin1String("Published") ? published : updated) = m.captured(2).trimmed();
            rest = rest.mid(m.capturedEnd());
        }
        super().setWebSite(site);
        // A page that gives only its last update keeps the word, which the
        // entry writes as the page does ("Updated March 24, 2020").
        super().setPublishDate(!published.isEmpty() || updated.isEmpty() ? published
                                                                         : QStringLiteral("Updated ") + updated);
    });
}

void WebReference::takeSite(QString& str)
{
    trap(context(), kModule, "takeSite", {{"str", str}}, this, [&] {
        // The last sentence before the address names the site.
        const qsizetype end = str.lastIndexOf(QStringLiteral(". "));
        if (end < 0)
            return;
        super().setWebOwner(str.mid(end + 2).trimmed());
        str.truncate(end);
    });
}

bool WebReference::bodyBeforeTitle(const QStringList& sentences, const QString& markedTitle)
{
    return trap(context(), kModule, "bodyBeforeTitle", {{"markedTitle", markedTitle}}, this, [&] {
        // A title the paste marked in italics tells which sentence it is.
        const QString title = markedTitle.trimmed();
        if (title == sentences.value(0).trimmed())
            return false;
        if (title == sentences.value(1).trimmed())
            return true;
        // The site's name is what its address spells: of the two sentences,
        // the one that names the site is the site after the title, or the
        // body that publishes the page before it.
        const QStringList host = hostNames(super().WebSite());
        if (namesTheSite(sentences.value(1), host))
            return false;
        if (namesTheSite(sentences.value(0), host))
            return true;
        // A person's name with the initials first ("PZ Myers") leads the
        // entry as its author.
        if (const QString first = sentences.value(0).trimmed(); amaNamesSurnameFirst(first) != first)
            return true;
        // Else a site is a name, capitalised throughout ("Centers for
        // Disease Control and Prevention"); AMA writes a page's title in
        // sentence case, so a word in lower case beyond the small ones
        // makes the second sentence a title.
        static const QStringList small{QStringLiteral("a"),    QStringLiteral("an"), QStringLiteral("the"),
                                       QStringLiteral("and"),  QStringLiteral("or"), QStringLiteral("nor"),
                                       QStringLiteral("but"),  QStringLiteral("of"), QStringLiteral("for"),
                                       QStringLiteral("in"),   QStringLiteral("on"), QStringLiteral("to"),
                                       QStringLiteral("at"),   QStringLiteral("by"), QStringLiteral("with"),
                                       QStringLiteral("from"), QStringLiteral("as"), QStringLiteral("vs")};
        static const QRegularExpression word(QStringLiteral("\\b[a-z][a-z-]*\\b"));
        for (auto it = word.globalMatch(sentences.value(1)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // A word in lower case right after a letter or digit is part of
            // another word ("eBay", "3rd").
            const qsizetype at = m.capturedStart();
            if (at > 0 && sentences.value(1).at(at - 1).isLetterOrNumber())
                continue;
            if (!small.contains(m.captured()))
                return true;
        }
        return false;
    });
}

QStringList WebReference::entrySentences(const QString& str)
{
    return trap(context(), kModule, "entrySentences", {{"str", str}}, this, [&] {
        QString text = str;
        webStrings().removePostfix2(text, QStringLiteral("."));
        return text.split(QStringLiteral(". "), Qt::SkipEmptyParts);
    });
}

void WebReference::parseAndRemoveArticleDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveArticleDate", {{"str", str}}, this, [&] {
        if (str.isEmpty()) {
            super().setPublishDate(QString());
            return;
        }
        StringArray pieces = vb::Split(str, QStringLiteral("."));
        const QString last = pieces(pieces.uBound());
        if (!vb::IsDate(Variant(last))) {
            super().setPublishDate(QString());
            return;
        }
        super().setPublishDate(last);
        str = pieces.uBound() == pieces.lBound()
                  ? QString()
                  : webStrings().removeElementsAndRejoinAsString(pieces, 1, QStringLiteral("."), false, true);
    });
}

void WebReference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::ama
