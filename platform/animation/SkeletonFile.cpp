// Reads the animation files of content/README.md into SkeletonData.

#include <map>
#include <stdexcept>

#include "platform/animation/SkeletonData.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/records.h"
#include "platform/text.h"

namespace {

// Names match exactly, case included: "scaleX" is found, "ScaleX" is not. An unknown name throws,
// which `SkeletonData::Load` catches to refuse the file.
AnimatedProperty PropertyNamed(const std::string& name) {
    using enum AnimatedProperty;
    const std::map<std::string, AnimatedProperty> properties{
        {"x", X}, {"y", Y}, {"rotation", Rotation}, {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha}};
    if (!properties.contains(name)) throw std::invalid_argument(Format("There is no property \"{0}\"", name));
    return properties.at(name);
}

// `SkeletonPart` takes a loaded picture, so the sprite's file name waits beside it until `ToPart`
// resolves it.
struct PartRecord {
    SkeletonPart part;
    std::string sprite;

    void Members(auto& visit) {
        visit("Name", part.Name);
        visit("Sprite", sprite);
        visit("Parent", part.Parent);
        visit("Position", part.Position);
        visit("Pivot", part.Pivot);
    }

    SkeletonPart ToPart(const std::string& folder) {
        // A part without a sprite is valid: it draws nothing but can still place and fade the
        // parts that name it as their parent.
        if (sprite.empty()) return part;
        // The file may have been downloaded, so it gets no say over where pictures are read from.
        const auto path = Files::PathInside(folder, sprite);
        if (path) part.Image = Sprite::Load(*path);
        // Reached with no image both when the path was refused and when loading gave nothing, so
        // the two share one message.
        if (!part.Image) throw std::invalid_argument(Format("There is no sprite \"{0}\" beside it", sprite));
        return part;
    }
};

struct TrackRecord {
    std::string part;
    std::string property;
    std::vector<Vector2> keys;

    void Members(auto& visit) {
        visit("Part", part);
        visit("Property", property);
        visit("Keys", keys);
    }

    AnimationTrack ToTrack() const {
        AnimationTrack track{part, PropertyNamed(property)};
        // A key is read from the file as a vector; its x and y fill the key's first two members in
        // that order.
        for (Vector2 key : keys) track.Keys.push_back({key.x, key.y});
        return track;
    }
};

// Deriving from `AnimationEvent` lets `ToClip` copy these records straight into the clip's events.
// The copy keeps only the base part, so a field added here would be lost.
struct EventRecord : AnimationEvent {
    void Members(auto& visit) {
        visit("Name", Name);
        visit("Time", Time);
    }
};

struct ClipRecord {
    std::string name;
    float duration = 0;
    std::vector<TrackRecord> tracks;
    std::vector<EventRecord> events;

    void Members(auto& visit) {
        visit("Name", name);
        visit("Duration", duration);
        visit("Tracks", tracks);
        visit("Events", events);
    }

    AnimationClip ToClip() const {
        AnimationClip clip{name, duration, {}, {events.begin(), events.end()}};
        for (const TrackRecord& track : tracks) clip.Tracks.push_back(track.ToTrack());
        return clip;
    }
};

struct SkeletonRecord {
    std::vector<PartRecord> parts;
    std::vector<ClipRecord> clips;

    void Members(auto& visit) {
        visit("Parts", parts);
        visit("Clips", clips);
    }
};

}  // namespace

SkeletonDataPtr SkeletonData::Load(const std::string& path) {
    const std::string file = Application::ContentPath(path);
    SkeletonRecord record;
    if (!Records::ReadFile(file, record)) return nullptr;
    // One bad part or track drops the whole skeleton, never half of it. Only
    // `std::invalid_argument` is turned into null here; other exceptions pass to the caller.
    try {
        std::vector<SkeletonPart> parts;
        std::vector<AnimationClip> clips;
        for (PartRecord& part : record.parts) parts.push_back(part.ToPart(Files::FolderOf(file)));
        for (const ClipRecord& clip : record.clips) clips.push_back(clip.ToClip());
        return Create(std::move(parts), std::move(clips));
    } catch (const std::invalid_argument& fault) {
        Log::Error(Format("Cannot load the animation {0}: {1}", file, fault.what()));
        return nullptr;
    }
}
