/*
 * Runs the console's cheats against a live game and checks the models, the saved profile, the map
 * and the debugger's own panel. The tests fall into two groups: some follow what a cheat does to
 * the player or the cases, and the others follow how modules register and remove their commands
 * and buttons. Console and panel must agree, so several tests look a command up with the command
 * line and its button in the panel's groups. A command that is not registered gives no answer
 * lines, which is how the tests tell that a module's cheats are gone. Balances are mostly compared
 * with a value read earlier in the same test, as play itself changes them.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/cheats/debug_contexts.h"
#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "cheats/account_debugger_module.h"
#include "cheats/cheats_fixture.h"
#include "cheats/onboarding_debugger_module.h"
#include "core/extensions/string_extensions.h"
#include "debugger/command_panel.h"
#include "driver/forensic_play.h"
#include "driver/object_query.h"
#include "economy/ads/mopub_ad_data.h"
#include "engine/engine.h"
#include "engine/event/tracked.h"
#include "frame/lifecycle/application_model.h"
#include "profile/profile_signals.h"
#include "screens/notifications/notification_service.h"
#include "signals/economy_signals.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(CheatsGameTest, DeactivatingTheOnboardingMakesPlayLeadToTheMapWithEveryCaseOpen) {
    StartWithConsole();
    // A new player meets the tutorial.
    ASSERT_TRUE(Shared<ApplicationModel>().EnabledOnboarding);
    EXPECT_THAT(Run("onboarding.deactivate"), ElementsAre("0"));
    EXPECT_FALSE(Shared<ApplicationModel>().EnabledOnboarding);
    EXPECT_TRUE(Shared<ApplicationModel>().AllCasesUnlocked());

    // The test never completes the tutorial itself, so reaching the map from Play already shows
    // that the cheat has worked.
    PlayToTheMap();
    EXPECT_TRUE(Player().IsTutorialCompleted());
    // Both halves are needed for an open case: the model's state and the matching progression
    // entry in the player's inventory.
    for (const auto& [id, caseModel] : Shared<GameModel>().CaseModels) {
        EXPECT_NE(caseModel->StateValue(), CaseComponentState::Unknown) << id;
        EXPECT_TRUE(Shared<PlayerModel>().GetInventoryModel()->GetProgressionForCase(id, caseModel->VO().CaseNumber))
            << id;
    }
}

TEST_F(CheatsGameTest, CoinsAddedFromTheConsoleSurviveARestart) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    const int before = Player().Balance(CurrencyType::Soft);
    EXPECT_THAT(Run("account.currency.addsoftcurrency 250"), ElementsAre("0"));
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 250);
    // An amount that is not a number falls back to the button's 100; a sign is kept.
    Run("account.currency.addsoftcurrency lots");
    Run("account.currency.addsoftcurrency -50");
    // Adds up as 250 + 100 - 50 = 300.
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 300);
    // The save is asked for explicitly before quitting, so the second start has the new balance to
    // read.
    Shared<RequestSaveSignal>().Dispatch();
    game->Quit();

    // The tutorial is not completed again here. Play leads to the map because the stored profile
    // remembers that too.
    StartWithConsole();
    PlayToTheMap();
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 300);
}

TEST_F(CheatsGameTest, UnlockingAllCasesOpensTheThirdCasesNodeAndShowsTheLastOne) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    const std::string third = Shared<ICasesDatabase>().GetCases().at(2)->Id;
    const std::string node = fmt::format("Nodes/{}/**/Unlocked", third);
    // Checked before the cheat, as the waits further down would otherwise pass for a node that had
    // been open all along.
    ASSERT_TRUE(FindObjects(node).empty());
    // The last case is coming soon, and its node is hidden.
    const std::string last = fmt::format("Nodes/{}", Shared<ICasesDatabase>().GetCases().back()->Id);
    ASSERT_TRUE(FindObjects(last).empty());

    EXPECT_THAT(Run("sagamap.unlockAllCases"), ElementsAre("0"));
    // The nodes are further along the map than the screen shows.
    game->WaitFor(node);
    game->WaitFor(last + "/**/Unlocked");
    // The limit rises to the number of cases in the database, which is what lets the last one
    // show.
    EXPECT_EQ(Shared<GameModel>().MaximumCaseNumber, static_cast<int>(Shared<ICasesDatabase>().GetCases().size()));
    EXPECT_EQ(Shared<GameModel>().GetCase(third)->StateValue(), CaseComponentState::Available);
}

