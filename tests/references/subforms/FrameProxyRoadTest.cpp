// The reference frame proxy between the real entry-frame container and the
// subform utilities: a user typing in the Book frame's author box opens,
// refreshes and writes back its editor; the mouse over the fields shows
// their help texts; a left access date is rewritten.
#include "platform/forms/Appearance.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/model/KwRefModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

class FrameProxyRoadTest : public SubformFixture {
public:
    bool reportsToFrameProxy() const override { return true; }

    // The mouse moves over a widget (the move the window system would send).
    void hover(QWidget* w)
    {
        tooltip->shown.clear();
        tooltip->hides = 0;
        const QPointF at(3, 3);
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QString lastShown() const { return tooltip->shown.isEmpty() ? QString() : tooltip->shown.last().text; }

    // The focus moves to another field of the form, as a click or Tab would.
    void moveFocusTo(QWidget* field)
    {
        window->activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(FrameProxyRoadTest, TypingInTheAuthorBoxOpensRefreshesAndWritesBackItsEditor)
{
    EditorRegistration author(0);
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* box = book->TextBox(0);
    int boxChanges = 0;
    QObject::connect(box, &QLineEdit::textChanged, [&] { ++boxChanges; });

    // The first keystroke's change opens the editor beside the form and the
    // focus comes back to the box.
    type(box, QStringLiteral("j"));
    QPointer<FixtureEditor> editor = author.last();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    expectUnderTheForm(*editor, *window);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(form->callsOf(QStringLiteral("widgetChangeHandler")),
              QStringList{QStringLiteral("widgetChangeHandler key 1=j none")});

    // Further keystrokes refresh the same editor.
    QTest::keyClicks(box, QStringLiteral("ones"));
    EXPECT_EQ(box->text(), QStringLiteral("jones"));
    EXPECT_EQ(author.builtCount(), 1);
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->refreshes.isEmpty());
    EXPECT_EQ(editor->refreshes.size(), 5);
    EXPECT_EQ(editor->refreshes.last(), QStringLiteral("jones|"));

    // Clicking into the editor leaves it open.
    editor->activateWindow();
    QTest::mouseClick(editor->text, Qt::LeftButton);
    editor->text->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), box);

