#pragma once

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

}  // namespace HomeFeatures::DailyQuest
