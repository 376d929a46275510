#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/engine.h"

// Plays its own clip, and one-shot clips over it. Disabling it silences it, enabling it plays its clip from the start,
// and a play asked while it is disabled does nothing. Its state follows the engine's unscaled clock, not the device's.
class AudioSource final : public Component {
public:
    const AudioClipPtr& Clip() const { return clip; }
    // The clip and the looping count from the next `Play`.
    void SetClip(AudioClipPtr value) { clip = std::move(value); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    // Plays its own clip from the start.
    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot);
    // Stops the one-shots too.
    void Stop();

    bool IsPlaying() const { return track.IsPlaying() || !oneShots.empty(); }
    // Seconds into its own clip; 0 when that is not playing.
    float PlaybackTime() const { return track.Position(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void ApplyVolume();
    float AudibleVolume() const { return isMuted ? 0 : volume; }

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool isMuted = false;
    Voice track;
    std::vector<Voice> oneShots;
};
