#include "styles/apa/Book.h"

#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/interfaces/RepublishedYears.h"
#include "services/string/Main2.h"
#include "styles/apa/BookEntryParser.h"
#include "styles/apa/Library.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/References.h"
#include "styles/apa/Retrieval.h"
#include "styles/interface/EntrySentences.h"
#include "styles/interface/PageRange.h"
#include "styles/interface/Places.h"
#include "styles/interface/QuotedTitles.h"
#include "styles/interface/TemplateRows.h"

#include <QRegularExpression>
#include <vector>

#include <QRegularExpression>

namespace quillo::apa {

namespace {

const Module kModule("Book");

// The whole-reference items, as Book.h lists them.
enum ApaBookItem : int {
    kBookAuthorItem = 0,
    kBookYearItem = 1,
    kBookChapterItem = 2,
    kBookChapterTranslatorItem = 3,
    kBookEditorItem = 4,
    kBookTitleItem = 5,
    kBookTranslatorItem = 6,
    kBookVolumeTitleItem = 7,
    kBookEditionItem = 8,
    kBookVolumeItem = 9,
    kBookPageItem = 10,
    kBookPublisherItem = 11,
    kBookWebItem = 12,
    kBookReprintItem = 13,
};

constexpr qint16 kBookMultiVolTemplate = reference::kMultiVolTemplateCode;

QString bookSource() { return QString::fromLatin1(kLibraryName); }

// The book's template, as data: one row per item, read as "first", then
// the entry before each later item (index + 1 to 13), then "closing".
// Translators, edition, volume and pages are parenthesised groups the item
// before them opens and the group's own entries close.
const std::vector<styles::ItemRows>& bookRows()
{
    static const std::vector<styles::ItemRows> table = {
        {0,
         true,
         QString(),
         {"", ". ", ". ", ". (", ". In ", ". ", ". (", ": ", ". (", ". (", ". (", ". ", ". ", ". (", "."}},
        {1,
         false,
         QString(),
         {"", ". ", ". (", ". In ", ". ", ". (", ": ", ". (", ". (", ". (", ". ", ". ", ". (", "."}},
        {2, false, QString(), {"", " (", ". In ", ". In ", ". (", ": ", ". (", ". (", ". (", ". ", ". ", ". (", "."}},
        {3,
         false,
         QString(),
         {"(", ", Trans.). In ", ", Trans.). In ", "). (", ", Trans.): ", ", Trans.). (", ", Trans.). (",
          ", Trans.). (", ", Trans.). ", ", Trans.). ", ", Trans.). ", ", Trans.)."}},
        {4, false, QString(), {"In ", ", ", ", (", ": ", ". (", ". (", ". (", ". ", ". ", ". (", "."}},
        {5, true, QString(), {"", " (", ": ", " (", " (", " (", ". ", ". ", ". (", "."}},
        {6, false, QString(), {"(", "): ", "). (", "). (", "). (", "). ", "). ", "). (", ")."}},
        {7, true, QString(), {"", " (", " (", " (", ". ", ". ", " (", "."}},
        {8, false, QString(), {"(", ", ", ", ", "). ", "). ", "). ", ")."}},
        {9, false, QString(), {"(", ", ", "). ", "). ", "). ", ")."}},
        {10, false, QString(), {"(", "). ", "). ", "). ", ")."}},
        {11, false, QString(), {"", ". ", ". (", "."}},
        {12, false, QString(), {"", " (", ""}},
        // "(Original work published 1890)" ends the entry with no period.
        {13, true, QString(), {"(", ")"}},
    };
    return table;
}

}  // namespace

Book::Book() : mBracketTemplate{QStringLiteral("("), QString(), QStringLiteral(")")} {}

Book::~Book() { mSuper.reset(); }

reference::IReferenceRecord& Book::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(bookSource());
    return *mSuper;
}

void Book::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Book::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(bookSource()));
        // A book's access date is not written: its statement reads
        // "Retrieved from ...".
        settings->setAccessDateFormat(QString());
        // A book of nothing but "(n.d.)." renders as nothing.
        reference::ModelResetOptions whole;
        whole.maxElementIndex = kBookReprintItem;
        whole.blankBibliography = QStringLiteral("(n.d.).");
        styles::declare(settings->outputTemplate(), whole, bookRows(), bookSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), QString(), false);
    });
}

bool Book::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString Book::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

void Book::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             // The parser works on its own copies: the caller's texts stay.
             BookEntryParser parser(mSuper);
             // APA quotes no chapter title: one pasted between marks is read bare.
             parser.parseEntry(styles::withUnquotedTitles(str), titleStr, isFootnote);
         });
}

