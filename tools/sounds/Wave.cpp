/*
 * Builds, mixes and shapes sample buffers, then writes them as WAV files. Mix changes its target
 * in place, while the other shaping functions return a new wave. Times in seconds become sample
 * positions through SampleCount, which rounds to the nearest sample.
 */
#include "tools/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Sounds {
namespace {

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

double Peak(const Wave& wave) {
    double peak = 0;
    for (double sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave Muffled(Wave wave) {
    double level = 0;
    // A low-pass filter: `level` moves 35% of the way to each input, so a jump from 0 to 1 gives
    // 0.35, then 0.5775.
    for (double& sample : wave) sample = level += 0.35 * (sample - level);
    return wave;
}

void PutLittleEndian(std::ostream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Wave Silence(double seconds) { return Wave(SampleCount(seconds)); }

void Mix(Wave& wave, double at, const Wave& voice, double gain) {
    const size_t start = SampleCount(at);
    // Samples added by the resize are zero, so a voice starting past the end leaves silence before
    // it.
    wave.resize(std::max(wave.size(), start + voice.size()));
    for (size_t i = 0; i < voice.size(); ++i) wave[start + i] += voice[i] * gain;
}

Wave WithRoom(const Wave& dry, double wetness) {
    const Wave reflection = Muffled(dry);
    Wave wave = dry;
    // Delays without a common divisor, so that the reflections do not ring at one pitch.
    for (double delay : {0.043, 0.071, 0.113, 0.167, 0.229, 0.307, 0.397}) {
        Mix(wave, delay, reflection, wetness);
        // Each reflection is weaker and flipped in sign: 0.5, then -0.36, then about 0.26.
        wetness *= -0.72;
    }
    return wave;
}

Wave Looped(const Wave& wave, double seconds) {
    Wave loop = Silence(seconds);
    // With a loop of 100 samples, sample 250 is added at 50, so a long tail may wrap several
    // times.
    for (size_t i = 0; i < wave.size(); ++i) loop[i % loop.size()] += wave[i];
    return loop;
}

Wave Trimmed(Wave wave) {
    const double audible = Peak(wave) * 0.004;
    while (!wave.empty() && std::abs(wave.back()) <= audible) wave.pop_back();
    const size_t fade = std::min(wave.size() / 4, SampleCount(0.03));
    // Runs backwards from the last sample, which becomes 0. Below four samples `fade` is 0 and
    // nothing is divided.
    for (size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= static_cast<double>(i) / fade;
    return wave;
}

Wave ScaledToPeak(Wave wave, double peak) {
    const double gain = peak / Peak(wave);
    for (double& sample : wave) sample *= gain;
    return wave;
}

bool WriteWav(const std::string& path, const Wave& wave) {
    // HeaderRest counts the header bytes after the RIFF size field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's name and size.
    constexpr uint32_t BytesPerSample = 2, FormatSize = 16, Pcm = 1, Channels = 1, HeaderRest = 36;
    const auto dataSize = static_cast<uint32_t>(wave.size()) * BytesPerSample;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    PutLittleEndian(out, HeaderRest + dataSize, 4);
    out << "WAVEfmt ";
    PutLittleEndian(out, FormatSize, 4);
    PutLittleEndian(out, Pcm, 2);
    PutLittleEndian(out, Channels, 2);
    PutLittleEndian(out, SampleRate, 4);
    PutLittleEndian(out, SampleRate * BytesPerSample, 4);
    PutLittleEndian(out, BytesPerSample, 2);
    PutLittleEndian(out, BytesPerSample * 8, 2);
    out << "data";
    PutLittleEndian(out, dataSize, 4);
    // Expects samples from -1 to 1. The low two bytes of a negative value are its 16-bit two's
    // complement form: -1 becomes -32767, stored as 0x8001.
    for (double sample : wave) PutLittleEndian(out, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
    // Flushing first lets errors in buffered output count; a failed open also ends up here as
    // false.
    return out.flush().good();
}

}  // namespace Sounds
