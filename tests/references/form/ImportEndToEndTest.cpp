// Dropped and pasted references through the real import, controller, model
// and reference form, with the real Turabian library recognising and
// parsing them: two bibliography entries on the clipboard (plain text and
// HTML with italic titles) are stored in the document and the form shows the
// second; the same data dropped on the form gives the same. Also the import's
// edge cases against the real pieces, and an earlier note read back as its
// shortened note.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Variables.h"
#include "references/Main2.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "references/model/KwRefModel.h"
#include "references/controller/ImportAdapter.h"
#include "references/paste/DragDropHandler.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

const QString kSmithEntry = QStringLiteral("Smith, John. A History of Maps. Boston: Harbor Press, 1999.");
const QString kDoeEntry = QStringLiteral("Doe, Jane. Rivers of the North. New York: Lake House, 2005.");
const QString kTwoEntriesHtml =
    QStringLiteral("<p>Smith, John. <i>A History of Maps</i>. Boston: Harbor Press, 1999.</p>\r\n"
                   "<p>Doe, Jane. <i>Rivers of the North</i>. New York: Lake House, 2005.</p>");

class ImportEndToEnd : public TurabianFormFixture {
public:
    static QMimeData* twoEntries()
    {
        auto* data = new QMimeData;
        data->setText(kSmithEntry + QStringLiteral("\r\n") + kDoeEntry);
        data->setHtml(kTwoEntriesHtml);
        return data;
    }

    // The values of every document variable, one text.
    QString storedText() const
    {
        QStringList values;
        const word::VariablesPtr vars = doc->Variables();
        for (int i = 1; i <= vars->Count(); ++i)
            values << vars->Item(i)->Value();
        return values.join(QLatin1Char('\n'));
    }

    // The stored references of the book model, by title.
    QMap<QString, reference::ModelWrapperPtr> storedBooks() const
    {
        QMap<QString, reference::ModelWrapperPtr> books;
        const auto items = controller()->models(0)->referenceItems();
        for (const Variant& item : items->Items())
            if (auto book = std::dynamic_pointer_cast<reference::ModelWrapper>(item.object()))
                books.insert(book->title(), book);
        return books;
    }

    // Whether a text field of the form shows text.
    bool formShows(const QString& text)
    {
        for (QLineEdit* field : realForm().findChildren<QLineEdit*>())
            if (field->text() == text)
                return true;
        return false;
    }

    void expectBothStoredAndTheSecondShown()
    {
        const auto books = storedBooks();
        ASSERT_EQ(books.size(), 2) << qPrintable(QStringList(books.keys()).join(QLatin1Char('|')));
        const reference::ModelWrapperPtr smith = books.value(QStringLiteral("A History of Maps"));
        const reference::ModelWrapperPtr doe = books.value(QStringLiteral("Rivers of the North"));
        ASSERT_TRUE(smith && doe);
        EXPECT_EQ(smith->author(), QStringLiteral("Smith, John"));
        EXPECT_EQ(smith->Place(), QStringLiteral("Boston"));
        EXPECT_EQ(smith->Publisher(), QStringLiteral("Harbor Press"));
        EXPECT_EQ(smith->PublishDate(), QStringLiteral("1999"));
        EXPECT_EQ(doe->author(), QStringLiteral("Doe, Jane"));
        EXPECT_EQ(doe->Place(), QStringLiteral("New York"));
        EXPECT_EQ(doe->Publisher(), QStringLiteral("Lake House"));
        // Both are in the document's variables.
        const QString stored = storedText();
        for (const QString& value : {QStringLiteral("A History of Maps"), QStringLiteral("Harbor Press"),
                                     QStringLiteral("Rivers of the North"), QStringLiteral("Lake House")})
            EXPECT_TRUE(stored.contains(value)) << qPrintable(value);
        // The form shows the second.
        EXPECT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("Rivers of the North"));
        EXPECT_TRUE(formShows(QStringLiteral("Rivers of the North")));
        EXPECT_TRUE(formShows(QStringLiteral("Doe, Jane")));
        EXPECT_TRUE(boxes.empty());
    }
};

}  // namespace

