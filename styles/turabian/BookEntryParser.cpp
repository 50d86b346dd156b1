#include "styles/turabian/BookEntryParser.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/Places.h"
#include "styles/turabian/Library.h"

#include <QRegularExpression>

#include <utility>

namespace quillo::turabian {

namespace {

const Module kModule("BookEntryParser");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

QStringList splitInTwo(const QString& text, const QString& token)
{
    return strings().parseString(text, token, 2).values();
}

QStringList splitAtEvery(const QString& text, const QString& token)
{
    return strings().parseString(text, token, -1).values();
}

QString headClean(const QString& text) { return strings().removeDelimiters(text, kwstring::prefixOnly); }
QString tailClean(const QString& text) { return strings().removeDelimiters(text, kwstring::postFixOnly); }
QString fullClean(const QString& text) { return strings().removeDelimiters(text, kwstring::All); }
bool cutPrefix(QString& text, const QString& prefix) { return strings().removePrefix2(text, prefix); }
bool cutSuffix(QString& text, const QString& suffix) { return strings().removePostfix2(text, suffix); }

// Spaces (only) off the start, the end or both.
QString withoutLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
QString withoutTrailingSpaces(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}
QString withoutSpaces(const QString& text) { return withoutTrailingSpaces(withoutLeadingSpaces(text)); }

// The first balanced parentheses of `text` that hold a colon or end in a
// year or "n.d.": where they open and close; -1 for none.
std::pair<qsizetype, qsizetype> publicationFacts(const QString& text)
{
    static const QRegularExpression facts(QStringLiteral("(?::|\\b\\d{4}|n\\.d\\.)\\s*$"));
    for (qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0; open = text.indexOf(QLatin1Char('('), open + 1)) {
        int depth = 0;
        bool colon = false;
        for (qsizetype at = open; at < text.size(); ++at) {
            const QChar c = text.at(at);
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0) {
                const QString inside = text.mid(open + 1, at - open - 1);
                if (colon || facts.match(inside).hasMatch())
                    return {open, at};
                break;
            } else if (c == QLatin1Char(':'))
                colon = true;
        }
    }
    return {-1, -1};
}

const QString kEtAl = QStringLiteral(" et al.");
const QString kNoDate = QStringLiteral("n.d.");

// The access date in "(accessed ...)" after a web address.
QString accessDateOf(QString text)
{
    cutPrefix(text, QStringLiteral("accessed"));
    cutSuffix(text, QStringLiteral(")"));
    return text;
}

// A chapter's title typed in straight quotation marks before the book's
// " In" or ", in", with the curly marks the author's names end at.
QString straightChapterQuotesCurled(QString before)
{
    static const QRegularExpression chapter(QStringLiteral("(^|\\s)\"([^\"]+)\"(\\s*[Ii]n\\s*)$"));
    const QRegularExpressionMatch m = chapter.match(before);
    if (!m.hasMatch())
        return before;
    return before.left(m.capturedStart()) + m.captured(1) + CommonConstants::leftQuote() + m.captured(2) +
           CommonConstants::rightQuote() + m.captured(3);
}

}  // namespace

BookEntryParser::BookEntryParser(reference::IReferenceRecordPtr super, QStringList editionKeyWords)
    : super(std::move(super)), editionKeyWords(std::move(editionKeyWords))
{
}

void BookEntryParser::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), super);
    d(QStringLiteral("editionKeyWords"), editionKeyWords);
}

