#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "platform/tween.h"
#include "platform/ui.h"

class LTStep;
class LTSticking;
class PlayParticles;
namespace Dravik::Toolkit {
class UIAnimator;
}

// The level map of the home screen: a climb of steps around the player's level, rebuilt at each display. After a
// first clear it plays the sticking sequence: the cleared room folds on, the stairs up to the new level follow, and
// the new room colours up.
class LevelTree final : public SingletonComponent<LevelTree> {
public:
    static constexpr int LevelsBelow = 5;
    static constexpr int LevelsAbove = 9;

    // Set by the scene builder.
    float changeBgStep = 5;      // background band width, in steps
    float scrollUpDuration = 3;  // from the cleared room to the new one
    float showUIDelay = 0.75f;   // between the colour-up's end and the interface's return
    ScrollRect* scrollRect = nullptr;
    Prefab<LTStep> stepTemplate;
    RectTransform* topSpace = nullptr;  // stays the content's last child, and holds the star bursts
    RectTransform* botSpace = nullptr;  // stays the content's first child
    Dravik::Toolkit::UIAnimator* hideUIAnimator = nullptr;
    Dravik::Toolkit::UIAnimator* showUIAnimator = nullptr;
    PlayParticles* shockwave = nullptr;
    LTSticking* sticking = nullptr;
    VerticalLayoutGroup* verticalLayoutGroup = nullptr;

    // Builds the map for the player's level and starts the sequence when a first clear waits for it.
    void Init();
    // Centres a step.
    void ScrollTo(const LTStep& target, float duration);
    // Puts the midpoint of two steps a little below the middle of the view.
    void ScrollTo(const LTStep& a, const LTStep& b, float duration, Action onComplete);
    // Tells the background where the view is: 0 at the map's bottom, 1 at its top.
    void OnContentPositionChanged();
    void CheckShowPremiumNoti();
    void EnableScroll(bool enable);
    // One sticker of the sequence has folded on.
    void OnStuck();

    // The live steps, lowest level first.
    const std::vector<LTStep*>& Steps() const { return steps; }
    bool IsSticking() const { return isSticking; }
    // From the start of the sticking sequence until the home interface has come back.
    bool IsInSequence() const { return isInSequence; }
    // The band width in normalised scroll units.
    float ChangeBgStep() const { return changeBgStepNormalized; }
    RectTransform& TopSpace() const { return *topSpace; }
    LTSticking& Sticking() const { return *sticking; }

private:
    void BuildSteps(int levelIndex);
    void StartSticking();
    void EndSticking();
    void ShowUI();
    // The content's position that centres a point at that height of the content, kept within its travel.
    float ClampedPosition(float centre) const;
    float CentringPosition(const LTStep& step) const;
    void MoveContent(float position, float duration, Action onComplete);

    int stickCount = 0;
    std::vector<LTStep*> steps;
    bool isSticking = false;
    bool isInSequence = false;
    float changeBgStepNormalized = 0;
    Tween scrollTween;
};
