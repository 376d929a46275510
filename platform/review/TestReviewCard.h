#pragma once

#include "platform/engine.h"

// The stand-in's rating sheet; closing it completes the launch. Private to the platform.
class TestReviewCard final : public Component {
public:
    static TestReviewCard& Open(Action onClosed);

    explicit TestReviewCard(Action onClosed) : onClosed(std::move(onClosed)) {}

    void Close();

private:
    void Build();

    Action onClosed;
};
