/*
 * Plays one music track at a time through a single source, and sounds through sources made from a
 * template. Two stored switches, read in Init, decide whether either is heard. A change of track
 * fades the old one out and the new one in within one routine.
 */
#include "shell/audio/AudioManager.h"

#include "shell/audio/StoredSwitch.h"

void AudioManager::Init() {
    musicEnabled = StoredSwitch::Read(MusicKey);
    soundEnabled = StoredSwitch::Read(SoundKey);
    musicSource->SetEnabled(musicEnabled);
}

void AudioManager::PlayMusic(MusicType type) {
    // Remembered even with music off, so ToggleMusic can start the right track later.
    screenMusic = type;
    const AudioClipPtr clip = musicDict.GetValueOrDefault(type);
    // A type without a clip leaves the current track playing.
    if (musicEnabled && clip) Crossfade(musicSource, clip);
}

void AudioManager::StopMusic() {
    if (!musicEnabled) return;
    musicSource->Stop();
    // A crossfade left running would start its new track after the stop. It may also have left the
    // volume low, hence the reset.
    StopRoutine(crossfadeRoutine);
    musicSource->SetVolume(1);
}

// Gives null when sound is off or the type has no clip, so callers must test the result.
SoundSource* AudioManager::PlaySound(SoundType type) {
    const AudioClipPtr clip = soundDict.GetValueOrDefault(type);
    if (!soundEnabled || !clip) return nullptr;
    SoundSource& player = SoundSource::GetInstance(soundSourceTemplate, transform);
    player.PlayOnShot(clip);
    return &player;
}

void AudioManager::ToggleMusic() {
    musicEnabled = !musicEnabled;
    StoredSwitch::Write(MusicKey, musicEnabled);
    musicSource->SetEnabled(musicEnabled);
    // Started with music off, the source holds nothing yet: the screen's track begins now, not at the next screen.
    if (musicEnabled && !musicSource->Clip()) PlayMusic(screenMusic);
}

void AudioManager::ToggleSound() {
    soundEnabled = !soundEnabled;
    StoredSwitch::Write(SoundKey, soundEnabled);
}

void AudioManager::Crossfade(AudioSource* source, AudioClipPtr clip) {
    // Two fades at once would both set the volume of the same source.
    StopRoutine(crossfadeRoutine);
    crossfadeRoutine = StartRoutine(CrossfadeRoutine(source, std::move(clip)));
}

Routine AudioManager::CrossfadeRoutine(AudioSource* source, AudioClipPtr clip) {
    // With a duration of 0.5, the volume at 0.2 seconds is 0.6 here and 0.4 in the second loop. A
    // duration of 0 skips both loops, so nothing is divided by it and the track changes at once.
    for (float t = 0; t < crossfadeDuration;) {
        source->SetVolume(1 - t / crossfadeDuration);
        t += Time::DeltaTime();
        co_await NextFrame{};
    }
    // The loop ends without reaching exactly 0, so the end value is set by hand before the clip is
    // swapped.
    source->SetVolume(0);
    source->Stop();
    source->SetClip(clip);
    source->Play();
    for (float t = 0; t < crossfadeDuration;) {
        source->SetVolume(t / crossfadeDuration);
        t += Time::DeltaTime();
        co_await NextFrame{};
    }
    source->SetVolume(1);
}
