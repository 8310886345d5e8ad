#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/cli.h"
#include "debugger/console.h"
#include "debugger/debugger.h"
#include "debugger/module_manager.h"
#include "profile/player_model.h"
#include "support/game_test.h"

namespace tarnwick {

/// The game with the debugger on its first scene, as the debugging builds start it.
inline void StartGameWithDebugger() {
    StartGame();
    if (debugger::Debugger::Instance()) {
        return;
    }
    const Ref<SceneObject> object = SceneObject::Create("Debugger");
    object->SetActive(false);
    object->AddComponent<debugger::Debugger>()->SetStripInRelease(false);
    object->AddComponent<debugger::ModuleManager>();
    object->SetActive(true);
}

/// Cheats typed into the console of a running game.
class CheatsGameTest : public GameTest {
protected:
    void StartWithConsole() {
        Start(StartGameWithDebugger);
        WaitForLandingMenu();
        console = std::make_shared<debugger::Console>();
        debugger::VendricConsoleAppender::SetConsole(console);
    }

    /// The answer lines of the command line, without their prefix.
    std::vector<std::string> Run(std::string_view line) {
        const std::size_t before = console->Events().size();
        debugger::CLI::Execute(line);
        std::vector<std::string> answers;
        for (std::size_t index = before; index < console->Events().size(); ++index) {
            const auto& event = console->Events()[index];
            if (event->Type() == debugger::ConsoleEventType::Output) {
                answers.push_back(event->Message());
            }
        }
        return answers;
    }

    void PlayToTheMap() {
        game->Tap("LandingMenu/**/Play");
        game->Aim(kFirstNode);
    }

    static PlayerProfileProperties& Player() { return Shared<PlayerModel>().Properties(); }

    static constexpr const char* kFirstNode = "Nodes/regatta_cup/**/Unlocked";
    std::shared_ptr<debugger::Console> console;
};

}  // namespace tarnwick
