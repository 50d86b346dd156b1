#include "references/inserters/InserterFootnoteEndnote.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/StyleMetadata.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/automation/RequiredAs.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/model/KwRefModel.h"
#include "services/string/CharView.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QStringBuilder>

namespace quillo::reference {

namespace {

const Module kModule("InserterFootnoteEndnote");

const QString kIbid = QStringLiteral("Ibid.");

// More notes than a paper holds: kept answers past it start again.
constexpr qsizetype kMaxKeptAnswers = 50000;

// The characters of a note read first to find where its separator ends:
// its reference mark, a blank and the start of its text.
constexpr qint64 kNoteHead = 16;

// The controller's current model, or a given one.
class ControllerNoteModel : public INoteModel {
public:
    ControllerNoteModel() = default;
    explicit ControllerNoteModel(KwRefModelPtr model) : fixed(std::move(model)) {}

    bool restartingFootnoteNumberingAtEachChapter() override { return m().restartingFootnoteNumberingAtEachChapter(); }
    qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType) override
    {
        return m().ToFormattedString(formattedStr, isFootnote, outputType);
    }
    bool toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange, QString& possiblePage,
                                    bool ibid) override
    {
        return m().toShortenedReferenceString(str, theRange, possiblePage, ibid);
    }
    QString makeIbid(QString& possiblePage, const word::RangePtr& footnoteRange, bool useModelPage) override
    {
        return m().makeIbid(possiblePage, footnoteRange, useModelPage);
    }
    QString extractPageNumberFromFootnote(const word::RangePtr& Range) override
    {
        return m().extractPageNumberFromFootnote(Range);
    }
    bool rangeIsSameEntry(const word::RangePtr& theRange) override { return m().rangeIsSameEntry(theRange); }
    bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& found, const QString& foundSubTitle) override
    {
        return m().rangeIsSameEntry(theRange, found, foundSubTitle);
    }
    bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& rangeText, const QString& found,
                          const QString& foundSubTitle) override
    {
        return m().rangeIsSameEntry(theRange, rangeText, found, foundSubTitle);
    }
    // The style by name, the model, its formatter settings and the style's
    // reference object (made anew each time the style is applied), and every
    // value of the current entry.
    QString sameEntryScope() override
    {
        const KwRefModelPtr model = current();
        const KwRefModel::EntrySnapshot entries = model->snapshotEntries();
        QString scope = CommonPropertyFunctions::formatType(context()) + QLatin1Char('|') +
                        QString::number(quintptr(model.get())) + QLatin1Char('|') +
                        QString::number(quintptr(model->formatterSettings().get())) + QLatin1Char('|') +
                        QString::number(quintptr(model->implementor().get()));
        const StringArray& values = entries.currentValues;
        for (qint32 i = values.lBound(); values.size() > 0 && i <= values.uBound(); ++i)
            scope += QChar(0) + values(i);
        return scope;
    }
    std::shared_ptr<void> keepEntries() override
    {
        KwRefModelPtr model = current();
        auto kept = std::make_shared<KwRefModel::EntrySnapshot>(model->snapshotEntries());
        return std::shared_ptr<void>(nullptr, [model, kept](void*) { model->restoreEntries(*kept); });
    }

private:
    KwRefModelPtr current() const
    {
        if (fixed)
            return fixed;
        return ReferenceInserter::insertionModelPtr();
    }
    KwRefModel& m() const { return *current(); }
    KwRefModelPtr fixed;
};

kwstring::Main2& footnoteStrings() { return kwstring::instanceFor(context()); }

// Note indexes are 16-bit: a larger one is an overflow.
qint16 noteIndex(qint32 i)
{
    if (i > 32767 || i < -32768)
        throw Error::overflow(QStringLiteral("InserterFootnoteEndnote"));
    return qint16(i);
}