TEST_F(CheatsGameTest, TheMapsOtherCheatsSetTheTestMaximumAndOpenTheFirstNeighbourhood) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    // Without the onboarding cheat, Play leaves the later cases locked.
    const std::string last = Shared<ICasesDatabase>().GetCases().back()->Id;
    ASSERT_EQ(Shared<GameModel>().GetCase(last)->StateValue(), CaseComponentState::Unknown);

    EXPECT_THAT(Run("sagamap.setTestMaxCaseNumber 7"), ElementsAre("0"));
    // The cheat sets its own fixed maximum: the 7 that was typed has no influence on the 2.
    EXPECT_EQ(Shared<GameModel>().MaximumCaseNumber, 2);
    // Filled in by hand so that the emptying by the cheat can be seen. The time stamp further down
    // gets a value for the same reason.
    Player().LastUnlockedCaseId = "regatta_cup";
    EXPECT_THAT(Run("sagamap.unlockNeighbourhoodTest"), ElementsAre("0"));
    // Every case here is numbered below 10, so all open and none is left to be the next.
    EXPECT_EQ(Shared<GameModel>().GetCase(last)->StateValue(), CaseComponentState::Available);
    EXPECT_EQ(Player().LastUnlockedCaseId, "");
    Player().LastContentGateTimeStamp = 12345;
    EXPECT_THAT(Run("sagamap.expireContentGateTimer"), ElementsAre("0"));
    EXPECT_EQ(Player().LastContentGateTimeStamp, 0);
}

TEST_F(CheatsGameTest, ThePanelKeepsTheGeneralDownloadsWhenTheCaseModuleUnloads) {
    StartWithConsole();
    // Follows the names down from the root and stays null from the first one that is missing, so a
    // path can be checked whether or not its groups exist.
    const auto group = [](std::initializer_list<std::string_view> path) {
        const debugger::CommandPanel::Group* found = &debugger::CommandPanel::GetRoot();
        for (const std::string_view name : path) {
            found = found ? found->Child(name) : nullptr;
        }
        return found;
    };
    // The module is loaded by command and no case is opened, so the test needs neither the
    // tutorial nor the map.
    Run("module.load case");
    ASSERT_TRUE(group({"case", "popup"}));
    Run("module.unload case");
    // Only the popup buttons go with the module. The download group under the same parent keeps
    // its two.
    EXPECT_FALSE(group({"case", "popup"}));
    ASSERT_TRUE(group({"case", "download"}));
    EXPECT_THAT(group({"case", "download"})->commands.Keys(), ElementsAre("Case 3", "Case 4"));
    EXPECT_EQ(debugger::CLI::Find("case.popups.clue"), nullptr);
    // The download commands still answer as well: a missing number and a word in its place get
    // different messages, and a case that has not been fetched is reported as such.
    EXPECT_THAT(Run("case.download"), ElementsAre("Please specify a case number."));
    EXPECT_THAT(Run("case.download x"), ElementsAre("Invalid case number."));
    EXPECT_THAT(Run("case.isdownloaded 3"), ElementsAre("False"));
}

