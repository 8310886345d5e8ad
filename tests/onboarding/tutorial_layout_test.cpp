#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "driver/commands/commands.h"
#include "driver/script.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

/// Every sub-step of the tutorial that lights, points at or speaks of something, as tutorial.play meets them.
const std::set<std::string> kTaughtSubSteps = {
    "HOGSceneIntroduction.FindYourFirstItem",
    "HOGSceneIntroduction.GiveYouAHint",
    "HOGSceneIntroduction.FindAllItemLeft",
    "TabletIntroduction.TabletIntroduction",
    "TabletIntroduction.TaskListIntroduction",
    "TabletIntroduction.ClickOnAnalyzeButton",
    "SuspectIntroduction.TalkToSuspect",
    "SuspectIntroduction.SuspectSelector",
    "SelectCrimeSceneIntroduction.TaskListCrimeScene",
    "SelectCrimeSceneIntroduction.CrimeSceneSelector",
    "ForensicKitIntroduction.TaskListForensicKit",
    "ForensicKitIntroduction.ClickOnForensicKitElement",
    "ArrestSuspectIntroduction.TaskListMakeTheArrest",
    "ArrestSuspectIntroduction.SuspectSelectorIntroduction",
    "ArrestSuspectIntroduction.SelectSuspect",
    "ArrestSuspectIntroduction.SuspectDetails",
    "ArrestSuspectIntroduction.SelectSecondSuspect",
    "ArrestSuspectIntroduction.GloabalSuspectView",
    "ArrestSuspectIntroduction.MakeTheArrest",
    "UnlockNewCase.TaskListUnlockNewCase",
    "EnterCase2.OpenCaseInfo",
    "EnterCase2.EnterCase2",
};

/// A pixel or two of rounding between the screen's rectangles.
constexpr float kTolerance = 2;
/// How far a control that pulses, or that a game's own animation swells, grows beyond where it rests and is lit.
constexpr float kSwell = 0.15F;

bool Contains(const Rect& outer, const Rect& inner, float swell = 0) {
    const Vec2 slack = inner.Size() * swell / 2 + Vec2{kTolerance, kTolerance};
    return inner.min.x >= outer.min.x - slack.x && inner.min.y >= outer.min.y - slack.y &&
           inner.max.x <= outer.max.x + slack.x && inner.max.y <= outer.max.y + slack.y;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect cut = a.Intersection(b);
    return !cut.IsEmpty() && cut.Width() > kTolerance && cut.Height() > kTolerance;
}

std::string Show(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} .. {:.0f},{:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Looks at the overlay in every frame, and writes down what it finds wrong, once for each sub-step and fault. The
/// bubble is taken where it comes to rest.
class LayoutWatch : public Tracked {
public:
    // Also as a frame begins, before a tap that it brings ends the sub-step: the lights are placed at the end of the
    // frame before.
    LayoutWatch() {
        Engine::On(FramePhase::Input).Add(this, &LayoutWatch::Look);
        Engine::On(FramePhase::PostRender).Add(this, &LayoutWatch::Look);
    }

    std::set<std::string> seen;
    std::set<std::string> faults;

private:
    void Look() {
        const auto mediator = FindComponent<OnboardingMediator>(Inactive::Include);
        if (!mediator || !mediator->View().Root) {
            return;
        }
        const OnboardingModel& model = mediator->Model();
        if (model.StateIndex < 0 || model.StateIndex >= static_cast<int>(model.Steps.size()) ||
            model.CurrentStep() == TutorialSteps::Completed) {
            return;
        }
        const std::string subStep = EnumName(model.CurrentStep()) + "." + model.CurrentSubStep();
        TutorialOverlay::Layout layout = mediator->Overlay().CurrentLayout();
        // While a light or the arrow is still to be placed, only what the dialog names is where it will stay: a
        // quick player may leave the sub-step in the frame after.
        if (!mediator->Overlay().IsSettled()) {
            layout.lit.clear();
            layout.litTargets.clear();
            layout.arrowTip.reset();
        }
        if (layout.lit.empty() && !layout.arrowTip && layout.bubble.empty()) {
            return;
        }
        seen.insert(subStep);
        for (const Rect& target : layout.litTargets) {
            if (!std::ranges::any_of(layout.lit, [&](const Rect& lit) { return Contains(lit, target, kSwell); })) {
                faults.insert(fmt::format("{}: no light takes in its target {}, first light {}", subStep, Show(target),
                                          Show(layout.lit.front())));
            }
        }
        if (layout.arrowTip && !layout.lit.empty() && !std::ranges::any_of(layout.lit, [&](const Rect& lit) {
                return Contains(lit, Rect{*layout.arrowTip, *layout.arrowTip});
            })) {
            faults.insert(fmt::format("{}: the arrow's tip ({:.0f},{:.0f}) is outside the light", subStep,
                                      layout.arrowTip->x, layout.arrowTip->y));
        }
        for (const Rect& part : layout.bubble) {
            for (const Rect& lit : layout.lit) {
                if (Overlap(part, lit)) {
                    faults.insert(fmt::format("{}: the bubble {} covers the light {}", subStep, Show(part), Show(lit)));
                }
            }
            for (const Rect& named : layout.named) {
                if (Overlap(part, named)) {
                    faults.insert(
                        fmt::format("{}: the bubble {} covers what it names {}", subStep, Show(part), Show(named)));
                }
            }
        }
    }
};

class TutorialLayoutTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The whole tutorial at one shape of screen: each sub-step's light takes in what it shows, its arrow points from
// inside the light, and its bubble leaves the light and what its text speaks of in view.
TEST_P(TutorialLayoutTest, EverySubStepLightsItsTargetPointsInsideTheLightAndSpeaksBesideIt) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    LayoutWatch watch;
    std::istringstream window(fmt::format("window {}\n", GetParam()));
    for (const ScriptStep& step : ParseScript(window, "window.play")) {
        AllCommands().Run(*game, step);
    }
    // Up to its end, which restarts the game to see the tutorial gone.
    for (const ScriptStep& step : ReadScript(TARNWICK_SOURCE_DIR "/tests/playthroughs/tutorial.play")) {
        if (step.Command == "restart") {
            break;
        }
        AllCommands().Run(*game, step);
    }
    EXPECT_THAT(watch.faults, testing::IsEmpty());
    for (const std::string& subStep : kTaughtSubSteps) {
        EXPECT_TRUE(watch.seen.contains(subStep)) << subStep << " was never seen";
    }
    for (const std::string& subStep : watch.seen) {
        EXPECT_TRUE(kTaughtSubSteps.contains(subStep)) << subStep << " is missing from the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialLayoutTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

}  // namespace
}  // namespace tarnwick
