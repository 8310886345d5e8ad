#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class IGameConfigDatabase;
class ITimeService;
struct ReloadLandingMenuSignal;

/// Starts a profile timer.
class SetTimerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _timerId{this};
    Inject<int> _timeToComplete{this};
    Inject<ITimeService> _timeService{this};
};

/// Collects a profile timer, if it has completed.
class CollectTimerCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _timerId{this};
    Inject<ITimeService> _timeService{this};
};

/// Sends a player who was away for long back to the landing menu, so that the profile is fetched from the backend anew.
class CheckIfMustReloadLandingMenuAfterIdlingCommand : public Command {
public:
    void Execute() override;

private:
    Inject<bool> _pauseStatus{this};
    Inject<ITimeService> _timeService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ReloadLandingMenuSignal> _reloadLandingMenuSignal{this};
};

}  // namespace tarnwick
