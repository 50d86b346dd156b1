// The keywords and notes editors opened from the Book frame's own fields
// through the real container, the reference frame proxy, the subform
// utilities and the field-editor host, and their OK written back.
#include "references/editors/KeywordsForm.h"
#include "references/editors/NotesForm.h"
#include "references/editors/YearForm.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

class FrameProxyEditorsTest : public SubformFixture {
public:
    bool reportsToFrameProxy() const override { return true; }

    // The shown editors of one class.
    template <class F>
    QList<F*> shownEditors() const
    {
        QList<F*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<F*>(w); f && f->isVisible())
                out << f;
        return out;
    }

    // The reference form with an editor beside it, saved for a look.
    void grabBeside(QWidget* editor, const QString& fileName)
    {
        const QRect both = window->frameGeometry().united(editor->frameGeometry());
        QImage shot(both.size(), QImage::Format_ARGB32);
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        p.drawPixmap(window->geometry().topLeft() - both.topLeft(), window->grab());
        p.drawPixmap(editor->geometry().topLeft() - both.topLeft(), editor->grab());
        p.end();
        EXPECT_TRUE(shot.save(QDir::temp().filePath(fileName)));
    }
};

}  // namespace

TEST_F(FrameProxyEditorsTest, KeywordsBoxOpensItsEditorAndOkWritesTheTemplatesForm)
{
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* box = book->TextBox(14);
    ASSERT_EQ(forms::tag(box), QStringLiteral("v4_keywords"));

    type(box, QStringLiteral("Genetics"));
    QList<template_::KeywordsForm*> shown = shownEditors<template_::KeywordsForm>();
    ASSERT_EQ(shown.size(), 1);
    QPointer<template_::KeywordsForm> editor = shown[0];
    EXPECT_EQ(editor->pos(), QPoint(window->pos().x() + window->frameGeometry().width(), window->pos().y()));
    EXPECT_EQ(editor->rows(), QStringList{QStringLiteral("genetics")});
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Clicking into the editor leaves it open; "mice" and Enter add a row.
    editor->activateWindow();
    QTest::mouseClick(editor->TextBox(), Qt::LeftButton);
    editor->TextBox()->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    ASSERT_TRUE(editor && editor->isVisible());
    QTest::keyClicks(editor->TextBox(), QStringLiteral("mice"));
    QTest::keyClick(editor->TextBox(), Qt::Key_Return);
    EXPECT_EQ(editor->rows(), (QStringList{QStringLiteral("genetics"), QStringLiteral("mice")}));
    grabBeside(editor, QStringLiteral("frame-proxy-keywords.png"));

    QStringList written;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { written << t; });
    editor->OkButton()->click();
    QTest::qWait(20);
    EXPECT_EQ(box->text(), QStringLiteral("genetics,mice"));
    EXPECT_EQ(written, (QStringList{QStringLiteral("genetics, mice"), QStringLiteral("genetics,mice")}));
    EXPECT_TRUE(shownEditors<template_::KeywordsForm>().isEmpty()) << "the writes opened no editor";
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyEditorsTest, NotesBoxOpensItsEditorAndOkWritesBothLines)
{
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* box = book->TextBox(7);
    ASSERT_EQ(forms::tag(box), QStringLiteral("Notes,notes"));

    type(box, QStringLiteral("Read chapter 2"));
    QList<template_::NotesForm*> shown = shownEditors<template_::NotesForm>();
    ASSERT_EQ(shown.size(), 1);
    QPointer<template_::NotesForm> editor = shown[0];
    EXPECT_EQ(editor->Notes()->text(), QStringLiteral("Read chapter 2"));
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The person clicks into the editor's box: keys typed there from then
    // on are the editor's, not handed to the form's field.
    editor->activateWindow();
    QTest::mouseClick(editor->Notes(), Qt::LeftButton);
    editor->Notes()->setFocus(Qt::MouseFocusReason);
    editor->Notes()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->Notes(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(editor->Notes(), QStringLiteral("and the maps"));
    QTest::qWait(20);
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->Notes()->text(), QStringLiteral("Read chapter 2\r\nand the maps"));
    grabBeside(editor, QStringLiteral("frame-proxy-notes.png"));

    editor->OkButton()->click();
    QTest::qWait(20);
    EXPECT_EQ(box->text(), QStringLiteral("Read chapter 2\r\nand the maps"));
    EXPECT_TRUE(shownEditors<template_::NotesForm>().isEmpty()) << "the write opened no editor";
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyEditorsTest, AnotherFieldEndsTheOpenEditorWithItsOwnFieldFirst)
{
    // The other field opens no editor here: an editor of its own would be
    // ended in turn when the focus, handed back to that field, leaves the
    // year box.
    EditorsWithdrawn noTitleEditor{1};
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    auto tagged = [book](const char* tag) -> QLineEdit* {
        for (QLineEdit* box : book->findChildren<QLineEdit*>())
            if (forms::tag(box) == QLatin1String(tag))
                return box;
        return nullptr;
    };
    QLineEdit* yearBox = tagged("Year,year");
    QLineEdit* titleBox = tagged("Title,title");
    ASSERT_TRUE(yearBox && titleBox);

    type(yearBox, QStringLiteral("[ c.  1999 ]"));
    ASSERT_EQ(shownEditors<template_::YearForm>().size(), 1);
    QPointer<template_::YearForm> editor = shownEditors<template_::YearForm>().first();

    // The title changes (a drop, say) while the year editor is open and the
    // year box keeps the focus: the year field is normalised by the year
    // template, and the title is left as it came for its own editor.
    forms::setText(titleBox, QStringLiteral(" A title "));
    QTest::qWait(20);
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(yearBox->text(), QStringLiteral("[c. 1999]"));
    EXPECT_EQ(titleBox->text(), QStringLiteral(" A title "));
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), titleBox);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}
