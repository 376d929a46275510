#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "home/rewards/RewardConfig.h"

namespace HomeFeatures::LuckySpin {

// The rules of the lucky spin. A tuning whose lists do not tie together is reported once and keeps the wheel locked.
class SpinManager : public SingletonComponent<SpinManager> {
public:
    static constexpr int Pieces = 8;  // segments of the wheel

    bool IsEnabled() const;
    bool CanSpin() const;
    // Every won level that is not a replay, before the level index moves on.
    void OnWinLevel();
    // One more free spin.
    void CollectFreeSpin();
    // The cheat that makes the spin earned by levels ready.
    void CheatFreeSpin();

    // Credits a reward set without the change events, which the reward show raises, and counts the quest.
    void CollectReward(int index, const std::string& claimType);
    void CollectRewardSet(const std::vector<RewardConfig>& rewards);
    void CollectReward(const RewardConfig& reward);

protected:
    void Awake() override;

private:
    std::string claimType = "free";  // the claim type of the spin being credited
    bool isConfValid = true;
};

}  // namespace HomeFeatures::LuckySpin
