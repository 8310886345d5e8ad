#pragma once

#include <gmock/gmock.h>

#include "case/model/case_model.h"
#include "case/model/game_model.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/bar/economy_bar_scene.h"
#include "economy/ledger/ledger_commands.h"
#include "economy/levels/level_commands.h"
#include "profile/currency_service_interface.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/economy_signals.h"
#include "support/game_test.h"

namespace tarnwick {

/// The game with a player's profile and the economy bar, over the landing menu.
class EconomyTest : public GameTest, public Tracked {
protected:
    void SetUp() override { Play(); }

    /// Starts the game anew on the same data, with the calendar at `time` if one is given.
    void Play(std::optional<LocalTime> time = {}, std::function<void()> start = StartGame) {
        game.reset();
        game.emplace(DriverOptions{.DataFolder = dataFolder.Path(), .StartTime = time, .Start = std::move(start)});
        WaitForLandingMenu();
        WaitFor(RunCommands<InitializePlayerProfileCommand, LoadTransactionsCommand, AdjustPlayerLevelCommand,
                            LoadEconomyBarCommand, ShowEconomyBarAndWaitCommand>());
        // A player past the tutorial, whose saves are not held back.
        CompleteTutorial();
    }

    /// Selects and opens a case that has no content.
    static std::shared_ptr<ICaseModel> OpenCase() {
        const std::shared_ptr<ICaseModel> model = std::make_shared<CaseModel>(std::make_shared<CaseVO>());
        Shared<GameModel>().CaseModels["empty"] = model;
        Shared<GameModel>().CurrentlySelectedCaseId = "empty";
        Injector::CrossContext().Bind<ICaseModel>().ToValue(model);
        return model;
    }

    /// Closes what a shortage opened: the coin store, the word on stars, or the connection problem that stands before
    /// the bucks store on a machine without a network.
    void DismissShortage(const std::string& currency) {
        if (currency == "coins") {
            game->Tap("Stores/Coins/Close");
            game->WaitGone("Stores/Coins");
            return;
        }
        const bool isBucks = currency == "bucks";
        game->ExpectText("GenericPopup", isBucks ? "No Connection" : "Not enough " + currency);
        game->Tap(isBucks ? "GenericPopup/**/text=OK" : "GenericPopup/**/text=Continue");
        game->WaitGone("GenericPopup");
    }

    static ICurrencyService& Wallet() { return Shared<ICurrencyService>(); }
    static int Balance(CurrencyType type) { return Wallet().GetCurrencyAmount(type); }
    static void SetBalance(CurrencyType type, int amount) { Wallet().Collect(type, amount - Balance(type), false); }
    static PlayerProfileProperties& Player() { return Shared<PlayerModel>().Properties(); }
    static CommonVO& Config() { return *Shared<IGameConfigDatabase>().CommonConfig; }
};

}  // namespace tarnwick