// ---- Rendering ----------------------------------------------------------

bool Book::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                 QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = bookSource();
    QString author;
    bool noAuthor = false;
    f.run([&] { author = super().authorStr(isFootnote, false); });
    f.run([&] { noAuthor = author.isEmpty() && !super().title().isEmpty(); });
    // An entry in a reference work without an author leads with the entry's
    // word, and the work follows "In" ("Serif. (2000). In *The American
    // Heritage dictionary* (4th ed.).").
    QString entryWord;
    f.run([&] {
        if (noAuthor && !isFootnote && super().CompilerOrEditor().isEmpty())
            entryWord = super().subWorkStr(false);
    });
    f.run([&] {
        reference::IFormattedString& first = styles::formattedItem(formattedItems, kBookAuthorItem, src);
        if (!entryWord.isEmpty()) {
            first.add(entryWord);
        } else if (noAuthor) {
            // The title leads, always in its reference-list form, with the
            // edition after it.
            super().titleStr(false, &first);
            const QString edition = super().EditionBook();
            if (!edition.isEmpty())
                first.add(QStringLiteral(" (") + edition + QStringLiteral(")"));
        } else if (!author.isEmpty()) {
            first.add(author);
        }
    });
    // The editors, translators, chapter and multi-part work feed several
    // items: each is read from the record once per rendering.
    BookNames names;
    QString chapter;
    QString multiPart;
    bool labelled = false;
    f.run([&] { names = bookNames(); });
    f.run([&] { chapter = super().subWorkStr(isFootnote); });
    f.run([&] { names.hasSubWork = !(isFootnote ? super().subWorkStr(false) : chapter).isEmpty(); });
    f.run([&] {
        multiPart = volumeWork();
        labelled = labelledVolume(multiPart);
    });
    f.run([&] { styles::plainItem(items, kBookYearItem, src) = getYear(); });
    f.run([&] { styles::plainItem(items, kBookChapterItem, src) = entryWord.isEmpty() ? chapter : QString(); });
    f.run([&] { styles::plainItem(items, kBookChapterTranslatorItem, src) = translatorString(names, true); });
    // A whole book with an author names its editors after its title, with
    // its translators: "*The form of the book* (R. Bringhurst, Ed.; H.
    // Hadeler, Trans.)"; the editors of a chapter's book follow "In".
    bool editorsAfterTitle = false;
    f.run([&] {
        editorsAfterTitle = !author.isEmpty() && entryWord.isEmpty() && !names.hasSubWork &&
                            !names.hasSeparateSeriesVolumeEditor && !names.editor.isEmpty();
        styles::plainItem(items, kBookEditorItem, src) = editorsAfterTitle ? QString() : editorString(names);
    });
    if (!noAuthor || !entryWord.isEmpty()) {
        f.run([&] {
            reference::IFormattedString& title = styles::formattedItem(formattedItems, kBookTitleItem, src);
            if (!entryWord.isEmpty())
                title.add(QStringLiteral("In "));
            super().titleStr(isFootnote, &title);
        });
        f.run([&] { styles::plainItem(items, kBookEditionItem, src) = super().EditionBook(); });
    }
    f.run([&] {
        QStringList roles;
        if (editorsAfterTitle)
            roles << names.editor + QStringLiteral(", ") + editorLabel(names);
        if (const QString translators = translatorString(names, false); !translators.isEmpty())
            roles << translators + QStringLiteral(", Trans.");
        // The volume shares the roles' parentheses: "(J. Strachey, Ed.;
        // Vol. 4)", never "(J. Strachey, Ed.). (Vol. 4)".
        if (!roles.isEmpty() && !labelled && !multiPart.isEmpty()) {
            roles << multiPart;
            multiPart.clear();
        }
        // So does the edition, which opens them: "(2nd ed.; F. N.
        // Robinson, Ed.)", never "(F. N. Robinson, Ed.). (2nd ed.)".
        if (QString& edition = styles::plainItem(items, kBookEditionItem, src);
            !roles.isEmpty() && !edition.isEmpty()) {
            roles.prepend(edition);
            edition.clear();
        }
        styles::plainItem(items, kBookTranslatorItem, src) = roles.join(QStringLiteral("; "));
    });
    f.run([&] {
        if (labelled)
            styles::formattedItem(formattedItems, kBookVolumeTitleItem, src).add(multiPart, 1);
    });
    f.run([&] { styles::plainItem(items, kBookVolumeItem, src) = labelled ? QString() : multiPart; });
    // A cited page belongs to the citation and the note; a reference-list
    // entry gives pages only for a part of the book (a chapter's range),
    // its two numbers joined by an en dash ("pp. 269–283").
    f.run([&] {
        if (isFootnote)
            styles::plainItem(items, kBookPageItem, src) = styles::inclusivePages(super().PageCitation());
        else if (names.hasSubWork)
            styles::plainItem(items, kBookPageItem, src) = styles::inclusivePages(super().PartPageRange(true));
    });
    f.run([&] { styles::plainItem(items, kBookPublisherItem, src) = getPublisherString(); });
    f.run([&] {
        reference::IFormattedString& reprint = styles::formattedItem(formattedItems, kBookReprintItem, src);
        super().ReprintFormatted(reprint);
        // Both years typed in Year ("1814/1951") close the entry as a
        // reprint statement in Edition does.
        if (const auto years = reference::republishedYears(super().Year()); years && reprint.isEmpty())
            reprint.add(QStringLiteral("Original work published ") + years->original);
    });
    f.run([&] { styles::plainItem(items, kBookWebItem, src) = FormatterImplementation::getWebString(mSuper); });
    return false;
}

