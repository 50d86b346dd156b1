#include "styles/apa/BookEntryParser.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/Retrieval.h"
#include "styles/interface/PageRange.h"
#include "styles/interface/Places.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace quillo::apa {

namespace {

const Module kModule("BookEntryParser");

}  // namespace

// The text helpers of the parser, named so that they stay apart from the
// other sources of the library in one build unit.
namespace bookentry {

// The text before and after the first `token`, each trimmed.
struct Halves {
    QString before;
    QString after;
};

Halves splitInTwo(const QString& text, const QString& token)
{
    // Most tests are for a separator that is not there: answered without
    // the string library's frame.
    if (std::optional<QStringList> pieces = kwstring::piecesWithoutTokenizer(text, token, 2))
        return {pieces->value(0), pieces->value(1)};
    const QStringList parts = strings().parseString(text, token, 2).values();
    return {parts.value(0), parts.value(1)};
}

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

// The editors APA 6 names in parentheses after the title of a book that has
// an author (7.02: "(C. Johnson, Ed.)", "(V. Rosi & M. Simonetti, Eds.)",
// "(E. Rice, Ed. & Trans.)"; "Comp." for compilers): the names, the role,
// and whether they translated the work too.
struct EditorGroup {
    QString names;
    bool isEditor = true;
    bool translated = false;
};

std::optional<EditorGroup> editorGroup(const QString& group)
{
    static const QRegularExpression form(QStringLiteral("^([^;]+), (Eds?|Comps?)\\.( & Trans\\.)?$"));
    const QRegularExpressionMatch m = form.match(group.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return EditorGroup{m.captured(1).trimmed(), m.captured(2).startsWith(QLatin1Char('E')), m.hasCaptured(3)};
}

const QRegularExpression& roleGroup()
{
    static const QRegularExpression group(QStringLiteral("\\((?:Eds?|Comps?|Trans)\\.(?: & Trans\\.)?\\),?"));
    return group;
}

// Names as a reference list writes them ("Peden, M. S., & Doe, J.") in the
// order a translators' group writes them ("M. S. Peden & J. Doe").
QString namesInReadingOrder(const QString& list)
{
    static const QRegularExpression between(QStringLiteral("(?<=\\.),\\s*(?:&\\s*)?"));
    QStringList names = list.split(between, Qt::SkipEmptyParts);
    for (QString& name : names) {
        const qsizetype comma = name.indexOf(QStringLiteral(", "));
        if (comma > 0)
            name = name.mid(comma + 2).trimmed() + QLatin1Char(' ') + name.left(comma).trimmed();
    }
    if (names.size() <= 2)
        return names.join(QStringLiteral(" & "));
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(", & ") + last;
}

QString cutLeadTranslators(QString& authorPart)
{
    static const QRegularExpression group(QStringLiteral(",\\s*([^()]+?)\\s*\\(Trans\\.\\)(?=\\.?\\s*\\()"));
    const QRegularExpressionMatch m = group.match(authorPart);
    if (!m.hasMatch())
        return QString();
    authorPart.remove(m.capturedStart(), m.capturedLength());
    return namesInReadingOrder(m.captured(1).trimmed());
}

const QString kReprintOriginal = QStringLiteral("(Original");
const QString kReprinted = QStringLiteral("(Reprinted");
const QString kChapterPrefix = QStringLiteral("chap.");
const QString kTranslatorTag = QStringLiteral("Trans.");

}  // namespace bookentry

BookEntryParser::BookEntryParser(reference::IReferenceRecordPtr super) : super(std::move(super)) {}

reference::IReferenceRecord& BookEntryParser::record() const
{
    if (!super)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *super;
}

void BookEntryParser::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), super); }

