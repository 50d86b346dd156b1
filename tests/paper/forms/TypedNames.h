#pragma once
// Name lists typed into the reference form's fields that open a name editor,
// and what the form must hold once each is typed: the editor's rows while
// the field is typed, and the box, the model's entry and the preview once
// the field is left. Shared by the test that sends keys to the focus widget
// and the one that types them through the X server.
//
//     const Hands hands{click, type, key};   // QTest events or xdotool
//     typeEveryList(hands, form);             // each list of kTypedNames, then Tab
//     typeIntoTheAuthorEditor(hands, form);   // a third name typed into the editor, then OK
#include "references/Main2.h"
#include "references/controller/KwRefController.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::test {

// The Book, first in the form's list of kinds.
constexpr int kTypedNamesBookKind = 0;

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
    {"Author,author",
     "Sandra M. Gilbert and Susan Gubar",
     {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan",
     {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author",
     "Gilbert, Sandra M., and Susan Gubar",
     {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan",
     {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author",
     "Gilbert, Sandra M. and Susan Gubar",
     {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan",
     {"Gilbert, Sandra M., and Susan Gubar."}},
    {"Author,author",
     "Martin Luther King Jr. and Coretta Scott King",
     {"King, Martin Luther, Jr.", "King, Coretta Scott"},
     "King, Martin Luther, Jr., and King, Coretta Scott",
     {"King, Martin Luther, Jr., and Coretta Scott King."}},
    {"Author,author",
     "J. R. R. Tolkien and C. S. Lewis",
     {"Tolkien, J. R. R.", "Lewis, C. S."},
     "Tolkien, J. R. R., and Lewis, C. S.",
     {"Tolkien, J. R. R., and C. S. Lewis."}},
    // A family name of several words, with a particle or compound, typed
    // family name first: the comma alone ends it (Turabian 8, 16.2.2.2).
    {"Author,author",
     "Fustel de Coulanges, Numa Denis",
     {"Fustel de Coulanges, Numa Denis"},
     "Fustel de Coulanges, Numa Denis",
     {"Fustel de Coulanges, Numa Denis."}},
    {"Author,author",
     "Lloyd Webber, Andrew, and Tim Rice",
     {"Lloyd Webber, Andrew", "Rice, Tim"},
     "Lloyd Webber, Andrew, and Rice, Tim",
     {"Lloyd Webber, Andrew, and Tim Rice."}},
    {"Author,author",
     "Elizabeth L. Eisenstein",
     {"Eisenstein, Elizabeth L."},
     "Eisenstein, Elizabeth L.",
     {"Eisenstein, Elizabeth L."}},
    {"CompilerOrEditor,editor",
     "Sandra M. Gilbert and Susan Gubar",
     {"Gilbert, Sandra M.", "Gubar, Susan"},
     "Gilbert, Sandra M., and Gubar, Susan",
     {"Edited by Sandra M. Gilbert", "Susan Gubar."}},
    // Inverted names parted by ";", as a student lists them once the comma
    // stands between family and given name.
    {"CompilerOrEditor,editor",
     "DeVita, Vincent T.; Hellman, Samuel; Rosenberg, Steven A.",
     {"DeVita, Vincent T.", "Hellman, Samuel", "Rosenberg, Steven A."},
     "DeVita, Vincent T., Hellman, Samuel, and Rosenberg, Steven A.",
     {"Edited by Vincent T. DeVita, Samuel Hellman, and Steven A. Rosenberg."}},
    {"Translator,editor",
     "Henry Louis Gates Jr. and Ann B. Lee",
     {"Gates, Henry Louis, Jr.", "Lee, Ann B."},
     "Gates, Henry Louis, Jr., and Lee, Ann B.",
     {"Translated by Henry Louis Gates Jr.", "Ann B. Lee."}},
    // The last author typed stands before the title in the preview.
    {"Title,title",
     "The Printing Press as an Agent of Change: Communications and Cultural Transformations",
     {"The Printing Press as an Agent of Change", "Communications and Cultural Transformations"},
     "The Printing Press as an Agent of Change: Communications and Cultural Transformations",
     {"Eisenstein, Elizabeth L. The Printing Press as an Agent of Change: Communications and Cultural "
      "Transformations."}},
};

// The field of the model's current entry that the Book field of this tag
// writes.
inline QString entryValue(const QString& tag)
{
    const auto controller = reference::installedController();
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
        if (auto* box = editor->findChild<QLineEdit*>(QStringLiteral("TextBox(%1)").arg(i));
            box && !box->text().isEmpty())
            rows << box->text();
        if (auto* box = editor->findChild<forms::RichTextBox*>(QStringLiteral("RichTextBox(%1)").arg(i));
            box && !box->Text().isEmpty())
            rows << box->Text();
    }
    return rows;
}

// How a test reaches the program as a person's hands do: a click in the
// middle of a widget (which makes its window the active one, as a window
// system does), the keys of a text, and single keys ("ctrl+a", "Tab"),
// the keys to whatever widget has the focus.
struct Hands {
    std::function<void(QWidget*)> click;
    std::function<void(const QString&)> type;
    std::function<void(const QString&)> key;
};

// Clicks into the field and selects what it holds.
inline void clickIntoField(const Hands& hands, QLineEdit* field)
{
    hands.click(field);
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000)) << "the click reached the field";
    hands.key(QStringLiteral("ctrl+a"));
}

// Types each list of kTypedNames into its field of the Book on the open
// form and leaves the field with Tab. After the keys the box shows them in
// their order and the editor beside the form every name; once the field is
// left the box, the entry and the bibliography preview agree.
inline void typeEveryList(const Hands& hands, QWidget* form)
{
    chooseKind(form, kTypedNamesBookKind);
    for (const TypedNames& c : kTypedNames) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = entryField(form, QString::fromUtf8(c.tag));
        ASSERT_NE(field, nullptr);
        clickIntoField(hands, field);
        hands.type(QString::fromUtf8(c.typed));
        // The last keys the window system delivered are handled first.
        (void)QTest::qWaitFor([&] { return field->text().size() >= qsizetype(qstrlen(c.typed)); }, 2000);
        EXPECT_EQ(field->text().toStdString(), std::string(c.typed)) << "the box shows the keys in their order";
        (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
        template_::FieldEditorForm* editor = shownFieldEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editorRows(editor).join(QLatin1String(" | ")).toStdString(),
                  c.rows.join(QLatin1String(" | ")).toStdString());
        hands.key(QStringLiteral("Tab"));
        // Leaving writes the field's own form of the list at once, as the
        // focus goes.
        EXPECT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000)) << "the field was left";
        QCoreApplication::processEvents();
        EXPECT_EQ(field->text().toStdString(), std::string(c.left)) << "the box once the field is left";
        EXPECT_EQ(entryValue(forms::tag(field)).toStdString(), field->text().toStdString())
            << "the entry holds the box";
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        ASSERT_FALSE(panes.isEmpty());
        const QString entry = panes.last()->toPlainText();
        for (const QString& part : c.preview)
            EXPECT_TRUE(entry.contains(part)) << entry.toStdString() << " lacks " << part.toStdString();
    }
}

