#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/SkeletonData.h"
#include "platform/engine.h"

// Which clips are playing and how far they are. A higher track overrides the properties it animates.
// A clip that has ended holds its last pose. Listeners may change what plays.
class AnimationState {
public:
    // Takes its clips from `value` from now on, with nothing playing. Listeners stay.
    void Reset(SkeletonDataPtr value);
    const SkeletonDataPtr& Data() const { return data; }

    // Replaces what the track plays and has queued. An unknown name is an error line and changes nothing.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Queues a clip for when the one before it next reaches its end.
    void AddAnimation(int track, std::string_view name, bool loop);
    void ClearTracks() { tracks.clear(); }
    // Null for an empty track.
    const AnimationClip* Current(int track) const;

    Event<const AnimationEvent&>& OnEvent() { return onEvent; }
    // Each time a clip reaches its end, looping or not.
    Event<const AnimationClip&>& OnComplete() { return onComplete; }

    void Advance(float seconds);
    PartPose PoseOf(std::string_view part) const;

private:
    struct Entry {
        const AnimationClip* Clip;
        bool Loop;
        double Time = 0;
        size_t NextEvent = 0;
        bool HasEnded = false;
    };
    using Queue = std::vector<Entry>;  // never empty; the first entry plays
    // A clip's event, or its end when `Passed` is null.
    struct Notice {
        const AnimationClip* Clip;
        const AnimationEvent* Passed;
    };

    const AnimationClip* Require(std::string_view name) const;
    static void AdvanceQueue(Queue& queue, double seconds, std::vector<Notice>& notices);
    // Gives the seconds left over after the end of the clip.
    static double AdvanceEntry(Entry& entry, double seconds, std::vector<Notice>& notices);

    SkeletonDataPtr data;
    std::map<int, Queue> tracks;
    Event<const AnimationEvent&> onEvent;
    Event<const AnimationClip&> onComplete;
};