// How many characters of the note text [start, end) its separator takes:
// those removePrefix(text, ".") of the string library cuts, the first one
// and the blanks after it. The text a stretch shows up to a position does
// not hang on what follows it, so only the note's head is read for this, a
// longer one while all of it would go; where the head's characters are
// those the note shows, they are looked at in place.
int noteSeparatorLength(const word::Footnotes& notes, int start, int end)
{
    QChar head[kNoteHead];
    const int n = notes.plainCharacters(start, end, head);
    if (n == 0)
        return 0;
    if (n > 0) {
        int i = 1;
        while (i < n && kwstring::isBlank(head[i].unicode()))
            ++i;
        if (i < n)
            return i;
    }
    for (qint64 length = kNoteHead;; length *= 4) {
        const int to = int(std::min<qint64>(end, start + length));
        const QString text = notes.textOf(start, to);
        const QString noPrefix = footnoteStrings().removePrefix(text, QStringLiteral("."));
        if (!noPrefix.isEmpty() || to >= end)
            return int(text.size() - noPrefix.size());
    }
}

IFormattedStringPtr newFormattedString()
{
    auto s = std::make_shared<FormattedString>();
    return s;
}

}  // namespace

INoteModelPtr noteModelOf(std::shared_ptr<KwRefModel> model)
{
    return std::make_shared<ControllerNoteModel>(std::move(model));
}

InserterFootnoteEndnote::InserterFootnoteEndnote(INoteModelPtr model, INoteReferenceReaderPtr reader)
    : mModel(model ? std::move(model) : std::make_shared<ControllerNoteModel>()), mDragDropHandler(std::move(reader))
{
}

INoteModel& InserterFootnoteEndnote::model() { return *mModel; }

bool InserterFootnoteEndnote::endnotes()
{
    return CommonPropertyFunctions::outputType(context()) == QLatin1String("endnote");
}

word::FootnotesPtr InserterFootnoteEndnote::documentNotes()
{
    if (mSameEntry.heldNotes)
        return mSameEntry.heldNotes;
    word::DocumentPtr doc = CommonWordInteractionFunctions::ActiveDocument(context());
    return endnotes() ? doc->Endnotes() : doc->Footnotes();
}

word::FootnotesPtr InserterFootnoteEndnote::selectionNotes()
{
    auto selection = CommonWordInteractionFunctions::Selection(context());
    return endnotes() ? selection->Endnotes() : selection->Footnotes();
}

// ---- The implementor members ---------------------------------------------

void InserterFootnoteEndnote::InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion)
{
    Q_UNUSED(bibliographyRange);
    Q_UNUSED(insertion);
    Frame f(context(), kModule, "InsertReference", {}, this);
    qint16 referenceIndex = 0;
    word::RangePtr insertionRange;
    IFormattedStringPtr reference;
    f.locals({{"referenceIndex", referenceIndex}});
    if (!f.run([&] { insertionRange = AddFootnoteEndnoteNumberToDocument(referenceIndex); }))
        return;
    if (!f.run([&] { reference = generateReference(referenceIndex); }))
        return;
    if (!f.run([&] { InsertFootnoteEndnoteText(insertionRange, reference); }))
        return;
    if (!f.run([&] {
            QString none;
            const std::shared_ptr<Dictionary> meta = CommonPropertyFunctions::formatMetaData(context(), none);
            if (metadata::isFalse(meta, metadata::kFootnoteNumberSuperscript))
                MakeFootnoteNumeralNonSuperscript(insertionRange);
        }))
        return;
    if (!f.run([&] { UpdateFollowingReferences(referenceIndex, reference ? reference->toString() : QString()); }))
        return;
    f.run([&] { MoveCursorToFootnoteReference(referenceIndex); });
}

bool InserterFootnoteEndnote::isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion,
                                                         bool& isSameEntry)
{
    Q_UNUSED(isSameEntry);
    return trap(context(), kModule, "isInsertionPointFirstEntry", {}, this, [&] {
        qint32 firstKey = 0, secondKey = 2;
        bool bothStrsAreEqual = false;
        return ReferenceInserter::FindInsertionPoint(insertion, workingRange, firstKey, secondKey, bothStrsAreEqual);
    });
}

qint32 InserterFootnoteEndnote::splitterToGetAuthor(const QString& Text, QString& yearStr)
{
    return trap(context(), kModule, "splitterToGetAuthor[Get]", {{"Text", Text}}, this, [&] {
        yearStr.clear();
        return qint32(2);
    });
}

