/*
 * Builds the object tree that a level is shown in and fills in the Room's pointers. The room hangs
 * on a board, which can be moved and scaled, while the backdrop and the marker for the top of the
 * screen hang beside the board under the level and stay put. Stickers and decor are not created
 * here: the room only receives the templates to make them from. The backdrop has two forms, a
 * tinted gradient with a drifting pattern, and a fixed picture or animation on a canvas.
 */
#include "scenes/play/RoomBuilder.h"

#include "home/effects/PlayParticleSystemOnShow.h"
#include "home/effects/ScrollingSpriteRenderer.h"
#include "play/room/Background.h"
#include "play/room/Box2D.h"
#include "play/room/Env.h"
#include "play/room/Room.h"
#include "scenes/AddChild.h"
#include "scenes/kit/ParticleLooks.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/play/DecorTemplates.h"
#include "scenes/play/StickerTemplates.h"

namespace {

// The top edge of the camera's view during play.
constexpr Vector3 ScreenTopPosition{0, 8, 0};
// Wider than any screen, and as tall as the camera's views of play and of a review together.
constexpr Vector2 BackdropSize{60, 24};

// One above the gradient, so the pattern is drawn over it.
constexpr int PatternOrder = Style::SortingOrder::Background + 1;
constexpr float StarFxWarmUp = 1.2f;
// In tiles a second: a slow diagonal drift behind the room.
constexpr Vector2 PatternDrift{0.03f, 0.02f};
// Decor is scenery behind the room's base, which is drawn at 0.
constexpr int DecorOrder = -1;

Transform& AddAnchor(Component& parent, std::string name) {
    return SceneObject::Create(std::move(name), &parent.GetTransform()).GetTransform();
}

void AddGradientBackdrop(Background& background) {
    auto& gradient = AddChild<SpriteRenderer>(background, "Gradient");
    // One white pixel at one pixel per unit is a sprite of 1 by 1 world unit, so the scale below
    // is directly the backdrop's size, 60 by 24. White leaves any tint unchanged.
    gradient.SetSprite(Sprite::Create(Texture::FromPicture(Picture(1, 1, {255, 255, 255, 255})), {.PixelsPerUnit = 1}));
    gradient.GetTransform().SetLocalScale({BackdropSize, 1});
    gradient.SetSortingOrder(Style::SortingOrder::Background);
    background.bgRenderer = &gradient;

    auto& pattern = AddChild<SpriteRenderer>(background, "Pattern");
    pattern.SetDrawMode(SpriteDrawMode::Tiled);
    pattern.SetSortingOrder(PatternOrder);
    background.patternRenderer = &pattern;
    auto& drift = pattern.Object().AddComponent<ScrollingSpriteRenderer>();
    drift.spriteRenderer = &pattern;
    drift.isRandomDirection = true;
    drift.speed = PatternDrift;
}

// No camera is passed, so the canvas uses the main one.
void AddFixedBackdrop(Background& background) {
    Canvas& canvas = Kit::AddCameraCanvas(&background.GetTransform(), "Fixed", Style::SortingOrder::Background);
    background.fixedBgImage = &Kit::AddColor(canvas, "Picture", Style::White);
    // Starts disabled, or its plain white would hide the gradient.
    background.fixedBgImage->SetEnabled(false);
    background.bgAnimRect = &Kit::AddRect(canvas, "Animation");
    background.fixedBgAnimation = &background.bgAnimRect->Object().AddComponent<SkeletalGraphic>();
    // This graphic is not made by the Kit, so it is told here to ignore pointers, as Kit pictures
    // do.
    background.fixedBgAnimation->SetRaycastTarget(false);
}

ParticleSystem& AddStarFx(Transform& base) {
    auto& stars = AddChild<ParticleSystem>(base, "StarFx");
    stars.SetSortingOrder(Style::SortingOrder::BoardEffects);
    stars.Settings() = ParticleLooks::Twinkles(ParticleLooks::InWorld);
    // The finished room sparkles all over from the moment it is shown.
    stars.Settings().PlayOnEnable = false;
    auto& show = stars.Object().AddComponent<PlayParticleSystemOnShow>();
    show.ps = &stars;
    show.simulateTime = StarFxWarmUp;
    // Stays inactive until it is switched on through Room::starFx. The component above holds the
    // system and the 1.2 seconds of warm-up for that moment.
    stars.Object().SetActive(false);
    return stars;
}

// The plain decor piece: one sprite on the Env's own object, with no behaviour.
Env& BuildEnv(Transform* parent) {
    auto& env = SceneObject::Create("Env", parent).AddComponent<Env>();
    env.spriteRenderer = &env.Object().AddComponent<SpriteRenderer>();
    env.spriteRenderer->SetSortingOrder(DecorOrder);
    return env;
}

}  // namespace

// The level must be an existing transform; everything made here ends up beneath it.
Room& BuildRoom(Transform& level) {
    const BuildScope scope;
    Transform& board = AddAnchor(level, "Board");
    Room& room = AddChild<Room>(board, "Room");
    room.stickerTemplate = StickerTemplate();
    room.envTemplate = {"Env", BuildEnv};
    // Given the same order as plain decor, so clouds stay behind the room's base too.
    room.decorTemplates = DecorTemplates(DecorOrder);
    room.box = &AddChild<Box2D>(room, "Box");

    room.baseRenderer = &AddChild<SpriteRenderer>(room, "Base");
    room.baseTransform = &room.baseRenderer->GetTransform();
    // The animation and the stars are children of the base, so they follow it when it is moved or
    // scaled.
    room.baseAnimation = &AddChild<SkeletalAnimation>(*room.baseTransform, "BaseAnimation");
    room.starFx = &AddStarFx(*room.baseTransform);

    room.background = &AddChild<Background>(level, "Background");
    AddGradientBackdrop(*room.background);
    AddFixedBackdrop(*room.background);
    room.screenTop = &AddAnchor(level, "ScreenTop");
    // A local position under the level and not under the board, so pan and zoom do not shift it.
    room.screenTop->SetLocalPosition(ScreenTopPosition);

    BuildStickerHighlighter(level);
    return room;
}
