#include "platform/automation/Object.h"

#include <gtest/gtest.h>

using namespace quillo;

namespace objectcast {

struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    long pad[3] = {};
};
// The interface at different distances from the object's start.
struct Square : Object, Shape {
    int corners() const override { return 4; }
};
struct PaddedTriangle : Object, Padding, Shape {
    int corners() const override { return 3; }
};
struct Plain : Object {};
// Two copies of the source class: the object is reached through either.
struct Left : Object {};
struct Right : Object {};
struct Twice : Left, Right, Shape {
    int corners() const override { return 2; }
};
// The target class held twice: each copy of the source answers with the
// copy of the target that holds it.
struct Side : Object {
    long length = 0;
};
struct FirstSide : Side {};
struct SecondSide : Side {};
struct TwoSides : FirstSide, SecondSide {};

}  // namespace objectcast

TEST(ObjectCast, AnswersAsTheDynamicCastWhateverClassCameBefore)
{
    using namespace objectcast;
    const auto twice = std::make_shared<Twice>();
    const std::vector<ObjectPtr> objects{std::make_shared<Square>(),
                                         std::make_shared<PaddedTriangle>(),
                                         std::make_shared<Square>(),
                                         std::make_shared<Plain>(),
                                         std::make_shared<PaddedTriangle>(),
                                         nullptr,
                                         std::make_shared<Plain>(),
                                         std::make_shared<Square>(),
                                         std::static_pointer_cast<Left>(twice),
                                         std::static_pointer_cast<Right>(twice),
                                         std::static_pointer_cast<Left>(twice)};
    const auto twoSides = std::make_shared<TwoSides>();
    const std::vector<ObjectPtr> sides{std::static_pointer_cast<FirstSide>(twoSides),
                                       std::static_pointer_cast<SecondSide>(twoSides),
                                       std::static_pointer_cast<FirstSide>(twoSides)};
    for (const ObjectPtr& side : sides) {
        ASSERT_NE(std::dynamic_pointer_cast<Side>(side), nullptr);
        EXPECT_EQ(castObject<Side>(side).get(), std::dynamic_pointer_cast<Side>(side).get());
    }
    // Each object twice in a row (the kept answer) and after another class.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < objects.size(); ++i) {
            for (int again = 0; again < 2; ++again) {
                const std::shared_ptr<Shape> expected = std::dynamic_pointer_cast<Shape>(objects[i]);
                const std::shared_ptr<Shape> cast = castObject<Shape>(objects[i]);
                ASSERT_EQ(cast.get(), expected.get()) << i;
                if (expected) {
                    EXPECT_EQ(cast->corners(), expected->corners()) << i;
                    // The cast shares the object's ownership.
                    EXPECT_FALSE(cast.owner_before(objects[i]) || objects[i].owner_before(cast)) << i;
                }
            }
        }
    }
}
