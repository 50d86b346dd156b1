#include "platform/automation/ObjectFactory.h"
#include "platform/automation/Error.h"

#include <gtest/gtest.h>

using namespace quillo;

namespace {
struct Greeter : Object {
    QString hello() const { return QStringLiteral("hello"); }
};
struct Other : Object {};

const QString kClassId = QStringLiteral("{0A1B2C3D-0000-1111-2222-333344445555}");
}  // namespace

TEST(ObjectFactory, CreatesByProgIdOrClassIdWithoutRegardToCase)
{
    ObjectFactory f;
    f.registerClass("HTTP.Main2", kClassId, [] { return std::make_shared<Greeter>(); });
    for (const char* name : {"HTTP.Main2", "http.main2", "{0a1b2c3d-0000-1111-2222-333344445555}"}) {
        auto g = f.createAs<Greeter>(name);
        ASSERT_TRUE(g) << name;
        EXPECT_EQ(g->hello(), "hello");
    }
    // Every create makes a new object.
    EXPECT_NE(f.create("HTTP.Main2"), f.create("HTTP.Main2"));
}

TEST(ObjectFactory, UnknownNamesAndWrongInterfacesYieldNothing)
{
    ObjectFactory f;
    f.registerClass("A.Main2", {}, [] { return std::make_shared<Other>(); });
    EXPECT_EQ(f.create("B.Main2"), nullptr);
    EXPECT_EQ(f.create(""), nullptr);
    EXPECT_EQ(f.createAs<Greeter>("A.Main2"), nullptr);
    EXPECT_NE(f.createAs<Other>("A.Main2"), nullptr);
}

TEST(ObjectFactory, ClassIdOnlyClassesAndUnregistration)
{
    ObjectFactory f;
    f.registerClass({}, kClassId, [] { return std::make_shared<Greeter>(); });
    EXPECT_TRUE(f.isRegistered(kClassId));
    f.registerClass("X.Main2", "{11111111-0000-0000-0000-000000000000}", [] { return std::make_shared<Other>(); });
    f.unregisterClass("x.main2");
    EXPECT_FALSE(f.isRegistered("{11111111-0000-0000-0000-000000000000}"));
    EXPECT_TRUE(f.isRegistered(kClassId));
    auto none = [] { return ObjectPtr(); };
    EXPECT_THROW(f.registerClass(QString(), QString(), none), Error);
}

TEST(ObjectFactory, RegisterThenCreateAgainAndRegisteringTwiceIsSafe)
{
    ObjectFactory f;
    int registrations = 0;
    f.addLibrary("QuilloDefer", [&](ObjectFactory& fac) {
        ++registrations;
        fac.registerClass({}, kClassId, [] { return std::make_shared<Greeter>(); });
    });
    EXPECT_EQ(f.create(kClassId), nullptr);
    EXPECT_TRUE(f.registerLibrary("quillodefer"));
    EXPECT_TRUE(f.registerLibrary("QuilloDefer"));
    EXPECT_EQ(registrations, 2);
    EXPECT_NE(f.createAs<Greeter>(kClassId), nullptr);
    EXPECT_FALSE(f.registerLibrary("Missing"));
    EXPECT_EQ(f.libraries(), QStringList{"QuilloDefer"});
}

TEST(ObjectFactory, ReRegisteringAProgIdReplacesTheOldClassUnderBothNames)
{
    ObjectFactory f;
    f.registerClass("A.Main2", "{AAAAAAAA-0000-0000-0000-000000000000}", [] { return std::make_shared<Other>(); });
    f.registerClass("A.Main2", "{BBBBBBBB-0000-0000-0000-000000000000}", [] { return std::make_shared<Greeter>(); });
    EXPECT_FALSE(f.isRegistered("{AAAAAAAA-0000-0000-0000-000000000000}"));
    EXPECT_NE(f.createAs<Greeter>("A.Main2"), nullptr);
}

TEST(ObjectFactory, ACreatorMayCreateOtherObjects)
{
    ObjectFactory f;
    f.registerClass("Inner.Main2", {}, [] { return std::make_shared<Other>(); });
    f.registerClass("Outer.Main2", {}, [&f] {
        auto inner = f.create("Inner.Main2");  // must not deadlock
        return inner ? std::make_shared<Greeter>() : nullptr;
    });
    EXPECT_NE(f.create("Outer.Main2"), nullptr);
}
