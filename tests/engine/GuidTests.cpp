/*
 * Checks that two new identifiers differ and have the version 4 form, with 4 opening the third
 * group and 8, 9, a or b the fourth.
 */
#include "engine/Guid.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Guid, IsFreshLowerCaseEightFourFourFourTwelve) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string a = engine::Guid::NewGuid(), b = engine::Guid::NewGuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_TRUE(std::regex_match(b, form)) << b;
    EXPECT_NE(a, b);
}
