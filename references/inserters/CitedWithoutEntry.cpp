#include "references/inserters/CitedWithoutEntry.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/VbText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/TextInfo.h"
#include "platform/word/layout/DocumentLayout.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/inserters/IInserterController.h"
#include "references/inserters/InserterNumberedReferenceInternal.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

namespace quillo::reference::CitedWithoutEntry {

namespace {

const Module kModule("CitedWithoutEntry");

// How much of the text in front of a citation the message quotes.
constexpr int kContextLength = 30;

const QString kReferences = QStringLiteral("References");
const QString kReferencesEnd = QStringLiteral("ReferencesEnd");

QString quoted(const QString& text) { return QChar(0x201C) + text + QChar(0x201D); }

// "page 2: " for the page that shows position (the number printed on it);
// empty while the document has no pages laid out.
QString pageOf(const word::DocumentPtr& doc, int position)
{
    const qint32 page = vb::CLng(doc->Range(position, position)->Information(word::wdActiveEndAdjustedPageNumber));
    return page > 0 ? QStringLiteral("page %1: ").arg(page) : QString();
}

// The words in front of position in its paragraph, at most kContextLength
// characters from a word's start ("...Before the Dawn and ").
QString textBefore(const word::DocumentPtr& doc, int position)
{
    // From the paragraph's start: a range that began inside a field would
    // read part of its code.
    const int from = doc->Range(position, position)->Paragraphs()->Item(1)->Range()->Start();
    // A note's mark in front is no word of the text.
    QString text = doc->Range(from, position)->Text().remove(QChar(2));
    if (text.size() <= kContextLength)
        return text;
    text = text.right(kContextLength);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return QChar(0x2026) + (blank >= 0 ? text.mid(blank + 1) : text);
}

// The list's paragraphs, each trimmed and without its paragraph mark.
QStringList listParagraphs(const word::DocumentPtr& doc)
{
    const int from = doc->Bookmarks()->Item(kReferences)->Range()->Start();
    const int to = doc->Bookmarks()->Item(kReferencesEnd)->Range()->End();
    const word::ParagraphsPtr paragraphs = doc->Range(from, to)->Paragraphs();
    QStringList texts;
    for (int i = 1; i <= paragraphs->Count(); ++i)
        texts << vb::Trim(paragraphs->Item(i)->Range()->Text().remove(QChar(13)));
    return texts;
}

using Found = QList<std::pair<int, QString>>;

// Numbered citations: REF fields in the citations' style to a bookmark the
// document no longer has.
void findNumbered(const word::DocumentPtr& doc, Found& found)
{
    const word::FieldsPtr fields = doc->Fields();
    for (int i = 1; i <= fields->Count(); ++i) {
        const word::FieldPtr field = fields->Item(i);
        if (field->Type() != word::wdFieldRef)
            continue;
        QString bookmark;
        if (isNumberedCitation(doc->Range(field->begin(), field->begin() + kCitationStyleSpan), bookmark) &&
            !bookmark.isEmpty() && !doc->Bookmarks()->Exists(bookmark))
            found.append({field->begin(), pageOf(doc, field->begin()) + QStringLiteral("the number after ") +
                                              quoted(textBefore(doc, field->begin()).trimmed())});
    }
}

// The stem of a citation's bookmark ("B_VV1234MM" of "B_VV1234MM77"): its
// work's key with "-" written "VV", then "MM"; the number drawn for the
// citation follows. The key opens with its kind's letter.
const QRegularExpression kCitationMark(QStringLiteral("^([BPRWE]_.*MM)[0-9]+$"),
                                       QRegularExpression::CaseInsensitiveOption);
const QString kKindLetters = QStringLiteral("BPRWE");

// The entry up to the end of the work's title, with the marks that open
// the title ("Kolbert, Elizabeth. \u201CThe Sixth Extinction?"); empty
// when the entry does not hold the title (in any case).
QString openingOf(const QString& entry, const QString& title)
{
    const QString trimmed = title.trimmed();
    const qsizetype at = trimmed.isEmpty() ? -1 : entry.indexOf(trimmed, 0, Qt::CaseInsensitive);
    return at > 0 ? entry.left(at + trimmed.size()) : QString();
}

// Whether the list's paragraph `text` opens with `opening`, written whole
// or with the repeated-author mark in place of the names before the title.
bool opensAsEntry(const QString& text, const QString& opening)
{
    if (opening.isEmpty())
        return false;
    if (text.startsWith(opening, Qt::CaseInsensitive))
        return true;
    const qsizetype mark = markLength(text);
    if (mark == 0)
        return false;
    // What stands after the names in the opening: ". Frankenstein",
    // ". \u201CThe Sixth Extinction?".
    qsizetype names = 0;
    while (names < opening.size() && opening.at(names) != QLatin1Char('.'))
        ++names;
    const QString rest = opening.mid(names);
    return !rest.isEmpty() && QStringView(text).mid(mark).startsWith(rest, Qt::CaseInsensitive);
}

// Whether the style lists the work of internal key `key` at all: a style
// can leave a kind out of its list (Turabian's newspaper articles, its
// e-mail messages and well-known reference works), and the form then shows
// its reason in place of the entry. A citation or note of such a work needs
// no entry.
bool getsEntry(KwRefModel& model, const QString& key)
{
    bool listed = true;
    model.asCurrentEntry(key, [&] {
        IFormattedStringPtr rendered = std::make_shared<FormattedString>();
        listed = model.ToFormattedString(rendered, false, QString()) == 1;
    });
    return listed;
}

// Whether a paragraph of `list` reads as the entry of model's stored work
// of internal key `key` as the list writes it, whole or with the
// repeated-author mark; true when the work renders no entry or its style
// lists none for it.
bool listHoldsEntryOf(const QStringList& list, KwRefModel& model, const QString& key)
{
    const QString entry = vb::Trim(QTextDocumentFragment::fromHtml(model.bibliographyStr(key)).toPlainText());
    // An entry written by an earlier rendering of the style (its pages or
    // its DOI written otherwise) still opens with the work's names and
    // title.
    const ModelWrapperPtr record = model.storedItem(key);
    const QString opening = openingOf(entry, record ? record->title() : QString());
    return entry.isEmpty() || !getsEntry(model, key) || std::any_of(list.begin(), list.end(), [&](const QString& text) {
               return readsAsEntry(text, entry) || opensAsEntry(text, opening);
           });
}

// Citations by author: each citation bookmark, grouped by its work, whose
// work the paper holds no more (removed from the paper's works) or whose
// entry, as the list writes it, no paragraph of the list reads as.
void findByAuthor(IInserterController& controller, const word::DocumentPtr& doc, Found& found)
{
    const QStringList list = listParagraphs(doc);
    const word::BookmarksPtr marks = doc->Bookmarks();
    QStringList stems;
    QList<QStringList> citedBy;
    for (int i = 1; i <= marks->Count(); ++i) {
        const QString name = marks->Item(i)->Name();
        const QRegularExpressionMatch match = kCitationMark.match(name);
        if (!match.hasMatch())
            continue;
        const QString stem = match.captured(1).toUpper();
        qsizetype at = stems.indexOf(stem);
        if (at < 0) {
            at = stems.size();
            stems << stem;
            citedBy << QStringList();
        }
        citedBy[at] << name;
    }
    for (qsizetype i = 0; i < stems.size(); ++i) {
        const QString& stem = stems.at(i);
        const qint32 kind = qint32(kKindLetters.indexOf(stem.at(0)));
        const QString key = stem.chopped(2).replace(QStringLiteral("VV"), QStringLiteral("-"));
        const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
        if (model && model->inPaper(key)) {
            bool held = true;
            controller.asCurrent(kind, [&] { held = listHoldsEntryOf(list, *model, key); });
            if (held)
                continue;
        }
        for (const QString& name : citedBy.at(i)) {
            const word::RangePtr citation = marks->Item(name)->Range();
            found.append({citation->Start(), pageOf(doc, citation->Start()) + quoted(citation->Text()) +
                                                 QStringLiteral(" after ") +
                                                 quoted(textBefore(doc, citation->Start()).trimmed())});
        }
    }
}

// The number the mark of note `index` of doc's foot- or endnotes shows:
// counted from its section's starting number, from the section's start
// where the section numbers its notes anew (Word's numbering rule 1),
// and written in the section's number style.
QString noteNumber(const word::DocumentPtr& doc, bool endnote, int index)
{
    constexpr int kRestartEachSection = 1;
    // By Footnotes::NumberStyle: 1/2 upper/lower roman, 3/4 upper/lower
    // letter, 9 symbols; arabic otherwise.
    static const QHash<int, QString> kFormats = {{1, QStringLiteral("upperRoman")},
                                                 {2, QStringLiteral("lowerRoman")},
                                                 {3, QStringLiteral("upperLetter")},
                                                 {4, QStringLiteral("lowerLetter")},
                                                 {9, QStringLiteral("chicago")}};
    const auto notesIn = [&](const word::RangePtr& range) { return endnote ? range->Endnotes() : range->Footnotes(); };
    const int mark = (endnote ? doc->Endnotes() : doc->Footnotes())->Item(index)->Reference()->Start();
    const word::RangePtr section = doc->Range(mark, mark)->Sections()->Item(1)->Range();
    const word::FootnotesPtr own = notesIn(section);
    const int counted =
        own->NumberingRule() == kRestartEachSection ? notesIn(doc->Range(section->Start(), mark + 1))->Count() : index;
    const int start = own->StartingNumber();
    return word::layout::formatPageNumber((start > 0 && start < word::wdUndefined ? start : 1) + counted - 1,
                                          kFormats.value(own->NumberStyle()));
}

// Notes: the notes of each work the paper holds whose entry no paragraph
// of the list reads as; a note is told once, by the first such work it
// cites.
void findNotes(IInserterController& controller, const word::DocumentPtr& doc, Found& found)
{
    const QStringList list = listParagraphs(doc);
    QSet<std::pair<bool, int>> told;
    for (qint32 kind = 0; kind < qint32(kKindLetters.size()); ++kind) {
        const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
        if (!model)
            continue;
        for (const auto& [key, author] : model->paperAuthors()) {
            QList<NoteOfPaper> notes;
            controller.asCurrent(kind, [&] {
                if (!listHoldsEntryOf(list, *model, key))
                    model->asCurrentEntry(key, [&] { notes = notesCitingCurrentEntry(doc, *model); });
            });
            for (const NoteOfPaper& note : notes) {
                if (told.contains({note.endnote, note.index}))
                    continue;
                told.insert({note.endnote, note.index});
                const word::FootnotesPtr collection = note.endnote ? doc->Endnotes() : doc->Footnotes();
                const int mark = collection->Item(note.index)->Reference()->Start();
                // Endnotes follow the footnotes at one place of the text.
                found.append({mark, pageOf(doc, mark) + QStringLiteral("note ") +
                                        noteNumber(doc, note.endnote, note.index) + QStringLiteral(" after ") +
                                        quoted(textBefore(doc, mark).trimmed())});
            }
        }
    }
}

// One message: the lead for one line or for many, the lines, the advice.
void show(const QString& leadForOne, const QString& leadForMany, const QStringList& lines, const QString& advice)
{
    if (lines.isEmpty())
        return;
    host::msgBox((lines.size() == 1 ? leadForOne : leadForMany.arg(lines.size())) + QStringLiteral("\n\n") +
                     lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + advice,
                 host::vbOKOnly | host::vbExclamation, productName());
}

// The lines of the citations found, in the order of the text.
QStringList linesOf(Found& found)
{
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& [position, line] : found)
        lines << line;
    return lines;
}

}  // namespace

