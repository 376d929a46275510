/*
 * Keeps time by the engine's clock alone, so a voice without a channel ends just when a heard one
 * would.
 */
#include "platform/audio/Voice.h"

#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/engine.h"

Voice::Voice(const AudioClip& clip, bool loop, float volume)
    : startTime(Time::UnscaledTime()),
      length(clip.Length),
      loop(loop),
      channel(RunState<Mixer>().Play(clip, loop, volume)) {}

// A length of 0 never plays, even looped, which also keeps it out of `fmod`.
bool Voice::IsPlaying() const { return length > 0 && (loop || !Time::HasReached(Elapsed(), length)); }

// A looped 2-second clip is at 1 after 5 seconds.
float Voice::Position() const { return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), length)) : 0; }

void Voice::SetVolume(float volume) {
    if (channel) channel->SetVolume(volume);
}

double Voice::Elapsed() const { return Time::UnscaledTime() - startTime; }
