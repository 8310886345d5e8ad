#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_id.h"

namespace tarnwick::debugger {

/// A debugger feature that can be loaded and unloaded at run time. While loaded it hears every frame, every scene
/// load and every pause. It registers its commands and buttons when it loads.
class Module {
public:
    virtual ~Module() = default;

    bool Loaded() const { return _loaded; }
    const std::vector<std::string>& Dependencies() const { return _dependencies; }

    /// Marks it loaded, then runs `OnLoad`.
    void LoadModule();
    /// Marks it unloaded, then runs `OnUnload`.
    virtual void UnloadModule();
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void Update() {}
    virtual void OnLoadedLevel() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class ModuleManager;

    bool _loaded = false;
    std::vector<std::string> _dependencies;
};

/// What a module class declares about itself: what its attributes would say in a language that had them.
struct ModuleClass {
    /// Its name for the manager when it has none of its own: the class name without namespace, e.g. "FPS".
    std::string className;
    /// Its own name, used as written.
    std::optional<std::string> name;
    bool autoLoad = false;
    /// Modules to load first, by name.
    std::vector<std::string> dependencies;
    std::function<std::shared_ptr<Module>()> create;

    /// A field that receives the instance of another module class.
    struct Injection {
        TypeId type;
        std::function<void(Module& self, const std::shared_ptr<Module>& other)> store;
    };
    std::vector<Injection> injections;
    TypeId type = TypeId::Of<Module>();
};

/// The module classes of the program, in the order of their declaration. The app declares them at start-up.
class ModuleClasses {
public:
    template <class T>
    static ModuleClass& Declare(std::string className) {
        ModuleClass declared;
        declared.className = std::move(className);
        declared.type = TypeId::Of<T>();
        declared.create = [] { return std::make_shared<T>(); };
        return Add(std::move(declared));
    }
    /// `ModuleClasses::Inject<FPSLog, FPS>(declared, &FPSLog::_fps)`: a field of type `std::weak_ptr<Other>`.
    template <class Self, class Other>
    static void Inject(ModuleClass& declared, std::weak_ptr<Other> Self::*field) {
        declared.injections.push_back(
            {TypeId::Of<Other>(), [field](Module& self, const std::shared_ptr<Module>& other) {
                 static_cast<Self&>(self).*field = std::static_pointer_cast<Other>(other);
             }});
    }

    static const std::vector<ModuleClass>& All();
    /// Forgets them all; for tests.
    static void Clear();

private:
    static ModuleClass& Add(ModuleClass declared);
};

}  // namespace tarnwick::debugger
