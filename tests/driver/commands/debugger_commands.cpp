/*
 * Lets scripts press a key and, where TARNWICK_DEBUGGER is set, enter a line in the debugger's
 * console and wait for its answer. Both commands press keys through the engine's Input.
 */
#include <fmt/format.h>

#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/engine.h"
#include "engine/platform/input.h"

#if TARNWICK_DEBUGGER
#include "debugger/console.h"
#include "debugger/windows/gui_console.h"
#include "engine/scene/world.h"
#endif

namespace tarnwick {

void AddDebuggerCommands(CommandTable& commands) {
    commands.Add("key NAME", [](GameDriver& game, const ScriptStep& step) {
        std::string name = step.Word(0);
        const bool control = name.starts_with("ctrl+") || name.starts_with("Ctrl+");
        if (control) {
            // Both spellings of the prefix are five characters long, so "ctrl+z" leaves "z" to
            // look up.
            name.erase(0, 5);
        }
        const auto key = KeyNamed(name);
        if (!key) {
            throw DriveError(fmt::format("there is no key \"{}\"", step.Word(0)));
        }
        Engine::Get<Input>().PressKey(*key, control);
        game.Step();
    });

#if TARNWICK_DEBUGGER
    // The console's text is drawn, not made of scene objects, so it is read from the console itself.
    commands.Add("console LINE TEXT", [](GameDriver& game, const ScriptStep& step) {
        // Inactive objects are searched too, so that a closed console is told apart from one that
        // doesn't exist.
        const Ref<debugger::GUIConsole> window = FindComponent<debugger::GUIConsole>(Inactive::Include);
        if (!window) {
            throw DriveError("there is no console");
        }
        if (!window->isVisible()) {
            throw DriveError("the console is closed");
        }
        const auto& console = window->Console();
        // The console drops its oldest lines once it is full, so the new lines are those after the last one it held.
        const debugger::IConsoleEvent* last = console->Events().empty() ? nullptr : console->Events().back().get();
        window->SetInput(step.Word(0));
        Engine::Get<Input>().PressKey(Key::Enter);
        const std::string& wanted = step.Word(1);
        game.WaitUntil(
            [&] {
                const auto& events = console->Events();
                // Walks from the newest event back to the last old one. With A and B there before
                // and C added since, it looks at C and stops at B. If the console was empty, last
                // is null and the whole list is searched.
                for (auto event = events.rbegin(); event != events.rend() && event->get() != last; ++event) {
                    // Input events don't count as an answer, or a line that contains the wanted
                    // text could match itself.
                    if ((*event)->Type() != debugger::ConsoleEventType::Input &&
                        (*event)->Message().find(wanted) != std::string::npos) {
                        return true;
                    }
                }
                return false;
            },
            fmt::format("the console to answer \"{}\" with \"{}\"", step.Word(0), wanted));
    });
#endif
}

}  // namespace tarnwick
