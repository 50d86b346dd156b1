#include "platform/automation/Variant.h"
#include "platform/automation/VbDate.h"

#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::test::errorOf;

namespace {

class PlainObject : public Object {};

class ErrObjectStandIn : public Object, public TypeNamed {
public:
    QString vbTypeName() const override { return QStringLiteral("ErrObject"); }
};

}  // namespace

TEST(Variant, TypeNameAndVarTypeKeepEveryVbDistinction)
{
    struct Case {
        Variant value;
        QString typeName;
        int varType;
    };
    const std::vector<Case> cases = {
        {Variant(), "Empty", 0},
        {Variant::null(), "Null", 1},
        {Variant(qint16(1)), "Integer", 2},
        {Variant(1), "Long", 3},
        {Variant(1.5f), "Single", 4},
        {Variant(1.5), "Double", 5},
        {Variant(Currency{15000}), "Currency", 6},
        {Variant(DateValue{36896}), "Date", 7},
        {Variant("text"), "String", 8},
        {Variant(QString()), "String", 8},
        {Variant::nothing(), "Nothing", 9},
        {Variant(std::make_shared<PlainObject>()), "Object", 9},
        {Variant(std::make_shared<ErrObjectStandIn>()), "ErrObject", 9},
        {Variant::unknown(std::make_shared<PlainObject>()), "Unknown", 13},
        {Variant::unknown(nullptr), "Nothing", 13},
        {vb::CVErr(2042), "Error", 10},
        {Variant(true), "Boolean", 11},
        {Variant(quint8(7)), "Byte", 17},
        {Variant(StringArray(2)), "String()", 8200},
        {Variant(StringArray()), "String()", 8200},
        {Variant(Array<qint32>(1, 3)), "Long()", 8195},
        {Variant(Array<qint16>(0)), "Integer()", 8194},
        {Variant(Array<ObjectPtr>(0)), "Object()", 8201},
        {Variant(VariantArray(0)), "Variant()", 8204},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::TypeName(c.value), c.typeName) << c.typeName.toStdString();
        EXPECT_EQ(vb::VarType(c.value), c.varType) << c.typeName.toStdString();
    }
}

TEST(Variant, SameNumberOfDifferentTypesIsNotTheSameValue)
{
    EXPECT_NE(Variant(qint16(1)), Variant(1));
    EXPECT_NE(Variant(1.0f), Variant(1.0));
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_NE(Variant(), Variant(QString()));
    EXPECT_EQ(Variant(1), Variant(1));
    EXPECT_EQ(Variant(StringArray::fromList({"a", "b"})), Variant(StringArray::fromList({"a", "b"})));
    EXPECT_NE(Variant(StringArray::fromList({"a"}, 0)), Variant(StringArray::fromList({"a"}, 1)));
    EXPECT_EQ(Variant(5L), Variant(5));
    EXPECT_EQ(Variant(qsizetype(1) << 40), Variant(double(qint64(1) << 40)));
    EXPECT_TRUE(Variant::nothing().isNothing());
    EXPECT_FALSE(Variant().isNothing());
}

TEST(Array, BoundsNoStorageAndErase)
{
    StringArray never;
    EXPECT_FALSE(never.hasStorage());
    EXPECT_EQ(errorOf([&] { never.lBound(); }), 9);
    EXPECT_EQ(errorOf([&] { never.uBound(); }), 9);
    EXPECT_EQ(errorOf([&] { vb::UBound(Variant(never)); }), 9);

    StringArray names(1, 3);
    EXPECT_TRUE(names.hasStorage());
    EXPECT_EQ(names.lBound(), 1);
    EXPECT_EQ(names.uBound(), 3);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names(1), "");
    names(3) = "c";
    EXPECT_EQ(names.values().last(), "c");
    EXPECT_EQ(errorOf([&] { names(0); }), 9);
    EXPECT_EQ(errorOf([&] { names(4); }), 9);
    EXPECT_EQ(errorOf([&] { names(1, 1); }), 9);  // wrong number of indices
    EXPECT_EQ(errorOf([&] { names.uBound(2); }), 9);

    names.erase();
    EXPECT_FALSE(names.hasStorage());
    EXPECT_EQ(errorOf([&] { names.uBound(); }), 9);

    // Dim and ReDim need at least one element.
    EXPECT_EQ(errorOf([] { StringArray(-1); }), 9);
    EXPECT_EQ(errorOf([] { StringArray(3, 2); }), 9);
}

