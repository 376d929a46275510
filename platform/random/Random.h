#pragma once

#include "platform/random/RandomGenerator.h"

// The run's shared generator, seeded by the system unless `Seed` is called.
namespace Random {

void Seed(uint64_t seed);
// In [0, 1).
float Value();
// `min` when the range is empty.
int Range(int min, int maxExclusive);
float Range(float min, float max);
// A generator of its own, for a shuffle. It repeats in a seeded run and leaves the shared sequence alone.
RandomGenerator NewGenerator();

}  // namespace Random