void InserterFootnoteEndnote::insertBibliographicEntryFinalProcessing(FormattedString& formattedStr)
{
    Q_UNUSED(formattedStr);
    trap(context(), kModule, "insertBibliographicEntryFinalProcessing", {}, this, [] {});
}

void InserterFootnoteEndnote::MakeFootnoteNumeralNonSuperscript(const word::RangePtr& insertionRange)
{
    // Every step is tried on its own (resumeNext): one that fails leaves the
    // numeral as far as the steps before it took it, since the note is
    // already inserted, and the steps after it still run.
    Frame f(context(), kModule, "MakeFootnoteNumeralNonSuperscript", {}, this);
    f.run([&] {
        resumeNext([&] { Log(context(), QStringLiteral("MakeFootnoteNumeralNonSuperscript"), 0, false, -1); });
        resumeNext([&] { insertionRange->setEnd(insertionRange->Start()); });
        resumeNext([&] { insertionRange->setStart(insertionRange->Start() - 1); });
        resumeNext([&] { insertionRange->Expand(2); });
        resumeNext([&] {
            while (insertionRange->End() > insertionRange->Start() && !isStartOfText(insertionRange->Text().right(1)))
                insertionRange->setEnd(insertionRange->End() - 1);
        });
        resumeNext([&] { insertionRange->Font()->setSuperscript(0); });
        // The note's separator blank already follows the mark: the full stop
        // before it makes the ". " of a full-size numeral.
        resumeNext([&] {
            const int after = insertionRange->End();
            const auto& story = insertionRange->story();
            if (after < story.length() && story.at(after) == QLatin1Char(' '))
                insertionRange->InsertAfter(QStringLiteral("."));
            else
                insertionRange->InsertAfter(QStringLiteral(". "));
        });
        resumeNext([&] { fullSizeNoteNumbers(insertionRange); });
        resumeNext([&] { levelNoteNumberStyle(insertionRange); });
    });
}

// Word's note reference style draws a note's number both as the mark in the
// text and as the number that opens the note. Other readers of the saved file
// take the number in the note from that style alone, its size and raise,
// whatever its run says; so the first full-size number makes the style level
// and as large as the note's text, and gives every mark already in the text
// its raise as its own formatting. A note added later raises its own mark
// (Footnotes::Add).
void InserterFootnoteEndnote::levelNoteNumberStyle(const word::RangePtr& numeral)
{
    word::DocumentPtr doc = CommonWordInteractionFunctions::ActiveDocument(context());
    const bool isEndnote = endnotes();
    word::StylePtr style =
        doc->Styles()->builtin(isEndnote ? word::wdStyleEndnoteReference : word::wdStyleFootnoteReference);
    if (style->Font()->Superscript() == 0)
        return;
    word::FootnotesPtr all = isEndnote ? doc->Endnotes() : doc->Footnotes();
    for (int i = 1; i <= all->Count(); ++i)
        all->Item(i)->Reference()->Font()->setSuperscript(-1);
    style->Font()->setSuperscript(0);
    auto number = numeral->Duplicate();
    number->setEnd(number->Start() + 1);
    const double size = number->Font()->Size();
    if (size > 0 && size < word::wdUndefined)
        style->Font()->setSize(size);
}

// The numeral and its ". " take the size of the note's text: the notes'
// paragraph style is smaller than the text the note is written in.
void InserterFootnoteEndnote::fullSizeNoteNumbers(const word::RangePtr& numeral)
{
    const auto& story = numeral->story();
    qint32 text = numeral->End();
    while (text < story.length() && (story.at(text) == QLatin1Char('.') || story.at(text) == QLatin1Char(' ')))
        ++text;
    if (text >= story.length())
        return;
    auto noteText = numeral->Duplicate();
    noteText->setStart(text);
    noteText->setEnd(text + 1);
    const double textSize = noteText->Font()->Size();
    auto lead = numeral->Duplicate();
    lead->setEnd(text);
    if (textSize > 0 && textSize < word::wdUndefined)
        lead->Font()->setSize(textSize);
}

