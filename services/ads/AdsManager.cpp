/*
 * Decides when an interstitial is due and passes requests to show adverts on to MediationManager.
 * Init starts the app-open and mediation services once the remote configuration is settled. From
 * then on wins, losses and returns home are counted, and a timer runs down while the game screen
 * is active. The Is...Interstitial questions combine those counts and the timer with the
 * configured limits, but showing an advert does not reset them: that takes a call to
 * ResetInterstitialSessionData.
 */
#include "services/ads/AdsManager.h"

#include "home/features/daily_quest/DailyQuestManager.h"
#include "platform/prefs.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GamePref.h"

using namespace HomeFeatures::DailyQuest;

void AdsManager::Init() {
    // Read before the services start, because MediationManager consults AdsRemoved when it sets up
    // its ad units.
    adsRemoved = Prefs::GetInt(AdsRemovedKey) == 1;
    StartRoutine(InitRoutine());
}

Routine AdsManager::InitRoutine() {
    const WaitUntil policyIsInPlace([] {
        const auto analytics = AnalyticsManager::Ins();
        // Either flag ends the wait, so a fetch that finished without success still lets the
        // adverts start, with the configuration as it then stands.
        return analytics->FetchRemoteConfigSuccess || analytics->FetchRemoteConfigDone;
    });
    co_await policyIsInPlace;
    AppOpenAdManager::Ins()->Init();
    co_await NextFrame{};
    MediationManager::Ins()->Init();
}

void AdsManager::Update() {
    MediationManager::Ins()->CustomUpdate();
    const auto gameScreen = CanvasGame::Ins();
    // Time spent outside the game screen does not bring the next interstitial closer. The last
    // step may leave the timer a little below 0, which IsDue accepts.
    if (InterstitialSessionData.Timer > 0 && gameScreen && gameScreen->Object().ActiveSelf()) {
        InterstitialSessionData.Timer -= Time::DeltaTime();
    }
}

void AdsManager::OnWin() {
    if (InterstitialEnabled()) ++InterstitialSessionData.WinCount;
}

void AdsManager::OnLose() {
    if (InterstitialEnabled()) ++InterstitialSessionData.LoseCount;
}

void AdsManager::OnBackHome() {
    if (InterstitialEnabled()) ++InterstitialSessionData.BackHomeCount;
}

void AdsManager::ResetInterstitialTimerMax() {
    InterstitialSessionData.Timer = static_cast<float>(InterstitialConfig.InterstitialCappingMax);
}

void AdsManager::ResetInterstitialSessionData() {
    InterstitialSessionData = {};
    // Clearing the data also puts the timer at 0, which IsDue reads as run out, so it has to be
    // started again here.
    ResetInterstitialTimerMax();
}

bool AdsManager::InterstitialEnabled() const { return GamePref::Ins().LevelIndex >= InterstitialConfig.EnableLevel; }

bool AdsManager::IsMinCappingDone() const {
    const auto mediation = MediationManager::Ins();
    return mediation->RewardedTimer() < 0 && mediation->InterstitialTimerMin() < 0;
}

bool AdsManager::IsWinInterstitial() const {
    const GamePref& player = GamePref::Ins();
    const int levelNumber = player.SelectedIndex + 1;
    // True for the first clear of the enabling level once LevelIndex has been raised. With
    // EnableLevel 5, SelectedIndex is 4, levelNumber is 5 and LevelIndex is already 5.
    const bool isEnablingWin = levelNumber == InterstitialConfig.EnableLevel && player.LevelIndex == levelNumber &&
                               !LevelManager::Ins()->IsReplay();
    if (isEnablingWin && !InterstitialConfig.ShowOnWinEnableLevel) return false;
    return IsDue(InterstitialSessionData.WinCount, InterstitialConfig.WinCount);
}

bool AdsManager::IsLoseInterstital() const {
    return IsDue(InterstitialSessionData.LoseCount, InterstitialConfig.LoseCount);
}

bool AdsManager::IsBackHomeInterstitial() const {
    return IsDue(InterstitialSessionData.BackHomeCount, InterstitialConfig.BackHomeCount);
}

bool AdsManager::IsDropBoxInterstitial() const { return InterstitialEnabled() && IsMinCappingDone(); }

bool AdsManager::IsDue(int count, int threshold) const {
    // With a threshold of 3, the third win makes an interstitial due even if 40 seconds are left
    // on the timer. A threshold of 0 is met at once, so the timer no longer matters. Removed
    // adverts are not considered here: MediationManager does that when asked to show one.
    return InterstitialEnabled() && IsMinCappingDone() && (InterstitialSessionData.Timer <= 0 || count >= threshold);
}

void AdsManager::ShowInterstitial(Action onFinish) { MediationManager::Ins()->ShowInterstitial(std::move(onFinish)); }

void AdsManager::ForceShowInterstitial(Action onFinish) {
    MediationManager::Ins()->ForceShowInterstitial(std::move(onFinish));
}

void AdsManager::ShowRewarded(const std::string& buttonName, const std::string& placement, Action onSuccess,
                              Action onFail) {
    // The reward is paid before the counters move. MediationManager also runs this action when
    // adverts are switched off, so the quest advances then too.
    const auto rewardAndCount = [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        ++GamePref::Ins().CheckPointEndData.AdsCount;
        DailyQuestManager::Ins()->DoQuest(QuestType::RewardedAd, 1);
    };
    MediationManager::Ins()->ShowRewarded(buttonName, placement, rewardAndCount, std::move(onFail));
}
