// Collections walked by index (Paragraphs, Fields, Footnotes, Endnotes,
// Bookmarks, Sections, Tables) answer from indexes the engine keeps between
// edits; these tests edit the document between accesses and compare every
// item with what a plain scan of the text says.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Story.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/KeptReadings.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Targets.h"
#include "platform/word/om/TextInfo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillo;
using namespace quillo::word;
using quillo::test::visible;

namespace {

namespace ch = model::ch;

struct Scanned {
    std::vector<std::pair<int, int>> paragraphs;  // start, end (one past the mark)
    std::vector<int> fieldBegins;
    std::vector<int> footnoteRefs, endnoteRefs;
    int sections = 0;
};

// What the main text says, read character by character.
Scanned scan(Document& doc)
{
    Scanned s;
    const model::Story& st = doc.model().main();
    int start = 0;
    for (int i = 0; i < st.length(); ++i) {
        const char16_t c = st.at(i).unicode();
        const bool end = c == ch::ParagraphMark || c == ch::CellMark || (c == ch::PageBreak && st.attr(i).sectionMark);
        if (end) {
            s.paragraphs.emplace_back(start, i + 1);
            start = i + 1;
        }
        if (c == ch::FieldBegin)
            s.fieldBegins.push_back(i);
        if (c == ch::NoteReference) {
            const model::Special* o = doc.model().object(st.attr(i).obj);
            if (o && o->kind == model::Special::NoteReference)
                (o->endnote ? s.endnoteRefs : s.footnoteRefs).push_back(i);
        }
        if (st.attr(i).sectionMark)
            ++s.sections;
    }
    ++s.sections;  // the last section ends at the final paragraph mark
    return s;
}

// Every indexed collection of the document agrees with the scan, and
// paragraph lookups agree at every position.
void expectIndexesMatchText(Document& doc, const char* after)
{
    SCOPED_TRACE(after);
    const Scanned s = scan(doc);
    ParagraphsPtr paragraphs = doc.Paragraphs();
    ASSERT_EQ(paragraphs->Count(), int(s.paragraphs.size()))
        << visible(doc.Content()->textWithFieldCodes()).toStdString();
    for (size_t i = 0; i < s.paragraphs.size(); ++i) {
        RangePtr r = paragraphs->Item(int(i + 1))->Range();
        EXPECT_EQ(std::make_pair(r->Start(), r->End()), s.paragraphs[i]) << "paragraph " << i + 1;
    }
    const model::Story& st = doc.model().main();
    for (const auto& [start, end] : s.paragraphs)
        for (int p = start; p < end; ++p) {
            EXPECT_EQ(st.paragraphStart(p), start) << "position " << p;
            EXPECT_EQ(st.paragraphEnd(p), end - 1) << "position " << p;
        }
    // The paragraphs of a range in the middle: from the one holding its start.
    if (s.paragraphs.size() >= 3) {
        RangePtr middle = doc.Range(s.paragraphs[1].first + 1, s.paragraphs[2].first + 1);
        ParagraphsPtr some = middle->Paragraphs();
        ASSERT_EQ(some->Count(), 2);
        EXPECT_EQ(some->Item(2)->Range()->Start(), s.paragraphs[2].first);
    }

    FieldsPtr fields = doc.Fields();
    ASSERT_EQ(fields->Count(), int(s.fieldBegins.size()));
    for (size_t i = 0; i < s.fieldBegins.size(); ++i) {
        FieldPtr f = fields->Item(int(i + 1));
        EXPECT_EQ(f->begin(), s.fieldBegins[i]);
        EXPECT_EQ(f->Index(), int(i + 1));
        EXPECT_EQ(st.at(f->end()), QChar(ch::FieldEnd));
    }

    for (bool endnote : {false, true}) {
        const std::vector<int>& refs = endnote ? s.endnoteRefs : s.footnoteRefs;
        FootnotesPtr notes = endnote ? doc.Endnotes() : doc.Footnotes();
        ASSERT_EQ(notes->Count(), int(refs.size()));
        for (size_t i = 0; i < refs.size(); ++i) {
            FootnotePtr n = notes->Item(int(i + 1));
            EXPECT_EQ(n->Reference()->Start(), refs[i]);
            EXPECT_EQ(n->Index(), int(i + 1));
        }
    }
    EXPECT_EQ(doc.Sections()->Count(), s.sections);
}

// A document of six paragraphs with a field, a footnote and an endnote.
DocumentPtr makeDocument(ApplicationPtr& app)
{
    DocumentPtr doc = app->Documents()->Add();
    auto sel = app->Selection();
    for (int i = 1; i <= 6; ++i)
        sel->TypeText(QStringLiteral("Paragraph %1 has some words.\r").arg(i));
    doc->Fields()->Add(doc->Range(5, 5), wdFieldSequence, QStringLiteral("Figure"), false);
    const int end3 = doc->Paragraphs()->Item(3)->Range()->End() - 1;
    doc->Footnotes()->Add(doc->Range(end3, end3), QString(), QStringLiteral("A note."));
    doc->Endnotes()->Add(doc->Range(40, 40), QString(), QStringLiteral("An endnote."));
    return doc;
}

}  // namespace

