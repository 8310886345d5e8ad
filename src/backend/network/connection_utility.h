#pragma once

#include <string>

#include "di/signal.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class IRoutineRunner;

/// Tells whether the network can be used.
class ConnectionUtility : public Injectable {
public:
    static constexpr float kTimeoutDefault = 10;
    static constexpr bool kAllowCarrierDataNetworkDefault = false;

    /// Every check ends in exactly one of these, perhaps before its call returns. All callers share them.
    Signal<> GoodInternetConnection;
    Signal<> BadInternetConnection;

    /// Whether the device is on any network, or needs none to reach the gateway. Sends nothing.
    bool TestConnection() const;

    /// Finds out whether the probe host answers within `timeout` seconds. With backend communication switched off no
    /// host is contacted, and being on a network is enough.
    void CheckNetworkConnection(float timeout = kTimeoutDefault,
                                bool allowCarrierDataNetwork = kAllowCarrierDataNetworkDefault);
    /// A template only so that a whole number of seconds does not end up here.
    void CheckNetworkConnection(std::same_as<bool> auto allowCarrierDataNetwork) {
        CheckNetworkConnection(kTimeoutDefault, allowCarrierDataNetwork);
    }

private:
    Routine Probe(std::string pingHostname, int port, float timeout);
    void Report(bool isGood);

    Inject<IRoutineRunner> _routineRunner{this};
};

}  // namespace tarnwick
