#pragma once

#include "platform/render.h"
#include "platform/tween.h"
#include "play/fold/MeshFold.h"

// The fold of the level map's stickers. It folds a sprite off screen, where its own camera films it into a texture
// that the sticker shows meanwhile. One fold at a time.
class LTSticking final : public Component {
public:
    // Set by the scene builder.
    Ease ease = Ease::OutQuad;
    Utilities::MeshFold* meshFold = nullptr;  // on a child object
    SpriteRenderer* spriteRenderer = nullptr;
    Camera* cam = nullptr;  // or else the first one among its children

    const TexturePtr& RenderTexture() const { return cam->TargetTexture(); }

    // The fold, hidden.
    void Init();
    // Folds the sprite from its middle to the middle of its top edge.
    void Stick(SpritePtr sprite, float duration, Action onComplete);
    // The points run from -1 to 1 across the sprite. Does nothing, not even its callback, while a fold runs.
    void Stick(SpriteRenderer& renderer, Vector3 dragPoint, Vector3 pinPoint, float timeRunning, Action onComplete);
    bool IsRunning() const { return isRunning; }

protected:
    void OnValidate() override;
    // Late, so that the mesh follows this frame's tween step.
    void LateUpdate() override;

private:
    // Stretches the sprite over the camera's view: the texture shows it whole, at any proportions.
    void FitToView(SpriteRenderer& renderer) const;
    void ShowFold(SpriteRenderer& renderer, bool isShown);

    bool isRunning = false;
};
