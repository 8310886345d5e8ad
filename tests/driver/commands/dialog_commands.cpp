#include <fmt/format.h>

#include "case/dialogs/dialog_signals.h"
#include "di/injector.h"
#include "driver/commands/commands.h"
#include "driver/game_driver.h"

namespace tarnwick {

namespace {

constexpr const char* kNext = "Dialog/Speech/Next";
constexpr int kMostTaps = 200;

/// Waits for a dialog, and taps the button until the dialog has ended.
void TapThroughDialog(GameDriver& game, const ScriptStep& step, const std::string& button) {
    Tracked listener;
    std::optional<std::string> ended;
    Injector::CrossContext().Get<DialogCompletedSignal>()->Add(&listener, [&](const std::string& id) { ended = id; });

    // Unlike "Skip", it is out of reach while the last dialog is still on screen.
    game.Aim(kNext);
    for (int taps = 0; !ended; ++taps) {
        if (taps == kMostTaps) {
            throw DriveError("the dialog does not end");
        }
        game.Tap(button);
    }
    if (step.Has(0) && step.Word(0) != *ended) {
        throw DriveError(fmt::format("the dialog was {}", *ended));
    }
}

}  // namespace

void AddDialogCommands(CommandTable& commands) {
    commands.Add("read-dialog [SCRIPT]",
                 [](GameDriver& game, const ScriptStep& step) { TapThroughDialog(game, step, kNext); });
    commands.Add("skip-dialog [SCRIPT]",
                 [](GameDriver& game, const ScriptStep& step) { TapThroughDialog(game, step, "Dialog/Skip"); });
}

}  // namespace tarnwick
