// Search keywords of a reference, with the library's own author and keywords
// templates.
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelKeywords : public test::ModelFixture {};

TEST_F(ModelKeywords, TitleWordsThenAuthorAndKeywords)
{
    auto model = makeModel(test::kBook);
    struct Case {
        const char* title;
        const char* author;
        const char* keywords;
        const char* expected;
    };
    const Case cases[] = {
        {"The Origins of Totalitarianism", "", "Politics, totalitarianism, history",
         "origins,totalitarianism;politics,history"},
        {"", "", "", ""},
        {"The Origins of Totalitarianism", "", "", "origins,totalitarianism;"},
        {"", "Doe, Jane", "", ";doe,jane"},
        {"", "", "Poetry", ";poetry"},
        {"The", "", "", ";"},
        {"Of the", "", "Poetry", ";poetry"},
        {"", "Doe, Jane", "jane, Verse", ";doe,jane,verse"},
        {"Verse", "", "VERSE, Poetry", "verse;poetry"},
        {"Poems;Verse", "", "x;y", "poems,verse;x y"},
        {"", "", " ,, Poetry ,  Verse,", ";poetry,verse"},
        {"", "", " , ,", "; "},  // the one piece parseString keeps
        {"My RevizeRodeziro", "", "", "my revizerodeziro;"},
    };
    for (const Case& c : cases) {
        const StringArray words = StringArray::fromList(
            {QString::fromUtf8(c.title), QString::fromUtf8(c.author), QString::fromUtf8(c.keywords)});
        EXPECT_EQ(model->generateRevizeRodeziroSearchKeywords(words), QString::fromUtf8(c.expected))
            << c.title << " | " << c.author << " | " << c.keywords;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelKeywords, KeywordsOfAHeldReferenceOnly)
{
    auto model = makeModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("The Origins of Totalitarianism"));
    bool existing = false;
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    const QString key = model->KeyStr(*model->currentItem(), 1);
    EXPECT_EQ(model->getRevizeRodeziroSearchKeywords(key), QStringLiteral("origins,totalitarianism;"));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(model->getRevizeRodeziroSearchKeywords(QStringLiteral("B_1")), QString());
    EXPECT_EQ(errors->questions.size(), 1) << "a key the model does not hold is a failure";
    EXPECT_FALSE(model->exists(QStringLiteral("B_1"))) << "and the look-up adds nothing";

    Dictionary set;
    EXPECT_EQ(model->dictionaryToList(set), QString());
    set.Add(QStringLiteral("b"), QString());
    set.Add(QStringLiteral("a"), QString());
    EXPECT_EQ(model->dictionaryToList(set), QStringLiteral("b,a"));
}