QStringList citationsOf(const word::DocumentPtr& doc, const QString& key)
{
    return trap(context(), kModule, "citationsOf", {{"key", key}}, [&] {
        const QString stem = QString(key).replace(QLatin1Char('-'), QStringLiteral("VV")) + QStringLiteral("MM");
        const word::BookmarksPtr marks = doc->Bookmarks();
        QStringList names;
        for (int i = 1; i <= marks->Count(); ++i) {
            const QString name = marks->Item(i)->Name();
            if (const QRegularExpressionMatch match = kCitationMark.match(name);
                match.hasMatch() && match.captured(1).compare(stem, Qt::CaseInsensitive) == 0)
                names << name;
        }
        return names;
    });
}

void removeCitationsOf(const word::DocumentPtr& doc, const QString& key)
{
    trap(context(), kModule, "removeCitationsOf", {{"key", key}}, [&] {
        const QStringList names = citationsOf(doc, key);
        // From the last, so that the positions of the others stand.
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            if (!doc->Bookmarks()->Exists(names.at(i)))
                continue;
            const word::RangePtr citation = doc->Bookmarks()->Item(names.at(i))->Range();
            int from = citation->Start();
            const int to = citation->End();
            if (from >= to)
                continue;
            // The blank in front goes with it when a blank or a mark of
            // punctuation follows: "doubts (32)." becomes "doubts.".
            const QString after = doc->Range(to, to + 1)->Text();
            if (from > 0 && doc->Range(from - 1, from)->Text() == QStringLiteral(" ") && !after.isEmpty() &&
                QStringLiteral(" .,;:)!?\r").contains(after.at(0)))
                --from;
            doc->Range(from, to)->Delete();
        }
    });
}

