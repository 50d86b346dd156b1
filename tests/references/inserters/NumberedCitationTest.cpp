// Numbered citations: the superscript REF field to the entry's numbered
// paragraph with a blank behind it, the search among Word's numbered items,
// and the update of every REF field after an insertion.
#include "tests/references/inserters/NumberedTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class NumberedCitation : public NumberedFixture {
protected:
    word::DocumentPtr threeEntryPaper()
    {
        return numberedPaper({QStringLiteral("Alpha beta."), QStringLiteral("Gamma.")},
                             {kNumberedSmith, kNumberedJones, kNumberedBrown});
    }
};

}  // namespace

// The first citation of entry 3: a REF field showing 3 in the superscript
// citation style right after the text, no blank on either side, the
// insertion point behind it.
TEST_F(NumberedCitation, AFirstCitationIsASuperscriptCrossReferenceWithNoBlank)
{
    auto doc = threeEntryPaper();
    const int at = endOfParagraph(doc, 1);
    citeEntry(doc, at, 3);
    EXPECT_EQ(body(doc).value(0), QStringLiteral("Alpha beta.3"));
    ASSERT_EQ(doc->Fields()->Count(), 1);
    word::FieldPtr ref = doc->Fields()->Item(1);
    EXPECT_EQ(ref->Type(), 3);
    const QStringList code = ref->Code()->Text().split(QLatin1Char(' '));
    EXPECT_EQ(code.value(1), QStringLiteral("REF"));
    EXPECT_TRUE(code.value(2).startsWith(QLatin1String("_Ref")));
    word::RangePtr cited = doc->Range(at, ref->end() + 1);
    ASSERT_TRUE(cited->Style());
    EXPECT_EQ(cited->Style()->NameLocal(), kNumberedCitationStyle);
    EXPECT_EQ(ref->Result()->Font()->Superscript(), -1);
    EXPECT_EQ(doc->selection()->Start(), ref->end() + 1);
    EXPECT_TRUE(numberedSignaller->commands.contains(QStringLiteral("InsertCrossReferenceImpl=3")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A range that starts behind the list, or no list at all: number 1 with no
// text, which matches no item: nothing goes in.
TEST_F(NumberedCitation, WithoutAMatchingItemNothingGoesIn)
{
    auto doc = threeEntryPaper();
    doc->selection()->SetRange(endOfParagraph(doc, 1), endOfParagraph(doc, 1));
    word::RangePtr behind = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
    reference::Insertion insertion;
    inserter().InsertReference(behind, insertion);
    EXPECT_EQ(body(doc).value(0), QStringLiteral("Alpha beta."));
    EXPECT_EQ(doc->Fields()->Count(), 0);
    EXPECT_EQ(doc->selection()->Start(), endOfParagraph(doc, 1));

    auto plain = document({QStringLiteral("No list."), QString()});
    plain->selection()->SetRange(8, 8);
    word::RangePtr all = plain->Content();
    inserter().InsertReference(all, insertion);
    EXPECT_EQ(paragraphsOf(plain).value(0), QStringLiteral("No list."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// With text selected the citation goes in front of it, right behind the
// word before it, and the insertion point stands behind the number.
TEST_F(NumberedCitation, ASelectionGetsTheCitationInFront)
{
    auto doc = threeEntryPaper();
    doc->selection()->SetRange(6, 10);  // "beta"
    word::RangePtr range = entry(doc, 2);
    reference::Insertion insertion;
    inserter().InsertReference(range, insertion);
    EXPECT_EQ(body(doc).value(0), QStringLiteral("Alpha2 beta."));
    const int fieldEnd = doc->Fields()->Item(1)->end();
    EXPECT_EQ(doc->selection()->Start(), fieldEnd + 1);
}

// The item search: the last item that the number, ". " and the text begin
// with; else the number less one; else none.
TEST_F(NumberedCitation, TheItemSearchTakesTheLastMatchThenTheNumberBefore)
{
    const StringArray items = StringArray::fromList({QStringLiteral("1. Smith J. Heart"), QStringLiteral("2. Jones A."),
                                                     QStringLiteral("1. Smith J. Heart rates.")},
                                                    1);
    struct Case {
        qint16 number;
        QString text;
        qint16 item;
    };
    const Case cases[] = {
        {1, kNumberedSmith + QLatin1Char('\r'), 3},
        {2, QStringLiteral("Jones A. Lung capacity.\r"), 2},
        {2, QStringLiteral("Jones"), 0},  // an item longer than the text
        {3, kNumberedSmith, 0},
        {1, QString(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inserter().getGlobalCrossReferenceIndexImpl(c.number, c.text, items), c.item)
            << c.number << " " << c.text.toStdString();
    EXPECT_EQ(inserter().getGlobalCrossReferenceIndexImpl(1, kNumberedSmith, StringArray()), 0);

    // In a document: a body item with the entry's text comes first, the
    // bibliography's wins; number 3 with entry 2's text falls back to 2.
    auto doc = threeEntryPaper();
    word::RangePtr copy = doc->Range(paragraph(doc, 2)->Start(), paragraph(doc, 2)->End() - 1);
    copy->setText(kNumberedSmith);
    copy->ListFormat()->ApplyListTemplate(word->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1),
                                          false);
    EXPECT_EQ(inserter().getGlobalCrossReferenceIndex(1, kNumberedSmith), 2);
    EXPECT_EQ(inserter().getGlobalCrossReferenceIndex(3, kNumberedJones), 3);
    EXPECT_EQ(inserter().getGlobalCrossReferenceIndex(4, QStringLiteral("Nobody.")), 0);
}

// After an insertion every REF field shows its paragraph's current number,
// the user's own cross-references too.
TEST_F(NumberedCitation, EveryReferenceFieldIsUpdated)
{
    auto doc = threeEntryPaper();
    doc->selection()->SetRange(endOfParagraph(doc, 2), endOfParagraph(doc, 2));
    doc->selection()->InsertCrossReference(word::wdRefTypeNumberedItem, word::wdNumberRelativeContext, 2);
    EXPECT_EQ(body(doc).value(1), QStringLiteral("Gamma.2"));

    renderAs(QStringLiteral("Adams Q. Eyes. Ophth. 2010;1(1):1-3."));
    insertAt(doc, 0);
    EXPECT_EQ(entries(doc).value(0), QStringLiteral("Adams Q. Eyes. Ophth. 2010;1(1):1-3."));
    EXPECT_EQ(body(doc), (QStringList{QStringLiteral("1Alpha beta."), QStringLiteral("Gamma.3")}));
}

// The interface the frame reads: no year, the author in front of the title.
TEST_F(NumberedCitation, AnEntryHasNoYearAndItsAuthorPrecedesTheTitle)
{
    QString year = QStringLiteral("1999");
    EXPECT_EQ(inserter().splitterToGetAuthor(kNumberedSmith, year), 2);
    EXPECT_TRUE(year.isEmpty());
}

// The number follows the word or the punctuation it cites: blanks typed
// before the insertion point go at a paragraph's end and stay behind the
// number before more text; blanks that open a paragraph follow no word.
TEST_F(NumberedCitation, TheNumberFollowsTheWordNotTheBlanksTypedAfterIt)
{
    const struct {
        QString text;
        int caret;
        QString cited;
    } cases[] = {
        {QStringLiteral("Alpha beta. "), 12, QStringLiteral("Alpha beta.2")},
        {QStringLiteral("Alpha beta") + QChar(QChar::Nbsp) + QStringLiteral("  "), 13, QStringLiteral("Alpha beta2")},
        {QStringLiteral("Alpha  beta."), 7, QStringLiteral("Alpha2  beta.")},
        {QStringLiteral("  Alpha"), 2, QStringLiteral("  2Alpha")},
    };
    for (const auto& c : cases) {
        auto doc = numberedPaper({c.text, QStringLiteral("Gamma.")}, {kNumberedSmith, kNumberedJones, kNumberedBrown});
        citeEntry(doc, c.caret, 2);
        EXPECT_EQ(body(doc).value(0).toStdString(), c.cited.toStdString()) << c.text.toStdString();
        ASSERT_EQ(doc->Fields()->Count(), 1) << c.text.toStdString();
        EXPECT_EQ(doc->selection()->Start(), doc->Fields()->Item(1)->end() + 1) << c.text.toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}
