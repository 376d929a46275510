/*
 * Assembles the scrolling level map and stores the pieces in the fields of LevelTree and
 * LTBackground, which run it afterwards. AddLevelMap makes a viewport with a column of content,
 * then a shockwave, a fold rig that stands outside the canvas as a root object, and a fog strip
 * for each end. Scrolling reaches LTBackground through the ScrollRect's value event. The rig draws
 * into a texture with its own camera. AddInterfaceAnimators comes later, as it needs the LevelTree
 * that AddLevelMap returns.
 */
#include "scenes/home/LevelMapBuilder.h"

#include "home/CanvasHome.h"
#include "home/effects/PlayParticles.h"
#include "home/map/LTBackground.h"
#include "home/map/LTSticking.h"
#include "home/map/LevelTree.h"
#include "play/fold/MeshFold.h"
#include "scenes/AddChild.h"
#include "scenes/home/HomeScenery.h"
#include "scenes/home/MapStepTemplate.h"
#include "scenes/kit.h"
#include "scenes/play/StickerTemplates.h"
#include "services/ads/BannerSpace.h"
#include "shell/animator/AnimationSteps.h"

using namespace Dravik::Toolkit;

namespace {

// Seen only by the fold's own camera.
constexpr int FoldLayer = 8;
constexpr Vector3 FoldPlace{0, 40, 0};  // out of the way of the board
constexpr int FoldTexture = 512;
constexpr float SkyHeadroom = 520;  // above the highest step, so that it can be centred too
constexpr float GroundHeight = 1000;
constexpr Vector2 VillageSize{1230, 1000};
constexpr float FogHeight = 240;
constexpr Vector2 TopSlide{0, 480};
constexpr Vector2 BottomSlide{0, -720};
constexpr float HideSeconds = 0.4f;
constexpr float ShowSeconds = 0.5f;
constexpr float ShockwaveSize = 1200;

const std::vector<LTBackground::GradientColor> Bands = {
    {Color::Hex(0x8FD3F0), Color::Hex(0xFFF6E3)},  // morning
    {Color::Hex(0x7CC4F2), Color::Hex(0xD8F1D8)},  // noon
    {Color::Hex(0xF7A883), Color::Hex(0xFFE1A8)},  // sunset
    {Color::Hex(0x9D86D8), Color::Hex(0xF6B6C8)},  // dusk
    {Color::Hex(0x3C4A8C), Color::Hex(0x8F79C4)},  // night
};

// Visits the object and its descendants one by one, since setting an object's layer here touches
// that object alone. Children attached after this call are not visited, so it has to follow the
// last part of the rig.
void OnFoldLayer(SceneObject& object) {
    object.SetLayer(FoldLayer);
    for (Transform* child : object.GetTransform().Children()) OnFoldLayer(child->Object());
}

LTSticking& BuildSticking(Camera& mainCamera) {
    auto& sticking = SceneObject::Create("LTSticking").AddComponent<LTSticking>();
    sticking.GetTransform().SetPosition(FoldPlace);
    sticking.spriteRenderer = &AddChild<SpriteRenderer>(sticking, "Sprite");
    sticking.meshFold = &BuildMeshFold(sticking.GetTransform());
    sticking.cam = &AddChild<Camera>(sticking, "Camera");
    sticking.cam->GetTransform().SetLocalPosition({0, 0, -10});
    sticking.cam->SetOrthographicSize(1);
    // A clear background keeps the texture transparent around the fold, so that a picture under it
    // still shows.
    sticking.cam->SetBackgroundColor(Color::Clear());
    // One shifted by 8 is 0x100, a mask with a single bit, so this camera draws that layer and
    // nothing else.
    sticking.cam->SetCullingMask(1u << FoldLayer);
    sticking.cam->SetTargetTexture(Texture::CreateRenderTarget(FoldTexture, FoldTexture));
    OnFoldLayer(sticking.Object());
    // Takes bit 8 out and keeps the others: 0xFFFFFFFF would become 0xFFFFFEFF.
    mainCamera.SetCullingMask(mainCamera.CullingMask() & ~(1u << FoldLayer));
    BuildScope::StartInactive(sticking.Object());
    return sticking;
}

RectTransform& AddContent(LevelTree& map, ScrollRect& scroll) {
    RectTransform& viewport = Kit::AddRect(map, "Viewport");
    // The map's scroll ends above the banner, so that its lowest rooms can be seen.
    viewport.Object().AddComponent<BannerSpace>();
    RectTransform& content = Kit::AddRect(viewport, "Content");
    // Anchors and pivot sit on the viewport's lower edge, so the content keeps its foot in place
    // and grows upwards as steps are added.
    Placement{.AnchorMin = Anchor::BottomLeft, .AnchorMax = Anchor::BottomRight, .Pivot = Anchor::Bottom}.ApplyTo(
        content);
    map.verticalLayoutGroup = &content.Object().AddComponent<VerticalLayoutGroup>();
    map.verticalLayoutGroup->SetChildAlignment(Alignment::UpperCenter);
    // The height follows the layout group's children, and the two spacers below account for 520 +
    // 1000 = 1520 of it.
    content.Object().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    scroll.content = &content;
    scroll.viewport = &viewport;
    scroll.horizontal = false;

    // A vertical layout stacks from the top, so the first child is the highest: BotSpace is the
    // sky over the steps and TopSpace the ground under them, and the steps belong between the two.
    map.botSpace = &Kit::AddRect(content, "BotSpace", Kit::At({}, {Style::ReferenceScreen.x, SkyHeadroom}));
    map.topSpace = &Kit::AddRect(content, "TopSpace", Kit::At({}, {Style::ReferenceScreen.x, GroundHeight}));
    AddVillage(*map.topSpace, Kit::At({}, VillageSize, Anchor::Bottom).WithPivot(Anchor::Bottom));
    return content;
}

void AddFog(LTBackground& background, Component& parent) {
    constexpr Art Fog{"map/fog"};
    background.botFogImage =
        &Kit::AddImage(parent, Fog, Kit::Row(0, FogHeight, Anchor::Bottom).WithPivot(Anchor::Bottom));
    background.botFogImage->SetPreserveAspect(false);
    background.topFogImage = &Kit::AddImage(parent, Fog, Kit::Row(0, FogHeight, Anchor::Top).WithPivot(Anchor::Top));
    background.topFogImage->SetPreserveAspect(false);
    background.topFogImage->GetTransform().SetLocalScale({1, -1, 1});
}

PlayParticles& AddShockwave(Component& parent) {
    RectTransform& holder = Kit::AddRect(parent, "Shockwave", Kit::At({}, 0.0f));
    auto& shockwave = holder.Object().AddComponent<PlayParticles>();
    UIParticleEffect& ring = Kit::AddParticles(holder, "Ring",
                                               {.Image = Kit::SpriteOf(Art{"map/shockwave"}),
                                                .Burst = 2,
                                                .Lifetime = {0.6f, 0.8f},
                                                .Size = {ShockwaveSize * 0.8f, ShockwaveSize},
                                                .Sizing = SizeOverLife::Grow,
                                                .FadeOut = 0.7f});
    ParticleSettings sparkles = ParticleLooks::StarBurst(ParticleLooks::OnCanvas);
    sparkles.Burst = 28;
    UIParticleEffect& burst = Kit::AddParticles(holder, "Sparkles", std::move(sparkles));
    shockwave.particles = {&ring, &burst};
    BuildScope::StartInactive(holder.Object());
    return shockwave;
}

UIAnimator& AddAnimator(LevelTree& map, std::string name, CanvasGroup& controls) {
    auto& animator = AddChild<UIAnimator>(map, std::move(name));
    animator.canvasGroup = &controls;
    return animator;
}

}  // namespace

