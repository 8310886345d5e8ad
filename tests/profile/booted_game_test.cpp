/*
 * Boots the whole game at its landing menu and checks that the player's profile is loaded, saved
 * and loaded again by the real start, play and quit steps. Shared state is reached through the
 * running game, so each lookup comes after a start.
 */
#include "config/game_config_database_interface.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "profile/saving/save_buffer.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

using ProfileInTheGame = GameTest;

TEST_F(ProfileInTheGame, ANewPlayerGetsTheTemplateAndASaveRequestedJustBeforeQuittingIsKept) {
    const auto play = [&]() -> PlayerProfileProperties& {
        StartAtLandingMenu();
        WaitFor(RunCommands<InitializePlayerProfileCommand>());
        return Shared<PlayerModel>().Properties();
    };

    // This reference belongs to the game now running, so it is used up to the quit and not after
    // the second play().
    PlayerProfileProperties& fresh = play();
    const auto& common = *Shared<IGameConfigDatabase>().CommonConfig;
    EXPECT_EQ(fresh.Balance(CurrencyType::Soft), common.StartingCoinValue);
    EXPECT_EQ(fresh.Balance(CurrencyType::Energy), common.EnergyTotal);

    fresh.LastCompletedTutorialStep = TutorialSteps::Completed;
    fresh.Currencies[CurrencyType::Xp] = 40;
    // No frame is stepped between the request and the quit, so the balance of 40 lasts only if
    // quitting still carries out the pending save.
    Shared<RequestSaveSignal>().Dispatch();
    game->Quit();

    EXPECT_EQ(play().Balance(CurrencyType::Xp), 40);
}

TEST_F(ProfileInTheGame, PlaySavesAlthoughAnAbandonedFlowLeftSavingOff) {
    // A returning player, whose tutorial is behind.
    StartAtLandingMenu();
    CompleteTutorial();
    StartAtLandingMenu();
    Shared<ISaveBuffer>().DisableSave(true);
    const Promise<> saved;
    // The handler is added before the tap, so a save that ends quickly is not missed; its copy of
    // the promise resolves the one waited on below.
    Shared<SavePlayerProfileSucceededSignal>().Add([saved] { saved.Resolve(); });

    game->Tap("LandingMenu/**/Play");
    WaitFor(saved);
}

}  // namespace
}  // namespace tarnwick
