/*
 * Plays a case up to its hidden object scene and runs the gameplay cheats there through the
 * console. The module's own models and signals are fetched from the injections of its context
 * view, while the play, score and touch models of the game come from the shared instances. The
 * steps build on each other: the taps must be made in a running scene before the heatmap is read,
 * and the cheat that ends the game comes last.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/cheats/debug_contexts.h"
#include "case/case_signals.h"
#include "cheats/cheats_fixture.h"
#include "cheats/debugger_signals.h"
#include "cheats/gameplay_debugger_module.h"
#include "di/context.h"
#include "driver/crime_scene_player.h"
#include "engine/event/tracked.h"
#include "engine/render/image.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/score/score_model.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(CheatsGameTest, TheGameplayCheatsRecordTapsShowHitZonesAndEndTheGame) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    Shared<StartCaseSignal>().Dispatch("regatta_cup");
    // Other screens may cover the scene card in an order that is not fixed. Each round looks for
    // Play first; if it is not there, the first obstacle found is tapped and the search starts
    // afresh, for at most 20 rounds.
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
    // The heatmap belongs to the module's own context, so it is taken from that context's
    // injections and not from the shared models.
    IHeatmapModel& heatmap = *view->GetContext()->Injections().Get<IHeatmapModel>();
    EXPECT_FALSE(heatmap.Enabled());
    // One object was found, so exactly one touch succeeded. The number of misses is left open, as
    // long as there is one.
    ASSERT_EQ(heatmap.SucceededTouches().size(), 1U);
    EXPECT_FALSE(heatmap.FailedTouches().empty());
    EXPECT_FALSE(heatmap.SucceededTouches()[0].ActivePickups.empty());
    EXPECT_THAT(Run("gameplay.heatmap.enable"), ElementsAre("0"));
    EXPECT_TRUE(heatmap.Enabled());
    // Pictures are written only when the environment names a folder for them; the checks do not
    // depend on it.
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(2);
        game->Screenshot(std::filesystem::path(shots) / "gameplay_taps.png");
    }

    EXPECT_THAT(Run("gameplay.hitzones.enable.current"), ElementsAre("0"));
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(2);
        game->Screenshot(std::filesystem::path(shots) / "gameplay_heatmap.png");
    }
    // The flag is set on each pickup, inactive ones included, but a zone is visible only where the
    // hit object has an enabled image. That number must equal the active pool, so pickups not yet
    // in play show no zone.
    std::size_t marked = 0;
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        EXPECT_TRUE(pickup->ShowHitZone);
        const Ref<Image> hit = pickup->Hit() ? pickup->Hit()->GetComponent<Image>() : Ref<Image>();
        marked += hit && hit->Enabled() ? 1 : 0;
    }
    EXPECT_EQ(marked, Shared<IPlayModel>().ActivePool().size());
    // Hiding the zones leaves the model as it was, and so its label on the overlay.
    WaitFor(RunCommands<HideHitZonesCommand>());
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        EXPECT_FALSE(pickup->ShowHitZone);
    }
    EXPECT_TRUE(view->GetContext()->Injections().Get<IHitZonesModel>()->Enabled());
    // The zones are switched on again first, so the disable command has something to clear.
    Run("gameplay.hitzones.enable.current");
    EXPECT_THAT(Run("gameplay.hitzones.disable"), ElementsAre("0"));
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        EXPECT_FALSE(pickup->ShowHitZone);
    }

    // The hints' timer runs only while the hints are on.
    Injector& injections = view->GetContext()->Injections();
    IHintsModel& hints = *injections.Get<IHintsModel>();
    Tracked listener;
    std::vector<std::string> timer;
    // The callbacks read the flag at the moment of the signal, which records the order of the two
    // steps. "stop while on" means that the timer is stopped before the flag is cleared, and
    // "start while on" that the flag is set before the timer starts.
    injections.Get<StartInactivityHintsTimerSignal>()->Add(
        &listener, [&] { timer.push_back(hints.InactivityHintsEnabled ? "start while on" : "start while off"); });
    injections.Get<StopInactivityHintsTimerSignal>()->Add(
        &listener, [&] { timer.push_back(hints.InactivityHintsEnabled ? "stop while on" : "stop while off"); });
    EXPECT_THAT(Run("gameplay.hints.inactivity.disable"), ElementsAre("0"));
    EXPECT_FALSE(hints.InactivityHintsEnabled);
    EXPECT_THAT(Run("gameplay.hints.inactivity.enable"), ElementsAre("0"));
    EXPECT_TRUE(hints.InactivityHintsEnabled);
    EXPECT_THAT(timer, ElementsAre("stop while on", "start while on"));

    // Taps on the open console do not reach the pickups.
    Shared<QuillDebuggerVisibleSignal>().Dispatch();
    EXPECT_FALSE(Shared<IPickupTouchDispatcher>().TouchesEnabled());
    Shared<QuillDebuggerHiddenSignal>().Dispatch();
    EXPECT_TRUE(Shared<IPickupTouchDispatcher>().TouchesEnabled());

    EXPECT_THAT(Run("gameplay.endgame.5mpts"), ElementsAre("0"));
    game->WaitFor("Results/Scores");
    EXPECT_EQ(Shared<IScoreModel>().Score, 5000000);
}

TEST(GameplayDebuggerTest, ATapIsDrawnCentredOnItsPointFromTheTop) {
    // The box starts 15 left of the tap and 10 above it, and y is flipped from the bottom to the
    // top: 100 - 15 = 85 and 800 - 50 - 10 = 740. A tap in the corner gives a negative x, which is
    // not clamped.
    EXPECT_EQ(GameplayDebugger::BoxCorner({100, 50}, 800), (Vec2{85, 740}));
    EXPECT_EQ(GameplayDebugger::BoxCorner({0, 0}, 720), (Vec2{-15, 710}));
}

}  // namespace
}  // namespace tarnwick
