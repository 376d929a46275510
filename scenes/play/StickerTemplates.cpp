/*
 * Provides the prefabs for a sticker and the effects it uses, together with builders for the paper
 * fold and the hint outline. A sticker is created with only its sorting group and sprite; the star
 * burst, the sticking effect and the animation come from templates it carries. BuildMeshFold
 * serves the sticking effect here and is also open to other callers.
 */
#include "scenes/play/StickerTemplates.h"

#include "play/sticker/Star.h"
#include "play/sticker/Sticker.h"
#include "play/sticker/StickerAnim.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/sticker/Sticking.h"
#include "scenes/AddChild.h"
#include "scenes/kit/ParticleLooks.h"
#include "scenes/kit/Style.h"

namespace {

// Thin enough for the outline to show through, which sets the flap off from a pale wall.
constexpr Color PaperBack = Style::White.WithAlpha(0.74f);

// Within a sticker's sorting group, above its sprite.
constexpr int AnimationOrder = 1;
// Above the animation as well, so an animated sticker does not cover the hint outline.
constexpr int HighlightOrder = 2;

Sticking& BuildSticking(Transform* parent) {
    auto& sticking = SceneObject::Create("Sticking", parent).AddComponent<Sticking>();
    sticking.meshFold = &BuildMeshFold(sticking.GetTransform());
    // Copied from the fold, so BuildMeshFold has to run first, as it creates the renderer.
    sticking.meshRenderer = sticking.meshFold->meshRenderer;
    return sticking;
}

StickerAnim& BuildStickerAnim(Transform* parent) {
    auto& anim = SceneObject::Create("StickerAnim", parent).AddComponent<StickerAnim>();
    anim.animationPlayer = &anim.Object().AddComponent<SkeletalAnimation>();
    anim.animationPlayer->SetSortingOrder(AnimationOrder);
    return anim;
}

Star& BuildStar(Transform* parent) {
    auto& star = SceneObject::Create("Star", parent).AddComponent<Star>();
    star.ps = &star.Object().AddComponent<ParticleSystem>();
    star.ps->SetSortingOrder(Style::SortingOrder::BoardEffects);
    star.ps->Settings() = ParticleLooks::StarBurst(ParticleLooks::InWorld);
    return star;
}

}  // namespace

Prefab<Sticker> StickerTemplate() {
    // Made once, so that all stickers share the three pools.
    const Prefab<Star> star = StarTemplate();
    const Prefab<Sticking> sticking("Sticking", BuildSticking);
    const Prefab<StickerAnim> anim("StickerAnim", BuildStickerAnim);
    // Captures the three prefabs by value, because the locals are gone by the time a sticker is
    // made. Creating them inside this function would give each sticker pools of its own.
    return {"Sticker", [=](Transform* parent) -> Sticker& {
                auto& sticker = SceneObject::Create("Sticker", parent).AddComponent<Sticker>();
                sticker.sortingGroup = &sticker.Object().AddComponent<SortingGroup>();
                sticker.spriteRenderer = &sticker.Object().AddComponent<SpriteRenderer>();
                sticker.starTemplate = star;
                sticker.stickingTemplate = sticking;
                sticker.stickerAnimTemplate = anim;
                return sticker;
            }};
}

// Makes a new prefab on each call, so a caller who wants to share its pool must keep the result
// and hand it on.
Prefab<Star> StarTemplate() { return {"Star", BuildStar}; }

Utilities::MeshFold& BuildMeshFold(Transform& parent) {
    auto& fold = AddChild<Utilities::MeshFold>(parent, "Fold");
    fold.meshRenderer = &fold.Object().AddComponent<MeshRenderer>();
    fold.meshRenderer->GetMaterial()->SetColor(MaterialProperty::BackColor, PaperBack);
    // Both points are children of the fold, so their local positions are in its space and they
    // travel with it.
    fold.pinPointTransform = &SceneObject::Create("PinPoint", &fold.GetTransform()).GetTransform();
    fold.dragPointTransform = &SceneObject::Create("DragPoint", &fold.GetTransform()).GetTransform();
    return fold;
}

// The mask is on the root and the outline on a child, so moving the root keeps the two aligned. No
// scope is opened here; BuildRoom calls this while its own is open.
StickerHighlighter& BuildStickerHighlighter(Transform& parent) {
    auto& highlighter = AddChild<StickerHighlighter>(parent, "StickerHighlighter");
    highlighter.mask = &highlighter.Object().AddComponent<SpriteMask>();
    auto& outline = AddChild<SpriteRenderer>(highlighter, "Outline");
    outline.SetColor(Style::Hint);
    outline.SetSortingOrder(HighlightOrder);
    // The outline is drawn only where the mask does not cover it, which leaves a rim around the
    // shape and keeps the sticker's face clear.
    outline.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    highlighter.outlineRenderer = &outline;
    BuildScope::StartInactive(highlighter.Object());
    return highlighter;
}