QString Book::getYear()
{
    return trap(context(), kModule, "getYear", {}, this, [&] {
        mBracketTemplate[1] = super().Year();
        // A republished work is dated by the edition read: "1814/1951"
        // gives "(1951)", the original's year closing the entry.
        if (const auto years = reference::republishedYears(mBracketTemplate.at(1)))
            mBracketTemplate[1] = years->year;
        // A book without a date says so: "Collins, J. (n.d.). Title."
        if (mBracketTemplate.at(1).isEmpty() && !super().title().isEmpty())
            mBracketTemplate[1] = QStringLiteral("n.d.");
        const QString& year = mBracketTemplate.at(1);
        if (year.isEmpty())
            return QString();
        // Bracketed forms ("[2005?]", "[ca. 2005]") carry their own brackets.
        if (year.startsWith(QLatin1Char('[')))
            return year;
        return mBracketTemplate.join(QString());
    });
}

QString Book::getPublisherString()
{
    return trap(context(), kModule, "getPublisherString", {}, this, [&] {
        const QString place = super().Place();
        const QString publisher = super().Publisher();
        if (!place.isEmpty() && !publisher.isEmpty())
            return place + QStringLiteral(": ") + publisher;
        return place + publisher;
    });
}

Book::BookNames Book::bookNames()
{
    BookNames names;
    names.translator = super().editorStr(false);
    names.editor = super().editorStr(true, &names.hasSeparateSeriesVolumeEditor);
    return names;
}

QString Book::getEditorString()
{
    BookNames names;
    Frame f(context(), kModule, "getEditorString", {}, this);
    f.locals({{"translator", names.translator},
              {"editor", names.editor},
              {"HasSeparateSeriesVolumeEditor", names.hasSeparateSeriesVolumeEditor}});
    QString result;
    f.run([&] {
        names = bookNames();
        result = editorString(names);
    });
    return result;
}

QString Book::editorLabel(const BookNames& names)
{
    return trap(context(), kModule, "editorLabel", {}, this, [&] {
        const bool several = names.editor.contains(QLatin1Char('&'));
        QString label = super().isEditor() ? (several ? QStringLiteral("Eds.") : QStringLiteral("Ed."))
                                           : (several ? QStringLiteral("Comps.") : QStringLiteral("Comp."));
        if (names.editor == names.translator)
            label += QStringLiteral(" & Trans.");
        return label;
    });
}

QString Book::editorString(const BookNames& names)
{
    Frame f(context(), kModule, "editorString", {}, this);
    QString result;
    f.run([&] {
        if (names.editor.isEmpty())
            return;
        // The record's list already names each editor's role.
        if (names.hasSeparateSeriesVolumeEditor) {
            result = names.editor;
            return;
        }
        // The editors of the book a chapter is in, the volume of a set
        // included ("In G. H. Bower (Ed.), *Title* (Vol. 15, pp. 111-151)").
        result = names.editor + QStringLiteral(" (") + editorLabel(names) + QStringLiteral(")");
    });
    return result;
}

QString Book::getTranslatorString(bool isSubWork)
{
    return trap(context(), kModule, "getTranslatorString", {{"isSubWork", isSubWork}}, this, [&] {
        BookNames names = bookNames();
        names.hasSubWork = !super().subWorkStr(false).isEmpty();
        return translatorString(names, isSubWork);
    });
}

