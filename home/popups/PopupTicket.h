#pragma once

#include "shell/popups/ChimingPopup.h"

class UIParticleEffect;

// The one free ticket, credited when it has flown to its counter.
class PopupTicket final : public ChimingPopup {
public:
    // Set by the scene builder.
    UIParticleEffect* ticketParticle = nullptr;

    void OnClickClaim();
    // The ticket has arrived.
    void OnStop();
};