QString withoutDegrees(const QString& text)
{
    // The leading names, a family name and perhaps given names after a
    // comma, no sentence after them ("Tide Tables. Boston, MA, USA:" names
    // a state); then the degrees, each after a comma: bachelors', masters'
    // and doctors' abbreviations with or without their periods, and a
    // lawyer's "Esq.".
    static const QString namePart = QStringLiteral(R"x((?:[^,:;()"\x{201C}.]|\.(?!\s+\p{Lu}\p{Ll}))+)x");
    static const QRegularExpression degrees(
        QStringLiteral("^(") + namePart + QStringLiteral("(?:,\\s+") + namePart + QStringLiteral(")\?\?)") +
            QStringLiteral(R"(((?<=\p{Ll}|\p{Lu}\.),(?:\s+(?:B\.?\s?A|B\.?\s?S|M\.?\s?A|M\.?\s?S|M\.?\s?D|)"
                           R"(Ph\.?\s?D|D\.?\s?Phil|Ed\.?\s?D|LL\.?\s?[BMD]|J\.?\s?D|R\.?\s?N|D\.?\s?D\.?\s?S|Esq)\.?)"
                           R"((?=[,.\s]|$),?)+))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    const QRegularExpressionMatch m = degrees.match(out);
    if (!m.hasMatch())
        return out;
    // The degrees close the names: the sentence's period or the note's
    // comma that followed them follows the name.
    const bool closesSentence = m.captured(2).endsWith(QLatin1Char('.'));
    out.replace(m.capturedStart(2), m.capturedLength(2), closesSentence ? QStringLiteral(".") : QStringLiteral(","));
    return out;
}

void BookEntryParser::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    QString volStr;
    f.locals({{"volStr", volStr}});
    f.run([&] {
        parseAndRemoveAuthorAndTitle(str, isFootnote, titleStr);
        parseAndRemovePublisherAndPageAndWebsite(str, isFootnote, volStr);
        parseAndRemoveChapterRange(str, isFootnote, volStr);
        parseAndRemoveEditor(str, isFootnote);
        parseAndRemoveEdition(str);
        parseSeries(str, volStr);
    });
}

void BookEntryParser::parseAndRemoveAuthorAndTitle(QString& str, bool isFootnote, QString& titleStr)
{
    Frame f(context(), kModule, "parseAndRemoveAuthorAndTitle",
            {{"str", str}, {"isFootnote", isFootnote}, {"titleStr", titleStr}}, this);
    f.run([&] {
        titleStr = withoutSpaces(titleStr);
        const QStringList parts = splitInTwo(str, titleStr);
        QString before = withoutDegrees(straightChapterQuotesCurled(parts[0]));
        titleStr = tailClean(titleStr);
        // A thesis quotes its whole title ("Salt Marshes." PhD diss., ...):
        // the marks and the period inside them are no part of it.
        static const QRegularExpression quoted(QStringLiteral("^[\"\u201C]([^\"\u201C\u201D]+?)[.,]?[\"\u201D]?$"));
        if (const QRegularExpressionMatch m = quoted.match(titleStr); m.hasMatch())
            titleStr = m.captured(1);
        super->setTitle(titleStr);
        // Editors or compilers in the author's place: "A and B, eds." leads a
        // note, "B, A, and C D, eds." a bibliography entry. They are the
        // author field with its role tag, which the field reads as "Authors
        // are editors" (or compilers), as when typed there, so that the
        // entry leads with them.
        static const QRegularExpression editorsLead(QStringLiteral("^(.+?,? +(?:eds?|comps?)\\.),?$"));
        const QRegularExpressionMatch lead = editorsLead.match(withoutSpaces(before));
        if (lead.hasMatch() && !lead.captured(1).contains(CommonConstants::leftQuote()) &&
            !lead.captured(1).contains(QLatin1Char('"'))) {
            QString names = lead.captured(1);
            super->setAuthor(super->parseCommon(0, names));
            super->setSubWork(QString());
            str = headClean(parts[1]);
            return;
        }
        // The record's author parser leaves in `before` what follows the names.
        // A chapter's opening quotation mark ends them: the author parser is
        // given the names alone, so that a final initial ("Dooley, Samuel
        // S.") stays with them.
        const qsizetype quote = before.indexOf(CommonConstants::leftQuote());
        if (quote > 0 && before.lastIndexOf(CommonConstants::rightQuote()) > quote) {
            QString authors = withoutSpaces(before.left(quote));
            const QString chapter = before.mid(quote);
            super->setAuthor(super->parseCommon(0, authors));
            authors = withoutSpaces(authors);
            before =
                authors.isEmpty() || authors == QStringLiteral(".") ? chapter : authors + QLatin1Char(' ') + chapter;
        } else {
            super->setAuthor(super->parseCommon(0, before));
        }
        parseAndRemoveChapterTitle(before);
        str = headClean(parts[1]);
    });
}

