// The bibliography side of the numbered-reference inserter: which list is
// the bibliography, whether a reference is listed, where a new entry goes
// and how a listed entry moves in front of its later citations.
#include "references/inserters/InserterNumberedReference.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/AppState.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/InserterNumberedReferenceInternal.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QMimeData>

#include <memory>

namespace quillo::reference {

const Module kNumberedModule("InserterNumberedReference");

namespace {

constexpr int wdGoToField = 7, wdGoToPrevious = 3, wdGoToBookmark = -1;
const QString kEntryStyle = QStringLiteral("Bibliographic Reference");

// The browser's target, put back however the walk ends.
class BrowserTargetKeeper {
public:
    BrowserTargetKeeper()
    {
        if (auto* app = CommonWordInteractionFunctions::Application(context())) {
            browser_ = app->Browser();
            target_ = browser_->Target();
        }
    }
    ~BrowserTargetKeeper()
    {
        if (browser_)
            browser_->setTarget(target_);
    }
    BrowserTargetKeeper(const BrowserTargetKeeper&) = delete;
    BrowserTargetKeeper& operator=(const BrowserTargetKeeper&) = delete;

private:
    host::BrowserPtr browser_;
    int target_ = 0;
};

// Whether the paragraph in front of start is a bibliography entry.
bool followsEntry(const word::DocumentPtr& doc, int start)
{
    if (start < 1)
        return false;
    word::StylePtr style = doc->Range(start - 1, start)->Paragraphs()->Item(1)->Style();
    return style && style->NameLocal() == kEntryStyle;
}

}  // namespace

word::DocumentPtr numberedActiveDocument() { return CommonWordInteractionFunctions::ActiveDocument(context()); }

bool isNumberedCitation(const word::RangePtr& fieldStart, QString& bookmark)
{
    word::StylePtr style = fieldStart->Style();
    if (!style || style->NameLocal() != kCitationStyle)
        return false;
    word::FieldsPtr fields = fieldStart->Fields();
    if (fields->Count() < 1)
        return false;
    const QString code = fields->Item(1)->Code()->Text();
    if (code.isEmpty())
        return false;
    bookmark = code.split(QLatin1Char(' ')).value(2);
    return true;
}

InserterNumberedReference::InserterNumberedReference()
    : mPaster([](word::Range& range, const QMimeData* mime) { word::richtext::paste(range, mime); })
{
}

void InserterNumberedReference::setEntryPaster(EntryPaster paster) { mPaster = std::move(paster); }

void InserterNumberedReference::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mAddPageNumberToFootnote"), mAddPageNumberToFootnote);
    d(QStringLiteral("mCitedPage"), mCitedPage);
}

void InserterNumberedReference::Initialize(const word::RangePtr&, const word::RangePtr&, const TargetPhrases&,
                                           const QString&)
{
    trap(context(), kNumberedModule, "Initialize", {}, this, [] {});
}

qint32 InserterNumberedReference::splitterToGetAuthor(const QString& Text, QString& yearStr)
{
    return trap(context(), kNumberedModule, "splitterToGetAuthor[Get]", {{"Text", Text}}, this, [&] {
        yearStr.clear();
        return qint32(2);
    });
}

bool InserterNumberedReference::NeedToInsertBibliographicEntry(FormattedString& bibliographyStr,
                                                               word::RangePtr& workingRange)
{
    return trap(context(), kNumberedModule, "NeedToInsertBibliographicEntry", {}, this, [&] {
        if (DuplicateEntry(bibliographyStr.toString(), workingRange)) {
            word::DocumentPtr doc = numberedActiveDocument();
            doc->Bookmarks()->setShowHidden(true);
            word::BookmarksPtr marks = workingRange->Bookmarks();
            if (marks->Count() >= 1 && SelectionIsBeforeBookmark(marks->Item(1)->Name()))
                moveEntryToEarlierInsertion(workingRange);
            return false;
        }
        SetInsertionPoint(workingRange);
        return true;
    });
}

bool InserterNumberedReference::sameWork(const QString& entryText, const QString& newText, PageSplit& entry,
                                         PageSplit& inserting)
{
    splitPageNumber(entryText, entry);
    splitPageNumber(newText, inserting);
    // An empty rendering names no work: it would otherwise be taken for
    // whatever entry comes first.
    if (inserting[0].isEmpty())
        return false;
    return kwstring::instanceFor(context()).startsWith(entry[0], inserting[0]);
}