    // The form with its editor beside it, for a look.
    {
        const QRect both = window->frameGeometry().united(editor->frameGeometry());
        QImage shot(both.size(), QImage::Format_ARGB32);
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        p.drawPixmap(window->geometry().topLeft() - both.topLeft(), window->grab());
        p.drawPixmap(editor->geometry().topLeft() - both.topLeft(), editor->grab());
        p.end();
        EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("frame-proxy-author.png"))));
    }

    // OK writes the box once, reopens no editor, and the box ends in the
    // author template's normal form.
    const int refreshes = int(editor->refreshes.size());
    boxChanges = 0;
    QStringList written;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { written << t; });
    editor->text->setText(QStringLiteral("Mary Jones"));
    editor->ok->click();
    QTest::qWait(20);
    EXPECT_EQ(written, (QStringList{QStringLiteral("Mary Jones"), QStringLiteral("Jones, Mary")}));
    EXPECT_EQ(box->text(), QStringLiteral("Jones, Mary"));
    EXPECT_EQ(author.builtCount(), 1);
    EXPECT_FALSE(editor && editor->isVisible());
    if (editor) {
        EXPECT_EQ(editor->refreshes.size(), refreshes);
    }

    // Typing again opens it; leaving the box for the title box hides it.
    type(box, QStringLiteral("Jones, Mary A."));
    ASSERT_TRUE(author.last());
    EXPECT_TRUE(author.last()->isVisible());
    moveFocusTo(book->TextBox(1));
    QTest::qWait(20);
    EXPECT_FALSE(author.last() && author.last()->isVisible());
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyRoadTest, TheLastHolderClosesTheOpenEditor)
{
    EditorRegistration author(0);
    auto* book = frame<frames::Book>(0);
    type(book->TextBox(0), QStringLiteral("Jones"));
    ASSERT_TRUE(author.last() && author.last()->isVisible());
    proxy.reset();  // the form lets go; the container still holds the proxy
    EXPECT_TRUE(author.last() && author.last()->isVisible());
    // The container ends: its fields go first, then the proxy, whose
    // utilities close the editor; its end finds no field to write into.
    container.reset();
    QTest::qWait(20);
    EXPECT_FALSE(author.last() && author.last()->isVisible());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyRoadTest, MouseOverPeriodicalPageRangeFollowsNewspaperAndPageNumbers)
{
    makeInUse(1);
    const auto settings = controller()->currentModel()->formatterSettings();
    auto* periodical = frame<frames::Periodical>(1);
    ASSERT_TRUE(periodical);
    QLineEdit* range = periodical->TextBox(9);
    ASSERT_EQ(forms::tag(range), QStringLiteral("PeriodicalPageRange,page"));

    const struct {
        bool pageNumbers;
        const char* expected;
    } cases[] = {
        {true, "The section where the article is found. 1st example 1: N. 2nd example: <br>1A"},
        {false, "Page number(s) of the entire article"},
    };
    for (const auto& c : cases) {
        settings->setHasPeriodicalPageNumbers(c.pageNumbers);
        settings->setUseNewspaperPage(true);
        container->initializeFormatDependentWidgetToggler(1, settings);
        forms::setValue(periodical->OptionButton(0), true);
        forms::setValue(periodical->OptionButton(2), true);  // newspaper
        ASSERT_TRUE(range->isEnabled()) << c.pageNumbers;
        hover(range);
        EXPECT_EQ(lastShown(), QString::fromLatin1(c.expected)) << c.pageNumbers;
    }

    // Over the frame's own surface the tooltip hides.
    hover(periodical);
    EXPECT_EQ(tooltip->hides, 1);
    EXPECT_TRUE(tooltip->shown.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyRoadTest, LeftTitleAndAccessDateThroughTheFrame)
{
    const QString rule = QStringLiteral("Capitalize every principal word.");
    auto title = std::dynamic_pointer_cast<reference::ITitleTemplate>(controller()->currentModel()->outputTemplate(1));
    ASSERT_TRUE(title);
    title->Reset({.useItalicFont = true,
                  .squareBracketsForTranslation = false,
                  .sentenceCapitalization = false,
                  .capitalizeHyphenatedWord = true,
                  .BookAndArticleRule = rule,
                  .SupportPeriodicalTypes = false,
                  .supportBookTypes = true});
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* titleBox = book->TextBox(1);

    // Not red yet: the mouse over it neither shows nor hides.
    hover(titleBox);
    EXPECT_TRUE(tooltip->shown.isEmpty());
    EXPECT_EQ(tooltip->hides, 0);

    // Left in heading capitalisation, it turns red and gets the hint.
    type(titleBox, QStringLiteral("The War of the Worlds"));
    moveFocusTo(book->TextBox(3));
    ASSERT_EQ(forms::foreColor(titleBox), 255);
    hover(titleBox);
    ASSERT_EQ(tooltip->shown.size(), 1);
    EXPECT_TRUE(lastShown().contains(QLatin1String("QuilloPaper will then capitalize"))) << lastShown().toStdString();
    EXPECT_TRUE(lastShown().endsWith(rule)) << lastShown().toStdString();

    // The access date is rewritten when left, whatever the style's format.
    controller()->currentModel()->formatterSettings()->setAccessDateFormat(QStringLiteral("d mmmm yyyy"));
    // The reference form's rules enable the box with an online address; the
    // recording form runs none, so the test enables it.
    QLineEdit* accessDate = book->TextBox(13);
    accessDate->setEnabled(true);
    type(accessDate, QStringLiteral("5 Jan 2005"));
    moveFocusTo(book->TextBox(0));
    EXPECT_EQ(accessDate->text(), QStringLiteral("January 5, 2005"));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}