void BookEntryParser::parseAndRemoveChapterTitle(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveChapterTitle", {{"str", str}}, this);
    f.run([&] {
        // "in" or "In" closes the residue, with no word boundary.
        const bool lowerIn = cutSuffix(str, QStringLiteral("in"));
        const bool upperIn = cutSuffix(str, QStringLiteral("In"));
        if (!lowerIn && !upperIn) {
            super->setSubWork(QString());
            return;
        }
        // The chapter's title in quotation marks, curly or typed straight.
        const QString straight = QStringLiteral("\"");
        str = withoutTrailingSpaces(str);
        const bool closed = cutSuffix(str, CommonConstants::rightQuote()) || cutSuffix(str, straight);
        super->setIsChapter(closed);
        if (!cutPrefix(str, CommonConstants::leftQuote()))
            cutPrefix(str, straight);
        super->setSubWork(tailClean(str));
    });
}

void BookEntryParser::parseAndRemoveChapterRange(QString& str, bool isFootnote, QString& volStr)
{
    Frame f(context(), kModule, "parseAndRemoveChapterRange", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        if (isFootnote || !super->isChapter())
            return;
        // The chapter's pages close the book's part, after its last comma,
        // perhaps after the volume that holds them (Chicago 16, 14.121:
        // "7:497-99"), or come before the book's series (14.123).
        static const QRegularExpression range(
            QStringLiteral("(?:^|,)\\s*(?:(\\d+):)?((?:[0-9]+|[ivxlcdm]+)\\s*[-\u2010-\u2015]\\s*(?:[0-9]+|[ivxlcdm]+))"
                           "(?:[.,]?\\s*$|\\.\\s+(?=\\p{Lu}))"));
        const QRegularExpressionMatch m = range.match(str);
        if (!m.hasMatch())
            return;
        super->setPage(m.captured(2));
        // A series and its number may follow the range ("3-18. Studies in
        // Tides 12."): it stays for the series step.
        const QString series = str.mid(m.capturedEnd());
        str = withoutTrailingSpaces(str.left(m.capturedStart()));
        if (!series.isEmpty()) {
            str += (str.isEmpty() ? QString() : QStringLiteral(". ")) + series;
            return;
        }
        if (!m.captured(1).isEmpty()) {
            volStr = m.captured(1);
            return;
        }
        // The volume as a sentence of its own before the range ("...,
        // edited by A. Vol. 7, 497-99.").
        static const QRegularExpression volume(QStringLiteral("(?:^|[.,])\\s*[Vv]ol\\.\\s*(\\d+)$"));
        if (const QRegularExpressionMatch v = volume.match(str); v.hasMatch()) {
            volStr = v.captured(1);
            str = withoutTrailingSpaces(str.left(v.capturedStart()));
        }
    });
}

