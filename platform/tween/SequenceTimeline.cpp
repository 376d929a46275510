/*
 * Plays nested timelines along one time axis, as a timeline whose duration stretches to fit its
 * parts. The base class turns clock time into a fraction of a loop; Show turns that into a time on
 * the axis and seeks the parts forward in order of start, or back in reverse. The cursor holds the
 * last time shown and so decides the direction.
 */
#include "platform/tween/SequenceTimeline.h"

#include <algorithm>

#include "platform/engine/Time.h"

bool SequenceTimeline::IsAlive() const {
    return Timeline::IsAlive() && std::ranges::all_of(items, [](const Item& item) { return item.tween->IsAlive(); });
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> tween) {
    lastAppendedAt = duration;
    Join(std::move(tween));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> tween) { Insert(lastAppendedAt, std::move(tween)); }

// The tween's delay is folded into its start, since Seek counts from the end of the delay.
// Inserted at 2 with a delay of 0.5 and a duration of 1, a part starts at 2.5 and the sequence
// lasts at least 3.5.
void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> tween) {
    if (!tween || tween->isNested || tween.get() == this) return;
    tween->isNested = true;
    // An endless part would keep everything after it from ever playing.
    if (tween->loops == Infinite) tween->loops = 1;
    const double start = at + tween->delay;
    duration = std::max(duration, start + tween->TotalDuration());
    items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), {start, std::move(tween)});
}

void SequenceTimeline::Show(double fraction, int, bool notify) {
    const double time = std::clamp(fraction, 0.0, 1.0) * duration;
    if (time < cursor) {
        MoveBack(time);
    } else {
        MoveOn(time, notify);
    }
}

void SequenceTimeline::Rewind() { MoveBack(0.0); }

// Last first, so that of several tweens of one value the earliest has the last word.
void SequenceTimeline::MoveBack(double time) {
    cursor = time;
    for (auto each = items.rbegin(); each != items.rend(); ++each) {
        Item& item = *each;
        // Parts not yet begun have nothing to undo, and those that end before this time keep their
        // end.
        if (item.progress == Progress::Ahead || item.start + item.tween->TotalDuration() < time) continue;
        item.tween->Seek(std::max(time - item.start, 0.0), false);
        item.progress = time <= item.start ? Progress::Ahead : Progress::Running;
    }
}

void SequenceTimeline::MoveOn(double time, bool notify) {
    cursor = time;
    const int before = Generation();
    // By index, because a callback may add to this sequence.
    for (size_t i = 0; i < items.size() && Time::HasReached(time, items[i].start); ++i) {
        if (items[i].progress == Progress::Passed) continue;
        Timeline& tween = *items[i].tween;
        const double local = std::max(time - items[i].start, 0.0);
        // Set before the seek, because a callback may insert a part and shift the indices.
        items[i].progress = Time::HasReached(local, tween.TotalDuration()) ? Progress::Passed : Progress::Running;
        tween.Seek(local, notify);
        if (Generation() != before || !IsAlive()) return;
    }
}