void BookEntryParser::parseEntry(const QString& str, const QString& titleStr, bool isFootnote)
{
    QString authorPart;
    QString afterTitle;
    QString website;
    bool gotEditionAlready = false;
    bool hasAuthor = false;
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.locals({{"words(0)", authorPart},
              {"words(1)", afterTitle},
              {"website", website},
              {"gotEditionAlready", gotEditionAlready},
              {"hasAuthor", hasAuthor}});
    kwstring::Main2& s = strings();
    f.run([&] {
        bookentry::Halves words = bookentry::splitInTwo(str, titleStr);
        authorPart = words.before;
        afterTitle = words.after;
        record().setTitle(titleStr);
        FormatterImplementation::spaceEllipsis(authorPart);
        authorPart = s.removeDelimiters(authorPart, kwstring::postFixOnly);
        s.removePrefix2(afterTitle, QStringLiteral("."));

        parseAndRemoveWeb(afterTitle);
        // A reprint note after a retrieval statement was cut off with it.
        website = record().WebSite();
        if (!website.isEmpty()) {
            gotEditionAlready = parseAndRemoveReprint(website);
            if (gotEditionAlready)
                record().setWebSite(website);
        } else {
            gotEditionAlready = parseAndRemoveReprint(afterTitle);
        }

        hasAuthor = !authorPart.isEmpty();
        // What stands before the date as it is written: an entry in a
        // reference work without an author leads with the entry's own word
        // ("Ambiguity. (2003). In *Dictionary* (11th ed.).").
        QString lead = authorPart.left(authorPart.indexOf(QStringLiteral(" (")));
        s.removePostfix2(lead, QStringLiteral("."));
        // The translators a book names after its editors, before the date
        // ("Colchie, T. (Ed.), Peden, M. S. (Trans.). (1992).").
        const QString leadTranslators = bookentry::cutLeadTranslators(authorPart);
        // The author template takes the names (an editors' tag with them)
        // and leaves what follows them; a name in no person's form is kept
        // as it stands.
        const QRegularExpressionMatch date = FormatterImplementation::dateGroup().match(authorPart);
        const QString whole = date.hasMatch() && date.capturedStart() > 0
                                  ? FormatterImplementation::nameKeptWhole(authorPart.left(date.capturedStart()))
                                  : QString();
        if (!whole.isEmpty()) {
            record().setAuthor(whole);
            authorPart = authorPart.mid(date.capturedStart());
        } else {
            record().parseCommon(0, authorPart);
        }
        if (hasAuthor) {
            parseAndRemoveYear(authorPart);
            const bool entryLeads =
                authorPart.trimmed() == QLatin1String("In") && !lead.isEmpty() && !record().PublishDate().isEmpty();
            record().setTranslator(QString());
            parseAndRemoveEditor(authorPart);
            if (entryLeads) {
                record().setAuthor(QString());
                authorPart = lead;
            }
            if (!parseAndRemoveChapterTitleAndTranslator(authorPart))
                parseAndRemoveTitleTranslator(afterTitle);
            if (!leadTranslators.isEmpty())
                record().setTranslator(leadTranslators);
            parseAndRemoveMultiPartWork(afterTitle);
            parseAndRemoveEditionVolumeAndPage(afterTitle, gotEditionAlready);
        } else {
            // The entry begins with its title: the edition group comes
            // before the date.
            parseAndRemoveEditionVolumeAndPage(afterTitle, gotEditionAlready);
            parseAndRemoveYear(afterTitle);
            record().setTranslator(QString());
            record().setSubWork(QString());
            parseAndRemoveEditor(afterTitle);
            parseAndRemoveMultiPartWork(afterTitle);
        }
        parseAndRemovePublisher(afterTitle);
    });
}

void BookEntryParser::parseAndRemoveWeb(QString& str)
{
    QString website;
    QString accessDate;
    Frame f(context(), kModule, "parseAndRemoveWeb", {{"str", str}}, this);
    f.locals({{"website", website}, {"accessDate", accessDate}});
    f.run([&] {
        FormatterImplementation::parseAndRemoveWeb(str, website, accessDate);
        record().setWebSite(website);
        record().setAccessDate(accessDate);
    });
}

bool BookEntryParser::parseAndRemoveReprint(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveReprint", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    bool found = false;
    f.run([&] {
        bookentry::Halves words = bookentry::splitInTwo(str, bookentry::kReprintOriginal);
        if (!words.after.isEmpty()) {
            s.removePostfix2(words.before, QStringLiteral("."));
            str = words.before;
            s.removeAfter(words.after, QStringLiteral(")"));
            // "(Original work published 1900)": the year is the last word.
            if (words.after.isEmpty())
                record().setEditionBook(QString());
            else
                record().setEditionBook(words.after.split(QLatin1Char(' ')).last());
            found = true;
            return;
        }
        words = bookentry::splitInTwo(str, bookentry::kReprinted);
        if (!words.after.isEmpty()) {
            s.removePostfix2(words.before, QStringLiteral("."));
            str = words.before;
            s.removeAfter(words.after, QStringLiteral(")"));
            s.removePrefix2(words.after, QStringLiteral("from"));
            record().setEditionBook(QStringLiteral("Reprinted from ") + words.after);
            found = true;
            return;
        }
        record().setEditionBook(QString());
    });
    return found;
}