void BookEntryParser::parseAndRemoveEditor(QString& str, bool isFootnote)
{
    Frame f(context(), kModule, "parseAndRemoveEditor", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        if (str.isEmpty()) {
            super->setCompilerOrEditor(QString());
            parseAndRemoveTranslator(str, isFootnote);
            return;
        }
        const QString editorMarker = isFootnote ? QStringLiteral("ed.") : QStringLiteral("Edited by");
        const QString compilerMarker = isFootnote ? QStringLiteral("comp.") : QStringLiteral("Compiled by");
        bool marked = true;
        // A chapter's book names its editors after a comma, in lower case
        // (", edited by A and B"), as the manual's chapter form has it.
        if (!isFootnote) {
            str = headClean(str);
            if (str.startsWith(QStringLiteral("edited by ")))
                str.replace(0, 1, QStringLiteral("E"));
            else if (str.startsWith(QStringLiteral("compiled by ")))
                str.replace(0, 1, QStringLiteral("C"));
            else if (str.startsWith(QStringLiteral("translated by ")))
                str.replace(0, 1, QStringLiteral("T"));
            else if (str.startsWith(QStringLiteral("edited and translated by ")))
                str.replace(0, 1, QStringLiteral("E"));
        }
        // One person in both roles, the editor's named first ("ed. and
        // trans. A", "Edited and translated by A"): the names are the
        // translator's too.
        const struct {
            QString marker;
            QString role;
        } bothRoles[] = {
            {isFootnote ? QStringLiteral("ed. and trans.") : QStringLiteral("Edited and translated by"),
             QStringLiteral("Editor")},
            {isFootnote ? QStringLiteral("comp. and trans.") : QStringLiteral("Compiled and translated by"),
             QStringLiteral("Compiler")},
        };
        for (const auto& both : bothRoles) {
            if (!cutPrefix(str, both.marker))
                continue;
            super->setCompilerOrEditorComboBox(both.role);
            super->setCompilerOrEditor(parseAuthorLikeField(str));
            super->setTranslator(super->CompilerOrEditor());
            return;
        }
        if (cutPrefix(str, editorMarker))
            super->setCompilerOrEditorComboBox(QStringLiteral("Editor"));
        else if (cutPrefix(str, compilerMarker))
            super->setCompilerOrEditorComboBox(QStringLiteral("Compiler"));
        else
            marked = false;
        if (marked) {
            // A translator named after the editors ("Edited by A. Translated
            // by B.", "ed. A, trans. B", and a chapter's book's ", edited by
            // A, translated by B, 3-18") is no part of the editors' names.
            static const QRegularExpression noteTranslator(QStringLiteral(",\\s+(?=trans\\.\\s)"));
            static const QRegularExpression entryTranslator(
                QStringLiteral("\\.\\s+(?=Translated by\\s)|,\\s+(?=translated by\\s)"));
            const QRegularExpressionMatch then = (isFootnote ? noteTranslator : entryTranslator).match(str);
            QString translatorPart;
            if (then.hasMatch()) {
                translatorPart = str.mid(then.capturedEnd());
                str.truncate(then.capturedStart());
            }
            super->setCompilerOrEditor(parseAuthorLikeField(str));
            if (!translatorPart.isEmpty()) {
                const QString residue = headClean(str);
                str = residue.isEmpty() ? translatorPart : translatorPart + QStringLiteral(". ") + residue;
            }
        } else {
            super->setCompilerOrEditor(QString());
        }
        parseAndRemoveTranslator(str, isFootnote);
    });
}

void BookEntryParser::parseAndRemoveTranslator(QString& str, bool isFootnote)
{
    Frame f(context(), kModule, "parseAndRemoveTranslator", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        if (str.isEmpty()) {
            super->setTranslator(QString());
            return;
        }
        if (!isFootnote) {
            str = headClean(str);
            if (str.startsWith(QStringLiteral("translated by ")))
                str.replace(0, 1, QStringLiteral("T"));
        }
        const QString translatorMarker = isFootnote ? QStringLiteral("trans.") : QStringLiteral("Translated");
        const QString editorMarker = isFootnote ? QStringLiteral("and ed.") : QStringLiteral("and edited by");
        const QString compilerMarker = isFootnote ? QStringLiteral("and comp.") : QStringLiteral("and compiled by");
        if (!cutPrefix(str, translatorMarker)) {
            // No translator in this text: none is left from an earlier one.
            super->setTranslator(QString());
            return;
        }
        bool alsoEditor = true;
        if (cutPrefix(str, editorMarker)) {
            super->setCompilerOrEditorComboBox(QStringLiteral("Editor"));
        } else if (cutPrefix(str, compilerMarker)) {
            super->setCompilerOrEditorComboBox(QStringLiteral("Compiler"));
        } else {
            alsoEditor = false;
            cutPrefix(str, QStringLiteral("by"));
        }
        super->setTranslator(parseAuthorLikeField(str));
        if (alsoEditor)
            super->setCompilerOrEditor(super->Translator());
    });
}

