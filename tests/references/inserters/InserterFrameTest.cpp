// The inserter frame: one insertion from the paper reset to the browse
// target, the inserter chosen by the kind of list, the cache of inserters.
#include "tests/references/inserters/InserterTestSupport.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempDir.h"

#include "platform/host/AppState.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/TextInfo.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class InserterFrame : public InserterFixture {
protected:
    TempDir temp;
};

}  // namespace

TEST_F(InserterFrame, NoDocumentSendsNothingAndChangesNothing)
{
    useStyle(QStringLiteral("footnote"));
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::InsertReference(unasked, inserters, kTurabian, 2, true);
    EXPECT_TRUE(signaller->commands.isEmpty());
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(InserterFrame, FootnoteInsertionWritesTheSortedEntryAndHandsTheRangeAsFound)
{
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                      QStringLiteral("Cole, Cy. Lions. Chicago: Press, 1991.")});
    word->Browser()->setTarget(8);
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::InsertReference(unasked, inserters, kTurabian, 2, true);

    EXPECT_EQ(signaller->commands, (QStringList{QStringLiteral("ResetToFormatDefaults=") + kTurabian,
                                                QStringLiteral("Style=Bibliographic Reference")}));
    EXPECT_EQ(bibliography(doc), (QStringList{QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                              QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                                              QStringLiteral("Cole, Cy. Lions. Chicago: Press, 1991.")}));
    EXPECT_EQ(paragraph(doc, 5)->Style()->NameLocal(), kEntryStyleName);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->references, 1);
    EXPECT_EQ(notes[0]->finalTouches, 1);
    // The bibliography range as found, before the entry: it starts at the
    // heading's paragraph mark and still holds both old entries.
    EXPECT_TRUE(notes[0]->handedText.startsWith(QStringLiteral("\rAdams")));
    EXPECT_EQ(notes[0]->handedPhrases[0], QStringLiteral("Baker, Bob"));
    EXPECT_EQ(word->Browser()->Target(), 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(InserterFrame, OutputTypesKeepTheirOwnInsertersUntilTerminate)
{
    auto doc = paperWithBibliography({});
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::InsertReference(unasked, inserters, kTurabian, 0, true);  // no note: only the entry
    EXPECT_EQ(bibliography(doc), (QStringList{QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")}));
    ASSERT_EQ(notes.size(), 1u);  // the sorting inserter of a "Bibliography"
    EXPECT_EQ(notes[0]->references, 0);
    EXPECT_EQ(word->Browser()->Target(), 1);

    RI::InsertReference(unasked, inserters, kTurabian, 3, false);  // an endnote: its own object
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1]->references, 1);
    EXPECT_EQ(RI::implementor(2), notes[0]);
    EXPECT_EQ(RI::implementor(3), notes[1]);
    EXPECT_EQ(RI::implementor(0), nullptr);
    EXPECT_EQ(RI::implementor(5), nullptr);
    RI::Terminate();
    // A new object: made by the call, which also adds it to `notes`.
    const auto before = notes[0];
    EXPECT_NE(RI::implementor(2), before);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(InserterFrame, WithoutTheEntryTheBibliographyIsUntouched)
{
    auto doc =
        paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."), QString(), QString()});
    const QString before = doc->Content()->Text();
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::InsertReference(unasked, inserters, kTurabian, 2, false);
    EXPECT_EQ(doc->Content()->Text(), before);  // no entry, no tidying
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0]->handedText.startsWith(QStringLiteral("\rAdams")));
}

TEST_F(InserterFrame, AnAuthorDateListHeadedBibliographyIsSortedByTheNoteRules)
{
    useStyle(QStringLiteral("citation"));
    auto doc = paperWithBibliography({QStringLiteral("Baker, Bob. Zebras. Chicago: Press, 1990.")});
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QStringLiteral("2001"));
    RI::InsertReference(unasked, inserters, kTurabian, 1, true);
    ASSERT_EQ(notes.size(), 1u);  // sorted by author, then title
    EXPECT_GT(notes[0]->splits, 0);
    ASSERT_EQ(citations.size(), 1u);  // the citation itself
    EXPECT_EQ(citations[0]->references, 1);
    EXPECT_EQ(citations[0]->splits, 0);
    EXPECT_EQ(bibliography(doc).mid(0, 2), (QStringList{QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                                                        QStringLiteral("Baker, Bob. Zebras. Chicago: Press, 1990.")}));
}