bool holdsList(const word::DocumentPtr& doc)
{
    return doc && doc->Bookmarks()->Exists(kReferences) && doc->Bookmarks()->Exists(kReferencesEnd);
}

QList<NoteOfPaper> notesCitingCurrentEntry(const word::DocumentPtr& doc, KwRefModel& model)
{
    return trap(context(), kModule, "notesCitingCurrentEntry", {}, [&] {
        QList<NoteOfPaper> citing;
        if (!model.currentItem())
            return citing;
        IFormattedStringPtr rendered = std::make_shared<FormattedString>();
        model.ToLongFormattedString(rendered, model.currentItem(), true);
        QString full = vb::Trim(rendered->toString());
        if (full.endsWith(QLatin1Char('.')))
            full.chop(1);
        for (const bool endnote : {false, true}) {
            const word::FootnotesPtr notes = endnote ? doc->Endnotes() : doc->Footnotes();
            bool previous = false;
            for (int i = 1; i <= notes->Count(); ++i) {
                // The note's text after its number and the full stop and
                // blank the note style puts after it.
                QString text = notes->Item(i)->Range()->Text().remove(QChar(2));
                qsizetype from = 0;
                while (from < text.size() && (text.at(from) == QLatin1Char('.') || text.at(from).isSpace()))
                    ++from;
                text = vb::Trim(text.mid(from));
                const bool cites =
                    text.startsWith(QStringLiteral("Ibid"), Qt::CaseInsensitive)
                        ? previous
                        : (!full.isEmpty() && text.startsWith(full)) || model.isShortNoteOfCurrentEntry(text);
                if (cites)
                    citing.append({endnote, i});
                previous = cites;
            }
        }
        return citing;
    });
}

