#include <fmt/format.h>

#include "app/cheats/debug_contexts.h"
#include "case/case_signals.h"
#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "cheats/gameplay_debugger_module.h"
#include "debugger/cli.h"
#include "debugger/command_panel.h"
#include "debugger/console.h"
#include "debugger/debugger.h"
#include "debugger/debugger_types.h"
#include "debugger/module_manager.h"
#include "di/context.h"
#include "driver/crime_scene_player.h"
#include "driver/forensic_play.h"
#include "driver/object_query.h"
#include "engine/platform/crypto.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/score/score_model.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "sagamap/sagamap_signals.h"
#include "screens/notifications/notification_service.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The game with the debugger on its first scene, as the debugging builds start it.
void StartGameWithDebugger() {
    StartGame();
    if (debugger::Debugger::Instance()) {
        return;
    }
    const Ref<SceneObject> object = SceneObject::Create("Debugger");
    object->SetActive(false);
    object->AddComponent<debugger::Debugger>()->SetStripInRelease(false);
    object->AddComponent<debugger::ModuleManager>();
    object->SetActive(true);
}

/// Cheats typed into the console of a running game.
class CheatsGameTest : public GameTest {
protected:
    void StartWithConsole() {
        Start(StartGameWithDebugger);
        WaitForLandingMenu();
        console = std::make_shared<debugger::Console>();
        debugger::VendricConsoleAppender::SetConsole(console);
    }

    /// The answer lines of the command line, without their prefix.
    std::vector<std::string> Run(std::string_view line) {
        const std::size_t before = console->Events().size();
        debugger::CLI::Execute(line);
        std::vector<std::string> answers;
        for (std::size_t index = before; index < console->Events().size(); ++index) {
            const auto& event = console->Events()[index];
            if (event->Type() == debugger::ConsoleEventType::Output) {
                answers.push_back(event->Message());
            }
        }
        return answers;
    }

    void PlayToTheMap() {
        game->Tap("LandingMenu/**/Play");
        game->Aim(kFirstNode);
    }

    static PlayerProfileProperties& Player() { return Shared<PlayerModel>().Properties(); }

    static constexpr const char* kFirstNode = "Nodes/regatta_cup/**/Unlocked";
    std::shared_ptr<debugger::Console> console;
};

TEST_F(CheatsGameTest, DeactivatingTheOnboardingMakesPlayLeadToTheMapWithEveryCaseOpen) {
    StartWithConsole();
    // As the tutorial has it for a new player.
    Shared<ApplicationModel>().EnabledOnboarding = true;
    EXPECT_THAT(Run("onboarding.deactivate"), ElementsAre("0"));
    EXPECT_FALSE(Shared<ApplicationModel>().EnabledOnboarding);
    EXPECT_TRUE(Shared<ApplicationModel>().AllCasesUnlocked());

    PlayToTheMap();
    EXPECT_TRUE(Player().IsTutorialCompleted());
    for (const auto& [id, caseModel] : Shared<GameModel>().CaseModels) {
        EXPECT_NE(caseModel->StateValue(), CaseComponentState::Unknown) << id;
        EXPECT_TRUE(Shared<PlayerModel>().GetInventoryModel()->GetProgressionForCase(id, caseModel->VO().CaseNumber))
            << id;
    }
}

TEST_F(CheatsGameTest, CoinsAddedFromTheConsoleSurviveARestart) {
    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    const int before = Player().Balance(CurrencyType::Soft);
    EXPECT_THAT(Run("account.currency.addsoftcurrency 250"), ElementsAre("0"));
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 250);
    // An amount that is not a number falls back to the button's 100; a sign is kept.
    Run("account.currency.addsoftcurrency lots");
    Run("account.currency.addsoftcurrency -50");
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 300);
    Shared<RequestSaveSignal>().Dispatch();
    game->Quit();

    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), before + 300);
}

TEST_F(CheatsGameTest, UnlockingAllCasesOpensTheThirdCasesNode) {
    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    const std::string third = Shared<ICasesDatabase>().GetCases().at(2)->Id;
    const std::string node = fmt::format("Nodes/{}/**/Unlocked", third);
    ASSERT_TRUE(FindObjects(node).empty());

    EXPECT_THAT(Run("sagamap.unlockAllCases"), ElementsAre("0"));
    // The node is further along the map than the screen shows.
    game->WaitFor(node);
    EXPECT_EQ(Shared<GameModel>().MaximumCaseNumber, static_cast<int>(Shared<ICasesDatabase>().GetCases().size()));
    EXPECT_EQ(Shared<GameModel>().GetCase(third)->StateValue(), CaseComponentState::Available);
}

