#include "platform/automation/CommandTable.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(CommandTable, DispatchesByNameWithoutRegardToCase)
{
    CommandTable t("QuilloPaper.Main2");
    int applied = 0;
    t.add("ApplyFormat", [&](const QVariantList&) {
        ++applied;
        return QVariant();
    });
    t.add("GoToPage", [](const QVariantList& a) { return QVariant(a.value(0).toInt() + 1); });
    t.run("applyformat");
    t.run("APPLYFORMAT");
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(t.run("GoToPage", {41}).toInt(), 42);
    EXPECT_TRUE(t.contains("gotopage"));
    EXPECT_EQ(t.names(), (QStringList{"ApplyFormat", "GoToPage"}));
}

TEST(CommandTable, UnknownCommandIsError438ThatNamesTheCommand)
{
    CommandTable t("QuilloPaper.Main2");
    t.add("ApplyFormat", [](const QVariantList&) { return QVariant(); });
    try {
        t.run("Terminate");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 438);
        EXPECT_EQ(e.description(), "Object doesn't support this property or method");
        EXPECT_EQ(e.source(), "QuilloPaper.Main2.Terminate");
    }
    EXPECT_THROW(t.run(""), Error);
}
