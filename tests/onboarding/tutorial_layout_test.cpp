#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "engine/engine.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/lifecycle/application_model.h"
#include "frame/views/screen_targets.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/pickups/pickup.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

/// Every sub-step of the tutorial that lights, points at or speaks of something, as tutorial.play meets them, with
/// the controls that its text names and its lights show whole.
const std::map<std::string, std::vector<std::string>> kTaughtSubSteps = {
    {"HOGSceneIntroduction.FindYourFirstItem", {}},
    {"HOGSceneIntroduction.GiveYouAHint", {"Hud.Hint"}},
    {"HOGSceneIntroduction.FindAllItemLeft", {}},
    {"TabletIntroduction.TabletIntroduction", {}},
    {"TabletIntroduction.TaskListIntroduction", {"Tracker.FirstTask.Action"}},
    {"TabletIntroduction.ClickOnAnalyzeButton", {"Laboratory.Card0.Analyse"}},
    {"SuspectIntroduction.TalkToSuspect", {"Tracker.FirstTask.Action"}},
    {"SuspectIntroduction.SuspectSelector", {"Suspects.Card0.Photo", "Suspects.Card0.Talk"}},
    {"SelectCrimeSceneIntroduction.TaskListCrimeScene", {"Tracker.FirstTask.Action"}},
    {"SelectCrimeSceneIntroduction.CrimeSceneSelector", {"CrimeScenes.Card.1.Play"}},
    {"ForensicKitIntroduction.TaskListForensicKit", {"Tracker.FirstTask.Action"}},
    {"ForensicKitIntroduction.ClickOnForensicKitElement", {"ForensicKit.FirstCard.Examine"}},
    {"ArrestSuspectIntroduction.TaskListMakeTheArrest", {"Tracker.FirstTask.Action"}},
    {"ArrestSuspectIntroduction.SuspectSelectorIntroduction", {}},
    {"ArrestSuspectIntroduction.SelectSuspect", {"Suspects.Card0", "Suspects.Card0.Lens"}},
    {"ArrestSuspectIntroduction.SuspectDetails", {}},
    {"ArrestSuspectIntroduction.SelectSecondSuspect", {"Suspects.Next"}},
    {"ArrestSuspectIntroduction.GloabalSuspectView", {"Suspects.Card1.Close"}},
    {"ArrestSuspectIntroduction.MakeTheArrest",
     {"Suspects.Card0", "Suspects.Card0.Talk", "Suspects.Card1", "Suspects.Card1.Talk"}},
    {"UnlockNewCase.TaskListUnlockNewCase", {"Tracker.FirstTask.Action"}},
    {"EnterCase2.OpenCaseInfo", {}},
    {"EnterCase2.EnterCase2", {"CaseInfo.Play"}},
};

/// The rows of an open file that a player compares with the culprit's traits, after the other things named.
std::vector<std::string> AndFileRows(std::vector<std::string> names) {
    for (const char* row : {"Name", "Profession", "Height", "Weight", "Eyes"}) {
        names.push_back(fmt::format("SuspectCard/File/**/Profile/{}", row));
    }
    return names;
}

/// What the tutorial's texts, by key, speak of or send the player to next, and the bubble and its speaker leave in
/// view: a screen's target by name, the objects of a query such as "MainMenu/**/Map", or "pickup:" and an item of the
/// room.
const std::map<std::string, std::vector<std::string>> kSpokenOf = {
    {"ID_TUTORIAL_HINT", {"Hud.Hint", "pickup:lantern", "Hud.Tray"}},
    {"ID_TUTORIAL_FIND_THE_REST", {"Hud.Tray"}},
    {"ID_TUTORIAL_TALK", {"Suspects.Card0", "Suspects.CulpritTraits/Icon", "Suspects.CulpritTraits"}},
    {"ID_TUTORIAL_SUSPECT_OPEN", {"Suspects.Card0", "Suspects.CulpritTraits", "MainMenu/**/Map"}},
    {"ID_TUTORIAL_SUSPECT_TRAITS", AndFileRows({"Suspects.Card0", "Suspects.Card0.Traits", "Suspects.CulpritTraits"})},
    {"ID_TUTORIAL_NEXT_SUSPECT",
     AndFileRows({"Suspects.Next", "Suspects.Card0.Traits", "Suspects.CulpritTraits", "Suspects.CulpritTraits/Icon"})},
    {"ID_TUTORIAL_SECOND_TRAITS", AndFileRows({"Suspects.Card1", "Suspects.Card1.Traits", "Suspects.CulpritTraits"})},
    {"ID_TUTORIAL_SUSPECTS", {"Suspects.Card0", "Suspects.Card1"}},
    {"ID_TUTORIAL_ACCUSE", {"Suspects.Card0", "Suspects.Card1"}},
};

/// Whether a shown text is the localized one, with its blanks such as "{0}" filled in by anything.
bool IsFilledIn(const std::string& shown, const std::string& localized) {
    static const std::regex kSpecial(R"([.^$|()\[\]*+?\\])");
    static const std::regex kBlank(R"(\{\d+\})");
    const std::string escaped = std::regex_replace(localized, kSpecial, R"(\$&)");
    return std::regex_match(shown, std::regex(std::regex_replace(escaped, kBlank, ".*")));
}

