/*
 * Turns a sticker's art into an animation: a list of parts, a sprite for each, and one clip whose
 * tracks move them. The art is cut wherever the motion or its pivot changes, and each part takes
 * its motion from its first mark.
 */
#include "tools/rooms/output/AnimationFiles.h"

#include "tools/rooms/draw/Svg.h"
#include "tools/rooms/output/Layout.h"

namespace {

constexpr double ClipDuration = 4;

// A property's values, evenly spread over the clip.
struct Track {
    const char* Property;
    std::vector<double> Values;
};

// Each track ends in the pose it starts from, a spin by a full turn of 360 degrees, so the clip
// can repeat without a jump. Still gives no tracks, and its parts simply stay in place.
std::vector<Track> TracksOf(Motion motion) {
    switch (motion) {
        case Motion::Still: return {};
        case Motion::Sway: return {{"rotation", {0, 3, -3, 0}}};
        case Motion::Swing: return {{"rotation", {0, 9, -9, 9, -9, 0}}};
        case Motion::Spin: return {{"rotation", {0, -360}}};
        case Motion::Bob: return {{"y", {0, 0.07, 0, 0.07, 0}}};
        case Motion::Flicker:
            return {{"scaleY", {1, 1.1, 0.94, 1.06, 0.9, 1.12, 0.96, 1.05, 0.92, 1.08, 1}},
                    {"rotation", {0, 3, -2, 2, -3, 2, -2, 0}}};
        case Motion::Breathe: return {{"scaleY", {1, 1.05, 1, 1.05, 1}}};
    }
    return {};
}

Json KeysOf(const Track& track) {
    Json keys = Json::array();
    for (size_t i = 0; i < track.Values.size(); ++i) {
        // The times run from 0 to the clip's end: Sway's four values fall at 0, 1.333, 2.667 and
        // 4. A track needs at least two values, since the divisor is their count less one.
        keys.push_back(ToJson({ClipDuration * i / (track.Values.size() - 1), track.Values[i]}));
    }
    return keys;
}

// Neighbouring marks that move together make one part.
std::vector<Art> SplitIntoParts(const Art& art) {
    std::vector<Art> parts;
    const Mark* previous = nullptr;
    for (const Mark& mark : art.Marks()) {
        // Still marks have no use for a pivot, so theirs may differ within a part. Only neighbours
        // are joined, which keeps the order of painting.
        const bool continues =
            previous && previous->Moves == mark.Moves && (mark.Moves == Motion::Still || previous->Pivot == mark.Pivot);
        if (!continues) parts.emplace_back();
        parts.back() += Art(mark);
        previous = &mark;
    }
    return parts;
}

}  // namespace

bool IsAnimated(const Art& art) {
    return std::ranges::any_of(art.Marks(), [](const Mark& mark) { return mark.Moves != Motion::Still; });
}

Files AnimationFiles(const std::string& name, const Art& art) {
    Files files;
    Json parts = Json::array(), tracks = Json::array();
    for (const Art& part : SplitIntoParts(art)) {
        const std::string partName = name + "_" + std::to_string(parts.size());
        const Mark& lead = part.Marks().front();
        Bounds bounds = SpriteFrame(part);
        const Point pivot = lead.Moves == Motion::Still ? bounds.Centre() : lead.Pivot;
        // A pivot may lie outside the paint; taking it into the frame keeps the pivot's share of
        // width and height between 0 and 1.
        bounds.Include(pivot);
        const Bounds frame = PixelFrame(bounds);
        const Point inFrame = pivot - frame.Min;

        files[partName + ".svg"] = ToSvg(part, frame);
        parts.push_back({{"Name", partName},
                         {"Sprite", partName + ".svg"},
                         {"Parent", ""},
                         {"Position", InUnits(pivot - SpriteFrame(art).Centre())},
                         {"Pivot", ToJson({inFrame.X / frame.Width(), inFrame.Y / frame.Height()})}});
        for (const Track& track : TracksOf(lead.Moves)) {
            tracks.push_back({{"Part", partName}, {"Property", track.Property}, {"Keys", KeysOf(track)}});
        }
    }
    const Json clip{{"Name", "animation"}, {"Duration", ClipDuration}, {"Events", Json::array()}, {"Tracks", tracks}};
    files[name + ".json"] = ToText({{"Parts", parts}, {"Clips", Json::array({clip})}});
    return files;
}
