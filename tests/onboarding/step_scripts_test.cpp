/*
 * Plays the tutorial with its own steps through driver scripts and checks what they hold, show,
 * report and save on the way. A test usually cuts one of the fixture's scripts at a chosen line,
 * looks at the paused game, and then plays the rest from that same place. Funnel points are
 * gathered by a listener added once the game is up, and they are compared as numbers in order. The
 * stretches build on each other, first game, second scene, arrest, unlock, so they must be played
 * in that sequence.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/evidence_model_interfaces.h"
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
#include "engine/ui/button.h"
#include "frame/lifecycle/application_model.h"
#include "frame/observable.h"
#include "frame/views/base_view.h"
#include "frame/views/screen_targets.h"
#include "investigation/traits/trait_list_element.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/step_scripts_fixture.h"
#include "profile/player_model.h"
#include "profile/saved/currency_stack.h"
#include "signals/onboarding_funnel.h"
#include "support/game_test.h"
#include "ui_kit/input/touch_dispatcher_interface.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {
namespace {
TEST_F(StepScriptsTest, TooFewStarsForTheArrestOrTheNextCaseKeepTheStepWithInputFree) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(kFirstGame);
    Play(kToTheSecondScene);
    Play(kToTheArrest);

    // An accusation that the stars cannot pay for is no accusation: the step waits for the next, and lets it be made.
    const auto caseModel = Shared<GameModel>().GetCase("regatta_cup");
    ASSERT_TRUE(caseModel);
    const auto culprit = caseModel->GetCulprit();
    ASSERT_TRUE(culprit);
    // A price of 99 makes the accusation unaffordable without touching the player's own stars.
    SetStarPrice(*culprit, 99);
    Play("tap SuspectCard/**/text=Accuse@2\n");
    DismissMissingStars();
    EXPECT_NE(culprit->StateValue(), CaseComponentState::Completed);
    // Still the same sub-step, and still the forensic kit as the last saved step: the failed
    // attempt has neither moved the tutorial nor saved anything.
    EXPECT_EQ(SubStep(), "MakeTheArrest");
    EXPECT_EQ(LastStep(), TutorialSteps::ForensicKitIntroduction);
    // Free again, so the same tap on the same suspect now goes through.
    SetStarPrice(*culprit, 0);
    Play("tap MainMenu/**/text=Suspects\ntap SuspectCard/**/text=Accuse@2\n");
    Play(kToTheUnlock);
    EXPECT_EQ(LastStep(), TutorialSteps::ArrestSuspectIntroduction);

    // The next case stays locked while its stars are short, so the step is not saved as done.
    const auto nextCase = Shared<GameModel>().GetCase("music_hall");
    ASSERT_TRUE(nextCase);
    SetStarPrice(*nextCase, 99);
    Play("tap Tablet/**/text=Unlock\n");
    DismissMissingStars();
    EXPECT_FALSE(caseModel->IsNextCaseUnlocked.GetValue());
    EXPECT_EQ(LastStep(), TutorialSteps::ArrestSuspectIntroduction);
    // Waiting until Unlock can be tapped shows that the refusal left input free and the offer
    // open.
    Play("tap MainMenu/**/text=Tasks\nwait-tappable Tablet/**/text=Unlock\n");
    // One star is a price the player can pay at this point, so the unlock goes through as a
    // purchase and not as a gift.
    SetStarPrice(*nextCase, 1);
    Play("tap Tablet/**/text=Unlock\nwait-for SagaMap\n");
    EXPECT_EQ(Shared<PlayerModel>().Properties().LastUnlockedCaseId, "music_hall");
    EXPECT_EQ(LastStep(), TutorialSteps::UnlockNewCase);
}

/// Of each trait of the list that the tutorial finds by `name`: whether it answers a press, and whether it glows.
struct TraitState {
    bool input = false;
    bool glows = false;
};