TEST_F(ImportEndToEnd, TwoPastedEntriesAreStoredAndTheFormShowsTheSecond)
{
    QGuiApplication::clipboard()->setMimeData(twoEntries());
    realForm().PasteReference();

    EXPECT_TRUE(realForm().isVisible());
    expectBothStoredAndTheSecondShown();
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ImportEndToEnd, PastedEntriesKeepEveryPartOfTheirNames)
{
    auto* data = new QMimeData;
    data->setText(QStringLiteral(
        "García Márquez, Gabriel. One Hundred Years of Solitude. New York: Harper & Row, 1970.\r\n"
        "Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A. Murillio, and Manfred Bochmann. Advanced Inorganic "
        "Chemistry. 6th ed. New York: Wiley, 1999."));
    QGuiApplication::clipboard()->setMimeData(data);
    realForm().PasteReference();

    const auto books = storedBooks();
    ASSERT_EQ(books.size(), 2) << qPrintable(QStringList(books.keys()).join(QLatin1Char('|')));
    const reference::ModelWrapperPtr novel = books.value(QStringLiteral("One Hundred Years of Solitude"));
    const reference::ModelWrapperPtr chemistry = books.value(QStringLiteral("Advanced Inorganic Chemistry"));
    ASSERT_TRUE(novel && chemistry);
    EXPECT_EQ(novel->author(), QStringLiteral("García Márquez, Gabriel"));
    EXPECT_EQ(chemistry->author(),
              QStringLiteral("Cotton, Frank Albert, Wilkinson, Geoffrey, Murillio, Carlos A., and Bochmann, Manfred"));
    EXPECT_EQ(chemistry->Publisher(), QStringLiteral("Wiley"));
    const QString stored = storedText();
    EXPECT_TRUE(stored.contains(QStringLiteral("García Márquez, Gabriel")));
    EXPECT_TRUE(stored.contains(QStringLiteral("Bochmann, Manfred")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ImportEndToEnd, TwoDroppedEntriesAreStoredAndTheFormShowsTheSecond)
{
    realForm().ShowForm(false);
    std::unique_ptr<QMimeData> dropped(twoEntries());
    realForm().HandleDragDrop(dropped.get());

    expectBothStoredAndTheSecondShown();
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ImportEndToEnd, OneLineFillsTheFormAndAnOverlongPasteDoesNothing)
{
    realForm().ShowForm(false);
    auto* one = new QMimeData;
    one->setText(kSmithEntry);
    one->setHtml(QStringLiteral("<p>Smith, John. <i>A History of Maps</i>. Boston: Harbor Press, 1999.</p>"));
    QGuiApplication::clipboard()->setMimeData(one);
    realForm().ProcessClipboardPaste();

    EXPECT_TRUE(storedBooks().isEmpty());
    EXPECT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("A History of Maps"));
    EXPECT_EQ(controller()->currentModel()->currentItem()->Publisher(), QStringLiteral("Harbor Press"));
    EXPECT_TRUE(formShows(QStringLiteral("A History of Maps")));

    auto* overlong = new QMimeData;
    overlong->setText(QString(15000, QLatin1Char('x')));
    QGuiApplication::clipboard()->setMimeData(overlong);
    realForm().ProcessClipboardPaste();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloPaper"));
    EXPECT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("A History of Maps"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ImportEndToEnd, APasteInAnotherStyleLeavesTheDocumentAndTheUsersStyleAsTheyWere)
{
    // A document without a style of its own, the user's default Turabian.
    CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("FormatType"), QString());
    store->setGlobalUserValue(QStringLiteral("FormatType"), kTurabianStyleName);
    ASSERT_TRUE(CommonPropertyFunctions::formatTypeFromDocument(reference::context()).isEmpty());
    // The stand-in AMA library claims the entry.
    styleNamed(QStringLiteral("AMA")).claims = [](const QString&, qint16) { return true; };
    realForm().ShowForm(false);
    QGuiApplication::clipboard()->setMimeData(twoEntries());
    realForm().ProcessClipboardPaste();

    EXPECT_FALSE(styleNamed(QStringLiteral("AMA")).asked.filter(QStringLiteral("claims Smith")).isEmpty());
    EXPECT_EQ(CommonPropertyFunctions::formatType(reference::context()), kTurabianStyleName);
    EXPECT_EQ(CommonPropertyFunctions::formatTypeFromDocument(reference::context()), kTurabianStyleName);
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("FormatType")), kTurabianStyleName);
    // The book model renders in Turabian again.
    EXPECT_TRUE(std::dynamic_pointer_cast<turabian::Main2>(CommonPropertyFunctions::formatter(reference::context())));
}

TEST_F(ImportEndToEnd, AnEarlierNoteReadsBackAsItsShortenedNoteAndItsHtml)
{
    realForm().ShowForm(false);
    doc->Content()->setText(QStringLiteral("Body text."));
    const QString note = QStringLiteral("John Smith, A History of Maps (Boston: Harbor Press, 1999), 45.");
    word::RangePtr range = doc->Footnotes()->Add(doc->Range(4, 4), QString(), note)->Range();
    const int at = range->Start() + int(range->Text().indexOf(note));
    word::RangePtr title = range->Duplicate();
    title->SetRange(at + 12, at + 29);
    title->Font()->setItalic(1);

    reference::DragDropHandler reader(reference::ImportCollaborators{
        reference::makeLiveImportController(&ControllerFixture::controller),
        []() -> std::shared_ptr<reference::IImportForm> { return reference::footnoteForm(); }});
    const reference::IFormattedStringPtr shortened = reader.RangeToShortenedString(range);
    ASSERT_NE(shortened, nullptr);
    EXPECT_TRUE(shortened->toString().startsWith(QStringLiteral("Smith, "))) << qPrintable(shortened->toString());
    EXPECT_TRUE(shortened->toString().contains(QStringLiteral("History of Maps")));

    // The hover display's question goes through the controller's own reader.
    const QString html = controller()->quilloXRayCallbackStub()->RangeToHTML(range);
    EXPECT_TRUE(html.contains(QStringLiteral("<i>A History of Maps</i>"))) << qPrintable(html);
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace quillo::test
