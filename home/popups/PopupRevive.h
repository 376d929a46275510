#pragma once

#include "shell/popups/AnimatedPopup.h"

class CanvasGroup;
class Label;
class LayoutGroup;
class NotEnoughNote;

// Out of time: play on for coins, a ticket or an advert, or give the level up.
class PopupRevive final : public AnimatedPopup {
public:
    // Set by the scene builder.
    int reviveCost = 800;
    float noThanksDelay = 2;
    CanvasGroup* noThanksGroup = nullptr;
    NotEnoughNote* notEnoughNote = nullptr;
    Label* reviveCostText = nullptr;
    Vector2 notEnoughPosYRange;
    LayoutGroup* layoutGroup = nullptr;

    void Open() override;

    void OnClickReviveCoin();
    // Once the ticket or the advert is paid.
    void OnClickReviveAd();
    void OnClickClose();

private:
    void Revive();
};