TEST(IndexedAccess, CollectionsFollowEveryKindOfEdit)
{
    auto app = Application::create();
    DocumentPtr doc = makeDocument(app);
    expectIndexesMatchText(*doc, "the document was made");
    doc->checkpoint();

    const struct {
        const char* name;
        std::function<void(Document&)> edit;
    } edits[] = {
        {"text typed inside a paragraph",
         [](Document& d) {
             d.Paragraphs()->Item(2)->Range()->Characters()->First()->InsertAfter(QStringLiteral("xyz"));
         }},
        {"paragraphs inserted", [](Document& d) { d.Range(3, 3)->InsertBefore(QStringLiteral("new one\rnew two\r")); }},
        {"a character made a paragraph mark", [](Document& d) { d.Range(3, 4)->setText(QStringLiteral("\r")); }},
        {"a paragraph deleted", [](Document& d) { d.Paragraphs()->Item(4)->Range()->Delete(); }},
        {"a deletion across paragraph marks",
         [](Document& d) {
             RangePtr r = d.Paragraphs()->Item(2)->Range();
             r->setStart(r->Start() + 3);
             r->setEnd(d.Paragraphs()->Item(3)->Range()->Start() + 4);
             r->Delete();
         }},
        {"a paragraph mark replaced by text",
         [](Document& d) {
             const int mark = d.Paragraphs()->Item(1)->Range()->End() - 1;
             d.Range(mark, mark + 1)->setText(QStringLiteral(" joined "));
         }},
        {"a field added",
         [](Document& d) { d.Fields()->Add(d.Paragraphs()->Item(3)->Range()->Characters()->First(), wdFieldDate); }},
        {"the first field deleted", [](Document& d) { d.Fields()->Item(1)->Delete(); }},
        {"a footnote added before the others",
         [](Document& d) { d.Footnotes()->Add(d.Range(2, 2), QString(), QStringLiteral("First.")); }},
        {"a paragraph holding a note deleted",
         [](Document& d) {
             const int ref = d.Footnotes()->Item(2)->Reference()->Start();
             d.Range(d.model().main().paragraphStart(ref), d.model().main().paragraphEnd(ref) + 1)->Delete();
         }},
        {"paragraphs formatted",
         [](Document& d) {
             ParagraphsPtr ps = d.Paragraphs();
             for (int i = 1; i <= ps->Count(); ++i)
                 ps->Item(i)->Range()->setStyle(i % 2 ? wdStyleHeading1 : wdStyleNormal);
         }},
        {"a section break inserted",
         [](Document& d) {
             d.Paragraphs()->Item(2)->Range()->Select();
             d.selection()->Collapse(wdCollapseEnd);
             d.selection()->InsertBreak(wdSectionBreakNextPage);
         }},
        {"the edits undone", [](Document& d) { d.Undo(); }},
        {"the edits redone", [](Document& d) { d.Redo(); }},
    };
    for (const auto& e : edits) {
        e.edit(*doc);
        expectIndexesMatchText(*doc, e.name);
        if (std::string(e.name) == "a section break inserted")
            doc->checkpoint();
    }
}

