#include "platform/tween/TweenRunner.h"

#include "platform/engine/FrameLoop.h"
#include "platform/log.h"

namespace {

bool RunsByItself(const Timeline& tween) { return !tween.isNested && tween.IsAlive(); }

}  // namespace

TweenRunner::TweenRunner() {
    FrameLoop::Add(FramePhase::Tweens, [this] { Step(); });
}

std::weak_ptr<Timeline> TweenRunner::Add(std::shared_ptr<Timeline> tween) {
    return tweens.emplace_back(std::move(tween));
}

std::vector<Tween> TweenRunner::Select(const std::function<bool(const Timeline&)>& test) const {
    std::vector<Tween> selected;
    for (const auto& tween : tweens) {
        if (RunsByItself(*tween) && test(*tween)) selected.emplace_back(tween);
    }
    return selected;
}

void TweenRunner::Step() {
    // By index, because a callback may add tweens; none is removed before the loop ends.
    for (size_t i = 0; i < tweens.size(); ++i) {
        Timeline& tween = *tweens[i];
        try {
            if (RunsByItself(tween)) tween.Tick();
        } catch (...) {
            // A setter that failed would fail again in every frame.
            Log::Exception(std::current_exception());
            tween.Kill();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !RunsByItself(*tween); });
}
