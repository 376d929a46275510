#pragma once

#include <string>
#include <vector>

namespace Sounds {

constexpr int SampleRate = 22050;

// Mono samples, full scale at -1 and 1.
using Wave = std::vector<double>;

Wave Silence(double seconds);

// Adds `voice` to `wave` from `at` seconds on, lengthening `wave` when needed.
void Mix(Wave& wave, double at, const Wave& voice, double gain = 1);

// A few soft reflections; the result is longer by their tail.
Wave WithRoom(const Wave& dry, double wetness);

// Folds what rings on past `seconds` onto the start, so that the wave repeats without a seam.
Wave Looped(const Wave& wave, double seconds);

// Drops the inaudible tail and fades what is left to zero.
Wave Trimmed(Wave wave);

Wave ScaledToPeak(Wave wave, double peak);

// Writes 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::string& path, const Wave& wave);

}  // namespace Sounds
