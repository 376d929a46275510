/*
 * Each voice builds a raw wave, from decaying sine partials, a sliding sine or filtered noise, and
 * passes it through Struck or Swelled, which bring both ends to zero. Decay and release run on
 * Progress, the fraction of the note already played, so a longer note also rings longer. Only the
 * attack is given in seconds.
 */
#include "tools/sounds/Voices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace Sounds {
namespace {

constexpr double Pi = std::numbers::pi;

struct Partial {
    double Ratio;
    double Gain;
    double Decay;  // e-foldings over the length of the note
};

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
double Frequency(int note) { return 440 * std::exp2((note - 69) / 12.0); }

// How far through the wave sample `i` is, from 0 to 1.
double Progress(const Wave& wave, size_t i) { return static_cast<double>(i) / (wave.size() - 1); }

// Slides by equal ratios, so pitch moves evenly: halfway from 200 to 800 Hz is 400, not 500. Both
// frequencies must be above zero.
double Slide(double fromHz, double toHz, double progress) { return fromHz * std::pow(toHz / fromHz, progress); }

Wave Struck(Wave wave, double attackSeconds, double decay = 0) {
    for (size_t i = 0; i < wave.size(); ++i) {
        const double attack = std::min(1.0, i / (attackSeconds * SampleRate));
        // Stays at 1 for the first four fifths, then falls in a line: 0.5 at progress 0.9 and 0 on
        // the last sample.
        const double release = std::min(1.0, (1 - Progress(wave, i)) * 5);
        wave[i] *= attack * release * std::exp(-decay * Progress(wave, i));
    }
    return wave;
}

Wave Swelled(Wave wave) {
    for (size_t i = 0; i < wave.size(); ++i) wave[i] *= std::pow(std::sin(Pi * Progress(wave, i)), 2);
    return wave;
}

Wave Partials(int note, double seconds, std::initializer_list<Partial> partials) {
    Wave wave = Silence(seconds);
    for (const Partial& partial : partials) {
        const double hz = Frequency(note) * partial.Ratio;
        // The limit is 9922.5 Hz, a little under half the sample rate. At note 93 (1760 Hz)
        // Marimba's 9.2 partial would be 16192 Hz and is left out.
        if (hz > SampleRate * 0.45) continue;  // would alias
        for (size_t i = 0; i < wave.size(); ++i) {
            wave[i] +=
                partial.Gain * std::exp(-partial.Decay * Progress(wave, i)) * std::sin(2 * Pi * hz * i / SampleRate);
        }
    }
    return wave;
}

// White noise through a state-variable band-pass filter.
Wave NoiseBand(double fromHz, double toHz, double seconds) {
    constexpr double Damping = 0.7;
    // Default-seeded, so each call draws the same noise and repeated runs give the same samples.
    std::minstd_rand noise;
    Wave wave = Silence(seconds);
    double low = 0, band = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double tuning = 2 * std::sin(Pi * Slide(fromHz, toHz, Progress(wave, i)) / SampleRate);
        const double white = 2.0 * noise() / std::minstd_rand::max() - 1;
        // The filter state carries over between samples, and `band` must use the `low` just
        // updated.
        low += tuning * band;
        band += tuning * (white - low - Damping * band);
        wave[i] = band;
    }
    return ScaledToPeak(wave, 1);
}

}  // namespace

Wave Bell(int note, double seconds) {
    return Struck(Partials(note, seconds, {{1, 1, 4.5}, {2, 0.25, 7}, {3, 0.08, 11}, {5.4, 0.04, 24}}), 0.004);
}

Wave Marimba(int note, double seconds) {
    return Struck(Partials(note, seconds, {{1, 1, 5}, {4, 0.18, 22}, {9.2, 0.03, 50}}), 0.004);
}

Wave Keys(int note, double seconds) {
    return Struck(Partials(note, seconds, {{1, 1, 3}, {2, 0.3, 4.5}, {3, 0.1, 7}, {4, 0.04, 10}}), 0.012);
}

Wave Bass(int note, double seconds) {
    return Struck(Partials(note, seconds, {{1, 1, 2}, {2, 0.4, 3.5}, {3, 0.12, 5}}), 0.02);
}

Wave Pad(int note, double seconds) {
    // The 1.004 partial beats slowly against the first, about 1.8 times a second at 440 Hz. Zero
    // decay leaves the shape to Swelled.
    return Swelled(Partials(note, seconds, {{1, 0.7, 0}, {1.004, 0.3, 0}, {1.997, 0.15, 0}}));
}

Wave Pop(double fromHz, double toHz, double seconds) {
    Wave wave = Silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        wave[i] = std::sin(phase);
        // Adding up phase keeps the sine continuous while its frequency changes.
        phase += 2 * Pi * Slide(fromHz, toHz, Progress(wave, i)) / SampleRate;
    }
    return Struck(wave, 0.004, 3);
}

Wave Whoosh(double fromHz, double toHz, double seconds) { return Swelled(NoiseBand(fromHz, toHz, seconds)); }

Wave Tick(double hz, double seconds) { return Struck(NoiseBand(hz, hz, seconds), 0.002, 5); }

}  // namespace Sounds
