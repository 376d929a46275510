#pragma once

#include "home/currency/WalletDisplay.h"
#include "platform/particles.h"

class TicketDisplay final : public WalletDisplay {
public:
    // Set by the scene builder.
    Ref<UIParticleEffect> particleBurst;  // flies to this counter

    TicketDisplay() : WalletDisplay(EventId::ChangeTicketCount, SoundType::Ticket) {}

    UIParticleEffect& ParticleBurst() const { return *particleBurst; }

protected:
    int Balance() const override;
};