// Finds the list by its screen target and reads each trait that has data. The result is empty when
// the target is not on screen, so a caller that needs traits must check for that before looping
// over them.
std::vector<TraitState> TraitStates(std::string_view name) {
    std::vector<TraitState> states;
    const ScreenTarget list = ScreenTargets::Current().Find(name);
    if (!list) {
        return states;
    }
    for (const Ref<SuspectTraitListElementView>& trait :
         list.Object->GetComponentsInChildren<SuspectTraitListElementView>(Inactive::Include)) {
        // An element with no data shows no trait, so it has neither input nor glow to report.
        if (!trait->CastedData()) {
            continue;
        }
        // A suspect's trait glows on its own object, any other on its child "Highlight".
        const Ref<SceneObject> glow = trait->isSuspect ? trait->Object() : trait->Node().Find("Highlight");
        const Ref<Animator> animator = glow ? glow->GetComponent<Animator>() : Ref<Animator>();
        // A missing glow object or animator counts as not glowing, and so does an animator in some
        // other state.
        states.push_back({trait->EnableInput, animator && animator->CurrentState() == "Anim_Highlight_Trait"});
    }
    return states;
}

TEST_F(StepScriptsTest, TheArrestStepHoldsAndLightsEachFilesTraitsInTurnAndReportsItsFunnelInOrder) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(kFirstGame);
    Play(kToTheSecondScene);
    // Gathered from the second scene on, so the first game's points are left out from the start.
    std::vector<int> funnel;
    const Tracked owner;
    Shared<AnalyticsOnboardingSignal>().Add(Delegate<int, AnalyticsTutorialSteps>(
        &owner, [&](int index, AnalyticsTutorialSteps /*phase*/) { funnel.push_back(index); }));
    const std::string toTheArrest = kToTheArrest;
    const std::string open = "tap SuspectCard/**/Open\n";
    // The position just past the "Open" line. The script is played up to here and later continued
    // from here, so each of its lines runs once, with the checks in between.
    const std::size_t opened = toTheArrest.find(open) + open.size();
    Play(toTheArrest.substr(0, opened) + "wait-tappable Onboarding/Bubble/Continue/Button\n");
    ASSERT_EQ(SubStep(), "SuspectDetails");

    // Ned's traits and the culprit's are what the dialog speaks of: they glow, and a press does not open them over it.
    const auto lists = {"Suspects.Card0.Traits", "Suspects.Card1.Traits", "Suspects.CulpritTraits"};
    for (const char* name : {"Suspects.Card0.Traits", "Suspects.CulpritTraits"}) {
        const std::vector<TraitState> traits = TraitStates(name);
        // An empty list would pass the loop below without a single check.
        EXPECT_FALSE(traits.empty()) << name;
        for (const TraitState& trait : traits) {
            EXPECT_FALSE(trait.input) << name;
            EXPECT_TRUE(trait.glows) << name;
        }
    }

    // When the arrest may be made, every trait answers a press again.
    Play(toTheArrest.substr(opened));
    EXPECT_EQ(SubStep(), "MakeTheArrest");
    for (const char* name : lists) {
        for (const TraitState& trait : TraitStates(name)) {
            EXPECT_TRUE(trait.input) << name;
        }
    }
    Play("tap SuspectCard/**/text=Accuse@2\n");
    Play(kToTheUnlock);
    // A point for each of its sub-steps as it ends, and the arrest's own; none of a wrong accusation.
    std::vector<int> arrest;
    // The range takes in 39 and 40, the two points of a wrong accusation, so either of them would
    // turn up in the result if it were reported here.
    std::ranges::copy_if(funnel, std::back_inserter(arrest), [](int index) { return index >= 31 && index <= 41; });
    EXPECT_EQ(arrest, (std::vector{31, 32, 33, 34, 35, 36, 37, 38, 41}));
}

