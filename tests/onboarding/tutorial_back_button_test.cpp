#include <fmt/format.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "frame/views/screen_targets.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

/// What a tutorial step shows, for a comparison before and after something else has been on the screen.
struct StepLook {
    float overlayAlpha = 0;
    float dimming = 0;
    TutorialOverlay::Layout layout;

    bool operator==(const StepLook& other) const {
        const auto same = [](const std::vector<Rect>& a, const std::vector<Rect>& b) {
            if (a.size() != b.size()) {
                return false;
            }
            for (size_t i = 0; i < a.size(); ++i) {
                if ((a[i].min - b[i].min).Length() > 1 || (a[i].max - b[i].max).Length() > 1) {
                    return false;
                }
            }
            return true;
        };
        const bool sameTip = layout.arrowTip.has_value() == other.layout.arrowTip.has_value() &&
                             (!layout.arrowTip || (*layout.arrowTip - *other.layout.arrowTip).Length() <= 1);
        return overlayAlpha == other.overlayAlpha && dimming == other.dimming && same(layout.lit, other.layout.lit) &&
               same(layout.bubble, other.layout.bubble) && sameTip;
    }
};

void PrintTo(const StepLook& look, std::ostream* out) {
    *out << fmt::format("overlay {} dimming {:.2f}, {} lights, {} bubble parts{}", look.overlayAlpha, look.dimming,
                        look.layout.lit.size(), look.layout.bubble.size(),
                        look.layout.arrowTip ? fmt::format(", arrow at ({:.0f},{:.0f})", look.layout.arrowTip->x,
                                                           look.layout.arrowTip->y)
                                             : std::string(", no arrow"));
    for (const Rect& part : look.layout.bubble) {
        *out << fmt::format(" [{:.0f},{:.0f} .. {:.0f},{:.0f}]", part.min.x, part.min.y, part.max.x, part.max.y);
    }
}

StepLook LookAtStep() {
    const auto mediator = FindComponent<OnboardingMediator>(Inactive::Include);
    const OnboardingView& view = mediator->View();
    return {.overlayAlpha = view.canvasOverlay ? view.canvasOverlay->Alpha : 0,
            .dimming = view.overlayImage ? view.overlayImage->GetColor().a : 0,
            .layout = mediator->Overlay().CurrentLayout()};
}

/// The order in which the canvas that draws an object comes, later over earlier.
int DrawingOrder(Ref<SceneObject> object) {
    for (Ref<SceneObject> part = std::move(object); part; part = part->Parent()) {
        if (const Ref<Canvas> canvas = part->GetComponent<Canvas>();
            canvas && (canvas->OverrideSorting || canvas == canvas->RootCanvas())) {
            return canvas->SortingOrder;
        }
    }
    return 0;
}

class TutorialBackButtonTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void Run(const ScriptStep& step) { AllCommands().Run(*game, step); }

    void Play(const std::string& text) {
        std::istringstream script(text);
        for (const ScriptStep& step : ParseScript(script, "back.play")) {
            Run(step);
        }
    }

    /// Once the control that the step waits for is ready, asks to quit. Where the question comes, checks that it shows
    /// over the whole tutorial, answers No, and checks that the step looks as it did; the step itself then shows that
    /// the control still takes its tap. Under a popup, a dialog or a blocked screen the back button does nothing.
    /// Answers whether the question came.
    bool AskToQuitAndStay(const ScriptStep& step) {
        SCOPED_TRACE(step.ToString());
        if (step.Command == "tap") {
            Play(fmt::format("wait-tappable \"{}\"\n", step.Word(0)));
        }
        Play("wait 2\n");
        const StepLook before = LookAtStep();
        Play("back\nwait 1\n");
        if (FindObjects("Popups/Shown/**/text=Going off duty?").empty()) {
            return false;
        }
        Play("wait-tappable Popups/Shown/**/text=No\n");
        const auto prompt = FindObjects("Popups/Shown/*");
        const auto bubble = FindObjects("Onboarding/Bubble");
        if (!prompt.empty() && !bubble.empty()) {
            EXPECT_GT(DrawingOrder(prompt.front()), DrawingOrder(bubble.front()))
                << "the quit prompt is drawn under the tutorial";
        }
        for (const char* control : {"Popups/Shown/**/text=Yes", "Popups/Shown/**/text=No"}) {
            for (const Ref<SceneObject>& button : FindObjects(control)) {
                EXPECT_TRUE(ReachOf(button).Point) << control << ": " << ReachOf(button).Obstacle;
            }
        }
        Play("tap Popups/Shown/**/text=No\nwait-gone Popups/Shown/*\nwait 1\n");
        EXPECT_EQ(LookAtStep(), before);
        return true;
    }
};

// Escape asks whether to quit wherever the tutorial waits for the player on a screen that leaves the back button to
// the question: the question stands over its dimming, bubble and arrow, No gives the step back as it was, lights,
// bubble, arrow and all, and the control that the step lights takes the next tap.
TEST_P(TutorialBackButtonTest, TheQuitPromptStandsOverTheTutorialAndNoLeavesTheStepAsItWas) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(fmt::format("window {}\n", GetParam()));
    // The steps of tutorial.play at which the player acts on what the tutorial shows.
    std::vector<std::string> asked;
    bool started = false;
    for (const ScriptStep& step : ReadScript(TARNWICK_SOURCE_DIR "/tests/playthroughs/tutorial.play")) {
        if (step.Command == "restart") {
            break;
        }
        started = started || step.Command == "read-dialog";
        if (started && (step.Command == "tap" || step.Command == "find") && AskToQuitAndStay(step)) {
            asked.push_back(step.Command + " " + step.Rest(0));
        }
        Run(step);
    }
    // The crime scenes, their results and the map leave the back button to the question; the case screen keeps it
    // while the tutorial runs, and the map's info popup keeps it as every popup does.
    EXPECT_THAT(asked, testing::IsSupersetOf({"tap ReadyPrompt/**/Start", "find life_ring", "tap Hud/**/Hint",
                                              "find lantern", "tap Onboarding/Bubble/Continue/Button",
                                              "tap Results/Continue", "tap Nodes/music_hall/**/Unlocked"}));
    EXPECT_THAT(asked, testing::Not(testing::Contains("tap CaseInfo/**/Play")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBackButtonTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

}  // namespace
}  // namespace tarnwick
