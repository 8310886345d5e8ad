#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/module.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/component.h"

namespace tarnwick::debugger {

class CLIDeclarations;

/// Makes one instance of every module class when it wakes, loads those marked for it, and passes frames, scene loads
/// and pauses on to the loaded ones. It lives on the debugger object.
class ModuleManager : public Component {
public:
    static constexpr std::string_view _kLoggerName = "Module Manager";

    /// Discovery over the declared module classes (`ModuleClasses`).
    static void RegisterModules(std::string_view codeModuleName = {});

    static void LoadModule(std::string_view name);
    static void LoadModule(const std::shared_ptr<Module>& module);
    /// The name as given: it is not lower-cased.
    static void UnloadModule(std::string_view name);
    /// Unloads the loaded modules that depend on it first.
    static void UnloadModule(const std::shared_ptr<Module>& module);

    /// The registered instance of a module class, or null.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        return std::static_pointer_cast<T>(Find(TypeId::Of<T>()));
    }
    static std::shared_ptr<Module> Find(TypeId type);
    static std::shared_ptr<Module> Find(std::string_view name);
    /// The class's own name, or its class name in lower case.
    static std::string GetModuleName(const ModuleClass& moduleClass);
    static std::string GetModuleName(TypeId type);
    /// The registered modules, in the order of registration.
    static const OrderedMap<std::string, std::shared_ptr<Module>>& Modules();

    static std::string CommandModuleLoad(const std::vector<std::string>& argv);
    static std::string CommandModuleUnload(const std::vector<std::string>& argv);
    static std::string CommandModuleList(const std::vector<std::string>& argv);
    /// "module.load", "module.unload", "module.list".
    static void DeclareCommands(CLIDeclarations& declare);

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    std::string _lastScene;
};

}  // namespace tarnwick::debugger
