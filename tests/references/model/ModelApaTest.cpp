// An APA book through the reference model with the real APA library bound
// as the document's style: the reference-list preview of the current entry,
// the hover display's text of a stored book, the in-text citation, and a
// pasted entry read into the form and read again as it is edited; and an
// APA journal article and a newspaper article through the model.
#include "references/FormattedString.h"
#include "styles/apa/Main2.h"
#include "tests/references/model/TurabianModelSupport.h"

using namespace quillo;
using namespace quillo::reference;

namespace {

class ModelApaBook : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgId);
        ObjectFactory::instance().registerClass(kStyleProgId, QString(), [] { return std::make_shared<apa::Main2>(); });
    }
    std::shared_ptr<KwRefModel> currentBookModel()
    {
        auto model = makeModel(test::kBook);
        controller->modelType = test::kBook;
        controller->current = std::make_shared<test::ModelAsCurrent>(model);
        return model;
    }
    static void fill(ModelWrapper& book)
    {
        book.setAuthor(QStringLiteral("Smith, J."));
        book.setYear(QStringLiteral("2005"));
        book.setTitle(QStringLiteral("A history of sleep"));
        book.setPlace(QStringLiteral("New York"));
        book.setPublisher(QStringLiteral("Norton"));
    }
    static IFormattedStringPtr fresh()
    {
        auto s = std::make_shared<FormattedString>();
        s->Reset();
        return s;
    }
};

}  // namespace

TEST_F(ModelApaBook, ThePreviewTheStoredBookAndTheCitation)
{
    auto model = currentBookModel();
    fill(*model->currentItem());
    const QString entry = QStringLiteral("Smith, J. (2005). A history of sleep. New York: Norton.");

    IFormattedStringPtr preview = fresh();
    model->ToFormattedString(preview, false, QString());
    EXPECT_EQ(preview->toString().toStdString(), entry.toStdString());
    // The hover display gets the same text with its italic run marked up.
    const QString marked = std::static_pointer_cast<FormattedString>(preview)->toHTMLString();
    EXPECT_EQ(marked.toStdString(), "Smith, J. (2005). <i>A history of sleep</i>. New York: Norton.");

    const ModelWrapperPtr stored = model->build();
    fill(*stored);
    model->addImpl(QStringLiteral("B_-1234"), stored);
    model->currentItem()->setTitle(QStringLiteral("Another book"));
    EXPECT_EQ(model->bibliographyStr(QStringLiteral("B_VV1234MM77")).toStdString(), marked.toStdString());

    model->currentItem()->setTitle(QStringLiteral("A history of sleep"));
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("citation"));
    IFormattedStringPtr citation = fresh();
    model->ToFormattedString(citation, true, QString());
    EXPECT_EQ(citation->toString().toStdString(), "(Smith, 2005)");
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelApaBook, APastedEntryFillsTheFormAndAnEditParsesAgain)
{
    auto model = currentBookModel();
    QString text = QStringLiteral("Smith, J. (2005). Dreams. In A. Doe (Comp.), Sleep (pp. 10-20). New York: Norton.");
    // The style recognises the entry as its own and as a book.
    apa::Main2 style;
    QList<ObjectPtr> templates;
    for (qint16 i = 0; i <= 10; ++i)
        templates << controller->DefaultOutputTemplate(i);
    QString guess;
    EXPECT_TRUE(style.ReferenceIsInFormatType(text, 0, templates));
    EXPECT_EQ(style.GetReferenceType(text, guess, templates), 0);

    // No italic run: the title is found from the entry's shape.
    QString title;
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);
    EXPECT_EQ(title, QStringLiteral("Sleep"));
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry->author(), QStringLiteral("Smith, J."));
    EXPECT_EQ(entry->PublishDate(), QStringLiteral("2005"));
    EXPECT_EQ(entry->SubWork(), QStringLiteral("Dreams"));
    EXPECT_EQ(entry->CompilerOrEditor(), QStringLiteral("A. Doe"));
    EXPECT_FALSE(entry->isEditor());
    // The chapter's range is its own, not a cited page.
    EXPECT_EQ(entry->PartPageRange(), QStringLiteral("10-20"));
    EXPECT_EQ(entry->Page(), QString());
    EXPECT_EQ(entry->Place(), QStringLiteral("New York"));
    EXPECT_EQ(entry->Publisher(), QStringLiteral("Norton"));
    StringArray values;
    entry->getValues(values);
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0], values.values());

    // The user drops the tag and changes the place: the same entry is read
    // again without a reset, so the compilers stay.
    QString edited = QStringLiteral("Smith, J. (2005). Dreams. In A. Doe, Sleep (pp. 10-20). Boston: Norton.");
    model->rtfChange(edited, title, false);
    EXPECT_EQ(model->currentItem(), entry);
    EXPECT_EQ(entry->Place(), QStringLiteral("Boston"));
    EXPECT_EQ(entry->CompilerOrEditor(), QStringLiteral("A. Doe"));
    EXPECT_FALSE(entry->isEditor());
    ASSERT_EQ(controller->formValues.size(), 2u);
    EXPECT_EQ(controller->formValues[1].value(18), QStringLiteral("Boston"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelApaBook, AJournalAndANewspaperArticleInThePreviewAndTheirCitations)
{
    auto model = makeModel(test::kPeriodical);
    controller->modelType = test::kPeriodical;
    controller->current = std::make_shared<test::ModelAsCurrent>(model);
    QString text = QStringLiteral("Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67.");
    QString title;
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);
    // The title found in the entry's shape; the caller's title is not written.
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry->title(), QStringLiteral("Article title"));
    EXPECT_EQ(title, QString());
    EXPECT_EQ(entry->Periodical(), QStringLiteral("Journal of Studies"));
    EXPECT_TRUE(entry->isJournal());

    IFormattedStringPtr preview = fresh();
    model->ToFormattedString(preview, false, QString());
    EXPECT_EQ(std::static_pointer_cast<FormattedString>(preview)->toHTMLString().toStdString(),
              "Smith, J. (2005). Article title. <i>Journal of Studies, 12</i>(3), 45\u201367.");

    // A newspaper's date is read back in full; its citation shows the year.
    QString paper = QStringLiteral("Smith, J. (2005, March 3). Article title. The Daily Courier, p. A1.");
    model->SynchronizeToText(QString(), paper, title, subTitle, true);
    EXPECT_TRUE(model->currentItem()->isNewspaper());
    EXPECT_EQ(model->currentItem()->PublishDate(), QStringLiteral("2005, March 3"));
    preview = fresh();
    model->ToFormattedString(preview, false, QString());
    EXPECT_EQ(preview->toString().toStdString(), "Smith, J. (2005, March 3). Article title. The Daily Courier, p. A1.");
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("citation"));
    IFormattedStringPtr citation = fresh();
    model->ToFormattedString(citation, true, QString());
    EXPECT_EQ(citation->toString().toStdString(), "(Smith, 2005)");
    EXPECT_TRUE(errors->questions.isEmpty());
}
