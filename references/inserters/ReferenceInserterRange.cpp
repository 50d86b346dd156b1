// Finding the bibliography of the active document and tidying its end.
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "references/Library.h"
#include "references/inserters/ParagraphMark.h"
#include "references/inserters/ReferenceInserterInternal.h"
#include "services/string/CharView.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillo::reference::ReferenceInserter {

namespace {

constexpr QChar kCR(13);
constexpr QChar kBreak(12);
constexpr int kGoToHeading = 11;
constexpr int kSentence = 3;
constexpr int kCollapseEnd = 0;
constexpr int kHeading1 = -2;
// How often a failed heading step starts the search again before the
// search settles for the end of the document.
constexpr int kMaxRestarts = 3;

// More entries than a bibliography holds: what is kept past it starts again.
constexpr qsizetype kMaxKeptEntryFacts = 50000;

const QString kReferences = QStringLiteral("References");
const QString kReferencesEnd = QStringLiteral("ReferencesEnd");

QString trimmedLower(const QString& str) { return kwstring::instanceFor(context()).superTrim(str).toLower(); }

bool isHeadingWord(const QString& lower)
{
    return lower == QLatin1String("bibliography") || lower == QLatin1String("references") ||
           lower == QLatin1String("works cited");
}

// The longest of the heading words above ("bibliography").
constexpr qsizetype kLongestHeadingWord = 12;

// Whether a paragraph's text, trimmed as the string library's superTrim
// trims (its blanks at both ends), is empty or a heading word in any case.
// Lower case never makes a text shorter, so a longer text (every entry) is
// none of them without being lowered. The ends are found in place: an entry
// is not copied, nor the string library asked, to learn that it is long.
bool isEmptyOrHeadingWord(const QString& text)
{
    const QStringView view(text);
    qsizetype from = 0;
    qsizetype to = view.size();
    while (from < to && kwstring::isBlank(view[from].unicode()))
        ++from;
    while (to > from && kwstring::isBlank(view[to - 1].unicode()))
        --to;
    if (from == to)
        return true;
    return to - from <= kLongestHeadingWord && isHeadingWord(view.sliced(from, to - from).toString().toLower());
}

QString heading1Name() { return activeDocument()->Styles()->builtin(kHeading1)->NameLocal(); }

// No heading found: the final paragraph mark, and the kind of list the
// style's default output type stands for.
word::RangePtr endOfDocumentFallback(bool& isBibliography)
{
    isBibliography = CommonPropertyFunctions::defaultOutputType(context(), QString()) != QLatin1String("citation");
    return RangeEndOfDocument();
}

}  // namespace

word::RangePtr FindBibliographyRange(bool& isBibliography)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "FindBibliographyRange", {{"isBibliography", isBibliography}}, &v, [&] {
        for (int restarts = 0;; ++restarts) {
            word::RangePtr theRange = RangeEndOfDocument();
            const qint32 endIndex = theRange->Start();
            word::DocumentPtr doc = activeDocument();
            if (doc->Bookmarks()->Exists(kReferences)) {
                theRange = doc->Bookmarks()->Item(kReferences)->Range()->Duplicate();
                if (FindBibliographyRangeImpl(theRange, isBibliography, endIndex))
                    return theRange;
            }
            // The heading walk: a failed statement is passed over.
            for (;;) {
                word::RangePtr previous;
                if (!resumeNext([&] { previous = theRange->GoToPrevious(kGoToHeading); }) || !previous)
                    break;  // the heading step failed: start again
                theRange = previous;
                qint32 start = 0;
                qint32 end = 0;
                resumeNext([&] {
                    start = theRange->Start();
                    end = theRange->End();
                });
                bool found = false;
                resumeNext([&] { found = FindBibliographyRangeImpl(theRange, isBibliography, endIndex); });
                if (found)
                    return theRange;
                if (start == 0 || end == start)
                    return endOfDocumentFallback(isBibliography);
            }
            QCoreApplication::processEvents();
            if (restarts >= kMaxRestarts)
                return endOfDocumentFallback(isBibliography);
        }
    });
}

