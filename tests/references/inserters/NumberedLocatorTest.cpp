// Page locators of numbered citations: pages split off an entry's text,
// written as "(p...)" or "(pp...)", and back-filled behind the earlier
// citations of a work, only behind numbered citations.
#include "tests/references/inserters/NumberedTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class NumberedLocator : public NumberedFixture {};

}  // namespace

TEST_F(NumberedLocator, PagesAreWrittenAsLocators)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("12"), QStringLiteral("(p12)")},
        {QStringLiteral("12-15"), QStringLiteral("(pp12-15)")},
        {QStringLiteral("12, 15"), QStringLiteral("(pp12,15)")},
        {QStringLiteral(" 12 "), QStringLiteral("(p12)")},
        {QStringLiteral("xii"), QStringLiteral("(pxii)")},
        {QStringLiteral("12\u201315"), QStringLiteral("(p12\u201315)")},  // an en dash is no range
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto& [pages, locator] : cases)
        EXPECT_EQ(inserter().convertPageNumber(pages), locator) << pages.toStdString();
}

// Pages are the text up to the next "." behind the ":" that follows the last
// ";"; a text without such a ":" keeps element 1 as it was.
TEST_F(NumberedLocator, PagesAreSplitOffBehindTheLastSemicolon)
{
    struct Case {
        QString text, front, pages;
    };
    const QString kept = QStringLiteral("kept");
    const Case cases[] = {
        {kNumberedSmith, QStringLiteral("Smith J. Heart rates. J Med. 2005;12(3)."), QStringLiteral("345-350")},
        {QStringLiteral("A B. T. J. 2005;12:345 ."), QStringLiteral("A B. T. J. 2005;12."), QStringLiteral("345")},
        {QStringLiteral("A B. T. J. 2005;12:."), QStringLiteral("A B. T. J. 2005;12."), QString()},
        {QStringLiteral("Title without pages."), QStringLiteral("Title without pages."), kept},
        // A colon in a title or an address is no page separator.
        {QStringLiteral("Title: Subtitle. Publisher."), QStringLiteral("Title: Subtitle. Publisher."), kept},
        {QStringLiteral("Doe J. Site. http://x.org/a."), QStringLiteral("Doe J. Site. http://x.org/a."), kept},
        {QStringLiteral("Doe J. Site; 2004. https://x.org."), QStringLiteral("Doe J. Site; 2004. https://x.org."),
         kept},
        // Nor is a DOI's: a book without pages has none.
        {QStringLiteral("Hale A. Sleep. New York, NY: Scribner; 2017. doi:10.1000/sleep"),
         QStringLiteral("Hale A. Sleep. New York, NY: Scribner; 2017. doi:10.1000/sleep"), kept},
        {QStringLiteral("A B. T. J. 2005;12:345-350. doi:10.1/x"), QStringLiteral("A B. T. J. 2005;12."),
         QStringLiteral("345-350")},
    };
    for (const Case& c : cases) {
        reference::InserterNumberedReference::PageSplit words{QString(), kept};
        inserter().splitPageNumber(c.text, words);
        EXPECT_EQ(words[0], c.front) << c.text.toStdString();
        EXPECT_EQ(words[1], c.pages) << c.text.toStdString();
    }
}

// Back-filling passes over a REF field to a heading (no number) and the
// user's own cross-reference to another paragraph numbered like the entry.
TEST_F(NumberedLocator, OnlyNumberedCitationsOfTheEntryGetTheLocator)
{
    auto doc = numberedPaper({QStringLiteral("Alpha."), QStringLiteral("Beta."), QStringLiteral("Gamma.")},
                             {kNumberedSmith, kNumberedJones});
    citeEntry(doc, endOfParagraph(doc, 1), 1);
    citeEntry(doc, endOfParagraph(doc, 1), 2);
    // The user's: to the heading (its text) and to another list's item 1.
    word::RangePtr other = doc->Range(paragraph(doc, 3)->Start(), paragraph(doc, 3)->Start());
    other->ListFormat()->ApplyListTemplate(word->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1),
                                           false);
    doc->selection()->SetRange(endOfParagraph(doc, 2), endOfParagraph(doc, 2));
    doc->selection()->InsertCrossReference(word::wdRefTypeHeading, word::wdContentText, 1);
    doc->selection()->TypeText(QStringLiteral(" see "));
    doc->selection()->InsertCrossReference(word::wdRefTypeNumberedItem, word::wdNumberRelativeContext, 1);
    const QString userLine = body(doc).value(1);
    EXPECT_EQ(userLine, QStringLiteral("Beta.REFERENCES see 1"));

    inserter().updateFootnotesWithPageNumber(1, QStringLiteral("345-350"));
    EXPECT_EQ(body(doc).value(0), QStringLiteral("Alpha.1(pp345-350),2"));
    EXPECT_EQ(body(doc).value(1), userLine);
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The dump writes the pending locator.
TEST_F(NumberedLocator, TheDumpWritesThePendingLocator)
{
    auto doc = numberedPaper({QStringLiteral("Alpha."), QStringLiteral("Beta.")}, {kNumberedSmith});
    word::RangePtr listed = entry(doc, 1);
    EXPECT_TRUE(
        inserter().WholeEntryIsTheSame(listed, 1, QStringLiteral("Smith J. Heart rates. J Med. 2005;12(3):400.")));
    const auto state = moduleState(inserter());
    ASSERT_TRUE(state.contains(QStringLiteral("mAddPageNumberToFootnote")));
    EXPECT_EQ(state[QStringLiteral("mAddPageNumberToFootnote")], QStringLiteral("400"));
}
