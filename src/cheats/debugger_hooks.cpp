/*
 * Polls the console on each update and reacts only when its visibility changes, blocking or
 * releasing input before it tells the game.
 */
#include "cheats/debugger_hooks.h"

#include "cheats/debugger_signals.h"
#include "engine/scene/world.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

void QuillDebuggerHooks::OnUpdate() {
    // The injected signals are not used until PostConstruct() has run.
    if (!_postConstructionFinished) {
        return;
    }
    if (!_debuggerConsole) {
        _debuggerConsole = FindComponent<debugger::IConsoleWindow>(Inactive::Include);
        if (!_debuggerConsole) {
            return;
        }
    }
    const bool visible = _debuggerConsole->IsConsoleVisible();
    if (visible == _debuggerConsoleVisible) {
        return;
    }
    // The stored value starts as false, so a console already open when found counts as just
    // opened.
    _debuggerConsoleVisible = visible;
    if (visible) {
        _enableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Debugger);
        _quillDebuggerVisibleSignal->Dispatch();
    } else {
        _disableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Debugger);
        _quillDebuggerHiddenSignal->Dispatch();
    }
}

}  // namespace tarnwick
