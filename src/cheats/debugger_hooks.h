#pragma once

#include "debugger/console_window.h"
#include "di/inject.h"
#include "engine/scene/component.h"

namespace tarnwick {

struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct QuillDebuggerHiddenSignal;
struct QuillDebuggerVisibleSignal;

/// Blocks the game's input while the debugger's console is open, and tells the game when it opens and closes.
///
/// Its blocks are held under a sender of their own, so that closing the console never releases a block that one of
/// the game's chains holds.
class QuillDebuggerHooks : public Component, public InjectionTarget {
public:
    void PostConstruct() override { _postConstructionFinished = true; }

protected:
    void OnUpdate() override;

private:
    Inject<QuillDebuggerVisibleSignal> _quillDebuggerVisibleSignal{this};
    Inject<QuillDebuggerHiddenSignal> _quillDebuggerHiddenSignal{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};

    Ref<debugger::IConsoleWindow> _debuggerConsole;
    bool _debuggerConsoleVisible = false;
    bool _postConstructionFinished = false;
};

}  // namespace tarnwick
