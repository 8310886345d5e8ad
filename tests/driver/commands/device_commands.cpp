/*
 * Lets scripts change the conditions that the game runs under: pauses, passing time, window size,
 * preferences, network and screen density. Pausing and time go through the GameDriver, while the
 * rest is set on the engine's own objects.
 */
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"

namespace tarnwick {

void AddDeviceCommands(CommandTable& commands) {
    commands.Add("pause", [](GameDriver& game, const ScriptStep&) { game.SetPaused(true); });
    commands.Add("resume", [](GameDriver& game, const ScriptStep&) {
        game.SetPaused(false);
        // Runs a frame once the pause is lifted, before the script's next step.
        game.Step();
    });
    commands.Add("skip-time SECONDS", [](GameDriver& game, const ScriptStep& step) { game.SkipTime(step.Number(0)); });
    commands.Add("window WxH", [](GameDriver& game, const ScriptStep& step) {
        Engine::Display().size = ParseScreenSize(step.Word(0));
        game.Step(2);
    });
    // Such as the player's "age", which the edition's start-up never asks for.
    commands.Add("preference KEY NUMBER", [](GameDriver&, const ScriptStep& step) {
        Preferences& preferences = Engine::Get<Preferences>();
        // The cast drops any fraction, so 17.9 would be stored as 17.
        preferences.SetInt(step.Word(0), static_cast<int>(step.Number(1)));
        preferences.Save();
    });
    // The driver starts offline, so that no run depends on the machine's network.
    commands.Add("reachability on|off", [](GameDriver&, const ScriptStep& step) {
        const bool isOn = step.Word(0) == "on";
        // Without this check, a misspelt word such as "On" would switch the network off.
        if (!isOn && step.Word(0) != "off") {
            throw DriveError("reachability takes on or off, not " + step.Word(0));
        }
        // "on" means a local network, not mobile data.
        Engine::Get<Network>().SetReachability(isOn ? NetworkReachability::LocalAreaNetwork
                                                    : NetworkReachability::NotReachable);
    });
    commands.Add("dpi DOTS", [](GameDriver&, const ScriptStep& step) {
        Engine::Display().dpi = static_cast<float>(step.Number(0));
    });
}

}  // namespace tarnwick
