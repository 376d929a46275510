#pragma once

#include <functional>

#include "platform/ads.h"

class Label;

// A test advert on screen: it covers everything, swallows presses and outlives scene loads. Private to the platform.
class TestAdvertCard final : public Component {
public:
    using ClosedHandler = std::function<void(bool isRewardEarned)>;

    static TestAdvertCard& Open(AdFormat format, const AdScript& script, ClosedHandler onClosed);

    TestAdvertCard(AdFormat format, const AdScript& script, ClosedHandler onClosed);

    void Close();

protected:
    void Update() override;

private:
    void Build();
    bool HasRun() const;
    void RefreshStatus();

    bool isRewarded;
    bool closesItself;
    double endTime;
    ClosedHandler onClosed;
    Label* status = nullptr;
};
