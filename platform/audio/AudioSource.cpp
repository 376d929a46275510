/*
 * Turns playback requests into `Voice` objects, whose lifetime is the sound: dropping one silences
 * it and frees its channel. `Update` drops those that have ended, and volume or pause changes
 * reach the voices still held.
 */
#include "platform/audio/AudioSource.h"

#include "platform/math.h"

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    ApplyVolume();
}

void AudioSource::Play() {
    // The new voice takes its channel before the old one is released, so a restart briefly needs
    // two.
    if (clip && IsActiveAndEnabled()) track = Voice(*clip, loop, AudibleVolume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    if (oneShot && IsActiveAndEnabled()) oneShots.emplace_back(*oneShot, false, AudibleVolume());
}

void AudioSource::Stop() {
    track = {};
    oneShots.clear();
}

void AudioSource::OnEnable() {
    // The resume notice does not reach a disabled source.
    isMuted = false;
    Play();
}

void AudioSource::Update() {
    if (!track.IsPlaying()) track = {};
    std::erase_if(oneShots, [](const Voice& voice) { return !voice.IsPlaying(); });
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
    isMuted = paused;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    track.SetVolume(AudibleVolume());
    for (Voice& voice : oneShots) voice.SetVolume(AudibleVolume());
}
