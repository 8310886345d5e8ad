#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/backend_signals.h"
#include "core/tween/tween_group.h"
#include "di/context.h"
#include "di/context_view.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "economy/levels/level_commands.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_commands.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/store_tutorial.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "support/game_test.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

/// A step that writes down what the machine asks of it, and plays its sub-steps at once until told to stop.
class ScriptedStep : public OnboardingStepScript {
public:
    ScriptedStep(const Ref<OnboardingMediator>& mediator, TutorialSteps step,
                 std::shared_ptr<std::vector<std::string>> journal, TutorialSteps stopAt)
        : OnboardingStepScript(mediator), _step(step), _journal(std::move(journal)), _stopAt(stopAt) {}

    TutorialSteps Step() const override { return _step; }
    void Enter() override {
        _journal->push_back("enter " + EnumName(_step));
        if (_step != _stopAt) {
            Mediator().NextSubState();
        }
    }
    int SubStepOf(std::string_view name) const override {
        _name = name;
        return name == "Complete" ? kComplete : 1;
    }
    void Progress(int subStep) override {
        _journal->push_back(_name);
        if (subStep == kComplete) {
            Mediator().OnCompletedStep(_step);
        } else {
            Mediator().NextSubState();
        }
    }

private:
    static constexpr int kComplete = 99;
    TutorialSteps _step;
    std::shared_ptr<std::vector<std::string>> _journal;
    TutorialSteps _stopAt;
    mutable std::string _name;
};

/// The case dialog's button that goes on to the next line.
constexpr const char* kDialogNext = "Dialog/Speech/Next";

class OnboardingTest : public GameTest {
protected:
    /// Play, with the tutorial on and its steps played by `ScriptedStep` up to `stopAt`.
    void PlayTutorial(TutorialSteps stopAt, bool startsGame = true) {
        if (startsGame) {
            StartAtLandingMenu();
        } else {
            WaitForLandingMenu();
        }
        Shared<ApplicationModel>().EnabledOnboarding = true;
        Injector::CrossContext().Bind<OnboardingStepScripts>().ToValue(OnboardingStepScripts{
            [journal = journal, stopAt](TutorialSteps step, const Ref<OnboardingMediator>& mediator) {
                return std::make_unique<ScriptedStep>(mediator, step, journal, stopAt);
            }});
        game->Tap("Buttons/Play");
        game->WaitFor("OnboardingContextView");
    }

    static OnboardingMediator& Mediator() { return *FindComponent<OnboardingMediator>(Inactive::Include); }
    static OnboardingModel& Model() { return Shared<OnboardingModel>(); }
    static TutorialSteps LastStep() { return Shared<PlayerModel>().Properties().LastCompletedTutorialStep; }
    static bool IsLocked() { return Shared<PlayerProgressionService>().IsLocked(); }

    /// Whether a finger could press the object now.
    static bool IsReachable(const std::string& name) {
        const auto objects = FindObjects(name);
        return !objects.empty() && ReachOf(objects.front()).Point.has_value();
    }

    /// Every file of the data folder, with its bytes.
    std::map<std::string, std::string> SavedFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << file.rdbuf();
                files[entry.path().string()] = bytes.str();
            }
        }
        return files;
    }

    /// Gives the running sub-step its own overlay settings.
    static void Configure(OnboardingConfigProperty settings) {
        Model().SubStepsConfig.insert_or_assign(Model().CurrentSubStep(), std::move(settings));
    }

    static DialogProperties DialogOf(std::optional<std::string> id) {
        DialogProperties dialog;
        dialog.DialogID = std::move(id);
        return dialog;
    }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(OnboardingTest, PlayLoadsTheTutorialWithItsPortraitsAndOpensTheFirstCase) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");

    EXPECT_THAT(*journal, ElementsAre("enter HOGSceneIntroduction"));
    EXPECT_EQ(Model().CurrentStep(), TutorialSteps::HOGSceneIntroduction);
    EXPECT_TRUE(IsLocked());
    EXPECT_GE(Model().Characters.size(), 3U);
    for (const auto& [name, sprite] : Model().Characters) {
        EXPECT_TRUE(sprite) << name;
    }
    // The overlay shows nothing until a step speaks, and lets every touch through.
    EXPECT_EQ(Mediator().View().canvasOverlay->Alpha, 0);
    EXPECT_FALSE(Mediator().View().canvasDialogBubble->BlocksRaycasts);
    // The store's introduction has gone with the bar's first frame, and the profile does not know of it.
    EXPECT_TRUE(FindObjects("EconomyBar/**/StoreTutorial").empty());
    EXPECT_FALSE(Shared<PlayerModel>().Properties().HasOpenedStore);
}

