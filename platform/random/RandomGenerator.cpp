/*
 * Steps a 64-bit state, scrambles a copy of it into the result, and derives the float and integer
 * draws from those bits.
 */
#include "platform/random/RandomGenerator.h"

// SplitMix64.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr int FloatPrecision = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds
    // up to 1.
    return static_cast<float>(NextBits() >> (64 - FloatPrecision)) / (1 << FloatPrecision);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting: the span from INT_MIN to INT_MAX is 4294967295, which overflows
    // an int.
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }
