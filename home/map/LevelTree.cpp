/*
 * Builds a window of steps around the current level, scrolls the map and plays the sequence that
 * follows a cleared room. Init builds the steps and, when GamePref.IsLTSticking is set, starts the
 * sequence; each finished fold then calls OnStuck, which picks the next move from stickCount.
 * `steps` runs from the lowest level up, with the current level at min(LevelIndex, LevelsBelow).
 * EndSticking clears isSticking and gives scrolling back, while isInSequence lasts until the
 * interface has finished returning.
 */
#include "home/map/LevelTree.h"

#include <algorithm>

#include "core/DeferredCallExtensions.h"
#include "home/effects/PlayParticles.h"
#include "home/map/LTStep.h"
#include "home/map/LTSticker.h"
#include "home/map/LTSticking.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "play/level/LevelManager.h"
#include "shell/Bootstrapper.h"
#include "shell/GamePref.h"
#include "shell/animator/UIAnimator.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/content/Assets.h"

namespace {

constexpr float FirstStickDelay = 0.5f;
constexpr float PairDrop = 250;         // how far below the view's middle the midpoint of two steps ends
constexpr float DeepMapSpacing = -340;  // hides the ground once the first levels are out of the map
constexpr int StairCount = 3;

RectTransform& ViewOf(const ScrollRect& scroll) {
    return scroll.viewport ? *scroll.viewport : *scroll.GetTransform().AsRect();
}

}  // namespace

void LevelTree::Init() {
    // An earlier sequence may still be under way, and its scroll and count must not carry over
    // into the rebuilt map.
    StopAllRoutines();
    isInSequence = false;
    scrollTween.Kill();
    stickCount = 0;
    GamePref& pref = GamePref::Ins();
    const int level = pref.LevelIndex;
    if (pref.IsLTSticking && level == 0) {
        Log::Warning("A cleared room waits for the level map, but no level has been cleared: nothing to stick on");
        pref.IsLTSticking = false;
    }
    BuildSteps(level);

    // While a cleared room waits, the view starts on that room, one below the current level.
    const int focus = std::min(level, LevelsBelow) - (pref.IsLTSticking ? 1 : 0);
    DeferredCallExtensions::InvokeNextFrame(this, [this, focus] { ScrollTo(*steps[static_cast<size_t>(focus)], 0); });
    if (pref.IsLTSticking) {
        StartSticking();
    } else {
        CheckShowPremiumNoti();
    }

    isSticking = pref.IsLTSticking;
    // Turns a width in steps into a share of the map: 5 with 20 steps is 0.25.
    changeBgStepNormalized = changeBgStep / static_cast<float>(steps.size());
    verticalLayoutGroup->SetPadding({.Bottom = level > LevelsBelow ? DeepMapSpacing : 0.0f});
}

void LevelTree::BuildSteps(int level) {
    for (LTStep* step : steps) step->Recycle();
    steps.clear();

    RectTransform& content = *scrollRect->content;
    botSpace->SetAsFirstSibling();
    topSpace->SetAsFirstSibling();
    const int place = topSpace->SiblingIndex();
    // If LevelsBelow were 3, level 10 would start the window at 7 and sit at steps[3], and level 2
    // would start it at 0 and sit at steps[2].
    for (int i = std::max(0, level - LevelsBelow); i <= level + LevelsAbove; ++i) {
        LTStep& step = LTStep::GetInstance(stepTemplate, &content, true);
        step.Init(Assets::Ins()->GetLevelData(LevelManager::Ins()->WrapLevelIndex(i)), i);
        // Each step goes in right after topSpace and pushes the earlier ones back, so the highest
        // level comes first among the siblings while `steps` stays in ascending order.
        step.GetTransform().SetSiblingIndex(place + 1);
        steps.push_back(&step);
    }
    botSpace->SetAsFirstSibling();
    topSpace->SetAsLastSibling();
    for (LTStep* step : steps) step->UpdateState();
}

void LevelTree::StartSticking() {
    const size_t idx = static_cast<size_t>(std::min(GamePref::Ins().LevelIndex, LevelsBelow));
    isInSequence = true;
    EnableScroll(false);
    // The room just cleared is one below the current level. Init has ruled out level 0, so idx is
    // at least 1 here.
    LTSticker& room = steps[idx - 1]->RoomSticker();
    room.Shadow();
    for (LTSticker* stair : steps[idx]->StairStickers()) stair->Shadow();
    hideUIAnimator->InitAndPlay();
    const Ref<LTSticker> first = &room;
    DeferredCallExtensions::Invoke(this, FirstStickDelay, [first] {
        if (first) first->Stick();
    });
}

