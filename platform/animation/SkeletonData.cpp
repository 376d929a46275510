/*
 * Checks and prepares the parts and clips that skeleton players share. Create takes them over,
 * sorts the events, refuses unsound tracks and has ResolveParents turn parent names into positions
 * and work out the placement order. What it returns is const, so clip pointers from FindAnimation
 * hold as long as the data does.
 */
#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/text.h"

SkeletonDataPtr SkeletonData::Create(std::vector<SkeletonPart> parts, std::vector<AnimationClip> clips) {
    auto data = std::make_shared<SkeletonData>();
    data->parts = std::move(parts);
    data->clips = std::move(clips);
    if (data->parts.size() > MaxParts)
        throw std::invalid_argument(
            Format("It has {0} parts, more than the {1} allowed", data->parts.size(), MaxParts));
    data->ResolveParents();
    for (AnimationClip& clip : data->clips) {
        // AnimationState walks the events in order and would be held up by an early one behind a
        // late one. Events at the same time keep their given order.
        std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
        for (const AnimationTrack& track : clip.Tracks) {
            if (track.Keys.size() > MaxKeysPerTrack) {
                throw std::invalid_argument(Format("A track of \"{0}\" has {1} keys, more than the {2} allowed",
                                                   clip.Name, track.Keys.size(), MaxKeysPerTrack));
            }
            // Equal times pass: 0, 1, 1, 2 is accepted and makes the value jump at 1, while 0, 2,
            // 1 is refused.
            if (!track.Keys.empty() && std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time)) continue;
            throw std::invalid_argument(Format("A track of \"{0}\" needs keys in rising time", clip.Name));
        }
    }
    return data;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::Name);
    return clip == clips.end() ? nullptr : &*clip;
}

void SkeletonData::ResolveParents() {
    std::unordered_map<std::string_view, int> indexByName;
    // If two parts share a name, emplace keeps the first, and children are joined to that one.
    for (size_t i = 0; i < parts.size(); ++i) indexByName.emplace(parts[i].Name, static_cast<int>(i));
    for (const SkeletonPart& part : parts) {
        const auto parent = indexByName.find(part.Parent);
        if (!part.Parent.empty() && parent == indexByName.end())
            throw std::invalid_argument(Format("There is no part \"{0}\"", part.Parent));
        parentIndexes.push_back(part.Parent.empty() ? -1 : parent->second);
    }

    // Each part is walked over once: up its chain to a placed part, then placed from the top down.
    enum class Mark { None, OnChain, Placed };
    std::vector<Mark> marks(parts.size(), Mark::None);
    std::vector<int> chain;
    for (size_t start = 0; start < parts.size(); ++start) {
        for (int at = static_cast<int>(start); at >= 0 && marks[at] != Mark::Placed; at = parentIndexes[at]) {
            // Meeting a part of the current chain again means a loop; a part that names itself as
            // its parent is caught on the second step.
            if (marks[at] == Mark::OnChain)
                throw std::invalid_argument(Format("The parents of \"{0}\" form a loop", parts[at].Name));
            marks[at] = Mark::OnChain;
            chain.push_back(at);
        }
        // The chain was gathered from child to parent, so it is read backwards. With hand, arm and
        // body at 0, 1 and 2, each the child of the next, the first start places 2, 1, 0 and the
        // other two add nothing.
        for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
            marks[*each] = Mark::Placed;
            placementOrder.push_back(*each);
        }
        chain.clear();
    }
}
