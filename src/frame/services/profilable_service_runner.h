#pragma once

#include "frame/services/service_runner.h"

namespace tarnwick {

/// A frame signal that calls its listeners one by one, so that a profiler sees each of them as its own call.
/// It calls only the listeners added for good; one-time listeners and bound commands are left alone.
class ProfilableSignal : public Signal<> {
public:
    void Dispatch();
};

/// The service runner to measure the game with: its frame signal is a `ProfilableSignal`, and its minute and hour
/// pulses carry whole minutes and hours since the epoch.
class ProfilableServiceRunner : public ServiceRunner {
public:
    Signal<>& OnUpdate() override { return _profilableUpdate; }

protected:
    void DispatchUpdate() override { _profilableUpdate.Dispatch(); }
    int MinutesPulseValue(int epochSeconds) const override;
    int HoursPulseValue(int epochSeconds) const override;

private:
    ProfilableSignal _profilableUpdate;
};

}  // namespace tarnwick
