#include "platform/automation/ScriptingRuntime.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/RegExp.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(ScriptingRuntime, CreatesFreshObjectsByProgId)
{
    ObjectFactory factory;
    EXPECT_FALSE(factory.create(QStringLiteral("VBScript.RegExp")));
    registerScriptingRuntime(factory);
    registerScriptingRuntime(factory);  // again: harmless

    auto re = factory.createAs<RegExp>(QStringLiteral("vbscript.regexp"));
    ASSERT_TRUE(re);
    re->Pattern = QStringLiteral("b+");
    EXPECT_EQ(re->Replace(QStringLiteral("abbc"), QStringLiteral("-")), QStringLiteral("a-c"));

    auto first = factory.createAs<Dictionary>(QStringLiteral("Scripting.Dictionary"));
    auto second = factory.createAs<Dictionary>(QStringLiteral("Scripting.Dictionary"));
    ASSERT_TRUE(first && second);
    first->Add(1, 1);
    EXPECT_EQ(second->Count(), 0);  // every creation is a new object
}
