/*
 * Numbers the kinds of reward and pairs each with its name for code that works through EnumMember.
 */
#pragma once

#include <array>

#include "core/utils/EnumExtensions.h"

// The numbers are stored in configuration and are the slots of the reward show.
enum class RewardType {
    // Negative, so RewardAnimator::Add ignores it and it never indexes a slot.
    None = -1,
    Coin = 0,
    UnlimitedLife = 1,
    Booster1 = 2,  // the hint
    Booster2 = 3,
    Booster3 = 4,
    Ticket = 5,
    QuestXP = 6,
    FreeSpin = 7,
};

constexpr auto MembersOf(RewardType) {
    using enum RewardType;
    // The size is written out, so a new kind needs both an entry and a larger count. Too many
    // entries do not compile, while too few leave default ones at the end.
    return std::array<EnumMember<RewardType>, 9>{{{None, "None"},
                                                  {Coin, "Coin"},
                                                  {UnlimitedLife, "UnlimitedLife"},
                                                  {Booster1, "Booster1"},
                                                  {Booster2, "Booster2"},
                                                  {Booster3, "Booster3"},
                                                  {Ticket, "Ticket"},
                                                  {QuestXP, "QuestXP"},
                                                  {FreeSpin, "FreeSpin"}}};
}