QString BookEntryParser::parseAuthorLikeField(QString& str)
{
    return trap(context(), kModule, "parseAuthorLikeField", {{"str", str}}, this, [&]() -> QString {
        // The names end at the first period after a word that is no
        // initial ("K. L. Dunmore. 2nd ed."), or at a comma before a word in
        // small letters or a number ("K. L. Dunmore, 3rd ed."): what follows
        // is the entry's next part, put back after the names are read.
        static const QRegularExpression namesEnd(
            QStringLiteral("(?<![\\s.]Jr|[\\s.]Sr|[\\s.]St|[\\s.]Wm|[\\s.]Geo|[\\s.]Chas|[\\s.]Thos|[\\s.]Jas)(?<=\\p{"
                           "L}{2})\\.(?=\\s+\\S)|,(?=\\s+(?!and\\s|et al)[\\p{Ll}0-9])"));
        const QRegularExpressionMatch end = namesEnd.match(str);
        if (end.hasMatch()) {
            QString rest = str.mid(end.capturedEnd());
            QString names = str.left(end.capturedStart());
            const QString read = parseAuthorLikeField(names);
            str = headClean(names).isEmpty() ? rest : names + QStringLiteral(". ") + rest;
            return read;
        }
        const QString copy = str;
        auto author = requiredAs<reference::IAuthorTemplate>(
            super->outputTemplate(0), CastErrors::alike(CastError::NotSupported, kLibraryName, "Parse"));
        author->Parse(str, QString());
        if (str.isEmpty())
            return copy.endsWith(kEtAl) ? copy : tailClean(copy);
        // The template cuts its residue from its own normalised text (and
        // may leave blanks around it): look for it in the copy normalised the
        // same way.
        const QString normalised = strings().trimSpaces(copy);
        const qsizetype at = normalised.lastIndexOf(strings().trimSpaces(str));
        if (at < 0)
            return author->toString(false, false);
        QString names = withoutTrailingSpaces(normalised.left(at));
        if (!names.endsWith(kEtAl))
            cutSuffix(names, QStringLiteral("."));
        return tailClean(names);
    });
}

