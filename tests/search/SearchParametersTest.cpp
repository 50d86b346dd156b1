// The search parameters: numbered keys, an absent key read as "", and key 0
// compared as a number.
#include "search/sources/SearchParameters.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace {

TEST(SearchParameters, AbsentKeysReadAsEmptyAndTheLocationReadsAsANumber)
{
    Dictionary shared;
    shared.Add(qint32(kSearchLocation), QStringLiteral("1"));
    shared.Add(qint32(kSearchTerm), QStringLiteral("smith history"));
    shared.Add(QStringLiteral("5"), QStringLiteral("not the library key"));  // a text key is another key
    EXPECT_EQ(searchParameterText(shared, kSearchLibraryName), QString());
    EXPECT_EQ(searchParameterText(shared, kSearchTerm), QStringLiteral("smith history"));
    EXPECT_EQ(searchLocation(shared), 1);

    for (int location : {0, 1, 2}) {
        Dictionary parameters;
        parameters.Add(qint32(kSearchLocation), QString::number(location));
        EXPECT_EQ(searchLocation(parameters), location);
    }
    Dictionary broken;
    EXPECT_EQ(test::errorOf([&] { searchLocation(broken); }), 13);
    broken.Add(qint32(kSearchLocation), QStringLiteral("catalogue"));
    EXPECT_EQ(test::errorOf([&] { searchLocation(broken); }), 13);
}

}  // namespace