TEST_F(StepScriptsTest, AWrongAccusationIsExplainedThenOnlyTheCulpritCanBeAccusedAndTheStepGoesOn) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(kFirstGame);
    Play(kToTheSecondScene);
    Play(kToTheArrest);
    // Listening starts after the way to the arrest has been played, so the list holds just what
    // the accusations report.
    std::vector<int> funnel;
    const Tracked owner;
    Shared<AnalyticsOnboardingSignal>().Add(Delegate<int, AnalyticsTutorialSteps>(
        &owner, [&](int index, AnalyticsTutorialSteps /*phase*/) { funnel.push_back(index); }));
    // Without "@2" the pattern takes the first Accuse button, which is the innocent's.
    Play("tap SuspectCard/**/text=Accuse\nexpect-text Onboarding/Bubble/Text \"Not quite\"\ntap SuspectCard/Close\n");
    Play("wait-tappable SuspectCard/**/text=Accuse\n");
    EXPECT_EQ(funnel, (std::vector{39, 40}));
    // The innocent's accusation is off, the culprit's on.
    for (const auto& [name, on] : {std::pair{"Suspects.Card0.Talk", false}, std::pair{"Suspects.Card1.Talk", true}}) {
        // These targets are named for talking, but at this stage they are the buttons that accuse.
        const ScreenTarget accuse = ScreenTargets::Current().Find(name);
        ASSERT_TRUE(accuse) << name;
        EXPECT_EQ(accuse.Object->GetComponent<Button>()->Interactable, on) << name;
    }
    // The same pattern hit the innocent before; with that button off it now reaches the culprit's.
    Play("tap SuspectCard/**/text=Accuse\n");
    Play(kToTheUnlock);
    // The arrest's own point, and then the next step's.
    ASSERT_GE(funnel.size(), 3U);
    // Just the first three points are compared, because the way to the unlock may add those of the
    // next step.
    EXPECT_EQ(std::vector(funnel.begin(), funnel.begin() + 3), (std::vector{39, 40, 41}));
    EXPECT_EQ(LastStep(), TutorialSteps::ArrestSuspectIntroduction);
}

TEST_F(StepScriptsTest, AStepReportsItsCutscenesFunnelPointsOnlyWhenTheCutscenePlaysInIt) {
    std::vector<int> funnel;
    const Tracked owner;
    // Starts the game over on the saved profile and listens afresh. The list is emptied after the
    // start and before the listener is added, so it holds the points of the new run alone.
    const auto restart = [&] {
        StartAtLandingMenu();
        Shared<ApplicationModel>().EnabledOnboarding = true;
        funnel.clear();
        Shared<AnalyticsOnboardingSignal>().Add(Delegate<int, AnalyticsTutorialSteps>(
            &owner, [&](int index, AnalyticsTutorialSteps /*phase*/) { funnel.push_back(index); }));
    };
    // Tells whether a point came at all, not how often or in what order.
    const auto reported = [&](int index) { return std::ranges::find(funnel, index) != funnel.end(); };
    const std::string toTheSecondScene = kToTheSecondScene;
    // The script from its beginning through the end of the first match. The line must occur in the
    // script, because the result of the search is used without a check.
    const auto upTo = [&](const std::string& line) {
        return toTheSecondScene.substr(0, toTheSecondScene.find(line) + line.size());
    };
    const std::string tablet = "read-dialog AfterS1\n";
    // The popup line occurs several times in the script, so it is joined to the Talk dialog before
    // it: the cut then falls after the talk and not after the laboratory's result. Cutting the
    // tablet's prefix off this one leaves the stretch between the two cutscenes.
    const std::string search = "read-dialog Talk\ntap-if Popups/Shown/**/text=Continue\n";

    // The tablet's point follows its cutscene; resumed past that cutscene, the step does not report it again.
    restart();
    Play(kFirstGame);
    Play(upTo(tablet) + "expect-text Onboarding/Bubble/Text tablet\n");
    EXPECT_TRUE(reported(13));
    restart();
    // No dialog is read on this run: Play leads straight to the tablet's text, which shows that
    // the step resumed past its cutscene.
    Play("tap LandingMenu/**/Play\nexpect-text Onboarding/Bubble/Text tablet\n");
    EXPECT_FALSE(reported(13));

    // The second scene's point comes as its step waits for the talk's cutscene, and only then.
    Play(upTo(search).substr(upTo(tablet).size()) + "wait-tappable Tablet/**/text=Search\n");
    EXPECT_TRUE(reported(18));
    restart();
    Play("tap LandingMenu/**/Play\nwait-tappable Tablet/**/text=Search\n");
    EXPECT_FALSE(reported(18));
    // The talk was saved as done, which is why the restart above opened at the search.
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
}

