/*
 * Draws numbers from one seeded generator, so the same seed and calls repeat the same sequence.
 */
#include "engine/platform/random.h"

#include "engine/engine.h"

namespace tarnwick {

Random::Random() : Random(Engine::Options().seed) {}

int Random::Range(int min, int max) {
    // The distribution includes both its ends: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(_generator) : min;
}

float Random::Value() {
    return static_cast<float>(std::uniform_real_distribution(0.0, 1.0)(_generator));
}

}  // namespace tarnwick
