#include "references/template/OutputTemplatePage.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

namespace quillo::template_ {

using namespace reference;

namespace {

const Module kModule("OutputTemplatePage");

const QString kPagePrefix = QStringLiteral("p. ");
const QString kPagePluralPrefix = QStringLiteral("pp. ");

// More distinct texts than a paper asks about: the kept answers start again.
constexpr qsizetype kMaxKeptPageAnswers = 4096;

// The kind words a locator text may begin with, row by row: the first row
// that matches gives the kind. Within a row each word is tried on what the
// words before it left.
struct KindWords {
    QStringList words;
    PageTypeEnum type;
};
const KindWords kKindWords[] = {
    {{QStringLiteral("chap")}, PAGE_CHAPTER},
    {{QStringLiteral("para"), QStringLiteral("pars"), QStringLiteral("par")}, PAGE_PARAGRAPH},
    {{QStringLiteral("lines"), QStringLiteral("line")}, PAGE_LINE},
    {{QStringLiteral("sec")}, PAGE_SECTION},
    {{QStringLiteral("bk")}, PAGE_BOOK},
    {{QStringLiteral("pt")}, PAGE_PART},
    {{QStringLiteral("fig")}, PAGE_FIGURE},
    {{QStringLiteral("table")}, PAGE_TABLE},
    {{QStringLiteral("map")}, PAGE_MAP},
    {{QStringLiteral("plate")}, PAGE_PLATE},
    {{QStringLiteral("fol")}, PAGE_FOLIO},
};

// The kinds whose prefixes are built from a stem: singular stem, plural
// stem + "s", a "." after both when the style asks and the kind takes one.
// In the order Reset builds them.
struct AdvancedPrefix {
    PageTypeEnum type;
    const char* stem;
    bool takesDot;
};
const AdvancedPrefix kAdvancedPrefixes[] = {
    {PAGE_SECTION, "sec", true},  {PAGE_BOOK, "bk", true},  {PAGE_PART, "pt", true},      {PAGE_FIGURE, "fig", true},
    {PAGE_TABLE, "table", false}, {PAGE_MAP, "map", false}, {PAGE_PLATE, "plate", false}, {PAGE_FOLIO, "fol", true},
};

// Takes a kind word off the front of str with the rest of its word (chap,
// chapter, chaps), and the blanks after it. True when str began with it.
bool removeKindWord(kwstring::Main2& ks, QString& str, const QString& word)
{
    if (!str.startsWith(word))
        return false;
    qsizetype end = word.size();
    while (end < str.size() && str.at(end).isLetter())
        ++end;
    return ks.removePrefix2(str, str.left(end));
}

QString withHyphens(const QString& str)
{
    QString out = str;
    for (QChar& c : out)
        if (isRangeDash(c))
            c = u'-';
    return out;
}

// VB's Trim: spaces only, at both ends.
QString trimmedOfSpaces(const QString& str)
{
    qsizetype b = 0;
    qsizetype e = str.size();
    while (b < e && str.at(b) == u' ')
        ++b;
    while (e > b && str.at(e - 1) == u' ')
        --e;
    return (b == 0 && e == str.size()) ? str : str.mid(b, e - b);
}

}  // namespace

void OutputTemplatePage::Initialize(IFormattedStringPtr formattedStr)
{
    Q_UNUSED(formattedStr);
    trap(context(), kModule, "Initialize", {}, this, [&] {
        mPages.reDim(0, 1);
        mPrefixes.reDim(0, MAX_PAGE_TYPE);
        mPluralPrefixes.reDim(0, MAX_PAGE_TYPE);
    });
}

void OutputTemplatePage::Reset(const PageTemplateOptions& options)
{
    trap(context(), kModule, "Reset",
         {{"shortenedPage", options.shortenedPage},
          {"supportsDOI", options.supportsDOI},
          {"supportsNotes", options.supportsNotes},
          {"usePagePrefix", options.usePagePrefix},
          {"usePagePrefixInCitations", options.usePagePrefixInCitations},
          {"chapterPrefix", options.chapterPrefix},
          {"chapterPluralPrefix", options.chapterPluralPrefix},
          {"paraPrefix", options.paraPrefix},
          {"paraPluralPrefix", options.paraPluralPrefix},
          {"addDotToAdvancedPrefix", options.addDotToAdvancedPrefix},
          {"chicagoInclusiveNumbers", options.chicagoInclusiveNumbers}},
         this, [&] {
             mShortenedPage = options.shortenedPage;
             mChicagoInclusiveNumbers = options.chicagoInclusiveNumbers;
             mSupportsDOI = options.supportsDOI;
             mSupportsNotes = options.supportsNotes;
             // Without page prefixes the page pair stays as it was.
             if (options.usePagePrefix) {
                 mPrefixes(PAGE_NORMAL) = kPagePrefix;
                 mPluralPrefixes(PAGE_NORMAL) = kPagePluralPrefix;
             }
             mUsePagePrefixInCitations = options.usePagePrefixInCitations;
             mPrefixes(PAGE_CHAPTER) = options.chapterPrefix + QLatin1Char(' ');
             mPluralPrefixes(PAGE_CHAPTER) = options.chapterPluralPrefix + QLatin1Char(' ');
             mPrefixes(PAGE_PARAGRAPH) = options.paraPrefix + QLatin1Char(' ');
             mPluralPrefixes(PAGE_PARAGRAPH) = options.paraPluralPrefix + QLatin1Char(' ');
             mPrefixes(PAGE_LINE) = QStringLiteral("line ");
             mPluralPrefixes(PAGE_LINE) = QStringLiteral("lines ");
             for (const AdvancedPrefix& a : kAdvancedPrefixes)
                 addAdvancedPrefix(a.type, QString::fromLatin1(a.stem), a.takesDot && options.addDotToAdvancedPrefix);
         });
}

void OutputTemplatePage::addAdvancedPrefix(PageTypeEnum type, const QString& prefix, bool addDotToAdvancedPrefix)
{
    trap(context(), kModule, "addAdvancedPrefix",
         {{"pageType", type}, {"prefix", prefix}, {"addDotToAdvancedPrefix", addDotToAdvancedPrefix}}, this, [&] {
             const QString end = addDotToAdvancedPrefix ? QStringLiteral(". ") : QStringLiteral(" ");
             mPrefixes(type) = prefix + end;
             mPluralPrefixes(type) = prefix + QLatin1Char('s') + end;
         });
}

std::shared_ptr<IPageTemplate> OutputTemplatePage::Clone()
{
    return trap(context(), kModule, "Clone", {}, this, [&] {
        auto copy = std::make_shared<OutputTemplatePage>();
        copy->CloneImpl(mPageType, mPages, mNote, mSupportsDOI, mSupportsNotes, mShortenedPage,
                        mUsePagePrefixInCitations, mPrefixes, mPluralPrefixes);
        copy->mRangeDash = mRangeDash;
        copy->mChicagoInclusiveNumbers = mChicagoInclusiveNumbers;
        return std::shared_ptr<IPageTemplate>(copy);
    });
}

void OutputTemplatePage::CloneImpl(PageTypeEnum pageType, const StringArray& PAGES, const QString& Note,
                                   bool supportsDOI, bool supportsNotes, bool shortenedPage,
                                   bool usePagePrefixInCitations, const StringArray& prefixes,
                                   const StringArray& pluralPrefixes)
{
    trap(context(), kModule, "CloneImpl",
         {{"pageType", pageType},
          {"PAGES", PAGES},
          {"Note", Note},
          {"supportsDOI", supportsDOI},
          {"supportsNotes", supportsNotes},
          {"shortenedPage", shortenedPage},
          {"usePagePrefixInCitations", usePagePrefixInCitations},
          {"prefixes", prefixes},
          {"pluralPrefixes", pluralPrefixes}},
         this, [&] {
             Initialize();
             mPageType = pageType;
             for (qint32 i = PAGES.lBound(); i <= PAGES.uBound(); ++i)
                 mPages(i) = PAGES(i);
             mNote = Note;
             mSupportsDOI = supportsDOI;
             mSupportsNotes = supportsNotes;
             mShortenedPage = shortenedPage;
             mUsePagePrefixInCitations = usePagePrefixInCitations;
             for (qint32 i = prefixes.lBound(); i <= prefixes.uBound(); ++i)
                 mPrefixes(i) = prefixes(i);
             for (qint32 i = pluralPrefixes.lBound(); i <= pluralPrefixes.uBound(); ++i)
                 mPluralPrefixes(i) = pluralPrefixes(i);
         });
}

void OutputTemplatePage::setPage(const QString& str)
{
    trap(context(), kModule, "Page", {{"str", str}}, this, [&] { parsePage(str); });
}

QString OutputTemplatePage::Page()
{
    return trap(context(), kModule, "Page", {}, this,
                [&] { return mPages(1).isEmpty() ? mPages(0) : mPages(0) + mRangeDash + mPages(1); });
}

bool OutputTemplatePage::supportsDOI()
{
    return trap(context(), kModule, "supportsDOI", {}, this, [&] { return mSupportsDOI; });
}

bool OutputTemplatePage::supportsNotes()
{
    return trap(context(), kModule, "supportsNotes", {}, this, [&] { return mSupportsNotes; });
}

void OutputTemplatePage::parsePage(const QString& str)
{
    trap(context(), kModule, "parsePage", {{"str", str}}, this, [&] {
        // Always two pieces: before the first dash, and the rest; the dash
        // is kept to write the range with.
        const auto dash = std::find_if(str.cbegin(), str.cend(), isRangeDash);
        mRangeDash = dash == str.cend() ? QChar(u'-') : *dash;
        QString text = str;
        if (dash != str.cend())
            text[dash - str.cbegin()] = u'-';
        mPages = kwstring::instanceFor(context()).parseString(text, QStringLiteral("-"), 2);
        if (mPages(1).isEmpty())
            return;
        // An abbreviated last page takes the first page's leading characters:
        // 1536-8 is 1536 and 1538.
        const qsizetype d = mPages(0).size() - mPages(1).size();
        if (d > 0)
            mPages(1) = mPages(0).left(d) + mPages(1);
    });
}

void OutputTemplatePage::Parse(QString& str, const QString& previousStr)
{
    trap(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this, [&] {
        QString copy = str;
        parseImpl(copy);
    });
}

void OutputTemplatePage::parseImpl(QString& str)
{
    trap(context(), kModule, "parseImpl", {{"str", str}}, this, [&] {
        str = trimmedOfSpaces(str);
        if (str.isEmpty()) {
            mPages(0) = QString();
            mPages(1) = QString();
            mRangeDash = u'-';
            mPageType = PAGE_NORMAL;
            mNote = QString();
            return;
        }
        parseAndRemovePageType(str);
        parseAndRemoveNotes(str);
        parsePage(str);
    });
}

void OutputTemplatePage::parseAndRemovePageType(QString& str)
{
    trap(context(), kModule, "parseAndRemovePageType", {{"str", str}}, this, [&] {
        auto& ks = kwstring::instanceFor(context());
        mPageType = PAGE_NORMAL;
        for (const KindWords& row : kKindWords) {
            bool matched = false;
            for (const QString& word : row.words)
                matched = removeKindWord(ks, str, word) || matched;
            if (matched) {
                mPageType = row.type;
                break;
            }
        }
        // "chap. 3" and ".3" alike lose the dot.
        ks.removePrefix2(str, QStringLiteral("."));
        // A page typed with its abbreviation, "p. 12" or "pp. 12-15", is the
        // page itself: the style writes its own prefix, or none, never the
        // typed one ("p. p. 12", "3 May 2018: p. A7").
        if (mPageType == PAGE_NORMAL) {
            static const QRegularExpression typedPrefix(QStringLiteral(R"(^pp?\.\s*(?=\S))"));
            str.remove(typedPrefix);
        }
    });
}

void OutputTemplatePage::parseAndRemoveNotes(QString& str)
{
    trap(context(), kModule, "parseAndRemoveNotes", {{"str", str}}, this, [&] {
        if (str.isEmpty()) {
            mNote = QString();
            return;
        }
        QStringList pieces = str.split(QStringLiteral("nn"));
        if (pieces.size() == 1)
            pieces = str.split(QLatin1Char('n'));
        // Exactly one separator: the page text and the note, as they stand.
        if (pieces.size() == 2) {
            str = pieces.at(0);
            mNote = pieces.at(1);
        } else {
            mNote = QString();
        }
    });
}

void OutputTemplatePage::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
         this, [&] { formattedStr.add(toString(isFootnote, shortenedVersion), 0); });
}

