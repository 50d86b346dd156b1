// The AMA library in a process: registered by its own function, created by
// the factory, listed among the installed styles, and what is not built yet
// answering one clear error through the layer.
#include "AmaFixture.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Book.h"
#include "styles/ama/Email.h"
#include "styles/ama/Library.h"
#include "styles/ama/Periodical.h"
#include "styles/ama/Reference.h"
#include "styles/ama/WebReference.h"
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

TEST_F(AmaLibrary, AnUnknownKindFailsThroughTheLayerAndChangesNothing)
{
    TestController controller{kBook};
    auto settings = controller.currentModel->settings;
    EXPECT_EQ(style->ReferenceBuilder(5, settings), nullptr);
    EXPECT_FALSE(errors->questions.isEmpty());
    errors->questions.clear();
    // The style-wide settings were not applied after the failure.
    EXPECT_EQ(settings->journalFormat(), QString());
    EXPECT_EQ(settings->sameAuthorPrefixInReferenceList(), QString());
    for (qint16 k = -1; k <= 5; ++k)
        EXPECT_EQ(style->buildsReferenceKind(k), k >= 0 && k <= 4) << k;
    ama::AmaModules modules;
    EXPECT_EQ(modules.createReferenceKind(5), nullptr);
    EXPECT_EQ(modules.createReferenceKind(-1), nullptr);
}

TEST_F(AmaLibrary, EveryKindIsBuiltWithItsSwitches)
{
    const struct {
        ReferenceKind kind;
        bool supported;
        const char* outputType;
        bool ownerTiedToAuthor;
        bool useDefaultTemplate;
        bool emailPane;  // subject and address on, the other e-mail fields off
    } kinds[] = {
        {kBook, true, "numbered reference", false, true, false},
        {kPeriodical, true, "numbered reference", false, false, false},
        {kReferenceWork, false, "numbered reference", false, true, false},
        {kWebPage, true, "numbered reference", false, true, false},
        {kEmail, true, "citation", false, true, true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        TestController controller{k.kind};
        auto settings = controller.currentModel->settings;
        auto made = style->ReferenceBuilder(qint16(k.kind), settings);
        EXPECT_TRUE(std::dynamic_pointer_cast<reference::IReferenceBuilder>(made));
        // A new object every time.
        EXPECT_NE(style->ReferenceBuilder(qint16(k.kind), settings), made);
        EXPECT_TRUE(errors->questions.isEmpty()) << reports();
        EXPECT_EQ(settings->supported(), k.supported);
        EXPECT_EQ(settings->OutputTypeOverride(), QString::fromLatin1(k.outputType));
        EXPECT_EQ(settings->ownerTiedToAuthor(), k.ownerTiedToAuthor);
        EXPECT_EQ(settings->UseDefaultTemplate(), k.useDefaultTemplate);
        EXPECT_EQ(settings->enableSubject(), k.emailPane);
        EXPECT_EQ(settings->useEmailAddress(), k.emailPane);
        if (k.emailPane) {
            EXPECT_FALSE(settings->enablePersonalCommunication());
            EXPECT_FALSE(settings->enableArchive());
            EXPECT_FALSE(settings->enableMessageNumber());
            EXPECT_FALSE(settings->enableAccessDate());
        }
        // The style-wide settings follow every kind's own.
        EXPECT_EQ(settings->journalFormat(), QStringLiteral("yyyy"));
    }
    ama::AmaModules modules;
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Book>(modules.createReferenceKind(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Periodical>(modules.createReferenceKind(1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Reference>(modules.createReferenceKind(2)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::WebReference>(modules.createReferenceKind(3)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ama::Email>(modules.createReferenceKind(4)));
}
