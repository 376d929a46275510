#pragma once

#include <functional>
#include <string>

#include "platform/ads/TestAdverts.h"
#include "platform/engine.h"

class Label;

// A test advert on screen: it covers everything, swallows presses and outlives scene loads. Private to the platform.
class TestAdvertCard final : public Component {
public:
    using ClosedHandler = std::function<void(bool isRewardEarned)>;

    // A rewarded one counts down to its reward.
    static TestAdvertCard& Open(const std::string& title, bool isRewarded, const AdScript& script,
                                ClosedHandler onClosed);

    TestAdvertCard(bool isRewarded, const AdScript& script, ClosedHandler onClosed);

    void Close();

protected:
    void Update() override;

private:
    void Build(const std::string& title);
    bool HasRun() const;
    void RefreshStatus();

    bool isRewarded;
    bool closesItself;
    double endTime;
    ClosedHandler onClosed;
    Label* status = nullptr;
};