TEST(IndexedAccess, LoopsThatEditAsTheyGoSeeTheEditedDocument)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    for (int i = 1; i <= 12; ++i)
        sel->TypeText(i % 3 == 0 ? QStringLiteral("HINT: remove me %1\r").arg(i) : QStringLiteral("Keep %1\r").arg(i));

    // Backwards, deleting as it goes, with a fresh collection every time.
    for (int i = doc->Paragraphs()->Count(); i >= 1; --i) {
        RangePtr r = doc->Paragraphs()->Item(i)->Range();
        if (r->Text().startsWith(QStringLiteral("HINT:")))
            r->Delete();
    }
    EXPECT_EQ(visible(doc->Content()->Text()),
              QStringLiteral("Keep 1<13>Keep 2<13>Keep 4<13>Keep 5<13>Keep 7<13>Keep 8<13>Keep 10<13>Keep 11<13><13>"));

    // Forwards, splitting each paragraph in two: the count grows as it goes.
    ParagraphsPtr ps = doc->Paragraphs();
    for (int i = 1; i < ps->Count(); i += 2) {
        RangePtr r = ps->Item(i)->Range();
        doc->Range(r->Start() + 4, r->Start() + 5)->setText(QStringLiteral("\r"));
    }
    EXPECT_EQ(ps->Count(), 17);
    EXPECT_EQ(ps->Item(16)->Range()->Text(), QStringLiteral("11\r"));
    expectIndexesMatchText(*doc, "paragraphs split");
}

TEST(IndexedAccess, BookmarksByIndexStayInNameOrderAcrossChanges)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(QStringLiteral("One two three four five.\r"));
    BookmarksPtr marks = doc->Bookmarks();
    marks->Add(QStringLiteral("Delta"), doc->Range(0, 3));
    marks->Add(QStringLiteral("alpha"), doc->Range(4, 7));
    marks->Add(QStringLiteral("_Hidden"), doc->Range(8, 13));
    marks->Add(QStringLiteral("Charlie"), doc->Range(14, 18));
    auto names = [&] {
        QStringList out;
        for (int i = 1; i <= doc->Bookmarks()->Count(); ++i)
            out << doc->Bookmarks()->Item(i)->Name();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Charlie"), QStringLiteral("Delta")}));
    doc->Bookmarks()->setShowHidden(true);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("_Hidden"), QStringLiteral("alpha"), QStringLiteral("Charlie"),
                                    QStringLiteral("Delta")}));
    doc->Bookmarks()->setShowHidden(false);

    doc->Bookmarks()->Item(QStringLiteral("CHARLIE"))->Delete();
    marks->Add(QStringLiteral("Bravo"), doc->Range(19, 23));
    doc->Range(0, 0)->InsertBefore(QStringLiteral("Zero "));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Bravo"), QStringLiteral("Delta")}));
    EXPECT_EQ(doc->Bookmarks()->Item(2)->Range()->Text(), QStringLiteral("five"));
    EXPECT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("ALPHA")));
    EXPECT_FALSE(doc->Bookmarks()->Exists(QStringLiteral("Charlie")));
    // A bookmark whose text is deleted goes with it ("Zero " joined Delta).
    doc->Range(0, 9)->Delete();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Bravo")}));
}

TEST(IndexedAccess, TablesByIndexFollowEdits)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(QStringLiteral("Before\rBetween\rAfter\r"));
    doc->Tables()->Add(doc->Paragraphs()->Item(2)->Range(), 2, 2);
    doc->Tables()->Add(doc->Range(0, 0), 1, 3);
    ASSERT_EQ(doc->Tables()->Count(), 2);
    EXPECT_EQ(doc->Tables()->Item(1)->columnsCount(), 3);
    EXPECT_EQ(doc->Tables()->Item(2)->rowsCount(), 2);

    // Text typed into a cell moves the second table along.
    const int before = doc->Tables()->Item(2)->Range()->Start();
    doc->Tables()->Item(1)->Cell(1, 2)->Range()->InsertBefore(QStringLiteral("cell text"));
    EXPECT_EQ(doc->Tables()->Item(2)->Range()->Start(), before + 9);
    EXPECT_EQ(doc->Tables()->Item(1)->Cell(1, 2)->Range()->Text(), QStringLiteral("cell text\r\a"));

    // A table deleted leaves the other as the first; undone, both are back.
    doc->checkpoint();
    doc->Tables()->Item(1)->Range()->Delete();
    ASSERT_EQ(doc->Tables()->Count(), 1);
    EXPECT_EQ(doc->Tables()->Item(1)->rowsCount(), 2);
    doc->Undo();
    ASSERT_EQ(doc->Tables()->Count(), 2);
    EXPECT_EQ(doc->Tables()->Item(1)->columnsCount(), 3);
}