TEST_F(CheatsGameTest, EveryButtonOfThePanelRunsARegisteredCommand) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    const auto unregistered = [] {
        std::vector<std::string> missing;
        // A std::function, because the lambda has to call itself for the inner groups.
        std::function<void(const debugger::CommandPanel::Group&)> walk =
            [&](const debugger::CommandPanel::Group& group) {
                for (const auto& [label, line] : group.commands) {
                    // One button can run several commands separated by semicolons, and each may
                    // have arguments. For "a.b 5;c.d" the names looked up are "a.b" and "c.d".
                    for (const std::string& command : StringExtensions::Split(line, ";")) {
                        const std::string word = command.substr(0, command.find(' '));
                        if (!debugger::CLI::Find(word)) {
                            missing.push_back(group.path() + "/" + label + ": " + word);
                        }
                    }
                }
                for (const auto& child : group.children) {
                    walk(*child);
                }
            };
        walk(debugger::CommandPanel::GetRoot());
        return missing;
    };
    // Shows that the module's buttons are present. Without them, an empty list of missing commands
    // would prove little.
    ASSERT_TRUE(debugger::CommandPanel::GetRoot().Child("sagamap"));
    EXPECT_THAT(unregistered(), testing::IsEmpty());
    // The panel has other buttons inside a case, so the same walk is repeated there.
    JumpToCase(*game, "regatta_cup");
    ASSERT_TRUE(debugger::CommandPanel::GetRoot().Child("case")->Child("popup"));
    EXPECT_THAT(unregistered(), testing::IsEmpty());
}

TEST_F(CheatsGameTest, EachRowOfTheAdTableGivesAButtonThatAsksForTheStoresVideo) {
    StartWithConsole();
    // Three rows are put into the shared table, and each is expected to become one button, in the
    // order of adding.
    for (const char* location : {"store", "energy", "bonus"}) {
        const auto row = std::make_shared<Entity>();
        row->Id = location;
        row->CreateComponent<MopubAdData>()->locationId = location;
        Shared<MopubAdDatabase>().Add(row);
    }
    // The table is read when the module registers.
    Run("module.unload general");
    Run("module.load general");
    // The pointer is kept beyond the unloading below. This works because the outer group stays in
    // the panel while its inner group is removed.
    const auto* group = debugger::CommandPanel::GetRoot().Child("general")->Child("mopub");
    ASSERT_TRUE(group && group->Child("rewardedVideoByLocation"));
    EXPECT_THAT(group->Child("rewardedVideoByLocation")->commands.Keys(), ElementsAre("store", "energy", "bonus"));
    Tracked listener;
    std::vector<AdsLocation> asked;
    Shared<ShowMopubAdSignal>().Add(&listener, [&](AdsLocation location) { asked.push_back(location); });
    for (const char* line :
         {"general.mopub.rewardedVideoByLocation.store", "general.mopub.rewardedVideoByLocation.bonus"}) {
        EXPECT_THAT(Run(line), ElementsAre("0")) << line;
    }
    // The location in the command's name does not reach the signal: the store and the bonus button
    // both ask for the store's video.
    EXPECT_THAT(asked, ElementsAre(AdsLocation::HardCurrencyStore, AdsLocation::HardCurrencyStore));
    Run("module.unload general");
    EXPECT_EQ(debugger::CLI::Find("general.mopub.rewardedVideoByLocation.energy"), nullptr);
    // The panel prunes only the group that held the buttons.
    EXPECT_FALSE(group->Child("rewardedVideoByLocation"));
}