/// What the suspects' section raises over its cards when the time comes to accuse.
constexpr const char* kAccuseBanner = "SuspectsSection/Banner";

/// A pixel or two of rounding between the screen's rectangles.
constexpr float kTolerance = 2;
/// How far a control that pulses, or that a game's own animation swells, grows beyond where it rests and is lit.
constexpr float kSwell = 0.15F;

/// Whether a rectangle lies in the round hole that fills `light`: each of its corners inside the ellipse. A control
/// that swells may stand out by its swell.
bool InsideLight(const Rect& light, const Rect& inner, float swell = 0) {
    const Vec2 slack = inner.Size() * swell / 2;
    const Vec2 radii = light.Size() / 2 + Vec2{kTolerance, kTolerance};
    if (radii.x <= 0 || radii.y <= 0) {
        return false;
    }
    const Rect held{inner.min + slack, inner.max - slack};
    return std::ranges::all_of(held.Corners(),
                               [&](Vec2 corner) { return ((corner - light.Center()) / radii).SquaredLength() <= 1; });
}

/// Whether any of a rectangle, its corners, the middles of its sides or its centre, lies in the round hole of `light`.
bool ReachesInto(const Rect& light, const Rect& outer) {
    for (const float x : {0.F, 0.5F, 1.F}) {
        for (const float y : {0.F, 0.5F, 1.F}) {
            const Vec2 point = outer.min + outer.Size() * Vec2{x, y};
            if (InsideLight(light, Rect{point, point})) {
                return true;
            }
        }
    }
    return false;
}

bool InAnyLight(const std::vector<Rect>& lights, const Rect& inner, float swell = 0) {
    return std::ranges::any_of(lights, [&](const Rect& light) { return InsideLight(light, inner, swell); });
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect cut = a.Intersection(b);
    return !cut.IsEmpty() && cut.Width() > kTolerance && cut.Height() > kTolerance;
}

/// Where something that a text speaks of shows on the screen, one rectangle for each object; none while no screen
/// shows it.
std::vector<Rect> ShownOf(const std::string& what) {
    std::vector<Rect> shown;
    const Rect screen{{}, Engine::Display().size};
    const auto add = [&](const Ref<SceneObject>& object) {
        if (object && object->IsActiveInHierarchy()) {
            if (const Rect part = ScreenRectOf(*object).Intersection(screen); !part.IsEmpty()) {
                shown.push_back(part);
            }
        }
    };
    if (what.starts_with("pickup:")) {
        for (const Ref<Pickup>& pickup : FindComponents<Pickup>()) {
            if (pickup->Name() == what.substr(7)) {
                const Ref<SceneObject> item = pickup->Node().Find("item");
                add(item ? item : pickup->Object());
            }
        }
    } else if (const auto slash = what.find('/'); slash != std::string::npos && what.find('.') < slash) {
        // A part of a target, by the path of its names under it.
        if (const ScreenTarget target = ScreenTargets::Current().Find(what.substr(0, slash)); target.Object) {
            add(target.Object->Find(what.substr(slash + 1)));
        }
    } else if (slash != std::string::npos) {
        for (const Ref<SceneObject>& object : FindObjects(what)) {
            add(object);
        }
    } else {
        add(ScreenTargets::Current().Find(what).Object);
    }
    return shown;
}

