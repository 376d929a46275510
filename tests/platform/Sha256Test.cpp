/*
 * Compares the hex digests of runs of one repeated byte with fixed values.
 */
#include <gtest/gtest.h>

#include "platform/content/Sha256.h"

TEST(Sha256, MatchesKnownDigestsAroundThePaddingBoundaries) {
    // Padding adds a marker byte and an 8-byte length, so 55 bytes still fit one 64-byte block and
    // 56 need a second.
    const std::pair<size_t, const char*> cases[] = {
        {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {55, "4360c08f65b8587805be341bb5578175f084778be8516ca7d454bb777c392817"},
        {56, "122c3722de62b26d87b9c9052858242407aa9bf046f765b4f068b91aac77810d"},
        {64, "c474a957abb73dee49898fdd83f1c6bbee90ea6044f30087a106653afd613297"},
        {1000, "806d004c8140cb97eaa531c35d41c7209641b75e93d04813e7d256c28ef946ca"},
    };
    for (const auto& [length, digest] : cases) EXPECT_EQ(Sha256Hex(std::string(length, '\xe9')), digest) << length;
}
