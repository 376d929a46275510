#pragma once

#include <vector>

#include "core/SingletonComponent.h"

class Canvas;
class Sticker;
class StickerOption;
class StickerScrollView;

// The tray at the bottom of the in-game screen: one list of stickers per stage, the current stage's in front.
class StickerMenu : public SingletonComponent<StickerMenu> {
public:
    // Set by the scene builder.
    Ref<Transform> parentInvisiableItem;
    Ref<Canvas> canvas;
    Prefab<StickerScrollView> scrollTemplate;
    Ref<RectTransform> arrowTransform;

    // Builds the lists for the room that has just been built.
    void Init();
    // Drops the stages and the options that the room's saved progress has used up.
    void CheckRoomState();
    // Hands the tray over to the next stage.
    void OnStageComplete();
    void ShowPremium();
    // The cheat that finishes a room: every list ends as after its last sticker.
    void CheatComplete();
    // The cheat that finishes a stage hands the tray over as its last sticker would.
    void CheatCompleteStage() { OnStageComplete(); }
    // Scrolls to the first option that carries the sticker and pulses it.
    void Hint(const Sticker* sticker);
    // The option of the current list that the sticker leads, or null.
    StickerOption* GetTutorialOption(const Sticker* sticker) const;

    // The lists of the stages not yet finished, the current one first.
    const std::vector<Ref<StickerScrollView>>& Scrolls() const { return scrolls; }
    // Where recycled options are parked.
    Transform& ParentInvisiableItem() const { return *parentInvisiableItem; }
    // The one hint arrow, which moves to the hinted option.
    RectTransform& ArrowTransform() const { return *arrowTransform; }
    // Screen pixels per canvas unit, as of the last Init.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }

private:
    // Throws when every stage is finished.
    StickerScrollView& CurrentList() const;
    void AdvanceToNextList(bool isAnimation);
    void DropUsedOptions(int stageIndex, const std::vector<int>& optionIds);

    std::vector<Ref<StickerScrollView>> scrolls;
    float scaleFactor = 1.0f;
};
