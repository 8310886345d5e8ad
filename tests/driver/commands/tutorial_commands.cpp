/*
 * Completes the tutorial for a script by running a one-off chain of the game's own commands. The
 * driver dispatches a signal that carries a shared flag, the last command of the chain sets the
 * flag, and the driver keeps the game running until it sees it.
 */
#include "di/command_binder.h"
#include "di/injector.h"
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {
namespace {

struct CompleteTutorialSignal : Signal<std::shared_ptr<bool>> {};  // set once the save is written

/// Marks the tutorial done and writes the profile at once, as the tutorial's own last step does.
class SaveTutorialCompletedCommand : public Command {
public:
    void Execute() override {
        _playerModel->Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
        _savePlayerProfileFireAndForgetSignal->Dispatch(SaveInfo{.SaveLocally = true, .SaveRemotely = false});
        *_done = true;
    }

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
    Inject<bool> _done{this};
};

}  // namespace

void CompleteTutorial(GameDriver& game) {
    const auto injector = std::make_shared<Injector>();
    const auto binder = std::make_shared<CommandBinder>(injector);
    auto& chain = binder->Bind<CompleteTutorialSignal>().InSequence().Once();
    // Marking the tutorial needs a profile to write to. If the player has none yet, the sequence
    // creates it first and marks it after.
    if (injector->Get<PlayerModel>()->GetPlayerProfile()) {
        chain.To<SaveTutorialCompletedCommand>();
    } else {
        chain.To<InitializePlayerProfileCommand, SaveTutorialCompletedCommand>();
    }
    // Shared between this function and the chain, which may need several frames to finish. The
    // injector and the binder stay in scope during that wait as well.
    const auto done = std::make_shared<bool>(false);
    injector->Get<CompleteTutorialSignal>()->Dispatch(done);
    game.WaitUntil([&] { return *done; }, "the player's profile");
    game.Step(2);
}

void AddTutorialCommands(CommandTable& commands) {
    commands.Add("complete-tutorial", [](GameDriver& game, const ScriptStep& /*step*/) { CompleteTutorial(game); });
}

}  // namespace tarnwick
