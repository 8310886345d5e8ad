#pragma once

namespace tarnwick {

/// Recharges energy over real time, also while the game is closed.
class IEnergyService {
public:
    virtual ~IEnergyService() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// Seconds until the next point; 0 when no recharge runs.
    virtual int GetNextEnergyTime() const = 0;
    /// Seconds until the ceiling, while a recharge runs.
    virtual int GetFullEnergyTime() const = 0;
};

}  // namespace tarnwick
