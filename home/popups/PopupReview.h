#pragma once

#include <array>

#include "shell/popups/AnimatedPopup.h"

class Image;

// The game's own star rating. A good one goes on to the store's review; a medium rectangle shows while it is open.
class PopupReview final : public AnimatedPopup {
public:
    static constexpr int Stars = 5;

    // Set by the scene builder.
    Ref<Dravik::Toolkit::UIAnimator> mrecOpenAnimator;  // used while the medium rectangle is enabled
    Ref<Dravik::Toolkit::UIAnimator> mrecCloseAnimator;
    SceneObject* rateUsGo = nullptr;  // the invitation, until a star is chosen
    SceneObject* submitGo = nullptr;
    Color enableColor;
    Color disableColor;
    std::array<Image*, Stars> starImages{};

    void Open() override;
    void Close() override;
    void OnClickClose();
    // From 1 to 5.
    void OnClickStar(int rate);
    void OnClickRate();
    int CurrentRate() const { return currentRate; }

private:
    bool IsMrecEnabled() const;

    int currentRate = Stars;
};
