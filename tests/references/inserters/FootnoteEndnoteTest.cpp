// The footnote and endnote inserter: which text a new note gets (full,
// shortened, ibid), how the following notes are brought into line, the
// numbering written at each insertion, the full-size numeral, and the cursor.
#include "tests/references/inserters/NoteInserterSupport.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "references/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

struct FootnoteScenario {
    const char* name;
    QStringList before;  // the notes already there
    int place;           // the new note goes before existing note `place` (from 0)
    QString work, page;  // the entry cited
    QStringList after;   // every note's text afterwards
};

std::vector<FootnoteScenario> scenarioRows();

// The stand-in model, keeping its answers, that records what each question
// about a note told it: "text|found|subtitle".
struct RecordingNoteModel : NoteStandInModel {
    QStringList heard;
    using NoteStandInModel::rangeIsSameEntry;
    bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& rangeText, const QString& found,
                          const QString& foundSubTitle) override
    {
        heard << rangeText + QLatin1Char('|') + found + QLatin1Char('|') + foundSubTitle;
        return NoteStandInModel::rangeIsSameEntry(theRange);
    }
};

class FootnoteEndnote : public NoteInserterFixture {
protected:
    std::shared_ptr<RecordingNoteModel> useRecordingModel()
    {
        auto recording = std::make_shared<RecordingNoteModel>();
        recording->keepsAnswers = true;
        noteModel = recording;
        inserters.noteModel = noteModel;
        return recording;
    }

    // Each row of the scenario table on a document of its own.
    void checkScenarios()
    {
        const std::vector<FootnoteScenario> rows = scenarioRows();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            auto doc = documentWithNotes(row.before);
            cite(row.work, row.page);
            insertNoteAt(doc, row.place);
            QStringList separators;
            EXPECT_EQ(noteTexts(doc, false, &separators), row.after);
            EXPECT_EQ(separators, QStringList(row.after.size(), QStringLiteral(" ")));
            EXPECT_TRUE(cursorAfterMark(doc, row.place + 1));
            doc->Close(0);
        }
    }
};

QString footnoteErrorsOf(const FakeErrorReport& r)
{
    QStringList out;
    for (const auto& q : r.questions)
        out << QStringLiteral("%1 %2 in %3").arg(q.number).arg(q.description, q.procedure);
    return out.join(QLatin1Char('\n'));
}