QString Book::translatorString(const BookNames& names, bool isSubWork)
{
    // The translators of the chapter when there is one, else of the book;
    // translators who are the editors stand in the editors' label.
    if (names.hasSubWork != isSubWork)
        return QString();
    if (!names.translator.isEmpty() && names.translator != names.editor)
        return names.translator;
    return QString();
}

bool Book::isLabelledVolume()
{
    return trap(context(), kModule, "isLabelledVolume", {}, this, [&] { return labelledVolume(volumeWork()); });
}

bool Book::labelledVolume(const QString& work)
{
    return trap(context(), kModule, "labelledVolume", {{"work", work}}, this, [&] {
        if (work.isEmpty())
            return false;
        QString text = work;
        auto multiVol = reference::partTemplate<kBookMultiVolTemplate>(super(), styles::typedErrors(bookSource()));
        multiVol->Parse(text);
        return !multiVol->title().isEmpty();
    });
}

QString Book::volumeWork()
{
    return trap(context(), kModule, "volumeWork", {}, this, [&]() -> QString {
        const QString work = super().MultiPartWork().trimmed();
        // A book's series is no element of its reference: never "*Title*:
        // *Series*" (APA 6, 7.02).
        if (super().MultiPartComboBox() == QLatin1String("Series"))
            return QString();
        // A volume typed as its number alone is the volume: "(Vol. 8)",
        // "(Vols. 1-4)", never "*Title*: *8*" (APA 6, 7.02).
        static const QRegularExpression number(QStringLiteral("^\\d+(?:\\s*[-\u2013]\\s*\\d+)?$"));
        if (number.match(work).hasMatch())
            return (work.contains(QLatin1Char('-')) || work.contains(QChar(0x2013)) ? QStringLiteral("Vols. ")
                                                                                    : QStringLiteral("Vol. ")) +
                   work;
        return super().MultiPartWork();
    });
}

void Book::getMultiPartString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getMultiPartString", {}, this, [&] {
        const QString work = volumeWork();
        if (labelledVolume(work))
            formattedStr.add(work, 1);
    });
}

QString Book::getVolumeString()
{
    return trap(context(), kModule, "getVolumeString", {}, this, [&] {
        const QString work = volumeWork();
        return labelledVolume(work) ? QString() : work;
    });
}

// ---- The title of a typed entry ------------------------------------------