/// The bubble's paper and its speaker's portrait where they are now, on their way in too.
std::vector<Rect> BubbleNow(const OnboardingView& view) {
    std::vector<Rect> parts;
    if (!view.canvasDialogBubble || view.canvasDialogBubble->Alpha <= 0) {
        return parts;
    }
    for (const Ref<SceneObject>& part : {view.rectBackground, view.rectCharacter}) {
        if (part && part->IsActiveInHierarchy()) {
            parts.push_back(ScreenRectOf(*part));
        }
    }
    return parts;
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
    /// Each sub-step's named control, once a light has shown it whole.
    std::set<std::string> namedLit;
    /// The texts of `kSpokenOf` that the bubble has shown.
    std::set<std::string> spokenSeen;
    /// What is wrong, by sub-step and kind of fault, as first seen.
    std::map<std::string, std::string> faults;

private:
    /// What the text that the bubble shows speaks of.
    std::vector<std::string> SpokenOf(const OnboardingMediator& mediator) {
        const Ref<Text> text = mediator.View().dialogText;
        for (const auto& [key, spoken] : kSpokenOf) {
            if (text && IsFilledIn(text->GetText(), mediator.Localization().GetString(key))) {
                spokenSeen.insert(key);
                return spoken;
            }
        }
        return {};
    }

    void Fault(const std::string& subStep, const std::string& kind, std::string what) {
        faults.try_emplace(subStep + ": " + kind, std::move(what));
    }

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
            if (!InAnyLight(layout.lit, target, kSwell)) {
                Fault(subStep, "target outside the light",
                      fmt::format("no light takes in its target {}, first light {}", Show(target),
                                  Show(layout.lit.front())));
            }
        }
        if (layout.arrowTip && !layout.lit.empty() &&
            !InAnyLight(layout.lit, Rect{*layout.arrowTip, *layout.arrowTip})) {
            Fault(subStep, "arrow outside the light",
                  fmt::format("the arrow's tip ({:.0f},{:.0f}) is outside the light", layout.arrowTip->x,
                              layout.arrowTip->y));
        }
        // What the text names shows whole once the lights are on the screens beneath.
        if (!layout.lit.empty()) {
            for (const std::string& name :
                 kTaughtSubSteps.contains(subStep) ? kTaughtSubSteps.at(subStep) : std::vector<std::string>{}) {
                const ScreenTarget named = ScreenTargets::Current().Find(name);
                if (!named.Object || !named.Object->IsActiveInHierarchy()) {
                    Fault(subStep, name, "no screen shows it");
                } else if (!InAnyLight(layout.lit, ScreenRectOf(*named.Object), kSwell)) {
                    Fault(subStep, name,
                          fmt::format("{} is not wholly in a light, first light {}", Show(ScreenRectOf(*named.Object)),
                                      Show(layout.lit.front())));
                } else {
                    namedLit.insert(subStep + " " + name);
                }
            }
        }
        // The lights leave the counters of the economy bar in the dimming: no step is about them.
        for (const Ref<SceneObject>& counter : FindObjects("EconomyBar/**/Strip/*")) {
            const Rect shown = ScreenRectOf(*counter);
            for (const Rect& lit : layout.lit) {
                if (ReachesInto(lit, shown)) {
                    Fault(subStep, "light over " + counter->name,
                          fmt::format("the light {} takes in the counter {}", Show(lit), Show(shown)));
                }
            }
        }
        const std::vector<std::string> spoken = SpokenOf(*mediator);
        for (const Rect& part : layout.bubble) {
            for (const Rect& lit : layout.lit) {
                if (Overlap(part, lit)) {
                    Fault(subStep, "bubble over the light",
                          fmt::format("the bubble {} covers the light {}", Show(part), Show(lit)));
                }
            }
            for (const Rect& named : layout.named) {
                if (Overlap(part, named)) {
                    Fault(subStep, "bubble over the named",
                          fmt::format("the bubble {} covers what it names {}", Show(part), Show(named)));
                }
            }
        }
        // Where it comes to rest once the lights and the arrow that it makes room for stand, and on its way there.
        const std::vector<Rect> resting = mediator->Overlay().IsSettled() ? layout.bubble : std::vector<Rect>{};
        std::vector<Rect> bubble = resting;
        if (!layout.bubble.empty()) {
            std::ranges::copy(BubbleNow(mediator->View()), std::back_inserter(bubble));
        }
        for (const std::string& name : spoken) {
            const std::vector<Rect> shown = ShownOf(name);
            if (shown.empty() && !layout.bubble.empty()) {
                Fault(subStep, name, "no screen shows what the bubble speaks of");
            }
            for (size_t i = 0; i < bubble.size(); ++i) {
                const Rect& part = bubble[i];
                for (const Rect& object : shown) {
                    if (Overlap(part, object)) {
                        Fault(subStep, (i < resting.size() ? "bubble over " : "moving bubble over ") + name,
                              fmt::format("the bubble {} covers {} {}", Show(part), name, Show(object)));
                    }
                }
            }
        }
        // The section's own announcement leaves in view what the tutorial lights.
        for (const Ref<SceneObject>& banner : FindObjects(kAccuseBanner)) {
            const Ref<CanvasGroup> group = banner->GetComponent<CanvasGroup>();
            if (!group || group->Alpha <= 0) {
                continue;
            }
            for (const Rect& target : layout.litTargets) {
                if (Overlap(ScreenRectOf(*banner), target)) {
                    Fault(subStep, "banner over the light",
                          fmt::format("the banner {} covers the lit {}", Show(ScreenRectOf(*banner)), Show(target)));
                }
            }
        }
    }
};

class TutorialLayoutTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The whole tutorial at one shape of screen: each sub-step's round light takes in the whole of what it shows and of
// the controls that its text names, its arrow points from inside the light, and its bubble leaves the light and what
// its text speaks of in view.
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
    for (const auto& [subStep, named] : kTaughtSubSteps) {
        EXPECT_TRUE(watch.seen.contains(subStep)) << subStep << " was never seen";
        for (const std::string& name : named) {
            EXPECT_TRUE(watch.namedLit.contains(subStep + " " + name)) << subStep << " never lit " << name;
        }
    }
    for (const auto& [key, spoken] : kSpokenOf) {
        EXPECT_TRUE(watch.spokenSeen.contains(key)) << key << " was never shown";
    }
    for (const std::string& subStep : watch.seen) {
        EXPECT_TRUE(kTaughtSubSteps.contains(subStep)) << subStep << " is missing from the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialLayoutTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

}  // namespace
}  // namespace tarnwick
