#pragma once

#include "di/command.h"
#include "di/signal.h"
#include "economy/rewards/free_reward_manager.h"

namespace tarnwick {

class GameModel;
class ICurrencyService;
class IExtendedLocalizationManager;
class IPopupManager;
class ApplicationModel;
class ISaveBuffer;
class PlayerModel;

struct FreeRewardSignal : Signal<FreeReward> {};

/// Dispatches each free reward that neither this device nor the player has had yet.
class CheckFreeRewardCommand : public Command {
public:
    void Execute() override;

protected:
    Inject<FreeRewardSignal> _freeRewardSignal{this};
    Inject<PlayerModel> _playerModel{this};
};

/// The map's reveal of the next case grants the free rewards as it ends, after the save that records the reveal. A
/// game that ended in between owes them: on arriving at the map with no reveal due, a player who has seen a case
/// revealed gets what the reveal did not give.
class CheckMissedFreeRewardCommand : public CheckFreeRewardCommand {
public:
    void Execute() override;

private:
    bool HasSeenARevealEnd() const;

    Inject<GameModel> _gameModel{this};
};

/// Grants a free reward, records it in the profile and saves.
class AwardPlayerFreeRewardCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FreeReward> _freeReward{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
};

/// After a save, lets the device remember the free rewards that the saved profile records.
class RememberFreeRewardsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
};

/// Announces a free reward, and ends when its popup has closed.
class FreeRewardPopupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FreeReward> _freeReward{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick
