#pragma once

#include <array>

#include "core/utils/EnumExtensions.h"

namespace HomeFeatures::DailyQuest {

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

}  // namespace HomeFeatures::DailyQuest