TEST_F(CheatsGameTest, TheServiceCommandsAnswerAsTheirButtonsSay) {
    StartWithConsole();
    EXPECT_THAT(Run("font.toggleOSFontTexture"), ElementsAre("ToggleOSFontTexture enabled : True"));
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        // The texts' first drawing fills the page that the next frame shows.
        game->Screenshot(std::filesystem::path(shots) / "font_texture.png");
        game->Step(1);
        game->Screenshot(std::filesystem::path(shots) / "font_texture.png");
    }
    // The same command switches the display off again, so it does not lie over the rest of the
    // test.
    EXPECT_THAT(Run("font.toggleOSFontTexture"), ElementsAre("ToggleOSFontTexture enabled : False"));
    // Pairs of a command and its only answer line, where an empty text stands for no answer at
    // all. The mixed spelling of the first entries shows that capitals do not matter in a
    // command's name.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"Achievements.rookiedetective", "RookieDetective unlocked"},
        {"achievements.HINTUSER", "HintUser unlocked"},
        {"Achievements.ShowAchievementsMenu", "Show Achievements Menu"},
        {"analytics.swrve.showSwrveGui", "0"},
        {"analytics.swrve.hideSwrveGui", "0"},
        {"general.orvane.moreOrvane", "0"},
        {"general.assets.printBundleSwapEntries", "0"},
        {"general.assets.printBundleCacheEntries", "0"},
        {"general.hog.unrestricted.pickups.enable", "0"},
        {"general.notification.postNotification10s", "Posted debug notitification 5010 with delay 10"},
        {"general.notification.postNotification1m", "Posted debug notitification 5060 with delay 60"},
        {"general.notification.postNotification20m", "Posted debug notitification 6200 with delay 1200"},
        // The map's cheats come with the map.
        {"sagamap.unlockNeighbourhoodTest", ""},
    };
    for (const auto& [line, answer] : answers) {
        // An empty text has to become an empty list, since a list holding one empty line would not
        // equal what Run returns.
        EXPECT_EQ(Run(line), answer.empty() ? std::vector<std::string>{} : std::vector{answer}) << line;
    }
    // Searches all console events, because Run returns only the output lines and the bundle
    // commands write their lists to the log.
    const auto logged = [this](std::string_view text) {
        return std::ranges::any_of(console->Events(),
                                   [&](const auto& event) { return event->Message().find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Bundles held open: "));
    EXPECT_TRUE(logged("Bundles preloaded: "));
    // The table above ran this command once, which turned the setting on. Running it a second time
    // turns it off, so despite its name it is a switch.
    EXPECT_TRUE(Shared<ApplicationModel>().IsUnrestrictedPickups);
    Run("general.hog.unrestricted.pickups.enable");
    EXPECT_FALSE(Shared<ApplicationModel>().IsUnrestrictedPickups);
    // The ids are 5000 plus the delay in seconds: 10 gives 5010, 60 gives 5060 and 1200 gives
    // 6200. Other notifications may be waiting as well, so the list only has to contain these.
    EXPECT_THAT(Engine::Get<INotificationService>().GetAllNotifications(), testing::IsSupersetOf({5010, 5060, 6200}));
    // Granting the permission starts the notifications afresh, without the test ones.
    EXPECT_THAT(Run("general.notification.notificationPermission"), testing::IsEmpty());
    EXPECT_THAT(Engine::Get<INotificationService>().GetAllNotifications(), testing::Not(Contains(5010)));
    const std::vector<std::string> screen = Run("device.screenSpecs");
    // The count is asserted before single lines are read by index.
    ASSERT_EQ(screen.size(), 4U);
    EXPECT_EQ(screen[1], "ScreenSize : 1280x720");
    EXPECT_EQ(screen[2], "Current resolution : 1280x720");
}

TEST_F(CheatsGameTest, UnloadingAModuleTakesAllOfItsCommandsAndButtons) {
    StartWithConsole();
    const auto& root = debugger::CommandPanel::GetRoot();
    const std::vector<std::string> account = {"account.resetAccount",
                                              "account.deleteDeviceIdentifier",
                                              "account.currency.zeroenergy",
                                              "account.currency.remove1Energy",
                                              "account.currency.addenergy",
                                              "account.currency.addsoftcurrency",
                                              "account.currency.addhardcurrency",
                                              "account.currency.addonestar",
                                              "account.currency.add500xp"};
    // Every command has to be found first. Otherwise a misspelt name in the list would pass the
    // check after the unloading.
    for (const std::string& command : account) {
        EXPECT_NE(debugger::CLI::Find(command), nullptr) << command;
    }
    ASSERT_TRUE(root.Child("account"));
    // One button for each of the seven currency commands listed above.
    EXPECT_EQ(root.Child("account")->Child("currency")->commands.size(), 7U);
    Run("module.unload account");
    for (const std::string& command : account) {
        EXPECT_EQ(debugger::CLI::Find(command), nullptr) << command;
    }
    // The outer group stays, empty, as the panel keeps a group whose buttons went before its inner group's.
    ASSERT_TRUE(root.Child("account"));
    EXPECT_TRUE(root.Child("account")->commands.empty());
    EXPECT_TRUE(root.Child("account")->children.empty());

    Run("module.unload analytics");
    EXPECT_EQ(debugger::CLI::Find("analytics.swrve.GameId"), nullptr);
    ASSERT_TRUE(root.Child("analytics"));
    EXPECT_TRUE(root.Child("analytics")->children.empty());
    // The account's debug context loads its module again when it is built anew; until then the cheats are gone.
    EXPECT_THAT(Run("account.currency.addsoftcurrency"), testing::IsEmpty());
}

TEST_F(CheatsGameTest, ZeroEnergyTakesTheWholeBalanceAndRemovingEnergyStopsAtNone) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    Run("account.currency.zeroenergy");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 0);
    // Taking 1 from an empty balance leaves it at 0.
    Run("account.currency.remove1Energy");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 0);
    // Taking 5 from nothing still leaves nothing, so the 15 checked below comes entirely from the
    // amount that addenergy falls back to when its argument is not a number.
    Run("account.currency.remove1Energy 5");
    Run("account.currency.addenergy x");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 15);
}

