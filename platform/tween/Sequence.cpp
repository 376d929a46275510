/*
 * Forwards calls on a sequence handle to the timeline behind it, and builds intervals and
 * callbacks from delayed calls. If that timeline is dead or is no sequence, nothing is added, but
 * the handle still comes back so that calls can be chained.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/Tweens.h"

namespace {

SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
    return dynamic_cast<SequenceTimeline*>(timeline.get());
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Append(tween.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Join(tween.Lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Insert(atSeconds, tween.Lock());
    return *this;
}

// The pause is a delayed call without an action, which only takes up time.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Tweens::DelayedCall(seconds, nullptr)); }

Sequence Sequence::AppendCallback(Action callback) const {
    return Append(Tweens::DelayedCall(0.0f, std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
    return Insert(atSeconds, Tweens::DelayedCall(0.0f, std::move(callback)));
}