bool FindBibliographyRangeImpl(word::RangePtr& theRange, bool& isBibliography, qint32 endIndex)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "FindBibliographyRangeImpl",
                {{"isBibliography", isBibliography}, {"endIndex", endIndex}}, &v, [&] {
                    theRange->setStart(theRange->Start() + 1);
                    theRange->Expand(kSentence);
                    if (!hasBibliographyHeading(theRange->Text(), isBibliography)) {
                        theRange->setStart(theRange->Start() - 1);
                        return false;
                    }
                    while (theRange->Text().endsWith(kBreak))
                        theRange->setEnd(theRange->End() - 1);
                    theRange->setStart(theRange->End());
                    do {
                        theRange->setStart(theRange->Start() - 1);
                    } while (theRange->Text().startsWith(kCR) && theRange->Start() > 0);
                    if (!theRange->Text().startsWith(kCR))
                        theRange->setStart(theRange->Start() + 1);
                    if (endIndex - 1 > theRange->End())
                        theRange->setEnd(endIndex - 1);
                    SkipSectionsAfterReferences(theRange);
                    return true;
                });
}

bool hasBibliographyHeading(const QString& str, bool& isBibliography)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "hasBibliographyHeading",
                {{"str", str}, {"isBibliography", isBibliography}}, &v, [&] {
                    const QString lower = trimmedLower(str);
                    if (lower == QLatin1String("bibliography")) {
                        isBibliography = true;
                        return true;
                    }
                    if (lower == QLatin1String("references") || lower == QLatin1String("works cited")) {
                        isBibliography = false;
                        return true;
                    }
                    return false;
                });
}

void SkipSectionsAfterReferences(word::RangePtr& theRange)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "SkipSectionsAfterReferences", {}, &v, [&] {
        word::DocumentPtr doc = activeDocument();
        if (doc->Bookmarks()->Exists(kReferencesEnd)) {
            theRange->setEnd(doc->Bookmarks()->Item(kReferencesEnd)->Range()->Start());
            return;
        }
        if (theRange->Sections()->Count() > 1) {
            theRange->setEnd(theRange->Sections()->Item(1)->Range()->End() - 1);
            return;
        }
        if (v.Heading1Name.isEmpty())
            v.Heading1Name = heading1Name();
        word::ParagraphsPtr paragraphs = theRange->Paragraphs();
        const qint16 count = qint16(paragraphs->Count());
        for (qint16 i = 2; i <= count; ++i) {
            word::ParagraphPtr paragraph = paragraphs->Item(i);
            word::StylePtr style = paragraph->Style();
            if (style && style->NameLocal() == v.Heading1Name) {
                theRange->setEnd(paragraph->Range()->Start() - 1);
                return;
            }
        }
    });
}

word::RangePtr RangeEndOfDocument()
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "RangeEndOfDocument", {}, &v, [&] {
        word::DocumentPtr doc = activeDocument();
        const int end = doc->Range()->End();
        return doc->Range(end - 1, end);
    });
}

void SetWorkingRangeToEnd(word::RangePtr& workingRange)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "SetWorkingRangeToEnd", {}, &v, [&] {
        word::RangePtr& r = workingRange;
        r->setStart(r->End());
        for (;;) {
            r->setStart(r->Start() - 1);
            if (r->Start() == 0)
                break;
            while (r->Text().isEmpty())
                r->setStart(r->Start() - 1);
            if (!r->Text().startsWith(kCR))
                break;
        }
        r->setStart(r->Start() + 1);
        for (;;) {
            const qint32 theEnd = r->End();
            r->setEnd(theEnd + 1);
            if (r->End() == theEnd)
                return;
            const QString str = r->Text();
            if (str.isEmpty())
                return;
            if (!str.endsWith(kCR))
                break;
        }
        r->setEnd(r->End() - 1);
    });
}

