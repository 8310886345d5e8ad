#pragma once

#include "di/command.h"

namespace tarnwick {

class IContentGateModel;
class IExtendedLocalizationManager;
class IGameConfigDatabase;
class IPopupManager;
class PlayerModel;

/// Works out the days that the gate still stays shut. Once they reach 0 the wait is over for good.
class UpdateContentGateTimerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IContentGateModel> _contentGateModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Offers to open the gated case, if there is one.
class ShowContentGatePopupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPopupManager> _popupManager{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IContentGateModel> _contentGateModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
};

/// Ends the gate's wait, for the debugger.
class ExpireContentGateWaitTimeCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
