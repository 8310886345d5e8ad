#pragma once

#include "di/command.h"
#include "di/context_view.h"

namespace tarnwick {

/// The gate that every scene's context waits at until the common context is ready: `Engine::Get<CommonStartup>()`.
class CommonStartup {
public:
    Event<bool> CommonStartupCompletedEvent;

    bool CommonStartupIsCompleted() const { return _commonStartupIsCompleted; }
    void SetCommonStartupIsCompleted(bool isCompleted);
    /// Starts loading the "Common" scene, unless that was asked for before. Every call answers with that one load.
    Promise<> DoCommonStartup();

private:
    bool _commonStartupIsCompleted = false;
    std::optional<Promise<>> _load;
};

/// The base of a scene's context view. It builds its context once common start-up has completed.
class BaseContextView : public ContextView {
protected:
    /// Calls `StartContext`.
    virtual void CreateContext() = 0;
    void OnCreated() override;
};

/// The context view of a scene that needs nothing but its context: `class MapContextView : public
/// ContextViewOf<MapContext> {};`.
template <class SceneContext>
class ContextViewOf : public BaseContextView {
    void CreateContext() override { StartContext<SceneContext>(); }
};

/// Lets a scene without a context be the first of a run.
class Startup : public Component {
    void OnStart() override;
};

/// Loads the "Common" scene.
class InvokeCommonStartupCommand : public Command {
public:
    void Execute() override;
};

/// Opens the gate.
class CommonStartupCompletedCommand : public Command {
public:
    void Execute() override;
};

/// Holds its sequence at the gate.
class WaitForCommonStartupCompleteCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
