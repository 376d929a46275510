/*
 * Passes each call to the run's one `Mixer`.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/engine.h"

bool AudioDevice::Open(AudioOutput output) { return RunState<Mixer>().Open(output); }

int AudioDevice::PlayingCount() { return RunState<Mixer>().PlayingCount(); }

void AudioDevice::BeginClosing() {
    // Without a mixer there is nothing to close.
    if (HasRunState<Mixer>()) RunState<Mixer>().BeginClosing();
}
