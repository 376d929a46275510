/*
 * Runs one fold at a time: the sprite is stretched over the camera's view, MeshFold takes its
 * shape from it, and the tween from Flatten together with OnUpdate moves the mesh. Init has to
 * come before a fold, as it prepares MeshFold. isRunning covers the time from the start of a fold
 * to the end of its tween.
 */
#include "home/map/LTSticking.h"

#include "core/DeferredCallExtensions.h"

void LTSticking::OnValidate() {
    if (!cam) cam = Object().GetComponentInChildren<Camera>();
}

void LTSticking::Init() {
    meshFold->Init();
    meshFold->Object().SetActive(false);
}

void LTSticking::Stick(SpritePtr sprite, float duration, Action onComplete) {
    if (isRunning) return;
    spriteRenderer->SetSprite(std::move(sprite));
    FitToView(*spriteRenderer);
    Stick(*spriteRenderer, {0, 0, 0}, {0, 1, 0}, duration, std::move(onComplete));
}

void LTSticking::Stick(SpriteRenderer& renderer, Vector3 dragPoint, Vector3 pinPoint, float timeRunning,
                       Action onComplete) {
    if (isRunning) return;
    isRunning = true;
    meshFold->UpdateSprite(renderer, dragPoint, pinPoint);
    const Ref<SpriteRenderer> folded = &renderer;
    DeferredCallExtensions::InvokeNextFrame(this, [this, folded] {
        if (folded) ShowFold(*folded, true);
    });
    meshFold->Flatten(dragPoint, pinPoint, timeRunning, ease).OnComplete([this, folded, onComplete] {
        // The flag is cleared and the object switched off before the callback, since the callback
        // may start the next fold. That fold would be refused with the flag still set, and hidden
        // if the object went off afterwards.
        isRunning = false;
        if (folded) ShowFold(*folded, false);
        Object().SetActive(false);
        DeferredCallExtensions::TryInvoke(onComplete);
    });
}

void LTSticking::LateUpdate() {
    if (isRunning) meshFold->OnUpdate();
}

void LTSticking::FitToView(SpriteRenderer& renderer) const {
    const SpritePtr& sprite = renderer.GetSprite();
    if (!sprite || !cam) return;
    // A sprite of 200 by 100 pixels at 100 per unit is 2 by 1 units. A camera of size 5 and aspect
    // 1 sees 10 by 10, so the scale becomes 5 by 10.
    const Vector2 units = sprite->TextureRect().Size() / sprite->PixelsPerUnit();
    const float height = 2 * cam->OrthographicSize();
    const Vector2 view{height * cam->Aspect(), height};
    if (units.x > 0 && units.y > 0) renderer.GetTransform().SetLocalScale({view.x / units.x, view.y / units.y, 1});
}

void LTSticking::ShowFold(SpriteRenderer& renderer, bool isShown) {
    meshFold->Object().SetActive(isShown);
    renderer.Object().SetActive(!isShown);
}
