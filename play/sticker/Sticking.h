#pragma once

#include "core/PooledComponent.h"
#include "platform/tween.h"
#include "play/fold/MeshFold.h"

// The stick effect: it stands in for a sprite with a folded copy of it, and flattens the fold.
class Sticking final : public PooledComponent<Sticking> {
public:
    // Set by the scene builder.
    Ease ease = Ease::OutQuad;
    Utilities::MeshFold* meshFold = nullptr;  // on a child object
    MeshRenderer* meshRenderer = nullptr;

    void Init();
    void SetSortingOrder(int sortingOrder);
    // The points run from -1 to 1 across the sprite. Does nothing while a fold runs; goes back to the pool at the end.
    void Stick(SpriteRenderer& spriteRenderer, Vector3 dragPoint, Vector3 pinPoint, float timeRunning,
               Action onComplete);
    // Back to the pool. A running fold gives its sprite back and ends without its callback.
    void Destroy();

protected:
    // Late, so that the mesh is drawn with the drag point of this frame's tween step.
    void LateUpdate() override;

private:
    void ShowFold(bool isShown);
    void Stop();

    bool isRunning = false;
    Ref<SceneObject> spriteObject;
};
