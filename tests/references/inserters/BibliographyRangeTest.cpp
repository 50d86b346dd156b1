// Finding the bibliography (bookmarks, headings, fallbacks) and tidying the
// end of it after an entry.
#include "tests/references/inserters/InserterTestSupport.h"

#include "platform/word/om/Sections.h"
#include "references/inserters/ReferenceInserterInternal.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class BibliographyRange : public InserterFixture {
protected:
    struct Found {
        QString text;
        bool isBibliography = false;
        int start = 0;
    };
    Found find()
    {
        Found f;
        f.isBibliography = !expectBibliography;  // the flag must be written
        word::RangePtr r = RI::FindBibliographyRange(f.isBibliography);
        if (r) {
            f.text = r->Text();
            f.start = r->Start();
        }
        return f;
    }
    bool expectBibliography = true;
};

}  // namespace

TEST_F(BibliographyRange, ThePapersBookmarksGiveTheRangeAndTheKindOfList)
{
    for (const QString& heading : {QStringLiteral("BIBLIOGRAPHY"), QStringLiteral("REFERENCES")}) {
        auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras.")}, heading);
        expectBibliography = heading == QLatin1String("BIBLIOGRAPHY");
        const Found f = find();
        EXPECT_EQ(f.text, QStringLiteral("\rAdams, Ann. Zebras.\r\r")) << heading.toStdString();
        EXPECT_EQ(f.start, paragraph(doc, 3)->End() - 1);
        EXPECT_EQ(f.isBibliography, expectBibliography);
        doc->Close(false);
    }
}

TEST_F(BibliographyRange, HeadingWordsAreTrimmedAndCaseBlindButExact)
{
    struct Case {
        QString text;
        bool heading;
        bool isBibliography;
    };
    const QList<Case> cases{
        {QStringLiteral("  Bibliography\t"), true, true},
        {QStringLiteral("\fREFERENCES\r"), true, false},
        {QStringLiteral("works CITED"), true, false},
        {QStringLiteral("Bibliography:"), false, false},
        {QStringLiteral("Selected Bibliography"), false, false},
        {QString(), false, false},
    };
    for (const Case& c : cases) {
        bool flag = false;
        EXPECT_EQ(RI::hasBibliographyHeading(c.text, flag), c.heading) << c.text.toStdString();
        EXPECT_EQ(flag, c.isBibliography) << c.text.toStdString();
    }
    bool kept = true;
    RI::hasBibliographyHeading(QStringLiteral("Notes"), kept);
    EXPECT_TRUE(kept);  // any other text leaves the flag
}

TEST_F(BibliographyRange, AParagraphIsAnEntryUnlessBlankOrAHeadingWord)
{
    // Read from the range and from a walk's reading of the paragraph; the
    // Kelvin sign lowers to a plain "k", and a heading word with more text
    // around it is an entry, however many blanks pad it.
    const QString blanks(30, QLatin1Char(' '));
    const QList<std::pair<QString, bool>> cases{
        {blanks + QStringLiteral("Works Cited\t") + blanks, false},
        {QStringLiteral("\tREFERENCES") + blanks, false},
        {blanks, false},
        {QStringLiteral("Adams, Ann. Zebras of the Southern Plains. Chicago: Lakeside Press, 1998."), true},
        {QStringLiteral("Adams, Ann. Zebras."), true},
        {QStringLiteral("\tbibliography  "), false},
        {QStringLiteral("WOR\u212AS CITED"), false},
        {QStringLiteral("References"), false},
        {QStringLiteral("References cited"), true},
        {QStringLiteral("Bibliographyy"), true},
        {QStringLiteral(" \t "), false},
        // A no-break space is no blank.
        {QStringLiteral("\u00A0References"), true},
    };
    for (const auto& [text, possible] : cases) {
        auto doc = document({QStringLiteral("Intro"), text});
        const word::RangePtr entry = paragraph(doc, 2);
        EXPECT_EQ(RI::isPossibleBibliographyEntry(entry), possible) << text.toStdString();
        RI::EntryReading reading = RI::readEntry(entry->Text(), QString());
        EXPECT_EQ(RI::isPossibleBibliographyEntry(entry, reading), possible) << text.toStdString();
        doc->Close(false);
    }
}