// ---- Adding the note -----------------------------------------------------

word::RangePtr InserterFootnoteEndnote::AddFootnoteEndnoteNumberToDocument(qint16& referenceIndex)
{
    return trap(context(), kModule, "AddFootnoteEndnoteNumberToDocument", {{"referenceIndex", referenceIndex}}, this,
                [&] {
                    auto selection = CommonWordInteractionFunctions::Selection(context());
                    const bool isEndnote = endnotes();
                    word::FootnotesPtr notes = isEndnote ? selection->Endnotes() : selection->Footnotes();
                    if (isEndnote) {
                        notes->setNumberStyle(0);
                        notes->setNumberingRule(1);
                    } else {
                        notes->setStartingNumber(1);
                        notes->setNumberStyle(0);
                        notes->setNumberingRule(model().restartingFootnoteNumberingAtEachChapter() ? 1 : 0);
                    }
                    word::FootnotePtr note = notes->Add(selection->Range(), QString());
                    word::RangePtr range = note->Range();
                    word::FootnotesPtr now = isEndnote ? selection->Endnotes() : selection->Footnotes();
                    referenceIndex = noteIndex(now->Item(1)->Index());
                    return range;
                });
}

// ---- Choosing the text of the new note -------------------------------------

IFormattedStringPtr InserterFootnoteEndnote::generateReference(qint16 referenceIndex)
{
    return trap(context(), kModule, "generateReference", {{"referenceIndex", referenceIndex}}, this, [&] {
        qint16 j = referenceIndex;
        word::RangePtr found;
        QString page = FindFirstNonIbidReference(j, found);
        IFormattedStringPtr shortened = generateShortenedVersion(j, page);
        if (shortened)
            return shortened;
        if (!longReference)
            longReference = newFormattedString();
        longReference->Reset();
        model().ToFormattedString(longReference, true, QString());
        return longReference;
    });
}

QString InserterFootnoteEndnote::FindFirstNonIbidReference(qint16& referenceIndex, word::RangePtr& Range)
{
    return trap(context(), kModule, "FindFirstNonIbidReference", {{"referenceIndex", referenceIndex}}, this, [&] {
        QString page;
        if (referenceIndex <= 1)
            return page;
        bool collected = false;
        referenceIndex = noteIndex(referenceIndex - 1);
        while (referenceIndex > 0) {
            QString prevReferenceStr;
            word::RangePtr prevReference = FootnoteEndnoteRange(referenceIndex, prevReferenceStr);
            if (isIbid(prevReferenceStr)) {
                if (!collected && prevReferenceStr != kIbid) {
                    page = footnoteStrings().removePrefix(prevReferenceStr, QStringLiteral("Ibid.,"));
                    collected = true;
                }
                referenceIndex = noteIndex(referenceIndex - 1);
                continue;
            }
            if (!collected)
                page = model().extractPageNumberFromFootnote(prevReference);
            Range = prevReference;
            return page;
        }
        return page;
    });
}

IFormattedStringPtr InserterFootnoteEndnote::generateShortenedVersion(qint16& referenceIndex, QString& possiblePage)
{
    return trap(
        context(), kModule, "generateShortenedVersion",
        {{"referenceIndex", referenceIndex}, {"possiblePage", possiblePage}}, this, [&]() -> IFormattedStringPtr {
            if (referenceIndex == 0)
                return nullptr;
            if (!shortenedReference)
                shortenedReference = newFormattedString();
            shortenedReference->Reset();
            QString text;
            SameEntryScopeHold scope(*this);
            // Each note is read without its objects; its range is made
            // only where the model is asked about it.
            NoteReading note = readNote(referenceIndex);
            // A note that does not cite the entry gives no text: the kept
            // answer spares the model reading it again.
            if (!note.exists || citesCurrentEntry(note)) {
                if (model().toShortenedReferenceString(shortenedReference, rangeOf(note), possiblePage, true))
                    return shortenedReference;
                scope.refresh();
            }
            if (note.exists)
                text = note.text;
            referenceIndex = noteIndex(referenceIndex - 1);
            while (referenceIndex >= 1) {
                note = readNote(referenceIndex);
                if (note.exists)
                    text = note.text;
                if (!isIbid(text) && (!note.exists || citesCurrentEntry(note))) {
                    if (model().toShortenedReferenceString(shortenedReference, rangeOf(note), possiblePage, false))
                        return shortenedReference;
                    scope.refresh();
                }
                referenceIndex = noteIndex(referenceIndex - 1);
            }
            return nullptr;
        });
}

