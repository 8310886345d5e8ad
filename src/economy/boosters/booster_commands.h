#pragma once

#include "di/command.h"
#include "profile/saved/booster_type.h"

namespace tarnwick {

class GameModel;
class ICurrencyService;
struct AnalyticsKVXInAppCurrencySignal;

/// The base of the commands that move boosters between the player's stock and the next game.
class BoosterCommand : public Command {
protected:
    Inject<GameModel> _gameModel{this};
    Inject<ICurrencyService> _currencyService{this};
};

/// Switches on exactly the boosters that the player has in stock.
class ResetActiveBoostersCommand : public BoosterCommand {
public:
    void Execute() override;
};

/// Buys one booster and switches it on. Whoever asks for it has checked the price.
class ActivateBoosterCommand : public BoosterCommand {
public:
    void Execute() override;

private:
    Inject<BoosterType> _boosterType{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
};

/// Takes one of each active booster from the stock. They stay switched on for the game to read.
class SpendBoostersCommand : public BoosterCommand {
public:
    void Execute() override;
};

}  // namespace tarnwick
