// Esc while a field's editor stands open beside the reference form closes
// that editor only: the form stays, with the field's text as it was typed;
// the next Esc does what Esc does in the form, which closes it.
#include "tests/paper/forms/FieldEditorRoad.h"

#include <QLineEdit>
#include <QPointer>

namespace quillo::test {
namespace {

class EditorEscapeRoad : public FieldEditorRoad {};

TEST_F(EditorEscapeRoad, EscapeClosesTheOpenFieldEditorAndLeavesTheFormOpen)
{
    struct Case {
        int kind;
        const char* tag;
        const char* text;
    };
    // The name editor of the author and the year's editor, each with the
    // focus left in the form's box as typing leaves it, and with the focus
    // clicked into the editor.
    const Case cases[] = {
        {0, "Author,author", "Thoreau, Henry David"},
        {0, "Year,year", "1854"},
    };
    for (const bool focusInEditor : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.tag) + (focusInEditor ? ", focus in the editor" : ", focus in the form"));
            QPointer<QDialog> form = openReferenceForm();
            ASSERT_NE(form, nullptr);
            QPointer<template_::FieldEditorForm> editor =
                typeIntoFieldOfKind(form, c.kind, QString::fromLatin1(c.tag), QString::fromLatin1(c.text));
            ASSERT_NE(editor, nullptr);
            if (focusInEditor) {
                editor->activateWindow();
                (void)QTest::qWaitForWindowActive(editor, 1000);
                QWidget* inside = nullptr;
                for (QLineEdit* e : editor->findChildren<QLineEdit*>())
                    if (!inside && e->isVisibleTo(editor) && e->isEnabled())
                        inside = e;
                ASSERT_NE(inside, nullptr);
                QTest::mouseClick(inside, Qt::LeftButton, Qt::NoModifier, inside->rect().center());
                (void)QTest::qWaitFor([&] { return QApplication::focusWidget() == inside; }, 1000);
                ASSERT_EQ(QApplication::focusWidget(), inside);
            } else {
                ASSERT_EQ(QApplication::focusWidget(), entryField(form, QString::fromLatin1(c.tag)));
            }

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_TRUE(editor.isNull() || !editor->isVisible());
            EXPECT_EQ(shownFieldEditor(), nullptr);
            ASSERT_TRUE(form && form->isVisible());
            QLineEdit* box = entryField(form, QString::fromLatin1(c.tag));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), c.text);

            // With the keys left in the form, the second Esc reaches the
            // form, which closes. (An editor that held the keys leaves the
            // form for the window manager to activate again.)
            if (focusInEditor) {
                form->close();
                QCoreApplication::processEvents();
                continue;
            }
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->window(), form.data());
            QTest::keyClick(focused, Qt::Key_Escape);
            host::drainEvents(2000);
            EXPECT_TRUE(form.isNull() || !form->isVisible());
        }
    }
}

}  // namespace
}  // namespace quillo::test