TEST(Array, ElementsRunFirstIndexFastest)
{
    Array<qint32> grid({Bound{0, 1}, Bound{0, 1}});
    grid(0, 0) = 1;
    grid(1, 0) = 2;
    grid(0, 1) = 3;
    grid(1, 1) = 4;
    EXPECT_EQ(grid.values(), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_EQ(grid.shape().indexOf(1), (QList<qint32>{1, 0}));
    EXPECT_EQ(grid.shape().indexOf(2), (QList<qint32>{0, 1}));

    Array<qint32> box({Bound{1, 3}, Bound{0, 4}, Bound{-1, 0}});
    EXPECT_EQ(box.dimensions(), 3);
    EXPECT_EQ(box.size(), 30);
    EXPECT_EQ(box.lBound(3), -1);
    EXPECT_EQ(box.uBound(2), 4);
    box.at({3, 4, 0}) = 9;
    EXPECT_EQ(box.values().last(), 9);
}

TEST(Array, ReDimPreserveChangesOnlyTheLastUpperBound)
{
    StringArray list = StringArray::fromList({"a", "b"}, 1);
    list.reDimPreserve(1, 4);
    EXPECT_EQ(list.values(), (QStringList{"a", "b", "", ""}));
    list.reDimPreserve(1, 1);
    EXPECT_EQ(list.values(), (QStringList{"a"}));
    EXPECT_EQ(errorOf([&] { list.reDimPreserve(0, 1); }), 9);  // lower bound
    list.reDim(5);
    EXPECT_EQ(list.lBound(), 0);
    EXPECT_EQ(list(0), "");  // ReDim without Preserve clears

    Array<qint32> grid({Bound{0, 1}, Bound{0, 0}});
    grid(0, 0) = 1;
    grid(1, 0) = 2;
    grid.reDimPreserve({Bound{0, 1}, Bound{0, 1}});
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(grid(1, 1), 0);
    EXPECT_EQ(errorOf([&] { grid.reDimPreserve({Bound{0, 2}, Bound{0, 1}}); }), 9);  // not the last
    EXPECT_EQ(errorOf([&] { grid.reDimPreserve({Bound{0, 1}}); }), 9);               // dimension count

    StringArray never;
    never.reDimPreserve(2);  // no storage yet: simply dimensioned
    EXPECT_EQ(never.uBound(), 2);
}

TEST(Array, EmptyListHasStorageButNoElement)
{
    const StringArray none = StringArray::fromList({});
    EXPECT_TRUE(none.hasStorage());
    EXPECT_EQ(none.lBound(), 0);
    EXPECT_EQ(none.uBound(), -1);
    EXPECT_EQ(errorOf([&] { none(0); }), 9);
}

TEST(Variant, ArraysInsideVariantsAreValuesAndConvertOnStore)
{
    Variant a(StringArray::fromList({"x", "y"}));
    Variant b = a;
    b.mutableArray()->setElement(0, Variant(5));
    EXPECT_EQ(a.arrayOf<QString>()->values(), (QStringList{"x", "y"}));
    EXPECT_EQ(b.arrayOf<QString>()->values(), (QStringList{"5", "y"}));

    Variant c = a;
    c.mutableArrayOf<QString>()->reDimPreserve(2);
    EXPECT_EQ(vb::UBound(c), 2);
    EXPECT_EQ(vb::UBound(a), 1);
    EXPECT_EQ(c.mutableArrayOf<qint32>(), nullptr);

    Variant longs(Array<qint32>(0, 1));
    EXPECT_EQ(errorOf([&] { longs.mutableArray()->setElement(0, Variant("abc")); }), 13);
    Variant ints(Array<qint16>(0, 1));
    EXPECT_EQ(errorOf([&] { ints.mutableArray()->setElement(0, Variant(40000)); }), 6);
    ints.mutableArray()->setElement(1, Variant(2.5));
    EXPECT_EQ(ints.array()->element(1), Variant(qint16(2)));
    EXPECT_EQ(ints.array()->element({1}), Variant(qint16(2)));

    const Variant mixed(vb::MakeArray({Variant(1), Variant("two"), Variant(true)}));
    EXPECT_EQ(mixed.toArray<QString>().values(), (QStringList{"1", "two", "True"}));
    EXPECT_EQ(errorOf([] { Variant(1).toArray<QString>(); }), 13);
    EXPECT_EQ(vb::LBound(mixed), 0);
    EXPECT_EQ(vb::UBound(mixed), 2);
    EXPECT_EQ(errorOf([] { vb::UBound(Variant("x")); }), 13);
}

TEST(Variant, QVariantBridge)
{
    EXPECT_TRUE(Variant::fromQVariant(QVariant()).isEmpty());
    EXPECT_TRUE(Variant::fromQVariant(QVariant::fromValue(nullptr)).isNull());
    EXPECT_EQ(Variant::fromQVariant(QVariant(5)), Variant(5));
    EXPECT_EQ(Variant::fromQVariant(QVariant::fromValue(short(5))), Variant(qint16(5)));
    EXPECT_EQ(Variant::fromQVariant(QVariant(qint64(1) << 40)), Variant(double(qint64(1) << 40)));
    EXPECT_EQ(vb::TypeName(Variant::fromQVariant(QVariant(QStringList{"a", "b"}))), "String()");
    EXPECT_EQ(vb::TypeName(Variant::fromQVariant(QVariant(QVariantList{1, "a"}))), "Variant()");
    EXPECT_EQ(Variant::fromQVariant(QVariant(QDate(2001, 1, 5))), Variant(vb::DateSerial(2001, 1, 5)));

    const ObjectPtr o = std::make_shared<PlainObject>();
    EXPECT_EQ(Variant::fromQVariant(Variant(o).toQVariant()).object(), o);
    EXPECT_EQ(Variant(StringArray::fromList({"a", "b"})).toQVariant(), QVariant(QStringList{"a", "b"}));
    EXPECT_EQ(Variant(qint16(3)).toQVariant().typeId(), QMetaType::Short);
    EXPECT_FALSE(Variant().toQVariant().isValid());

    // Carried whole, every distinction survives.
    for (const Variant& v : {Variant(), Variant::null(), Variant(qint16(1)), Variant(1), Variant(StringArray(1, 2)),
                             Variant(StringArray())})
        EXPECT_EQ(Variant::fromQVariant(v.asQVariant()), v) << vb::TypeName(v).toStdString();
}
