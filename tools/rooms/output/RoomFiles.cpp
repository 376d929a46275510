/*
 * Builds a room's folder: room.json and the sprites it refers to by file name. LayOut gives each
 * prop its Id, place and depth, from which StickerJson works out how the sticker is drawn,
 * gripped, unfolded and tied to others. The names in the JSON and those under which the sprites
 * are stored are put together separately, so a change to one needs the same change to the other.
 * Places are computed in pixels and written in units of 100 pixels.
 */
#include "tools/rooms/output/RoomFiles.h"

#include "tools/rooms/draw/Shading.h"
#include "tools/rooms/draw/Svg.h"
#include "tools/rooms/output/AnimationFiles.h"
#include "tools/rooms/output/Layout.h"
#include "tools/rooms/output/Shadows.h"

namespace {

// Between the top bar and the tray standing on a banner, a little nearer the top bar, since the tray's tabs and the
// hint button rise over the room's foot.
constexpr Point PlayPosition{0, 40};
// A finished room is seen both from here and three units lower; either way it is whole on the screen.
constexpr Point CompletePosition{0, 120};
constexpr double CaptureMargin = 16;
constexpr double OutlineMargin = 10;

// The farthest sticker gets 10 and the next one 12; when the first is hinted it rises to 11, still
// below its neighbour.
constexpr int FirstSortingOrder = 10;
// A hinted sticker is raised by one, which must not tie it with the next.
constexpr int SortingStep = 2;
constexpr double PatternTile = 240;
constexpr double MotifSize = 80;
constexpr int BaseEnvType = 2;
constexpr Colour PureWhite{0xffffff};

// Written to room.json as a number, from 0 for Left to 7 for BottomLeft, so the order of the names
// is part of the file format.
enum StickDirection { Left, TopLeft, Top, TopRight, Right, BottomRight, Down, BottomLeft };

// Channels from 0 to 255 become shares from 0 to 1. Alpha is a share already and is written as it
// stands, which is why PatternTint rounds its own.
Json ColourJson(Colour colour) {
    const auto share = [&](int channel) { return Rounded(colour.Channel(channel) / 255.0); };
    return {share(0), share(1), share(2), colour.Alpha};
}

// White shows far more on a dark ground than on a pale one, so it is thinned to look equally soft on both.
Colour PatternTint(Colour ground) {
    // Green stands in for brightness, as the channel that weighs most to the eye. The alpha comes
    // to 0.44 on white, about 0.17 on mid grey and 0.08 on black.
    const double brightness = ground.Channel(1) / 255.0;
    return PureWhite.Faded(Rounded(0.08 + 0.36 * brightness * brightness));
}

std::string PatternSvg(const Art& motif) {
    const Bounds extent = motif.Extent();
    // Centred on the origin first, so that the stamp can be scaled and turned in place before it
    // is moved.
    const Art centred = motif.At(-extent.Centre().X, -extent.Centre().Y);
    const Art stamp = Silhouette(centred, PureWhite, -1).Scaled(MotifSize / std::max(extent.Width(), extent.Height()));
    const double quarter = PatternTile / 4;
    // The stamps sit at (60, 60) and (180, 180), leaning opposite ways. With a larger side of
    // about 80 a stamp reaches at most some 57 from its centre, so the tile's border cuts none.
    const Art tile{stamp.Turned(14).At(quarter, quarter), stamp.Turned(-14).At(3 * quarter, 3 * quarter)};
    return ToSvg(tile, {{0, 0}, {PatternTile, PatternTile}});
}

// Where the centre of an art's sprite is, from the centre of the base.
Point LocalPosition(const Art& art, Point origin) { return origin + SpriteFrame(art).Centre() - RoomFrame.Centre(); }

// The tweezers take a sticker by the painted edge nearest its lower right.
Point TweezersGrip(const Art& art) {
    const Bounds frame = SpriteFrame(art);
    // On the right edge, a quarter of the height below the centre.
    const Point aim{frame.Max.X, frame.Centre().Y - frame.Height() / 4};
    // The search starts from the corner far from the aim, which stays the answer only if no
    // contour point is nearer.
    Point grip = frame.Min;
    for (const Mark& mark : art.Marks()) {
        for (Point point : mark.Contour.Flattened()) {
            // A point has to be nearer by more than 0.01, so that of practically equal points the
            // first one wins, whatever the rounding.
            if ((point - aim).Length() < (grip - aim).Length() - 0.01) grip = point;
        }
    }
    // Measured from the sprite's centre and drawn 15% towards it, so the grip lies a little inside
    // the edge.
    return (grip - frame.Centre()) * 0.85;
}

// A sticker unfolds along its longer side, and a squarish one towards a corner.
StickDirection PinnedEdge(const Art& art, int id) {
    constexpr double Oblong = 1.4;
    constexpr StickDirection corners[] = {TopLeft, TopRight, BottomRight, BottomLeft};
    const Bounds frame = SpriteFrame(art);
    // A frame of 150 by 100 counts as oblong, one of 130 by 100 as squarish. The Id varies the
    // side among similar stickers: id 5 of a squarish kind gets corner 1, TopRight.
    if (frame.Width() > frame.Height() * Oblong) return id % 2 ? Left : Right;
    if (frame.Height() > frame.Width() * Oblong) return id % 2 ? Down : Top;
    return corners[id % 4];
}

std::vector<int> TwinsOf(const std::vector<PlacedProp>& props, int id) {
    std::vector<int> twins;
    for (int other = 0; other < std::ssize(props); ++other) {
        // A shared name is what makes twins. LayOut has already refused twins that differ in stage
        // or look, so they can stand in for each other.
        if (other != id && props[other].Source->Name == props[id].Source->Name) twins.push_back(other);
    }
    return twins;
}

Json StickerJson(const RoomPlan& plan, const std::vector<PlacedProp>& props, int id) {
    const PlacedProp& prop = props[id];
    const std::string& name = prop.Source->Name;
    const Art& look = prop.Source->Look;
    const bool isAnimated = IsAnimated(look);
    // A support from an earlier stage is in place by the time this stage is played, so only one
    // from the same stage has to be waited for.
    const bool waitsForSupport = prop.Support >= 0 && props[prop.Support].Stage == prop.Stage;
    Json sticker{{"StickerSprite", name + ".svg"},
                 {"SortingOrder", FirstSortingOrder + SortingStep * prop.DrawRank},
                 {"OutlineSprite", name + "_outline.svg"},
                 {"LocalPos", InUnits(LocalPosition(look, prop.Origin))},
                 {"TweezersPos", ToJson(TweezersGrip(look))},
                 {"StickDirection", PinnedEdge(look, id)},
                 {"IsEnableRenderer", !isAnimated},
                 {"AnimationDataAsset", name + ".json"},
                 {"IsShadow", true},
                 {"ShadowAlpha", ShadowAlphaOf(plan, props, id)},
                 {"SameStickerIndexes", TwinsOf(props, id)},
                 {"SameAnimIndexes", isAnimated ? TwinsOf(props, id) : std::vector<int>{}},
                 {"ParentStickerIndexes", waitsForSupport ? std::vector{prop.Support} : std::vector<int>{}}};
    // A still sticker has no animation file, since AddStickerFiles makes one only for moving art;
    // the name must not stay behind.
    if (!isAnimated) sticker.erase("AnimationDataAsset");
    return sticker;
}

Json StagesJson(const RoomPlan& plan) {
    const std::vector<PlacedProp> props = LayOut(plan);
    Json stages;
    for (int id = 0; id < std::ssize(props); ++id) {
        // Indexing creates missing stages as it goes, so each stage of the plan needs a prop to
        // get its entry. Pushing in order of Id keeps the stickers in the order that the twin and
        // parent indexes count in.
        stages[props[id].Stage]["Groups"][0]["Stickers"].push_back(StickerJson(plan, props, id));
    }
    return stages;
}

Json EnvJson(const DecorPiece& decor) {
    // A piece without a name has no sprite of its own, so its position is taken as given and not
    // shifted to a sprite's centre.
    const bool isPicture = !decor.Name.empty();
    Json position =
        InUnits(isPicture ? LocalPosition(decor.Look, decor.Position) : decor.Position - RoomFrame.Centre());
    position.push_back(0);
    Json env{{"Type", BaseEnvType}, {"Pos", position}};
    if (isPicture) env["Template"] = decor.Name + ".svg";
    if (!decor.Prefab.empty()) env["Prefab"] = decor.Prefab;
    return env;
}

Json EnvsJson(const RoomPlan& plan) {
    Json envs = Json::array();
    for (const DecorPiece& decor : plan.Decor) envs.push_back(EnvJson(decor));
    return envs;
}

Json RoomJson(const RoomPlan& plan) {
    // The margin is added on each side, so the box is 32 pixels wider and higher than the room.
    const Bounds capture = RoomFrame.Grown(CaptureMargin);
    return {{"BackgroundPatternSprite", "pattern.svg"},
            {"IsFixedBackground", false},
            {"PatternTopColor", ColourJson(PatternTint(plan.Behind.Top))},
            {"PatternBotColor", ColourJson(PatternTint(plan.Behind.Bottom))},
            {"BackgroundTopColor", ColourJson(plan.Behind.Top)},
            {"BackgroundBotColor", ColourJson(plan.Behind.Bottom)},
            {"BoxPos", InUnits(CompletePosition)},
            {"BoxSize", InUnits(capture.Max - capture.Min)},
            {"RoomSprite", "base.svg"},
            {"RoomScale", 1},
            {"RoomPos", InUnits(PlayPosition)},
            {"CompletePos", InUnits(CompletePosition)},
            {"Stages", StagesJson(plan)},
            {"Envs", EnvsJson(plan)}};
}

void AddStickerFiles(const Prop& prop, Files& files) {
    const Bounds frame = SpriteFrame(prop.Look);
    files[prop.Name + ".svg"] = ToSvg(prop.Look, frame);
    // Shape and frame grow by the same margin on each side, so the outline keeps the sticker's
    // centre and fits over it at the same position.
    files[prop.Name + "_outline.svg"] =
        ToSvg(Silhouette(prop.Look, PureWhite, OutlineMargin), frame.Grown(OutlineMargin));
    if (IsAnimated(prop.Look)) files.merge(AnimationFiles(prop.Name, prop.Look));
}

}  // namespace

Files RoomFiles(const RoomPlan& plan) {
    // Building room.json runs LayOut, which throws on a faulty plan before any sticker's sprite is
    // made.
    Files files{{"room.json", ToText(RoomJson(plan))},
                {"base.svg", ToSvg(plan.Base, RoomFrame)},
                {"pattern.svg", PatternSvg(plan.Behind.Motif)}};
    for (const auto& stage : plan.Stages) {
        // Twins write the same names again, which changes nothing, since their looks are known to
        // be equal by now.
        for (const Prop& prop : stage) AddStickerFiles(prop, files);
    }
    for (const DecorPiece& decor : plan.Decor) {
        if (!decor.Name.empty()) files[decor.Name + ".svg"] = ToSvg(decor.Look, SpriteFrame(decor.Look));
    }
    return files;
}