void trimTrailingCarriageReturns(const word::RangePtr& workingRange)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "trimTrailingCarriageReturns", {}, &v, [&] {
        word::DocumentPtr doc = activeDocument();
        word::ParagraphsPtr paragraphs = workingRange->Paragraphs();
        const qint16 numParagraphs = qint16(paragraphs->Count());
        if (numParagraphs == 0)
            return;
        word::ParagraphPtr selectedParagraph = paragraphs->Item(1);
        for (qint16 i = numParagraphs; i >= 1; --i) {
            word::ParagraphPtr p = paragraphs->Item(i);
            if (!isCR(p->Range()->Text())) {
                selectedParagraph = p;
                break;
            }
        }
        const qint32 e = selectedParagraph->Range()->End();
        if (e == doc->Content()->End() || !(e + 1 < workingRange->End()))
            return;
        word::RangePtr theRange = doc->Range(e + 1, workingRange->End());
        if (resumeNext([&] { theRange->Delete(); }))
            return;
        // The range could not be deleted: through the selection.
        resumeNext([&] { deleteThroughSelection(theRange->Start(), theRange->End()); });
    });
}

bool listEndsDocument()
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "listEndsDocument", {}, &v, [&] {
        word::DocumentPtr doc = activeDocument();
        if (!doc->Bookmarks()->Exists(kReferencesEnd))
            return false;
        const int from = doc->Bookmarks()->Item(kReferencesEnd)->Range()->Start();
        const QString after = doc->Range(from, doc->Range()->End())->Text();
        return std::all_of(after.cbegin(), after.cend(), [](QChar c) { return c == kCR; });
    });
}

void endListWithItsLastEntry()
{
    Variables& v = variables();
    trap(context(), kInserterModule, "endListWithItsLastEntry", {}, &v, [&] {
        word::DocumentPtr doc = activeDocument();
        word::ParagraphsPtr paragraphs = doc->Paragraphs();
        const int count = paragraphs->Count();
        int last = count;
        while (last > 1 && isCR(paragraphs->Item(last)->Range()->Text()))
            --last;
        word::RangePtr entry = paragraphs->Item(last)->Range();
        // Only an entry takes the final mark: never the list's heading.
        if (!isPossibleBibliographyEntry(entry))
            return;
        if (last < count) {
            word::StylePtr style = entry->Style();
            const int end = doc->Range()->End();
            doc->Range(entry->End() - 1, end - 1)->Delete();
            entry = paragraphs->Item(paragraphs->Count())->Range();
            if (style)
                entry->setStyle(style);
        }
        const int end = doc->Range()->End();
        doc->Bookmarks()->Add(kReferencesEnd, doc->Range(end - 1, end - 1));
    });
}

void deleteThroughSelection(qint32 from, qint32 to)
{
    word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
    const qint32 oldSelectionStart = selection->Start();
    const qint32 oldSelectionEnd = selection->End();
    selection->SetRange(from, to);
    // Only a selection that really covers the text is deleted.
    if (selection->Start() != from || selection->End() != to) {
        selection->SetRange(oldSelectionStart, oldSelectionEnd);
        return;
    }
    selection->Delete();
    // The user's selection goes back where it was, moved for the deleted text.
    const qint32 deleted = to - from;
    auto moved = [&](qint32 pos) { return pos <= from ? pos : (pos >= to ? pos - deleted : from); };
    selection->SetRange(moved(oldSelectionStart), moved(oldSelectionEnd));
}

bool StyleIsHeading1(const word::StylePtr& Style)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "StyleIsHeading1", {}, &v, [&] {
        if (!Style)
            return false;
        if (v.name.isEmpty())
            v.name = heading1Name();
        return Style->NameLocal() == v.name;
    });
}

bool isPossibleBibliographyEntry(const word::RangePtr& entry)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "isPossibleBibliographyEntry", {}, &v, [&] {
        if (isEmptyOrHeadingWord(entry->Text()))
            return false;
        return !StyleIsHeading1(entry->Style());
    });
}

