/*
 * Checks small helpers for lists, random picks, texts and numbers, mainly at their edges: empty
 * lists, wrapping indexes, limits between formats and values that do not fit an int. Tests that
 * draw random numbers seed the generator first, so their draws can be repeated.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/utils/CircularList.h"
#include "core/utils/EnumExtensions.h"
#include "core/utils/MathExtension.h"
#include "core/utils/PrimitiveExtensions.h"
#include "core/utils/TimeFormatter.h"
#include "core/utils/TimeSpanExtensions.h"
#include "tests/support/TestWorld.h"

using namespace CollectionExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

enum class Fruit { Apple, Pear };

auto MembersOf(Fruit) {
    // Pear has no description, so its name is used instead.
    return std::vector<EnumMember<Fruit>>{{Fruit::Apple, "Apple", "A red one"}, {Fruit::Pear, "Pear"}};
}

}  // namespace

TEST(Collections, IndicesAndRotationsWrap) {
    CircularList<int> list{1, 2, 3};
    // Wraps to index 2, as -4 + 2 * 3 = 2.
    list[-4] = 9;
    EXPECT_EQ(Get(list, -1), 9);
    EXPECT_EQ(list[4], 2);

    CircularList<int> empty;
    // Writes to an empty list go nowhere, and reading it gives 0.
    empty[2] = 5;
    Set(empty, 0, 5);
    Rotate(empty, 1);
    EXPECT_EQ(empty[2], 0);
    EXPECT_TRUE(IsNullOrEmpty(&empty));

    // A positive count moves the last items to the front, a negative one the first to the back,
    // and a full turn changes nothing.
    const std::pair<int, std::vector<int>> rotations[] = {
        {2, {4, 5, 1, 2, 3}}, {-1, {2, 3, 4, 5, 1}}, {5, {1, 2, 3, 4, 5}}};
    for (const auto& [by, expected] : rotations) {
        std::vector numbers{1, 2, 3, 4, 5};
        Rotate(numbers, by);
        EXPECT_EQ(numbers, expected) << by;
    }
}

TEST(Collections, CombinationsComeInIndexOrder) {
    // Choosing 0 gives one empty combination, while more than the 4 items or a negative count
    // gives none.
    const std::pair<int, std::vector<std::vector<int>>> cases[] = {
        {0, {{}}}, {2, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}}, {4, {{1, 2, 3, 4}}}, {5, {}}, {-1, {}}};
    for (const auto& [k, expected] : cases) EXPECT_EQ(GetCombinations(std::vector{1, 2, 3, 4}, k), expected) << k;
}

TEST(Collections, AWeightedPickFollowsItsWeights) {
    TestWorld world;
    Random::Seed(1);
    // Weights that are all zero mean an even pick, and an empty list gives index 0. The tolerance
    // grows with the share, so a first item of weight 0 beside a positive one may not come up even
    // once.
    const std::pair<std::vector<int>, double> shareOfFirst[] = {
        {{0, 0, 5}, 0.0}, {{3, 1}, 0.75}, {{0, 0}, 0.5}, {{}, 1.0}};
    for (const auto& [weights, share] : shareOfFirst) {
        int firsts = 0;
        for (int i = 0; i < 2000; ++i) firsts += GetWeightedRandomIndex(weights) == 0;
        EXPECT_NEAR(firsts / 2000.0, share, share * 0.1);
    }
}

TEST(Collections, ARangeShuffleMovesBothEndsAndNothingOutside) {
    TestWorld world;
    Random::Seed(1);
    bool swappedEnds = false;
    for (int i = 0; i < 50; ++i) {
        std::vector list{0, 1, 2, 3, 4};
        ShuffleRange(list, 1, 3);
        ASSERT_THAT(list, UnorderedElementsAre(0, 1, 2, 3, 4));
        ASSERT_TRUE(list.front() == 0 && list.back() == 4);
        // Having 3 first and 1 last is one of six orders, so 50 shuffles should reach it unless an
        // end is left out of the range.
        swappedEnds |= list[1] == 3 && list[3] == 1;
    }
    EXPECT_TRUE(swappedEnds);
}

TEST(Texts, CountdownsOrdinalsAndDescriptions) {
    // The format changes at 60, 3600 and 86400 seconds. From a day on, minutes and seconds are
    // dropped: 90061 s is 1 d 1 h 1 min 1 s and reads "1d 1h".
    const std::pair<int, const char*> countdowns[] = {{-5, "-05s"},        {0, "00s"},       {59, "59s"},
                                                      {60, "01:00"},       {3599, "59:59"},  {3600, "01:00:00"},
                                                      {86399, "23:59:59"}, {86400, "1d 0h"}, {90061, "1d 1h"}};
    for (const auto& [seconds, text] : countdowns) EXPECT_EQ(TimeSpanExtensions::ToString_DH_HMS(seconds), text);

    // 11 and 112 take "th" despite their last digits, and 0 and -3 get no ending.
    const std::pair<int, const char*> ordinals[] = {{0, "0"},       {-3, "-3"}, {1, "1st"},   {22, "22nd"},
                                                    {103, "103rd"}, {4, "4th"}, {11, "11th"}, {112, "112th"}};
    for (const auto& [number, text] : ordinals) EXPECT_EQ(PrimitiveExtensions::ToOrdinal(number), text);

    EXPECT_EQ(Dravik::Toolkit::AmountFormatter("x{0:N0}").Format(1200), "x1,200");
    EXPECT_EQ(Dravik::Toolkit::TimeFormatter("{0} left").Format(65), "01:05 left");
    EXPECT_EQ(EnumExtensions::GetDescription(Fruit::Apple), "A red one");
    EXPECT_EQ(EnumExtensions::GetDescription(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumExtensions::GetDescription(Fruit{7}), "7");
}

TEST(Numbers, ConversionsRoundToEvenAndRefuseWhatDoesNotFit) {
    TestWorld world;
    int result = -1;
    EXPECT_TRUE(PrimitiveExtensions::TryConvertToInt32(2.5, result) && result == 2);
    EXPECT_TRUE(PrimitiveExtensions::TryConvertToInt32(3.5, result) && result == 4);
    // 3e9 is above the largest int, 2147483647, and the result is reset to 0.
    EXPECT_TRUE(!PrimitiveExtensions::TryConvertToInt32(3e9, result) && result == 0);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Convert double to int32 failed"));
    EXPECT_FALSE(PrimitiveExtensions::TryConvertToInt32(std::nan(""), result));
    // Seconds are cut towards zero, -1.9 to -1, where rounding would give -2.
    EXPECT_TRUE(TimeSpanExtensions::TryConvertToSeconds(TimeSpan::FromSeconds(-1.9), result) && result == -1);
    EXPECT_FALSE(TimeSpanExtensions::TryConvertToSeconds(TimeSpan::FromSeconds(3e9), result));
}

TEST(Numbers, AnglesAndModularClamp) {
    EXPECT_FLOAT_EQ(MathExtension::ShortestAngleFromRightVector({1, 0}), 270);
    EXPECT_FLOAT_EQ(MathExtension::ShortestAngleFromRightVector({-1, 1}), 315);
    EXPECT_FLOAT_EQ(MathExtension::SignedAngleFromRightVector({0, -1}), 270);
    EXPECT_FLOAT_EQ(MathExtension::ModularClamp(-30, 0, 360, 360, 0), 330);
    // 400 wraps to 40 within 0 to 360, which is then raised to the lower bound, 50.
    EXPECT_FLOAT_EQ(MathExtension::ModularClamp(400, 50, 90, 0, 360), 50);
}
