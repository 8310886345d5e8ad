/*
 * Gives scripts their commands for the desk, clues and forensic games. Those that take an optional
 * count share one adapter, and the others pass their word straight to a helper.
 */
#include "driver/commands/commands.h"
#include "driver/forensic_play.h"

namespace tarnwick {
namespace {

// Makes an action of a play function: "dig 5" passes 5, and plain "dig" passes kUntilWon.
CommandTable::Action Playing(void (*play)(GameDriver&, int)) {
    return
        [play](GameDriver& game, const ScriptStep& step) { play(game, static_cast<int>(step.NumberOr(0, kUntilWon))); };
}

}  // namespace

void AddForensicCommands(CommandTable& commands) {
    commands.Add("jump-to-case ID", [](GameDriver& game, const ScriptStep& step) { JumpToCase(game, step.Word(0)); });
    commands.Add("clear-desk", [](GameDriver& game, const ScriptStep&) { ClearDesk(game); });
    commands.Add("give-clue CLUE", [](GameDriver&, const ScriptStep& step) { GiveForensicClue(step.Word(0)); });
    commands.Add("open-scene SCENE", [](GameDriver&, const ScriptStep& step) { OpenCrimeScene(step.Word(0)); });
    commands.Add("solve-jigsaw [MOVES]", Playing(SolveJigsaw));
    commands.Add("dust [STROKES]", Playing(DustClue));
    commands.Add("dig [DIGS]", Playing(DigPile));
}

}  // namespace tarnwick
