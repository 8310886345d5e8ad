#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/cli.h"
#include "debugger/module.h"
#include "di/injector.h"

namespace tarnwick {

class BaseContext;

/// The base of the game's debugger modules. They reach the game only through the first running context: its
/// injector gives them signals to dispatch and models to read.
class ContextDebuggerModule : public debugger::Module {
public:
    /// The running context's injector, which also sees the cross-context bindings; null without a context.
    Injector* InjectionBinder();

    /// A command and a panel button that runs it, with no owner.
    static void RegisterCommandButton(std::string_view command, std::string_view path, std::string_view description,
                                      debugger::CLI::CommandDelegate callback);
    /// Removes both, if the command is still there.
    static void UnregisterCommandButton(std::string_view command, std::string_view path);
    /// The second word as an int, or the default.
    static int GetIntValue(const std::vector<std::string>& argv, int defaultValue);

    /// A command that dispatches the signal of the running context, when there is one. It answers "0".
    template <class T>
    std::string DispatchSignal(const std::vector<std::string>& /*argv*/) {
        if (Injector* binder = InjectionBinder()) {
            if (const auto signal = binder->TryGet<T>()) {
                signal->Dispatch();
            }
        }
        return "0";
    }
    template <class T>
    debugger::CLI::CommandDelegate Dispatcher() {
        return [this](const std::vector<std::string>& argv) { return DispatchSignal<T>(argv); };
    }

private:
    std::shared_ptr<BaseContext> Context();

    std::weak_ptr<BaseContext> _context;
};

}  // namespace tarnwick
