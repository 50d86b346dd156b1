// Numbered references through the inserter frame, end to end: entries in
// the order of first citation, the numbers in the text, page locators behind
// the right citations, and all of it kept through saving and opening again.
#include "tests/references/inserters/NumberedTestSupport.h"

#include <QFile>

using namespace quillo;
using namespace quillo::test;

namespace {

class NumberedEndToEnd : public NumberedFixture {};

const QString kEndToEndC = QStringLiteral("Carter L. Sleep and memory. Neurol Rev. 2011;8(2):345-350.");
const QString kEndToEndCOtherPages = QStringLiteral("Carter L. Sleep and memory. Neurol Rev. 2011;8(2):400-410.");
const QString kEndToEndA = QStringLiteral("Abbott P. Dreams. Psych Q. 1998;3(4):22-30.");

}  // namespace

TEST_F(NumberedEndToEnd, CitationsOfCACReadOneTwoOneAndSurviveSaving)
{
    auto doc = numberedPaper(
        {QStringLiteral("First claim."), QStringLiteral("Second claim."), QStringLiteral("Third claim.")}, {});
    renderAs(kEndToEndC);
    insertAt(doc, endOfParagraph(doc, 1));
    renderAs(kEndToEndA);
    insertAt(doc, endOfParagraph(doc, 2));
    renderAs(kEndToEndCOtherPages);
    insertAt(doc, endOfParagraph(doc, 3));

    const QStringList expectedBody{QStringLiteral("First claim.1(pp345-350)"), QStringLiteral("Second claim.2"),
                                   QStringLiteral("Third claim.1(pp400-410)")};
    const QStringList expectedList{QStringLiteral("Carter L. Sleep and memory. Neurol Rev. 2011;8(2)."), kEndToEndA};
    EXPECT_EQ(body(doc), expectedBody);
    EXPECT_EQ(entries(doc), expectedList);
    EXPECT_EQ(entry(doc, 2)->ListFormat()->ListString(), QStringLiteral("2."));
    EXPECT_EQ(paragraph(doc, headingIndex)->Text(), QStringLiteral("REFERENCES\r"));
    EXPECT_TRUE(errors->questions.isEmpty());

    const QString file = numberedTemp.file(QStringLiteral("numbered.docx"));
    doc->SaveAs(file);
    if (const QString keep = qEnvironmentVariable("QUILLO_KEEP_NUMBERED_SAMPLE"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(file, keep);
    }
    auto reopened = word->Documents()->Open(file);
    reopened->Fields()->Update();
    EXPECT_EQ(body(reopened), expectedBody);
    EXPECT_EQ(entries(reopened), expectedList);
    EXPECT_EQ(citationNumbers(reopened), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
}

// Citing a listed work without the bibliography step changes no entry and
// leaves nothing pending: the citation shows the entry's number, no locator.
TEST_F(NumberedEndToEnd, ACitationWithoutTheBibliographyStepChangesNoEntry)
{
    auto doc =
        numberedPaper({QStringLiteral("First claim."), QStringLiteral("Second claim.")}, {kEndToEndA, kEndToEndC});
    renderAs(kEndToEndCOtherPages);
    insertAt(doc, endOfParagraph(doc, 2), false);
    EXPECT_EQ(entries(doc), (QStringList{kEndToEndA, kEndToEndC}));
    EXPECT_EQ(body(doc).value(1), QStringLiteral("Second claim.2"));
    EXPECT_EQ(moduleState(inserter())[QStringLiteral("mAddPageNumberToFootnote")], QString());
}

// A locator left pending by a citation that found no item is dropped, not
// written behind the next citation of another work.
TEST_F(NumberedEndToEnd, AnUntakenLocatorIsDropped)
{
    auto doc = numberedPaper({QStringLiteral("First claim."), QStringLiteral("Second claim.")},
                             {QStringLiteral("Carter L. Sleep and memory. Neurol Rev. 2011;8(2).")});
    word::RangePtr listed = entry(doc, 1);
    ASSERT_TRUE(inserter().WholeEntryIsTheSame(listed, 1, kEndToEndC));
    EXPECT_EQ(moduleState(inserter())[QStringLiteral("mAddPageNumberToFootnote")], QStringLiteral("345-350"));
    doc->selection()->SetRange(endOfParagraph(doc, 1), endOfParagraph(doc, 1));
    word::RangePtr behind = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
    reference::Insertion insertion;
    inserter().InsertReference(behind, insertion);  // no item matches
    EXPECT_EQ(moduleState(inserter())[QStringLiteral("mAddPageNumberToFootnote")], QString());
    citeEntry(doc, endOfParagraph(doc, 2), 1);
    EXPECT_EQ(body(doc).value(1), QStringLiteral("Second claim.1"));
}
