/*
 * Draws seeded integers through Random and checks their range and that a seed repeats its
 * sequence.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/random.h"
#include "tests/support/TestWorld.h"

TEST(Random, RangeReachesEveryValueButItsMaximumAndRepeatsWithItsSeed) {
    TestWorld world;
    const auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        // With 200 draws from four values, a missing one is practically impossible.
        std::vector<int> values(200);
        for (int& value : values) value = Random::Range(-2, 2);
        return values;
    };
    const std::vector<int> values = draw(5);
    EXPECT_THAT(std::set(values.begin(), values.end()), testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(draw(5), values);
    EXPECT_NE(draw(6), values);
    // An empty range gives its minimum.
    EXPECT_EQ(Random::Range(3, 3), 3);
}
