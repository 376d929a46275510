/*
 * Creates the surfaces that the other builders stand on: canvases, groups, pictures, plain colours
 * and a few animated decorations. Pictures pass through one routine, which loads the sprite and
 * decides from the art's borders whether it is sliced or keeps its aspect. That decision reads the
 * object's height, so the rectangle has to be placed before the picture is shown. Pictures and
 * colours ignore presses unless a caller turns them on afterwards.
 */
#include "scenes/kit/Surfaces.h"

#include <algorithm>

#include "home/effects/GlowAnim.h"
#include "home/effects/StarsAnim.h"

namespace {

constexpr float PatternAlpha = 0.35f;
constexpr float PatternScale = 2.0f;
constexpr float GlowAlpha = 0.8f;

Canvas& AddCanvas(Transform* parent, std::string name, int sortingOrder, RenderMode mode) {
    auto& canvas = SceneObject::CreateUI(std::move(name), parent).AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    canvas.SetReferenceResolution(Style::ReferenceScreen);
    canvas.SetSortingLayer(SortingLayer::UI);
    canvas.SetSortingOrder(sortingOrder);
    // Builders of its children can then read their sizes.
    canvas.FitToScreen();
    return canvas;
}

// Corners shrink on a surface too low for them, and the ends of a strip follow its height.
float SliceScale(const Art& art, const Image& image) {
    const float height = image.GetRectTransform().Size().y;
    // Without a height the scale would be zero or less, and without a sprite there is nothing to
    // measure, so both cases keep the natural scale.
    if (height <= 0 || !image.GetSprite()) return 1;
    const float scale = height / image.GetSprite()->Size().y;
    const bool isStrip = art.bottom == 0 && art.top == 0;
    // With a sprite 100 high, a surface of 50 gives 0.5 either way; a surface of 200 gives 2 for a
    // strip but stays at 1 for art with a top or bottom border.
    return isStrip ? scale : std::min(scale, 1.0f);
}

}  // namespace

namespace Kit {

Canvas& AddOverlayCanvas(Transform* parent, std::string name, int sortingOrder) {
    return AddCanvas(parent, std::move(name), sortingOrder, RenderMode::Overlay);
}

Canvas& AddCameraCanvas(Transform* parent, std::string name, int sortingOrder, Camera* camera) {
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder, RenderMode::Camera);
    canvas.SetWorldCamera(camera);
    return canvas;
}

// Replaces the screen-fitted size and the UI sorting layer that AddCanvas has set, so these calls
// must follow it. At a scale of 0.01, 100 canvas units make one world unit.
Canvas& AddWorldCanvas(Transform* parent, std::string name, int sortingOrder, Vector2 size) {
    constexpr float WorldUnitsPerCanvasUnit = 0.01f;
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder, RenderMode::World);
    canvas.SetSortingLayer(SortingLayer::Default);
    canvas.GetRectTransform().SetSize(size);
    canvas.GetTransform().SetLocalScale(Vector3::Uniform(WorldUnitsPerCanvasUnit));
    return canvas;
}

CanvasGroup& AddGroup(Component& parent, std::string name, const Placement& placement) {
    return AddRect(parent, std::move(name), placement).Object().AddComponent<CanvasGroup>();
}

SpritePtr SpriteOf(const Art& art) {
    // The border goes in as left, bottom, right, top, the same order as the insets of Stretch.
    return Sprite::Load(std::string("ui/") + art.name + ".svg", {.Border = {art.left, art.bottom, art.right, art.top}});
}

Image& AddImage(Component& parent, const Art& art, const Placement& placement, Color tint) {
    return ShowArt(AddRect(parent, art.name, placement), art, tint);
}

// Puts the picture on the owner's own object instead of a child, which is how a button's face or a
// popup's panel is made.
Image& ShowArt(Component& owner, const Art& art, Color tint) {
    auto& image = owner.Object().AddComponent<Image>();
    image.SetSprite(SpriteOf(art));
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    if (art.left > 0) {
        image.SetType(ImageType::Sliced);
        // Needs the sprite set above and the height of the moment; the scale is not worked out
        // again if the surface is resized later.
        image.SetUnitsPerPixel(SliceScale(art, image));
    } else {
        image.SetPreserveAspect(true);
    }
    return image;
}

Image& AddColor(Component& parent, std::string name, Color color, const Placement& placement) {
    auto& image = AddRect(parent, std::move(name), placement).Object().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Image& AddBlocker(Component& parent, std::string name, Color color, const Placement& placement) {
    Image& image = AddColor(parent, std::move(name), color, placement);
    // Catches presses that would otherwise reach what lies beneath, even where the colour is
    // see-through.
    image.SetRaycastTarget(true);
    return image;
}

Image& AddWallpaper(Component& parent, Color top, Color bottom) {
    Image& wall = AddColor(parent, "Wallpaper", Style::White);
    wall.Object().AddComponent<GradientEffect>().SetColors(top, bottom);
    Image& pattern = AddImage(wall, Arts::Pattern, Stretch(), Style::White.WithAlpha(PatternAlpha));
    // ShowArt has already chosen a type and perhaps a scale for this picture, so tiling has to be
    // set after it.
    pattern.SetType(ImageType::Tiled);
    pattern.SetUnitsPerPixel(PatternScale);
    return wall;
}

RectTransform& AddShine(Component& parent, const Placement& placement, Color color) {
    const BuildScope scope;
    RectTransform& shine = AddRect(parent, "Shine", placement);
    // The animation sits on the rays alone, so the glow added below neither turns nor pulses with
    // them.
    auto& rays = AddImage(shine, Arts::Rays, Stretch(), color).Object().AddComponent<GlowAnim>();
    rays.rotationDuration = {18.0f, 22.0f};
    rays.fadeAndScaleDuration = {1.2f, 1.6f};
    rays.fadeValue = {0.7f, 1.0f};
    rays.scaleValue = {0.94f, 1.0f};
    // The glow takes the colour's hue but an alpha of its own, 0.8.
    AddImage(shine, Arts::Glow, Stretch(), color.WithAlpha(GlowAlpha));
    return shine;
}

StarsAnim& AddTwinklingStars(Component& parent, std::initializer_list<std::pair<Vector2, float>> stars, float rise) {
    const BuildScope scope;
    auto& group = AddRect(parent, "Stars", Stretch()).Object().AddComponent<StarsAnim>();
    for (const auto& [place, size] : stars) {
        Image& star = AddImage(group, Arts::Star, At(place, size));
        auto& twinkle = star.Object().AddComponent<StarAnim>();
        twinkle.durationRange = {0.8f, 1.3f};
        // The range is absolute within the group, so it starts from the star's own place: at y 40
        // with a rise of 12 the star moves between 40 and 52.
        twinkle.posYValue = {place.y, place.y + rise};
        twinkle.scaleValue = {0.8f, 1.1f};
        twinkle.starRt = &star.GetRectTransform();
        // The group keeps pointers to its stars, which are its children, in the order in which the
        // caller listed them.
        group.stars.push_back(&twinkle);
    }
    return group;
}

}  // namespace Kit
