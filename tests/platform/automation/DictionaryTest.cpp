#include "platform/automation/Dictionary.h"

#include "platform/automation/Error.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;

using quillo::test::errorOf;
namespace {

QStringList texts(const VariantArray& list)
{
    QStringList out;
    for (const Variant& v : list)
        out << (v.isString() ? *v.get<QString>() : QStringLiteral("?"));
    return out;
}

}  // namespace

TEST(Dictionary, WhichKeysAreTheSame)
{
    auto a = std::make_shared<Object>();
    auto b = std::make_shared<Object>();
    struct Case {
        const char* label;
        Variant first;
        Variant second;
        bool sameBinary;
        bool sameText;
    };
    const std::vector<Case> cases{
        {"Integer 1 and Long 1", Variant(qint16(1)), Variant(qint32(1)), true, true},
        {"Long 1 and Double 1.0", Variant(1), Variant(1.0), true, true},
        {"Single and Double 1.5", Variant(1.5f), Variant(1.5), true, true},
        {"Byte 7 and Long 7", Variant(quint8(7)), Variant(7), true, true},
        {"Currency 2 and Long 2", Variant(Currency::fromDouble(2)), Variant(2), true, true},
        {"1 and 2", Variant(1), Variant(2), false, false},
        {"number 1 and text 1", Variant(1), Variant(QStringLiteral("1")), false, false},
        {"text in two cases", Variant(QStringLiteral("Smith")), Variant(QStringLiteral("SMITH")), false, true},
        {"different texts", Variant(QStringLiteral("a")), Variant(QStringLiteral("b")), false, false},
        {"Empty and empty text", Variant(), Variant(QString()), false, false},
        {"Empty and 0", Variant(), Variant(0), false, false},
        {"Empty and Null", Variant(), Variant::null(), false, false},
        {"Null twice", Variant::null(), Variant::null(), true, true},
        {"one object twice", Variant(a), Variant(a), true, true},
        {"two objects", Variant(a), Variant(b), false, false},
        {"Nothing twice", Variant::nothing(), Variant::nothing(), true, true},
    };
    for (const auto& c : cases) {
        for (auto mode : {Dictionary::BinaryCompare, Dictionary::TextCompare}) {
            Dictionary d(mode);
            d.Add(c.first, QStringLiteral("first"));
            const bool expected = mode == Dictionary::BinaryCompare ? c.sameBinary : c.sameText;
            EXPECT_EQ(d.Exists(c.second), expected) << c.label << " mode " << mode;
            EXPECT_EQ(d.Item(c.second), expected ? Variant(QStringLiteral("first")) : Variant()) << c.label;
            EXPECT_EQ(errorOf([&] { d.Add(c.second, QStringLiteral("second")); }), expected ? 457 : 0) << c.label;
            EXPECT_EQ(d.Count(), expected ? 1 : 2) << c.label;
        }
    }
}

TEST(Dictionary, KeepsInsertionOrderThroughChanges)
{
    Dictionary d;
    for (const char* k : {"c", "a", "b", "d"})
        d.Add(QString::fromLatin1(k), QString::fromLatin1(k).toUpper());
    d.setItem(QStringLiteral("a"), QStringLiteral("A2"));  // an existing key keeps its place
    d.Remove(QStringLiteral("b"));
    d.setItem(QStringLiteral("e"), QStringLiteral("E"));  // a new key goes last
    d.Add(QStringLiteral("b"), QStringLiteral("B2"));     // and so does one added again
    EXPECT_EQ(texts(d.Keys()), (QStringList{"c", "a", "d", "e", "b"}));
    EXPECT_EQ(texts(d.Items()), (QStringList{"C", "A2", "D", "E", "B2"}));
    EXPECT_EQ(d.Keys().lBound(), 0);
    EXPECT_EQ(d.Count(), 5);
    d.RemoveAll();
    EXPECT_EQ(d.Count(), 0);
    // An empty dictionary gives arrays with storage and no element (0 To -1).
    EXPECT_TRUE(d.Keys().hasStorage());
    EXPECT_EQ(d.Keys().uBound(), -1);
    d.Add(QStringLiteral("c"), 1);  // usable again after RemoveAll
    EXPECT_EQ(d.Item(QStringLiteral("c")), Variant(1));
}

TEST(Dictionary, TextCompareKeepsTheFirstSpelling)
{
    Dictionary d(Dictionary::TextCompare);
    d.Add(QStringLiteral("Author"), 1);
    d.setItem(QStringLiteral("AUTHOR"), 2);
    EXPECT_EQ(texts(d.Keys()), QStringList{QStringLiteral("Author")});
    EXPECT_EQ(d.Item(QStringLiteral("author")), Variant(2));
    d.Remove(QStringLiteral("aUTHOR"));
    EXPECT_EQ(d.Count(), 0);
}

TEST(Dictionary, ReadingAMissingKeyChangesNothing)
{
    Dictionary d;
    EXPECT_TRUE(d.Item(QStringLiteral("none")).isEmpty());
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.Exists(QStringLiteral("none")));

    Variant& slot = d.itemOrInsert(QStringLiteral("none"));
    EXPECT_TRUE(slot.isEmpty());
    EXPECT_EQ(d.Count(), 1);
    slot = 5;
    EXPECT_EQ(d.Item(QStringLiteral("none")), Variant(5));
    d.itemOrInsert(QStringLiteral("none")) = 6;  // an existing key is not added again
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Item(QStringLiteral("none")), Variant(6));
}

TEST(Dictionary, VbErrors)
{
    Dictionary d;
    d.Add(1, QStringLiteral("one"));
    struct Case {
        const char* label;
        std::function<void()> call;
        long number;
    };
    const std::vector<Case> cases{
        {"Add of a key already there", [&] { d.Add(1.0, QString()); }, 457},
        {"Remove of a missing key", [&] { d.Remove(QStringLiteral("1")); }, 32811},
        {"CompareMode of a dictionary with items", [&] { d.setCompareMode(Dictionary::TextCompare); }, 5},
        {"an array as a key",
         [&] {
             d.Add(vb::MakeArray({1, 2}), QString());
         },
         13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.label;
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.CompareMode(), Dictionary::BinaryCompare);
    try {
        d.Remove(2);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Element not found"));
    }
    d.RemoveAll();
    d.setCompareMode(Dictionary::TextCompare);  // allowed once empty
    EXPECT_EQ(d.CompareMode(), Dictionary::TextCompare);
}

TEST(Dictionary, ManyKeysAddedAndRemoved)
{
    constexpr int kCount = 20000;
    Dictionary d;
    for (int i = 0; i < kCount; ++i)
        d.Add(i, i * 2);
    for (int i = 0; i < kCount; i += 2)
        d.Remove(i);
    ASSERT_EQ(d.Count(), kCount / 2);
    const VariantArray keys = d.Keys();
    for (int n = 0; n < kCount / 2; ++n)
        ASSERT_EQ(keys(n), Variant(2 * n + 1));
    EXPECT_EQ(d.Item(kCount - 1), Variant(2 * (kCount - 1)));
    EXPECT_FALSE(d.Exists(0));
}
