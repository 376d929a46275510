#include "tools/rooms/output/Shadows.h"

#include <algorithm>
#include <optional>

#include "tools/rooms/draw/Polygon.h"
#include "tools/rooms/output/Files.h"

namespace {

// A wall this light gets the room's usual silhouette; a darker ground, a darker one.
constexpr double UsualGroundLightness = 0.9;
constexpr double MaxShadowAlpha = 0.55;
// Paint thinner than this lets the ground below it show.
constexpr double OpaqueEnough = 0.5;

double Lightness(Colour colour) {
    return (0.2126 * colour.Channel(0) + 0.7152 * colour.Channel(1) + 0.0722 * colour.Channel(2)) / 255;
}

// The frontmost paint of the art at the point, in the art's own coordinates.
std::optional<Colour> PaintAt(const Art& art, Point point) {
    const std::vector<Mark>& marks = art.Marks();
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        const bool fills = mark->Kind == Mark::Style::Solid || mark->Kind == Mark::Style::Flat;
        if (!fills || !mark->Contour.IsClosed || mark->Paint.Alpha < OpaqueEnough) continue;
        if (Contains(mark->Contour.Flattened(), point)) return mark->Paint;
    }
    return std::nullopt;
}

// What the player sees at a point of the room while sticker `id` is still to be placed.
std::optional<Colour> GroundAt(const RoomPlan& plan, const std::vector<PlacedProp>& props, int id, Point point) {
    std::vector<const PlacedProp*> placed;
    for (const PlacedProp& prop : props) {
        if (prop.Stage < props[id].Stage) placed.push_back(&prop);
    }
    std::ranges::sort(placed, std::greater{}, &PlacedProp::DrawRank);
    for (const PlacedProp* prop : placed) {
        if (auto paint = PaintAt(prop->Source->Look, point - prop->Origin)) return paint;
    }
    return PaintAt(plan.Base, point);
}

}  // namespace

double ShadowAlphaOf(const RoomPlan& plan, const std::vector<PlacedProp>& props, int id) {
    const PlacedProp& prop = props[id];
    const Bounds frame = SpriteFrame(prop.Source->Look);
    const Point centre = prop.Origin + frame.Centre();
    const double dx = frame.Width() / 4, dy = frame.Height() / 4;
    double lightness = 0;
    int seen = 0;
    for (const Point offset : {Point{0, 0}, Point{-dx, 0}, Point{dx, 0}, Point{0, -dy}, Point{0, dy}}) {
        if (const auto paint = GroundAt(plan, props, id, centre + offset)) {
            lightness += Lightness(*paint);
            ++seen;
        }
    }
    if (seen == 0) return plan.ShadowAlpha;
    // Squared, since a dark ground also hides a silhouette by its own shading.
    const double darkness = UsualGroundLightness / (lightness / seen);
    const double alpha = plan.ShadowAlpha * darkness * darkness;
    return Rounded(std::clamp(alpha, plan.ShadowAlpha, std::max(plan.ShadowAlpha, MaxShadowAlpha)));
}
