#pragma once

#include <any>

#include "platform/engine.h"

class CanvasGroup;
class Label;
class UIParticleEffect;

// The hint booster's button. It stays hidden until its one-time tutorial brings it in.
class ButtonHint final : public Component {
public:
    // Set by the scene builder.
    CanvasGroup* canvasGroup = nullptr;
    SceneObject* freeObj = nullptr;  // in place of both badges during the tutorial
    SceneObject* countObj = nullptr;
    Label* countText = nullptr;
    SceneObject* moreObj = nullptr;  // the badge for no hint left
    RectTransform* clickHandTransform = nullptr;
    UIParticleEffect* fx = nullptr;  // optional

    void Init();
    void UpdateCount();
    // Celebrates hints that a popup has granted.
    void PlayFx();
    void StartHintTutorial();
    // The button is dimmed and locked while a sticker is lifted.
    void OnStartDrag();
    void OnEndDrag();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeHintCount(const std::any&) { UpdateCount(); }
    void EndHintTutorial();
    void HideHand();

    bool isHintTutoring = false;
};
