/*
 * Draws random numbers without locking on each draw. A thread's first draw creates its own
 * generator in `Local`, seeded under a lock by `NextThreadSeed`; later draws touch only that
 * generator. The integer and whole-number float draws all pass through the two-bound `NextInt`.
 */
#include "core/randomizer.h"

#include <limits>
#include <mutex>
#include <random>

#include "engine/engine.h"

namespace tarnwick::Randomizer {
namespace {

/// Kept for the whole process, because the engine's systems may be asked for only on the main thread.
std::uint32_t NextThreadSeed() {
    static std::mutex mutex;
    // Seeded once, by the first thread to get here, so the order in which threads first draw
    // decides which seed each receives.
    static std::mt19937 global(Engine::IsRunning() ? Engine::Options().seed : std::random_device()());
    const std::lock_guard lock(mutex);
    return static_cast<std::uint32_t>(global());
}

std::mt19937& Local() {
    thread_local std::mt19937 local(NextThreadSeed());
    return local;
}

}  // namespace

int NextInt() {
    return NextInt(std::numeric_limits<int>::max());
}

int NextInt(int maxValue) {
    return NextInt(0, maxValue);
}

int NextInt(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("The lower bound of a random draw lies above the upper one");
    }
    // The distribution includes its upper end, hence the minus 1. Equal bounds must be caught
    // first, as they would cross.
    return minValue == maxValue ? minValue : std::uniform_int_distribution(minValue, maxValue - 1)(Local());
}

void NextBytes(std::span<std::byte> buffer) {
    std::ranges::generate(buffer, [] { return static_cast<std::byte>(NextInt(256)); });
}

double NextDouble() {
    return std::uniform_real_distribution(0.0, 1.0)(Local());
}

float NextFloatNormalized() {
    return static_cast<float>(NextDouble());
}

float NextFloat() {
    return static_cast<float>(NextInt());
}

float NextFloat(float maxValue) {
    return NextFloat(0, maxValue);
}

float NextFloat(float minValue, float maxValue) {
    // The casts cut towards zero, so bounds of 0.2 and 3.9 give 0, 1 or 2.
    return static_cast<float>(NextInt(static_cast<int>(minValue), static_cast<int>(maxValue)));
}

bool NextBool() {
    return NextInt(2) == 0;
}

bool NextBoolWeighted(float percent) {
    // NaN fails both comparisons and so counts as 50.
    const float threshold = percent >= 0 && percent <= 1 ? percent * 100 : 50;
    return NextFloat(100) <= threshold;
}

}  // namespace tarnwick::Randomizer