void BookEntryParser::parseAndRemoveYear(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveYear", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    f.run([&] {
        // The "(" goes before the group is known to be a date.
        if (s.removePrefix2(str, QStringLiteral("("))) {
            bookentry::Halves words = bookentry::splitInTwo(str, QStringLiteral(")"));
            if (FormatterImplementation::isPossibleBookDate(words.before, record().isYear(words.before))) {
                record().setPublishDate(FormatterImplementation::storedDate(words.before));
                s.removePrefix2(words.after, QStringLiteral("."));
                str = words.after;
                return;
            }
        }
        record().setPublishDate(QString());
    });
}

void BookEntryParser::parseAndRemoveEditor(QString& str)
{
    QString editorText;
    Frame f(context(), kModule, "parseAndRemoveEditor", {{"str", str}}, this);
    f.locals({{"editorText", editorText}});
    kwstring::Main2& s = strings();
    f.run([&] {
        // "In" with nothing after it: a chapter or an entry in a book that
        // names no editors ("Title. In *Proceedings* (pp. 1-9).").
        if (str == QLatin1String("In") || str.endsWith(QLatin1String(" In"))) {
            str.chop(2);
            str = str.trimmed();
            s.removePostfix2(str, QStringLiteral("."));
            record().setCompilerOrEditor(QString());
            return;
        }
        bookentry::Halves words = bookentry::splitInTwo(str, QStringLiteral("In "));
        s.removePostfix2(words.before, QStringLiteral("."));
        str = words.before;
        // What follows "In " is editor text only; it never returns to `str`.
        editorText = words.after;
        if (editorText.isEmpty()) {
            record().setCompilerOrEditor(QString());
            return;
        }
        const struct {
            const char* tag;
            bool isEditor;
        } tags[] = {{"Ed.", true}, {"Eds.", true}, {"Comp.", false}, {"Comps.", false}};
        for (const auto& t : tags) {
            if (parseEditorTag(editorText, QString::fromLatin1(t.tag), t.isEditor))
                return;
        }
        // Translators alone ("In H. Bronn (Trans.), Title"): the book
        // names no editors.
        if (const qsizetype at = editorText.indexOf(QStringLiteral("(Trans.)")); at > 0) {
            record().setTranslator(editorText.left(at).trimmed());
            record().setCompilerOrEditor(QString());
            return;
        }
        // Without a tag the editors keep the value they had, unless the
        // text ends in "(Series Ed.)".
        parseSeriesVolumeEditor(editorText);
    });
}

bool BookEntryParser::parseEditorTag(QString& str, const QString& tag, bool isEditorTag)
{
    QString editorStr;
    Frame f(context(), kModule, "parseEditorTag", {{"str", str}, {"tag", tag}, {"isEditorTag", isEditorTag}}, this);
    f.locals({{"editorStr", editorStr}});
    kwstring::Main2& s = strings();
    bool found = false;
    f.run([&] {
        const QString fullTag = QLatin1Char('(') + tag;
        if (!str.contains(fullTag))
            return;
        found = true;
        record().setIsEditor(isEditorTag);
        editorStr = str;
        s.removeAfterForwards(editorStr, fullTag);
        s.removeBefore(str, fullTag);
        s.removePrefix2(str, QStringLiteral("&"));
        // "(Ed. & Trans.)": the editors translated the work.
        if (s.removePrefix2(str, bookentry::kTranslatorTag))
            record().setTranslator(editorStr);
        // "(Eds.), & G. Doe & J. Roe (Trans.)": the book's translators
        // after its editors.
        static const QRegularExpression translators(QStringLiteral("^\\)?,?\\s*(?:&\\s*)?([^()]+?)\\s*\\(Trans\\.\\)"));
        if (const QRegularExpressionMatch m = translators.match(str); m.hasMatch())
            record().setTranslator(m.captured(1));
        record().setCompilerOrEditor(editorStr);
    });
    return found;
}

void BookEntryParser::parseSeriesVolumeEditor(QString& str)
{
    Frame f(context(), kModule, "parseSeriesVolumeEditor", {{"str", str}}, this);
    f.run([&] {
        if (strings().removePostfix2(str, QStringLiteral("(Series Ed.)"))) {
            record().setIsEditor(true);
            record().setCompilerOrEditor(str);
        }
    });
}

bool BookEntryParser::parseAndRemoveChapterTitleAndTranslator(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveChapterTitleAndTranslator", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    bool hasText = false;
    f.run([&] {
        if (str.isEmpty()) {
            record().setTranslator(QString());
            record().setSubWork(QString());
            return;
        }
        hasText = true;
        // "Sleep in Rome (C. Poe, Trans.)": the chapter's own translators.
        if (str.contains(bookentry::kTranslatorTag)) {
            s.removeAfter(str, bookentry::kTranslatorTag);
            s.removePostfix2(str, QStringLiteral(","));
            const qsizetype open = str.lastIndexOf(QLatin1Char('('));
            if (open >= 0) {
                record().setTranslator(bookentry::withoutLeadingSpaces(str.mid(open + 1)));
                record().setSubWork(bookentry::withoutTrailingSpaces(str.left(open)));
                return;
            }
        }
        record().setSubWork(str);
    });
    return hasText;
}

