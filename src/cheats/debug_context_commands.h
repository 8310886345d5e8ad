#pragma once

#include <string_view>

#include "debugger/module_manager.h"
#include "di/command.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

/// Puts the debugger hooks on the debugger object, injected from this command's context.
class LoadQuillDebuggerHooksCommand : public Command {
public:
    void Execute() override;
};

/// Creates the object of a debug context view, unless one exists: the view builds its context, which binds its
/// signals and loads its module.
template <class View>
class LoadDebuggerContextCommand : public Command {
public:
    void Execute() override {
        if (FindComponent<View>(Inactive::Include)) {
            return;
        }
        SceneObject::Create(std::string(TypeName<View>()))->template AddComponent<View>();
    }
};

/// Unloads a game module by its own unload, without unloading the modules that depend on it.
template <class T>
class UnloadDebuggerModuleCommandBase : public Command {
public:
    void Execute() override {
        if (const auto module = debugger::ModuleManager::GetModule<T>(); module && module->Loaded()) {
            module->UnloadModule();
        }
    }
};

/// Adds the scene that shows a sample text of every supported language.
class LoadLocalisationTestCommand : public LoadSceneAdditiveCommand {
protected:
    std::string SceneName() const override { return "LocalisationTest"; }
    bool AutoCleanup() const override { return true; }
};

}  // namespace tarnwick
