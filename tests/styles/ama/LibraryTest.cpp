// The AMA library in a process: registered by its own function, created by
// the factory, listed among the installed styles, and what is not built yet
// answering one clear error through the layer.
#include "AmaFixture.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Book.h"
#include "styles/ama/Library.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct AmaLibrary : AmaFixture {
    void SetUp() override { registerQuilloFormatAMA(ObjectFactory::instance()); }
    void TearDown() override { ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAMA.Main2")); }
};

}  // namespace

TEST_F(AmaLibrary, TheFactoryMakesTheEntryClassByNameAndClassId)
{
    ObjectFactory& factory = ObjectFactory::instance();
    EXPECT_TRUE(factory.hasLibrary(QStringLiteral("QuilloFormatAMA")));
    auto byName = std::dynamic_pointer_cast<ama::Main2>(factory.create(QStringLiteral("QuilloFormatAMA.Main2")));
    ASSERT_TRUE(byName);
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Main2>(
        factory.create(QStringLiteral("{B0DD0D0F-0E5B-4808-BB8B-FBC828342520}"))));

    auto m = std::make_shared<Dictionary>();
    EXPECT_EQ(byName->getMetaData(m), QStringLiteral("AMA"));
    EXPECT_EQ(m->Item(Variant(QStringLiteral("defaultOutputType"))).toString(), QStringLiteral("numbered reference"));
    EXPECT_EQ(m->Item(Variant(qint32(0))).toString(), QStringLiteral("True"));
    EXPECT_EQ(m->Item(Variant(QStringLiteral("MarginLeft"))).toString(), QStringLiteral("72"));

    // The installed styles, collected by a library that asks for the first time.
    LibraryContext asking(QStringLiteral("AmaLibraryTest"));
    EXPECT_TRUE(CommonPropertyFunctions::formatDisplayNames(asking).contains(QStringLiteral("AMA")));
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaLibrary, TheKindsNotBuiltYetAreOneClearErrorAndChangeNothing)
{
    TestController controller{kBook};
    auto settings = controller.currentModel->settings;
    EXPECT_EQ(style->ReferenceBuilder(1, settings), nullptr);
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions[0].number, 429);
    EXPECT_EQ(errors->questions[0].description, QStringLiteral("The AMA reference kinds are not available yet"));
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloFormatAMA"));
    // The style-wide settings were not applied after the failure.
    EXPECT_EQ(settings->journalFormat(), QString());
    EXPECT_EQ(settings->sameAuthorPrefixInReferenceList(), QString());
    for (qint16 k = -1; k <= 5; ++k)
        EXPECT_EQ(style->buildsReferenceKind(k), k == 0) << k;
}

TEST_F(AmaLibrary, OnlyTheBookIsMadeTheOtherKindsRaiseOneClearError)
{
    ama::AmaModules modules;
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Book>(modules.createReferenceKind(0)));
    EXPECT_EQ(modules.createReferenceKind(5), nullptr);
    EXPECT_EQ(modules.createReferenceKind(-1), nullptr);
    for (qint16 kind : {1, 2, 3, 4}) {
        try {
            modules.createReferenceKind(kind);
            ADD_FAILURE() << "no error for " << kind;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 429);
            EXPECT_EQ(e.description(), QStringLiteral("The AMA reference kinds are not available yet"));
            EXPECT_EQ(e.source(), QStringLiteral("QuilloFormatAMA"));
        }
    }
}