// Deletions that each take a note (and some a field) keep the note
// references and the field list in step with the text without reading them
// again; a note added, a paragraph deleted after the previous deletion, and
// undo after the walk must all still agree.
TEST(IndexedAccess, NoteReferencesFollowDeletionsWithNotesAddedBetween)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    for (int i = 1; i <= 8; ++i)
        sel->TypeText(QStringLiteral("Paragraph %1 with a note.\r").arg(i));
    for (int i = 8; i >= 1; --i) {
        const int end = doc->Paragraphs()->Item(i)->Range()->End() - 1;
        if (i % 2 == 0)
            doc->Footnotes()->Add(doc->Range(end, end), QString(), QStringLiteral("Note %1.").arg(i));
        else
            doc->Endnotes()->Add(doc->Range(end, end), QString(), QStringLiteral("End %1.").arg(i));
    }
    // Fields in paragraphs that go and in one that stays after them.
    for (int i : {8, 6, 4})
        doc->Fields()->Add(doc->Paragraphs()->Item(i)->Range()->Characters()->First(), wdFieldDate);
    doc->checkpoint();
    const QString before = doc->Content()->textWithFieldCodes();
    expectIndexesMatchText(*doc, "the notes and fields were added");

    doc->Paragraphs()->Item(7)->Range()->Delete();
    expectIndexesMatchText(*doc, "a paragraph with an endnote deleted");
    doc->Paragraphs()->Item(4)->Range()->Delete();
    expectIndexesMatchText(*doc, "a paragraph with a footnote deleted before it");
    doc->Footnotes()->Add(doc->Range(3, 3), QString(), QStringLiteral("Added."));
    expectIndexesMatchText(*doc, "a footnote added between deletions");
    doc->Paragraphs()->Item(5)->Range()->Delete();
    expectIndexesMatchText(*doc, "a paragraph deleted after the previous deletion");
    doc->Paragraphs()->Item(1)->Range()->Delete();
    expectIndexesMatchText(*doc, "the paragraph holding the added note deleted");
    EXPECT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_EQ(doc->Endnotes()->Count(), 2);
    EXPECT_EQ(doc->Fields()->Count(), 1);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text().trimmed(), QStringLiteral("Note 2."));

    doc->Undo();
    expectIndexesMatchText(*doc, "the walk undone");
    EXPECT_EQ(doc->Content()->textWithFieldCodes(), before);
}

// Reading a stretch's text and formatting key together gives what its range
// gives for each, for every stretch of a story holding a field, a note
// reference, a table and formatted runs (the stretches with a key copy
// their characters, the others show their text as the range does).
TEST(IndexedAccess, ATextReadWithItsFormattingKeyIsTheRangesText)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Lee. Owls of the north.\rKim. Bats.\rCell\rEnd."));
    doc->Range(5, 9)->Font()->setItalic(1);
    doc->Fields()->Add(doc->Range(30, 30), wdFieldSequence, QStringLiteral("A"), false);
    doc->Footnotes()->Add(doc->Range(3, 3), QString(), QStringLiteral("Note."));
    const int cell = doc->Paragraphs()->Item(3)->Range()->Start();
    doc->Tables()->Add(doc->Range(cell, cell), 1, 2);
    model::Story& story = doc->model().main();
    const int length = story.length();
    int keyed = 0, shown = 0;
    for (int start = 0; start <= length; ++start)
        for (int end = start; end <= length; ++end) {
            const RangePtr r = doc->Range(start, end);
            const KeptReadings::Reading read = readingOf(doc->model(), story, start, end);
            EXPECT_EQ(read.text, r->Text()) << start << ".." << end;
            EXPECT_EQ(read.formattingKey, r->formattingKey()) << start << ".." << end;
            ++(read.formattingKey.isEmpty() ? shown : keyed);
        }
    // Both kinds of stretch were read.
    EXPECT_GT(keyed, 0);
    EXPECT_GT(shown, 0);
}

