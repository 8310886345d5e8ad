#pragma once

#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class GameModel;
struct RequestSaveSignal;

/// Adds a change of a balance to the counters of the selected case. A reset of the case refunds by them.
class TrackCaseCurrencyTransactionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CurrencyType> _currencyType{this};
    Inject<int> _change{this};
    Inject<GameModel> _gameModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

}  // namespace tarnwick
