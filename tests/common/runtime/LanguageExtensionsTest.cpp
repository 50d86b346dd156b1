#include "common/runtime/LanguageExtensions.h"

#include "common/errortrap/rirProtector.h"
#include "tests/support/FakeErrorReport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillo;

namespace {

class Language : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloPaper")};
    test::FakeErrorReport::Installation fake;
    ~Language() override { rirResetProtector(ctx); }
};

}  // namespace

TEST_F(Language, EmptyArraysAreThoseWithoutStorage)
{
    Array<QString> names;
    EXPECT_TRUE(isEmptyArrayString(ctx, names));
    names.reDim(0);
    EXPECT_FALSE(isEmptyArrayString(ctx, names));
    names.erase();
    EXPECT_TRUE(isEmptyArrayString(ctx, names));
    EXPECT_FALSE(isEmptyArrayString(ctx, Array<QString>::fromList({})));  // 0 To -1 has storage

    EXPECT_TRUE(isEmptyArrayByte(ctx, Array<quint8>()));
    EXPECT_FALSE(isEmptyArrayInt(ctx, Array<qint16>(3)));
    EXPECT_FALSE(isEmptyArrayBoolean(ctx, Array<bool>(1, 2)));
    EXPECT_TRUE(isEmptyArrayObject(ctx, Array<ObjectPtr>()));
    EXPECT_FALSE(isEmptyArrayLong(ctx, Array<qint32>(QList<Bound>{{0, 1}, {0, 1}})));
}

TEST_F(Language, QuickSortOrdersByCodeUnits)
{
    auto values = Array<QString>::fromList({"b", "A", "a", "B", ""});
    QuickSortString(ctx, values, 0, 4);
    EXPECT_EQ(values.values(), (QList<QString>{"", "A", "B", "a", "b"}));

    // A lower bound of 1: the whole array with its own indexes.
    auto one = Array<QString>::fromList({"pear", "apple", "fig", "apple"}, 1);
    QuickSortString(ctx, one, 1, 4);
    EXPECT_EQ(one.values(), (QList<QString>{"apple", "apple", "fig", "pear"}));

    // A part of an array, a single element, and bounds the wrong way round.
    auto part = Array<QString>::fromList({"z", "c", "b", "a", "y"});
    QuickSortString(ctx, part, 1, 3);
    EXPECT_EQ(part.values(), (QList<QString>{"z", "a", "b", "c", "y"}));
    QuickSortString(ctx, part, 4, 4);
    QuickSortString(ctx, part, 3, 1);
    EXPECT_EQ(part.values(), (QList<QString>{"z", "a", "b", "c", "y"}));
    EXPECT_TRUE(fake->questions.isEmpty());

    QList<QString> random;
    for (int i = 0; i < 500; ++i)
        random << QString::number(QRandomGenerator::global()->bounded(100));
    auto big = Array<QString>::fromList(random);
    QuickSortString(ctx, big, 0, qint16(big.uBound()));
    std::sort(random.begin(), random.end());
    EXPECT_EQ(big.values(), random);
}

TEST_F(Language, QuickSortOutsideTheArrayGoesToTheLayer)
{
    fake->answers = {rirEnd};
    auto one = Array<QString>::fromList({"b", "a"}, 1);
    QuickSortString(ctx, one, 0, 2);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].source, "LanguageExtensions");
    EXPECT_EQ(fake->questions[0].procedure, "QuickSortString");

    fake->answers = {rirEnd};
    Array<QString> none;
    QuickSortString(ctx, none, 0, 0);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[1].number, 9);
}

TEST_F(Language, RehydrateTakesANewReference)
{
    EXPECT_EQ(rehydrate(ctx, {}), nullptr);
    auto object = std::make_shared<Object>();
    std::weak_ptr<Object> weak = object;
    const long before = object.use_count();
    ObjectPtr again = rehydrate(ctx, weak);
    EXPECT_EQ(again, object);
    EXPECT_EQ(object.use_count(), before + 1);
    object.reset();
    EXPECT_FALSE(weak.expired());  // the new reference keeps it alive
}
