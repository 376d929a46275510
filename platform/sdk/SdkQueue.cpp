/*
 * Holds callbacks and runs them in the Callbacks phase of a later frame. Post puts one straight
 * into `pending`, while PostAfter keeps it in `waiting` until its time has come. Deliver first
 * moves over those that are due and then works through `pending`.
 */
#include "platform/sdk/SdkQueue.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/log.h"

namespace {

class Queue {
public:
    Queue() {
        FrameLoop::Add(FramePhase::Callbacks, [this] { Deliver(); });
    }

    void Post(Action callback) { pending.push_back({Time::FrameCount(), std::move(callback)}); }

    void PostAfter(double seconds, Action callback) {
        waiting.push_back({{Time::FrameCount(), std::move(callback)}, Time::RealtimeSinceStartup() + seconds});
    }

private:
    struct Entry {
        int postedInFrame;
        Action callback;
    };

    struct Delayed {
        Entry entry;
        double dueAt;
    };

    void Deliver() {
        MoveDueToPending();
        // Entries of earlier frames lie ahead of this frame's, so the loop can stop at the first
        // new one. What a running callback posts is new too and waits, so the loop ends.
        while (!pending.empty() && pending.front().postedInFrame < Time::FrameCount()) {
            // Taken out before the call, because the callback may itself post and so change
            // `pending`.
            const Action callback = std::move(pending.front().callback);
            pending.pop_front();
            Log::Guarded(callback);
        }
    }

    void MoveDueToPending() {
        std::erase_if(waiting, [this](Delayed& delayed) {
            if (!Time::HasReached(Time::RealtimeSinceStartup(), delayed.dueAt)) return false;
            // Ahead of what was posted in this frame, which waits for the next one.
            const auto thisFrame = std::ranges::find_if(
                pending, [](const Entry& entry) { return entry.postedInFrame >= Time::FrameCount(); });
            // The entry keeps the frame it was posted in, so even a delay of zero does not let it
            // run in that frame. Several that fall due together run in the order they were posted,
            // not by dueAt.
            pending.insert(thisFrame, std::move(delayed.entry));
            return true;
        });
    }

    std::deque<Entry> pending;
    std::vector<Delayed> waiting;
};

}  // namespace

void SdkQueue::Post(Action callback) { RunState<Queue>().Post(std::move(callback)); }

void SdkQueue::PostAfter(double seconds, Action callback) { RunState<Queue>().PostAfter(seconds, std::move(callback)); }
