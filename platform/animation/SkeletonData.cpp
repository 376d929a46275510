#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

SkeletonDataPtr SkeletonData::Create(std::vector<SkeletonPart> parts, std::vector<AnimationClip> clips) {
    auto data = std::make_shared<SkeletonData>();
    data->parts = std::move(parts);
    data->clips = std::move(clips);
    for (const SkeletonPart& part : data->parts) data->CheckAncestors(part);
    for (AnimationClip& clip : data->clips) {
        std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
        for (const AnimationTrack& track : clip.Tracks) {
            if (!track.Keys.empty() && std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time)) continue;
            throw std::invalid_argument(Format("A track of \"{0}\" needs keys in rising time", clip.Name));
        }
    }
    return data;
}

const SkeletonPart* SkeletonData::ParentOf(const SkeletonPart& part) const {
    if (part.Parent.empty()) return nullptr;
    const auto parent = std::ranges::find(parts, part.Parent, &SkeletonPart::Name);
    if (parent == parts.end()) throw std::invalid_argument(Format("There is no part \"{0}\"", part.Parent));
    return &*parent;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::Name);
    return clip == clips.end() ? nullptr : &*clip;
}

void SkeletonData::CheckAncestors(const SkeletonPart& part) const {
    size_t depth = 0;
    for (const SkeletonPart* link = &part; link; link = ParentOf(*link)) {
        if (++depth > parts.size())
            throw std::invalid_argument(Format("The parents of \"{0}\" form a loop", part.Name));
    }
}
