#pragma once
// Name lists typed into the reference form's fields that open a name editor,
// and what the form must hold once each is typed: the editor's rows while
// the field is typed, and the box, the model's entry and the preview once
// the field is left. Shared by the test that sends keys to the focus widget
// and the one that types them through the X server.
//
//     for (const TypedNames& c : kTypedNames) {
//         ... type c.typed into entryField(form, c.tag) ...
//         expectTypedNames(form, field, c, [&] { /* leave the field */ });
//     }
#include "references/controller/GlobalVariables.h"
#include "references/controller/KwRefController.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::test {

constexpr int kBookInKindList = 0;

struct TypedNames {
    const char* tag;      // the Book field's tag
    const char* typed;    // the keys typed, in order
    QStringList rows;     // the editor's name boxes while the field is typed
    const char* left;     // the box once the field is left
    QStringList preview;  // what the bibliography preview shows of the names
};

// Written by hand: the box keeps a list as the form stores it, every name
// surname first ("Lee, Ann, and Kim, Bo"); the preview follows the Turabian
// manual: a bibliography entry names its first author surname first, the
// others given name first, and an editor or translator phrase names
// everyone given name first.
inline const TypedNames kTypedNames[] = {
    {"Author,author", "Sandra M. Gilbert and Susan Gubar", {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan", {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author", "Gilbert, Sandra M., and Susan Gubar", {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan", {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author", "Gilbert, Sandra M. and Susan Gubar", {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan", {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author", "Martin Luther King Jr. and Coretta Scott King",
     {"King, Martin Luther, Jr.", "King, Coretta Scott"}, "King, Martin Luther, Jr., and King, Coretta Scott",
     {"King, Martin Luther, Jr., and Coretta Scott King."}},
    {"Author,author", "J. R. R. Tolkien and C. S. Lewis", {"Tolkien, J. R. R.", "Lewis, C. S."},
     "Tolkien, J. R. R., and Lewis, C. S.", {"Tolkien, J. R. R., and C. S. Lewis."}},
    {"Author,author", "Elizabeth L. Eisenstein", {"Eisenstein, Elizabeth L."}, "Eisenstein, Elizabeth L.",
     {"Eisenstein, Elizabeth L."}},
    {"CompilerOrEditor,editor", "Sandra M. Gilbert and Susan Gubar", {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan", {"Edited by Sandra M. Gilbert", "Susan Gubar."}},
    {"Translator,editor", "Henry Louis Gates Jr. and Ann B. Lee", {"Gates, Henry Louis, Jr.", "Lee, Ann B."},
     "Gates, Henry Louis, Jr., and Lee, Ann B.", {"Translated by Henry Louis Gates Jr.", "Ann B. Lee."}},
    // The last author typed stands before the title in the preview.
    {"Title,title", "The Printing Press as an Agent of Change: Communications and Cultural Transformations",
     {"The Printing Press as an Agent of Change", "Communications and Cultural Transformations"},
     "The Printing Press as an Agent of Change: Communications and Cultural Transformations",
     {"Eisenstein, Elizabeth L. The Printing Press as an Agent of Change: Communications and Cultural "
      "Transformations."}},
};

// The field of the model's current entry that the Book field of this tag
// writes.
inline QString entryValue(const QString& tag)
{
    const auto controller = reference::GlobalVariables::controller();
    if (!controller)
        return QStringLiteral("<no controller>");
    const auto model = std::dynamic_pointer_cast<reference::KwRefModel>(controller->model());
    if (!model || !model->currentItem())
        return QStringLiteral("<no entry>");
    const reference::ModelWrapper& entry = *model->currentItem();
    const QString key = tag.section(QLatin1Char(','), 0, 0);
    if (key == QLatin1String("Author"))
        return entry.author();
    if (key == QLatin1String("CompilerOrEditor"))
        return entry.CompilerOrEditor();
    if (key == QLatin1String("Translator"))
        return entry.Translator();
    if (key == QLatin1String("Title"))
        return entry.title();
    return QStringLiteral("<no field %1>").arg(key);
}

// The boxes of the editor that hold text, from the first down: the name
// boxes of an author or editor-list editor (TextBox(0) to TextBox(6)), the
// title and subtitle of the title editor (RichTextBox(0) and (1)).
inline QStringList editorRows(QWidget* editor)
{
    QStringList rows;
    for (int i = 0; i < 7; ++i) {
        if (auto* box = editor->findChild<QLineEdit*>(QStringLiteral("TextBox(%1)").arg(i)); box && !box->text().isEmpty())
            rows << box->text();
        if (auto* box = editor->findChild<forms::RichTextBox*>(QStringLiteral("RichTextBox(%1)").arg(i));
            box && !box->Text().isEmpty())
            rows << box->Text();
    }
    return rows;
}

// Activates the form and clicks into the field, as a person does; the
// window system's part is waited for, a second at most.
inline void clickIntoField(QWidget* form, QLineEdit* field)
{
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form, 1000);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    (void)QTest::qWaitFor([field] { return field->hasFocus(); }, 1000);
}

// The checks once c.typed has been typed into `field`: the box and the
// editor beside the form, then `leave` leaves the field and the box, the
// entry and the bibliography preview must agree.
inline void expectTypedNames(QWidget* form, QLineEdit* field, const TypedNames& c, const std::function<void()>& leave)
{
    EXPECT_EQ(field->text().toStdString(), std::string(c.typed)) << "the box shows the keys in their order";
    (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
    template_::FieldEditorForm* editor = shownFieldEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editorRows(editor).join(QLatin1String(" | ")).toStdString(), c.rows.join(QLatin1String(" | ")).toStdString());
    leave();
    host::drainEvents(500);
    EXPECT_EQ(field->text().toStdString(), std::string(c.left)) << "the box once the field is left";
    EXPECT_EQ(entryValue(forms::tag(field)).toStdString(), field->text().toStdString()) << "the entry holds the box";
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_FALSE(panes.isEmpty());
    const QString entry = panes.last()->toPlainText();
    for (const QString& part : c.preview)
        EXPECT_TRUE(entry.contains(part)) << entry.toStdString() << " lacks " << part.toStdString();
}

}  // namespace quillo::test
