// A cast that must succeed: the object as the interface asked for, or the
// error the caller names for a missing object and for one of another class,
// from the caller's source (438 naming the member when there is one).
#include "platform/automation/RequiredAs.h"

#include <gtest/gtest.h>

using namespace quillo;

namespace {

struct Face {
    virtual ~Face() = default;
};
struct WithFace : Object, Face {};

}  // namespace

TEST(RequiredAs, GivesTheObjectAsTheFaceAskedFor)
{
    auto object = std::make_shared<WithFace>();
    EXPECT_EQ(requiredAs<Face>(ObjectPtr(object), {.source = "Caller"}).get(), static_cast<Face*>(object.get()));
}

TEST(RequiredAs, ThrowsTheErrorTheCallerNames)
{
    const struct {
        const char* what;
        ObjectPtr object;
        CastErrors errors;
        long number;
        const char* source;
    } cases[] = {
        {"missing, by default", nullptr, {.source = "Caller"}, 91, "Caller"},
        {"another class, by default", std::make_shared<Object>(), {.source = "Caller"}, 438, "Caller"},
        {"another class, naming the member",
         std::make_shared<Object>(),
         {.source = "Caller", .member = "Parse"},
         438,
         "Caller.Parse"},
        {"another class as a type mismatch",
         std::make_shared<Object>(),
         {.source = "Caller", .otherKind = CastError::TypeMismatch},
         13,
         "Caller"},
        {"missing, object required", nullptr, CastErrors::alike(CastError::ObjectRequired, "Caller"), 424, "Caller"},
        {"another class, object required", std::make_shared<Object>(),
         CastErrors::alike(CastError::ObjectRequired, "Caller"), 424, "Caller"},
        {"made object of another class", std::make_shared<Object>(), CastErrors::alike(CastError::CannotCreate), 429,
         ""},
        {"nothing made", nullptr, CastErrors::alike(CastError::CannotCreate), 429, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            requiredAs<Face>(c.object, c.errors);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.source(), QString::fromLatin1(c.source));
        }
    }
}
