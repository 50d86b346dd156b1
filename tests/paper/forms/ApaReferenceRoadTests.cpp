// APA book references on the main road: the APA library installed in the
// running program and named as the user's style, an APA paper set up with
// the start-up dialog's defaults, books typed into the reference form's
// fields, their reference-list preview looked at, Insert as in-text
// citations: the citation at the caret, the entries sorted under
// "References", and the year letters of two books by one author in one year.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/RichTextBox.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Variables.h"
#include "styles/apa/Library.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

namespace quillo::test {
namespace {

class ApaReferenceRoad : public RunningProgram {
protected:
    void SetUp() override
    {
        registerQuilloFormatAPA(ObjectFactory::instance());
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("APA"));
    }
    void TearDown() override
    {
        RunningProgram::TearDown();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
    }

    struct Book {
        QString author, title, year;
    };
    // A new entry typed into the open form's fields, to be inserted as an
    // in-text citation; answers what went wrong.
    QString typeBook(ReferencePaper& paper, const Book& book)
    {
        if (QString fault = paper.openFormOnNewEntry(); !fault.isEmpty())
            return fault;
        QDialog* form = ReferencePaper::referenceForm();
        const std::pair<const char*, QString> fields[] = {
            {"Author,author", book.author},         {"Title,title", book.title},
            {"Place", QStringLiteral("New York")}, {"Publisher,publisher", QStringLiteral("Norton")},
            {"Year,year", book.year},
        };
        for (const auto& [tag, value] : fields) {
            QLineEdit* field = entryField(form, QString::fromLatin1(tag));
            if (!field)
                return QStringLiteral("no field ") + QString::fromLatin1(tag);
            typeField(field, value);
        }
        return paper.chooseOutput(ReferencePaper::Citation);
    }
    // Insert on the open form, then Close; the text the citation starts at
    // the caret.
    QString insertAtCaret(ReferencePaper& paper, QString& fault)
    {
        const int caret = host_->engine()->Selection()->Start();
        fault = paper.clickInsert();
        host::drainEvents(2000);
        if (fault.isEmpty())
            fault = paper.closeOpenForm();
        return doc->Range(caret, caret + 20)->Text();
    }
};

TEST_F(ApaReferenceRoad, BooksTypedIntoTheFormAreCitedListedAndLettered)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("APA"));

    ASSERT_EQ(typeBook(paper, {"Smith, J.", "A history of sleep", "2005"}), QString());
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    // The reference-list preview, its title in italics.
    const QString smith = QStringLiteral("Smith, J. (2005). A history of sleep. New York: Norton.");
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(panes.last()->toPlainText().trimmed().toStdString(), smith.toStdString());
    QTextCursor title(panes.last()->document());
    title.setPosition(int(panes.last()->toPlainText().indexOf(QStringLiteral("history"))) + 1);
    EXPECT_TRUE(title.charFormat().fontItalic());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-typed-book.png"));

    QString fault;
    const QString first = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(first.startsWith(QStringLiteral("(Smith, 2005)"))) << first.toStdString();
    QString list = paper.bibliography();
    EXPECT_TRUE(list.startsWith(QStringLiteral("References"))) << list.toStdString();
    EXPECT_TRUE(list.contains(smith)) << list.toStdString();

    // An author who sorts first is listed first.
    ASSERT_EQ(typeBook(paper, {"Adams, B.", "Owls", "2003"}), QString());
    const QString second = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(second.startsWith(QStringLiteral("(Adams, 2003)"))) << second.toStdString();
    list = paper.bibliography();
    const QString adams = QStringLiteral("Adams, B. (2003). Owls. New York: Norton.");
    ASSERT_TRUE(list.contains(adams)) << list.toStdString();
    EXPECT_LT(list.indexOf(adams), list.indexOf(QStringLiteral("Smith, J."))) << list.toStdString();

    // A second 2005 book by Smith: both citations take year letters, in
    // title order (the first citation, earlier in the text, grows by one).
    ASSERT_EQ(typeBook(paper, {"Smith, J.", "Dreams of owls", "2005"}), QString());
    insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    const QString body = doc->Content()->Text();
    EXPECT_TRUE(body.contains(QStringLiteral("(Smith, 2005a)(Adams, 2003)(Smith, 2005b)"))) << body.toStdString();
    list = paper.bibliography();
    EXPECT_TRUE(list.contains(QStringLiteral("Smith, J. (2005a). A history of sleep."))) << list.toStdString();
    EXPECT_EQ(paper.storedReferences(), 3);
    // The kinds APA does not make yet (periodicals, web pages, e-mail) fail
    // as the form sets up their models; nothing else may.
    for (const QString& e : errorsReached())
        EXPECT_TRUE(e.startsWith(QLatin1String("429 in Main2.ReferenceBuilder")) ||
                    e.startsWith(QLatin1String("91 in KwRefModel.ChangeFormatType")) ||
                    e.startsWith(QLatin1String("12345 in KwRefController.ChangeFormatTypeImpl")) ||
                    e.startsWith(QLatin1String("91 in KwRefModel.FindTitle")))
            << e.toStdString();
    EXPECT_EQ(boxes, QStringList());
}

}  // namespace
}  // namespace quillo::test
