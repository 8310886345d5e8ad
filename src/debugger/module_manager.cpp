/*
 * Turns the declared module classes into live modules and runs their life cycle. On waking, the
 * manager creates one instance per class, fills in injected fields and loads the modules marked
 * for it; after that it passes scene loads, frames and pauses to those that are loaded. Commands
 * and panel buttons reach the same static load and unload methods by name. They all share one
 * registry in engine state, which fills when the manager wakes and empties when it is destroyed.
 */
#include "debugger/module_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "debugger/cli_declarations.h"
#include "debugger/command_panel.h"
#include "debugger/debugger_logging.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"

namespace tarnwick::debugger {
namespace {

// A lookup by type goes through two steps: names gives the registered name for the type, and
// modules gives the instance for that name.
struct ModuleRegistry {
    OrderedMap<std::string, std::shared_ptr<Module>> modules;
    std::vector<std::pair<TypeId, std::string>> names;
};

ModuleRegistry& TheRegistry() {
    return Engine::Get<ModuleRegistry>();
}

void Report(const std::string& message) {
    DebuggerLogging::LogInfo(ModuleManager::_kLoggerName, message);
}

// Searches by identity, since a module does not know its own registered name. An unregistered
// module gives an empty string.
std::string NameOf(const std::shared_ptr<Module>& module) {
    for (const auto& [name, known] : TheRegistry().modules) {
        if (known == module) {
            return name;
        }
    }
    return {};
}

}  // namespace

void ModuleManager::RegisterModules(std::string_view /*codeModuleName*/) {
    ModuleRegistry& registry = TheRegistry();
    // Loading waits until all instances exist and the injections are stored, so that OnLoad can
    // use injected modules and dependencies can be found by name.
    std::vector<std::shared_ptr<Module>> autoLoad;
    for (const ModuleClass& moduleClass : ModuleClasses::All()) {
        const std::string name = GetModuleName(moduleClass);
        std::shared_ptr<Module> module = moduleClass.create();
        if (moduleClass.autoLoad) {
            autoLoad.push_back(module);
        }
        module->_dependencies.insert(module->_dependencies.end(), moduleClass.dependencies.begin(),
                                     moduleClass.dependencies.end());
        registry.modules.insert_or_assign(name, module);
        registry.names.emplace_back(moduleClass.type, name);
        CommandPanel::RegisterButton("module/load/" + name, "module.load " + name);
        CommandPanel::RegisterButton("module/unload/" + name, "module.unload " + name);
    }
    // A second pass, because a class may ask for one that is declared after it.
    for (const ModuleClass& moduleClass : ModuleClasses::All()) {
        const std::shared_ptr<Module> self = Find(moduleClass.type);
        for (const ModuleClass::Injection& injection : moduleClass.injections) {
            const std::string name = GetModuleName(injection.type);
            // The name is empty when the wanted type was never declared; that is reported and the
            // field stays as it was.
            if (const std::shared_ptr<Module> other = Find(std::string_view(name)); other && !name.empty()) {
                injection.store(*self, other);
            } else {
                Report(fmt::format("Failed to inject module. Unknown module '{}'", name));
            }
        }
    }
    for (const std::shared_ptr<Module>& module : autoLoad) {
        // An earlier entry may have loaded this one as a dependency. If A needs B and both load
        // automatically, loading A loads B, and B's own turn is skipped rather than reported as a
        // failure.
        if (!module->Loaded()) {
            LoadModule(module);
        }
    }
}

void ModuleManager::LoadModule(std::string_view name) {
    // Class names are registered in lower case, so "module.load FPS" finds the class "FPS" under
    // "fps".
    const std::string lower = Unicode::ToLower(name);
    if (const std::shared_ptr<Module> module = Find(std::string_view(lower))) {
        LoadModule(module);
    } else {
        Report(fmt::format("Failed to load module. Unknown module '{}'", lower));
    }
}

void ModuleManager::LoadModule(const std::shared_ptr<Module>& module) {
    const std::string name = NameOf(module);
    if (module->Loaded()) {
        Report(fmt::format("Failed to load module. Module '{}' is already loaded", name));
        return;
    }
    Report(fmt::format("Loading module '{}'", name));
    // Dependencies load first, each bringing in its own. One that is already loaded or unknown
    // only causes a report, and this module loads all the same. The loop runs over a copy, so
    // loading cannot disturb it.
    for (const std::string& dependency : std::vector<std::string>(module->Dependencies())) {
        LoadModule(std::string_view(dependency));
    }
    module->LoadModule();
}

void ModuleManager::UnloadModule(std::string_view name) {
    if (const std::shared_ptr<Module> module = Find(name)) {
        UnloadModule(module);
    } else {
        Report(fmt::format("Failed to unload module. Unknown module '{}'", name));
    }
}

void ModuleManager::UnloadModule(const std::shared_ptr<Module>& module) {
    const std::string name = NameOf(module);
    if (!module->Loaded()) {
        Report(fmt::format("Failed to unload module. Module '{}' is already unloaded", name));
        return;
    }
    Report(fmt::format("Unloading module '{}'", name));
    // Collects direct dependents only, matched by registered name; the recursion below reaches the
    // indirect ones. They unload while this module is still loaded, so their OnUnload can still
    // use it.
    std::vector<std::shared_ptr<Module>> dependents;
    for (const auto& [otherName, other] : TheRegistry().modules) {
        if (other->Loaded() && std::ranges::find(other->Dependencies(), name) != other->Dependencies().end()) {
            dependents.push_back(other);
        }
    }
    for (const std::shared_ptr<Module>& dependent : dependents) {
        // Unloading one dependent may already have taken down a later one. If B needs A, and C
        // needs both, unloading A lists B and C; unloading B also unloads C, which is then skipped
        // here.
        if (dependent->Loaded()) {
            UnloadModule(dependent);
        }
    }
    module->UnloadModule();
}

std::shared_ptr<Module> ModuleManager::Find(TypeId type) {
    if (!Engine::IsRunning()) {
        return nullptr;
    }
    for (const auto& [known, name] : TheRegistry().names) {
        if (known == type) {
            return Find(std::string_view(name));
        }
    }
    return nullptr;
}

std::shared_ptr<Module> ModuleManager::Find(std::string_view name) {
    const std::shared_ptr<Module>* module = TheRegistry().modules.Find(std::string(name));
    return module ? *module : nullptr;
}

std::string ModuleManager::GetModuleName(const ModuleClass& moduleClass) {
    // A name of its own keeps its case; otherwise the class "FPS" becomes "fps".
    return moduleClass.name ? *moduleClass.name : Unicode::ToLower(moduleClass.className);
}

std::string ModuleManager::GetModuleName(TypeId type) {
    for (const ModuleClass& moduleClass : ModuleClasses::All()) {
        if (moduleClass.type == type) {
            return GetModuleName(moduleClass);
        }
    }
    return {};
}

const OrderedMap<std::string, std::shared_ptr<Module>>& ModuleManager::Modules() {
    return TheRegistry().modules;
}

std::string ModuleManager::CommandModuleLoad(const std::vector<std::string>& argv) {
    // The first element is the command itself and the second the module name. Without a name the
    // command does nothing. Outcomes are reported through DebuggerLogging, so the returned text is
    // empty.
    if (argv.size() >= 2) {
        LoadModule(std::string_view(argv[1]));
    }
    return {};
}

std::string ModuleManager::CommandModuleUnload(const std::vector<std::string>& argv) {
    if (argv.size() >= 2) {
        UnloadModule(std::string_view(argv[1]));
    }
    return {};
}

std::string ModuleManager::CommandModuleList(const std::vector<std::string>& /*argv*/) {
    // Two passes list the loaded modules first, each group in order of registration. The tag is
    // padded to 12 characters, so names line up after both "[LOADED]" and "[UNLOADED]".
    for (const bool loaded : {true, false}) {
        for (const auto& [name, module] : TheRegistry().modules) {
            if (module->Loaded() == loaded) {
                DebuggerLogging::LogCmdOut(_kLoggerName,
                                           fmt::format("  {:<12} {}", loaded ? "[LOADED]" : "[UNLOADED]", name));
            }
        }
    }
    return {};
}

void ModuleManager::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"module.load", "Load a debugger module"}, &CommandModuleLoad);
    declare.Command({"module.unload", "Unload a debugger module"}, &CommandModuleUnload);
    declare.Command({"module.list", "Prints the status of all debugger modules"}, &CommandModuleList);
    declare.Button({"module/list", "module.list"});
}

