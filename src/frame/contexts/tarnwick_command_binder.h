#pragma once

#include "di/command_binder.h"

namespace tarnwick {

/// The command binder of every context of the game.
class TarnwickCommandBinder : public CommandBinder {
public:
    using CommandBinder::CommandBinder;

    /// Stops every other running command and sequence of this binder.
    void CancelCommandExceptThis(const Command& command);
};

/// Aborts every other flow of its context, before a reset.
class CancelCommandActiveCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
