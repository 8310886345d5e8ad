#pragma once

#include <cstddef>
#include <span>

/// Random numbers for any thread: each draws from a generator of its own, seeded from the first run's seed.
/// Upper bounds are excluded, and equal bounds give that bound. Crossed bounds throw std::out_of_range.
namespace tarnwick::Randomizer {

int NextInt();
int NextInt(int maxValue);
int NextInt(int minValue, int maxValue);
void NextBytes(std::span<std::byte> buffer);

/// From 0 to 1.
double NextDouble();
float NextFloatNormalized();

/// These give whole numbers only, and cut their bounds to whole numbers first.
float NextFloat();
float NextFloat(float maxValue);
float NextFloat(float minValue, float maxValue);

bool NextBool();
/// True in one more case out of a hundred than the fraction `percent` says; outside 0 to 1 it counts as a half.
bool NextBoolWeighted(float percent);

}  // namespace tarnwick::Randomizer
