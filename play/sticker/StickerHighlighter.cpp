/*
 * Lends one shared outline to the hinted sticker and pulses it there. Init attaches it and sets
 * its sprites before StartHighlight runs; StopHighlight returns it to the parent saved in Awake,
 * so that it doesn't stay attached to a sticker that is recycled.
 */
#include "play/sticker/StickerHighlighter.h"

#include "core/utils/RendererExtensions.h"
#include "platform/tween.h"

void StickerHighlighter::Awake() {
    SingletonComponent::Awake();
    parent = GetTransform().Parent();
}

void StickerHighlighter::Init(SpritePtr stickerSprite, SpritePtr outlineSprite, Transform& stickerTransform) {
    currentSticker = &stickerTransform;
    mask->SetSprite(std::move(stickerSprite));
    outlineRenderer->SetSprite(std::move(outlineSprite));
    GetTransform().SetParent(&stickerTransform);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalScale(Vector3::One());
}

void StickerHighlighter::StartHighlight() {
    Object().SetActive(true);
    ClearOutline();
    // Loops without end, so only the kill in ClearOutline stops it. StartHighlight calls that
    // first, so a new hint starts from alpha 0 with a single tween.
    Tweens::Fade(*outlineRenderer, 1, duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void StickerHighlighter::StopHighlight(const Transform& stickerTransform) {
    if (currentSticker == &stickerTransform) StopHighlight();
}

void StickerHighlighter::StopHighlight() {
    ClearOutline();
    GetTransform().SetParent(parent.Get());
    Object().SetActive(false);
}

void StickerHighlighter::ClearOutline() {
    Tweens::Kill(*outlineRenderer);
    RendererExtensions::SetAlpha(*outlineRenderer, 0);
}
