#include "platform/sdk/SdkQueue.h"

#include <deque>

#include "platform/log.h"

namespace {

class Queue {
public:
    Queue() {
        FrameLoop::Add(FramePhase::Callbacks, [this] { Deliver(); });
    }

    void Post(Action callback) { pending.push_back({Time::FrameCount(), std::move(callback)}); }

private:
    struct Entry {
        int postedInFrame;
        Action callback;
    };

    void Deliver() {
        while (!pending.empty() && pending.front().postedInFrame < Time::FrameCount()) {
            const Action callback = std::move(pending.front().callback);
            pending.pop_front();
            Log::Guarded(callback);
        }
    }

    std::deque<Entry> pending;
};

}  // namespace

void SdkQueue::Post(Action callback) { RunState<Queue>().Post(std::move(callback)); }
