#pragma once

#include "cheats/debug_context_commands.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

class AccountDebuggerModule;
class TypeRegistry;
class CaseDebuggerModule;
class GameplayDebuggerModule;
class OnboardingDebuggerModule;
class SagaMapDebuggerModule;

// The views at the root of the debug contexts. Each builds its context once common start-up has completed; the
// context binds its signals for every context to see and loads its module.

/// Outlasts every scene, as the account's cheats are wanted on any screen.
class AccountDebuggerContextView : public BaseContextView {
    void OnCreated() override;
    void CreateContext() override;
};
/// Outlasts every scene too, so that the tutorial can be switched off before any Play.
class OnboardingDebuggerContextView : public BaseContextView {
    void OnCreated() override;
    void CreateContext() override;
};
/// Goes with the case screen.
class CaseDebuggerContextView : public BaseContextView {
    void CreateContext() override;
};
/// Goes with the map.
class SagaMapDebuggerContextView : public BaseContextView {
    void CreateContext() override;
};
/// Goes with the crime scene.
class GameplayDebuggerContextView : public BaseContextView {
    void CreateContext() override;
};
/// The root of the scene that shows a sample text of every supported language.
class LocalisationTestContextView : public BaseContextView {
    void CreateContext() override;
};

/// Opens the debug context of the map, the case screen and the crime scene with each of them. It lives on the
/// debugger object.
class ScreenDebugContexts : public Component {
    void OnCreated() override;
};

/// Puts `ScreenDebugContexts` on the debugger object.
class LoadScreenDebugContextsCommand : public Command {
public:
    void Execute() override;
};

/// The context views that scenes name.
void RegisterDebugContextTypes(TypeRegistry& types);

using LoadAccountDebuggerCommand = LoadDebuggerContextCommand<AccountDebuggerContextView>;
using LoadOnboardingDebuggerCommand = LoadDebuggerContextCommand<OnboardingDebuggerContextView>;
using LoadCaseDebuggerCommand = LoadDebuggerContextCommand<CaseDebuggerContextView>;
using LoadSagaMapDebuggerCommand = LoadDebuggerContextCommand<SagaMapDebuggerContextView>;
using LoadGameplayDebuggerCommand = LoadDebuggerContextCommand<GameplayDebuggerContextView>;

using UnloadAccountDebuggerCommand = UnloadDebuggerModuleCommandBase<AccountDebuggerModule>;
using UnloadCaseDebuggerCommand = UnloadDebuggerModuleCommandBase<CaseDebuggerModule>;
using UnloadGameplayDebuggerCommand = UnloadDebuggerModuleCommandBase<GameplayDebuggerModule>;
using UnloadSagaMapDebuggerCommand = UnloadDebuggerModuleCommandBase<SagaMapDebuggerModule>;
using UnloadOnboardingDebuggerCommand = UnloadDebuggerModuleCommandBase<OnboardingDebuggerModule>;

}  // namespace tarnwick