// ---- Writing the note ------------------------------------------------------

void InserterFootnoteEndnote::InsertFootnoteEndnoteText(word::RangePtr& insertionRange,
                                                        const IFormattedStringPtr& footnoteText)
{
    trap(context(), kModule, "InsertFootnoteEndnoteText", {}, this, [&] {
        // A new note holds its reference mark and the separator blank, and
        // its range is the blank: the text goes after the blank, so that the
        // note reads mark, separator, text.
        insertionRange->Collapse(0);
        if (auto* text = dynamic_cast<FormattedString*>(footnoteText.get()))
            text->insertAtRange(insertionRange, QString());
        else if (footnoteText)
            insertionRange->InsertAfter(footnoteText->toString());
    });
}

// ---- Updating the notes after the new one ----------------------------------

void InserterFootnoteEndnote::UpdateFollowingReferences(qint16 referenceIndex, const QString& thisRangeText)
{
    trap(context(), kModule, "UpdateFollowingReferences",
         {{"referenceIndex", referenceIndex}, {"thisRangeText", thisRangeText}}, this, [&] {
             QString nextText;
             word::RangePtr nextRange = FootnoteEndnoteRange(noteIndex(referenceIndex + 1), nextText);
             if (!nextRange)
                 return;
             if (isIbid(nextText)) {
                 if (isIbid(thisRangeText)) {
                     const QString nextPage = model().extractPageNumberFromFootnote(nextRange);
                     if (nextPage.isEmpty()) {
                         qint16 j = referenceIndex;  // a copy: the cursor needs the new note's index
                         word::RangePtr found;
                         const QString q = FindFirstNonIbidReference(j, found);
                         if (!q.isEmpty())
                             nextRange->setText(QStringLiteral("Ibid., ") + q +
                                                (q.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")));
                     } else if (thisRangeText.trimmed() == nextRange->Text().trimmed()) {
                         nextRange->setText(kIbid);
                     }
                     return;
                 }
                 // A bare "Ibid." stated the page of the note it repeated:
                 // turned back into a note of that work, it keeps that page.
                 const IFormattedStringPtr shortened = generateShortenedEquivalentNoPage(referenceIndex);
                 const QString repeated = shortened && model().extractPageNumberFromFootnote(nextRange).isEmpty()
                                              ? pageRepeatedAfter(referenceIndex)
                                              : QString();
                 ConvertToShortenedReference(nextRange, shortened, repeated);
             } else if (citesCurrentEntry(nextRange)) {
                 ConvertToIbid(nextRange);
             }
             convertLaterReferencesToShortenedReference(noteIndex(referenceIndex + 2));
         });
}

IFormattedStringPtr InserterFootnoteEndnote::generateShortenedEquivalentNoPage(qint16 referenceIndex)
{
    return trap(context(), kModule, "generateShortenedEquivalentNoPage", {{"referenceIndex", referenceIndex}}, this,
                [&]() -> IFormattedStringPtr {
                    qint16 j = referenceIndex;
                    for (;;) {
                        word::RangePtr found;
                        const qint16 before = j;
                        FindFirstNonIbidReference(j, found);
                        if (!found || j >= before || j < 1)
                            return nullptr;
                        if (mDragDropHandler) {
                            // The reference being inserted, and what the user
                            // typed, are back once the note has been read.
                            std::shared_ptr<void> kept = model().keepEntries();
                            IFormattedStringPtr result = mDragDropHandler->RangeToShortenedString(found);
                            kept.reset();
                            if (result)
                                return result;
                        }
                    }
                });
}

QString InserterFootnoteEndnote::pageRepeatedAfter(qint16 referenceIndex)
{
    return trap(context(), kModule, "pageRepeatedAfter", {{"referenceIndex", referenceIndex}}, this, [&] {
        // The note after it followed note referenceIndex - 1 before the
        // new note came between them: the walk starts before the new note.
        qint16 j = referenceIndex;
        word::RangePtr found;
        QString page = FindFirstNonIbidReference(j, found).trimmed();
        if (page.endsWith(QLatin1Char('.')))
            page.chop(1);
        return page;
    });
}

void InserterFootnoteEndnote::ConvertToShortenedReference(const word::RangePtr& targetRange,
                                                          const IFormattedStringPtr& replacementReference,
                                                          const QString& pageWhenNone)
{
    trap(context(), kModule, "ConvertToShortenedReference", {{"pageWhenNone", pageWhenNone}}, this, [&] {
        if (!replacementReference || !targetRange)
            return;
        FormattedString* replacement =
            requiredAs<FormattedString>(
                replacementReference,
                CastErrors::alike(CastError::TypeMismatch, "InserterFootnoteEndnote.ConvertToShortenedReference"))
                .get();
        QString page = model().extractPageNumberFromFootnote(targetRange);
        if (page.isEmpty())
            page = pageWhenNone;
        // A note read back as a reference may carry the page that note
        // stated: the empty page drops it, then the target's page goes in.
        replacement->setPage(QString());
        if (!page.isEmpty())
            replacement->setPage(page);
        // The new text goes in front of the old one, and the old one goes only
        // once the new one is there: a failed paste leaves the note as it was.
        const int oldStart = targetRange->Start();
        const int oldLength = targetRange->End() - oldStart;
        const int storyBefore = targetRange->StoryLength();
        word::RangePtr at = targetRange->Duplicate();
        replacement->insertAtRange(at, QString());
        const int added = targetRange->StoryLength() - storyBefore;
        if (added <= 0)
            return;
        word::RangePtr old = targetRange->Duplicate();
        old->SetRange(oldStart + added, oldStart + added + oldLength);
        old->setText(QString());
        targetRange->SetRange(oldStart, oldStart + added);
    });
}

void InserterFootnoteEndnote::ConvertToIbid(const word::RangePtr& targetRange)
{
    trap(context(), kModule, "ConvertToIbid", {}, this, [&] {
        QString page;
        targetRange->setText(model().makeIbid(page, targetRange, false));
    });
}

void InserterFootnoteEndnote::convertLaterReferencesToShortenedReference(qint16 referenceIndex)
{
    trap(context(), kModule, "convertLaterReferencesToShortenedReference", {{"referenceIndex", referenceIndex}}, this,
         [&] {
             if (!shortenedReferenceNoPage)
                 shortenedReferenceNoPage = newFormattedString();
             shortenedReferenceNoPage->Reset();
             QString noPage;
             model().toShortenedReferenceString(shortenedReferenceNoPage, nullptr, noPage, false);
             if (auto* s = dynamic_cast<FormattedString*>(shortenedReferenceNoPage.get()))
                 s->setPage(QString());
             const qint16 count = noteIndex(documentNotes()->Count());
             for (qint32 i = referenceIndex; i <= count; ++i) {
                 QString text;
                 word::RangePtr nextRange = FootnoteEndnoteRange(qint16(i), text);
                 if (nextRange && !isIbid(text) && citesCurrentEntry(nextRange))
                     ConvertToShortenedReference(nextRange, shortenedReferenceNoPage);
             }
         });
}

void InserterFootnoteEndnote::MoveCursorToFootnoteReference(qint16 index)
{
    trap(context(), kModule, "MoveCursorToFootnoteReference", {{"index", index}}, this, [&] {
        word::RangePtr theRange = documentNotes()->Item(index)->Reference();
        theRange->setStart(theRange->End());
        theRange->Select();
    });
}

word::RangePtr InserterFootnoteEndnote::FootnoteEndnoteRange(qint16 index, QString& strRepresentation)
{
    NoteReading note = readNote(index);
    if (note.exists)
        strRepresentation = note.text;
    return rangeOf(note);
}

InserterFootnoteEndnote::NoteReading InserterFootnoteEndnote::readNote(qint16 index)
{
    Frame f(context(), kModule, "FootnoteEndnoteRange[Get]", {{"index", index}}, this);
    NoteReading note;
    // Any failure ends the procedure quietly with what it has.
    try {
        word::FootnotesPtr notes = documentNotes();
        // A note past the last one fails here, as any other index that
        // names no note.
        const auto [start, end] = notes->textSpan(index);
        note.exists = true;
        note.notes = notes;
        note.start = start;
        note.end = end;
        if (const word::KeptReadings::Reading* kept = notes->kept(mSameEntry.readings, start, end)) {
            note.start = start + kept->skipped;
            note.end = std::max(end, note.start);
            note.text = kept->text;
            note.formatting = kept->formattingKey;
            note.formatted = true;
            note.facts = std::static_pointer_cast<NoteFacts>(kept->facts);
            return note;
        }
        ++mSameEntry.notesRead;
        const int skipped = noteSeparatorLength(*notes, start, end);
        if (skipped > 0) {
            // As the range's start moved past the separator would read.
            note.start += skipped;
            note.end = std::max(note.end, note.start);
        }
        // The text and formatting key from the start the reading settled on.
        word::KeptReadings::Reading reading = notes->readingOf(note.start, note.end);
        note.text = std::move(reading.text);
        note.formatting = std::move(reading.formattingKey);
        note.formatted = true;
        // A note holding special characters has no formatting key: it is
        // read each time. A kept one keeps what the walk works out of it.
        if (!note.formatting.isEmpty()) {
            note.facts = std::make_shared<NoteFacts>();
            notes->keep(mSameEntry.readings, start, end, {note.text, note.formatting, note.start - start, note.facts});
        }
    } catch (const std::exception&) {
        // What was read before the failure is given back: a note that is not
        // there keeps `exists` false, and the walk over earlier notes goes on.
    }
    return note;
}

word::RangePtr InserterFootnoteEndnote::rangeOf(NoteReading& note)
{
    if (note.exists && !note.range)
        note.range = note.notes->rangeOf(note.start, note.end);
    return note.range;
}

bool InserterFootnoteEndnote::isIbid(const QString& str)
{
    // A prefix test cannot fail: it runs without a frame of its own.
    return footnoteStrings().startsWith(str, kIbid);
}

InserterFootnoteEndnote::SameEntryScopeHold::SameEntryScopeHold(InserterFootnoteEndnote& inserter) : inserter_(inserter)
{
    if (inserter_.mSameEntry.held)
        return;
    outer_ = true;
    // Nothing in the walk changes the output type: the collection it
    // stands for is read once.
    inserter_.mSameEntry.heldNotes = inserter_.documentNotes();
    inserter_.mSameEntry.held = true;
    refresh();
}

InserterFootnoteEndnote::SameEntryScopeHold::~SameEntryScopeHold()
{
    if (!outer_)
        return;
    inserter_.mSameEntry.held = false;
    inserter_.mSameEntry.heldScope.clear();
    inserter_.mSameEntry.heldNotes.reset();
}

void InserterFootnoteEndnote::SameEntryScopeHold::refresh()
{
    if (outer_)
        inserter_.mSameEntry.heldScope = inserter_.model().sameEntryScope();
}

bool InserterFootnoteEndnote::citesCurrentEntry(const word::RangePtr& noteRange)
{
    return citesCurrentEntry(noteRange, noteRange ? noteRange->Text() : QString());
}

bool InserterFootnoteEndnote::citesCurrentEntry(const word::RangePtr& noteRange, const QString& noteText)
{
    NoteReading note;
    note.exists = bool(noteRange);
    note.text = noteText;
    note.range = noteRange;
    return citesCurrentEntry(note);
}

bool InserterFootnoteEndnote::citesCurrentEntry(NoteReading& note)
{
    return trap(context(), kModule, "citesCurrentEntry", {}, this, [&] {
        const QString scope = mSameEntry.held ? mSameEntry.heldScope : model().sameEntryScope();
        if (scope.isEmpty() || !note.exists) {
            ++mSameEntry.reads;
            return model().rangeIsSameEntry(rangeOf(note));
        }
        // Within a walk the scope is the held text itself: no comparison of
        // its characters.
        if (scope.constData() != mSameEntry.scope.constData() && mSameEntry.scope != scope) {
            mSameEntry.scope = scope;
            ++mSameEntry.scopeGeneration;
        }
        // A note the walk kept a reading of keeps its facts with it: they
        // hold while no change touches the note, with no key to build.
        if (note.facts) {
            NoteFacts& facts = *note.facts;
            if (facts.searched && facts.answeredIn == mSameEntry.scopeGeneration)
                return facts.answer;
            ++mSameEntry.reads;
            if (!facts.searched) {
                facts.decorated = CommonWordInteractionFunctions::FindDecoratedComponent(
                    context(), rangeOf(note), note.text, note.formatting, facts.subTitle);
                facts.searched = true;
            }
            // The facts are the note's own: the model rendering notes while
            // it answers leaves them where they are.
            const std::shared_ptr<NoteFacts> held = note.facts;
            const quint64 generation = mSameEntry.scopeGeneration;
            const QString decorated = facts.decorated;
            const QString subTitle = facts.subTitle;
            const bool answer = model().rangeIsSameEntry(rangeOf(note), note.text, decorated, subTitle);
            facts.answeredIn = generation;
            facts.answer = answer;
            return answer;
        }
        // The note's text and formatting key it; where the engine gives no
        // formatting key, its italic or underlined parts stand in the key.
        QString subTitle;
        QString decorated;
        const QString formatting = note.formatted ? note.formatting : rangeOf(note)->formattingKey();
        const bool found = formatting.isEmpty();
        ReadingKey key;
        if (found) {
            decorated = CommonWordInteractionFunctions::FindDecoratedComponent(context(), rangeOf(note), subTitle);
            key = ReadingKey::decorated(note.text, decorated, subTitle);
        } else {
            key = ReadingKey::formatted(note.text, formatting);
        }
        auto kept = mSameEntry.byNote.find(key);
        if (kept != mSameEntry.byNote.end() && kept->answeredIn == mSameEntry.scopeGeneration)
            return kept->answer;
        ++mSameEntry.reads;
        if (kept == mSameEntry.byNote.end()) {
            // The note's reading keys the search's kept answers.
            if (!found)
                decorated = CommonWordInteractionFunctions::FindDecoratedComponent(context(), rangeOf(note), note.text,
                                                                                   formatting, subTitle);
            if (mSameEntry.byNote.size() >= kMaxKeptAnswers)
                mSameEntry.byNote.clear();
            kept = mSameEntry.byNote.insert(key, NoteFacts{true, decorated, subTitle});
            ++mSameEntry.byNoteChanges;
        }
        // The model may render notes while it answers: where that added to
        // the kept answers, the entry is found again by its key afterwards.
        const QString keptDecorated = kept->decorated;
        const QString keptSubTitle = kept->subTitle;
        const quint64 generation = mSameEntry.scopeGeneration;
        const quint64 changes = mSameEntry.byNoteChanges;
        const bool answer = model().rangeIsSameEntry(rangeOf(note), note.text, keptDecorated, keptSubTitle);
        if (mSameEntry.byNoteChanges != changes)
            kept = mSameEntry.byNote.find(key);
        if (kept != mSameEntry.byNote.end()) {
            kept->answeredIn = generation;
            kept->answer = answer;
        }
        return answer;
    });
}

bool InserterFootnoteEndnote::isStartOfText(const QString& str)
{
    return trap(context(), kModule, "isStartOfText", {{"str", str}}, this,
                [&] { return str.isEmpty() || str.at(0).unicode() == 2; });
}

void InserterFootnoteEndnote::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mDragDropHandler"), bool(mDragDropHandler));
    d(QStringLiteral("longReference"), longReference);
    d(QStringLiteral("shortenedReference"), shortenedReference);
    d(QStringLiteral("shortenedReferenceNoPage"), shortenedReferenceNoPage);
}

}  // namespace quillo::reference
