#pragma once

#include <optional>
#include <utility>

#include "engine/engine.h"

namespace tarnwick::debugger {

/// Measures frames by the engine's real clock. The frame's own delta is capped so that the game does not jump after a
/// stall, which would hide the stall from whoever measures the frames or times a hold.
class RealFrameClock {
public:
    /// Counts the next frame from now.
    void Restart() { _last = Engine::Time().realTime; }
    /// The real seconds since the last call, or since the restart; none at the first call without one. Its owner calls
    /// it once a frame.
    float NextFrame() {
        const double now = Engine::Time().realTime;
        return static_cast<float>(now - std::exchange(_last, now).value_or(now));
    }

private:
    std::optional<double> _last;
};

}  // namespace tarnwick::debugger
