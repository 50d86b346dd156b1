// The builder's entry class and the paper skeleton: what Create gives, what
// the skeleton keeps, how sections are added, and the library-wide slots.
#include "BuilderFixture.h"

#include "paper/builder/Main2.h"
#include "platform/automation/ObjectFactory.h"

using namespace quillo;
using namespace quillo::builder;

namespace {

Array<bool> skeletonPartsOf(QList<bool> v) { return Array<bool>::fromList(std::move(v)); }
Array<float> margins(float top = 72, float topStart = 72)
{
    return Array<float>::fromList({top, 72, 72, 72, topStart, 72});
}

}  // namespace

using Skeleton = quillo::test::BuilderFixture;

TEST_F(Skeleton, CreateGivesASkeletonOnlyForTheExactName)
{
    registerQuilloPaperBuilder(ObjectFactory::instance());
    auto entry = ObjectFactory::instance().createAs<Main2>(QStringLiteral("quillopaperbuilder.main2"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(std::dynamic_pointer_cast<KwPDocument>(entry->Create(QStringLiteral("KwPDocument"))));
    for (const char* other : {"kwpdocument", "KwPPage", "KwPSection", ""}) {
        auto made = entry->Create(QString::fromLatin1(other));
        EXPECT_TRUE(std::dynamic_pointer_cast<KwPPage>(made)) << other;
    }
    EXPECT_NE(entry->Create(QStringLiteral("KwPPage")), entry->Create(QStringLiteral("KwPPage")));
}

TEST_F(Skeleton, KeepsTheChoicesAndGrowsItsSectionListByEight)
{
    auto values = std::make_shared<Dictionary>();
    values->Add(Variant(QStringLiteral("Title")), Variant(QStringLiteral("On Rivers")));
    KwPDocument d;
    d.Initialize(word.get(), 2, skeletonPartsOf({true, false, true}), StringArray(), values, margins(), true, false,
                 true, QStringLiteral("footnote"), nullptr, QStringLiteral("https://edit.example"));
    EXPECT_EQ(d.PaperType(), 2);
    EXPECT_EQ(d.outputType(), QStringLiteral("footnote"));
    EXPECT_EQ(d.sectionStorage(), 8);
    EXPECT_EQ(d.sectionCount(), 0);
    EXPECT_TRUE(d.part(0));
    EXPECT_FALSE(d.part(1));
    EXPECT_EQ(d.UserConfigurationValue(QStringLiteral("Title")), QStringLiteral("On Rivers"));
    values->Add(Variant(QStringLiteral("Author")), Variant(QStringLiteral("A. Student")));
    EXPECT_EQ(d.UserConfigurationValue(QStringLiteral("Author")), QStringLiteral("A. Student"));
    EXPECT_EQ(d.UserConfigurationValue(QStringLiteral("Course")), QString());
    EXPECT_EQ(d.UserConfigurationValue(), values);
    EXPECT_TRUE(errors->questions.isEmpty());

    EXPECT_FALSE(d.part(3));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("part[Get]"));
    EXPECT_EQ(errors->questions[0].number, 9);

    auto first = d.AddSection(0, 4);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->arabic());
    EXPECT_TRUE(first->pageNumberVisible());
    EXPECT_FALSE(first->restartNumbering());
    EXPECT_FALSE(first->sameAsPreviousSection());
    EXPECT_FALSE(first->verticallyJustified());
    EXPECT_FALSE(first->newSectionAfterEveryPage());
    EXPECT_TRUE(first->pageHeader().isEmpty());
    EXPECT_TRUE(first->footer());  // the skeleton's pageAtBottom
    for (int i = 2; i <= 7; ++i)
        d.AddSection(0, 0);
    EXPECT_EQ(d.sectionStorage(), 8);
    d.AddSection(0, 0);
    EXPECT_EQ(d.sectionStorage(), 16);
    auto ninth = d.AddSection(1, 1, false);
    EXPECT_EQ(d.section(9), ninth);
    for (int i = 10; i <= 16; ++i)
        d.AddSection(0, 0);
    EXPECT_EQ(d.sectionStorage(), 24);
    EXPECT_EQ(d.sectionCount(), 16);
}

TEST_F(Skeleton, AddingBeforeInitializeAndWithoutWordFail)
{
    {
        KwPDocument d;
        EXPECT_EQ(d.AddSection(0, 1), nullptr);
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, 9);
    }
    errors->questions.clear();
    KwPDocument d;
    d.Initialize(nullptr, 0, skeletonPartsOf({true}), StringArray(), nullptr, margins(), true, false, false,
                 QStringLiteral("footnote"), nullptr, QString());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 12345);
    EXPECT_EQ(errors->questions[0].description, QStringLiteral("word cannot be nothing"));
}

TEST_F(Skeleton, ReleasingASkeletonOrAnInitializedPageEmptiesTheLibrarySlots)
{
    auto store = std::make_shared<test::StandInParams>(doc);  // any object will do as the properties
    {
        KwPDocument d;
        d.Initialize(word.get(), 0, skeletonPartsOf({true}), StringArray(), nullptr, margins(), true, false, false,
                     QStringLiteral("footnote"), store, QString());
        EXPECT_EQ(shared::wordApplication(), word.get());
        EXPECT_EQ(shared::properties(), store);
    }
    EXPECT_EQ(shared::wordApplication(), nullptr);
    EXPECT_EQ(shared::properties(), nullptr);

    {
        KwPPage uninitialized;
    }
    {
        KwPPage page;
        page.Initialize(word.get(), store);
        {
            KwPPage other;  // never initialised: its end leaves the slots alone
        }
        EXPECT_EQ(shared::wordApplication(), word.get());
    }
    EXPECT_EQ(shared::wordApplication(), nullptr);
}
