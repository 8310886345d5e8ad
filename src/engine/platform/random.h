#pragma once

#include <cstdint>
#include <random>

namespace tarnwick {

/// Pseudo-random numbers for play, never for secrets. The run's generator is `Engine::Get<Random>()`; a test may
/// provide a derived one.
class Random {
public:
    /// Seeded with the run's seed.
    Random();
    explicit Random(std::uint32_t seed) : _generator(seed) {}
    virtual ~Random() = default;

    void Seed(std::uint32_t seed) { _generator.seed(seed); }

    /// From `min` up to but not including `max`; `min` when there is no such number.
    virtual int Range(int min, int max);
    /// From 0 to 1, both included.
    virtual float Value();
    /// Both ends are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::mt19937 _generator;
};

}  // namespace tarnwick
