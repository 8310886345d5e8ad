/*
 * Keeps a single debugger object alive across scenes and sets up the command line and command
 * panel with it. The instance lives in engine state: OnCreated claims it, OnDestroyed releases it,
 * and Instance() reads it.
 */
#include "debugger/debugger.h"

#include "debugger/cli.h"
#include "debugger/command_panel.h"
#include "debugger/windows/shared_gui.h"
#include "engine/engine.h"
#include "engine/imgui/gui.h"
#include "engine/reflect/fields.h"

namespace tarnwick::debugger {
namespace {

struct DebuggerState {
    Ref<Debugger> instance;
};

}  // namespace

void Debugger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("_sharedSkin", _sharedSkin);
    fields.Add("_stripInRelease", _stripInRelease);
}

Debugger* Debugger::Instance() {
    if (!Engine::IsRunning()) {
        return nullptr;
    }
    const Ref<Debugger>& instance = Engine::Get<DebuggerState>().instance;
    return instance ? instance.Get() : nullptr;
}

void Debugger::OnCreated() {
    // Stripping is on by default, so SetStripInRelease(false) has to come before this point for
    // the object to survive.
    if (Instance() || _stripInRelease) {
        Node().DestroyImmediately();
        return;
    }
    // The windows copy the shared skin when they wake, after this component.
    if (!_sharedSkin.empty()) {
        DebuggerSharedGUI::SetSharedSkin(gui::LoadSkin(_sharedSkin).get());
    }
    Node().KeepAcrossScenes();
    CLI::Init();
    CommandPanel::Init();
    // Recorded last: Instance() is still null while the two Init calls run.
    Engine::Get<DebuggerState>().instance = this;
}

void Debugger::OnDestroyed() {
    // A rejected duplicate must not clear the winner's entry.
    if (Instance() == this) {
        Engine::Get<DebuggerState>().instance = {};
    }
}

}  // namespace tarnwick::debugger
