/*
 * Finds a sound's length without keeping its samples, trying the file's header first and loading
 * the whole file only when that gives no answer.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include "platform/audio/WavLength.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"

AudioClipPtr AudioClip::Load(const std::string& path) {
    const std::string file = Application::ContentPath(path);
    // The game's sounds are megabytes that a start would read only to learn their length.
    if (const std::optional<double> length = WavLength::Read(file)) {
        return std::make_shared<AudioClip>(AudioClip{file, static_cast<float>(*length)});
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &byteCount)) {
        Log::Error(Format("Cannot load the sound {0}: {1}", file, SDL_GetError()));
        return nullptr;
    }
    SDL_FreeWAV(samples);
    // For 16-bit mono at 22050 Hz this is 2 * 1 * 22050 = 44100, so 88200 bytes last 2 seconds.
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    return std::make_shared<AudioClip>(AudioClip{file, static_cast<float>(byteCount / bytesPerSecond)});
}
