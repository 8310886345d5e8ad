#include "driver/commands/commands.h"
#include "driver/crime_scene_player.h"

namespace tarnwick {

void AddCrimeSceneCommands(CommandTable& commands) {
    commands.Add("find [PICKUP]", [](GameDriver& game, const ScriptStep& step) {
        FindHiddenObject(game, step.Has(0) ? step.Word(0) : "");
    });
    commands.Add("empty-scene SCENE", [](GameDriver&, const ScriptStep& step) { EmptyCrimeScene(step.Word(0)); });
    commands.Add("find-all", [](GameDriver& game, const ScriptStep&) { FindAllHiddenObjects(game); });
    commands.Add("miss [COUNT]", [](GameDriver& game, const ScriptStep& step) {
        for (int missed = 0; missed < step.NumberOr(0, 1); ++missed) {
            MissHiddenObjects(game);
        }
    });
}

}  // namespace tarnwick
