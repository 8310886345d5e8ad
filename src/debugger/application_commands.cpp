#include "debugger/application_commands.h"

#include <fmt/format.h>

#include "debugger/argument_parser.h"
#include "debugger/cli_declarations.h"
#include "engine/engine.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {

std::string ApplicationCommands::LoadScene(const std::vector<std::string>& argv) {
    if (argv.size() < 2) {
        return "A scene to load is needed";
    }
    try {
        tarnwick::LoadScene(argv[1], LoadSceneMode::Single);
    } catch (const std::exception& error) {
        return error.what();
    }
    return fmt::format("Loaded scene {}", argv[1]);
}

std::string ApplicationCommands::ReloadScene(const std::vector<std::string>& /*argv*/) {
    const std::string scene = Engine::Get<World>().CurrentSceneName();
    tarnwick::LoadScene(scene, LoadSceneMode::Single);
    return fmt::format("Reloaded scene {}", scene);
}

std::string ApplicationCommands::SetTargetFramerate(const std::vector<std::string>& argv) {
    int rate = 0;
    if (argv.size() >= 2) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        rate = parser.GetValAt<int>(1);
    }
    Engine::Time().targetFrameRate = rate;
    return fmt::format("Set target framerate to {}.", rate);
}

void ApplicationCommands::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"Application.LoadLevel", "Load a specified scene."}, &LoadScene);
    declare.Command({"Application.reloadscene", "Reloads the current scene."}, &ReloadScene);
    declare.Button({"Application/Reload Scene", "application.reloadscene"});
    declare.Command({"Application.targetframerate", "Sets the application framerate to the specified value."},
                    &SetTargetFramerate);
    declare.Button({"Application/Framerate/Set to 30", "Application.targetframerate 30"});
    declare.Button({"Application/Framerate/Set to 60", "Application.targetframerate 60"});
    declare.Button({"Application/Framerate/Unlock", "Application.targetframerate"});
}

}  // namespace tarnwick::debugger
