#pragma once

#include "core/SingletonComponent.h"
#include "platform/ui.h"

class StickerOption;
class Sticker;

// The first level's teaching: a hand that drags a tray option onto its target until three stickers are stuck, then a
// marker on the next target until the player pans, zooms or places a sticker.
class Tutorial final : public SingletonComponent<Tutorial> {
public:
    // The hand's round: -1 idle, 0 pressing on the option, 1 on its way, 2 resting on the target, 3 pausing.
    enum State { Idle = -1, Pressing = 0, Moving = 1, Resting = 2, Pausing = 3 };

    // Set by the scene builder.
    int tutorialCount = 3;              // stuck stickers that end the drag tutorial
    int hintTutorialStickerIndex = 12;  // stuck stickers of one stage that start the hint tutorial
    float handSpeed = 0.5f;             // world units per second
    Ref<RectTransform> handTransform;
    Ref<CanvasGroup> handGroup;
    Ref<SceneObject> downObj;  // the hand pressed
    Ref<SceneObject> upObj;    // and released
    Ref<Image> circleImage;    // the press ripple
    Ref<RectTransform> circleTransform;
    Ref<RectTransform> zoomTransform;

    int HintTutorialStickerIndex() const { return hintTutorialStickerIndex; }
    bool IsDragTutoring() const { return isDragTutoring; }
    bool IsZoomTutoring() const { return isZoomTutoring; }
    int CurrentState() const { return state; }
    // Stickers stuck, counted from those already in the stage when the tutorial began.
    int Count() const { return count; }

    void StartDragTutorial();
    // A stick effect has begun.
    void NextDragTutorial();
    // For good: the player record no longer asks for it.
    void StopDragTutorial();
    // The marker on the next target.
    void StartZoomTutorial();
    void StopZoomTutorial();
    // The hand's released and pressed pictures; the press also sends a ripple out from the option.
    void Up();
    void Down();

protected:
    void Update() override;

private:
    // Picks the option that leads with the next sticker. Without one the hand stays hidden until the next stick.
    void ChooseOption();
    // One round, from the press on the option.
    void Demonstrate();
    void MoveHand();
    void Rest();
    void Pause();
    // Ends what the last round still had pending.
    void CancelRound();
    void HideHand();
    Vector3 OnCanvas(Vector3 position) const;
    Transform& Holder() const;
    // Where the finger rests on the option's target: just inside the silhouette's lower edge, so that the hand, which
    // hangs below its finger, leaves the silhouette in view.
    Vector3 TargetPoint() const;

    int state = Idle;
    int count = 0;
    float delay = 0;
    Ref<StickerOption> dragTutOption;
    bool isDragTutoring = false;
    bool isZoomTutoring = false;
};