// A walk that reads each paragraph without its objects sees what the
// paragraph's range shows, on a collection held across every kind of edit
// (its own range moving with the text before it).
TEST(IndexedAccess, ReadingAParagraphGivesWhatItsRangeShows)
{
    auto [app, doc] = test::newDocument();
    for (int i = 1; i <= 6; ++i)
        app->Selection()->TypeText(QStringLiteral("Lee %1. Owls of the north.\r").arg(i));
    ParagraphsPtr whole = doc->Paragraphs();
    ParagraphsPtr part = doc->Range(doc->Paragraphs()->Item(3)->Range()->Start(), doc->Content()->End())->Paragraphs();
    auto expectReadsMatchRanges = [](const ParagraphsPtr& ps, const char* after) {
        SCOPED_TRACE(after);
        for (int i = 1; i <= ps->Count(); ++i) {
            const RangePtr r = ps->Item(i)->Range();
            const Paragraphs::Reading read = ps->read(i, true);
            EXPECT_EQ(read.start, r->Start()) << i;
            EXPECT_EQ(read.end, r->End()) << i;
            EXPECT_EQ(read.text, r->Text()) << i;
            EXPECT_EQ(read.formattingKey, r->formattingKey()) << i;
            EXPECT_TRUE(ps->read(i, false).formattingKey.isEmpty()) << i;
        }
        EXPECT_ANY_THROW(ps->read(ps->Count() + 1, false));
    };
    const struct {
        const char* name;
        std::function<void(Document&)> edit;
    } edits[] = {
        {"none", [](Document&) {}},
        {"a paragraph inserted first",
         [](Document& d) { d.Range(0, 0)->InsertBefore(QStringLiteral("Ames. Bats.\r")); }},
        {"italics in one entry", [](Document& d) { d.Paragraphs()->Item(4)->Range()->Font()->setItalic(1); }},
        {"a character made a paragraph mark", [](Document& d) { d.Range(3, 4)->setText(QStringLiteral("\r")); }},
        {"a paragraph deleted", [](Document& d) { d.Paragraphs()->Item(2)->Range()->Delete(); }},
        {"a field added",
         [](Document& d) { d.Fields()->Add(d.Paragraphs()->Item(5)->Range()->Characters()->First(), wdFieldDate); }},
        {"a note added", [](Document& d) { d.Footnotes()->Add(d.Range(3, 3), QString(), QStringLiteral("A note.")); }},
        {"the styles changed", [](Document& d) { d.Styles()->Item(QStringLiteral("Normal"))->Font()->setBold(1); }},
    };
    for (const auto& e : edits) {
        e.edit(*doc);
        expectReadsMatchRanges(whole, e.name);
        expectReadsMatchRanges(part, e.name);
        EXPECT_EQ(whole->Count(), doc->Paragraphs()->Count()) << e.name;
    }
}