TEST_F(OnboardingTest, EachCompletedStepIsSavedAndTheEndRemovesTheOverlayAndEveryHold) {
    int saves = 0;
    std::vector<TutorialSteps> saved;
    const Tracked listener;
    StartAtLandingMenu();
    Shared<SavePlayerProfileFireAndForgetSignal>().Add(&listener, [&] {
        ++saves;
        saved.push_back(LastStep());
    });
    PlayTutorial(TutorialSteps::None, false);
    game->WaitFor("MainMenu");

    EXPECT_THAT(saved, ElementsAre(TutorialSteps::HOGSceneIntroduction, TutorialSteps::TabletIntroduction,
                                   TutorialSteps::SuspectIntroduction, TutorialSteps::SelectCrimeSceneIntroduction,
                                   TutorialSteps::ForensicKitIntroduction, TutorialSteps::ArrestSuspectIntroduction,
                                   TutorialSteps::UnlockNewCase, TutorialSteps::EnterCase2, TutorialSteps::Completed));
    EXPECT_EQ(journal->front(), "enter HOGSceneIntroduction");
    EXPECT_EQ(journal->at(1), "StartHOGScene") << "the placeholder at the head of the list never runs";
    EXPECT_EQ(LastStep(), TutorialSteps::Completed);
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(FindObjects("OnboardingContextView/Onboarding").empty());
    EXPECT_TRUE(FindObject("OnboardingContextView")) << "the context stays, empty, until a reset";
    game->Aim(kDialogNext);
}

TEST_F(OnboardingTest, ARestartResumesAtTheBeginningOfTheStepAfterTheLastSavedOne) {
    PlayTutorial(TutorialSteps::SelectCrimeSceneIntroduction);
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
    EXPECT_TRUE(IsLocked());

    journal->clear();
    Start();
    PlayTutorial(TutorialSteps::SelectCrimeSceneIntroduction, false);
    EXPECT_THAT(*journal, ElementsAre("enter SelectCrimeSceneIntroduction"));
    game->WaitFor("MainMenu");
}

TEST_F(OnboardingTest, AfterTheUnlockTheLastStepIsTaughtOnTheMap) {
    PlayTutorial(TutorialSteps::UnlockNewCase);
    EXPECT_EQ(journal->back(), "enter UnlockNewCase");
    game->WaitFor("MainMenu");

    journal->clear();
    PlayTutorial(TutorialSteps::EnterCase2);
    EXPECT_EQ(LastStep(), TutorialSteps::UnlockNewCase);
    EXPECT_THAT(*journal, ElementsAre("enter UnlockNewCase", "TaskListUnlockNewCase", "Complete", "enter EnterCase2"));
    EXPECT_TRUE(IsLocked());
    game->WaitFor("SagaMap");
    EXPECT_TRUE(FindObjects("MainMenu").empty());
}

TEST_F(OnboardingTest, AResetInMidStepRemovesTheTutorialAndLeavesTheLandingMenuUsable) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    game->Wait(3);
    Mediator().EnableInputBlocker();
    Mediator().Input().DeactivateButtons();
    Shared<ReloadLandingMenuSignal>().Dispatch();
    WaitForLandingMenu();
    EXPECT_TRUE(FindObjects("OnboardingContextView").empty());
    EXPECT_TRUE(IsReachable("Buttons/Play"));
    EXPECT_FALSE(IsLocked());

    // Nothing left to remove is no failure.
    WaitFor(RunCommands<UnloadOnboardingSceneCommand>());
}

TEST_F(OnboardingTest, TheNoBackendPopupIsLeftTappableByTheTutorial) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    game->WaitFor(kDialogNext);
    game->Wait(1);
    Shared<NoBackendAuthorizationSignal>().BoundChains().Clear();
    Mediator().EnableInputBlocker();
    EXPECT_FALSE(IsReachable(kDialogNext));
    Shared<NoBackendAuthorizationSignal>().Dispatch();
    EXPECT_TRUE(IsReachable(kDialogNext));
}

TEST_F(OnboardingTest, SwitchedOffControlsComeBackAsTheyWere) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    game->Step(2);
    const auto buttons = FindComponents<Button>();
    const auto toggles = FindComponents<Toggle>();
    ASSERT_GE(buttons.size(), 2U);
    ASSERT_FALSE(toggles.empty()) << "the section tabs";
    buttons[0]->Interactable = false;
    const Ref<SceneObject> popupButton = SceneObject::Create("GenericPopupButtonView(Clone)");
    const Ref<Button> kept = popupButton->AddComponent<Button>();

    Mediator().Input().DeactivateButtons();
    Mediator().Input().DeactivateButtons();
    EXPECT_TRUE(std::ranges::none_of(buttons, [](const auto& button) { return button->Interactable; }));
    EXPECT_TRUE(std::ranges::none_of(toggles, [](const auto& toggle) { return toggle->Interactable; }));
    EXPECT_TRUE(kept->Interactable) << "a standard popup's button keeps working";

    Mediator().Input().RestoreButtons();
    EXPECT_FALSE(buttons[0]->Interactable) << "a button that was off before stays off";
    EXPECT_TRUE(
        std::all_of(buttons.begin() + 1, buttons.end(), [](const auto& button) { return button->Interactable; }));
    EXPECT_TRUE(std::ranges::all_of(toggles, [](const auto& toggle) { return toggle->Interactable; }));
    popupButton->Destroy();
}

TEST_F(OnboardingTest, DialogsAreTakenInCallOrderAndAnEmptyEntryHoldsItsPlace) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    OnboardingView& view = Mediator().View();
    int actions = 0;
    const Tracked owner;
    const auto action = [&] { return Delegate<>(&owner, [&] { ++actions; }); };

    OnboardingConfigProperty two;
    two.Dialog = {DialogOf("ID_TUTORIAL_TABLET"), DialogOf("ID_TUTORIAL_FIND_THE_REST")};
    two.Dialog[0].DialogCharacter = "";
    Configure(two);
    Mediator().Overlay().ShowDialog(action());
    EXPECT_TRUE(view.canvasDialogBubble->BlocksRaycasts);
    EXPECT_FALSE(view.characterImage->Node().IsActiveSelf()) << "no character is shown for an empty name";
    game->RunUntil([&] { return actions == 1; }, 2);
    EXPECT_EQ(actions, 1) << "the action runs once the bubble is in";
    EXPECT_EQ(view.dialogText->GetText(), Mediator().Localization().GetString("ID_TUTORIAL_TABLET"));

    Mediator().Overlay().ShowDialog(action(), {"7"});
    EXPECT_THAT(view.dialogText->GetText(), testing::HasSubstr(" 7 "));
    EXPECT_THAT(view.dialogText->GetText(), testing::Not(testing::HasSubstr("{0}")));
    EXPECT_TRUE(view.characterImage->Node().IsActiveSelf());
    EXPECT_EQ(view.characterImage->GetSprite(), Model().Characters.at(std::string(kDefaultDialogCharacter)));
    game->RunUntil([&] { return actions == 2; }, 2);
    Mediator().Overlay().ShowDialog(action());
    EXPECT_EQ(actions, 3) << "past the list, the action runs at once";

    OnboardingConfigProperty empty;
    empty.Dialog = {DialogOf(""), DialogOf("ID_TUTORIAL_HINT")};
    Mediator().NextSubState();
    Configure(empty);
    const std::string shown = view.dialogText->GetText();
    Mediator().Overlay().ShowDialog(action());
    Mediator().Overlay().ShowDialog(action());
    EXPECT_EQ(actions, 5);
    EXPECT_EQ(view.dialogText->GetText(), shown) << "the valid entry behind an empty one is never shown";
}

TEST_F(OnboardingTest, TheFirstSpotlightMovesOnAfterAnyEntryAndTheSecondOnlyAfterAnOpenOne) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    OnboardingView& view = Mediator().View();
    const Ref<SceneObject> target = game->WaitFor(kDialogNext);
    const auto secondAlpha = [&] { return view.secondMaskTweenGroupIn->GetComponentInParent<CanvasGroup>()->Alpha; };

    OnboardingConfigProperty settings;
    settings.Spotlight = {SpotlightProperties{},
                          SpotlightProperties{.SpotLightEnabled = true, .SpotLightOpacity = 0.6F}};
    Configure(settings);
    Mediator().Overlay().SecondSpotlight(target);
    Mediator().Overlay().SecondSpotlight(target);
    game->Wait(1);
    EXPECT_EQ(secondAlpha(), 0) << "a second spotlight never opens a disabled entry";

    Mediator().Overlay().PlaySpotLight(target);
    game->Wait(1);
    EXPECT_EQ(view.canvasSpotlight->Alpha, 0) << "the disabled entry opens nothing";
    Mediator().Overlay().PlaySpotLight(target);
    game->Wait(1);
    EXPECT_EQ(view.canvasSpotlight->Alpha, 1);
    EXPECT_EQ(view.canvasOverlay->Alpha, 1);
    EXPECT_FLOAT_EQ(view.overlayImage->GetColor().a, 0.6F);
    EXPECT_LT((view.maskTweenGroupIn->Node().transform.Position() - target->transform.WorldBounds().Center()).Length(),
              1);

    int closed = 0;
    const Tracked owner;
    Mediator().Overlay().HideSpotLight(Delegate<>(&owner, [&] { ++closed; }));
    game->Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(view.canvasOverlay->Alpha, 0);

    // With the spotlight's objects hidden, the overlay clears and the action runs at once.
    view.canvasSpotlight->SetActive(false);
    view.canvasOverlay->Alpha = 1;
    Mediator().Overlay().HideSpotLight(Delegate<>(&owner, [&] { ++closed; }));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(view.canvasOverlay->Alpha, 0);
}

