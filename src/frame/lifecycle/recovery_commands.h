#pragma once

#include "di/command.h"

namespace tarnwick {

struct ReloadLandingMenuSignal;

// Ways out of a chain that has failed behind the closed cover. The failure itself is logged already.

/// Tells the player that the game cannot go on, and ends it.
class AbortStartupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CommandFailure> _failure{this};
};

/// Starts over from the landing menu.
class ReturnToLandingMenuCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ReloadLandingMenuSignal> _reloadLandingMenuSignal{this};
};

}  // namespace tarnwick
