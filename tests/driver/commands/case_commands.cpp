#include <fmt/format.h>

#include "driver/case_player.h"
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/progress_audit.h"

namespace tarnwick {
namespace {

/// A player who needs more in one run is going round in circles.
constexpr int kMostMoves = 2000;

[[noreturn]] void GiveUp() {
    throw DriveError(fmt::format("the case is not over after {} moves", kMostMoves));
}

void SolveCase(GameDriver& game, const ScriptStep& step) {
    CasePlayer player(game, step.Word(0), CasePlayer::Accuses::TheCulprit);
    for (int moves = 0; moves < step.NumberOr(1, kMostMoves); ++moves) {
        if (!player.AwaitMove()) {
            return;
        }
        player.MakeMove();
    }
    if (!step.Has(1)) {
        GiveUp();
    }
}

/// Plays on to the first move that no restart has followed yet, of those that the driver's shard takes.
void SolveCaseWithRestarts(GameDriver& game, const ScriptStep& step) {
    const std::string& caseId = step.Word(0);
    CasePlayer player(game, caseId, CasePlayer::Accuses::EveryInnocentFirst);
    ProgressAudit audit(caseId, Engine::Options().dataFolder / (caseId + ".audit.json"));
    for (int moves = 0; moves < kMostMoves; ++moves) {
        if (!player.AwaitMove()) {
            return;
        }
        audit.Check();
        const std::string move = player.MakeMove();
        if (const auto newMove = move.empty() ? std::nullopt : audit.IsNewGround(move);
            newMove && game.Shard.Takes(*newMove)) {
            game.Wait(step.NumberOr(1, 0));
            audit.WriteNotes();
            game.RepeatsAfterRestart = true;
            return;
        }
    }
    GiveUp();
}

}  // namespace

void AddCaseCommands(CommandTable& commands) {
    commands.Add("solve-case ID [MOVES]", SolveCase);
    commands.Add("solve-case-with-restarts ID [SECONDS]", SolveCaseWithRestarts);
}

}  // namespace tarnwick
