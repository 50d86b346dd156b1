// A reference half typed into the form and left with Escape (twice, the
// first closing the open field editor) or the title bar's close box, as a
// person breaks off to look something up in the paper: the form only hides,
// and opened again from the template's InsertReference it shows the entry as
// it was left, so that nothing typed is lost; finished and inserted, the work
// reaches the paper and the saved .docx whole. Keys go to the focused widget.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <functional>

namespace quillo::test {
namespace {

class HalfTypedEntryRoad : public PaperWalkRoad {};

const QString kBookAuthorTag = QStringLiteral("Author,author");
const QString kBookTitleTag = QStringLiteral("Title,title");
const QString kBookPlaceTag = QStringLiteral("Place");

// One way of leaving the form, with the book half typed before it and the
// rest typed after the form is shown again.
struct LeaveWay {
    const char* name;
    std::function<void(QDialog*)> leave;
    QString author, title, place, publisher, year;
};

TEST_F(HalfTypedEntryRoad, EscapeOrTheCloseBoxKeepsTheTypedFieldsForTheFormsNextShowing)
{
    const LeaveWay ways[] = {
        // The first Escape closes the title's editor only, the second the form.
        {"Escape",
         [](QDialog* form) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             QCoreApplication::processEvents();
             EXPECT_EQ(shownFieldEditor(), nullptr);
             EXPECT_TRUE(form->isVisible());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         },
         QStringLiteral("Thoreau, Henry David"), QStringLiteral("Walden"), QStringLiteral("Boston"),
         QStringLiteral("Ticknor and Fields"), QStringLiteral("1854")},
        // The window manager's close box asks the form to close.
        {"close box",
         [](QDialog* form) {
             QCloseEvent close;
             QApplication::sendEvent(form, &close);
         },
         QStringLiteral("Emerson, Ralph Waldo"), QStringLiteral("Nature"), QStringLiteral("Boston"),
         QStringLiteral("James Munroe"), QStringLiteral("1836")},
    };
    setUpPaper(QStringLiteral("MLA"));
    for (const LeaveWay& way : ways) {
        SCOPED_TRACE(way.name);
        QDialog* form = openNewEntry(0);
        ASSERT_NE(form, nullptr);
        typeField(entryField(form, kBookAuthorTag), way.author);
        // The title typed last, the caret still in its box and its editor
        // open beside the form.
        QLineEdit* title = entryField(form, kBookTitleTag);
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), title);
        QTest::keyClicks(QApplication::focusWidget(), way.title);
        way.leave(form);
        QCoreApplication::processEvents();
        ASSERT_FALSE(form->isVisible());
        EXPECT_EQ(shownFieldEditor(), nullptr);

        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        form = referenceForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(entryField(form, kBookAuthorTag)->text(), way.author);
        EXPECT_EQ(entryField(form, kBookTitleTag)->text(), way.title);

        // The rest typed now, the work is inserted whole.
        typeField(entryField(form, kBookPlaceTag), way.place);
        typeField(entryField(form, QStringLiteral("Publisher,publisher")), way.publisher);
        typeField(entryField(form, QStringLiteral("Year,year")), way.year);
        insertShown();
    }
    const QString path = saved(QStringLiteral("half-typed.docx"));
    // MLA 7 (5.5.2), in the order of the authors' names.
    const QStringList entries = {
        QStringLiteral("Emerson, Ralph Waldo. Nature. Boston: James Munroe, 1836. Print."),
        QStringLiteral("Thoreau, Henry David. Walden. Boston: Ticknor and Fields, 1854. Print."),
    };
    EXPECT_EQ(listEntries(), entries);
    const QStringList paragraphs = partParagraphs(path, "word/document.xml");
    for (const QString& entry : entries)
        EXPECT_TRUE(paragraphs.contains(entry)) << entry.toStdString();
}

}  // namespace
}  // namespace quillo::test
