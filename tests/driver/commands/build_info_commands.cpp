/*
 * Sets one key in the data folder's BuildInfo.json by reading the whole file, replacing or adding
 * the key, and writing it all back, so the other settings stay.
 */
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"

namespace tarnwick {

void AddBuildInfoCommands(CommandTable& commands) {
    // The game reads the data folder's settings at start-up, so a `restart` makes them count.
    commands.Add("build-info KEY VALUE", [](GameDriver&, const ScriptStep& step) {
        const auto file = Engine::Options().dataFolder / "BuildInfo.json";
        Json settings = Json::Object{};
        if (const auto text = Files::Read(file)) {
            settings = Json::Parse(*text);
        }
        Json value;
        try {
            // Text that parses as JSON keeps its type: 5 is stored as a number, true as a boolean.
            // A plain word like abc throws and is stored as a string.
            value = Json::Parse(step.Word(1));
        } catch (const JsonError&) {
            value = step.Word(1);
        }
        settings.Members().insert_or_assign("client.vendric.app." + step.Word(0), std::move(value));
        Files::Write(file, settings.DumpIndented());
    });
}

}  // namespace tarnwick
