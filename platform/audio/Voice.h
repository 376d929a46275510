#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

class MixerChannel;

// One playing of a clip, timed by the engine's unscaled clock and heard for as long as this object lives.
class Voice {
public:
    Voice() = default;
    Voice(const AudioClip& clip, bool loop, float volume);

    bool IsPlaying() const;
    // Seconds into the clip; 0 once it has ended.
    float Position() const;
    void SetVolume(float volume);

private:
    double Elapsed() const;

    double startTime = 0;
    float length = 0;
    bool loop = false;
    std::shared_ptr<MixerChannel> channel;  // null when no device plays it
};
