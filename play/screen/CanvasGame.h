#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingletonCanvas.h"
#include "platform/tween.h"
#include "shell/animator/UIAnimator.h"

class ButtonHint;
class Progress;
class Tweezers;

// The in-game screen: the controls over the board, the photo of the finished room, and the way home.
class CanvasGame final : public SingletonCanvas<CanvasGame> {
public:
    // Set by the scene builder.
    Dravik::Toolkit::UIAnimator* showAnimator = nullptr;
    Dravik::Toolkit::UIAnimator* hideAnimator = nullptr;
    Dravik::Toolkit::UIAnimator* showCapture = nullptr;
    Dravik::Toolkit::UIAnimator* hideCapture = nullptr;
    Label* levelText = nullptr;  // its text is the format of the level number
    Progress* progress = nullptr;
    Tweezers* tweezers = nullptr;
    ButtonHint* buttonHint = nullptr;
    SceneObject* gameplayObj = nullptr;
    SceneObject* reviewObj = nullptr;
    std::vector<SceneObject*> firstLevelDisableObjects;
    std::vector<CanvasGroup*> cheatHideUIGroups;
    CanvasGroup* canvasGroup = nullptr;  // or else the one on this object, which is added when missing
    Image* flashImage = nullptr;
    float flashDuration = 0;
    AnimationCurve flashEase;

    // The whole screen, at once. Its object stays active.
    void Show(bool isShow);
    bool IsActive() const { return canvasGroup->BlocksRaycasts(); }

    // Gets ready for a level, or for looking at a finished room.
    void Init();
    void Review();
    // Bring the play controls in and take them away.
    void Show();
    void Hide();
    // The end of play: the capture controls take the place of the play controls.
    void OnComplete();
    // Covers the screen, ends the level and goes home.
    void BackHome();

    void OnClickHome();
    void OnClickSettings();
    // Takes the photo, flashes, and opens the win popup.
    void OnClickCapture();
    // The cheat that flips each of `cheatHideUIGroups` between shown and hidden.
    void CheatHideUI();

    // The player has pressed home in this level.
    bool IsBackingHome() const { return isBackingHome; }

protected:
    void Awake() override;

private:
    void ShowControls(bool isReview);
    void Flash();

    std::optional<std::string> levelFormat;
    bool isBackingHome = false;
};
