#include "scenes/home/HomeScenery.h"

#include "home/effects/Floating.h"
#include "scenes/kit.h"

namespace {

constexpr Art Village{"village"};
// Wider than the reference screen, so that it also fills a tablet's.
constexpr Vector2 VillageSize{1600.0f, 1300.0f};
constexpr Color Zenith = Color::Hex(0x8FD3F0);
constexpr Color Horizon = Color::Hex(0xFFF6E3);
constexpr Vector2 CloudShape{1.0f, 0.53f};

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
        Image& cloud = Kit::AddImage(sky, Arts::Cloud, Kit::At({}, CloudShape * place.Width, place.Anchor));
        auto& drift = cloud.Object().AddComponent<Floating>();
        drift.autoStart = true;
        drift.duration = 3.5f;
    }
    Kit::AddImage(sky, Village, Kit::At({}, VillageSize, Anchor::Bottom).WithPivot(Anchor::Bottom));
    return sky;
}
