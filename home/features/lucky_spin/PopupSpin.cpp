/*
 * Runs the spin popup from opening to reward. Open picks FreeSpin or None; a spin button starts
 * SpinRoutine, which draws a set, waits for the wheel, uses up the spin, credits the reward and
 * hands the screen to the reward show. The routine then moves the state on, and UpdateUI shows the
 * matching button or the progress text. AdSpin is reached only after a free spin in the same
 * opening.
 */
#include "home/features/lucky_spin/PopupSpin.h"

#include "core/DeferredCallExtensions.h"
#include "core/WaitFor.h"
#include "core/utils/CollectionExtensions.h"
#include "home/CanvasHome.h"
#include "home/currency/WatchAdButton.h"
#include "home/features/lucky_spin/BorderAnimation.h"
#include "home/features/lucky_spin/FortuneWheel.h"
#include "home/features/lucky_spin/RewardSetUI.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace HomeFeatures::LuckySpin {

namespace {

constexpr float ShowDelay = 0.25f;

}  // namespace

void PopupSpin::Open() {
    Popup::Open();
    const auto& sets = SpinConf::Ins().RewardSetConfigs;
    const size_t count = std::min(groups.size(), sets.size());
    for (size_t i = 0; i < count; ++i) {
        for (RewardSetUI* labels : groups[i].RewardSets) labels->Init(sets[i].RewardConfigs);
    }
    state = SpinManager::Ins()->CanSpin() ? State::FreeSpin : State::None;
    UpdateUI();
    borderAnimation->Idle();
    openAnimator->InitAndPlay();
}

void PopupSpin::Close() {
    RunOnClose();
    PlayClose();
}

void PopupSpin::UpdateUI() {
    spinButtonFree->Object().SetActive(state == State::FreeSpin);
    spinButtonAd->Object().SetActive(state == State::AdSpin);
    desText->Object().SetActive(state == State::None);
    if (state != State::None) return;
    // Saved once, because SetText overwrites the placeholders that later calls need.
    if (desFormat.empty()) desFormat = desText->Text();
    desText->SetText(Format(desFormat, SpinPref::Ins().LevelCount, SpinConf::Ins().LevelsPerSpin));
}

int PopupSpin::CalculateGroupIndex() const {
    const SpinConf& conf = SpinConf::Ins();
    if (SpinPref::Ins().IsFirstSpin && conf.IsFirstSpinFixed) return conf.FirstSpinFixedIndex;
    return CollectionExtensions::GetWeightedRandomIndex(conf.Probabilities);
}

void PopupSpin::Spin(const std::string& claimType) { StartRoutine(SpinRoutine(claimType)); }

void PopupSpin::OnClickSpin() { Spin("free"); }

void PopupSpin::OnClickSpinAd(const std::string& claimType) { Spin(claimType); }

// The claim type is taken by value: the routine outlives the caller's string, and a reference
// could dangle after the first wait.
Routine PopupSpin::SpinRoutine(std::string claimType) {
    borderAnimation->Rotate();
    startSpinAnimator->Play();
    // Drawn once before the turn, so the wheel, the credit and the show agree on the set. It also
    // has to read IsFirstSpin before that is cleared below.
    const int group = CalculateGroupIndex();
    co_await fortuneWheel->Spin(group);

    borderAnimation->Idle();
    SpinPref::Ins().IsFirstSpin = false;
    // The spin is used up before CanSpin is asked again for the next state.
    UseSpin();
    SpinManager::Ins()->CollectReward(group, claimType);
    co_await WaitFor::Seconds(ShowDelay);

    // Input is held by the raycasts, since the animators give the group's interactable back when they end.
    canvasGroup->SetBlocksRaycasts(false);
    const auto& sets = SpinConf::Ins().RewardSetConfigs;
    const std::vector<RewardConfig> rewards =
        group < std::ssize(sets) ? sets[group].RewardConfigs : std::vector<RewardConfig>{};
    CanvasHome::Ins()->CollectRewardAnimation(rewards, [self = Ref(this)] {
        // A frame later, so that a show that ends at once still comes after the close animation it interrupts.
        if (!self) return;
        DeferredCallExtensions::InvokeNextFrame(self.Get(), [self] {
            self->canvasGroup->SetBlocksRaycasts(true);
            self->nextSpinAnimator->Play();
        });
    });
    closeAnimator->Play();

    if (state == State::FreeSpin) {
        // With 5 levels per spin, a LevelCount of 7 and one free spin, the first spin leads to
        // FreeSpin again, the second to AdSpin and the paid one to None.
        state = SpinManager::Ins()->CanSpin() ? State::FreeSpin : State::AdSpin;
    } else {
        state = State::None;
    }
    UpdateUI();
}

void PopupSpin::UseSpin() const {
    SpinPref& pref = SpinPref::Ins();
    // Earned levels go before free spins, and one call takes from one of them at most. A paid spin
    // normally finds neither, since AdSpin is set only when CanSpin is false.
    if (pref.LevelCount >= SpinConf::Ins().LevelsPerSpin) {
        pref.LevelCount = 0;  // the whole count, also what exceeds one spin's worth
    } else if (pref.FreeSpinCount > 0) {
        --pref.FreeSpinCount;
    }
}

}  // namespace HomeFeatures::LuckySpin