void OutputTemplatePage::setInCitation(bool value)
{
    trap(context(), kModule, "inCitation", {{"val", value}}, this, [&] {
        if (!mUsePagePrefixInCitations)
            return;
        if (value) {
            oldPrefix = mPrefixes(PAGE_NORMAL);
            oldPluralPrefix = mPluralPrefixes(PAGE_NORMAL);
            mPrefixes(PAGE_NORMAL) = kPagePrefix;
            mPluralPrefixes(PAGE_NORMAL) = kPagePluralPrefix;
        } else {
            mPrefixes(PAGE_NORMAL) = oldPrefix;
            mPluralPrefixes(PAGE_NORMAL) = oldPluralPrefix;
        }
    });
}

QString OutputTemplatePage::toString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&] {
                    QString s = joinPages();
                    if (s.isEmpty())
                        return s;  // a note without a page is not written
                    const QString& plural = mPluralPrefixes(mPageType);
                    const QString& singular = mPrefixes(mPageType);
                    if (!plural.isEmpty())
                        s = (isPlural(s) ? plural : singular) + s;
                    else if (!singular.isEmpty())
                        s = singular + s;
                    // "nn" or "n" follows the page text, not the note.
                    if (!mNote.isEmpty())
                        s += (isPlural(s) ? QStringLiteral("nn") : QStringLiteral("n")) + mNote;
                    return s;
                });
}