TEST_F(BibliographyRange, TheHeadingWalkStartsAtAMisplacedReferencesBookmark)
{
    // From the end the walk would meet "Bibliography"; from the bookmark on
    // "Body text" it meets "Works Cited", and the range ends before the next
    // Heading 1 paragraph.
    auto doc = document({QStringLiteral("Intro"), QStringLiteral("Works Cited"), QStringLiteral("Smith. A."),
                         QStringLiteral("Body text"), QStringLiteral("Bibliography"), QStringLiteral("Jones. B.")});
    heading1(doc, 2);
    heading1(doc, 5);
    doc->Bookmarks()->Add(QStringLiteral("References"), paragraph(doc, 4));
    expectBibliography = false;
    const Found f = find();
    EXPECT_EQ(f.text, QStringLiteral("\rSmith. A.\rBody text"));
    EXPECT_FALSE(f.isBibliography);
}

TEST_F(BibliographyRange, WithoutBookmarkOrHeadingACitationStyleGetsTheFinalMarkAsAReferenceList)
{
    useStyle(QStringLiteral("citation"));
    auto doc = document({QStringLiteral("Intro"), QStringLiteral("Notes"), QStringLiteral("Smith. A.")});
    heading1(doc, 2);
    const QString before = doc->Content()->Text();
    expectBibliography = false;
    const Found f = find();
    EXPECT_EQ(f.text, QStringLiteral("\r"));
    EXPECT_EQ(f.start, doc->Content()->End() - 1);
    EXPECT_FALSE(f.isBibliography);
    EXPECT_EQ(doc->Content()->Text(), before);  // nothing added
    EXPECT_EQ(doc->Bookmarks()->Count(), 0);
}

TEST_F(BibliographyRange, WithoutBookmarkOrHeadingANoteStyleGetsTheFinalMarkAsABibliography)
{
    useStyle(QStringLiteral("footnote"));
    auto doc = document({QStringLiteral("Intro"), QStringLiteral("Smith. A.")});
    expectBibliography = true;
    const Found f = find();
    EXPECT_EQ(f.text, QStringLiteral("\r"));
    EXPECT_TRUE(f.isBibliography);
}

TEST_F(BibliographyRange, TheEndComesFromReferencesEndThenTheSectionThenHeading1)
{
    // "References" gone, the heading found by the walk, "ReferencesEnd" kept.
    {
        auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras."), QStringLiteral("Baker. B.")});
        doc->Bookmarks()->Item(QStringLiteral("References"))->Delete();
        doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Delete();
        doc->Bookmarks()->Add(QStringLiteral("ReferencesEnd"),
                              doc->Range(paragraph(doc, 5)->Start(), paragraph(doc, 5)->Start()));
        EXPECT_EQ(find().text, QStringLiteral("\rAdams, Ann. Zebras.\r"));
        doc->Close(false);
    }
    // No "ReferencesEnd", an appendix after a section break.
    {
        auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras.")});
        doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Delete();
        word::RangePtr end = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
        end->Select();
        CommonWordInteractionFunctions::Selection(reference::context())->InsertBreak(2);
        end = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
        end->InsertBefore(QStringLiteral("Appendix text"));
        ASSERT_EQ(doc->Sections()->Count(), 2);
        const int sectionEnd = doc->Sections()->Item(1)->Range()->End();
        word::RangePtr r;
        bool flag = false;
        r = RI::FindBibliographyRange(flag);
        EXPECT_EQ(r->End(), sectionEnd - 1);
        EXPECT_FALSE(r->Text().contains(QStringLiteral("Appendix")));
        doc->Close(false);
    }
}

TEST_F(BibliographyRange, AnAppendixInHeading1EndsTheRangeUnderATranslatedName)
{
    auto doc = paperWithBibliography(
        {QStringLiteral("Adams, Ann. Zebras."), QStringLiteral("Appendix"), QStringLiteral("More.")});
    doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Delete();
    heading1(doc, 5);
    // A Word in another language: Heading 1 has a local name of its own,
    // which the caches held since the library's first use.
    paragraph(doc, 5)->Style()->setNameLocal(QStringLiteral("Überschrift 1"));
    auto& v = RI::variables();
    v.Heading1Name = QStringLiteral("Überschrift 1");
    v.name = v.Heading1Name;
    EXPECT_EQ(find().text, QStringLiteral("\rAdams, Ann. Zebras."));
    EXPECT_FALSE(RI::StyleIsHeading1(nullptr));
    EXPECT_TRUE(RI::StyleIsHeading1(paragraph(doc, 5)->Style()));
    EXPECT_FALSE(RI::isPossibleBibliographyEntry(paragraph(doc, 5)));
    v.Heading1Name.clear();
    v.name.clear();
}

