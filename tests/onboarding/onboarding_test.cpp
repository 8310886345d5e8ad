/*
 * Checks how the tutorial loads, saves, resumes, resets and ends, with scripted steps in place of
 * the real ones. Most of the tests stop the tutorial at a chosen step and then look at the
 * journal, the saved step, the progression lock and the scene. A second start within a test picks
 * up the profile that the first one saved, which is how resuming is checked.
 */
#include "onboarding/onboarding_fixture.h"

namespace tarnwick {
namespace {

TEST_F(OnboardingTest, PlayLoadsTheTutorialWithItsPortraitsAndOpensTheFirstCase) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");

    // One entry and nothing after it: the stop step was entered and asked for no sub-step.
    EXPECT_THAT(*journal, ElementsAre("enter HOGSceneIntroduction"));
    EXPECT_EQ(Model().CurrentStep(), TutorialSteps::HOGSceneIntroduction);
    EXPECT_TRUE(IsLocked());
    EXPECT_GE(Model().Characters.size(), 3U);
    for (const auto& [name, sprite] : Model().Characters) {
        EXPECT_TRUE(sprite) << name;
    }
    // The overlay shows nothing until a step speaks, and lets every touch through.
    EXPECT_EQ(Mediator().View().canvasOverlay->Alpha, 0);
    // An overlay can be invisible and still catch touches, so its alpha and its raycasts are
    // checked apart.
    EXPECT_FALSE(Mediator().View().canvasDialogBubble->BlocksRaycasts);
    // The store's introduction has gone with the bar's first frame, and the profile does not know of it.
    EXPECT_TRUE(FindObjects("EconomyBar/**/StoreTutorial").empty());
    EXPECT_FALSE(Shared<PlayerModel>().Properties().HasOpenedStore);
}

TEST_F(OnboardingTest, EachCompletedStepIsSavedAndTheEndRemovesTheOverlayAndEveryHold) {
    int saves = 0;
    std::vector<TutorialSteps> saved;
    const Tracked listener;
    // Started here and not by PlayTutorial, so that the listener is in place before the first step
    // can save.
    StartAtLandingMenu();
    Shared<SavePlayerProfileFireAndForgetSignal>().Add(&listener, [&] {
        ++saves;
        // The step is read at the moment of the save, so the list shows what the profile held each
        // time; a repeated, missing or early save breaks the expected order.
        saved.push_back(LastStep());
    });
    // No step of the run is None, so nothing matches the stop and the tutorial plays to its end.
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
    // The stop step has been entered but not completed, so the step before it is the last one
    // saved.
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
    EXPECT_TRUE(IsLocked());

    // Emptied so that the check below sees the second run alone.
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
    // This starts the game again. The first run stopped inside UnlockNewCase with the arrest as
    // its last saved step, so the second enters UnlockNewCase anew, completes it and stops at
    // EnterCase2.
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
    // Two separate holds on input are left on, so the reset has to undo both before Play can be
    // pressed again.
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
    // With the signal's bound chains gone, whatever frees the button at the dispatch below is not
    // one of them.
    Shared<NoBackendAuthorizationSignal>().BoundChains().Clear();
    Mediator().EnableInputBlocker();
    // Shows that the blocker really covers the button, so that the later success is due to the
    // signal.
    EXPECT_FALSE(IsReachable(kDialogNext));
    Shared<NoBackendAuthorizationSignal>().Dispatch();
    EXPECT_TRUE(IsReachable(kDialogNext));
}

TEST_F(OnboardingTest, DuringTheTutorialOnlyItsOwnSavesAreWritten) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    // Gives saves already under way time to finish, so the snapshot does not catch one halfway.
    game->Wait(2);
    const auto before = SavedFiles();
    WaitFor(RunCommands<RefillEnergyCommand>());
    Shared<RequestSaveSignal>().Dispatch();
    game->Wait(2);
    // Paths and bytes are both compared, so a new, missing or altered file would show.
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
    // The pointer stays null if no context view sits on a node named EconomyBar, and the next line
    // would follow it.
    ASSERT_TRUE(economyBar);
    auto& complete = *economyBar->Injections().Get<StoreTutorialCompleteSignal>();
    complete.Dispatch();
    EXPECT_TRUE(Shared<PlayerModel>().Properties().HasOpenedStore);
    // Put back by hand: a command that ran a second time would set the flag again, so its staying
    // false shows that the first run was the last.
    Shared<PlayerModel>().Properties().HasOpenedStore = false;
    complete.Dispatch();
    EXPECT_FALSE(Shared<PlayerModel>().Properties().HasOpenedStore);
}

TEST_F(OnboardingTest, APortraitWhoseNameSaysNotWhoseItIsStopsTheLaunch) {
    StartAtLandingMenu();
    Model().Characters = {{"Portrait_Pip", nullptr}};
    game->Logs().Allow("does not say whose it is");
    EXPECT_THROW(WaitFor(RunCommands<PreloadOnboardingAssetCommand>()), DriveError);
    // With the odd entry removed the same command goes through, so the name was what stopped it.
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
    // The flag is set again after the restart, so the map opens because of the saved progress and
    // not because the tutorial is switched off.
    Shared<ApplicationModel>().EnabledOnboarding = true;
    game->Tap("Buttons/Play");
    game->WaitFor("SagaMap");
    EXPECT_EQ(LastStep(), TutorialSteps::Completed);
    EXPECT_TRUE(FindObjects("OnboardingContextView").empty());
}

}  // namespace
}  // namespace tarnwick
