#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "core/tween/tween_group.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "profile/player_model.h"
#include "profile/saved/currency_stack.h"
#include "signals/onboarding_funnel.h"
#include "support/game_test.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

// The tutorial as tutorial.play plays it, cut into the stretches that lead to the steps under test.

/// The first game as a desktop plays it, without a pinch.
constexpr const char* kFirstGame = R"(
tap LandingMenu/**/Play
read-dialog Intro
tap ReadyPrompt/**/Start
find life_ring
tap Hud/**/Hint
find lantern
tap Onboarding/Bubble/Continue/Button
)";

/// The first game on a phone, with the pinch in and out.
constexpr const char* kFirstGameOnAPhone = R"(
tap LandingMenu/**/Play
read-dialog Intro
tap ReadyPrompt/**/Start
find life_ring
tap Hud/**/Hint
find lantern
expect-text Onboarding/Bubble/Text "Crab is tiny"
wait 1
pinch 50% 50% 200 500 0.3
find crab
expect-text Onboarding/Bubble/Text "pinch two fingers together"
wait 1
pinch 50% 50% 500 200 0.3
tap Onboarding/Bubble/Continue/Button
)";

/// From the first game's last finds to the second crime scene's first moment of play.
constexpr const char* kToTheSecondScene = R"(
find-all
wait-for Results/Rewards
wait-gone Results/Skip
tap-if Popups/Shown/**/Buttons/* 2
tap-if Popups/Shown/**/Buttons/* 2
tap Results/Continue
read-dialog AfterS1
tap Onboarding/Bubble/Continue/Button
tap Tablet/**/text=Analyse
tap LaboratoryCard/**/text=Analyse
tap LaboratoryCard/**/text=Collect
read-dialog LabResult
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Talk
tap SuspectCard/**/text=Talk
read-dialog Talk
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Search
tap SceneCard/**/Play
tap ReadyPrompt/**/Start
wait-gone ReadyPrompt
)";

/// From the second crime scene to the arrest, with each suspect's traits shown on the way.
constexpr const char* kToTheArrest = R"(
find-all
wait-for Results/Rewards
wait-gone Results/Skip
tap-if Popups/Shown/**/Buttons/* 2
tap-if Popups/Shown/**/Buttons/* 2
tap Results/Continue
read-dialog AfterS2
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Examine
tap ForensicCard/**/Examine
tap Popups/Shown/**/text=Ready!
dust
tap Results/**/Continue
read-dialog ForensicResult
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Accuse
tap Onboarding/Bubble/Continue/Button
tap SuspectCard/**/Open
tap Onboarding/Bubble/Continue/Button
tap Suspects**/Next
tap Onboarding/Bubble/Continue/Button
tap SuspectCard/Close
tap Onboarding/Bubble/Continue/Button
wait-tappable SuspectCard/**/text=Accuse@2
)";

constexpr const char* kToTheUnlock = R"(
wait-for Verdict/Guilty
read-dialog Arrest
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
wait-tappable Tablet/**/text=Unlock
)";

class StepScriptsTest : public GameTest {
protected:
    void Play(const std::string& text) {
        std::istringstream script(text);
        for (const ScriptStep& step : ParseScript(script, "tutorial.play")) {
            AllCommands().Run(*game, step);
        }
    }

    static TutorialSteps LastStep() { return Shared<PlayerModel>().Properties().LastCompletedTutorialStep; }
    static std::string SubStep() { return Shared<OnboardingModel>().CurrentSubStep(); }

    /// Makes something of the case cost more stars than any player has by then, or free again.
    static void SetStarPrice(ICaseComponentModel& component, int stars) {
        auto& costing = dynamic_cast<ICosting&>(*component.CaseComponentVO());
        costing.SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, stars));
    }

    /// The popup that announces missing stars, closed as a player closes it.
    void DismissMissingStars() { Play("tap-if Popups/Shown/**/Buttons/* 3\ntap-if Popups/Shown/**/Close 2\nwait 1\n"); }
};

}  // namespace tarnwick