void BookEntryParser::parseAndRemovePublisherAndPageAndWebsite(QString& str, bool isFootnote, QString& volStr)
{
    Frame f(context(), kModule, "parseAndRemovePublisherAndPageAndWebsite",
            {{"str", str}, {"isFootnote", isFootnote}, {"volStr", volStr}}, this);
    QString publisherStr;
    QString possibleyearStr;
    QString yearStr;
    bool publisherExists = false;
    f.locals({{"publisherStr", publisherStr},
              {"possibleyearStr", possibleyearStr},
              {"yearStr", yearStr},
              {"publisherExists", publisherExists}});
    f.run([&] {
        publisherStr = parseAndRemovePageAndWebsite(str, isFootnote, volStr);
        if (publisherStr.isEmpty()) {
            super->setPublisher(QString());
            super->setPlace(QString());
            super->setPublishDate(QString());
            super->setAccessDate(QString());
            return;
        }
        ParseAndRemoveReprintEdition(publisherStr);
        if (publisherStr.contains(QLatin1Char(':'))) {
            const QStringList parts = splitInTwo(publisherStr, QStringLiteral(":"));
            super->setPlace(parts[0].toLower() == QStringLiteral("n.p.") ? QString() : parts[0]);
            publisherStr = parts[1];
            publisherExists = true;
        }
        possibleyearStr = splitAtEvery(publisherStr, QStringLiteral(",")).last();
        if (!super->isYear(possibleyearStr)) {
            possibleyearStr = fullClean(possibleyearStr);
            publisherStr = fullClean(publisherStr);
            // The cleaning takes the final period of "n.d." with it.
            if (possibleyearStr == kNoDate.chopped(1))
                possibleyearStr = kNoDate;
        }
        if (super->isYear(possibleyearStr)) {
            yearStr = possibleyearStr;
            // Cut by length alone.
            publisherStr = tailClean(strings().removePostfix(publisherStr, yearStr));
            if (yearStr == kNoDate)
                yearStr.clear();
        }
        const QString unknownPublisher = QStringLiteral("n.p.");
        if (publisherStr.toLower() == unknownPublisher || fullClean(publisherStr).toLower() == unknownPublisher)
            publisherStr.clear();
        // Without a colon the facts hold one of the two (Chicago 16, 14.138):
        // a town, alone or with its state's or country's form, is the place
        // ("Leeds, 1896"), and so is one word the towns table does not know
        // (an old imprint's town in its own language, "Firenze, 1549"); a
        // name of more words that is no town is the publisher ("Harbour
        // Press, 2000").
        const bool oneWord = !strings().superTrim(publisherStr).contains(QLatin1Char(' '));
        if (publisherExists) {
            super->setPublisher(publisherStr);
        } else if (publisherStr.isEmpty() || oneWord || styles::isPlaceOfPublication(publisherStr)) {
            super->setPublisher(QString());
            super->setPlace(publisherStr);
        } else {
            super->setPublisher(publisherStr);
            super->setPlace(QString());
        }
        super->setPublishDate(yearStr);
    });
}

void BookEntryParser::ParseAndRemoveReprintEdition(QString& str)
{
    Frame f(context(), kModule, "ParseAndRemoveReprintEdition", {{"str", str}}, this);
    f.run([&] {
        QStringList parts = splitInTwo(str, QStringLiteral(";"));
        if (parts[1].isEmpty())
            parts = splitInTwo(str, QStringLiteral("Reprint"));
        if (parts[1].isEmpty())
            parts = splitInTwo(str, QStringLiteral("Repr."));
        if (parts[1].isEmpty()) {
            super->setEditionBook(QString());
            return;
        }
        QString before = parts[0];
        cutSuffix(before, QStringLiteral("."));
        super->setEditionBook(before);
        QString after = parts[1];
        // "reprint" and its abbreviation "repr." alike.
        if (!cutPrefix(after, QStringLiteral("reprint")))
            cutPrefix(after, QStringLiteral("repr."));
        cutPrefix(after, QStringLiteral(","));
        str = after;
    });
}

