#pragma once

#include <memory>
#include <vector>

#include "home/rewards/BackgroundAnimation.h"
#include "home/rewards/RewardAnimation.h"
#include "home/rewards/RewardArranger.h"

namespace Dravik::Toolkit {

// The show of collected rewards: the screen dims, one visual per reward pops up with its amount, and on a tap (or by
// itself after a while) they all fly to their counters. Fill it with Init, Add and Play; OnComplete may come after.
class RewardAnimator final : public Component {
public:
    // Set by the scene builder.
    bool isAutoTrigger = false;
    float autoTriggerDelay = 2.0f;
    Ref<BackgroundAnimation> backgroundAnimation;
    std::unique_ptr<RewardArranger> rewardArranger;
    std::vector<Ref<RewardAnimation>> rewardAnimations;  // by reward type; an empty slot has no visual

    // Readies a new show; the completion action stays as it is.
    void Init();
    // Queues the visual of that slot. A negative type is ignored, and one without a visual is skipped with a warning.
    void Add(int typeId, int amount, Action onReceiveReward);
    // Starts the show in place of one still running. A show with nothing in it ends on the next frame.
    void Play();
    // Replaces the action run once at the end of the show.
    void OnComplete(Action action) { onComplete = std::move(action); }

    // The visuals fly as soon as they stand in place.
    void Trigger();
    // The tap on the show.
    void OnClick() { Trigger(); }
    // Triggers after the delay, unless it is triggered first.
    void AutoTrigger();
    void SetDestination(int typeId, Transform& destination);

    // True when every visual of the show has landed.
    const Wait& WaitUntilComplete() const { return *waitUntilComplete; }

private:
    RewardAnimation* Visual(int typeId) const;
    Routine ShowRoutine();
    Routine AutoTriggerRoutine();
    void Finish();

    bool isTriggered = false;
    int working = 0;
    RoutineHandle autoTriggerRoutine;
    RoutineHandle showRoutine;
    std::unique_ptr<WaitUntil> waitUntilTriggered;
    std::unique_ptr<WaitUntil> waitUntilComplete;
    std::vector<RectTransform*> activeTransforms;
    std::vector<RewardAnimation*> activeAnimations;
    std::vector<Action> receiveActions;  // those of the active visuals, in the same order
    std::vector<int> amounts;            // likewise
    Action onComplete;
};

}  // namespace Dravik::Toolkit
