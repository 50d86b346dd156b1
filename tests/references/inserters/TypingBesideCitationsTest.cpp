// Text a person types beside a numbered citation in the document window
// stays outside the citation's field, in the look of the text around it,
// when the next citation renumbers the citations, and so in the saved paper.
#include "tests/references/inserters/NumberedTestSupport.h"

#include "platform/host/DocumentWindow.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/SavedFieldText.h"

#include <QApplication>
#include <QTest>

using namespace quillo;
using namespace quillo::test;

namespace {

class TypingBesideCitations : public NumberedFixture {};

}  // namespace

// "well⁵" at the paragraph's end: End, Left goes in front of the number,
// where "!" goes; End behind it, where "." goes. Citing
// another work earlier in the paper makes the citation 2.
TEST_F(TypingBesideCitations, TextTypedAtACitationsEdgesSurvivesItsRenumbering)
{
    auto doc = numberedPaper({QStringLiteral("Lakes lie still"), QStringLiteral("Rivers run well")}, {});
    renderAs(kNumberedSmith);
    insertAt(doc, endOfParagraph(doc, 2));
    ASSERT_EQ(body(doc).value(1), QStringLiteral("Rivers run well1"));

    ASSERT_NE(focusedWidget(*word, doc), nullptr);
    host::DocumentView* view = word->windowOf(doc)->view();
    ASSERT_EQ(QApplication::focusWidget(), view);
    clickAt(view, paragraph(doc, 2)->Start());
    test::pressKey(Qt::Key_End);
    test::pressKey(Qt::Key_Left);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
    test::pressKey(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("."));
    EXPECT_EQ(body(doc).value(1), QStringLiteral("Rivers run well!1."));

    renderAs(kNumberedJones);
    insertAt(doc, endOfParagraph(doc, 1));
    EXPECT_EQ(body(doc), (QStringList{QStringLiteral("Lakes lie still1"), QStringLiteral("Rivers run well!2.")}));
    EXPECT_EQ(citationNumbers(doc), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    word::FieldPtr cited = doc->Fields()->Item(2);
    word::RangePtr bang = doc->Range(cited->begin() - 1, cited->begin());
    word::RangePtr dot = doc->Range(cited->end() + 1, cited->end() + 2);
    EXPECT_EQ(bang->Text(), QStringLiteral("!"));
    EXPECT_EQ(dot->Text(), QStringLiteral("."));
    for (const word::RangePtr& typed : {bang, dot}) {
        EXPECT_EQ(typed->Font()->Superscript(), 0);
        EXPECT_EQ(typed->Style()->NameLocal(), doc->Range(0, 1)->Style()->NameLocal());
    }

    const QString file = numberedTemp.file(QStringLiteral("typed.docx"));
    doc->SaveAs(file);
    const SavedText saved = savedText(word::Package::open(file).part(QStringLiteral("word/document.xml")));
    ASSERT_TRUE(saved.wellFormed);
    EXPECT_EQ(saved.inResults, QStringLiteral("12"));
    EXPECT_TRUE(saved.outside.contains(QStringLiteral("Rivers run well!."))) << saved.outside.toStdString();
    for (const QString& c : {QStringLiteral("!"), QStringLiteral(".")}) {
        const auto pieces = saved.piecesHolding(c);
        ASSERT_FALSE(pieces.empty());
        for (const SavedPiece& p : pieces) {
            EXPECT_TRUE(p.outside()) << p.text.toStdString();
            EXPECT_FALSE(p.raised);
            EXPECT_EQ(p.style, QString()) << p.text.toStdString();
        }
    }
}