bool OutputTemplatePage::isPlural(const QString& str)
{
    return trap(context(), kModule, "isPlural", {{"str", str}}, this,
                [&] { return str.contains(QLatin1Char(',')) || std::any_of(str.cbegin(), str.cend(), isRangeDash); });
}

QString OutputTemplatePage::joinPages()
{
    return trap(context(), kModule, "joinPages", {}, this, [&]() -> QString {
        const QString& first = mPages(0);
        const QString& last = mPages(1);
        if (last.isEmpty())
            return first;
        if (!mShortenedPage || first.size() < 3 || first.size() != last.size())
            return first + mRangeDash + last;
        if (mChicagoInclusiveNumbers)
            return chicagoRange(first, last);
        qsizetype n = 0;
        while (n < first.size() && first.at(n) == last.at(n))
            ++n;
        if (first.size() - n == 1)
            --n;  // at least two characters of the last page stay
        const QString tail = last.right(last.size() - n);
        return tail.isEmpty() ? first : first + mRangeDash + tail;
    });
}

QString OutputTemplatePage::chicagoRange(const QString& first, const QString& last) const
{
    if (first == last)
        return first;
    const QString whole = first + mRangeDash + last;
    static const QRegularExpression figures(QStringLiteral("^\\d+$"));
    if (!figures.match(first).hasMatch() || !figures.match(last).hasMatch())
        return whole;  // roman numerals stay whole
    const qlonglong from = first.toLongLong();
    if (from < 100 || from % 100 == 0 || last.toLongLong() <= from)
        return whole;
    qsizetype n = 0;
    while (n < first.size() && first.at(n) == last.at(n))
        ++n;
    if (from % 100 >= 10) {
        n = std::min(n, first.size() - 2);
        if (first.size() == 4 && first.size() - n >= 3)
            return whole;
    }
    return first + mRangeDash + last.mid(n);
}