TEST_F(StepScriptsTest, TheAnalysisHidesTheCardsSkipControlsWithinTheChangeThatStartsIt) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(kFirstGame);
    std::vector<int> funnel;
    const Tracked owner;
    Shared<AnalyticsOnboardingSignal>().Add(Delegate<int, AnalyticsTutorialSteps>(
        &owner, [&](int index, AnalyticsTutorialSteps /*phase*/) { funnel.push_back(index); }));
    const std::string toTheSecondScene = kToTheSecondScene;
    const std::string analyse = "tap LaboratoryCard/**/text=Analyse\n";
    // The cut falls before the Analyse tap, so the game stands ready while the listener is
    // registered; the tap itself is played further down. The tablet's own Analyse line does not
    // match, as the text searched for names the laboratory card.
    Play(toTheSecondScene.substr(0, toTheSecondScene.find(analyse)) + "wait-tappable LaboratoryCard/**/text=Analyse\n");
    const ScreenTarget card = ScreenTargets::Current().Find("Laboratory.Card0");
    ASSERT_TRUE(card);
    // The model behind the card, so that its state change can be heard directly and not a frame
    // later through the view.
    const auto clue = card.Object->GetComponent<BaseView>()->Data().As<ILaboratoryClueModel>();
    ASSERT_TRUE(clue);

    // Heard after the tutorial's listener, in the same change: a frame later the skip controls could take a tap.
    std::vector<float> skipAlphas;
    clue->State.Register(&owner, [&](const ObservableChangeset<CaseComponentState>& change) {
        // Other changes, such as the one at collecting, are passed over; what matters is how the
        // card looks at the moment the analysis starts.
        if (change.newValue != CaseComponentState::Active) {
            return;
        }
        for (const char* part : {"Laboratory.Card0.Instant", "Laboratory.Card0.WatchAd"}) {
            const ScreenTarget target = ScreenTargets::Current().Find(part);
            const Ref<CanvasGroup> group = target ? target.Object->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
            // A control without a canvas group counts as fully visible, so a missing target fails
            // the check instead of passing as hidden.
            skipAlphas.push_back(group ? group->Alpha : 1);
        }
    });
    Play(analyse + "tap LaboratoryCard/**/text=Collect\nread-dialog LabResult\n");
    // Two zeros, one for each control, also show that the clue became active just once.
    EXPECT_EQ(skipAlphas, (std::vector<float>{0, 0}));
    std::vector<int> laboratory;
    // Cut to the laboratory's own points, since the dialogs before and after it may report others.
    std::ranges::copy_if(funnel, std::back_inserter(laboratory), [](int index) { return index >= 15 && index <= 17; });
    EXPECT_EQ(laboratory, (std::vector{15, 16, 17}));
    EXPECT_EQ(LastStep(), TutorialSteps::TabletIntroduction);
}

TEST_F(StepScriptsTest, ThePinchHintStandsOnItsItemAndGoesAsSoonAsThePinchCounts) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string firstGame = kFirstGameOnAPhone;
    // Two neighbouring lines of the phone script, matched as one text: the cut then falls after
    // the wait, when the hint has had a second to appear.
    const std::string hint = "expect-text Onboarding/Bubble/Text \"Crab is tiny\"\nwait 1\n";
    Play("dpi 400\n" + firstGame.substr(0, firstGame.find(hint) + hint.size()));

    const auto playModel = Injector::CrossContext().Get<IPlayModel>();
    ASSERT_TRUE(playModel);
    // The pool can hold empty references, so each is tested before its name is read.
    const auto crab = std::ranges::find_if(
        playModel->ActivePool(), [](const Ref<Pickup>& pickup) { return pickup && pickup->Name() == "crab"; });
    ASSERT_NE(crab, playModel->ActivePool().end());
    // The hint is measured against this child and not against the pickup's root.
    const auto item = (*crab)->Node().Find("item");
    ASSERT_TRUE(item);
    const Ref<OnboardingPinchAnimation> pinch =
        FindComponent<OnboardingMediator>(Inactive::Include)->View().pinchAnimation;
    ASSERT_TRUE(pinch);
    const Ref<CanvasGroup> shown = pinch->GetComponent<CanvasGroup>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Alpha, 1);
    const Vec2 fingers = ScreenRectOf(*pinch->Node().Parent()).Center();
    const Vec2 target = ScreenRectOf(*item).Center();
    // The distance counts in both directions together: 5 across and 6 down gives about 7.8 and
    // passes, 6 and 6 gives about 8.5 and fails.
    EXPECT_LT((fingers - target).Length(), 8) << "the fingers spread around the crab";

    Play("pinch 50% 50% 200 500 0.3\nexpect-text Onboarding/Bubble/Text \"Tap the Crab\"\n");
    // There is no wait before this check: by the time the next text stands in the bubble, the hint
    // must be gone.
    EXPECT_EQ(shown->Alpha, 0);
}

