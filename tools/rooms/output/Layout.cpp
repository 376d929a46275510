#include "tools/rooms/output/Layout.h"

#include <numeric>
#include <stdexcept>

#include "tools/rooms/draw/Svg.h"

namespace {

// A finger has to be able to take a sticker, and the tray to hold it.
constexpr double SmallestSticker = 60;
constexpr double LargestSticker = 300;

int FindByName(const std::vector<PlacedProp>& props, const std::string& name) {
    const auto found = std::ranges::find(props, name, [](const PlacedProp& prop) { return prop.Source->Name; });
    return found == props.end() ? -1 : static_cast<int>(found - props.begin());
}

// What rests on a prop is as far away as that prop, and drawn after it since its Id is higher.
void RankByDepth(std::vector<PlacedProp>& props) {
    const auto depth = [&](int id) {
        while (props[id].Support >= 0) id = props[id].Support;
        return props[id].Origin.Y;
    };
    std::vector<int> ids(props.size());
    std::iota(ids.begin(), ids.end(), 0);
    std::ranges::stable_sort(ids, std::greater(), depth);
    for (size_t rank = 0; rank < ids.size(); ++rank) props[ids[rank]].DrawRank = static_cast<int>(rank);
}

// What is wrong with a prop; empty when nothing is.
std::string FaultOf(const PlacedProp& prop, const std::vector<PlacedProp>& props) {
    const Art& look = prop.Source->Look;
    const Bounds frame = SpriteFrame(look);
    const int size = static_cast<int>(std::max(frame.Width(), frame.Height()));
    if (size < SmallestSticker || size > LargestSticker) return "is " + std::to_string(size) + " pixels across";
    if (!prop.Source->On.empty() && prop.Support < 0) return "rests on no earlier prop";

    const PlacedProp& first = props[FindByName(props, prop.Source->Name)];
    if (&first == &prop) return "";
    if (first.Stage != prop.Stage) return "is in two stages";
    return ToSvg(first.Source->Look, frame) == ToSvg(look, frame) ? "" : "has two different looks";
}

}  // namespace

std::vector<PlacedProp> LayOut(const RoomPlan& plan) {
    std::vector<PlacedProp> props;
    for (size_t stage = 0; stage < plan.Stages.size(); ++stage) {
        for (const Prop& prop : plan.Stages[stage]) {
            const int support = FindByName(props, prop.On);
            props.push_back({&prop, stage, prop.Position + (support < 0 ? Point{} : props[support].Origin), support});
        }
    }
    std::string faults;
    for (const PlacedProp& prop : props) {
        const std::string fault = FaultOf(prop, props);
        if (!fault.empty()) faults += "\n  " + prop.Source->Name + " " + fault;
    }
    if (!faults.empty()) throw std::runtime_error("Room " + plan.Key + ":" + faults);
    RankByDepth(props);
    return props;
}

Bounds SpriteFrame(const Art& art) { return PixelFrame(art.Extent().Grown(1)); }