void BookEntryParser::parseAndRemoveTitleTranslator(QString& str)
{
    QString possibleTranslator;
    Frame f(context(), kModule, "parseAndRemoveTitleTranslator", {{"str", str}}, this);
    f.locals({{"possibleTranslator", possibleTranslator}});
    kwstring::Main2& s = strings();
    f.run([&] {
        if (!str.startsWith(QLatin1Char('('))) {
            record().setTranslator(QString());
            return;
        }
        possibleTranslator = str.mid(1);
        s.removeAfterForwards(possibleTranslator, QStringLiteral(")"));
        if (const auto editors = bookentry::editorGroup(possibleTranslator)) {
            setEditorGroup(*editors);
            s.removeBefore(str, QStringLiteral(")"));
            s.removePrefix2(str, QStringLiteral("."));
            return;
        }
        if (!possibleTranslator.contains(bookentry::kTranslatorTag)) {
            record().setTranslator(QString());
            return;
        }
        s.removeAfter(possibleTranslator, bookentry::kTranslatorTag);
        s.removePostfix2(possibleTranslator, QStringLiteral(","));
        // The book's editors before its translators in the one group
        // ("R. Bringhurst, Ed.; H. Hadeler, Trans.").
        const qsizetype semicolon = possibleTranslator.lastIndexOf(QStringLiteral("; "));
        if (semicolon > 0) {
            QString editors = possibleTranslator.left(semicolon);
            if (s.removePostfix2(editors, QStringLiteral("Eds.")) || s.removePostfix2(editors, QStringLiteral("Ed."))) {
                s.removePostfix2(editors, QStringLiteral(","));
                record().setIsEditor(true);
                record().setCompilerOrEditor(editors.trimmed());
                possibleTranslator = possibleTranslator.mid(semicolon + 2);
            }
        }
        record().setTranslator(possibleTranslator);
        s.removeBefore(str, QStringLiteral(")"));
        s.removePrefix2(str, QStringLiteral("."));
    });
}

void BookEntryParser::setEditorGroup(const bookentry::EditorGroup& editors)
{
    record().setIsEditor(editors.isEditor);
    record().setCompilerOrEditor(editors.names);
    record().setTranslator(editors.translated ? editors.names : QString());
}

void BookEntryParser::parseAndRemoveMultiPartWork(QString& str)
{
    qint32 index = 0;
    Frame f(context(), kModule, "parseAndRemoveMultiPartWork", {{"str", str}}, this);
    f.locals({{"index", index}});
    kwstring::Main2& s = strings();
    f.run([&] {
        record().setIsMultiVol(true);
        if (!s.removePrefix2(str, QStringLiteral(":"))) {
            record().setMultiPartWork(QString());
            return;
        }
        const bookentry::Halves words = bookentry::splitInTwo(str, QStringLiteral(" ("));
        if (!words.after.isEmpty()) {
            record().setMultiPartWork(words.before);
            str = QLatin1Char('(') + words.after;
            return;
        }
        // "Vol. 2. The middle ages. New York: Norton.": up to the third
        // period, or the whole text.
        index = qint32(str.size());
        qsizetype from = 0;
        for (int n = 0; n < 3; ++n) {
            const qsizetype at = str.indexOf(QLatin1Char('.'), from);
            if (at < 0) {
                index = qint32(str.size());
                break;
            }
            index = qint32(at + 1);
            from = at + 1;
        }
        QString multiPartStr = str.left(index);
        s.removePostfix2(multiPartStr, QStringLiteral("."));
        record().setMultiPartWork(multiPartStr);
        str = bookentry::withoutLeadingSpaces(str.mid(index));
    });
}

