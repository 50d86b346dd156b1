// The reference form's title boxes say in their hint how the chosen style
// writes the title: MLA every title in headline style (MLA Handbook 7,
// 3.6.1), AMA a book in headline style and an article or a chapter in
// sentence case (AMA Manual of Style 10, 3.9.1), APA a book and an article in
// sentence case and a periodical's name in headline style (APA Manual 6,
// 4.15 and 6.29), Turabian every title in headline style (Turabian 22.3.1).
// The style and the kind are picked with the form's choosers, the box is
// clicked, and the focused box's tool tip is read; a box that holds text
// shows that text instead.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QComboBox>
#include <QLineEdit>

namespace quillo::test {
namespace {

const QString kHeadline = QStringLiteral(
    "The current style writes this title in headline style (capitalize the first, last and principal words).");
const QString kSentence = QStringLiteral("The current style writes this title in sentence case: type it with a "
                                         "capital only for the first word, proper nouns and the first word after a "
                                         "colon.");

class TitleHintsRoad : public PaperWalkRoad {
protected:
    // Picks the style whose name begins with `name` in the form's style
    // list with the keyboard, as a person steps down it.
    static void chooseStyle(QDialog* form, const QString& name)
    {
        QComboBox* styles = nullptr;
        for (QComboBox* c : form->findChildren<QComboBox*>())
            if (forms::tag(c) == QLatin1String("ChooseFormatComboBox"))
                styles = c;
        ASSERT_NE(styles, nullptr);
        const int index = styles->findText(name, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name.toStdString();
        clickListOpenAndShut(styles);
        while (styles->currentIndex() < index)
            QTest::keyClick(styles, Qt::Key_Down);
        while (styles->currentIndex() > index)
            QTest::keyClick(styles, Qt::Key_Up);
        host::drainEvents(2000);
        ASSERT_EQ(styles->currentIndex(), index);
    }
    // The box of `tag` clicked; the hint the focused widget shows.
    static QString focusedHint(QDialog* form, const QString& tag)
    {
        QLineEdit* box = entryField(form, tag);
        if (!box) {
            ADD_FAILURE() << "no visible box " << tag.toStdString();
            return {};
        }
        form->activateWindow();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, box) << tag.toStdString();
        return focused ? focused->toolTip() : QString();
    }
};

TEST_F(TitleHintsRoad, TitleBoxHintSaysHowTheChosenStyleWritesTheKindsTitle)
{
    setUpPaper(QStringLiteral("Turabian"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* style;
        int kind;  // 0 a book, 1 a periodical's article, 3 a web page
        const char* tag;
        QString hint;
    };
    const QString bookTitle = QStringLiteral("Title of the work. ");
    const QString chapterTitle = QStringLiteral("Title of the chapter or of the work within the book. ");
    const QString articleTitle = QStringLiteral("Title of the article. ");
    const QString periodicalName = QStringLiteral("Title of the periodical that contains the article. ");
    const QString webTitle = QStringLiteral("The author's description of the web page. ");
    const Case cases[] = {
        {"Turabian", 0, "Title,title", bookTitle + kHeadline},
        {"MLA", 0, "Title,title", bookTitle + kHeadline},
        {"MLA", 1, "PeriodicalArticleTitle,articletitle", articleTitle + kHeadline},
        {"MLA", 3, "WebTitle,headingTitleKey", webTitle + kHeadline},
        {"AMA", 1, "PeriodicalArticleTitle,articletitle", articleTitle + kSentence},
        {"AMA", 1, "PeriodicalTitle,headingTitleKey", periodicalName + kHeadline},
        {"AMA", 0, "Title,title", bookTitle + kHeadline},
        {"AMA", 0, "SubWork,title", chapterTitle + kSentence},
        {"APA", 0, "Title,title", bookTitle + kSentence},
        {"APA", 1, "PeriodicalArticleTitle,articletitle", articleTitle + kSentence},
        {"APA", 1, "PeriodicalTitle,headingTitleKey", periodicalName + kHeadline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + c.tag);
        ASSERT_NO_FATAL_FAILURE(chooseStyle(form, QString::fromLatin1(c.style)));
        ASSERT_NO_FATAL_FAILURE(chooseKind(form, c.kind));
        EXPECT_EQ(focusedHint(form, QString::fromLatin1(c.tag)).toStdString(), c.hint.toStdString());
    }

    // A box that holds text shows it; emptied, the hint comes back.
    QLineEdit* title = entryField(form, QStringLiteral("PeriodicalArticleTitle,articletitle"));
    ASSERT_NE(title, nullptr);
    typeField(title, QStringLiteral("Retrieval practice"));
    EXPECT_EQ(title->toolTip().toStdString(), "Retrieval practice");
    QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_EQ(title->toolTip().toStdString(), (articleTitle + kSentence).toStdString());
}

}  // namespace
}  // namespace quillo::test