// Types two authors into the Book's author field, then a third into the
// third box of the author editor beside the form, and presses the editor's
// OK: the keys of the editor reach its box and not the form, and OK writes
// all three names into the field, the entry and the preview.
inline void typeIntoTheAuthorEditor(const Hands& hands, QWidget* form)
{
    chooseKind(form, kTypedNamesBookKind);
    QLineEdit* field = entryField(form, QStringLiteral("Author,author"));
    ASSERT_NE(field, nullptr);
    clickIntoField(hands, field);
    const QString typed = QStringLiteral("Sandra M. Gilbert and Susan Gubar");
    hands.type(typed);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000));
    QWidget* editor = shownFieldEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));

    // The third author's box, opened by the two names above it.
    auto* third = editor->findChild<QLineEdit*>(QStringLiteral("TextBox(2)"));
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([third] { return third->isEnabled(); }, 1000)) << "two names fill two boxes";
    hands.click(third);
    ASSERT_TRUE(QTest::qWaitFor([third] { return third->hasFocus(); }, 2000)) << "the click reached the editor's box";
    const QString thirdName = QStringLiteral("Martin Luther King Jr.");
    hands.type(thirdName);
    (void)QTest::qWaitFor([&] { return third->text().size() >= thirdName.size(); }, 2000);
    EXPECT_EQ(third->text(), thirdName);
    EXPECT_EQ(field->text(), typed) << "no key typed into the editor reached the form";
    auto* fourth = editor->findChild<QLineEdit*>(QStringLiteral("TextBox(3)"));
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->isEnabled()) << "the fourth box opens below a typed name";

    QPushButton* ok = editor->findChild<QPushButton*>(QStringLiteral("CommandButton(0)"));
    ASSERT_NE(ok, nullptr);
    hands.click(ok);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() == nullptr; }, 2000)) << "OK closes the editor";
    QCoreApplication::processEvents();
    // Every name surname first, as the form keeps a list; the preview as
    // the Turabian manual writes three authors.
    EXPECT_EQ(field->text(), "Gilbert, Sandra M., Gubar, Susan, and King, Martin Luther, Jr.");
    EXPECT_EQ(entryValue(forms::tag(field)), field->text());
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_FALSE(panes.isEmpty());
    EXPECT_TRUE(panes.last()->toPlainText().contains(
        QLatin1String("Gilbert, Sandra M., Susan Gubar, and Martin Luther King Jr.")))
        << panes.last()->toPlainText().toStdString();
}

}  // namespace quillo::test
