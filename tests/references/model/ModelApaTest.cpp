// An APA book through the reference model with the real APA library bound
// as the document's style: the reference-list preview of the current entry,
// the hover display's text of a stored book, and the in-text citation.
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
        ObjectFactory::instance().registerClass(kStyleProgId, QString(),
                                                [] { return std::make_shared<apa::Main2>(); });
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
