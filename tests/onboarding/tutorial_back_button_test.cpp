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

    /// Asks to quit, checks that the question shows over the whole tutorial, answers No, and checks that the step
    /// looks as it did.
    void AskToQuitAndStay(const std::string& where) {
        SCOPED_TRACE(where);
        Play("wait 2\n");
        const StepLook before = LookAtStep();
        ASSERT_GT(before.dimming, 0) << "the step dims the screen";
        Play("back\nwait-tappable Popups/Shown/**/text=No\nwait 1\n");
        const auto prompt = FindObjects("Popups/Shown/*");
        ASSERT_FALSE(prompt.empty());
        const auto bubble = FindObjects("Onboarding/Bubble");
        ASSERT_FALSE(bubble.empty());
        EXPECT_GT(DrawingOrder(prompt.front()), DrawingOrder(bubble.front()))
            << "the quit prompt is drawn under the tutorial";
        for (const char* control : {"Popups/Shown/**/text=Yes", "Popups/Shown/**/text=No"}) {
            for (const Ref<SceneObject>& button : FindObjects(control)) {
                EXPECT_TRUE(ReachOf(button).Point) << control << ": " << ReachOf(button).Obstacle;
            }
        }
        Play("tap Popups/Shown/**/text=No\nwait-gone Popups/Shown/*\nwait 1\n");
        EXPECT_EQ(LookAtStep(), before);
    }
};

// Escape asks whether to quit at any moment of the tutorial: the question stands over its dimming, bubble and arrow,
// and No gives the step back as it was, lights, bubble, arrow and all.
TEST_P(TutorialBackButtonTest, TheQuitPromptStandsOverTheTutorialAndNoLeavesTheStepAsItWas) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(fmt::format("window {}\n", GetParam()));
    // Where, in tutorial.play, a step waits for the player with its light, bubble and arrow, and the screen beneath
    // leaves the back button to the question.
    const std::vector<std::string> asked = {"tap Nodes/music_hall/**/Unlocked"};
    int checked = 0;
    for (const ScriptStep& step : ReadScript(TARNWICK_SOURCE_DIR "/tests/playthroughs/tutorial.play")) {
        const std::string line = step.Command + " " + step.Rest(0);
        if (std::ranges::find(asked, line) != asked.end()) {
            AskToQuitAndStay(line);
            ++checked;
        }
        if (step.Command == "restart") {
            break;
        }
        Run(step);
    }
    EXPECT_EQ(checked, static_cast<int>(asked.size()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBackButtonTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

}  // namespace
}  // namespace tarnwick