TEST_F(CheatsGameTest, ADebugContextIsMadeOnceAndItsModuleUnloadsByItself) {
    StartWithConsole();
    // Common start-up made the first one.
    WaitFor(RunCommands<LoadAccountDebuggerCommand, LoadAccountDebuggerCommand>());
    EXPECT_EQ(FindComponents<AccountDebuggerContextView>(Inactive::Include).size(), 1U);

    // A second unload, of a module that is no longer loaded, does nothing.
    WaitFor(RunCommands<UnloadAccountDebuggerCommand, UnloadAccountDebuggerCommand>());
    EXPECT_FALSE(debugger::ModuleManager::GetModule<AccountDebuggerModule>()->Loaded());
    EXPECT_EQ(debugger::CLI::Find("account.currency.addsoftcurrency"), nullptr);
}

TEST_F(CheatsGameTest, TheOnboardingCheatGoesWithItsContextAndComesBackWithANewOne) {
    StartWithConsole();
    const Ref<OnboardingDebuggerContextView> view = FindComponent<OnboardingDebuggerContextView>(Inactive::Include);
    ASSERT_TRUE(view);
    // Destroying the object is enough to unload the module, with no unload command. The step gives
    // the engine a frame to carry the destruction out.
    view->Object()->Destroy();
    game->Step(1);
    // The module object outlives its context, so the same pointer shows it unloaded here and
    // loaded again after the new context is made.
    const auto module = debugger::ModuleManager::GetModule<OnboardingDebuggerModule>();
    EXPECT_FALSE(module->Loaded());
    EXPECT_EQ(debugger::CLI::Find("onboarding.deactivate"), nullptr);

    WaitFor(RunCommands<LoadOnboardingDebuggerCommand>());
    EXPECT_TRUE(module->Loaded());
    // The command has to work again and not merely be registered, so its effect on the application
    // model is checked too.
    EXPECT_THAT(Run("onboarding.deactivate"), ElementsAre("0"));
    EXPECT_FALSE(Shared<ApplicationModel>().EnabledOnboarding);
}

}  // namespace
}  // namespace tarnwick
