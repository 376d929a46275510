/*
 * Forwards each call to one of two generators kept in RunState: one supplies the draws, the other
 * only the seeds of new generators.
 */
#include "platform/random/Random.h"

#include <random>

#include "platform/engine.h"

namespace {

struct Generators {
    // The complement gives the second generator a different starting state, so the two do not run
    // through the same numbers in step.
    explicit Generators(uint64_t seed = std::random_device{}()) : shared(seed), seeds(~seed) {}

    RandomGenerator shared;
    RandomGenerator seeds;
};

}  // namespace

void Random::Seed(uint64_t seed) { RunState<Generators>() = Generators(seed); }

float Random::Value() { return RunState<Generators>().shared.Value(); }

int Random::Range(int min, int maxExclusive) { return RunState<Generators>().shared.Range(min, maxExclusive); }

float Random::Range(float min, float max) { return RunState<Generators>().shared.Range(min, max); }

RandomGenerator Random::NewGenerator() { return RandomGenerator(RunState<Generators>().seeds.NextBits()); }
