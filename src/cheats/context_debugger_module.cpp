/*
 * Gives the debugger modules their way into the game: it finds a context, hands out its injector,
 * and pairs each command with a button. The context is looked up when needed, so modules can load
 * before one exists.
 */
#include "cheats/context_debugger_module.h"

#include <algorithm>
#include <charconv>

#include "debugger/command_panel.h"
#include "di/context_view.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "frame/contexts/base_context.h"

namespace tarnwick {

// Remembers the context weakly, so a module does not keep it alive. Once it is gone the lock fails
// and the views are searched again, inactive ones included; views with another kind of context are
// passed over.
std::shared_ptr<BaseContext> ContextDebuggerModule::Context() {
    if (auto known = _context.lock()) {
        return known;
    }
    for (const Ref<ContextView>& view : FindComponents<ContextView>(Inactive::Include)) {
        if (auto context = std::dynamic_pointer_cast<BaseContext>(view->GetContext())) {
            _context = context;
            return context;
        }
    }
    return nullptr;
}

// The pointer belongs to the context, so callers use it at once and do not store it.
Injector* ContextDebuggerModule::InjectionBinder() {
    const auto context = Context();
    return context ? &context->Injections() : nullptr;
}

void ContextDebuggerModule::RegisterCommandButton(std::string_view command, std::string_view path,
                                                  std::string_view description,
                                                  debugger::CLI::CommandDelegate callback) {
    debugger::CLI::RegisterCommand(command, std::move(callback), description);
    debugger::CommandPanel::RegisterButton(path, command);
}

void ContextDebuggerModule::UnregisterCommandButton(std::string_view command, std::string_view path) {
    // The command's presence decides for both: if it is already gone, the button is left alone.
    if (debugger::CLI::Find(command)) {
        debugger::CLI::UnregisterCommand(command);
        debugger::CommandPanel::UnregisterButton(path);
    }
}

int ContextDebuggerModule::GetIntValue(const std::vector<std::string>& argv, int defaultValue) {
    if (argv.size() < 2) {
        return defaultValue;
    }
    std::string_view word = argv[1];
    // `std::from_chars` accepts a minus but no plus, so a leading plus is dropped first.
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number that fits an int: "+5" gives 5 and "-3" gives -3, while
    // "12x", a lone "+" and an overflowing number give the default.
    return error == std::errc() && end == word.data() + word.size() && !word.empty() ? value : defaultValue;
}

}  // namespace tarnwick
