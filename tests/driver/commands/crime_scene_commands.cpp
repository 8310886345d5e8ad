/*
 * Gives scripts their commands for hidden objects and tile boards. The lambdas turn a step's words
 * into arguments, fill in those left out, and hand the play itself to the crime scene and tile
 * swap helpers.
 */
#include "driver/commands/commands.h"
#include "driver/crime_scene_player.h"
#include "driver/tiles_swap_play.h"

namespace tarnwick {

void AddCrimeSceneCommands(CommandTable& commands) {
    commands.Add("find [PICKUP]", [](GameDriver& game, const ScriptStep& step) {
        FindHiddenObject(game, step.Has(0) ? step.Word(0) : "");
    });
    commands.Add("empty-scene SCENE", [](GameDriver&, const ScriptStep& step) { EmptyCrimeScene(step.Word(0)); });
    commands.Add("find-all", [](GameDriver& game, const ScriptStep&) { FindAllHiddenObjects(game); });
    commands.Add("swap-tiles drag|taps [COUNT]", [](GameDriver& game, const ScriptStep& step) {
        // Checked first because the choice below takes every word but "taps" for a drag.
        if (step.Word(0) != "drag" && step.Word(0) != "taps") {
            throw DriveError("a swap is by drag or by taps");
        }
        const auto gesture = step.Word(0) == "taps" ? TileGesture::Taps : TileGesture::Drag;
        // One swap without COUNT; "swap-tiles taps 3" makes three, and 0 makes none.
        for (int swapped = 0; swapped < step.NumberOr(1, 1); ++swapped) {
            SwapTiles(game, gesture);
        }
    });
    commands.Add("drop-tiles", [](GameDriver& game, const ScriptStep&) { DropOnEveryCell(game); });
    commands.Add("one-tile-board", [](GameDriver&, const ScriptStep&) { BreakTilesSwapBoards(); });
    commands.Add("miss [COUNT]", [](GameDriver& game, const ScriptStep& step) {
        // The count is the first word here, as no gesture comes before it.
        for (int missed = 0; missed < step.NumberOr(0, 1); ++missed) {
            MissHiddenObjects(game);
        }
    });
}

}  // namespace tarnwick