QString BookEntryParser::parseAndRemovePageAndWebsite(QString& str, bool isFootnote, QString& volStr)
{
    return trap(
        context(), kModule, "parseAndRemovePageAndWebsite", {{"str", str}, {"isFootnote", isFootnote}}, this,
        [&]() -> QString {
            volStr.clear();
            if (isFootnote) {
                // The publication facts are the first parentheses
                // that hold a place's colon or a year, whole with the
                // parentheses inside them ("URW (Rubow Weber) Verlag");
                // without such, the first parentheses.
                const auto [open, close] = publicationFacts(str);
                QStringList atParenthesis = splitInTwo(str, QStringLiteral("("));
                QStringList atClose = splitInTwo(atParenthesis[1], QStringLiteral(")"));
                if (open >= 0) {
                    atParenthesis = {withoutSpaces(str.left(open)), QString()};
                    atClose = {withoutSpaces(str.mid(open + 1, close - open - 1)), withoutSpaces(str.mid(close + 1))};
                }
                str = atParenthesis[0];
                const QString result = atClose[0];
                const QStringList atWeb = CommonTestingFunctions::splitAtWebAddress(fullClean(atClose[1]));
                QString pageStr = atWeb[0];
                cutSuffix(pageStr, CommonConstants::rightQuote());
                cutSuffix(pageStr, QStringLiteral("\""));
                cutSuffix(pageStr, QStringLiteral(","));
                const bool hasUnder = cutPrefix(pageStr, QStringLiteral("under"));
                cutPrefix(pageStr, CommonConstants::leftQuote());
                cutPrefix(pageStr, QStringLiteral("\""));
                const QStringList atNotes = splitInTwo(atWeb[1], QStringLiteral(". "));
                super->setNotes(atNotes[1]);
                const QStringList atAccess = splitInTwo(atNotes[0], QStringLiteral("("));
                super->setWebSite(atAccess[0]);
                super->setAccessDate(accessDateOf(atAccess[1]));
                if (hasUnder) {
                    volStr.clear();
                    super->setPage(pageStr);
                } else {
                    const QStringList atColon = splitAtEvery(pageStr, QStringLiteral(":"));
                    if (atColon.size() == 2) {
                        volStr = withoutTrailingSpaces(atColon[0]);
                        pageStr = withoutLeadingSpaces(atColon[1]);
                    }
                    super->setPage(splitInTwo(pageStr, QStringLiteral("("))[0]);
                }
                return result;
            }
            // A bibliography entry cites no page.
            super->setPage(QString());
            const qsizetype unknown = str.toLower().indexOf(QStringLiteral("n.p."));
            if (unknown >= 0) {
                const QString result = str.mid(unknown);
                str = withoutTrailingSpaces(str.left(unknown));
                return result;
            }
            // The place's colon; one between figures is a volume's before
            // its pages ("7:497-99").
            static const QRegularExpression placeColon(QStringLiteral("(?<!\\d):|:(?!\\d)"));
            const qsizetype colon = str.indexOf(placeColon);
            if (colon >= 0)
                return parseOutPublisher(str, static_cast<qint16>(colon + 1 - 2));
            if (str.endsWith(kNoDate))
                return parseOutPublisher(str, static_cast<qint16>(str.size() - 4));
            const QString possibleYear = tailClean(str.right(5));
            if (super->isYear(possibleYear))
                return parseOutPublisher(str, static_cast<qint16>(str.size() - 4));
            return QString();
        });
}

QString BookEntryParser::parseOutPublisher(QString& str, qint16 index)
{
    return trap(context(), kModule, "parseOutPublisher", {{"str", str}, {"index", index}}, this, [&]() -> QString {
        if (index < 1)
            return QString();
        // 1-based position of the last "." at or before `index`; 0 for none.
        auto lastPeriodAtOrBefore = [&](qsizetype position) {
            return str.lastIndexOf(QLatin1Char('.'), std::min<qsizetype>(position, str.size()) - 1) + 1;
        };
        qsizetype publisherIndex = lastPeriodAtOrBefore(index);
        // The period of "St." (St. Louis) is passed over.
        if (publisherIndex > 2 && str.mid(publisherIndex - 3, 2) == QStringLiteral("St"))
            publisherIndex = lastPeriodAtOrBefore(publisherIndex - 2);
        // So is the period of the reprint word "repr." (1859; repr., London: ...).
        if (publisherIndex > 4 &&
            str.mid(publisherIndex - 5, 4).compare(QStringLiteral("repr"), Qt::CaseInsensitive) == 0 &&
            (publisherIndex == 5 || !str.at(publisherIndex - 6).isLetter()))
            publisherIndex = lastPeriodAtOrBefore(publisherIndex - 5);
        publisherIndex += 1;
        QString result;
        if (publisherIndex == 1) {
            result = str;
            str.clear();
        } else {
            result = fullClean(str.mid(publisherIndex - 1));
            str = withoutTrailingSpaces(str.left(publisherIndex - 1));
        }
        const QStringList atWeb = CommonTestingFunctions::splitAtWebAddress(result);
        result = atWeb[0];
        // A final "n.d." keeps its period: the year step reads it as no
        // date, where "n.d" would stay in the publisher.
        if (!withoutTrailingSpaces(result).endsWith(kNoDate, Qt::CaseInsensitive))
            cutSuffix(result, QStringLiteral("."));
        const QStringList atAccess = splitInTwo(tailClean(atWeb[1]), QStringLiteral("("));
        super->setWebSite(atAccess[0]);
        super->setAccessDate(accessDateOf(atAccess[1]));
        return result;
    });
}

