#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

using MixerSamples = std::shared_ptr<Mix_Chunk>;

// A channel of the mixer. It falls silent, and is free for another clip, when this object goes.
class MixerChannel {
public:
    MixerChannel(int index, MixerSamples samples) : index(index), samples(std::move(samples)) {}
    MixerChannel(const MixerChannel&) = delete;
    ~MixerChannel();

    void SetVolume(float volume) const;

private:
    int index;
    MixerSamples samples;  // released after the channel has stopped playing them
};

// The run's connection to the sound device. Music plays on a channel like any effect, so it loops without a gap.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    ~Mixer();

    bool Open(AudioOutput output);
    bool IsOpen() const { return !channels.empty(); }
    void BeginClosing();
    // Null when the device is closed, every channel is taken or the clip cannot be read.
    std::shared_ptr<MixerChannel> Play(const AudioClip& clip, bool loop, float volume);
    int PlayingCount() const;

private:
    MixerSamples SamplesOf(const AudioClip& clip);

    // Whatever a closing needs waiting for before the device opens again or the run ends.
    void FinishClosing();

    std::vector<std::weak_ptr<MixerChannel>> channels;
    std::thread closing;
    // Effects stay loaded for the run; a long clip, such as music, only while a channel plays it.
    std::map<std::string, MixerSamples> kept;  // null for a file that failed, so it is reported once
    std::map<std::string, std::weak_ptr<Mix_Chunk>> whilePlayed;
};
