/*
 * Swaps a sprite for a folded mesh and flattens it by a tween, while LateUpdate refreshes the
 * mesh. Init comes before each Stick. A run ends by itself, with callback and recycling, or
 * through Destroy, which kills the tween and so skips the callback.
 */
#include "play/sticker/Sticking.h"

#include "core/DeferredCallExtensions.h"

void Sticking::Init() {
    meshFold->Init();
    meshFold->Object().SetActive(false);
    // A fold that builds no mesh would otherwise show the last one of this pooled copy.
    if (meshRenderer) meshRenderer->SetMesh({});
}

void Sticking::SetSortingOrder(int sortingOrder) {
    if (meshRenderer) meshRenderer->SetSortingOrder(sortingOrder);
}

void Sticking::Stick(SpriteRenderer& spriteRenderer, Vector3 dragPoint, Vector3 pinPoint, float timeRunning,
                     Action onComplete) {
    if (isRunning) return;
    isRunning = true;
    spriteObject = &spriteRenderer.Object();
    meshFold->UpdateSprite(spriteRenderer, dragPoint, pinPoint);
    // Until the next frame the sprite stays visible and the fold inactive, as Init left it.
    DeferredCallExtensions::InvokeNextFrame(this, [this] { ShowFold(true); });

    meshFold->Flatten(dragPoint, pinPoint, timeRunning, ease).OnComplete([this, onComplete] {
        // The sprite is back before the callback runs, and the copy is recycled only after it, so
        // the pool cannot reuse it in between.
        Stop();
        if (onComplete) onComplete();
        Recycle();
    });
}

void Sticking::Destroy() {
    Tweens::Kill(*meshFold->dragPointTransform);
    if (isRunning) Stop();
    Recycle();
}

void Sticking::LateUpdate() {
    if (isRunning) meshFold->OnUpdate();
}

void Sticking::ShowFold(bool isShown) {
    meshFold->Object().SetActive(isShown);
    // The sprite's object may be gone by the time the fold ends.
    if (spriteObject) spriteObject->SetActive(!isShown);
}

void Sticking::Stop() {
    isRunning = false;
    ShowFold(false);
}
