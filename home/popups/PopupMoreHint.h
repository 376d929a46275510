#pragma once

#include <string>

#include "shell/popups/ChimingPopup.h"

class Camera;
class Label;
class NotEnoughNote;
class UIParticleEffect;

// Sells one hint, and stays open until that hint has flown to the hint button.
class PopupMoreHint final : public ChimingPopup {
public:
    // Set by the scene builder.
    int hintCost = 800;
    NotEnoughNote* notEnoughNote = nullptr;
    Label* hintCostText = nullptr;
    RectTransform* iconTransform = nullptr;
    UIParticleEffect* iconPi = nullptr;
    RectTransform* iconPiTransform = nullptr;
    RectTransform* hintPoint = nullptr;  // attracts the flying hint
    Ref<Camera> cam;                     // or else the main camera

    void Open() override;

    void OnClickClose();
    void OnClickUseCoin();
    // Once the ticket or the advert is paid.
    void OnClickUseAd(const std::string& claim_type);
    void MoreHint(const std::string& claim_type);
    // The hint has arrived.
    void OnStop();
};
