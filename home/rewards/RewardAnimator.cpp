/*
 * Runs a reward show as a routine that waits on two members: isTriggered, set by a tap or after
 * the delay, and working, the number of visuals still to finish. Add fills parallel lists that
 * share one index and hooks each visual's completion to lower working. ShowRoutine then opens the
 * background, arranges the visuals, waits for the trigger, plays them all and waits for zero. Init
 * must come before Add and Play, since it empties the lists and creates the waits.
 */
#include "home/rewards/RewardAnimator.h"

#include <algorithm>

#include "core/DeferredCallExtensions.h"
#include "core/WaitFor.h"
#include "platform/log.h"

namespace Dravik::Toolkit {

void RewardAnimator::Init() {
    // The visuals of a show that never flew would otherwise stay on screen.
    if (!isTriggered) {
        for (RewardAnimation* visual : activeAnimations) visual->Object().SetActive(false);
    }
    isTriggered = false;
    working = 0;
    activeTransforms.clear();
    activeAnimations.clear();
    receiveActions.clear();
    amounts.clear();
    // The waits read the members through this, so one of each serves every show.
    if (!waitUntilTriggered) waitUntilTriggered = std::make_unique<WaitUntil>([this] { return isTriggered; });
    if (!waitUntilComplete) waitUntilComplete = std::make_unique<WaitUntil>([this] { return working == 0; });
    StopRoutine(autoTriggerRoutine);
    autoTriggerRoutine = {};
}

void RewardAnimator::Add(int typeId, int amount, Action onReceiveReward) {
    if (typeId < 0) return;
    RewardAnimation* visual = Visual(typeId);
    if (!visual) {
        Log::Warning("The reward show has no visual for reward type " + std::to_string(typeId) + "; it is left out");
        return;
    }
    // A second reward of a kind joins the first: one visual shows the sum, and both arrival actions run.
    const auto at = std::ranges::find(activeAnimations, visual);
    const auto index = static_cast<size_t>(at - activeAnimations.begin());
    if (at == activeAnimations.end()) {
        // Counts visuals, not rewards: two Adds of type 0 leave it at 1, because their one visual
        // completes once.
        ++working;
        activeAnimations.push_back(visual);
        activeTransforms.push_back(&visual->MyRt());
        amounts.push_back(amount);
        receiveActions.push_back(std::move(onReceiveReward));
    } else {
        amounts[index] += amount;
        // The earlier action moves into the new one, so a third Add wraps both again and the order
        // of adding is kept.
        receiveActions[index] = [first = std::move(receiveActions[index]), second = std::move(onReceiveReward)] {
            DeferredCallExtensions::TryInvoke(first);
            DeferredCallExtensions::TryInvoke(second);
        };
    }
    // Runs on a merge too: adding 50 and then 20 of one type rewrites the label with 70.
    visual->Init(amounts[index]);
    visual->OnReceiveReward(receiveActions[index]);
    visual->OnComplete([this, visual] {
        --working;
        visual->Object().SetActive(false);
    });
}

void RewardAnimator::Play() {
    // One show at a time: an earlier one that still waits would play these visuals a second time.
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(ShowRoutine());
}

void RewardAnimator::Trigger() {
    isTriggered = true;
    StopRoutine(autoTriggerRoutine);
    autoTriggerRoutine = {};
}

void RewardAnimator::AutoTrigger() {
    StopRoutine(autoTriggerRoutine);
    autoTriggerRoutine = StartRoutine(AutoTriggerRoutine());
}

void RewardAnimator::SetDestination(int typeId, Transform& destination) {
    if (RewardAnimation* visual = Visual(typeId)) visual->SetDestination(destination);
}

RewardAnimation* RewardAnimator::Visual(int typeId) const {
    // A type outside the list and an empty slot both give null, which the callers check.
    if (typeId < 0 || typeId >= static_cast<int>(rewardAnimations.size())) return nullptr;
    return rewardAnimations[typeId].Get();
}

Routine RewardAnimator::ShowRoutine() {
    if (activeAnimations.empty()) {
        // Leaves a frame in which OnComplete can still be set after Play.
        co_await NextFrame{};
        Finish();
        co_return;
    }
    backgroundAnimation->Object().SetActive(true);
    backgroundAnimation->Init();
    co_await NextFrame{};

    backgroundAnimation->Open();
    rewardArranger->Init(activeTransforms);
    co_await NextFrame{};

    rewardArranger->Play();
    co_await rewardArranger->WaitUntilComplete();

    if (isAutoTrigger) AutoTrigger();
    // A tap during the arrangement is remembered in the flag, so no second tap is needed here.
    co_await *waitUntilTriggered;

    backgroundAnimation->Close();
    for (RewardAnimation* visual : activeAnimations) visual->Play();
    co_await WaitUntilComplete();

    backgroundAnimation->Object().SetActive(false);
    Finish();
}

Routine RewardAnimator::AutoTriggerRoutine() {
    co_await WaitFor::Seconds(autoTriggerDelay);
    Trigger();
}

void RewardAnimator::Finish() {
    // Taken first, so that a show started by the action keeps its own.
    const Action action = std::move(onComplete);
    onComplete = nullptr;
    DeferredCallExtensions::TryInvoke(action);
}

}  // namespace Dravik::Toolkit
