#pragma once

#include <string>
#include <vector>

#include "core/SingletonCanvas.h"
#include "home/features/daily_login/ButtonDailyLogin.h"
#include "home/features/daily_reward/ButtonDaily.h"
#include "home/features/lucky_spin/ButtonSpin.h"
#include "home/features/profile/ProfileHome.h"
#include "home/rewards/RewardAnimator.h"
#include "home/rewards/RewardConfig.h"
#include "platform/content.h"

class LevelTree;
class Progress;

// The home screen. It lives as long as the Game scene and is only ever shown and hidden.
class CanvasHome final : public SingletonCanvas<CanvasHome> {
public:
    // Set by the scene builder.
    Label* levelText = nullptr;  // its first text is the format of the level number
    RectTransform* canvasTransform = nullptr;
    RectTransform* levelTreeTransform = nullptr;
    RectTransform* homeTransform = nullptr;  // holds the controls
    LevelTree* levelTree = nullptr;
    Image* background = nullptr;
    RectTransform* coinTransform = nullptr;
    Dravik::Toolkit::RewardAnimator* rewardAnimator = nullptr;
    HomeFeatures::DailyReward::ButtonDaily* buttonDaily = nullptr;
    HomeFeatures::LuckySpin::ButtonSpin* buttonSpin = nullptr;
    HomeFeatures::DailyLogin::ButtonDailyLogin* buttonDailyLogin = nullptr;
    HomeFeatures::Profile::ProfileHome* profileHome = nullptr;
    CanvasGroup* canvasGroup = nullptr;  // or else this object's own, or a new one on the canvas
    Button* playButton = nullptr;
    Button* downloadButton = nullptr;
    Progress* progress = nullptr;  // of a room left unfinished

    void Show(bool isShown);
    bool IsActive() const;
    // Refreshes the whole screen for the player's next level.
    void Init();
    // Shows Download while that level's content is missing, else Play.
    void ResetPlayButton();

    // Starts the level, or offers its download.
    void OnClickPlay();
    void OnClickSettings();

    // Shows rewards that are already credited. The counters move as they arrive. `onComplete` may be empty.
    void CollectRewardAnimation(const RewardConfig& rewardConfig, Action onComplete);
    void CollectRewardAnimation(const std::vector<RewardConfig>& rewardConfigs, Action onComplete);
    Dravik::Toolkit::RewardAnimator& RewardAnimator() const { return *rewardAnimator; }

private:
    void Awake() override;
    void ShowRoomProgress();
    std::vector<ContentReference> MissingContent() const;
    void OfferDownload(std::vector<ContentReference> references);

    int levelIndex = 0;
    int assetIndex = 0;  // the level index, held at the catalogue's last entry
    std::string levelFormat;
};
