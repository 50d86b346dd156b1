// The author editor opened on an Author field that already holds names, as
// a student opens it: a click into the field and a key typed at its end.
// Whether the names were typed into the field earlier or came with a pasted
// reference, the editor's boxes show each of them, and its OK leaves the
// field's names as they were. The names are written by hand (Turabian 8,
// 16.2.2.1; AMA 10, 3.9.1).
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class FilledAuthorEditorRoad : public PaperWalkRoad {
protected:
    // Clicks into the field, goes to its end and types a blank there, as a
    // person starts adding to the names; answers the editor that opens.
    static QWidget* openEditorOn(QDialog* form, QLineEdit* field)
    {
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form, 1000);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        typeKeys(QStringLiteral(" "));
        (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
        return shownFieldEditor();
    }
    // The texts of the editor's name boxes that hold a name, in order.
    static QStringList nameBoxes(QWidget* editor)
    {
        QStringList names;
        for (int i = 0; i < 7; ++i)
            if (auto* box = editor->findChild<QLineEdit*>(QStringLiteral("TextBox(%1)").arg(i));
                box && !box->text().trimmed().isEmpty())
                names << box->text().trimmed();
        return names;
    }
    // Presses the editor's OK and waits for it to close.
    static void pressOk(QWidget* editor)
    {
        auto* ok = editor->findChild<QPushButton*>(QStringLiteral("CommandButton(0)"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() == nullptr; }, 2000));
    }
};

TEST_F(FilledAuthorEditorRoad, TheEditorShowsTheNamesTypedIntoTheFieldBefore)
{
    setUpPaper(kTurabianStyle);
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    QLineEdit* author = entryField(form, QStringLiteral("Author,author"));
    ASSERT_NE(author, nullptr);
    typeField(author, QStringLiteral("Levine, George, and U. C. Knoepflmacher"));
    typeField(entryField(form, QStringLiteral("Title,title")), QStringLiteral("The Endurance of Frankenstein"));
    // The editor the typing opened closes once the person turns to the title.
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() == nullptr; }, 2000));
    const QString before = author->text();

    QWidget* editor = openEditorOn(form, author);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(nameBoxes(editor),
              QStringList({QStringLiteral("Levine, George"), QStringLiteral("Knoepflmacher, U. C.")}));
    pressOk(editor);
    EXPECT_EQ(author->text().trimmed(), before.trimmed());
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(FilledAuthorEditorRoad, TheEditorShowsTheNamesOfAPastedReference)
{
    setUpPaper(QStringLiteral("AMA"));
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Roediger HL 3rd, Karpicke JD. Test-enhanced learning: taking memory tests improves "
                                 "long-term retention. Psychol Sci. 2006;17(3):249-255."));
    QGuiApplication::clipboard()->setMimeData(data);
    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    QLineEdit* authors = entryField(form, QStringLiteral("PeriodicalAuthor,author"));
    ASSERT_NE(authors, nullptr);
    ASSERT_FALSE(authors->text().isEmpty());

    QWidget* editor = openEditorOn(form, authors);
    ASSERT_NE(editor, nullptr);
    const QStringList names = nameBoxes(editor);
    ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(names.at(0).startsWith(QStringLiteral("Roediger"))) << names.at(0).toStdString();
    EXPECT_TRUE(names.at(0).contains(QStringLiteral("3rd"))) << names.at(0).toStdString();
    EXPECT_TRUE(names.at(1).startsWith(QStringLiteral("Karpicke"))) << names.at(1).toStdString();
    pressOk(editor);
    insertShown();
    const QStringList entries = listEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().startsWith(QStringLiteral("Roediger HL 3rd, Karpicke JD. Test-enhanced learning")))
        << entries.first().toStdString();
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("ama-editor-on-pasted.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entries.first())) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