// A walk that reads the paragraphs through what an earlier walk kept reads
// what a fresh reading gives after every kind of edit; a paragraph an edit
// touched is read again, one it did not is given back as kept.
TEST(IndexedAccess, KeptReadingsGiveBackOnlyWhatNoChangeTouched)
{
    auto [app, doc] = test::newDocument();
    for (int i = 1; i <= 6; ++i)
        app->Selection()->TypeText(QStringLiteral("Lee %1. Owls of the north.\r").arg(i));
    KeptReadings kept;
    const model::Story& main = doc->model().main();
    auto expectKeptReadsMatchRanges = [&](const char* after) {
        SCOPED_TRACE(after);
        ParagraphsPtr ps = doc->Paragraphs();
        for (int i = 1; i <= ps->Count(); ++i) {
            const RangePtr r = ps->Item(i)->Range();
            const Paragraphs::Reading read = ps->read(i, true, kept);
            EXPECT_EQ(read.start, r->Start()) << i;
            EXPECT_EQ(read.end, r->End()) << i;
            EXPECT_EQ(read.text, r->Text()) << i;
            EXPECT_EQ(read.formattingKey, r->formattingKey()) << i;
            EXPECT_EQ(ps->read(i, false, kept).text, r->Text()) << i;
        }
    };
    // Whether the paragraph is kept as it stands now (before it is read).
    auto held = [&](int index) {
        const Paragraphs::Reading now = doc->Paragraphs()->read(index, false);
        return kept.find(*doc, main, now.start, now.end) != nullptr;
    };
    auto paragraphStart = [](Document& d, int index) { return d.Paragraphs()->Item(index)->Range()->Start(); };
    expectKeptReadsMatchRanges("the first walk");
    // The six entries; the final mark carries the document's section and is
    // read each time.
    EXPECT_EQ(kept.size(), 6u);
    const struct {
        const char* name;
        std::function<void(Document&)> edit;
        int touched;    // a paragraph the edit changed (0: none)
        int untouched;  // one it left alone (0: the edit reaches every paragraph)
    } edits[] = {
        {"nothing", [](Document&) {}, 0, 1},
        {"a letter typed in entry 2",
         [&](Document& d) { d.Range(paragraphStart(d, 2) + 1, paragraphStart(d, 2) + 1)->InsertBefore("x"); }, 2, 5},
        {"italics in entry 3", [](Document& d) { d.Paragraphs()->Item(3)->Range()->Font()->setItalic(1); }, 3, 5},
        {"a paragraph inserted first", [](Document& d) { d.Range(0, 0)->InsertBefore(QStringLiteral("Ames.\r")); }, 1,
         4},
        {"entry 4 given another style",
         [](Document& d) { d.Paragraphs()->Item(4)->Range()->setStyle(QStringLiteral("Heading 1")); }, 4, 6},
        {"entry 2 deleted", [](Document& d) { d.Paragraphs()->Item(2)->Range()->Delete(); }, 2, 5},
        {"a bookmark added",
         [](Document& d) { d.Bookmarks()->Add(QStringLiteral("Here"), d.Paragraphs()->Item(3)->Range()); }, 0, 3},
        {"a field added in entry 5",
         [](Document& d) { d.Fields()->Add(d.Paragraphs()->Item(5)->Range()->Characters()->First(), wdFieldDate); }, 1,
         0},
        {"the styles changed", [](Document& d) { d.Styles()->Item(QStringLiteral("Normal"))->Font()->setBold(1); }, 2,
         0},
    };
    for (const auto& e : edits) {
        e.edit(*doc);
        if (e.touched) {
            EXPECT_FALSE(held(e.touched)) << e.name;
        }
        if (e.untouched) {
            EXPECT_TRUE(held(e.untouched)) << e.name;
        }
        expectKeptReadsMatchRanges(e.name);
    }
}