// The rows of the scenario table: the notes before, where the new one goes,
// the work and page it cites, and every note afterwards.
std::vector<FootnoteScenario> scenarioRows()
{
    const QString A10 = QStringLiteral("Work A, 10.");
    const QString ibid = QStringLiteral("Ibid.");
    const std::vector<FootnoteScenario> rows = {
        {"first note of the document", {}, 0, "A", "25", {"Work A, 25."}},
        {"new first note before a bare ibid", {ibid}, 0, "A", "25", {"Work A, 25.", ibid}},
        {"after the last note", {"Work B, 3."}, 1, "A", "25", {"Work B, 3.", "Work A, 25."}},
        {"same work before, no page", {A10}, 1, "A", "", {A10, ibid}},
        {"same work before, same page", {"Work A, 25."}, 1, "A", "25", {"Work A, 25.", ibid}},
        {"same work before, another page", {A10}, 1, "A", "27", {A10, "Ibid., 27."}},
        {"ibid 23 before, entry page 23", {A10, "Ibid., 23."}, 2, "A", "23", {A10, "Ibid., 23.", ibid}},
        {"only ibid notes between", {A10, "Ibid., 23.", ibid}, 3, "A", "30", {A10, "Ibid., 23.", ibid, "Ibid., 30."}},
        {"another work between", {A10, "Work B, 3."}, 2, "A", "25", {A10, "Work B, 3.", "A, 25."}},
        // A bare ibid turned back into A's note keeps the page it repeated.
        {"another work before A's bare ibid", {A10, ibid}, 1, "B", "3", {A10, "Work B, 3.", "A, 10."}},
        {"another work before a bare ibid after ibid 23",
         {A10, "Ibid., 23.", ibid},
         2,
         "B",
         "3",
         {A10, "Ibid., 23.", "Work B, 3.", "A, 23."}},
        {"another work before a bare ibid of a note without a page",
         {"Work A.", ibid},
         1,
         "B",
         "3",
         {"Work A.", "Work B, 3.", "A."}},
        {"another work before A's ibid 5", {A10, "Ibid., 5."}, 1, "B", "3", {A10, "Work B, 3.", "A, 5."}},
        {"ibid 40 between ibid 23 and a bare ibid",
         {A10, "Ibid., 23.", ibid},
         2,
         "A",
         "40",
         {A10, "Ibid., 23.", "Ibid., 40.", "Ibid., 23."}},
        {"ibid 5 before ibid 5", {A10, "Ibid., 5."}, 1, "A", "5", {A10, "Ibid., 5.", ibid}},
        {"ibid 5 before ibid 7", {A10, "Ibid., 7."}, 1, "A", "5", {A10, "Ibid., 5.", "Ibid., 7."}},
        {"B before full citations of B",
         {"Work B, 3.", "Work C, 1.", "Work B, 8.", "Ibid., 9.", "Work B."},
         0,
         "B",
         "2",
         {"Work B, 2.", "Ibid., 3.", "Work C, 1.", "B, 8.", "Ibid., 9.", "B."}},
        {"B before its full citation at the same page", {"Work B, 2."}, 0, "B", "2", {"Work B, 2.", ibid}},
        {"lower-case ibid is no ibid note", {A10, "ibid."}, 2, "A", "25", {A10, "ibid.", "A, 25."}},
        {"something before Ibid. is no ibid note",
         {A10, "See Ibid., 3."},
         2,
         "A",
         "25",
         {A10, "See Ibid., 3.", "A, 25."}},
    };
    return rows;
}

}  // namespace

