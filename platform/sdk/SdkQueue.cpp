#include "platform/sdk/SdkQueue.h"

#include <algorithm>
#include <deque>

#include "platform/log.h"

namespace {

class Queue {
public:
    Queue() {
        FrameLoop::Add(FramePhase::Callbacks, [this] { Deliver(); });
    }

    void Post(Action callback, int frames) {
        pending.push_back({Time::FrameCount() + std::max(1, frames), std::move(callback)});
    }

private:
    struct Entry {
        int dueFrame;
        Action callback;
    };

    // In the order posted; a callback may post more, which wait for a later frame.
    void Deliver() {
        const auto isDue = [](const Entry& entry) { return entry.dueFrame <= Time::FrameCount(); };
        for (auto entry = std::ranges::find_if(pending, isDue); entry != pending.end();
             entry = std::ranges::find_if(pending, isDue)) {
            const Action callback = std::move(entry->callback);
            pending.erase(entry);
            Log::Guarded(callback);
        }
    }

    std::deque<Entry> pending;
};

}  // namespace

void SdkQueue::Post(Action callback) { RunState<Queue>().Post(std::move(callback), 1); }

void SdkQueue::PostAfterFrames(int frames, Action callback) { RunState<Queue>().Post(std::move(callback), frames); }