void BookEntryParser::parseSeries(QString& str, const QString& volStr)
{
    Frame f(context(), kModule, "parseSeries", {{"str", str}, {"volStr", volStr}}, this);
    f.run([&] { super->setMultiPartWork(volStr.isEmpty() ? str : QStringLiteral("Vol. ") + volStr); });
}

void BookEntryParser::parseAndRemoveEdition(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveEdition", {{"str", str}}, this);
    qint16 lastKeyWordIndex = 0;
    QString lastKeyWord;
    f.locals({{"lastKeyWordIndex", lastKeyWordIndex}, {"lastKeyWord", lastKeyWord}});
    f.run([&] {
        if (!super->EditionBook().isEmpty() || str.isEmpty())
            return;
        const QStringList atVolume = splitInTwo(str, QStringLiteral("Vol."));
        if (!atVolume[1].isEmpty()) {
            str = QStringLiteral("Vol. ") + atVolume[1];
            super->setEditionBook(atVolume[0]);
            return;
        }
        for (const QString& keyWord : editionKeyWords)
            setLastKeyWordIndex(str, keyWord, lastKeyWordIndex);
        if (lastKeyWordIndex == 0)
            return;
        lastKeyWord = str.mid(lastKeyWordIndex - 1, 4);
        // Up to and including the keyword's own period.
        const qsizetype period = str.indexOf(QLatin1Char('.'), lastKeyWordIndex - 1);
        super->setEditionBook(str.left(period + 1));
        str = withoutLeadingSpaces(str.mid(period + 1));
        if (lastKeyWord != QStringLiteral("rev."))
            return;
        const QStringList atPeriod = splitInTwo(str, QStringLiteral("."));
        if (!atPeriod[1].isEmpty()) {
            super->setEditionBook(tailClean(super->EditionBook()) + QLatin1Char(' ') + atPeriod[0]);
            str = atPeriod[1];
            return;
        }
        // A reviser of one or two capitalised words joins the edition.
        if (str.contains(QLatin1Char(',')))
            return;
        const QStringList words = splitAtEvery(str, QStringLiteral(" "));
        if (words.size() > 2)
            return;
        for (const QString& word : words) {
            if (super->isArticle(word) || !CommonTestingFunctions::isCapitalized(word))
                return;
        }
        super->setEditionBook(super->EditionBook() + QLatin1Char(' ') + tailClean(str));
        str.clear();
    });
}

void BookEntryParser::setLastKeyWordIndex(const QString& str, const QString& token, qint16& lastKeyWordIndex)
{
    Frame f(context(), kModule, "setLastKeyWordIndex",
            {{"str", str}, {"token", token}, {"lastKeyWordIndex", lastKeyWordIndex}}, this);
    f.run([&] {
        const qsizetype at = str.indexOf(token, lastKeyWordIndex);
        if (at < 0)
            return;
        const QString abbreviation = QStringLiteral("ed.");
        if (str.mid(at, 3) == abbreviation) {
            // "ed." counts only as the end of an edition statement: not before
            // a name, not after a name and a comma.
            const QStringList pieces = splitAtEvery(str, abbreviation);
            if (pieces.size() == 1) {
                if (!str.endsWith(abbreviation))
                    return;
            } else if (pieces[pieces.size() - 2].endsWith(QLatin1Char(','))) {
                return;
            }
        }
        lastKeyWordIndex = static_cast<qint16>(at + 1);
    });
}

}  // namespace quillo::turabian