TEST_F(OnboardingTest, SpotlightAndArrowStandOnTheMiddleOfAControlWhosePivotIsAtItsCorner) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    OnboardingView& view = Mediator().View();
    const Ref<SceneObject> target = game->WaitFor(kDialogNext);
    const Vec2 middle = target->transform.WorldBounds().Center();
    target->transform.pivot = {0, 0};
    target->transform.SetPosition(target->transform.Position() + middle - target->transform.WorldBounds().Center());
    ASSERT_GT((target->transform.Position() - middle).Length(), 10) << "the pivot lies away from the middle";
    ASSERT_LT((target->transform.WorldBounds().Center() - middle).Length(), 1) << "the control has not moved";

    OnboardingConfigProperty settings;
    settings.Spotlight = {SpotlightProperties{.SpotLightEnabled = true, .SpotLightOpacity = 0.6F}};
    settings.Arrows = {ArrowProperties{.ArrowEnabled = true}};
    Configure(settings);
    Mediator().Overlay().PlaySpotLight(target);
    Mediator().Overlay().PlayArrowAnimation(target);
    game->Wait(1);
    EXPECT_LT((view.maskTweenGroupIn->Node().transform.Position() - middle).Length(), 1);
    EXPECT_LT((view.canvasArrow->GetTransform().Position() - middle).Length(), 1);
}

TEST_F(OnboardingTest, DuringTheTutorialOnlyItsOwnSavesAreWritten) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    game->Wait(2);
    const auto before = SavedFiles();
    WaitFor(RunCommands<RefillEnergyCommand>());
    Shared<RequestSaveSignal>().Dispatch();
    game->Wait(2);
    EXPECT_EQ(SavedFiles(), before);
}

TEST_F(OnboardingTest, TheStoresIntroductionRunsItsCommandOnce) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    std::shared_ptr<Context> economyBar;
    for (const auto& contextView : FindComponents<ContextView>()) {
        if (contextView->Node().name == "EconomyBar") {
            economyBar = contextView->GetContext();
        }
    }
    ASSERT_TRUE(economyBar);
    auto& complete = *economyBar->Injections().Get<StoreTutorialCompleteSignal>();
    complete.Dispatch();
    EXPECT_TRUE(Shared<PlayerModel>().Properties().HasOpenedStore);
    Shared<PlayerModel>().Properties().HasOpenedStore = false;
    complete.Dispatch();
    EXPECT_FALSE(Shared<PlayerModel>().Properties().HasOpenedStore);
}

TEST_F(OnboardingTest, APortraitWhoseNameSaysNotWhoseItIsStopsTheLaunch) {
    StartAtLandingMenu();
    Model().Characters = {{"Portrait_Pip", nullptr}};
    game->Logs().Allow("does not say whose it is");
    EXPECT_THROW(WaitFor(RunCommands<PreloadOnboardingAssetCommand>()), DriveError);
    Model().Characters.clear();
    WaitFor(RunCommands<PreloadOnboardingAssetCommand>());
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

TEST_F(OnboardingTest, TheDriversCompletedTutorialIsSavedAndPlayThenGoesToTheMap) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    std::istringstream script("complete-tutorial\n");
    for (const ScriptStep& step : ParseScript(script, "complete.play")) {
        AllCommands().Run(*game, step);
    }
    Start();
    WaitForLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    game->Tap("Buttons/Play");
    game->WaitFor("SagaMap");
    EXPECT_EQ(LastStep(), TutorialSteps::Completed);
    EXPECT_TRUE(FindObjects("OnboardingContextView").empty());
}

}  // namespace
}  // namespace tarnwick
