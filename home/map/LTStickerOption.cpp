/*
 * Moves a sticker's picture by physics while it drifts and by the pointer while it is held. Init
 * prepares it and must come before Spawn, which hands it to the wind. OnPointerDown makes the body
 * kinematic, and from then on the position is the touch point plus an offset. OnPointerUp either
 * glides the option to its sticker and calls Stick there, or gives it back to physics.
 */
#include "home/map/LTStickerOption.h"

#include "core/utils/RendererExtensions.h"
#include "home/map/LTSticker.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float SnapDuration = 0.5f;
constexpr float FallBackDuration = 0.5f;

float UIScale() {
    if (UIManager::Ins()) return UIManager::Ins()->UIScale();
    Log::Warning("LTStickerOption: no UIManager, so a picked-up option grows to scale 1");
    return 1;
}

}  // namespace

void LTStickerOption::Init(LTSticker& target) {
    sticker = &target;
    spriteRenderer->SetSprite(target.StickerSprite());
    outlineRenderer->SetSprite(target.OutlineSprite());
    if (!target.OutlineSprite()) Log::Warning("LTStickerOption: the sticker has no outline, so it cannot be picked up");
    polygonCollider->Paths = PhysicsShapes::Of(target.OutlineSprite());
    // A snap fades the outline out, so an option that is set up again needs it back.
    RendererExtensions::SetAlpha(*outlineRenderer, 1);
    // Cancels the interface scale: at 0.8 a picked-up option is held at 1.25.
    targetScale = 1 / UIScale();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    StopBody();
    _transform->SetLocalScale(Vector3());
}

void LTStickerOption::Spawn() {
    Tweens::Scale(*_transform, baseScale, spawnDuration);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    StopBody();
    rb->AddImpulse(windForce);
}

void LTStickerOption::OnPointerDown(const PointerEventData& event) {
    Tweens::Kill(*_transform);
    _transform->SetLocalScale(Vector3::Uniform(baseScale));
    touchPos = PointerInWorld(event);
    // Starting from the present distance keeps the option from jumping to the pointer. The tweens
    // below change the offset and not the position, so a drag during the lift adds to it instead
    // of fighting it.
    offset = _transform->Position() - touchPos;
    StopBody();
    rb->SetBodyType(RigidbodyType2D::Kinematic);

    sequence.Kill();
    sequence = Tweens::NewSequence()
                   .Join(Tweens::Rotate(*_transform, Vector3(), moveUpDuration))
                   .Join(Tweens::Float(this, offset.x, 0, moveUpDuration,
                                       [this](float x) {
                                           offset.x = x;
                                           PlaceAtTouch();
                                       }))
                   .Join(Tweens::Float(this, offset.y, touchDistance, moveUpDuration, [this](float y) {
                       offset.y = y;
                       PlaceAtTouch();
                   }));
    // Stays out of the sequence, so a release that snaps ends the lift but lets this change of
    // size finish.
    Tweens::Scale(*_transform, targetScale, moveUpDuration);
}

void LTStickerOption::OnDrag(const PointerEventData& event) {
    touchPos = PointerInWorld(event);
    PlaceAtTouch();
}

void LTStickerOption::OnPointerUp(const PointerEventData&) {
    // A lift still running would go on pulling the option to the touch point.
    sequence.Kill();
    Vector3 target = sticker ? sticker->GetTransform().Position() : Vector3();
    // The option is held at z = 0, so the sticker's depth must not count in the distance.
    target.z = 0;
    // Measured from the option, not from the pointer, which is touchDistance lower once the lift
    // is done.
    if (sticker && Vector3::Distance(_transform->Position(), target) <= snapThreshold) {
        Tweens::Fade(*outlineRenderer, 0, SnapDuration);
        Tweens::Rotate(*_transform, Vector3(), SnapDuration);
        Tweens::Move(*_transform, target, SnapDuration).OnComplete([this] {
            Object().SetActive(false);
            if (sticker) sticker->Stick();
        });
        return;
    }
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Tweens::Kill(*_transform);
    Tweens::Scale(*_transform, baseScale, FallBackDuration);
}

Vector3 LTStickerOption::PointerInWorld(const PointerEventData& event) {
    const Ref<Camera> camera = event.PressCamera ? event.PressCamera : Camera::Main();
    if (!camera) return {};
    Vector3 world = camera->ScreenToWorldPoint({event.Position.x, event.Position.y, 0});
    world.z = 0;
    return world;
}

void LTStickerOption::PlaceAtTouch() { _transform->SetPosition(touchPos + offset); }

void LTStickerOption::StopBody() {
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
}