bool InserterNumberedReference::FindListedEntry(FormattedString& bibliographyStr, word::RangePtr& workingRange)
{
    return trap(context(), kNumberedModule, "FindListedEntry", {}, this, [&] {
        const QString text = bibliographyStr.toString();
        word::ParagraphsPtr paragraphs = workingRange->Paragraphs();
        const int count = paragraphs->Count();
        for (int i = 2; i <= count; ++i) {
            word::RangePtr entry = paragraphs->Item(i)->Range();
            PageSplit entryWords, newWords;
            if (sameWork(entry->Text(), text, entryWords, newWords)) {
                workingRange = entry;
                return true;
            }
        }
        return false;
    });
}

bool InserterNumberedReference::DuplicateEntry(const QString& str, word::RangePtr& workingRange)
{
    return trap(context(), kNumberedModule, "DuplicateEntry", {{"str", str}}, this, [&] {
        word::ParagraphsPtr paragraphs = workingRange->Paragraphs();
        const int count = paragraphs->Count();
        for (int i = 2; i <= count; ++i) {
            word::RangePtr entry = paragraphs->Item(i)->Range();
            if (WholeEntryIsTheSame(entry, qint16(i - 1), str)) {
                workingRange = entry;
                return true;
            }
        }
        return false;
    });
}

bool InserterNumberedReference::WholeEntryIsTheSame(const word::RangePtr& bibliography, qint16 index,
                                                    const QString& insertingText)
{
    return trap(context(), kNumberedModule, "WholeEntryIsTheSame", {{"index", index}, {"insertingText", insertingText}},
                this, [&] {
                    PageSplit entry, inserting;
                    if (!sameWork(bibliography->Text(), insertingText, entry, inserting))
                        return false;
                    if (entry[1] == inserting[1])
                        return true;
                    if (!entry[1].isEmpty()) {
                        // The ":" up to the end of the text (not the mark) becomes ".".
                        word::RangePtr pages = bibliography->Duplicate();
                        pages->SetRange(bibliography->Start() + int(entry[0].size()) - 1, bibliography->End() - 1);
                        pages->setText(QStringLiteral("."));
                        updateFootnotesWithPageNumber(index, entry[1]);
                    }
                    mAddPageNumberToFootnote = inserting[1];
                    return true;
                });
}

void InserterNumberedReference::walkCitationsBeforeSelection(const std::function<bool(const QString&)>& visit)
{
    BrowserTargetKeeper keepTarget;
    word::RangePtr range = CommonWordInteractionFunctions::Selection(context())->Range()->Duplicate();
    for (;;) {
        const int noted = range->Start();
        range = range->GoTo(wdGoToField, wdGoToPrevious, 1, QStringLiteral("Ref"));
        // No REF field in front: the range stays where it was.
        if (range->Start() == noted)
            return;
        range = range->Duplicate();
        range->setEnd(range->Start() + kCitationStyleSpan);
        QString bookmark;
        if (isNumberedCitation(range, bookmark) && !visit(bookmark))
            return;
    }
}

void InserterNumberedReference::SetInsertionPoint(word::RangePtr& workingRange)
{
    trap(context(), kNumberedModule, "SetInsertionPoint", {}, this, [&] {
        word::DocumentPtr doc = numberedActiveDocument();
        qint16 best = 0;
        // The document does not change during the walk: the list is looked
        // up once, not once per citation.
        const word::ListPtr list = getBibliographyList();
        const word::ListParagraphsPtr entries = list ? list->ListParagraphs() : nullptr;
        walkCitationsBeforeSelection([&](const QString& bookmark) {
            if (!doc->Bookmarks()->Exists(bookmark))
                return true;
            word::RangePtr marked = doc->Content()->GoTo(wdGoToBookmark, 1, 1, bookmark);
            QString text;
            const qint16 number = entries ? entryNumberAt(entries, marked->Start(), text) : qint16(1);
            if (number > best) {
                best = number;
                workingRange = marked->Duplicate();
            }
            return true;
        });
        if (best == 0)
            workingRange->setEnd(workingRange->Paragraphs()->Item(1)->Range()->End() - 1);
        workingRange->setStart(workingRange->End());
    });
}