void LevelTree::OnStuck() {
    VibrationManager::Ins().Vibrate(HapticType::MediumImpact);
    GamePref& pref = GamePref::Ins();
    const size_t idx = static_cast<size_t>(std::min(pref.LevelIndex, LevelsBelow));
    if (!isSticking || idx == 0) {
        Log::Warning("A map sticker folded on outside the sticking sequence");
        return;
    }
    const auto& stairs = steps[idx]->StairStickers();
    // Counts the folds already done: at 0 the room is on and the first stair starts, at 1 and 2
    // the next stair starts, and at 3 the last stair is on and the new step takes its colour.
    const int k = stickCount++;
    if (k > StairCount) return;
    if (k < StairCount && static_cast<size_t>(k) >= stairs.size()) {
        Log::Error("The step has too few stairs for the sticking sequence");
        return;
    }

    if (k == 0) {
        // Cleared as soon as the room is on, so an Init during the stairs does not play the
        // sequence again.
        pref.IsLTSticking = false;
        ScrollTo(*steps[idx - 1], *steps[idx], scrollUpDuration, {});
        stairs[0]->Stick();
    } else if (k < StairCount) {
        stairs[static_cast<size_t>(k)]->Stick();
    } else if (pref.LevelIndex == Assets::Ins()->LevelCount()) {
        // Past the last room there is nothing new to celebrate: the interface comes back at once.
        EndSticking();
        ShowUI();
        steps[idx]->TweenColor({});
    } else {
        AudioManager::Ins()->PlaySound(SoundType::CollectLevel);
        shockwave->Object().SetActive(true);
        shockwave->GetTransform().SetPosition(steps[idx]->RoomTransform().Position());
        shockwave->Play();
        steps[idx]->TweenColor([self = Ref(this)] {
            if (!self) return;
            self->EndSticking();
            DeferredCallExtensions::Invoke(self.Get(), self->showUIDelay, [self] { self->ShowUI(); });
        });
    }
}

void LevelTree::EndSticking() {
    isSticking = false;
    EnableScroll(true);
}

void LevelTree::ShowUI() {
    showUIAnimator->Play([self = Ref(this)] {
        if (self) self->isInSequence = false;
    });
    Bootstrapper::Ins()->CheckSuggest();
    CheckShowPremiumNoti();
}

void LevelTree::CheckShowPremiumNoti() {
    for (LTStep* step : steps) step->CheckShowPremiumNoti();
}

void LevelTree::EnableScroll(bool enable) {
    scrollRect->StopMovement();
    scrollRect->SetEnabled(enable);
}

// Gives the content's y that brings the step to the middle of the view. With a view of 1000,
// content of 3000 and a step at y -1000, it is 500 - 2000 = -1500.
float LevelTree::CentringPosition(const LTStep& step) const {
    RectTransform& content = *scrollRect->content;
    // The heights and the step's place below are right only once the layout has taken in the new
    // steps.
    Layout::RebuildIfNeeded(content);
    const float viewHeight = ViewOf(*scrollRect).GetRect().height;
    const float contentHeight = content.GetRect().height;
    return viewHeight / 2 - (contentHeight + step.GetRectTransform().AnchoredPosition().y);
}

float LevelTree::ClampedPosition(float position) const {
    // The content moves between 0, the bottom of the map, and this value, its top: 1000 - 3000 =
    // -2000 in the example above.
    const float lowest = ViewOf(*scrollRect).GetRect().height - scrollRect->content->GetRect().height;
    // Content that fits its view does not scroll at all.
    if (lowest >= 0) return 0;
    return Mathf::Clamp(position, lowest, 0.0f);
}

void LevelTree::ScrollTo(const LTStep& target, float duration) {
    MoveContent(ClampedPosition(CentringPosition(target)), duration, {});
}

void LevelTree::ScrollTo(const LTStep& a, const LTStep& b, float duration, Action onComplete) {
    const float midpoint = (CentringPosition(a) + CentringPosition(b)) / 2 - PairDrop;
    MoveContent(ClampedPosition(midpoint), duration, std::move(onComplete));
}

void LevelTree::MoveContent(float position, float duration, Action onComplete) {
    RectTransform& content = *scrollRect->content;
    // An earlier tween or leftover scroll momentum would pull the content away from the new
    // position.
    scrollTween.Kill();
    scrollRect->StopMovement();
    if (Mathf::Approximately(duration, 0.0f)) {
        content.SetAnchoredPosition({content.AnchoredPosition().x, position});
        OnContentPositionChanged();
        return;
    }
    scrollTween = Tweens::AnchorPosY(content, position, duration).OnUpdate([self = Ref(this)] {
        if (self) self->OnContentPositionChanged();
    });
    if (onComplete) scrollTween.OnComplete(std::move(onComplete));
}

void LevelTree::OnContentPositionChanged() {
    const RectTransform& content = *scrollRect->content;
    const float travel = content.GetRect().height - ViewOf(*scrollRect).GetRect().height;
    // The position is negative and the height is not: -1500 with 2000 of travel gives 0.75.
    const float y = travel > 0 ? -content.AnchoredPosition().y / travel : 0.0f;
    scrollRect->OnValueChanged().Invoke({scrollRect->HorizontalNormalizedPosition(), y});
}
