/*
 * Checks that two calls of NewGuid in a row give different texts, both 36 characters long with
 * lower-case hex digits.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

namespace {
bool IsGuidForm(const std::string& g) {
    if (g.size() != 36) return false;
    for (size_t i = 0; i < g.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 put dashes at 8, 13, 18 and 23.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = g[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return g[14] == '4';  // random (version 4)
}
}  // namespace

TEST(Guid, IsFreshLowerCaseEightFourFourFourTwelve) {
    std::string a = engine::Guid::NewGuid(), b = engine::Guid::NewGuid();
    EXPECT_TRUE(IsGuidForm(a)) << a;
    EXPECT_TRUE(IsGuidForm(b)) << b;
    EXPECT_NE(a, b);
}
