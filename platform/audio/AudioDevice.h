#pragma once

enum class AudioOutput {
    Speakers,
    Dummy,  // mixes as usual and throws the result away
};

// The sound card. Until a runner opens it nothing is heard, and audio sources behave exactly the same.
namespace AudioDevice {

// False, with a warning, when there is no device. It stays open for the rest of the run.
bool Open(AudioOutput output);
// How many clips the device is mixing now.
int PlayingCount();

}  // namespace AudioDevice
