#pragma once

#include "di/command.h"

namespace tarnwick {

class ApplicationModel;
class ICurrencyService;
class IExtendedLocalizationManager;
class IGameConfigDatabase;
class IPopupManager;
class ISaveBuffer;
class PlayerModel;

/// Raises the player's level. At the highest level it ends its sequence.
class IncrementPlayerLevelCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Announces the new level: at once while the economy bar is visible, and otherwise through the queue.
class LevelUpPopupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<bool> _isEconomyBarVisible{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Grants the gift of a level-up, which in this edition is coins and bucks.
class RefillEnergyCommand : public Command {
public:
    static constexpr int kCoins = 50;
    static constexpr int kBucks = 40;

    void Execute() override;

private:
    Inject<ICurrencyService> _currencyService{this};
    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
};

/// Brings level and experience into line by raising whichever lags, and requests no save.
/// The level lags when the game ended before the bar had counted up to it, so its gift is still owed.
class AdjustPlayerLevelCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ICurrencyService> _currencyService{this};
};

}  // namespace tarnwick
