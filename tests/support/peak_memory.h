#pragma once

#include <cstddef>

#include "support/sanitizers.h"

namespace tarnwick {

// The sanitizer's allocator holds freed blocks back for a while, so that the peak tells nothing of the game's own.
constexpr bool kPeakIsTheGames = !kAddressSanitizer;

/// The most memory that the process has held since `ForgetPeakMemory`, as the system counts it.
std::size_t PeakResidentMemory();

/// Has the peak start again from what the process holds now. False where the system cannot reset it.
bool ForgetPeakMemory();

}  // namespace tarnwick