bool InserterNumberedReference::SelectionIsBeforeBookmark(const QString& bookmarkName)
{
    return trap(context(), kNumberedModule, "SelectionIsBeforeBookmark", {{"bookmarkName", bookmarkName}}, this, [&] {
        bool citedInFront = false;
        walkCitationsBeforeSelection([&](const QString& bookmark) {
            citedInFront = bookmark == bookmarkName;
            return !citedInFront;
        });
        return !citedInFront;
    });
}

void InserterNumberedReference::moveEntryToEarlierInsertion(word::RangePtr& workingRange)
{
    trap(context(), kNumberedModule, "moveEntryToEarlierInsertion", {}, this, [&] {
        word::DocumentPtr doc = numberedActiveDocument();
        const int start = workingRange->Start();
        const int end = workingRange->End();
        // The entry's text goes with the mark in front of it, whose paragraph
        // keeps the entry's own mark: between two entries the marks are
        // alike. The first entry's mark in front is the heading's, which
        // would leave the heading in the entry's style and give the heading's
        // formatting to the entry it is pasted behind: that entry goes with
        // its own mark and comes back behind the mark of the entry found.
        const bool ownMark = !followsEntry(doc, start) && end < doc->Content()->End();
        word::RangePtr cut = ownMark ? doc->Range(start, end) : doc->Range(start - 1, end - 1);
        std::unique_ptr<QMimeData> entry(word::richtext::mimeData(*cut));
        cut->Delete();
        word::RangePtr cutPoint = cut->Duplicate();
        // The entry's paragraph once pasted at `pasted`.
        const auto pastedEntry = [&](const word::RangePtr& pasted) {
            const int at = ownMark ? pasted->Start() : pasted->Start() + 1;
            return doc->Range(at, at)->Paragraphs()->Item(1)->Range();
        };
        workingRange = ownMark ? doc->Range(start - 1, start - 1) : cut;
        try {
            SetInsertionPoint(workingRange);
            if (ownMark) {
                // Behind the mark of the paragraph found; when that paragraph
                // ends the document the entry stays where it was.
                const int behind = workingRange->End() + 1;
                workingRange = behind < doc->Content()->End() ? doc->Range(behind, behind) : cutPoint->Duplicate();
            }
            mPaster(*workingRange, entry.get());
        } catch (...) {
            // Nothing is lost: the entry goes back where it was.
            word::richtext::paste(*cutPoint, entry.get());
            workingRange = pastedEntry(cutPoint);
            throw;
        }
        workingRange = pastedEntry(workingRange);
    });
}

word::ListPtr InserterNumberedReference::getBibliographyList()
{
    return trap(context(), kNumberedModule, "getBibliographyList", {}, this, [&] {
        word::ListsPtr lists = numberedActiveDocument()->Lists();
        const qint32 count = lists->Count();
        for (qint32 i = 1; i <= count; ++i) {
            word::ListPtr list = lists->Item(count - i + 1);
            word::ListParagraphsPtr paragraphs = list->ListParagraphs();
            if (paragraphs->Count() < 1)
                continue;
            word::StylePtr style = paragraphs->Item(1)->Style();
            if (style && style->NameLocal() == kEntryStyle)
                return list;
        }
        return word::ListPtr();
    });
}

qint16 InserterNumberedReference::indexOfRange(const word::RangePtr& workingRange, QString& referenceText)
{
    return trap(context(), kNumberedModule, "indexOfRange", {}, this, [&] {
        word::ListPtr list = getBibliographyList();
        if (!list)
            return qint16(1);
        return entryNumberAt(list->ListParagraphs(), workingRange->Start(), referenceText);
    });
}

qint16 entryNumberAt(const word::ListParagraphsPtr& entries, int start, QString& referenceText)
{
    // The entries' ends grow in document order: the first entry ending after
    // start is found by halving.
    int low = 1, high = entries->Count() + 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (start < entries->Item(middle)->Range()->End())
            high = middle;
        else
            low = middle + 1;
    }
    if (low > entries->Count())
        return qint16(1);
    referenceText = entries->Item(low)->Range()->Text();
    return qint16(low);
}

}  // namespace quillo::reference