TEST_F(StepScriptsTest, TheFirstSearchHidesItsClockPanelAndAll) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(
        "tap LandingMenu/**/Play\nread-dialog Intro\ntap ReadyPrompt/**/Start\n"
        "expect-text Onboarding/Bubble/Text \"Life ring\"\n");
    EXPECT_TRUE(FindObjects("Hud/Clock").empty()) << "an empty clock panel stood beside the score";
    // The score is there, so the clock is missing by itself and not because the whole display has
    // yet to load.
    EXPECT_FALSE(FindObjects("Hud/Score").empty());
}

TEST_F(StepScriptsTest, TheCoachedFirstSearchHoldsMissesAndTheZoomAndGivesBothBackForTheRest) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string firstGame = kFirstGame;
    const std::string first = "find life_ring\n";
    // Stops before the first item is found but after its text has come up, so the coaching is
    // known to be running when its holds are read.
    Play(firstGame.substr(0, firstGame.find(first)) + "expect-text Onboarding/Bubble/Text \"Life ring\"\n");
    const auto touches = Injector::CrossContext().Get<IPickupTouchDispatcher>();
    const auto zoom = Injector::CrossContext().Get<IZoomService>();
    ASSERT_TRUE(touches && zoom);
    EXPECT_FALSE(touches->FailEnabled);
    // The speed under coaching is kept for comparison, so the test need not know the room's own
    // figure.
    const float held = zoom->ZoomSpeed();

    // Continues with the very line the first part stopped at, so nothing is skipped or played
    // twice.
    Play(firstGame.substr(firstGame.find(first)) + "wait 1\n");
    EXPECT_TRUE(touches->FailEnabled);
    EXPECT_TRUE(touches->TouchesEnabled());
    EXPECT_GT(zoom->ZoomSpeed(), held) << "the room's own zoom speed is back";
}

/// The glow of each tray slot that still holds an item: true while one plays.
std::vector<bool> TrayGlows() {
    std::vector<bool> glows;
    for (const Ref<SceneObject>& highlight : FindObjects("Tray/**/Card/Highlight")) {
        if (const Ref<Animator> animator = highlight->GetComponent<Animator>()) {
            glows.push_back(!animator->CurrentState().empty());
        }
    }
    return glows;
}

TEST_F(StepScriptsTest, TheTrayGlowsOnlyWhileTheFirstScenesClosingDialogSpeaks) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string firstGame = kFirstGame;
    const std::string close = "tap Onboarding/Bubble/Continue/Button\n";
    // Cut at the last Continue of the script, the one that ends the closing dialog, and then held
    // until that button can be tapped.
    Play(firstGame.substr(0, firstGame.rfind(close)) + "wait-tappable Onboarding/Bubble/Continue/Button\n");
    const std::vector<bool> spoken = TrayGlows();
    // The check for all below is true of an empty list, so an empty tray must stop the test here.
    ASSERT_FALSE(spoken.empty());
    EXPECT_TRUE(std::ranges::all_of(spoken, std::identity{}));

    // The last round of the glow ends within a second; a glow kept on would redraw the tray every frame.
    Play(close + "wait 1\n");
    const std::vector<bool> played = TrayGlows();
    // The same number of highlights as before: the glow has ended while the slots are still there.
    EXPECT_EQ(played.size(), spoken.size());
    EXPECT_TRUE(std::ranges::none_of(played, std::identity{}));
}