LevelTree& AddLevelMap(CanvasHome& home, Image& sky, Camera& camera) {
    RectTransform& rect = Kit::AddRect(home, "LevelTree");
    rect.Object().AddComponent<Image>().SetColor(Style::Clear);  // takes the drags between the steps
    auto& map = rect.Object().AddComponent<LevelTree>();
    auto& scroll = rect.Object().AddComponent<ScrollRect>();
    map.scrollRect = &scroll;
    map.stepTemplate = MapStepTemplate();
    AddContent(map, scroll);
    map.shockwave = &AddShockwave(rect);
    map.sticking = &BuildSticking(camera);

    auto& background = rect.Object().AddComponent<LTBackground>();
    background.gradientBackground = sky.Object().GetComponent<GradientEffect>();
    // Relies on the stars being the last Image in the sky's hierarchy; another one added after
    // them would be picked instead.
    background.starSkyImage = sky.Object().GetComponentsInChildren<Image>().back();
    background.scrollRect = &scroll;
    background.gradientColors = Bands;
    // Comes after the content and the shockwave, so that the fog lies over both in sibling order.
    AddFog(background, rect);
    scroll.OnValueChanged().Bind({&background, &LTBackground::OnValueChanged});

    home.levelTree = &map;
    home.levelTreeTransform = &rect;
    return map;
}

// Builds two timelines on the same controls, with the second running the first one's values
// backwards: the top goes from 0 to 480 in 0.4 seconds and returns from 480 to 0 in 0.5. Both take
// position zero as the place of rest, so the two rects must rest there, or they would jump. InBack
// draws back a little before leaving and OutBack overshoots before it settles.
void AddInterfaceAnimators(LevelTree& map, CanvasGroup& controls, RectTransform& top, RectTransform& bottom) {
    UIAnimator& hide = AddAnimator(map, "HideUI", controls);
    hide.Add<MoveAnchorPosition>(top, Vector2{}, TopSlide, HideSeconds, Ease::InBack);
    hide.Add<MoveAnchorPosition>(bottom, Vector2{}, BottomSlide, HideSeconds, Ease::InBack);
    hide.Add<FadeCanvasGroup>(controls, 1.0f, 0.0f, HideSeconds);
    map.hideUIAnimator = &hide;

    UIAnimator& show = AddAnimator(map, "ShowUI", controls);
    show.Add<MoveAnchorPosition>(top, TopSlide, Vector2{}, ShowSeconds, Ease::OutBack).startsInPlace = true;
    show.Add<MoveAnchorPosition>(bottom, BottomSlide, Vector2{}, ShowSeconds, Ease::OutBack).startsInPlace = true;
    show.Add<FadeCanvasGroup>(controls, 0.0f, 1.0f, ShowSeconds).startsInPlace = true;
    map.showUIAnimator = &show;
}