TEST_F(CheatsGameTest, TheMapsOtherCheatsSetTheTestMaximumAndOpenTheFirstNeighbourhood) {
    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    // Without the onboarding cheat, Play leaves the later cases locked.
    const std::string last = Shared<ICasesDatabase>().GetCases().back()->Id;
    ASSERT_EQ(Shared<GameModel>().GetCase(last)->StateValue(), CaseComponentState::Unknown);

    EXPECT_THAT(Run("sagamap.setTestMaxCaseNumber 7"), ElementsAre("0"));
    EXPECT_EQ(Shared<GameModel>().MaximumCaseNumber, 2);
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
    const auto group = [](std::initializer_list<std::string_view> path) {
        const debugger::CommandPanel::Group* found = &debugger::CommandPanel::GetRoot();
        for (const std::string_view name : path) {
            found = found ? found->Child(name) : nullptr;
        }
        return found;
    };
    Run("module.load case");
    ASSERT_TRUE(group({"case", "popup"}));
    Run("module.unload case");
    EXPECT_FALSE(group({"case", "popup"}));
    ASSERT_TRUE(group({"case", "download"}));
    EXPECT_THAT(group({"case", "download"})->commands.Keys(), ElementsAre("Case 3", "Case 4"));
    EXPECT_EQ(debugger::CLI::Find("case.popups.clue"), nullptr);
    EXPECT_THAT(Run("case.download"), ElementsAre("Please specify a case number."));
    EXPECT_THAT(Run("case.download x"), ElementsAre("Invalid case number."));
    EXPECT_THAT(Run("case.isdownloaded 3"), ElementsAre("False"));
}

TEST_F(CheatsGameTest, TheLocalisationTestShowsEachLanguageInItsFont) {
    StartWithConsole();
    EXPECT_THAT(Run("localisation.loadtestscene"), ElementsAre("0"));
    game->Tap("LocalisationTest/**/Language/Caption");
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(10);
        game->Screenshot(std::filesystem::path(shots) / "localisation_languages.png");
    }
    game->Tap("LocalisationTest/**/Language/Options/Japanese");
    game->WaitGone("LocalisationTest/**/Language/Options");
    game->Tap("LocalisationTest/**/text=Show text");
    game->ExpectText("LocalisationTest/**/Sample", "時計塔は正午に止まりました。");
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Screenshot(std::filesystem::path(shots) / "localisation_japanese.png");
    }
    // The five languages of one file share its sample.
    game->Tap("LocalisationTest/**/Language/Caption");
    game->Tap("LocalisationTest/**/Language/Options/German");
    game->Tap("LocalisationTest/**/text=Show text");
    game->ExpectText("LocalisationTest/**/Sample", "Die Turmuhr blieb um zwölf stehen.");
    game->Tap("LocalisationTest/**/Close");
    game->WaitGone("LocalisationTest");
}

