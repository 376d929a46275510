#pragma once

enum class AudioOutput {
    Speakers,
    Dummy,  // mixes as usual and throws the result away
};

// The sound card. Until a runner opens it nothing is heard, and audio sources behave exactly the same.
namespace AudioDevice {

// False, with a warning, when there is no device. It stays open for the rest of the run, or until it begins closing.
bool Open(AudioOutput output);
// How many clips the device is mixing now.
int PlayingCount();
// For a quit, once the scene is gone: nothing plays from now on, and the device closes on another thread, since SDL
// waits out its last buffers and the rest of the quit need not wait with it.
void BeginClosing();

}  // namespace AudioDevice