void BookEntryParser::parseAndRemoveEditionVolumeAndPage(QString& str, bool gotEditionAlready)
{
    QString oldStr = str;
    QString content;
    Frame f(context(), kModule, "parseAndRemoveEditionVolumeAndPage",
            {{"str", str}, {"gotEditionAlready", gotEditionAlready}}, this);
    f.locals({{"oldStr", oldStr}, {"content", content}});
    kwstring::Main2& s = strings();
    f.run([&] {
        const auto restore = [&] {
            if (!gotEditionAlready)
                record().setEditionBook(QString());
            record().setPage(QString());
            str = oldStr;
        };
        str = bookentry::withoutLeadingSpaces(str);
        if (!s.removePrefix2(str, QStringLiteral("("))) {
            restore();
            return;
        }
        const bookentry::Halves words = bookentry::splitInTwo(str, QStringLiteral(")"));
        content = words.before;
        // A date group is the year step's.
        if (FormatterImplementation::isPossibleBookDate(content, record().isYear(content))) {
            restore();
            return;
        }
        str = s.removeDelimiters(words.after, kwstring::prefixOnly);
        // "(2nd ed.; F. N. Robinson, Ed.)": the editors after the edition.
        if (const qsizetype semicolon = content.lastIndexOf(QStringLiteral("; ")); semicolon > 0) {
            if (const auto editors = bookentry::editorGroup(content.mid(semicolon + 2))) {
                setEditorGroup(*editors);
                content.truncate(semicolon);
            }
        }
        parseAndRemovePage(content);
        parseAndRemoveVolume(content);
        if (!gotEditionAlready)
            record().setEditionBook(content);
    });
}

void BookEntryParser::parseAndRemovePage(QString& str)
{
    Frame f(context(), kModule, "parseAndRemovePage", {{"str", str}}, this);
    f.run([&] {
        // "pp." before "p.", and "chap." before "p." (which it ends with).
        for (const char* prefix : {"pp.", "chap.", "p."}) {
            if (parseAndRemovePageImpl(str, QString::fromLatin1(prefix)))
                return;
        }
        record().setPage(QString());
    });
}

bool BookEntryParser::parseAndRemovePageImpl(QString& str, const QString& prefix)
{
    Frame f(context(), kModule, "parseAndRemovePageImpl", {{"str", str}, {"prefix", prefix}}, this);
    bool found = false;
    f.run([&] {
        bookentry::Halves words = bookentry::splitInTwo(str, prefix);
        if (words.after.isEmpty())
            return;
        // A range pasted with its en dash is held as the form holds one.
        const QString pages = styles::hyphenatedPages(words.after);
        if (prefix == bookentry::kChapterPrefix)
            record().setPage(bookentry::kChapterPrefix + QLatin1Char(' ') + pages);
        else
            record().setPage(pages);
        strings().removePostfix2(words.before, QStringLiteral(","));
        str = words.before;
        found = true;
    });
    return found;
}

void BookEntryParser::parseAndRemoveVolume(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveVolume", {{"str", str}}, this);
    f.run([&] {
        QString tag = QStringLiteral("Vol.");
        bookentry::Halves words = bookentry::splitInTwo(str, tag);
        if (words.after.isEmpty()) {
            tag = QStringLiteral("Vols.");
            words = bookentry::splitInTwo(str, tag);
        }
        if (words.after.isEmpty())
            return;
        // A range pasted with its en dash ("Vols. 1–3") is held as the form
        // holds one.
        record().setMultiPartWork(tag + QLatin1Char(' ') + styles::hyphenatedPages(words.after));
        strings().removePostfix2(words.before, QStringLiteral(","));
        str = words.before;
    });
}

void BookEntryParser::parseAndRemovePublisher(QString& str)
{
    Frame f(context(), kModule, "parseAndRemovePublisher", {{"str", str}}, this);
    f.run([&] {
        // The entry's final period, unless it ends a short form of the
        // publisher's name ("W. W. Norton & Co."). A single letter there is
        // no initial, since a name ends in its family name: it is a short
        // form the record reads without its period ("U of Toronto P").
        QString bare = str;
        strings().removePostfix2(bare, QStringLiteral("."));
        const QString last = FormatterImplementation::lastWord(bare);
        if (last.size() == 1 || !FormatterImplementation::isAbbreviation(last))
            str = bare;
        else
            str = str.trimmed();
        const bookentry::Halves words = bookentry::splitInTwo(str, QStringLiteral(":"));
        if (!words.after.isEmpty()) {
            record().setPlace(words.before);
            record().setPublisher(words.after);
        } else if (styles::isPlaceOfPublication(bare) ||
                   styles::isLonePlaceOfPublication(bare, record().PublishDate())) {
            // A place alone ("London.", "New Haven, Conn.", "Firenze." in a
            // book of 1549): the work names no publisher. The table of towns
            // and the year tell it from a publisher's name alone ("Harvard
            // Business School Press.").
            record().setPlace(bare);
            record().setPublisher(QString());
        } else {
            record().setPlace(QString());
            record().setPublisher(str);
        }
        str = QString();
    });
}

}  // namespace quillo::apa