bool isPossibleBibliographyEntry(const word::RangePtr& entry, const EntryReading& reading)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "isPossibleBibliographyEntry", {}, &v, [&] {
        // The text and the formatting key, which covers the paragraph's
        // format, so its style, and the styles' state, decide the answer
        // with the name of Heading 1 compared with: it is kept with the
        // entry's other facts while that name stays.
        auto judged = [&] {
            if (isEmptyOrHeadingWord(reading.text))
                return false;
            if (!v.mSortKeys.held)
                return !StyleIsHeading1(entry->Style());
            // A walk meets a handful of styles: each is named once, and its
            // object is made only then. Paragraphs of one format hand over
            // the same shared id, so the style met last is known by it
            // without a look-up.
            const std::optional<QString> id = entry->styleId();
            if (!id)
                return true;
            auto& last = v.mSortKeys.heldLastStyle;
            if (id->constData() == last.id.constData() && id->size() == last.id.size() && !last.id.isNull())
                return !last.heading1;
            auto heading = v.mSortKeys.heldHeading1.constFind(*id);
            if (heading == v.mSortKeys.heldHeading1.constEnd())
                heading = v.mSortKeys.heldHeading1.insert(
                    *id, StyleIsHeading1(std::make_shared<word::Style>(entry->Document(), *id)));
            last = {*id, *heading};
            return !*heading;
        };
        if (!reading.formatted)
            return judged();
        if (v.name.isEmpty())
            v.name = heading1Name();
        if (v.mSortKeys.possibleUnder != v.name) {
            for (auto& kept : v.mSortKeys.byEntry)
                kept.second.possible = -1;
            v.mSortKeys.possibleUnder = v.name;
        }
        auto found = v.mSortKeys.byEntry.find(reading.key);
        if (found != v.mSortKeys.byEntry.end() && found->second.possible >= 0)
            return found->second.possible == 1;
        const bool possible = judged();
        if (found == v.mSortKeys.byEntry.end()) {
            if (qsizetype(v.mSortKeys.byEntry.size()) >= kMaxKeptEntryFacts)
                v.mSortKeys.byEntry.clear();
            found = v.mSortKeys.byEntry.emplace(reading.key, Variables::EntryFacts{}).first;
        }
        found->second.possible = possible ? 1 : 0;
        return possible;
    });
}

void SetRangeToEndOfBibliography(word::RangePtr& theRange)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "SetRangeToEndOfBibliography", {}, &v, [&] {
        word::ParagraphsPtr paragraphs = theRange->Paragraphs();
        const qint16 numParagraphs = qint16(paragraphs->Count());
        for (qint16 i = 1; i <= numParagraphs; ++i) {
            word::ParagraphPtr paragraph = paragraphs->Item(numParagraphs - i + 1);
            if (!isPossibleBibliographyEntry(paragraph->Range()))
                continue;
            if (i == 1) {
                theRange = paragraph->Range();
                // Whether the paragraph ends the document is read before the
                // collapse: a collapsed range cannot follow the final mark.
                const bool endsDocument = theRange->End() == activeDocument()->Range()->End();
                theRange->Collapse(kCollapseEnd);
                if (endsDocument) {
                    theRange->InsertBefore(QString(kCR));
                    theRange->Collapse(kCollapseEnd);
                } else if (inLastSection(theRange)) {
                    AddCRToEndOfTheDocument(theRange);
                }
            } else {
                theRange = paragraphs->Item(numParagraphs - i + 2)->Range();
            }
            return;
        }
        // Only the document's final mark in the range (no bibliography
        // found): the entry becomes a paragraph of its own at the end, not
        // part of the last paragraph.
        if (theRange->Start() + 1 >= activeDocument()->Range()->End()) {
            theRange->InsertBefore(QString(kCR));
            theRange->Collapse(kCollapseEnd);
            return;
        }
        theRange->setStart(theRange->Start() + 1);
    });
}

void AddCRToEndOfTheDocument(word::RangePtr& theRange)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "AddCRToEndOfTheDocument", {}, &v, [&] {
        theRange->setEnd(theRange->End() + 1);
        if (!isCR(theRange->Text())) {
            theRange->InsertBefore(QString(kCR));
            theRange->Collapse(kCollapseEnd);
        }
    });
}

bool inLastSection(const word::RangePtr& theRange)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "inLastSection", {}, &v, [&] {
        return theRange->Sections()->Item(1)->Index() == activeDocument()->Sections()->Last()->Index();
    });
}

}  // namespace quillo::reference::ReferenceInserter
