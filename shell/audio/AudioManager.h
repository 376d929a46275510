#pragma once

#include "core/SingletonComponent.h"
#include "core/records/SerializedDictionary.h"
#include "platform/audio.h"
#include "shell/audio/MusicType.h"
#include "shell/audio/SoundSource.h"
#include "shell/audio/SoundType.h"

// Plays one music track at a time and any number of sound effects, each kind behind a stored switch.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    using MusicDict = SerializedDictionary<MusicType, AudioClipPtr>;
    using SoundDict = SerializedDictionary<SoundType, AudioClipPtr>;

    static constexpr const char* MusicKey = "MusicEnabled";
    static constexpr const char* SoundKey = "SoundEnabled";

    // Reads the switches; both are off until then.
    void Init();

    // Fades out whatever plays and fades the track in from its start. While music is off it only remembers the
    // track, which switching music on then starts.
    void PlayMusic(MusicType type);
    void StopMusic();
    // Null while sound is off, and for a type without a clip.
    SoundSource* PlaySound(SoundType type);

    bool MusicEnabled() const { return musicEnabled; }
    bool SoundEnabled() const { return soundEnabled; }
    void ToggleMusic();
    // Sounds already playing finish.
    void ToggleSound();

    // Set by the scene builder.
    float crossfadeDuration = 0.5f;  // of each half of a music change
    Transform* transform = nullptr;  // parent of the sound players
    AudioSource* musicSource = nullptr;
    Prefab<SoundSource> soundSourceTemplate;
    MusicDict musicDict;
    SoundDict soundDict;

private:
    void Crossfade(AudioSource* source, AudioClipPtr clip);
    Routine CrossfadeRoutine(AudioSource* source, AudioClipPtr clip);

    bool musicEnabled = false;
    bool soundEnabled = false;
    MusicType screenMusic = MusicType::None;
    RoutineHandle crossfadeRoutine;
};
