#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/log/StderrCapture.h"
#include "platform/math.h"
#include "platform/text.h"

namespace {

// The format of the game's own sounds, so that loading them converts nothing.
constexpr int SampleRate = 22050;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;
// The dummy device only sleeps for each buffer it pretends to play, and closing it waits out that sleep and two more
// for the drain: a short buffer lets a headless run quit at once. The sleep is in whole milliseconds, so below 23
// samples it would be none and the device would spin.
constexpr int DummyBufferSamples = 32;
constexpr int ChannelCount = 32;
// About half a minute of the game's sound format.
constexpr Uint32 LongClipBytes = 1 << 20;
constexpr int LoopForever = -1;
constexpr int AllChannels = -1;

bool OpenDevice(int bufferSamples) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, bufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

MixerChannel::~MixerChannel() {
    if (HasRunState<Mixer>()) Mix_HaltChannel(index);
}

void MixerChannel::SetVolume(float volume) const { Mix_Volume(index, Mathf::RoundToInt(volume * MIX_MAX_VOLUME)); }

Mixer::~Mixer() {
    FinishClosing();
    if (!IsOpen()) return;
    kept.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open(AudioOutput output) {
    if (IsOpen()) return true;
    FinishClosing();
    if (output == AudioOutput::Dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The sound library's own complaints belong in the log: the terminal says only that the game is silent.
    StderrCapture libraryOutput;
    const bool isOpen = OpenDevice(output == AudioOutput::Dummy ? DummyBufferSamples : BufferSamples);
    for (const std::string& line : libraryOutput.Release()) Log::Info("The sound library says: " + line);
    if (isOpen) {
        channels.resize(Mix_AllocateChannels(ChannelCount));
    } else {
        Log::Warning(Format("No sound device, so the game is silent: {0}", SDL_GetError()));
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return isOpen;
}

std::shared_ptr<MixerChannel> Mixer::Play(const AudioClip& clip, bool loop, float volume) {
    const auto slot = std::ranges::find_if(channels, [](const auto& channel) { return channel.expired(); });
    if (slot == channels.end()) return nullptr;
    MixerSamples samples = SamplesOf(clip);
    if (!samples) return nullptr;

    const int index = static_cast<int>(slot - channels.begin());
    Mix_Chunk* const played = samples.get();
    auto channel = std::make_shared<MixerChannel>(index, std::move(samples));
    *slot = channel;
    channel->SetVolume(volume);
    Mix_PlayChannel(index, played, loop ? LoopForever : 0);
    return channel;
}

void Mixer::BeginClosing() {
    // A channel that is still held frees its samples when it goes, which must not meet the closing; the run's end then
    // closes the device in turn.
    const auto isHeld = [](const std::weak_ptr<MixerChannel>& channel) { return !channel.expired(); };
    if (!IsOpen() || std::ranges::any_of(channels, isHeld)) return;
    channels.clear();
    closing = std::thread(Mix_CloseAudio);
}

void Mixer::FinishClosing() {
    if (!closing.joinable()) return;
    closing.join();
    // Only now that no channel can be mixing them.
    kept.clear();
    whilePlayed.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::PlayingCount() const { return IsOpen() ? Mix_Playing(AllChannels) : 0; }

MixerSamples Mixer::SamplesOf(const AudioClip& clip) {
    if (const auto found = kept.find(clip.Path); found != kept.end()) return found->second;
    if (MixerSamples playing = whilePlayed[clip.Path].lock()) return playing;
    MixerSamples samples(Mix_LoadWAV(clip.Path.c_str()), Mix_FreeChunk);
    if (!samples) Log::Error(Format("Cannot play the sound {0}: {1}", clip.Path, SDL_GetError()));
    if (samples && samples->alen > LongClipBytes) {
        whilePlayed[clip.Path] = samples;
    } else {
        kept[clip.Path] = samples;
    }
    return samples;
}