QString Book::FindTitleImpl(const QString& entry, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    const QString str = styles::withUnquotedTitles(entry);
    QString temp = str;
    Frame f(context(), kModule, "FindTitleImpl",
            {{"str", entry}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}}, this);
    f.locals({{"temp", temp}});
    kwstring::Main2& s = strings();
    f.run([&] {
        if (decoratedStr.isEmpty()) {
            // Editors and translators before the date, each group with its
            // role ("Colchie, T. (Ed.), Peden, M. S. (Trans.). (1992).
            // Title."): the title follows the date.
            if (const qsizetype date = temp.indexOf(FormatterImplementation::dateGroup()); date > 0) {
                if (temp.left(date).contains(bookentry::roleGroup()))
                    temp = temp.mid(date);
            }
            // A chapter in a book: the title follows the last group that
            // names the book's editors or translators ("In A. Doe (Eds.), &
            // B. Roe (Trans.), Title", "In A. Doe (Eds. & Trans.), Title").
            if (temp.contains(QStringLiteral(" In "))) {
                s.removeBefore(temp, QStringLiteral(" In "));
                qsizetype groupEnd = -1;
                for (QRegularExpressionMatchIterator it = bookentry::roleGroup().globalMatch(temp); it.hasNext();)
                    groupEnd = it.next().capturedEnd();
                if (groupEnd > 0)
                    temp = temp.mid(groupEnd);
                s.removePrefix2(temp, QStringLiteral(","));
            }
            // An edition statement in parentheses, else a volume, revision
            // or page statement, ends the title.
            // (Only "ed." as a word of its own: "Wicked" holds none.)
            if (temp.contains(QStringLiteral(" ed."))) {
                s.removeAfter(temp, QStringLiteral(" ed."));
                s.removeAfter(temp, QStringLiteral("("));
            } else {
                for (const char* mark : {"(Rev.", "(Vols.", "(Vol.", "(p.", "(pp."})
                    s.removeAfter(temp, QString::fromLatin1(mark));
            }
            // The editors in parentheses after the title ("Title (C. Johnson,
            // Ed.). New York: Norton."): a group that names them ends it.
            static const QRegularExpression editors(
                QStringLiteral(" \\([^()]+, (?:Eds?|Comps?)\\.(?: & Trans\\.)?\\)"));
            if (const qsizetype at = temp.indexOf(editors); at > 0)
                temp.truncate(at);
            // The translators in parentheses after the title.
            if (temp.contains(QStringLiteral("Trans.)"))) {
                s.removeAfter(temp, QStringLiteral("Trans.)"));
                s.removeAfter(temp, QStringLiteral("("));
            }
            s.removePostfix2(temp, QStringLiteral("."));
            // The author and year, then a year after an editor as author.
            s.removeBefore(temp, QStringLiteral(")."));
            if (temp.trimmed().startsWith(QLatin1Char('(')))
                s.removeBefore(temp, QStringLiteral(")."));
            // The place and publisher after the title's period, as the
            // style writes them ("Title. New York, NY: Norton").
            // The period that ends the title is the last before the place's
            // colon that ends no initial or short form of the publisher's
            // ("Wellesley, MA: A. K. Peters, Ltd").
            const qsizetype colon = temp.lastIndexOf(QLatin1Char(':'));
            qsizetype end = colon > 0 ? styles::lastEntryPeriod(temp, colon) : -1;
            while (end > 0 &&
                   FormatterImplementation::isAbbreviation(FormatterImplementation::lastWord(temp.left(end))))
                end = styles::lastEntryPeriod(temp, end);
            if (end < 0) {
                end = styles::lastEntryPeriod(temp);
                while (end > 0 &&
                       FormatterImplementation::isAbbreviation(FormatterImplementation::lastWord(temp.left(end))))
                    end = styles::lastEntryPeriod(temp, end);
                // Facts that name a place or a publisher alone close the
                // entry as its last sentence ("Title. London", "Title: Essays.
                // Harvard Business School Press"), a colon before them being
                // the title's; digits there are no such fact.
                static const QRegularExpression digit(QStringLiteral("\\d"));
                if (end >= 0 && temp.indexOf(QLatin1Char(':'), end) < 0 && temp.mid(end).contains(digit))
                    end = -1;
            }
            // A title that ends in its own question or exclamation mark
            // ("What Mad Pursuit? New York: Basic Books") ends there, the
            // mark kept, when no period comes later before the facts.
            if (colon > 0) {
                static const QRegularExpression ownMark(QStringLiteral("[?!](?=\\s[^.]*:)"));
                const qsizetype mark = temp.lastIndexOf(ownMark, colon);
                if (mark > end && mark < colon)
                    end = mark + 1;
            }
            // A work without an author puts its title before the date (APA
            // 6, 6.27): the date is then followed by the facts alone
            // ("Tide tables. (1911). Hull, England: Marine Board Press."); a
            // name before the date ends in an initial ("Browne, J.").
            static const QRegularExpression titleFirst(QStringLiteral(
                R"(^([^()]+[^\s.]{2})\.\s\((?:\d{4}[a-z]?|n\.\s?d\.)\)\.\s+[^.?!:()]+:\s(?:[^:().]|\.(?=\S))+\.?$)"));
            if (const QRegularExpressionMatch m = titleFirst.match(str.trimmed()); m.hasMatch()) {
                decoratedStr = m.captured(1).trimmed();
                return;
            }
            // So with a place alone for its facts ("Tide tables. (1790).
            // London.").
            static const QRegularExpression titleFirstPlace(
                QStringLiteral(R"(^([^()]+[^\s.]{2})\.\s\((?:\d{4}[a-z]?|n\.\s?d\.)\)\.\s+([^():]+)$)"));
            if (const QRegularExpressionMatch m = titleFirstPlace.match(str.trimmed());
                m.hasMatch() && styles::isPlaceOfPublication(m.captured(2))) {
                decoratedStr = m.captured(1).trimmed();
                return;
            }
            if (end >= 0)
                temp.truncate(end);
            decoratedStr = temp.trimmed();
        } else {
            // A bracketed description right after the title belongs to it.
            const kwstring::TextArray parts = s.parseString(temp, decoratedStr, 2);
            QString after = parts.values().value(1);
            if (after.startsWith(QLatin1Char('['))) {
                s.removeAfter(after, QStringLiteral("]"));
                decoratedStr = decoratedStr + QLatin1Char(' ') + after + QLatin1Char(']');
            }
        }
        // A volume designation is not part of the title.
        s.removeAfter(decoratedStr, QStringLiteral(": Vol."));
    });
    return decoratedStr;
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), mSuper);
    d(QStringLiteral("mBracketTemplate"), mBracketTemplate);
}

}  // namespace quillo::apa
