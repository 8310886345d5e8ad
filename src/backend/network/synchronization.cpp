/*
 * Holds its command sequence while the connection is checked. A good result releases the sequence,
 * and a bad one announces synchronisation as completed and fails the command.
 */
#include "backend/network/synchronization.h"

#include "backend/network/connection_utility.h"

namespace tarnwick {

void BypassSynchronizationIfNoNetworkCommand::Execute() {
    constexpr float kTimeout = 3;
    Retain();
    // Retain and both listeners must precede the check, which may report before it returns.
    _connectionUtility->GoodInternetConnection.Add(this, &BypassSynchronizationIfNoNetworkCommand::OnGoodConnection);
    _connectionUtility->BadInternetConnection.Add(this, &BypassSynchronizationIfNoNetworkCommand::OnBadConnection);
    _connectionUtility->CheckNetworkConnection(kTimeout, /*allowCarrierDataNetwork=*/true);
}

void BypassSynchronizationIfNoNetworkCommand::OnGoodConnection() {
    // The signals are shared, so a check started by another caller would otherwise call this
    // command again.
    StopListening();
    Release();
}

void BypassSynchronizationIfNoNetworkCommand::OnBadConnection() {
    StopListening();
    _synchronizationCompletedSignal->Dispatch();
    Fail();
}

void BypassSynchronizationIfNoNetworkCommand::StopListening() {
    _connectionUtility->GoodInternetConnection.Remove(this, &BypassSynchronizationIfNoNetworkCommand::OnGoodConnection);
    _connectionUtility->BadInternetConnection.Remove(this, &BypassSynchronizationIfNoNetworkCommand::OnBadConnection);
}

}  // namespace tarnwick
