#pragma once

#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class IPlayerAccountDataStrategy;
class IPlayerService;
class PlayerModel;
struct PlayerProfileTemplateModel;

/// Empties the player model. The save files stay.
class ResetPlayerAccountAndProfileCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
};

/// Deletes the current player's save files and empties the player model.
class ResetPlayerAccountAndProfileOnDiskCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<AbstractLogger> _logger{this};
};

/// Replaces what is stored of the player by a fresh profile. It leaves the player model alone, and never fails.
class ResetGuestPlayerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayerAccountDataStrategy> _playerAccountDataStrategy{this};
    Inject<IPlayerService> _playerService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProfileTemplateModel> _playerProfileTemplateModel{this};
    Inject<AbstractLogger> _logger{this};
};

/// Resets the player at the backend and on the device. It leaves the player model alone, and never fails.
class ResetPlayerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayerAccountDataStrategy> _playerAccountDataStrategy{this};
    Inject<IPlayerService> _playerService{this};
};

}  // namespace tarnwick
