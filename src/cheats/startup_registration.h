#pragma once

#include <functional>

namespace tarnwick {

class Tracked;

// For the modules whose commands reach the common services, and so are registered once common start-up has
// completed.

/// Runs `registration` now if common start-up has completed, else once it completes.
void WhenCommonStartupCompleted(Tracked* owner, const std::function<void()>& registration);
/// Stops waiting. False when common start-up has not completed, so that nothing was registered.
bool StopWaitingForCommonStartup(Tracked* owner);

}  // namespace tarnwick
