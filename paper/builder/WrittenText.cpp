#include "paper/builder/WrittenText.h"

#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"
#include "platform/word/om/Styles.h"

#include <QMimeData>

#include <algorithm>

namespace quillo::builder {

namespace {

const QString kEntryStyle = QStringLiteral("Bibliographic Reference");
const QString kListHeading = QStringLiteral("References");
const QString kListEnd = QStringLiteral("ReferencesEnd");
const QChar kParagraphMark(13);

bool inEntryStyle(const word::ParagraphPtr& p)
{
    const word::StylePtr style = p->Style();
    return style && style->NameLocal() == kEntryStyle;
}

QString entryText(const word::RangePtr& paragraph)
{
    QString text = paragraph->Text();
    text.remove(kParagraphMark);
    return text.trimmed();
}

}  // namespace

LooseList takeOutLooseList(const word::DocumentPtr& doc, qint32& cursor)
{
    LooseList entries;
    if (doc->Bookmarks()->Exists(kListHeading))
        return entries;
    word::ParagraphsPtr paragraphs = doc->Paragraphs();
    const int count = paragraphs->Count();
    int first = count + 1;
    while (first > 1 && inEntryStyle(paragraphs->Item(first - 1)))
        --first;
    if (first > count)
        return entries;
    for (int i = first; i <= count; ++i) {
        word::RangePtr r = paragraphs->Item(i)->Range();
        const QString text = entryText(r);
        if (text.isEmpty())
            continue;
        word::RangePtr content = doc->Range(r->Start(), r->End() - 1);
        QStringList marks;
        word::BookmarksPtr bookmarks = r->Bookmarks();
        bookmarks->setShowHidden(true);
        for (int b = 1; b <= bookmarks->Count(); ++b) {
            word::RangePtr at = bookmarks->Item(b)->Range();
            if (at->Start() == r->Start() && at->End() >= r->End() - 1)
                marks << bookmarks->Item(b)->Name();
        }
        entries.append({text, std::shared_ptr<QMimeData>(word::richtext::mimeData(*content)), marks});
    }
    if (entries.isEmpty())
        return entries;
    // The entries' text goes, the paragraph marks of the text before them
    // stay: that text keeps its own paragraph formatting. The document's
    // final mark is left as an empty paragraph in the text's style.
    const int listStart = paragraphs->Item(first)->Range()->Start();
    word::StylePtr before = first > 1 ? paragraphs->Item(first - 1)->Style() : nullptr;
    doc->Range(listStart, doc->Range()->End() - 1)->Delete();
    word::RangePtr rest = doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range();
    if (before)
        rest->setStyle(before);
    else
        rest->setStyle(QStringLiteral("Normal"));
    cursor = std::min(cursor, std::max(0, listStart - 1));
    return entries;
}

qint32 ownParagraphAt(const word::DocumentPtr& doc, qint32 cursor)
{
    const QString mark(kParagraphMark);
    word::RangePtr paragraph = doc->Range(cursor, cursor)->Paragraphs()->Item(1)->Range();
    if (cursor > paragraph->Start()) {
        doc->Range(cursor, cursor)->InsertAfter(mark);
        ++cursor;
        paragraph = doc->Range(cursor, cursor)->Paragraphs()->Item(1)->Range();
    }
    if (paragraph->End() - 1 > cursor)
        doc->Range(cursor, cursor)->InsertAfter(mark);
    return cursor;
}

bool textFollows(const word::DocumentPtr& doc, qint32 position)
{
    const QString after = doc->Range(position, doc->Range()->End())->Text();
    return std::any_of(after.cbegin(), after.cend(), [](QChar c) { return c != kParagraphMark; });
}

void putIntoPaperList(const word::DocumentPtr& doc, const LooseList& entries, bool numbered)
{
    if (entries.isEmpty())
        return;
    if (!doc->Bookmarks()->Exists(kListHeading)) {
        // No list was built: the entries go back to the end as they stood.
        for (const LooseEntry& e : entries) {
            word::ParagraphPtr last = doc->Paragraphs()->Item(doc->Paragraphs()->Count());
            if (!entryText(last->Range()).isEmpty())
                doc->Range(last->Range()->End() - 1, last->Range()->End() - 1)->InsertAfter(QString(kParagraphMark));
            const int end = doc->Range()->End();
            word::RangePtr r = doc->Range(end - 1, end - 1);
            word::richtext::paste(*r, e.fragment.get());
            doc->Paragraphs()->Item(doc->Paragraphs()->Count())->setStyle(kEntryStyle);
        }
        return;
    }
    word::ParagraphPtr heading = doc->Bookmarks()->Item(kListHeading)->Range()->Paragraphs()->Item(1);
    word::ParagraphPtr firstEntry = heading->Next();
    if (!firstEntry)
        return;
    QStringList listed;
    const int listEnd =
        doc->Bookmarks()->Exists(kListEnd) ? doc->Bookmarks()->Item(kListEnd)->Range()->End() : doc->Range()->End();
    word::ParagraphsPtr list = doc->Range(firstEntry->Range()->Start(), listEnd)->Paragraphs();
    for (int i = 1; i <= list->Count(); ++i)
        listed << entryText(list->Item(i)->Range()).toCaseFolded();
    LooseList ordered;
    for (const LooseEntry& e : entries)
        if (!listed.contains(e.text.toCaseFolded())) {
            listed << e.text.toCaseFolded();
            ordered.append(e);
        }
    if (!numbered)
        std::stable_sort(ordered.begin(), ordered.end(), [](const LooseEntry& a, const LooseEntry& b) {
            return QString::localeAwareCompare(a.text.toLower(), b.text.toLower()) < 0;
        });
    const qint32 from = firstEntry->Range()->Start();
    qint32 at = from;
    for (const LooseEntry& e : ordered) {
        word::RangePtr r = doc->Range(at, at);
        word::richtext::paste(*r, e.fragment.get());
        for (const QString& name : e.paragraphBookmarks)
            if (!doc->Bookmarks()->Exists(name))
                doc->Bookmarks()->Add(name, doc->Range(at, r->End()));
        r->InsertAfter(QString(kParagraphMark));
        at = r->End();
    }
    // The list's empty first paragraph shows no number; the entries made
    // from it are numbered in the entry style's list.
    if (numbered && !ordered.isEmpty())
        if (const word::ListTemplatePtr tmpl = doc->Styles()->Item(kEntryStyle)->ListTemplate())
            doc->Range(from, at - 1)->ListFormat()->ApplyListTemplate(tmpl, true);
    // A list that ends the document ends with its last entry, as an entry
    // inserted last leaves it: no empty paragraph after it to print an
    // empty line or page. A numbered list keeps its paragraphs as its
    // inserter leaves them.
    if (ordered.isEmpty() || numbered || textFollows(doc, at))
        return;
    const word::StylePtr style = doc->Range(at - 1, at - 1)->Paragraphs()->Item(1)->Style();
    const bool endMarked = doc->Bookmarks()->Exists(kListEnd);
    doc->Range(at - 1, doc->Range()->End() - 1)->Delete();
    const int end = doc->Range()->End();
    if (style)
        doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range()->setStyle(style);
    // The list's end mark stood in the paragraphs taken: it goes behind the
    // last entry.
    if (endMarked)
        doc->Bookmarks()->Add(kListEnd, doc->Range(end - 1, end - 1));
}

}  // namespace quillo::builder
