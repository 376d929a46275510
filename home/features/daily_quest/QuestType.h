#pragma once

#include <array>

#include "core/utils/EnumExtensions.h"

namespace HomeFeatures::DailyQuest {

// Stored and configured by number.
enum class QuestType {
    Login = 0,
    RewardedAd = 1,
    CompleteLevel = 2,
    CompleteSticker = 3,
    Revive = 4,
    Booster = 5,
    Spin = 6
};

constexpr auto MembersOf(QuestType) {
    using enum QuestType;
    return std::array<EnumMember<QuestType>, 7>{{{Login, "Login"},
                                                 {RewardedAd, "RewardedAd"},
                                                 {CompleteLevel, "CompleteLevel"},
                                                 {CompleteSticker, "CompleteSticker"},
                                                 {Revive, "Revive"},
                                                 {Booster, "Booster"},
                                                 {Spin, "Spin"}}};
}

// A quest is claimable once complete, and claimed until the next day.
enum class QuestState { InProgress = 0, Complete = 1, Claimed = 2 };

}  // namespace HomeFeatures::DailyQuest