bool OutputTemplatePage::isPage(const QString& str)
{
    return trap(context(), kModule, "isPage", {{"str", str}}, this, [&] {
        if (const auto kept = mIsPageAnswers.constFind(str); kept != mIsPageAnswers.constEnd())
            return *kept;
        const bool answer = isPageImpl(str);
        if (mIsPageAnswers.size() >= kMaxKeptPageAnswers)
            mIsPageAnswers.clear();
        // The key is a copy of its own: a caller that asks about a buffer it
        // rewrites for each text (the styles' recognisers do) can go on
        // rewriting it in place instead of making a new one every time.
        mIsPageAnswers.insert(QString(str.constData(), str.size()), answer);
        return answer;
    });
}

bool OutputTemplatePage::isPageImpl(const QString& str)
{
    return trap(context(), kModule, "isPageImpl", {{"str", str}}, this, [&] {
        auto& ks = kwstring::instanceFor(context());
        QString text = str;
        ks.removePostfix2(text, QStringLiteral("."));
        if (text.isEmpty())
            return true;
        ks.removeAfter(text, QStringLiteral(" ("));  // "12 (note)"
        const PageTypeEnum oldPageType = mPageType;
        const StringArray oldmPages = mPages;
        const QChar oldRangeDash = mRangeDash;
        const QString oldNote = mNote;
        const auto restore = qScopeGuard([&] {
            mPageType = oldPageType;
            mPages = oldmPages;
            mRangeDash = oldRangeDash;
            mNote = oldNote;
        });
        parseImpl(text);  // the kind word and the note go
        text.remove(QLatin1Char(','));
        text.remove(QLatin1Char(' '));
        if (!readsAsPages(text))
            return false;
        // A note split off at an "n" is numbered too ("45n3", "45 n. 3-4"):
        // a word with one "n" in it ("Vintage, 1996") is no page "Vi" with
        // a note.
        QString note = mNote;
        note.remove(QLatin1Char(','));
        note.remove(QLatin1Char(' '));
        if (note.startsWith(QLatin1Char('.')))
            note.remove(0, 1);
        return note.isEmpty() || readsAsPages(note);
    });
}