TEST_F(StepScriptsTest, TheSecondSceneCoachesAZoomWhenItsInGameSubStepsAreConfigured) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    // A phone: the zoom is taught, and the first game's pinch on the way there too.
    Play("dpi 400\n");
    auto& model = Shared<OnboardingModel>();
    Play("tap LandingMenu/**/Play\nwait-for OnboardingContextView\n");
    // Replaced once the tutorial has loaded and while its first step still runs, so the crime
    // scene step finds the new list when its turn comes. The settings further down are looked up
    // by sub-step name, so the spelling must match this list to the letter.
    model.SubSteps[TutorialSteps::SelectCrimeSceneIntroduction] = {
        "None",       "TaskListCrimeScene", "CrimeSceneSelector",
        "PrepareHOG", "PinchSecondHOG",     "FindAllItemLeftInecondHOG",
        "Complete"};
    OnboardingConfigProperty pinch;
    for (const char* id : {"ID_TUTORIAL_PINCH_IN", "ID_TUTORIAL_TAP_ZOOMED", "ID_TUTORIAL_PINCH_OUT"}) {
        pinch.Dialog.push_back({.DialogID = id});
    }
    model.SubStepsConfig.insert_or_assign("PinchSecondHOG", pinch);
    OnboardingConfigProperty rest;
    rest.Dialog.push_back({.DialogID = "ID_TUTORIAL_FIND_THE_REST"});
    model.SubStepsConfig.insert_or_assign("FindAllItemLeftInecondHOG", rest);

    const std::string firstGame = kFirstGameOnAPhone;
    // Play has been tapped above, so the script is taken up from the first dialog.
    Play(firstGame.substr(firstGame.find("\nread-dialog Intro")));
    Play(kToTheSecondScene);

    // The room has no script of its own, so the test names the item that the zoom is taught on.
    const auto playModel = Injector::CrossContext().Get<IPlayModel>();
    // The pool must hold something before its front is read.
    ASSERT_TRUE(playModel && !playModel->ActivePool().empty());
    const std::string item = playModel->ActivePool().front()->Name();
    playModel->ActiveOverrides = {item};
    // Moved on by hand, and only after the item is named, because the pinch sub-step needs an item
    // to teach on. In the list above it comes right after "PrepareHOG".
    FindComponent<OnboardingMediator>(Inactive::Include)->NextSubState();
    EXPECT_EQ(SubStep(), "PinchSecondHOG");

    // One sub-step speaks three texts in turn: spread, tap, pinch back. The first pinch grows from
    // 200 to 260, 1.3 times, and the sub-step stays; the next goes from 200 to 500, 2.5 times, and
    // brings the second text.
    Play("expect-text Onboarding/Bubble/Text \"Spread two fingers\"\nwait 1\npinch 50% 50% 200 260 3\nwait 1\n");
    EXPECT_EQ(SubStep(), "PinchSecondHOG");
    Play("pinch 50% 50% 200 500 0.3\nexpect-text Onboarding/Bubble/Text \"There it is\"\nfind " + item + "\n");
    Play("expect-text Onboarding/Bubble/Text \"pinch two fingers together\"\nwait 1\npinch 50% 50% 500 200 0.3\n");
    Play("expect-text Onboarding/Bubble/Text \"Find the last\"\ntap Onboarding/Bubble/Continue/Button\n");
    // The game is the player's again: every item of the pool can be found, and the room zooms.
    EXPECT_EQ(SubStep(), "FindAllItemLeftInecondHOG");
    Play("wait 1\n");
    for (const Ref<Pickup>& pickup : playModel->ActivePool()) {
        EXPECT_TRUE(pickup->IsActive) << pickup->Name();
    }
    EXPECT_TRUE(Injector::CrossContext().Get<IZoomService>()->ZoomEnabled());
    // The rest of the items are still to be found, so the crime scene step is not saved as done.
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
}

}  // namespace
}  // namespace tarnwick
