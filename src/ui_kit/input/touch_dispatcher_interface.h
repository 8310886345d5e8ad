#pragma once

#include "engine/math/vec.h"

namespace tarnwick {

/// Answers each tap on a game's scene with `PickupTouchSucceededSignal` or `PickupTouchFailedSignal`.
class IPickupTouchDispatcher {
public:
    virtual ~IPickupTouchDispatcher() = default;

    /// In screen pixels.
    Vec2 LastTouchPosition;
    /// Without it a miss goes unreported.
    bool FailEnabled = true;

    /// False until play starts.
    virtual bool TouchesEnabled() const = 0;
    virtual void SetTouchesEnabled(bool enabled) = 0;
};

}  // namespace tarnwick
