/*
 * Plays a queue of clips on each track and reports the events and ends they pass. Advance moves
 * every queue on and collects notices, then calls the listeners; PoseOf blends nothing, but lets
 * each track write over the lower ones. Entries point into the clips of the current data, so the
 * tracks are cleared whenever the data is replaced.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text.h"

namespace {

// A shorter clip is a still pose: looping it would flood the listeners, or never end.
constexpr float ShortestLoop = 0.01f;

}  // namespace

void AnimationState::Reset(SkeletonDataPtr value) {
    ClearTracks();
    data = std::move(value);
}

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // The clip is looked up first, because tracks[track] would create an empty queue for an
    // unknown name.
    if (const AnimationClip* clip = Require(name)) tracks[track] = {Entry{clip, loop}};
}

void AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    if (const AnimationClip* clip = Require(name)) tracks[track].push_back({clip, loop});
}

const AnimationClip* AnimationState::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.front().Clip;
}

void AnimationState::Advance(float seconds) {
    // Listeners run once the tracks are at rest, and the clips outlive a listener that swaps the data.
    const SkeletonDataPtr keptAlive = data;
    std::vector<Notice> notices;
    for (auto& [index, queue] : tracks) AdvanceQueue(queue, seconds, notices);
    for (const Notice& notice : notices) {
        if (notice.Passed) {
            onEvent.Invoke(*notice.Passed);
        } else {
            onComplete.Invoke(*notice.Clip);
        }
    }
}

PartPose AnimationState::PoseOf(std::string_view part) const {
    PartPose pose;
    // The map goes through the tracks in rising order, so the highest one writes last.
    for (const auto& [index, queue] : tracks)
        queue.front().Clip->Sample(part, static_cast<float>(queue.front().Time), pose);
    return pose;
}

const AnimationClip* AnimationState::Require(std::string_view name) const {
    const AnimationClip* clip = data ? data->FindAnimation(name) : nullptr;
    if (!clip) Log::Error(Format("There is no animation \"{0}\"", name));
    return clip;
}

void AnimationState::AdvanceQueue(Queue& queue, double seconds, std::vector<Notice>& notices) {
    while (true) {
        Entry& entry = queue.front();
        // An entry that ended earlier uses up no time, so a clip queued behind it gets all of
        // `seconds`.
        if (!entry.HasEnded) seconds = AdvanceEntry(entry, seconds, notices);
        if (!entry.HasEnded) return;

        // A queued clip goes before looping: a looping clip finishes its current pass and then
        // gives way.
        if (queue.size() > 1) {
            queue.erase(queue.begin());
        } else if (entry.Loop && entry.Clip->Duration >= ShortestLoop) {
            // A fresh entry sets the time and the events back to the start. A looping 1 s clip
            // advanced by 2.5 s from its start comes through here twice, reports two ends and
            // stands at 0.5 s.
            entry = {entry.Clip, true};
        } else {
            return;
        }
    }
}

double AnimationState::AdvanceEntry(Entry& entry, double seconds, std::vector<Notice>& notices) {
    const AnimationClip& clip = *entry.Clip;
    entry.Time += seconds;
    entry.HasEnded = Time::HasReached(entry.Time, clip.Duration);
    // Negative while the clip still runs, hence the lower bound of zero.
    const double leftOver = std::max(0.0, entry.Time - clip.Duration);
    if (entry.HasEnded) entry.Time = clip.Duration;

    // Relies on the events being sorted by time, which SkeletonData::Create sees to. NextEvent
    // makes each one fire once per pass.
    while (entry.NextEvent < clip.Events.size() && Time::HasReached(entry.Time, clip.Events[entry.NextEvent].Time)) {
        notices.push_back({&clip, &clip.Events[entry.NextEvent++]});
    }
    // The end is reported after the events of the same pass.
    if (entry.HasEnded) notices.push_back({&clip, nullptr});
    return leftOver;
}
