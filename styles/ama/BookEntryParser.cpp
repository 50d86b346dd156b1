#include "styles/ama/BookEntryParser.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/NameList.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/interface/EntrySentences.h"
#include "styles/interface/Places.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace quillo::ama {

namespace {

// The parse steps are the book class's own procedures.
const Module kModule("Book");

kwstring::Main2& parserStrings() { return kwstring::instanceFor(context()); }

// Piece i (0 or 1) of a split into two.
QString pieceOf(const StringArray& pieces, int i) { return pieces(pieces.lBound() + i); }

// `text` without the spaces (code 32 alone) at its start.
QString withoutLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// `text` less its trailing delimiters: the blanks at its end with at most
// one period or comma among them.
QString withoutTrailingDelimiters(const QString& text)
{
    return parserStrings().removeDelimiters(text, kwstring::postFixOnly);
}

// The tags after a series editor's comma, or after the editors' comma of a
// book they lead.
bool isSeriesEditorTag(const QString& tag)
{
    for (const char* t : {"ed.", "eds.", "comp.", "comps."})
        if (tag == QLatin1String(t))
            return true;
    return false;
}

// The translators of a sentence ending in ", trans" at the head of `text`
// ("Strachey J, trans. New York, NY: Norton"), surname first, and `text`
// without that sentence; "" and `text` as it is without one.
QString takeTranslators(QString& text)
{
    const qsizetype end = styles::firstEntryPeriod(text);
    const QString sentence = (end < 0 ? text : text.left(end)).trimmed();
    const QString tag = QStringLiteral(", trans");
    if (!sentence.endsWith(tag) || sentence.size() == tag.size())
        return QString();
    text = end < 0 ? QString() : withoutLeadingSpaces(text.mid(end + 1));
    return amaNamesSurnameFirst(sentence.left(sentence.size() - tag.size()).trimmed());
}

// The editors of a sentence ending in ", ed" or ", eds" at the head of
// `text`, as AMA names a book's editors after its title when an author leads
// it ("Wells S, Taylor G, eds. Oxford, England: Clarendon"), surname first,
// and `text` without that sentence; "and trans" after the tag says that the
// editors translated too ("Strachey J, ed and trans."). "" and `text` as it
// is without one.
QString takeEditors(QString& text, bool& translated)
{
    static const QRegularExpression tag(QStringLiteral(",\\s*eds?\\.?(\\s+and\\s+trans)?$"));
    const qsizetype end = styles::firstEntryPeriod(text);
    const QString sentence = (end < 0 ? text : text.left(end)).trimmed();
    const QRegularExpressionMatch m = tag.match(sentence);
    if (!m.hasMatch() || m.capturedStart() == 0)
        return QString();
    translated = m.hasCaptured(1);
    text = end < 0 ? QString() : withoutLeadingSpaces(text.mid(end + 1));
    return amaNamesSurnameFirst(sentence.left(m.capturedStart()).trimmed());
}

}  // namespace

BookEntryParser::BookEntryParser(reference::IReferenceRecordPtr superClass, QString seriesTitle)
    : super(std::move(superClass)), mSeriesTitle(std::move(seriesTitle))
{
}

reference::IReferenceRecord& BookEntryParser::record() const
{
    if (!super)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *super;
}

void BookEntryParser::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] { parseAndRemoveAuthorEditorAndTitle(str, titleStr); });
    f.run([&] { FormatterImplementation::parseAndRemoveWeb(record(), str); });
    f.run([&] { parseAndRemoveMultiVol(str); });
    QString original;
    f.run([&] { original = takeOriginalPublication(str); });
    f.run([&] { parseAndRemoveYearAndPage(str); });
    f.run([&] { parseAndRemoveEdition(str); });
    f.run([&] { parseAndRemovePublisher(str); });
    // The original's year goes where the book keeps a reprint statement,
    // beside the edition; a book with an edition statement keeps it in its
    // notes.
    f.run([&] {
        if (original.isEmpty())
            return;
        if (record().EditionBook().isEmpty())
            record().setEditionBook(original);
        else
            record().setNotes(original);
    });
}

