#pragma once

#include <any>

#include "core/EventId.h"
#include "home/currency/CurrencyDisplay.h"
#include "shell/audio/SoundType.h"

// Base of the counters. One shows a balance when it is enabled, and after that moves only on its change event.
class WalletDisplay : public Component {
public:
    // Set by the scene builder.
    Ref<CurrencyDisplay> display;

    CurrencyDisplay& Display() const { return *display; }
    void TweenIcon();
    void PlaySound();

protected:
    WalletDisplay(EventId changeEvent, SoundType sound) : changeEvent(changeEvent), sound(sound) {}

    virtual int Balance() const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChange(const std::any&);

    EventId changeEvent;
    SoundType sound;
};
