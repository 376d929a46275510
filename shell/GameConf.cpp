/*
 * Looks up level entries and their durations in the level order, with a fallback outside it.
 */
#include "shell/GameConf.h"

#include "shell/GamePref.h"

namespace {

constexpr int DefaultLevelDuration = 300;

}  // namespace

// Indices count from 0: with 3 entries, 2 gives the last, while 3 and -1 give null.
const LevelConfig* GameConf::FindLevelConfig(int index) const {
    const std::vector<LevelConfig>& levels = LevelConfigArray.LevelConfigs;
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

float GameConf::GetLevelDuration(int index) const {
    const LevelConfig* level = FindLevelConfig(index);
    return static_cast<float>(level ? level->Duration : DefaultLevelDuration);
}

float GameConf::GetCurrentLevelDuration() const { return GetLevelDuration(GamePref::Ins().SelectedIndex); }
