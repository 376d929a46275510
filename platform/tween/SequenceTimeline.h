#pragma once

#include <vector>

#include "platform/tween/Timeline.h"

// What stands behind a Sequence handle. Private to the tween library.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline() : Timeline(0.0) {}

    bool IsAlive() const override;
    // Each ignores an empty tween.
    void Append(std::shared_ptr<Timeline> tween);
    void Join(std::shared_ptr<Timeline> tween);
    void Insert(double at, std::shared_ptr<Timeline> tween);

protected:
    void Show(double fraction, int loopsAdded, bool notify) override;
    void Rewind() override;

private:
    enum class Progress { Ahead, Running, Passed };
    struct Item {
        double start;
        std::shared_ptr<Timeline> tween;
        Progress progress = Progress::Ahead;
    };

    void MoveBack(double time);
    void MoveOn(double time, bool notify);

    // In order of start.
    std::vector<Item> items;
    double lastAppendedAt = 0.0;
    double cursor = 0.0;
};
