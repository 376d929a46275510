#pragma once

#include "shell/popups/AnimatedPopup.h"

class UIParticleEffect;

// The one free ticket, credited when it has flown to its counter.
class PopupTicket final : public AnimatedPopup {
public:
    // Set by the scene builder.
    UIParticleEffect* ticketParticle = nullptr;

    void Open() override;
    void Close() override;

    void OnClickClaim();
    // The ticket has arrived.
    void OnStop();
};
