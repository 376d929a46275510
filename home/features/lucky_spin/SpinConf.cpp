/*
 * Checks that the wheel's lists fit together and returns the first problem found, or an empty
 * text. The set count is checked first because later checks compare against it: 3 sets with 2
 * weights give "2 weights for 3 reward sets".
 */
#include "home/features/lucky_spin/SpinConf.h"

#include <algorithm>

#include "platform/text.h"

namespace HomeFeatures::LuckySpin {

std::string SpinConf::Problem(int pieces) const {
    const auto sets = std::ssize(RewardSetConfigs);
    if (sets == 0 || sets > pieces) return Format("{0} reward sets for {1} segments", sets, pieces);
    if (std::ssize(Probabilities) != sets) return Format("{0} weights for {1} reward sets", Probabilities.size(), sets);
    if (std::ranges::any_of(Probabilities, [](int weight) { return weight < 0; })) return "a negative weight";
    // Checked even when the first spin is not fixed.
    if (FirstSpinFixedIndex < 0 || FirstSpinFixedIndex >= sets) {
        return Format("the first spin's set {0} is not one of the {1}", FirstSpinFixedIndex, sets);
    }
    const auto isBadSet = [](const RewardSetConfig& set) {
        return set.RewardConfigs.empty() || std::ssize(set.RewardConfigs) > MaxRewardsPerSet;
    };
    if (std::ranges::any_of(RewardSetConfigs, isBadSet))
        return Format("a reward set without 1 to {0} rewards", MaxRewardsPerSet);
    // With 0 here, CanSpin would hold at a LevelCount of 0, and spins would never run out.
    if (LevelsPerSpin < 1) return Format("{0} levels per spin", LevelsPerSpin);
    return {};
}

}  // namespace HomeFeatures::LuckySpin