// The same for the notes, read as a walk over them reads each: its text
// range, its text and formatting key, kept until a change touches the note.
TEST(IndexedAccess, KeptNoteReadingsGiveBackOnlyWhatNoChangeTouched)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(QStringLiteral("One two three four five six.\r"));
    for (int i = 5; i >= 1; --i)
        doc->Footnotes()->Add(doc->Range(i * 4, i * 4), QString(), QStringLiteral("Work %1, %2.").arg(i).arg(i * 10));
    KeptReadings kept;
    int reads = 0;
    auto readNote = [&](const FootnotesPtr& notes, int index) {
        const auto [start, end] = notes->textSpan(index);
        if (const KeptReadings::Reading* k = notes->kept(kept, start, end))
            return *k;
        ++reads;
        KeptReadings::Reading r{notes->textOf(start, end), notes->formattingKeyOf(start, end)};
        notes->keep(kept, start, end, r);
        return r;
    };
    auto expectReadsMatchNotes = [&](const char* after, int expectedReads) {
        SCOPED_TRACE(after);
        reads = 0;
        FootnotesPtr notes = doc->Footnotes();
        for (int i = 1; i <= notes->Count(); ++i) {
            const RangePtr r = notes->Item(i)->Range();
            EXPECT_EQ(notes->textSpan(i), std::make_pair(r->Start(), r->End())) << i;
            const KeptReadings::Reading read = readNote(notes, i);
            EXPECT_EQ(read.text, r->Text()) << i;
            EXPECT_EQ(read.formattingKey, r->formattingKey()) << i;
            const RangePtr made = notes->rangeOf(r->Start(), r->End());
            EXPECT_EQ(made->Text(), r->Text()) << i;
        }
        EXPECT_EQ(reads, expectedReads);
    };
    auto note = [&](int index) { return doc->Footnotes()->Item(index)->Range(); };
    expectReadsMatchNotes("the first walk", 5);
    const struct {
        const char* name;
        std::function<void()> edit;
        int reads;  // notes read again
    } edits[] = {
        {"nothing", [] {}, 0},
        {"a note's text changed", [&] { note(2)->setText(QStringLiteral("Work B, 3.")); }, 1},
        {"a note made italic", [&] { note(4)->Font()->setItalic(1); }, 1},
        {"a note added before the others",
         [&] { doc->Footnotes()->Add(doc->Range(1, 1), QString(), QStringLiteral("First.")); }, 1},
        {"a note deleted", [&] { doc->Footnotes()->Item(3)->Delete(); }, 0},
        {"text typed in the main text", [&] { doc->Range(0, 0)->InsertBefore(QStringLiteral("So. ")); }, 0},
    };
    for (const auto& e : edits) {
        e.edit();
        expectReadsMatchNotes(e.name, e.reads);
    }
}

// A story's index read from its whole text at once lists what it lists when
// the same characters come one at a time, over texts where the characters a
// list takes (every code unit below 32, a page break flagged as a section
// mark, a flag on an ordinary character) stand at each place of a block of
// eight, among code units of 32 and up, 0xFFE0 and up included.
TEST(IndexedAccess, AStoryIndexReadAtOnceListsWhatItListsCharacterByCharacter)
{
    const char16_t special[] = {ch::NoteReference, ch::CellMark, ch::PageBreak, ch::ParagraphMark, 19, 20, 21, 1, 31};
    const char16_t plain[] = {u'a', u' ', 0x00E9, 0x8000, 0xFFE0, 0xFFFF};
    const auto check = [](const QString& text, const std::vector<model::CharAttr>& attrs) {
        model::CharAttrTable table;
        std::vector<quint32> ids;
        for (const model::CharAttr& a : attrs)
            ids.push_back(table.intern(a));
        model::StoryIndex atOnce;
        atOnce.build(text, model::CharAttrs(ids.data(), table));
        model::StoryIndex oneByOne;
        oneByOne.build(QString(), model::CharAttrs(nullptr, table));
        for (int i = 0; i < int(text.size()); ++i)
            oneByOne.appended(i, text.at(i), attrs[size_t(i)]);
        for (int k = 0; k < model::StoryIndex::KindCount; ++k) {
            const auto kind = model::StoryIndex::Kind(k);
            EXPECT_EQ(atOnce.positions(kind).values(), oneByOne.positions(kind).values()) << k;
        }
    };
    for (int length : {0, 7, 8, 9, 16, 23, 40}) {
        SCOPED_TRACE(length);
        for (int at = 0; at < length; ++at) {
            SCOPED_TRACE(at);
            for (size_t p = 0; p < std::size(plain); ++p) {
                QString text(length, QChar(plain[p]));
                std::vector<model::CharAttr> attrs(static_cast<size_t>(length));
                for (char16_t c : special) {
                    text[at] = QChar(c);
                    attrs[size_t(at)].sectionMark = c == ch::PageBreak;
                    check(text, attrs);
                }
                // A flag alone, on an ordinary character.
                text[at] = QChar(plain[p]);
                attrs[size_t(at)].sectionMark = true;
                check(text, attrs);
            }
        }
    }
}