TEST_F(InserterFrame, AReferenceWithoutAuthorIsPlacedByItsTitleWithoutTheArticle)
{
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                      QStringLiteral("Zorn, Zed. Lions. Chicago: Press, 1991.")});
    source->set(QString(), QStringLiteral("The  Moon"), QString());
    reference::Insertion insertion;
    RI::Initialize(insertion);
    EXPECT_EQ(insertion.target.author, QStringLiteral("Moon"));
    EXPECT_EQ(insertion.target.title, QStringLiteral("Moon"));
    RI::InsertReference(unasked, inserters, kTurabian, 0, true);
    EXPECT_EQ(bibliography(doc).at(1), QStringLiteral("The  Moon. Chicago: Press, 1999."));
}

TEST_F(InserterFrame, ImplementorSlotsOutsideZeroToFiveAreASubscriptFailure)
{
    for (qint32 slot : {-1, 6}) {
        errors->questions.clear();
        EXPECT_EQ(RI::implementor(slot), nullptr);
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, 9);
    }
}

TEST_F(InserterFrame, AMemberAnInserterDoesNotOfferIsError438)
{
    struct Bare : reference::IReferenceImplementor {};
    Bare bare;
    QString year;
    word::RangePtr none;
    reference::FormattedString entry;
    EXPECT_EQ(errorOf([&] { bare.splitterToGetAuthor(QString(), year); }), 438);
    EXPECT_EQ(errorOf([&] { bare.NeedToInsertBibliographicEntry(entry, none); }), 438);
    EXPECT_EQ(errorOf([&] { bare.insertBibliographicEntryFinalProcessing(entry); }), 438);
}

TEST_F(InserterFrame, NumberedStyleHandsTheEntryTheBibliographyStepChose)
{
    useStyle(QStringLiteral("numbered reference"));
    auto doc = paperWithBibliography({QStringLiteral("Zorn, Zed. Lions. Chicago: Press, 1991."),
                                      QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::implementor(4);
    numbered[0]->placeAtParagraph = 5;
    RI::InsertReference(unasked, inserters, kTurabian, 4, true);
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(numbered[0]->needAsked, 1);
    EXPECT_EQ(numbered[0]->finalTouches, 0);
    // Unsorted: the new entry goes after the last one, at the end of the list.
    EXPECT_EQ(bibliography(doc).at(2), QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."));
    EXPECT_EQ(paragraph(doc, 6)->Style()->NameLocal(), kEntryStyleName);
    // The citation gets the entry just written.
    ASSERT_TRUE(numbered[0]->handedRange);
    EXPECT_EQ(numbered[0]->handedRange->Paragraphs()->Item(1)->Range()->Text(),
              QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.\r"));

    // Present already: the inserter points at the listed entry, which is
    // what the citation gets; with enterBibliography false too.
    numbered[0]->need = false;
    RI::InsertReference(unasked, inserters, kTurabian, 4, false);
    EXPECT_EQ(numbered[0]->handedText, QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.\r"));
    RI::InsertReference(unasked, inserters, kTurabian, 4, true);
    EXPECT_EQ(numbered[0]->handedText, QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.\r"));
    EXPECT_EQ(bibliography(doc).size(), 4);
}

TEST_F(InserterFrame, TheWrittenBibliographySurvivesSavingAsDocx)
{
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
    RI::InsertReference(unasked, inserters, kTurabian, 0, true);
    const QString file = temp.file(QStringLiteral("paper.docx"));
    doc->SaveAs(file);
    auto reopened = word->Documents()->Open(file);
    EXPECT_EQ(bibliography(reopened), (QStringList{QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                                   QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")}));
    EXPECT_EQ(paragraph(reopened, 5)->Style()->NameLocal(), kEntryStyleName);
    EXPECT_TRUE(paragraph(reopened, 5)->Characters()->Item(13)->Font()->Italic() != 0);  // the title
}
