#include "common/runtime/RegistryFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/registry/RegistryStore.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
namespace reg = quillo::registry;

namespace {

const QString kKey = QStringLiteral("Software\\Vendrake\\RegistryFunctionsTest");

class Registry : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloLoader")};
    test::FakeErrorReport::Installation fake;
    reg::RegistryStore& store = reg::RegistryStore::shared();
    Registry() { store.deleteTree(reg::Hive::CurrentUser, kKey); }
    ~Registry() override
    {
        store.deleteTree(reg::Hive::CurrentUser, kKey);
        rirResetProtector(ctx);
    }
};

}  // namespace

TEST_F(Registry, MissingKeysAndValuesReadAsEmpty)
{
    QString data = "untouched";
    EXPECT_EQ(ReadRegistryString(ctx, HKEY_CURRENT_USER, kKey, "nothing"), "");
    EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey + "\\deeper", "nothing"), "");
    EXPECT_EQ(ReadRegistryStringGetAll(ctx, HKEY_CURRENT_USER, kKey, 0, data), "");
    EXPECT_EQ(ReadRegistry(ctx, 0x12345678u, kKey, "x"), "");  // not a root
    DeleteValue(ctx, HKEY_CURRENT_USER, kKey, "nothing");
    DeleteSubkey(ctx, HKEY_CURRENT_USER, kKey + "\\none");
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Registry, TextsAndNumbersRoundTrip)
{
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey + "\\New\\Path", "text", REG_SZ, Variant("abc"));
    EXPECT_EQ(store.value(reg::Hive::CurrentUser, kKey + "\\New\\Path", "text")->data, QByteArray("abc\0", 4));
    EXPECT_EQ(ReadRegistryString(ctx, HKEY_CURRENT_USER, kKey + "\\New\\Path", "text"), "abc");
    EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey + "\\New\\Path", "text"), "abc");

    const struct {
        qint32 stored;
        const char* read;
    } numbers[] = {{0, "000"}, {7, "007"}, {999, "999"}, {1000, "1000"}, {-1, "4294967295"}};
    for (const auto& n : numbers) {
        WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "LoadBehavior", REG_DWORD, Variant(n.stored));
        EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey, "LoadBehavior"), n.read);
    }
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "FromText", REG_DWORD, Variant("3"));
    EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey, "FromText"), "003");
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Registry, ANumberThatDoesNotConvertGoesToTheLayer)
{
    fake->answers = {rirIgnoreLine};
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "bad", REG_DWORD, Variant("many"));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 13);
    EXPECT_EQ(fake->questions[0].source, "RegistryFunctions");
    EXPECT_EQ(fake->questions[0].procedure, "WriteRegistry");
    EXPECT_FALSE(store.value(reg::Hive::CurrentUser, kKey, "bad"));
}

TEST_F(Registry, BinaryAsUpperCaseHex)
{
    store.setValue(reg::Hive::CurrentUser, kKey, "bin", reg::Value::fromBinary(QByteArray("\x00\x0A\xFF", 3)));
    store.setValue(reg::Hive::CurrentUser, kKey, "empty", reg::Value::fromBinary({}));
    EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey, "bin"), "000AFF");
    EXPECT_EQ(ReadRegistry(ctx, HKEY_CURRENT_USER, kKey, "empty"), "");
}

TEST_F(Registry, EnumeratesValuesByIndex)
{
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "one", REG_SZ, Variant("1"));
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "two", REG_SZ, Variant("zwei"));
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey, "three", REG_SZ, Variant(""));
    QStringList seen;
    QString data;
    for (qint32 i = 0;; ++i) {
        const QString name = ReadRegistryStringGetAll(ctx, HKEY_CURRENT_USER, kKey, i, data);
        if (name.isEmpty())
            break;
        seen << name + "=" + data;
    }
    EXPECT_EQ(seen, (QStringList{"one=1", "two=zwei", "three="}));
}

TEST_F(Registry, DeletesValuesAndLeafKeysOnly)
{
    WriteRegistry(ctx, HKEY_CURRENT_USER, kKey + "\\Parent\\Child", "v", REG_SZ, Variant("x"));
    DeleteSubkey(ctx, HKEY_CURRENT_USER, kKey + "\\Parent");
    EXPECT_TRUE(store.keyExists(reg::Hive::CurrentUser, kKey + "\\Parent"));
    DeleteValue(ctx, HKEY_CURRENT_USER, kKey + "\\Parent\\Child", "v");
    EXPECT_EQ(ReadRegistryString(ctx, HKEY_CURRENT_USER, kKey + "\\Parent\\Child", "v"), "");
    DeleteSubkey(ctx, HKEY_CURRENT_USER, kKey + "\\Parent\\Child");
    EXPECT_FALSE(store.keyExists(reg::Hive::CurrentUser, kKey + "\\Parent\\Child"));
}
