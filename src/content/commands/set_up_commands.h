#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class ApplicationModel;
class IRoutineRunner;
struct ContentServiceInfo;
struct UpdaterProgressSignal;

/// Describes the game's content services, and chooses the JSON dialect of their files.
class ConfigureContentServicesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ApplicationModel> _applicationModel{this};
};

/// Waits for the content manager's initialization, and never fails.
class InitializeContentManagerCommand : public Command {
public:
    void Execute() override;

private:
    Routine Initialize();

    Inject<ApplicationModel> _applicationModel{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// The base of a command that brings the required assets of one content service up to date.
class AbstractSynchronizeRequiredAssetsCommand : public Command {
public:
    void Execute() override;

protected:
    virtual const ContentServiceInfo& GetContentServiceInfo() const = 0;
    /// Everything that is required ships with the game, so by default there is nothing to do.
    virtual Routine Synchronize() { co_return; }

    Inject<ApplicationModel> _applicationModel{this};
    Inject<UpdaterProgressSignal> _updaterProgressSignal{this};

private:
    Routine SynchronizeAndRelease();

    Inject<IRoutineRunner> _routineRunner{this};
};

}  // namespace tarnwick
