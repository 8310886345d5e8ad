#pragma once

#include "di/command.h"
#include "di/signal.h"
#include "economy/rewards/free_reward_manager.h"

namespace tarnwick {

class ICurrencyService;
class IExtendedLocalizationManager;
class IPopupManager;
class ISaveBuffer;

struct FreeRewardSignal : Signal<FreeReward> {};

/// Dispatches each free reward that this device has not had yet.
class CheckFreeRewardCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FreeRewardSignal> _freeRewardSignal{this};
};

/// Grants a free reward and saves.
class AwardPlayerFreeRewardCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FreeReward> _freeReward{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<ISaveBuffer> _saveBuffer{this};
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
