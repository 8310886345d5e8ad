#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

namespace tarnwick::measure {

inline constexpr int kRounds = 5;
inline constexpr int kFramesPerRound = 20;

/// The processor seconds of the whole process that one call takes in the least disturbed round. The first round also
/// warms up.
inline double Measure(int callsPerRound, const std::function<void()>& call) {
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int round = 0; round < kRounds; ++round) {
        const std::clock_t start = std::clock();
        for (int i = 0; i < callsPerRound; ++i) {
            call();
        }
        best = std::min(best, std::clock() - start);
    }
    return static_cast<double>(best) / CLOCKS_PER_SEC / callsPerRound;
}

}  // namespace tarnwick::measure
