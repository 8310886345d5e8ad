/*
 * Holds the table of declared module classes in engine state, and flips a module's loaded flag
 * before its hook runs, so the hook already sees the new state.
 */
#include "debugger/module.h"

#include "engine/engine.h"

namespace tarnwick::debugger {
namespace {

struct ModuleClassTable {
    std::vector<ModuleClass> classes;
};

}  // namespace

void Module::LoadModule() {
    _loaded = true;
    OnLoad();
}

void Module::UnloadModule() {
    _loaded = false;
    OnUnload();
}

const std::vector<ModuleClass>& ModuleClasses::All() {
    return Engine::Get<ModuleClassTable>().classes;
}

void ModuleClasses::Clear() {
    Engine::Get<ModuleClassTable>().classes.clear();
}

// The reference is good only until the next declaration, which may move the vector's elements.
ModuleClass& ModuleClasses::Add(ModuleClass declared) {
    return Engine::Get<ModuleClassTable>().classes.emplace_back(std::move(declared));
}

}  // namespace tarnwick::debugger