TEST_F(BibliographyRange, TrimLeavesOneEmptyParagraphAfterTheLastEntry)
{
    // Three empty paragraphs, then more text: one stays.
    auto doc = document({QStringLiteral("Adams. A."), QString(), QString(), QString(), QStringLiteral("Appendix")});
    word::RangePtr workingRange = doc->Range(paragraph(doc, 1)->End() - 1, paragraph(doc, 4)->End());
    RI::SetWorkingRangeToEnd(workingRange);
    RI::trimTrailingCarriageReturns(workingRange);
    EXPECT_EQ(paragraphsOf(doc), (QStringList{QStringLiteral("Adams. A."), QString(), QStringLiteral("Appendix")}));

    // The last entry ends the document: nothing goes.
    auto last = document({QStringLiteral("Adams. A.")});
    workingRange = last->Range(0, last->Content()->End());
    RI::SetWorkingRangeToEnd(workingRange);
    RI::trimTrailingCarriageReturns(workingRange);
    EXPECT_EQ(paragraphsOf(last), QStringList{QStringLiteral("Adams. A.")});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(BibliographyRange, EndOfBibliographyFollowsTheLastEntry)
{
    // No possible entry in the range: only its start moves, by one.
    auto doc = document({QStringLiteral("Bibliography"), QString(), QStringLiteral("Appendix")});
    word::RangePtr r = doc->Range(paragraph(doc, 1)->End() - 1, paragraph(doc, 2)->End());
    const int start = r->Start();
    RI::SetRangeToEndOfBibliography(r);
    EXPECT_EQ(r->Start(), start + 1);

    // The last entry is the document's last paragraph: a mark is added and
    // the range collapsed after it.
    auto atEnd = document({QStringLiteral("Bibliography"), QStringLiteral("Adams. A.")});
    word::RangePtr e = atEnd->Range(paragraph(atEnd, 1)->End() - 1, atEnd->Content()->End());
    RI::SetRangeToEndOfBibliography(e);
    EXPECT_EQ(paragraphsOf(atEnd),
              (QStringList{QStringLiteral("Bibliography"), QStringLiteral("Adams. A."), QString()}));
    EXPECT_EQ(e->Start(), e->End());
    EXPECT_EQ(e->Start(), paragraph(atEnd, 2)->End());

    // A later entry in the range: the whole paragraph after the last entry.
    auto mid = document({QStringLiteral("Bibliography"), QStringLiteral("Adams. A."), QString(), QString()});
    word::RangePtr m = mid->Range(paragraph(mid, 1)->End() - 1, paragraph(mid, 3)->End());
    RI::SetRangeToEndOfBibliography(m);
    EXPECT_EQ(m->Start(), paragraph(mid, 3)->Start());
    EXPECT_EQ(m->End(), paragraph(mid, 3)->End());

    // A character other than a mark after the entry in the last section.
    auto text = document({QStringLiteral("Adams. A.")});
    word::RangePtr point = text->Range(3, 3);
    RI::AddCRToEndOfTheDocument(point);
    EXPECT_EQ(paragraphsOf(text), (QStringList{QStringLiteral("Ada"), QStringLiteral("ms. A.")}));
    EXPECT_TRUE(RI::inLastSection(point));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(BibliographyRange, DeletingThroughTheSelectionGivesTheUserTheirPlaceBack)
{
    // "Adams. A." then three empty paragraphs; the two marks before the final
    // one (positions 10 and 11) go. The selection lies before, across or
    // after the deleted text.
    struct Case {
        int start, end, wantStart, wantEnd;
    };
    for (const Case& c : {Case{2, 4, 2, 4}, Case{9, 11, 9, 10}, Case{12, 12, 10, 10}}) {
        auto doc = document({QStringLiteral("Adams. A."), QString(), QString(), QString()});
        auto selection = CommonWordInteractionFunctions::Selection(reference::context());
        selection->SetRange(c.start, c.end);
        RI::deleteThroughSelection(10, 12);
        EXPECT_EQ(paragraphsOf(doc), (QStringList{QStringLiteral("Adams. A."), QString()}));
        EXPECT_EQ(selection->Start(), c.wantStart) << c.start;
        EXPECT_EQ(selection->End(), c.wantEnd) << c.start;
        doc->Close(0);
    }
}

TEST_F(BibliographyRange, APageBreakClosingTheHeadingSentenceStaysOutOfTheRange)
{
    auto doc =
        document({QStringLiteral("Intro"), QStringLiteral("References") + QChar(12), QStringLiteral("Adams. A.")});
    heading1(doc, 2);
    expectBibliography = false;
    const Found f = find();
    EXPECT_FALSE(f.text.contains(QChar(12)));
    // Without "ReferencesEnd" the range stops short of the document's last
    // two characters (the final mark and the one before it).
    EXPECT_TRUE(f.text.endsWith(QStringLiteral("\rAdams. A")));
    EXPECT_FALSE(f.isBibliography);
}
