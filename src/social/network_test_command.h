#pragma once

#include "di/command.h"

namespace tarnwick {

class ConnectionUtility;
struct BadInternetConnectionModel;
struct BadInternetConnectionSignal;
struct GoodInternetConnectionSignal;

/// Checks that the network answers before the rest of its sequence runs; without it the sequence ends at the
/// connection-problem popup, with the texts of the injected model.
class TestNetworkConnectionCommand : public Command {
public:
    void Execute() override;

private:
    void Answer(bool isGood);

    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<GoodInternetConnectionSignal> _goodInternetConnectionSignal{this};
    Inject<BadInternetConnectionSignal> _badInternetConnectionSignal{this};
    Inject<BadInternetConnectionModel> _badInternetConnectionModel{this};
};

}  // namespace tarnwick
