#include "social/network_test_command.h"

#include "backend/backend_signals.h"
#include "backend/network/connection_utility.h"

namespace tarnwick {

void TestNetworkConnectionCommand::Execute() {
    Retain();
    _connectionUtility->GoodInternetConnection.Add(this, [this] { Answer(true); });
    _connectionUtility->BadInternetConnection.Add(this, [this] { Answer(false); });
    _connectionUtility->CheckNetworkConnection(ConnectionUtility::kTimeoutDefault, true);
}

void TestNetworkConnectionCommand::Answer(bool isGood) {
    // An answer reaches every waiting party from a snapshot, so clearing drops only listeners that have had theirs.
    _connectionUtility->GoodInternetConnection.Clear();
    _connectionUtility->BadInternetConnection.Clear();
    if (isGood) {
        _goodInternetConnectionSignal->Dispatch();
        Release();
    } else {
        _badInternetConnectionSignal->Dispatch(*_badInternetConnectionModel);
        Fail();
    }
}

}  // namespace tarnwick
