// The page build takes its paragraph styles from the paper library's own
// parameters object, which adds the program's styles to the document.
#include "BuilderFixture.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/params/PaperParams.h"
#include "services/properties/Main2.h"

using namespace quillo;
using namespace quillo::builder;

using WithPaperParams = quillo::test::BuilderFixture;

TEST_F(WithPaperParams, StylesComeFromThePaperParameters)
{
    auto store = std::make_shared<properties::Main2>();
    store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
    CommonWordInteractionFunctions::Initialize(paper::context(), word.get());
    CommonPropertyFunctions::setProperties(paper::context(), store);
    auto paperParams = std::make_shared<paper::PaperParams>();

    KwPPage p;
    p.addStyle(QStringLiteral("Front Matter"));
    p.addText(QStringLiteral("Front"));
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, paperParams));
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Front Matter"));
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Style()->NameLocal(), QStringLiteral("Paragraph"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();

    paperParams.reset();
    CommonPropertyFunctions::Terminate(paper::context());
    CommonWordInteractionFunctions::Terminate(paper::context());
    store->Quit();
}
