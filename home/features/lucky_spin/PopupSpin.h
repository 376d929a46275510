#pragma once

#include <string>
#include <vector>

#include "shell/popups/AnimatedPopup.h"

class Button;
class CanvasGroup;
class Label;
class WatchAdButton;

namespace HomeFeatures::LuckySpin {

class BorderAnimation;
class FortuneWheel;
class RewardSetUI;

// The wheel. Each opening offers the earned and free spins, then one spin paid with an advert or a ticket.
class PopupSpin final : public AnimatedPopup {
public:
    enum class State {
        None = 0,      // nothing to spin: the progress towards the next earned spin shows
        FreeSpin = 1,  // an earned or free spin
        AdSpin = 2,    // the paid extra spin
    };
    // The segment labels of one reward set.
    struct RewardGroup {
        std::vector<RewardSetUI*> RewardSets;
    };

    // Set by the scene builder. The start animation locks the popup for the whole turn.
    Ref<Dravik::Toolkit::UIAnimator> startSpinAnimator;
    Ref<Dravik::Toolkit::UIAnimator> nextSpinAnimator;
    FortuneWheel* fortuneWheel = nullptr;
    BorderAnimation* borderAnimation = nullptr;
    Button* spinButtonFree = nullptr;
    WatchAdButton* spinButtonAd = nullptr;
    Label* desText = nullptr;  // its first text is the format: {0} levels cleared of {1}
    CanvasGroup* canvasGroup = nullptr;
    std::vector<RewardGroup> groups;  // by reward set

    void Open() override;
    // Runs the completion action first, then plays the close animation.
    void Close() override;
    void UpdateUI();
    int CalculateGroupIndex() const;
    void Spin(const std::string& claimType);
    State GetState() const { return state; }

    void OnClickClose() { Close(); }
    void OnClickSpin();
    // Once the advert or the ticket has paid; "ad" or "ticket".
    void OnClickSpinAd(const std::string& claimType);

private:
    Routine SpinRoutine(std::string claimType);
    void UseSpin() const;

    std::string desFormat;
    State state = State::None;
};

}  // namespace HomeFeatures::LuckySpin
