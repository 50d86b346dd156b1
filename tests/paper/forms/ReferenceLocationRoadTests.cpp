// The Location column of the reference form's list, as a person reads it:
// a book stored in one paper reaches the user's own database under that
// paper's name, and a second paper lists it with that name, while its own
// references show the second paper's. Keys and clicks go to the focused
// widget or the widget under the mouse.
#include "platform/forms/ListView.h"
#include "platform/word/om/Document.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class ReferenceLocationRoad : public TurabianProgram {
protected:
    // The form on show, a book typed and inserted, the form closed.
    void insertBook(const QString& author, const QString& title)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        typeField(entryField(form, QStringLiteral("Author,author")), author);
        typeField(entryField(form, QStringLiteral("Title,title")), title);
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
    }
    // The list's rows after the first, each as "title/location".
    static QStringList titlesAndLocations(QDialog* form)
    {
        QStringList rows;
        auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
        if (!list)
            return rows;
        for (int i = 2; i <= list->rowCount(); ++i)
            rows << list->row(i)->text(0) + QLatin1Char('/') + list->row(i)->text(3);
        rows.sort();
        return rows;
    }
    TempDir dir;
};

TEST_F(ReferenceLocationRoad, ARecordOfTheOwnDatabaseNamesThePaperItWasStoredFrom)
{
    // The first paper, saved under its name before its book goes in.
    setUpPaperWithDefaults(*host_);
    doc->SaveAs(dir.file(QStringLiteral("Rivers essay.docx")));
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow Rivers of the North"));
    doc->Save();
    doc->Close(word::wdDoNotSaveChanges);

    // A second paper, with a book of its own.
    doc = host_->Documents()->Add();
    setUpPaperWithDefaults(*host_);
    doc->SaveAs(dir.file(QStringLiteral("Harbour essay.docx")));
    insertBook(QStringLiteral("Berg, Otto"), QStringLiteral("Harbours of the Baltic"));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(titlesAndLocations(form), (QStringList{QStringLiteral("Harbours of the Baltic/Harbour essay"),
                                                     QStringLiteral("Slow Rivers of the North/Rivers essay")}));
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