TEST_F(FootnoteEndnote, ScenarioTable)
{
    checkScenarios();
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

// The same table with the answers kept from note to note and from one
// document to the next: nothing changes.
TEST_F(FootnoteEndnote, KeptSameWorkAnswersGiveTheSameNotes)
{
    noteModel->keepsAnswers = true;
    checkScenarios();
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

TEST_F(FootnoteEndnote, SameWorkAnswersAreKeptUntilTheNoteOrTheWorkChanges)
{
    noteModel->keepsAnswers = true;
    auto doc = documentWithNotes({QStringLiteral("Work A, 10."), QStringLiteral("Work B, 3.")});
    inserter = noteInserter();
    auto note = [&](qint16 i) {
        QString text;
        return inserter->FootnoteEndnoteRange(i, text);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        qint16 note;
        bool asked, cites;
    };
    const std::vector<Step> steps = {
        {"first question", [] {}, 1, true, true},
        {"the same note again", [] {}, 1, false, true},
        {"another note", [] {}, 2, true, false},
        {"a note whose text changed", [&] { note(2)->setText(QStringLiteral("Work A, 3.")); }, 2, true, true},
        {"a note whose title became italic", [&] { note(2)->Font()->setItalic(1); }, 2, true, true},
        {"another work cited", [&] { cite(QStringLiteral("B")); }, 1, true, false},
        {"without kept answers", [&] { noteModel->keepsAnswers = false; }, 1, true, false},
        {"without kept answers, again", [] {}, 1, true, false},
    };
    cite(QStringLiteral("A"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const qint64 before = inserter->sameEntryReads();
        EXPECT_EQ(inserter->citesCurrentEntry(note(step.note)), step.cites);
        EXPECT_EQ(inserter->sameEntryReads() - before, step.asked ? 1 : 0);
    }
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

// A walk reads each note as FootnoteEndnoteRange gives it, and reads again
// only the notes a change touched.
TEST_F(FootnoteEndnote, AWalkReadsAgainOnlyTheNotesThatChanged)
{
    auto doc =
        documentWithNotes({QStringLiteral("Work A, 10."), QStringLiteral("Work B, 3."), QStringLiteral("Work C, 4.")});
    inserter = noteInserter();
    auto range = [&](qint16 i) {
        QString text;
        return inserter->FootnoteEndnoteRange(i, text);
    };
    const struct {
        const char* name;
        std::function<void()> change;
        int readAgain;  // the note read again (0: none)
    } steps[] = {
        {"the first walk", [] {}, -1},
        {"nothing changed", [] {}, 0},
        {"a note's text changed", [&] { range(2)->setText(QStringLiteral("Work D, 5.")); }, 2},
        {"a note made italic", [&] { range(3)->Font()->setItalic(1); }, 3},
        {"the main text changed", [&] { doc->Range(0, 0)->InsertBefore(QStringLiteral("So. ")); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (qint16 i = 1; i <= 3; ++i) {
            const qint64 before = inserter->notesRead();
            reference::InserterFootnoteEndnote::NoteReading note = inserter->readNote(i);
            EXPECT_EQ(inserter->notesRead() - before, step.readAgain < 0 || step.readAgain == i ? 1 : 0) << i;
            QString text;
            const word::RangePtr expected = inserter->FootnoteEndnoteRange(i, text);
            ASSERT_TRUE(note.exists && expected) << i;
            EXPECT_EQ(note.text, expected->Text()) << i;
            EXPECT_EQ(note.formatting, expected->formattingKey()) << i;
            const word::RangePtr made = reference::InserterFootnoteEndnote::rangeOf(note);
            EXPECT_EQ(std::make_pair(made->Start(), made->End()), std::make_pair(expected->Start(), expected->End()))
                << i;
        }
    }
    EXPECT_FALSE(inserter->readNote(4).exists);
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

// A note's italic parts are found once and go to the model with its text
// whichever work is cited; a change of the note's formatting finds them again.
TEST_F(FootnoteEndnote, ANoteKeepsItsItalicPartsFromOneCitedWorkToTheNext)
{
    auto recording = useRecordingModel();
    auto doc = documentWithNotes({QStringLiteral("Work A, 10.")});
    inserter = noteInserter();
    auto note = [&] {
        QString text;
        return inserter->FootnoteEndnoteRange(1, text);
    };
    auto italic = [&](int from, int to) {
        word::RangePtr part = note()->Duplicate();
        part->SetRange(part->Start() + from, part->Start() + to);
        part->Font()->setItalic(1);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* heard;  // what the model was told; empty: not asked
        bool cites;
    };
    const std::vector<Step> steps = {
        {"the title made italic, work A cited", [&] { italic(0, 6); }, "Work A, 10.|Work A|", true},
        {"work B cited: asked again with the same parts", [&] { cite(QStringLiteral("B")); }, "Work A, 10.|Work A|",
         false},
        {"work B again: the kept answer", [] {}, "", false},
        {"a second italic part", [&] { italic(8, 10); }, "Work A, 10.|10|Work A", false},
        {"work A cited", [&] { cite(QStringLiteral("A")); }, "Work A, 10.|10|Work A", true},
    };
    cite(QStringLiteral("A"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        recording->heard.clear();
        EXPECT_EQ(inserter->citesCurrentEntry(note()), step.cites);
        EXPECT_EQ(recording->heard.join(QLatin1Char(',')), QString::fromLatin1(step.heard));
    }
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

// A walk reads each note from past its separator, as the string library
// cuts it from the note's whole text ("." as the prefix: the first character
// and the blanks after it), whatever the note's first characters are: plain,
// formatted, blanks longer than the head the walk looks at first, special
// characters, a field at or just after the separator, nothing at all.
TEST_F(FootnoteEndnote, AWalkReadsEachNotePastItsSeparatorAsTheStringLibraryCutsIt)
{
    const QString blanks20(20, QLatin1Char(' '));
    const QStringList texts = {
        QStringLiteral("Work A, 10."),
        QStringLiteral("Ibid."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("\tWork B, 3."),
        blanks20 + QStringLiteral("Work C, 4."),
        QString(40, QLatin1Char(' ')),
        QStringLiteral("\u00A0Work D, 5."),
        QStringLiteral("\u00E9tude, 7."),
        QStringLiteral("Work E, 6."),
        QStringLiteral("Work F, 8."),
        QStringLiteral("Work G, 9."),
        QStringLiteral("  Work H, 11."),
    };
    auto doc = documentWithNotes(texts);
    word::FootnotesPtr notes = doc->Footnotes();
    auto noteRange = [&](int i) { return notes->Item(i)->Range(); };
    // Formatting at the start, a field where the text begins and one in
    // place of the separator, and a field after many blanks.
    {
        word::RangePtr r = noteRange(10);
        r->SetRange(r->Start(), r->Start() + 5);
        r->Font()->setItalic(1);
    }
    {
        word::RangePtr r = noteRange(11);
        r->SetRange(r->Start() + 1, r->Start() + 1);
        doc->Fields()->Add(r, word::wdFieldPage);
    }
    {
        word::RangePtr r = noteRange(12);
        r->SetRange(r->Start(), r->Start());
        doc->Fields()->Add(r, word::wdFieldPage);
    }
    {
        word::RangePtr r = noteRange(6);
        r->SetRange(r->Start() + 21, r->Start() + 21);
        doc->Fields()->Add(r, word::wdFieldPage);
    }
    kwstring::Main2& strings = kwstring::instanceFor(reference::context());
    inserter = noteInserter();
    for (int i = 1; i <= notes->Count(); ++i) {
        SCOPED_TRACE(i);
        const word::RangePtr whole = noteRange(i);
        const QString text = whole->Text();
        const int skipped = int(text.size() - strings.removePrefix(text, QStringLiteral(".")).size());
        word::RangePtr expected = whole->Duplicate();
        expected->SetRange(whole->Start() + skipped, std::max(whole->End(), whole->Start() + skipped));
        reference::InserterFootnoteEndnote::NoteReading note = inserter->readNote(qint16(i));
        ASSERT_TRUE(note.exists);
        const word::RangePtr made = reference::InserterFootnoteEndnote::rangeOf(note);
        EXPECT_EQ(std::make_pair(made->Start(), made->End()), std::make_pair(expected->Start(), expected->End()));
        EXPECT_EQ(note.text, expected->Text());
        EXPECT_EQ(note.formatting, expected->formattingKey());
    }
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

// What a walk keeps with each note's reading (its italic parts, the model's
// answer for the work cited) gives what the note's range gives when read
// afresh, over notes plain, italic in part, Ibid. and empty, for one work and
// the next, and after changes to some of the notes.
TEST_F(FootnoteEndnote, AWalksKeptAnswersAreThoseOfTheNotesReadAfresh)
{
    auto recording = useRecordingModel();
    QStringList texts;
    for (int i = 0; i < 24; ++i)
        texts << (i % 6 == 5   ? QStringLiteral("Ibid.")
                  : i % 6 == 4 ? QString()
                               : QStringLiteral("Work %1, %2.").arg(QChar(u'A' + i % 3)).arg(i));
    auto doc = documentWithNotes(texts);
    word::FootnotesPtr notes = doc->Footnotes();
    auto italic = [&](int i, int from, int to) {
        word::RangePtr r = notes->Item(i)->Range();
        r->SetRange(r->Start() + from, r->Start() + to);
        r->Font()->setItalic(1);
    };
    for (int i = 1; i <= int(texts.size()); i += 4)
        italic(i, 1, 7);
    for (int i = 2; i <= int(texts.size()); i += 7)
        italic(i, 9, 11);
    inserter = noteInserter();
    struct Step {
        const char* name;
        std::function<void()> change;
        QString work;
    };
    const std::vector<Step> steps = {
        {"work A, first walk", [] {}, QStringLiteral("A")},
        {"work A again", [] {}, QStringLiteral("A")},
        {"work B", [] {}, QStringLiteral("B")},
        {"a note made italic", [&] { italic(3, 1, 4); }, QStringLiteral("B")},
        {"a note's text changed", [&] { notes->Item(7)->Range()->setText(QStringLiteral(" Work B, 70.")); },
         QStringLiteral("B")},
        {"work A after the changes", [] {}, QStringLiteral("A")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        cite(step.work);
        for (int i = notes->Count(); i >= 1; --i) {
            SCOPED_TRACE(i);
            recording->heard.clear();
            reference::InserterFootnoteEndnote::NoteReading note = inserter->readNote(qint16(i));
            ASSERT_TRUE(note.exists);
            const bool cites = inserter->citesCurrentEntry(note);
            const word::RangePtr fresh = reference::InserterFootnoteEndnote::rangeOf(note);
            EXPECT_EQ(cites, noteWorkOf(fresh->Text()) == step.work);
            for (const QString& heard : recording->heard) {
                QString subTitle;
                const QString found =
                    CommonWordInteractionFunctions::FindDecoratedComponent(reference::context(), fresh, subTitle);
                EXPECT_EQ(heard, note.text + QLatin1Char('|') + found + QLatin1Char('|') + subTitle);
            }
        }
    }
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

TEST_F(FootnoteEndnote, ThreeInsertionsInARowGiveTheFullNoteThenIbidNotes)
{
    auto doc = document({QStringLiteral("T0 T1 T2 T3")});
    const std::vector<std::pair<QString, QStringList>> steps = {
        {"25", {"Work A, 25."}},
        {"25", {"Work A, 25.", "Ibid."}},
        {"30", {"Work A, 25.", "Ibid.", "Ibid., 30."}},
    };
    int token = 0;
    for (const auto& [page, expected] : steps) {
        cite(QStringLiteral("A"), page);
        insertNoteAfterToken(doc, token++);
        EXPECT_EQ(noteTexts(doc), expected);
    }
    EXPECT_EQ(noteModel->fullRenders, 1);
}

TEST_F(FootnoteEndnote, WithoutTheIbidRuleTheSameWorkGetsItsShortenedForm)
{
    noteModel->usesIbid = false;
    auto doc = documentWithNotes({QStringLiteral("Work A, 10.")});
    cite(QStringLiteral("A"), QStringLiteral("12"));
    insertNoteAt(doc, 1);
    EXPECT_EQ(noteTexts(doc), (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("A, 12.")}));
}

TEST_F(FootnoteEndnote, RestartAcrossAChapterStillComparesWithTheNoteBefore)
{
    // A section break between the two notes: the note after it is still
    // compared with the last note before it.
    auto doc = documentWithNotes({QStringLiteral("Work A, 10.")});
    const int at = afterToken(doc, 2);
    doc->Range(at, at)->InsertAfter(QString(QChar(12)));
    cite(QStringLiteral("A"), QStringLiteral("10"));
    insertNoteAt(doc, 1);
    EXPECT_EQ(noteTexts(doc), (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Ibid.")}));
}

TEST_F(FootnoteEndnote, NumberingIsWrittenAtEachInsertion)
{
    struct Row {
        const char* outputType;
        bool restart;
        int rule;
    };
    for (const Row& row : {Row{"footnote", true, 1}, Row{"footnote", false, 0}, Row{"endnote", false, 1}}) {
        SCOPED_TRACE(std::string(row.outputType) + (row.restart ? " restart" : " continuous"));
        const bool endnote = QLatin1String(row.outputType) == QLatin1String("endnote");
        noteModel->restart = row.restart;
        auto doc = documentWithNotes({}, endnote);
        // The output type is read at each call: here the document's own value.
        CommonPropertyFunctions::setOutputType(reference::context(), QString::fromLatin1(row.outputType));
        notesOf(doc, endnote)->setNumberStyle(3);
        notesOf(doc, endnote)->setNumberingRule(endnote ? 0 : 2);
        if (!endnote)
            notesOf(doc, endnote)->setStartingNumber(5);
        cite(QStringLiteral("A"), QStringLiteral("1"));
        insertNoteAt(doc, 0);
        EXPECT_EQ(notesOf(doc, endnote)->NumberingRule(), row.rule);
        EXPECT_EQ(notesOf(doc, endnote)->NumberStyle(), 0);
        if (!endnote) {
            EXPECT_EQ(notesOf(doc, endnote)->StartingNumber(), 1);
        }
        EXPECT_EQ(notesOf(doc, endnote)->Count(), 1);
        EXPECT_EQ(notesOf(doc, !endnote)->Count(), 0);
        EXPECT_EQ(noteTexts(doc, endnote), QStringList{QStringLiteral("Work A, 1.")});
        EXPECT_TRUE(cursorAfterMark(doc, 1, endnote));
        doc->Close(0);
    }
}

TEST_F(FootnoteEndnote, EndnotesFollowTheSameRulesAsFootnotes)
{
    useNoteStyle(QStringLiteral("endnote"), QStringLiteral("True"));
    auto doc = documentWithNotes({QStringLiteral("Work A, 10."), QStringLiteral("Ibid.")}, true);
    cite(QStringLiteral("B"), QStringLiteral("3"));
    insertNoteAt(doc, 1);
    EXPECT_EQ(noteTexts(doc, true),
              (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Work B, 3."), QStringLiteral("A, 10.")}));
    EXPECT_TRUE(cursorAfterMark(doc, 2, true));
}

// The style's metadata is read once per style: one test for each entry 6.
class FootnoteNumeral : public NoteInserterFixture {
protected:
    void check(std::optional<QString> entry6, const QString& separator)
    {
        useNoteStyle(QStringLiteral("footnote"), entry6);
        auto doc = documentWithNotes({QStringLiteral("Work A, 10.")});
        cite(QStringLiteral("A"), QStringLiteral("10"));
        insertNoteAt(doc, 1);
        QStringList separators;
        EXPECT_EQ(noteTexts(doc, false, &separators),
                  (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Ibid.")}));
        EXPECT_EQ(separators.value(1), separator);
        word::RangePtr mark = doc->Footnotes()->Item(2)->Range();
        mark->SetRange(mark->Start() - 1, mark->Start());
        EXPECT_EQ(mark->Text(), QString(QChar(2)));
        EXPECT_EQ(mark->Font()->Superscript(), separator == QLatin1String(". ") ? 0 : -1);
        EXPECT_TRUE(cursorAfterMark(doc, 2));
        // A later note reads the earlier one's text after its separator.
        cite(QStringLiteral("A"), QStringLiteral("11"));
        insertNoteAfterToken(doc, 3);
        EXPECT_EQ(noteTexts(doc).value(2), QStringLiteral("Ibid., 11."));
        EXPECT_EQ(footnoteErrorsOf(*errors), QString());
    }
};

TEST_F(FootnoteNumeral, EntrySixFalseMakesItFullSizeFollowedByAFullStop)
{
    check(QStringLiteral("False"), QStringLiteral(". "));
}
TEST_F(FootnoteNumeral, EntrySixTrueKeepsItSuperscript) { check(QStringLiteral("True"), QStringLiteral(" ")); }
TEST_F(FootnoteNumeral, NoEntrySixKeepsItSuperscriptTheTextKeySixDoesNotCount)
{
    check(std::nullopt, QStringLiteral(" "));
}
TEST_F(FootnoteNumeral, EntrySixIsComparedExactly) { check(QStringLiteral("false"), QStringLiteral(" ")); }

TEST_F(FootnoteEndnote, AFailedPasteLeavesTheOldNoteInPlace)
{
    // The work of A's note cannot be read back: its ibid note keeps its text.
    auto doc = documentWithNotes({QStringLiteral("Work A, 10."), QStringLiteral("Ibid., 5.")});
    auto empty = std::make_shared<reference::FormattedString>();
    empty->Reset();
    word::RangePtr target;
    {
        QString text;
        inserter = noteInserter();
        target = inserter->FootnoteEndnoteRange(2, text);
        ASSERT_EQ(text, QStringLiteral("Ibid., 5."));
    }
    inserter->ConvertToShortenedReference(target, empty);
    EXPECT_EQ(noteTexts(doc), (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Ibid., 5.")}));
    // An unreadable note: the next note is left alone, later ones still examined.
    reader->unreadable = QStringLiteral("A");
    cite(QStringLiteral("B"), QStringLiteral("3"));
    insertNoteAt(doc, 1);
    EXPECT_EQ(noteTexts(doc),
              (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Work B, 3."), QStringLiteral("Ibid., 5.")}));
    EXPECT_EQ(reader->reads, 1);
}

TEST_F(FootnoteEndnote, ReadingNotesAndTheTextTests)
{
    auto doc = documentWithNotes({QStringLiteral("Work A, 10.")});
    inserter = noteInserter();
    QString text = QStringLiteral("kept");
    EXPECT_EQ(inserter->FootnoteEndnoteRange(2, text), nullptr);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(inserter->FootnoteEndnoteRange(0, text), nullptr);  // Word's error, ended quietly
    EXPECT_EQ(inserter->FootnoteEndnoteRange(-3, text), nullptr);
    ASSERT_NE(inserter->FootnoteEndnoteRange(1, text), nullptr);
    EXPECT_EQ(text, QStringLiteral("Work A, 10."));
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());

    for (const auto& [str, ibid] : std::vector<std::pair<QString, bool>>{
             {"Ibid.", true}, {"Ibid., 4.", true}, {"ibid.", false}, {" Ibid.", false}, {"Ibid", false}, {"", false}})
        EXPECT_EQ(inserter->isIbid(str), ibid) << str.toStdString();
    EXPECT_TRUE(inserter->isStartOfText(QString()));
    EXPECT_TRUE(inserter->isStartOfText(QString(QChar(2)) + QStringLiteral("x")));
    EXPECT_FALSE(inserter->isStartOfText(QStringLiteral(" ")));

    QString year = QStringLiteral("1999");
    EXPECT_EQ(inserter->splitterToGetAuthor(QStringLiteral("Adams, Ann. Zebras."), year), 2);
    EXPECT_TRUE(year.isEmpty());
}

TEST_F(FootnoteEndnote, TheFrameInsertsTheEntryAndTheNoteThroughTheInstalledClass)
{
    // The library's own class in the footnote and endnote slots.
    inserters.implementors[2] = inserters.implementors[3] = nullptr;
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    const int at = doc->Paragraphs()->Item(2)->Range()->End() - 1;
    doc->Range(at, at)->Select();
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    cite(QStringLiteral("A"), QStringLiteral("25"));
    RI::InsertReference(unasked, inserters, kTurabian, 2, true);
    EXPECT_EQ(bibliography(doc), (QStringList{QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                              QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")}));
    EXPECT_EQ(noteTexts(doc), QStringList{QStringLiteral("Work A, 25.")});
    EXPECT_TRUE(cursorAfterMark(doc, 1));
    EXPECT_TRUE(notes.empty());  // the stand-ins were replaced
    EXPECT_NE(std::dynamic_pointer_cast<reference::InserterFootnoteEndnote>(RI::implementor(2)), nullptr);
    EXPECT_NE(RI::implementor(3), RI::implementor(2));
    EXPECT_EQ(footnoteErrorsOf(*errors), QString());
}

TEST_F(FootnoteEndnote, ReadingAnEarlierNoteBackLeavesTheInsertedReferenceCurrent)
{
    // The read replaces the model's entry; the inserted work B must still be
    // the one that later notes are compared with.
    reader->parsesInto = noteModel.get();
    auto doc =
        documentWithNotes({QStringLiteral("Work A, 10."), QStringLiteral("Ibid."), QStringLiteral("Work B, 8.")});
    cite(QStringLiteral("B"), QStringLiteral("3"));
    insertNoteAt(doc, 1);
    EXPECT_EQ(noteTexts(doc), (QStringList{QStringLiteral("Work A, 10."), QStringLiteral("Work B, 3."),
                                           QStringLiteral("A, 10."), QStringLiteral("B, 8.")}));
    EXPECT_EQ(reader->reads, 1);
    EXPECT_TRUE(reader->keptWhileReading);
    EXPECT_EQ(noteModel->keeps, 1);
    EXPECT_EQ(noteModel->restores, 1);
    EXPECT_EQ(noteModel->work, QStringLiteral("B"));
    EXPECT_EQ(noteModel->page, QStringLiteral("3"));
}