void ModuleManager::OnCreated() {
    _lastScene = Engine::Get<World>().CurrentSceneName();
    Engine::Get<World>().SceneLoaded().Add(this, [](const std::string&) {
        // Walks a copy whose pointers keep the modules alive, since a hook may change the
        // registry. Loaded() is asked at each module's turn, so one unloaded by an earlier hook is
        // passed over.
        for (const auto& [name, module] : std::vector(TheRegistry().modules.begin(), TheRegistry().modules.end())) {
            if (module->Loaded()) {
                module->OnLoadedLevel();
            }
        }
    });
    RegisterModules();
}

void ModuleManager::OnUpdate() {
    // By place rather than over a copy, once a frame: a module's update may load or unload modules, or end the
    // debugger and empty the list, so the size is read again each time and the module is held while it runs.
    const auto& modules = TheRegistry().modules;
    for (std::size_t index = 0; index < modules.size(); ++index) {
        // A module that an earlier one loads during this loop gets its first update in the same
        // frame if it stands later in the list.
        if (const auto& entry = *(modules.begin() + static_cast<std::ptrdiff_t>(index)); entry.second->Loaded()) {
            const std::shared_ptr<Module> module = entry.second;
            module->Update();
        }
    }
}

void ModuleManager::OnApplicationPause(bool paused) {
    for (const auto& [name, module] : std::vector(TheRegistry().modules.begin(), TheRegistry().modules.end())) {
        if (module->Loaded()) {
            module->OnApplicationPause(paused);
        }
    }
}

void ModuleManager::OnDestroyed() {
    for (const auto& [name, module] : std::vector(TheRegistry().modules.begin(), TheRegistry().modules.end())) {
        if (module->Loaded()) {
            // Calls the module directly, in order of registration, without the dependents-first
            // walk and the reports of ModuleManager::UnloadModule.
            module->UnloadModule();
        }
    }
    TheRegistry().modules.clear();
    // Cleared together with the modules, because RegisterModules appends to this list and would
    // otherwise add a second entry for each class when a new manager wakes.
    TheRegistry().names.clear();
}

}  // namespace tarnwick::debugger
