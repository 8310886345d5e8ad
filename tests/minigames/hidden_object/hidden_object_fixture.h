/*
 * Brings a test straight into a hidden object scene of an opened case. The constructor plays on
 * until the scene has a clue, selects the scene and a partner, and loads the game's configuration.
 * A test may then adjust that configuration or the scene before StartPlaying, which loads the mode
 * and sends the signals that lead to the start of play. StartPlaying can be called again for a new
 * round in the same test.
 */
#pragma once

#include "case/dialogs/cutscene_commands.h"
#include "case/lifecycle/case_config_commands.h"
#include "case/model/investigation_partner_vo.h"
#include "case/open_case_fixture.h"
#include "config/game_config_database_interface.h"
#include "driver/crime_scene_player.h"
#include "driver/object_query.h"
#include "engine/scene/world.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/score/score_model.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

/// The first case's first crime scene, entered without the screens and the prompt that lead to it.
class HiddenObjectTest : public OpenCaseTest {
protected:
    HiddenObjectTest() {
        Open();
        PlayUntil(
            [this] { return !Scene().GetAvailableClues().empty() && !Shared<ICutsceneService>().IsCutscenePlaying(); });
        Case().CurrentlySelectedCrimeScene = Get<ICrimeSceneModel>("boathouse");
        Shared<GameModel>().SelectedPartnerVO =
            std::make_shared<InvestigationPartnerVO>(InvestigationPartnerVO{.numHints = 2});
        WaitFor(RunCommands<DisableCutscenesCommand, LoadHiddenObjectGameConfigCommand>());
        // Set after the configuration has loaded, so that loading cannot replace it. With one
        // value in all entries, the count does not depend on which of them applies.
        Config().NoOfObjectsToFind.Values.fill(6);
    }

    // Old timers go before the mode loads: CreateTimer throws on a name still in use, and a test
    // may load more than once.
    void StartLoading() {
        WaitFor(RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand, DestroyAllGameTimersCommand,
                            LoadGameModeCommand>());
    }

    void StartPlaying() {
        StartLoading();
        game->Aim("Hud/Hints");
        Shared<StartSceneReadyAnimationSignal>().Dispatch();
        // The two seconds leave room for the opening animation, whose end is then announced by
        // hand. SceneReadySignal comes last.
        game->Wait(2);
        Shared<SceneReadyAnimationCompletedSignal>().Dispatch();
        Shared<SceneReadySignal>().Dispatch();
    }

    void WaitForState(PlayState state) {
        game->WaitUntil([&] { return Play().State.GetValue() == state; }, "the state of play");
    }

    ICrimeSceneModel& Scene() const { return *Get<ICrimeSceneModel>("boathouse"); }
    static IPlayModel& Play() { return Shared<IPlayModel>(); }
    static IScoreModel& Score() { return Shared<IScoreModel>(); }
    static CommonVO& Common() { return *Shared<IGameConfigDatabase>().CommonConfig; }
    static HiddenObjectGameVO& Config() { return *Shared<IGameConfigDatabase>().HiddenObjectGameConfig; }
};

}  // namespace tarnwick
