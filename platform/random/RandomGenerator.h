#pragma once

#include <cstdint>

// A generator whose sequence depends on its seed alone, on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    uint64_t NextBits();
    // In [0, 1).
    float Value();
    // `min` when the range is empty.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);

private:
    uint64_t state;
};
