// A work already cited in an APA paper cited again: chosen in the reference
// form's list with a click and inserted, the citation stands in the text a
// second time. The chapter is typed field by field as a student types it;
// the expected texts are written by hand from APA 6 (7.02 example 25). After
// a sentence that names the author the citation gives the year alone, unless
// the sentence gave the year itself after the name (APA 6, 6.11), and then
// nothing is inserted and the user is told so.
#include "platform/forms/ListView.h"
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QTreeWidgetItem>

namespace quillo::test {
namespace {

class ApaCitedAgainRoad : public PaperWalkRoad {
protected:
    // The row of the form's reference list whose title column reads `title`.
    static QTreeWidgetItem* rowTitled(QDialog* form, const QString& title)
    {
        auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
        if (!list)
            return nullptr;
        for (int i = 1; i <= list->rowCount(); ++i)
            if (list->row(i)->text(0) == title)
                return list->row(i);
        return nullptr;
    }

    // Clicks the row as a person does, on its title.
    static void clickRow(QDialog* form, QTreeWidgetItem* row)
    {
        QTreeWidget* list = row->treeWidget();
        const QRect r = list->visualItemRect(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QCoreApplication::processEvents();
        ASSERT_EQ(list->currentItem(), row) << form->windowTitle().toStdString();
    }

    int countInText(const QString& what) const { return int(doc->Content()->Text().count(what)); }

    // A book by Piaget typed and cited at the caret; answers the citation.
    QString citePiaget()
    {
        return typeWork(0, {{"Author,author", "Piaget, J."},
                            {"Title,title", "The science of education and the psychology of the child"},
                            {"Publisher,publisher", "Orion"},
                            {"Place", "New York, NY"},
                            {"Year,year", "1970"}})
            .first;
    }

    // The book chosen again in the form's list and inserted with "Insert
    // and Close"; the message boxes stay for the test to read.
    void citePiagetAgain()
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        QTreeWidgetItem* row =
            rowTitled(form, QStringLiteral("The science of education and the psychology of the child"));
        ASSERT_NE(row, nullptr);
        clickRow(form, row);
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        EXPECT_EQ(errorsReached(), QStringList());
    }

    // The caret's paragraph up to the caret.
    QString textBeforeCaret() const
    {
        const int caret = host_->engine()->Selection()->Start();
        const int start = doc->Range(caret, caret)->Paragraphs()->Item(1)->Range()->Start();
        return doc->Range(start, caret)->Text();
    }
};

TEST_F(ApaCitedAgainRoad, AChapterChosenInTheListIsCitedASecondTime)
{
    setUpPaper(QStringLiteral("APA"));
    const auto [citation, entry] = typeWork(0, {{"Author,author", "Piaget, J."},
                                                {"Title,title", "Carmichael's manual of child psychology"},
                                                {"SubWork,title", "Piaget's theory"},
                                                {"Publisher,publisher", "Wiley"},
                                                {"Place", "New York, NY"},
                                                {"Year,year", "1970"},
                                                {"Edition,edition", "3rd"},
                                                {"MultiPartWork,multivol", "1"},
                                                {"CompilerOrEditor,editor", "Mussen, P. H."},
                                                {"Page,page", "703-732"}});
    EXPECT_EQ(citation, QStringLiteral("(Piaget, 1970)"));
    const QString expectedEntry =
        QStringLiteral("Piaget, J. (1970). Piaget's theory. In P. H. Mussen (Ed.), Carmichael's manual of child "
                       "psychology (3rd ed., Vol. 1, pp. 703\u2013732). New York, NY: Wiley.");
    EXPECT_EQ(entry, expectedEntry);
    ASSERT_EQ(countInText(QStringLiteral("(Piaget, 1970)")), 1);

    focusDocument();
    typeKeys(QStringLiteral(". Stages again "));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    QTreeWidgetItem* row = rowTitled(form, QStringLiteral("Carmichael's manual of child psychology"));
    ASSERT_NE(row, nullptr);
    clickRow(form, row);
    insertShown();

    EXPECT_EQ(countInText(QStringLiteral("(Piaget, 1970)")), 2) << doc->Content()->Text().toStdString();
    EXPECT_EQ(listEntries(), QStringList{expectedEntry});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-cited-again.docx")), "word/document.xml");
    const QString text = paragraphs.join(QLatin1Char('\n'));
    EXPECT_EQ(text.count(QStringLiteral("(Piaget, 1970)")), 2) << text.toStdString();
    EXPECT_EQ(paragraphs.count(expectedEntry), 1) << text.toStdString();
}

TEST_F(ApaCitedAgainRoad, AfterTheAuthorsNameTheCitationGivesTheYearOfAnEarlierCitation)
{
    setUpPaper(QStringLiteral("APA"));
    ASSERT_EQ(citePiaget(), QStringLiteral("(Piaget, 1970)"));
    focusDocument();
    typeKeys(QStringLiteral(". Piaget wrote of stages "));
    citePiagetAgain();
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("(Piaget, 1970). Piaget wrote of stages (1970)"));
    const QString text =
        partParagraphs(saved(QStringLiteral("apa-named-author.docx")), "word/document.xml").join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("(Piaget, 1970). Piaget wrote of stages (1970)"))) << text.toStdString();
}

TEST_F(ApaCitedAgainRoad, ASentenceThatGaveAuthorAndYearGetsNoCitationAndIsTold)
{
    setUpPaper(QStringLiteral("APA"));
    focusDocument();
    typeKeys(QStringLiteral("Piaget "));
    citePiaget();
    ASSERT_EQ(textBeforeCaret(), QStringLiteral("Piaget (1970)"));
    focusDocument();
    typeKeys(QStringLiteral(" wrote of stages. Piaget also "));
    citePiagetAgain();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().contains(QStringLiteral("No citation was inserted"))) << boxes.front().toStdString();
    // Nothing, not even a blank, was typed at the caret.
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("Piaget (1970) wrote of stages. Piaget also "));
    const QString text =
        partParagraphs(saved(QStringLiteral("apa-named-twice.docx")), "word/document.xml").join(QLatin1Char('\n'));
    EXPECT_EQ(text.count(QStringLiteral("1970")), 2) << text.toStdString();  // the citation and the entry
}

}  // namespace
}  // namespace quillo::test
