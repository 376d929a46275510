/*
 * Layers the home backdrop: a gradient, four drifting clouds and a tiled, translucent star layer
 * over them. The village is a separate image, which the caller places itself.
 */
#include "scenes/home/HomeScenery.h"

#include "home/effects/Floating.h"
#include "scenes/kit.h"

namespace {

constexpr Art Village{"village"};
constexpr Art StarSky{"map/star_sky"};
constexpr Color Zenith = Color::Hex(0x8FD3F0);
constexpr Color Horizon = Color::Hex(0xFFF6E3);
// Height for a width of one, so a cloud 300 wide is 159 high.
constexpr Vector2 CloudShape{1.0f, 0.53f};
constexpr float StarsAlpha = 0.7f;

struct CloudPlace {
    Vector2 Anchor;
    float Width;
};
constexpr CloudPlace Clouds[] = {
    {{0.08f, 0.84f}, 300}, {{0.9f, 0.9f}, 240}, {{0.94f, 0.68f}, 340}, {{0.05f, 0.63f}, 220}};

}  // namespace

Image& AddHomeScenery(Component& parent) {
    Image& sky = Kit::AddBlocker(parent, "Background", Style::White);
    sky.Object().AddComponent<GradientEffect>().SetColors(Zenith, Horizon);
    for (const CloudPlace& place : Clouds) {
        // The anchor is a fraction of the sky, so the clouds keep their relative places on a
        // screen of another shape.
        Image& cloud = Kit::AddImage(sky, Arts::Cloud, Kit::At({}, CloudShape * place.Width, place.Anchor));
        auto& drift = cloud.Object().AddComponent<Floating>();
        drift.autoStart = true;
        drift.duration = 3.5f;
    }
    Image& stars = Kit::AddColor(sky, "StarSky", Style::White.WithAlpha(StarsAlpha));
    stars.SetSprite(Kit::SpriteOf(StarSky));
    stars.SetType(ImageType::Tiled);
    return sky;
}

Image& AddVillage(Component& parent, const Placement& placement) { return Kit::AddImage(parent, Village, placement); }