QString BookEntryParser::takeOriginalPublication(QString& str)
{
    return trap(context(), kModule, "takeOriginalPublication", {{"str", str}}, this, [&] {
        // A reprint's note after the year: "Dover; 1950. (Originally
        // published 1890)". Left in place it would hide the year and end up
        // in the publisher.
        static const QRegularExpression note(QStringLiteral("\\s*\\((Originally published [^()]*[0-9]{4})\\)\\.?\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = note.match(str);
        if (!m.hasMatch())
            return QString();
        const QString statement = m.captured(1);
        str = str.left(m.capturedStart());
        return statement;
    });
}

void BookEntryParser::parseAndRemoveAuthorEditorAndTitle(QString& str, QString& titleStr)
{
    trap(context(), kModule, "parseAndRemoveAuthorEditorAndTitle", {{"str", str}, {"titleStr", titleStr}}, this, [&] {
        auto& s = parserStrings();
        record().setTitle(titleStr);
        const StringArray atTitle = s.parseString(str, titleStr, 2);
        QString before = pieceOf(atTitle, 0);
        QString after = pieceOf(atTitle, 1);
        s.removePrefix2(after, QStringLiteral("."));
        str = after;
        const StringArray atIn = s.parseString(before, QStringLiteral("In:"), 2);
        QString authors = pieceOf(atIn, 0);
        QString editors = pieceOf(atIn, 1);
        // A book led by its editors ("Eid M, Larsen RJ, eds. Title."): no
        // author, and the editors as a chapter's are read.
        // A list cut short ("Berry JD, Batty M, Bringhurst R, et al., eds.")
        // is still one sentence: the period of "et al." ends none.
        const QString lead = authors.trimmed();
        QString leadSentence = lead;
        leadSentence.replace(QStringLiteral("et al.,"), QStringLiteral("et al,"));
        const bool oneSentence = styles::firstEntryPeriod(leadSentence) == leadSentence.size() - 1;
        if (editors.isEmpty() && oneSentence && lead.contains(u',') &&
            isSeriesEditorTag(lead.mid(lead.lastIndexOf(u',') + 1).trimmed())) {
            std::swap(authors, editors);
            authors.clear();
        }
        // The translators of a book, after its title as AMA puts them, or
        // before it, where the author part ends in them.
        mLeadingTranslators.clear();
        // Before "In:", a lone sentence that names no one is a chapter's or
        // an entry's title without an author ("Ambiguity. In: ...").
        QString chapter = authors.trimmed();
        s.removePostfix2(chapter, QStringLiteral("."));
        if (before.contains(QStringLiteral("In:")) && !chapter.isEmpty() && styles::firstEntryPeriod(chapter) < 0 &&
            withAmaAuthorList(chapter) == chapter) {
            QString none;
            record().parseCommon(0, none);
            record().setSubWork(chapter);
        } else {
            parseAndRemoveAuthorAndChapter(authors);
        }
        parseAndRemoveEditor(editors);
        // The editors in parentheses may stand before the translators or
        // after them ("Title. (Lonitz H, ed.). Walker N, trans.").
        takeEditorGroup(str);
        // The editors and the translators of a book with an author, after
        // its title in either order ("Title. Wells S, ed. Grossman E, trans.").
        QString translators = takeTranslators(str);
        bool translated = false;
        if (const QString named = editors.isEmpty() ? takeEditors(str, translated) : QString(); !named.isEmpty()) {
            record().setIsEditor(true);
            record().setCompilerOrEditor(named);
            if (translated)
                translators = named;
            else if (translators.isEmpty())
                translators = takeTranslators(str);
        }
        if (translators.isEmpty())
            translators = mLeadingTranslators;
        if (!translators.isEmpty())
            record().setTranslator(translators);
    });
}

void BookEntryParser::takeEditorGroup(QString& str)
{
    trap(context(), kModule, "takeEditorGroup", {{"str", str}}, this, [&] {
        // The book's editors in parentheses after its title, its
        // translators or its edition ("Title. (Marsh J, Ortiz P, eds).",
        // "2nd ed. (Robinson FN, ed.)."): the names go to the editors and
        // the group leaves the facts.
        static const QRegularExpression group(QStringLiteral("(?:^|\\s)\\(([^()]+), (eds?|comps?)\\.?\\)\\.?"));
        const QRegularExpressionMatch m = group.match(str);
        if (!m.hasMatch())
            return;
        record().setIsEditor(m.captured(2).startsWith(u'e'));
        record().setCompilerOrEditor(amaNamesSurnameFirst(m.captured(1).trimmed()));
        str = (str.left(m.capturedStart()) + QLatin1Char(' ') + str.mid(m.capturedEnd())).trimmed();
    });
}

void BookEntryParser::parseAndRemoveAuthorAndChapter(QString& str)
{
    trap(context(), kModule, "parseAndRemoveAuthorAndChapter", {{"str", str}}, this, [&] {
        // A text that is only "." keeps it.
        parserStrings().removePostfix2(str, QStringLiteral("."));
        // The translators the style writes between the authors and the
        // title ("Freud S. Strachey J, trans.").
        const qsizetype last = styles::lastEntryPeriod(str);
        if (last > 0) {
            QString tail = str.mid(last + 1);
            const QString translators = takeTranslators(tail);
            if (!translators.isEmpty() && tail.isEmpty()) {
                mLeadingTranslators = translators;
                str.truncate(last);
            }
        }
        // The AMA names end at their period; what follows is the chapter's
        // title, one word or more ("Smith J. Introduction").
        QString rest = str;
        const QString authors = takeAmaAuthorList(rest);
        if (!authors.isEmpty()) {
            QString names = authors;
            record().parseCommon(0, names);
            str = rest;
        } else {
            str = withAmaAuthorList(str);
            // A lone sentence of names that AMA's initials do not follow is
            // a body's (AMA 10, 3.6.1 and 3.6.3): it is handed on with the
            // period that closed it, so that the author template reads the
            // entry's form and keeps the body whole.
            const QStringList words = str.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const bool noInitials =
                std::none_of(words.begin(), words.end(), [](const QString& word) { return word == word.toUpper(); });
            if (words.size() > 1 && noInitials && !str.contains(QLatin1Char(',')) && styles::firstEntryPeriod(str) < 0)
                str += QLatin1Char('.');
            record().parseCommon(0, str);
        }
        record().setSubWork(str);
    });
}

void BookEntryParser::parseAndRemoveEditor(QString& str)
{
    trap(context(), kModule, "parseAndRemoveEditor", {{"str", str}}, this, [&] {
        auto& s = parserStrings();
        record().setIsEditor(true);
        // A chapter's book names its translators after its editors and a
        // semicolon ("In: Cavallo G, Chartier R, eds; Cochrane LG, trans.").
        QString translators;
        const qsizetype semicolon = str.lastIndexOf(QStringLiteral("; "));
        if (semicolon > 0) {
            QString tail = str.mid(semicolon + 2).trimmed();
            translators = takeTranslators(tail);
            if (!translators.isEmpty() && tail.isEmpty())
                str = str.left(semicolon) + QLatin1Char('.');
            else
                translators.clear();
        }
        const auto keepTranslators = qScopeGuard([&] {
            if (!translators.isEmpty())
                record().setTranslator(translators);
        });
        // Both cuts are tried, the second on what the first left.
        const bool ed = s.removeAfter(str, QStringLiteral("ed."), true);
        const bool eds = s.removeAfter(str, QStringLiteral("eds."), true);
        if (ed || eds) {
            parseEmbeddedEditorTranslator(str);
            return;
        }
        const bool comp = s.removeAfter(str, QStringLiteral("comp."), true);
        const bool comps = s.removeAfter(str, QStringLiteral("comps."), true);
        if (comp || comps) {
            record().setIsEditor(false);
            parseEmbeddedEditorTranslator(str);
            return;
        }
        if (s.removeAfter(str, QStringLiteral("trans."), true)) {
            s.removePostfix2(str, QStringLiteral(","));
            record().setTranslator(amaNamesSurnameFirst(str.trimmed()));
            record().setCompilerOrEditor(QString());
            return;
        }
        record().setCompilerOrEditor(QString());
        record().setTranslator(QString());
    });
}

void BookEntryParser::parseEmbeddedEditorTranslator(QString& str)
{
    trap(context(), kModule, "parseEmbeddedEditorTranslator", {{"str", str}}, this, [&] {
        auto& s = parserStrings();
        // "Jones K, trans-ed.": the editors translated too.
        const bool translated = s.removeAfter(str, QStringLiteral("trans-"), true);
        s.removePostfix2(str, QStringLiteral(","));
        str = amaNamesSurnameFirst(str.trimmed());
        record().setCompilerOrEditor(str);
        record().setTranslator(translated ? str : QString());
    });
}

void BookEntryParser::parseAndRemoveMultiVol(QString& str)
{
    trap(context(), kModule, "parseAndRemoveMultiVol", {{"str", str}}, this, [&] {
        auto& s = parserStrings();
        record().setIsMultiVol(true);
        // "Vol 2", "Vols 1-3", "Volume 2", up to the first period.
        // The period of "Vol." itself ends nothing ("Vol. 3. New York").
        if (s.startsWith(str, QStringLiteral("Vol"))) {
            static const QRegularExpression volumeLabel(QStringLiteral("^Vol(ume)?s?\\.?"));
            const qsizetype at = str.indexOf(u'.', qMax(volumeLabel.match(str).capturedEnd(), qsizetype(0)));
            // "Vol. 3" is kept as "Vol 3" is: the multi-part template reads both.
            QString volume = (at < 0 ? str : str.left(at)).trimmed();
            volume.replace(volumeLabel, volumeLabel.match(volume).captured(0).remove(u'.'));
            record().setMultiPartWork(volume);
            str = at < 0 ? QString() : withoutLeadingSpaces(str.mid(at + 1));
            return;
        }
        if (mSeriesTitle.isEmpty()) {
            record().setMultiPartWork(QString());
            return;
        }
        record().setIsMultiVol(false);
        qint32 index = qint32(str.lastIndexOf(mSeriesTitle, -1, Qt::CaseSensitive)) + 1;
        if (index == 0) {
            record().setMultiPartWork(QString());
            return;
        }
        const qint32 tagComma = getEditorTagIndex(str, index);
        if (tagComma == 0) {
            record().setMultiPartWork(withoutTrailingDelimiters(str.mid(index - 1)));
            str = withoutTrailingDelimiters(str.left(index - 1));
            return;
        }
        // The series' editor stands before it: the series part opens after
        // the period before the editor's names.
        const qint32 period = qint32(str.lastIndexOf(QLatin1Char('.'), tagComma - 1)) + 1;
        if (period == 0) {
            // No period before the editor (the series and its editor follow
            // the title directly): the whole text is the series part, kept in
            // the multi-part field for the user to correct.
            record().setMultiPartWork(withoutTrailingDelimiters(str));
            str.clear();
            return;
        }
        record().setMultiPartWork(withoutTrailingDelimiters(str.mid(period)));
        str = str.left(period - 1);
    });
}

qint32 BookEntryParser::getEditorTagIndex(const QString& str, qint32& index)
{
    return trap(context(), kModule, "getEditorTagIndex", {{"str", str}, {"index", index}}, this, [&]() -> qint32 {
        const QString leftSide = str.left(qMax(index - 1, 0));
        const qint32 commaIndex = qint32(leftSide.lastIndexOf(QLatin1Char(','))) + 1;
        if (commaIndex == 0)
            return 0;
        QString possibleTag = leftSide.mid(commaIndex);
        while (possibleTag.startsWith(QLatin1Char(' ')))
            possibleTag.remove(0, 1);
        while (possibleTag.endsWith(QLatin1Char(' ')))
            possibleTag.chop(1);
        return isSeriesEditorTag(possibleTag) ? commaIndex : 0;
    });
}

void BookEntryParser::parseAndRemoveYearAndPage(QString& str)
{
    trap(context(), kModule, "parseAndRemoveYearAndPage", {{"str", str}}, this, [&] {
        auto& s = parserStrings();
        record().setPublishDate(QString());
        record().setPage(QString());
        const qsizetype semicolon = str.lastIndexOf(QLatin1Char(';'));
        if (semicolon < 0) {
            const qsizetype colon = str.lastIndexOf(QLatin1Char(':'));
            if (colon < 0)
                return;
            const QString possiblePage = withoutTrailingDelimiters(withoutLeadingSpaces(str.mid(colon + 1)));
            if (record().isPage(possiblePage)) {
                record().setPage(possiblePage);
                str = withoutTrailingDelimiters(str.left(colon));
            }
            return;
        }
        const QString before = str.left(semicolon);
        QString after = str.mid(semicolon + 1);
        if (after.startsWith(QLatin1Char(' ')))
            s.removePrefix2(after, QStringLiteral(" "));
        s.removePostfix2(after, QStringLiteral("."));
        const StringArray atColon = s.parseString(after, QStringLiteral(":"), 2);
        const QString year = pieceOf(atColon, 0);
        // "n.d." where the year stands says there is none: the date stays
        // empty, never the publisher's.
        const QString trimmed = year.trimmed();
        const bool noDate = trimmed == QLatin1String("n.d") || trimmed == QLatin1String("n.d.");
        // Not a year: the semicolon part stays for the steps after.
        if (!noDate && !record().isYear(year))
            return;
        record().setPublishDate(noDate ? QString() : year);
        record().setPage(pieceOf(atColon, 1));
        str = before;
    });
}

void BookEntryParser::parseAndRemoveEdition(QString& str)
{
    trap(context(), kModule, "parseAndRemoveEdition", {{"str", str}}, this, [&] {
        const QString tag = QStringLiteral("ed.");
        // Only a tag that is a word of its own: "2nd ed.", "Rev ed.", never
        // the "ed." inside "Med." (a publisher's name would be lost).
        qsizetype index = str.indexOf(tag);
        while (index > 0 && str.at(index - 1).unicode() > 32)
            index = str.indexOf(tag, index + 1);
        if (index < 0) {
            record().setEditionBook(QString());
            return;
        }
        record().setEditionBook(str.left(index + tag.size()));
        str = withoutLeadingSpaces(str.mid(index + tag.size()));
    });
}

void BookEntryParser::parseAndRemovePublisher(QString& str)
{
    trap(context(), kModule, "parseAndRemovePublisher", {{"str", str}}, this, [&] {
        auto& s = parserStrings();
        record().setPublisher(QString());
        record().setPlace(QString());
        // The place ends at the first colon: a publisher's name may hold one
        // ("Greenwich House: Distributed by Crown").
        qsizetype colon = str.indexOf(QLatin1Char(':'));
        if (colon >= 0 && s.endsWith(str.left(colon), QStringLiteral(" In")))
            colon = str.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) {
            // One of the two alone before the year: a book without a place,
            // as newer catalogues write it ("Harari YN. Sapiens. Harper;
            // 2015."), or one without a publisher ("Dodgson CL. Symbolic
            // Logic. Oxford; 1896."): the name and the year decide (Places.h).
            const QString alone = s.removeDelimiters(str).trimmed();
            if (alone.isEmpty())
                return;
            if (styles::isLonePlaceOfPublication(str.trimmed(), record().PublishDate()))
                record().setPlace(alone);
            else
                record().setPublisher(alone);
            return;
        }
        const QString place = str.left(colon);
        QString publisher = str.mid(colon + 1);
        // Nothing after the colon, or the colon of "In:".
        if (publisher.isEmpty() || s.endsWith(place, QStringLiteral(" In")))
            return;
        if (publisher.startsWith(QLatin1Char(' ')))
            s.removePrefix2(publisher, QStringLiteral(" "));
        record().setPublisher(publisher);
        record().setPlace(place);
    });
}

void BookEntryParser::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), super);
    d(QStringLiteral("mSeriesTitle"), mSeriesTitle);
}

}  // namespace quillo::ama
