#pragma once

#include "home/currency/WalletDisplay.h"
#include "platform/particles.h"

class CoinDisplay final : public WalletDisplay {
public:
    // Set by the scene builder.
    Ref<UIParticleEffect> coinParticle;  // flies to this counter

    CoinDisplay() : WalletDisplay(EventId::ChangeCoinCount, SoundType::Coin) {}

    UIParticleEffect& CoinParticle() const { return *coinParticle; }

protected:
    int Balance() const override;
};