qsizetype markLength(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() &&
           (text.at(n) == QLatin1Char('_') || text.at(n) == QLatin1Char('-') || text.at(n) == QChar(0x2014)))
        ++n;
    return n >= 3 ? n : 0;
}

bool readsAsEntry(const QString& text, const QString& entry)
{
    if (text == entry)
        return true;
    const qsizetype mark = markLength(text);
    return mark > 0 && entry.size() > text.size() - mark && entry.endsWith(QStringView(text).mid(mark));
}

QStringList numberedWithoutEntry(const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "numberedWithoutEntry", {}, [&] {
        Found found;
        findNumbered(doc, found);
        return linesOf(found);
    });
}

QStringList byAuthorWithoutEntry(IInserterController& controller, const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "byAuthorWithoutEntry", {}, [&] {
        if (!holdsList(doc))
            return QStringList();
        Found found;
        findByAuthor(controller, doc, found);
        return linesOf(found);
    });
}

QStringList notesWithoutEntry(IInserterController& controller, const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "notesWithoutEntry", {}, [&] {
        if (!holdsList(doc))
            return QStringList();
        Found found;
        findNotes(controller, doc, found);
        return linesOf(found);
    });
}

void tell(const QStringList& lines)
{
    trap(context(), kModule, "tell", {}, [&] {
        // A numbered citation's field reads as Word writes a reference to
        // nothing once the numbers are brought in line with the list.
        const QString numbers = CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString())
                                    ? QStringLiteral("\n\nUntil it is deleted, such a number reads ") +
                                          quoted(QString::fromLatin1(word::kReferenceSourceNotFound)) + QLatin1Char('.')
                                    : QString();
        show(QStringLiteral("A citation in the text names a work that has no entry in the reference list:"),
             QStringLiteral("%1 citations in the text name works that have no entry in the reference list:"), lines,
             QStringLiteral("Delete the citation, then cite the work again with Insert Reference.") + numbers);
    });
}

void tellNotes(const QStringList& lines)
{
    trap(context(), kModule, "tellNotes", {}, [&] {
        show(QStringLiteral("A note cites a work that has no entry in the bibliography:"),
             QStringLiteral("%1 notes cite works that have no entry in the bibliography:"), lines,
             QStringLiteral("Delete the note, then cite the work again with Insert Reference."));
    });
}

}  // namespace quillo::reference::CitedWithoutEntry