TEST_F(CheatsGameTest, ThePopupChecksShowTheirPopupsInTheOrderThatTheQueueKeeps) {
    StartWithConsole();
    EXPECT_THAT(Run("general.popups.testQueue"), ElementsAre("0"));
    const auto banners = [this] {
        std::vector<std::string> found;
        for (const auto& event : console->Events()) {
            if (event->Message().starts_with("=====")) {
                found.push_back(event->Message());
            }
        }
        return found;
    };
    const auto done = [&] { return !banners().empty() && banners().back().find("Done!") != std::string::npos; };
    std::vector<std::string> shown;
    while (!done()) {
        game->WaitUntil([&] { return done() || !FindObjects("GenericPopup/Panel/Title").empty(); }, "a popup");
        if (done()) {
            break;
        }
        // Popups that open together arrive over a few frames. Each has one button, and only the top one's can be
        // pressed.
        game->Step(10);
        const auto titles = FindObjects("GenericPopup/Panel/Title");
        for (std::size_t index = 1; index <= titles.size(); ++index) {
            const std::string button = fmt::format("GenericPopup/**/text=OK@{}", index);
            if (game->TryAim(button, 0.1)) {
                const std::string title = titles[index - 1]->GetComponent<Text>()->GetText();
                shown.push_back(IsGuid(title) ? "?" : title);
                game->Tap(button);
                break;
            }
        }
        // Closed popups are kept for reuse.
        game->WaitUntil(
            [&] {
                return FindObjects("GenericPopup/Panel/Title").size() != titles.size() || done() ||
                       FindObjects("GenericPopup/Panel/Title") != titles;
            },
            "the popup to close");
    }
    EXPECT_THAT(shown,
                ElementsAre("TestShowNow", "TestSingleInQueue", "TestQueue1", "TestQueue2", "TestQueue3", "?", "?", "?",
                            "New Popup", "?", "New Popup", "?", "?", "Queued popup 1", "Hijack all the things",
                            "Queued popup 2", "Queued popup 3", "Queued popup 1", "Show Now 3", "Show Now 2",
                            "Show Now 1", "Queued popup 2", "Show now redux", "Queued popup 3", "Queued popup 1"));
    const std::string side(55, '=');
    const std::vector<std::string> all = banners();
    ASSERT_EQ(all.size(), 9U);
    EXPECT_EQ(all.front(), side + " Running: TestShowNow " + side);
    EXPECT_EQ(all[7], side + " Running: TestClearQueue " + side);
    EXPECT_EQ(all.back(), side + " Done! " + side);
}

TEST_F(CheatsGameTest, TheCaseCheatsComeWithTheCaseScreenAndGoWithIt) {
    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    EXPECT_THAT(Run("module.list"), Contains("  [LOADED]     sagamap"));
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   case"));
    // Without a case the cheat finds nothing to open.
    EXPECT_THAT(Run("case.unlockCrimeScenes"), ElementsAre());

    JumpToCase(*game, "regatta_cup");
    EXPECT_THAT(Run("module.list"), Contains("  [LOADED]     case"));
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   sagamap"));
    EXPECT_THAT(Run("case.unlockCrimeScenes"), ElementsAre("0"));
    for (const auto& scene : Shared<GameModel>().SelectedCase()->GetCrimeSceneModels()) {
        EXPECT_NE(scene->StateValue(), CaseComponentState::Unknown) << scene->VO().Id;
    }
    ClearDesk(*game);

    const int coins = Player().Balance(CurrencyType::Soft);
    const int refills = Player().Balance(CurrencyType::EnergyConsumableLarge);
    EXPECT_THAT(Run("case.popups.rewards"), ElementsAre("0"));
    ClearDesk(*game);
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), coins + 10);
    EXPECT_EQ(Player().Balance(CurrencyType::EnergyConsumableLarge), refills + 5);

    game->Back();
    game->Tap("Popups/Shown/**/text=OK");
    game->Aim(kFirstNode);
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   case"));
    EXPECT_EQ(debugger::CLI::Find("case.popups.rewards"), nullptr);
    EXPECT_NE(debugger::CLI::Find("case.downloadCase3"), nullptr);
}