bool OutputTemplatePage::readsAsPages(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QString piece : withHyphens(text).split(QLatin1Char('-'))) {
        if (piece.isEmpty())
            return false;
        if (CommonTestingFunctions::isRomanNumeral(piece))
            continue;
        // 12a and 12 alike: the last character may be anything.
        if (piece.size() > 1)
            piece.chop(1);
        if (!vb::IsNumeric(Variant(piece)))
            return false;
    }
    return true;
}

bool OutputTemplatePage::isDOI(QString& str)
{
    return trap(context(), kModule, "isDOI", {{"str", str}}, this, [&] {
        auto& ks = kwstring::instanceFor(context());
        if (ks.removePrefix2(str, QStringLiteral("doi:")))
            return true;
        for (const char* web : {"www.", "ftp", ".com", ".org"})
            if (str.contains(QLatin1String(web)))
                return false;
        return str.count(QLatin1Char('/')) == 1;
    });
}

void OutputTemplatePage::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("pageType"), mPageType);
    d(QStringLiteral("Note"), mNote);
    d(QStringLiteral("mPages"), mPages);
    d(QStringLiteral("mRangeDash"), QString(mRangeDash));
    d(QStringLiteral("mSupportsDOI"), mSupportsDOI);
    d(QStringLiteral("mSupportsNotes"), mSupportsNotes);
    d(QStringLiteral("mPrefixes"), mPrefixes);
    d(QStringLiteral("mPluralPrefixes"), mPluralPrefixes);
    d(QStringLiteral("mShortenedPage"), mShortenedPage);
    d(QStringLiteral("mUsePagePrefixInCitations"), mUsePagePrefixInCitations);
    d(QStringLiteral("oldPrefix"), oldPrefix);
    d(QStringLiteral("oldPluralPrefix"), oldPluralPrefix);
}

}  // namespace quillo::template_
