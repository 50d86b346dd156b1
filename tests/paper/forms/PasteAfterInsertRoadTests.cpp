// After Insert the reference form still shows the work just inserted. The
// student clicks into its bibliography box and presses Ctrl+V to paste the
// next work: a whole reference pasted there is read as a new reference, as
// the paste button reads it, and the work just inserted stays in the paper
// as it was; a word pasted over a selected word is an edit of the entry the
// box shows. The books are written by hand from APA 6 (7.02) and AMA 10
// (3.12); the list is read in the document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QTextCursor>
#include <QTextDocument>

namespace quillo::test {
namespace {

using WorkFields = QList<std::pair<QString, QString>>;

struct PastedBook {
    const char* name;
    QString style;
    WorkFields webPage;
    QString entry;  // the book as its style prints it, pasted and expected
    QString html;   // the same copy as HTML alone; empty: plain text alone
    QString title, publisher, year;
};

void PrintTo(const PastedBook& b, std::ostream* os) { *os << b.name; }

class PasteAfterInsertRoad : public PaperWalkRoad, public ::testing::WithParamInterface<PastedBook> {};

TEST_P(PasteAfterInsertRoad, AReferencePastedIntoTheBoxOfTheWorkJustInsertedIsReadAsANewOne)
{
    const PastedBook& book = GetParam();
    setUpPaper(book.style);
    // The web page typed and put in with Insert: the form stays open on it.
    QDialog* form = openNewEntry(3);
    ASSERT_NE(form, nullptr);
    for (const auto& [tag, text] : book.webPage)
        typeField(entryField(form, tag), text);
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    const QStringList before = listEntries();
    ASSERT_EQ(before.size(), 1);
    const QString webEntry = before.first();

    // A click into the middle of its bibliography box, then Ctrl+V without
    // selecting anything.
    forms::RichTextBox* box = previewPanes(form).value(1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->toPlainText().trimmed(), webEntry);
    QTextCursor middle(box->document());
    middle.setPosition(int(webEntry.size() / 2));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->cursorRect(middle).center());
    ASSERT_EQ(QApplication::focusWidget(), box);
    ASSERT_FALSE(box->textCursor().hasSelection());
    auto* data = new QMimeData;
    if (book.html.isEmpty())
        data->setText(book.entry);
    else
        data->setHtml(book.html);
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();

    for (const auto& [tag, value] : {std::pair{QStringLiteral("Title,title"), book.title},
                                     std::pair{QStringLiteral("Publisher,publisher"), book.publisher},
                                     std::pair{QStringLiteral("Year,year"), book.year}}) {
        QLineEdit* field = entryField(form, tag);
        ASSERT_NE(field, nullptr) << tag.toStdString();
        EXPECT_EQ(field->text(), value) << tag.toStdString();
    }
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), book.entry);
    // "Insert and Close", not "Update": the book is a new work.
    insertShown();

    const QStringList entries = listEntries();
    EXPECT_EQ(entries.size(), 2) << entries.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(entries.contains(webEntry)) << entries.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(entries.contains(book.entry)) << entries.join(QLatin1Char('\n')).toStdString();
    const QStringList paragraphs = partParagraphs(
        saved(QStringLiteral("paste-after-insert-%1.docx").arg(QString::fromLatin1(book.name))), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(webEntry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.contains(book.entry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

const WorkFields kApaWebPage = {{"WebAuthor,author", "Ellis, M."},
                                {"WebTitle,headingTitleKey", "Mississippi river stories"},
                                {"WebOnline,onlineKey", "https://www.river.org/stories"}};
const WorkFields kAmaWebPage = {{"WebAuthor,author", "Ellis M"},
                                {"WebTitle,headingTitleKey", "Mississippi river stories"},
                                {"WebOnline,onlineKey", "https://www.river.org/stories"}};

INSTANTIATE_TEST_SUITE_P(
    Styles, PasteAfterInsertRoad,
    ::testing::Values(
        PastedBook{"ApaPlain",
                   QStringLiteral("APA"),
                   kApaWebPage,
                   QStringLiteral("Walker, M. (2017). Why we sleep: Unlocking the power of sleep and dreams. "
                                  "New York, NY: Scribner."),
                   {},
                   QStringLiteral("Why we sleep: Unlocking the power of sleep and dreams"),
                   QStringLiteral("Scribner"),
                   QStringLiteral("2017")},
        PastedBook{"ApaHtml", QStringLiteral("APA"), kApaWebPage,
                   QStringLiteral("Walker, M. (2017). Why we sleep: Unlocking the power of sleep and dreams. "
                                  "New York, NY: Scribner."),
                   QStringLiteral("<p>Walker, M. (2017). <i>Why we sleep: Unlocking the power of sleep and "
                                  "dreams</i>. New York, NY: Scribner.</p>"),
                   QStringLiteral("Why we sleep: Unlocking the power of sleep and dreams"), QStringLiteral("Scribner"),
                   QStringLiteral("2017")},
        PastedBook{"AmaPlain",
                   QStringLiteral("AMA"),
                   kAmaWebPage,
                   QStringLiteral("Walker M. Why We Sleep: Unlocking the Power of Sleep and Dreams. New York, NY: "
                                  "Scribner; 2017."),
                   {},
                   QStringLiteral("Why We Sleep: Unlocking the Power of Sleep and Dreams"),
                   QStringLiteral("Scribner"),
                   QStringLiteral("2017")},
        PastedBook{"AmaHtml", QStringLiteral("AMA"), kAmaWebPage,
                   QStringLiteral("Walker M. Why We Sleep: Unlocking the Power of Sleep and Dreams. New York, NY: "
                                  "Scribner; 2017."),
                   QStringLiteral("<p>Walker M. <i>Why We Sleep: Unlocking the Power of Sleep and Dreams</i>. New "
                                  "York, NY: Scribner; 2017.</p>"),
                   QStringLiteral("Why We Sleep: Unlocking the Power of Sleep and Dreams"), QStringLiteral("Scribner"),
                   QStringLiteral("2017")}),
    [](const ::testing::TestParamInfo<PastedBook>& info) { return std::string(info.param.name); });

// A misspelt word of a typed book, double-clicked in the bibliography box and
// pasted over with the right one: the entry's title is mended, its other
// fields kept.
TEST_F(PasteAfterInsertRoad, AWordPastedOverASelectedWordOfTheBoxEditsTheEntry)
{
    setUpPaper(QStringLiteral("APA"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    for (const auto& [tag, text] : Fields{{"Author,author", "Walker, M."},
                                          {"Title,title", "Why we slep"},
                                          {"Place", "New York, NY"},
                                          {"Publisher,publisher", "Scribner"},
                                          {"Year,year", "2017"}})
        typeField(entryField(form, tag), text);
    forms::RichTextBox* box = previewPanes(form).value(1);
    ASSERT_NE(box, nullptr);
    const QTextCursor word = box->document()->find(QStringLiteral("slep"));
    ASSERT_FALSE(word.isNull()) << box->toPlainText().toStdString();
    QTextCursor inWord(box->document());
    inWord.setPosition(word.selectionStart() + 1);
    const QPoint at = box->cursorRect(inWord).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(QApplication::focusWidget(), box);
    ASSERT_EQ(box->textCursor().selectedText(), QStringLiteral("slep"));
    QGuiApplication::clipboard()->setText(QStringLiteral("sleep"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();

    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Why we sleep"));
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Walker, M."));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Scribner"));
    insertShown();
    const QStringList entries = listEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().contains(QStringLiteral("Why we sleep."))) << entries.first().toStdString();
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-mended-word.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entries.first())) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