TEST_F(CheatsGameTest, TheGameplayCheatsRecordTapsShowHitZonesAndEndTheGame) {
    StartWithConsole();
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    Shared<StartCaseSignal>().Dispatch("regatta_cup");
    for (int round = 0; round < 20 && !game->TryAim("SceneCard/**/Play", 1); ++round) {
        for (const char* obstacle : {"Dialog/Skip", "CaseProgression/**/Continue", "Popups/Shown/**/Buttons/*",
                                     "Tablet/**/Task/Slip/Go", "SceneCard"}) {
            if (const auto point = game->TryAim(obstacle, 0.2)) {
                game->TapAt(*point);
                break;
            }
        }
    }
    game->Tap("SceneCard/**/Play");
    game->Tap("PreGame/Go/Play");
    game->Tap("ReadyPrompt/**/Start");
    EXPECT_THAT(Run("module.list"), Contains("  [LOADED]     gameplay"));

    // Taps are kept whether or not the heatmap shows them.
    FindHiddenObject(*game);
    MissHiddenObjects(*game);
    const Ref<GameplayDebuggerContextView> view = FindComponent<GameplayDebuggerContextView>();
    ASSERT_TRUE(view);
    IHeatmapModel& heatmap = *view->GetContext()->Injections().Get<IHeatmapModel>();
    EXPECT_FALSE(heatmap.Enabled());
    ASSERT_EQ(heatmap.SucceededTouches().size(), 1U);
    EXPECT_FALSE(heatmap.FailedTouches().empty());
    EXPECT_FALSE(heatmap.SucceededTouches()[0].ActivePickups.empty());
    EXPECT_THAT(Run("gameplay.heatmap.enable"), ElementsAre("0"));
    EXPECT_TRUE(heatmap.Enabled());
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(2);
        game->Screenshot(std::filesystem::path(shots) / "gameplay_taps.png");
    }

    EXPECT_THAT(Run("gameplay.hitzones.enable.current"), ElementsAre("0"));
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(2);
        game->Screenshot(std::filesystem::path(shots) / "gameplay_heatmap.png");
    }
    std::size_t marked = 0;
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        EXPECT_TRUE(pickup->ShowHitZone);
        const Ref<Image> hit = pickup->Hit() ? pickup->Hit()->GetComponent<Image>() : Ref<Image>();
        marked += hit && hit->Enabled() ? 1 : 0;
    }
    EXPECT_EQ(marked, Shared<IPlayModel>().ActivePool().size());
    EXPECT_THAT(Run("gameplay.hitzones.disable"), ElementsAre("0"));
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        EXPECT_FALSE(pickup->ShowHitZone);
    }

    EXPECT_THAT(Run("gameplay.endgame.5mpts"), ElementsAre("0"));
    game->WaitFor("Results/Scores");
    EXPECT_EQ(Shared<IScoreModel>().Score, 5000000);
}

TEST_F(CheatsGameTest, TheServiceCommandsAnswerAsTheirButtonsSay) {
    StartWithConsole();
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"Achievements.rookiedetective", "RookieDetective unlocked"},
        {"achievements.HINTUSER", "HintUser unlocked"},
        {"Achievements.ShowAchievementsMenu", "Show Achievements Menu"},
        {"analytics.swrve.showSwrveGui", "0"},
        {"analytics.swrve.hideSwrveGui", "0"},
        {"general.orvane.moreOrvane", "0"},
        {"general.hog.unrestricted.pickups.enable", "0"},
        {"general.notification.postNotification10s", "Posted debug notitification 5010 with delay 10"},
        {"general.notification.postNotification1m", "Posted debug notitification 5060 with delay 60"},
        {"general.notification.postNotification20m", "Posted debug notitification 6200 with delay 1200"},
        // The map's cheats come with the map.
        {"sagamap.unlockNeighbourhoodTest", ""},
    };
    for (const auto& [line, answer] : answers) {
        EXPECT_EQ(Run(line), answer.empty() ? std::vector<std::string>{} : std::vector{answer}) << line;
    }
    EXPECT_TRUE(Shared<ApplicationModel>().IsUnrestrictedPickups);
    Run("general.hog.unrestricted.pickups.enable");
    EXPECT_FALSE(Shared<ApplicationModel>().IsUnrestrictedPickups);
    EXPECT_THAT(Engine::Get<INotificationService>().GetAllNotifications(), testing::IsSupersetOf({5010, 5060, 6200}));
    const std::vector<std::string> screen = Run("device.screenSpecs");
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
    for (const std::string& command : account) {
        EXPECT_NE(debugger::CLI::Find(command), nullptr) << command;
    }
    ASSERT_TRUE(root.Child("account"));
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
    Shared<ApplicationModel>().EnabledOnboarding = false;
    PlayToTheMap();
    Run("account.currency.zeroenergy");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 0);
    Run("account.currency.remove1Energy");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 0);
    Run("account.currency.remove1Energy 5");
    Run("account.currency.addenergy x");
    EXPECT_EQ(Player().Balance(CurrencyType::Energy), 15);
}

TEST(GameplayDebuggerTest, ATapIsDrawnCentredOnItsPointFromTheTop) {
    EXPECT_EQ(GameplayDebugger::BoxCorner({100, 50}, 800), (Vec2{85, 740}));
    EXPECT_EQ(GameplayDebugger::BoxCorner({0, 0}, 720), (Vec2{-15, 710}));
}

}  // namespace
}  // namespace tarnwick
