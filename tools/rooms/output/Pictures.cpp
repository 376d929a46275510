/*
 * Paints a whole room as one picture 600 pixels wide. Picture lays out the plan and adds the props
 * to the base from far to near, while a callback decides how each prop looks.
 */
#include "tools/rooms/output/Pictures.h"

#include "tools/rooms/draw/Shading.h"
#include "tools/rooms/draw/Svg.h"
#include "tools/rooms/output/Layout.h"

namespace {

constexpr double PictureWidth = 600;

std::string Picture(const RoomPlan& plan, const std::function<Art(const PlacedProp&)>& lookOf) {
    std::vector<PlacedProp> props = LayOut(plan);
    // LayOut returns the props by Id; painting needs the farthest first, so that nearer ones cover
    // it.
    std::ranges::sort(props, {}, &PlacedProp::DrawRank);
    Art picture = plan.Base;
    for (const PlacedProp& prop : props) picture += lookOf(prop).At(prop.Origin.X, prop.Origin.Y);
    return ToSvg(picture, RoomFrame, PictureWidth / RoomFrame.Width());
}

}  // namespace

std::string FullPicture(const RoomPlan& plan) {
    return Picture(plan, [](const PlacedProp& prop) { return prop.Source->Look; });
}

std::string EmptyPicture(const RoomPlan& plan) {
    // Opaque, since translucent marks would darken where they overlap; the pale edge parts a shape from its neighbours.
    const Colour tone = plan.Behind.Bottom.Mixed(Ink, 0.4);
    return Picture(plan, [&](const PlacedProp& prop) -> Art {
        // The last stage is left blank: of three stages, only 0 and 1 show silhouettes.
        if (prop.Stage + 1 == plan.Stages.size()) return {};
        return {Silhouette(prop.Source->Look, tone.Light(0.7), 3), Silhouette(prop.Source->Look, tone, 0)};
    });
}
