/*
 * Drives the tutorial's input lock, dialog bubble, spotlights and arrow directly through the
 * mediator, inside a running game that PlayTutorial has brought to HOGSceneIntroduction. The
 * overlay tests first give the current sub-step hand-made settings with Configure, then call the
 * overlay, whose repeated calls work through the lists in those settings. What counts is therefore
 * the number and order of calls, as well as their arguments. Results are read from the view's
 * alphas, texts and positions, and from counters that the callbacks raise, either at once or after
 * the game has run on.
 */
#include "onboarding/onboarding_fixture.h"

namespace tarnwick {
namespace {

TEST_F(OnboardingTest, SwitchedOffControlsComeBackAsTheyWere) {
    PlayTutorial(TutorialSteps::HOGSceneIntroduction);
    game->WaitFor("MainMenu");
    game->Step(2);
    // Taken before the popup button below is created, so that the checks over the whole list leave
    // out the one button that is expected to stay on.
    const auto buttons = FindComponents<Button>();
    const auto toggles = FindComponents<Toggle>();
    ASSERT_GE(buttons.size(), 2U);
    ASSERT_FALSE(toggles.empty()) << "the section tabs";
    buttons[0]->Interactable = false;
    // The object carries nothing but this name and a Button, so only the name can mark it as part
    // of a standard popup.
    const Ref<SceneObject> popupButton = SceneObject::Create("GenericPopupButtonView(Clone)");
    const Ref<Button> kept = popupButton->AddComponent<Button>();

    Mediator().Input().DeactivateButtons();
    // The second call finds every listed control already off. If it recorded that as their earlier
    // state, the single restore below would leave them all off.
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
    // Each call makes a new delegate on the same counter, so `actions` is the total over all the
    // dialogs of the test.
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

    // The second call takes the second entry, and "7" fills the "{0}" of its text.
    Mediator().Overlay().ShowDialog(action(), {"7"});
    EXPECT_THAT(view.dialogText->GetText(), testing::HasSubstr(" 7 "));
    EXPECT_THAT(view.dialogText->GetText(), testing::Not(testing::HasSubstr("{0}")));
    EXPECT_TRUE(view.characterImage->Node().IsActiveSelf());
    EXPECT_EQ(view.characterImage->GetSprite(), Model().Characters.at(std::string(kDefaultDialogCharacter)));
    game->RunUntil([&] { return actions == 2; }, 2);
    // Both entries are used up, and the count goes from 2 to 3 with no frame run in between.
    Mediator().Overlay().ShowDialog(action());
    EXPECT_EQ(actions, 3) << "past the list, the action runs at once";

    OnboardingConfigProperty empty;
    empty.Dialog = {DialogOf(""), DialogOf("ID_TUTORIAL_HINT")};
    Mediator().NextSubState();
    Configure(empty);
    // Still the text of the second entry above, with its 7. Two calls on the new list must leave
    // it alone while each runs its action at once, taking the count from 3 to 5.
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
    // Called twice because one call could not tell the cases apart: if the first moved past the
    // disabled entry, the second would open the enabled one at 0.6.
    Mediator().Overlay().SecondSpotlight(target);
    Mediator().Overlay().SecondSpotlight(target);
    game->Wait(1);
    EXPECT_EQ(secondAlpha(), 0) << "a second spotlight never opens a disabled entry";

    // The same two entries again: this call uses up the disabled one without showing anything, and
    // the next opens the second.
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
    // The previous hide left the alpha at 0, so it is raised by hand; otherwise the check after
    // this hide would hold even if nothing were cleared. No wait follows, as the callback has to
    // run within the call.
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
    // Moves the control back by as much as the new pivot shifted its bounds. For a middle of
    // (200,100) and bounds now centred on (250,120), a position of (200,100) becomes (150,80),
    // which centres the bounds on (200,100) again.
    target->transform.SetPosition(target->transform.Position() + middle - target->transform.WorldBounds().Center());
    // Position and middle have to lie well apart, or a spotlight placed on the pivot would also
    // pass the checks at the end, which allow a distance of 1.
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

}  // namespace
}  // namespace tarnwick
