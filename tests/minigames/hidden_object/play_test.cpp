/*
 * Plays rounds of a hidden object scene through taps, drags and signals, and checks score, hints,
 * penalties, clues, pauses and endings. Tests mostly set up the configuration, the clue and the
 * models first and then call StartPlaying, because loading works from them. They move time
 * themselves by stepping or waiting, so what a check sees depends on the steps before it. Some set
 * the clue's state to Unknown, which keeps its popup out of the round.
 */
#include "engine/platform/input.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "frame/lifecycle/application_model.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/feedback/feedback_commands.h"
#include "minigames/frame/feedback/input_feedback.h"
#include "minigames/frame/hints/hint_effects.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/hints/hints_view.h"
#include "minigames/frame/hud/game_hud.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/results/results_commands.h"
#include "minigames/frame/results/results_model.h"
#include "minigames/frame/score/score_commands.h"
#include "minigames/frame/touch_dispatcher.h"
#include "minigames/hidden_object/generation_commands.h"
#include "minigames/hidden_object/hidden_object_fixture.h"
#include "minigames/hidden_object/pickup_item_animation.h"
#include "minigames/hidden_object/tray_item.h"
#include "profile/player_model.h"
#include "signals/analytics_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/zoom/zoom_service_interface.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

namespace {

using HiddenObjectPlayTest = HiddenObjectTest;

TEST_F(HiddenObjectPlayTest, QuickFindsBuildTheComboAndTheLastWinsOnce) {
    StartPlaying();
    int endings = 0;
    Shared<EndSignal>().Add(this, [&] { ++endings; });
    game->ExpectText("Found/Count", "0/6");

    FindAllHiddenObjects(*game);

    EXPECT_EQ(Play().State.GetValue(), PlayState::Success);
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(Play().ListOfPickedUpObjects, testing::AllOf(testing::SizeIs(6), testing::Contains("glove")));
    EXPECT_FALSE(Score().MultiplierDrained);
    // A find is worth 1000 times the multiplier, which grows by one from find to find: 1000 * (1 +
    // 2 + 3 + 4 + 5 + 6) = 21000.
    game->ExpectText("Score/Points", "21000");
    // A badge that has faded is whole again when its mark is next used.
    game->WaitUntil([] { return !FindComponent<GameSceneInputFeedbackView>(); }, "the marks to fade");
    constexpr int kPooledMarks = 10;
    // Ten dispatches bring up each mark of the pool, those that have faded among them, so one that
    // came back transparent would show below.
    for (int badge = 0; badge < kPooledMarks; ++badge) {
        Shared<IncreaseScoreMultiplierSignal>().Dispatch();
    }
    ASSERT_THAT(FindComponents<GameSceneInputFeedbackView>(), testing::SizeIs(kPooledMarks));
    for (const auto& mark : FindComponents<GameSceneInputFeedbackView>()) {
        EXPECT_EQ(mark->multiplierImage->GetColor().a, 1);
    }
    game->ExpectText("Found/Count", "6/6");
}

TEST_F(HiddenObjectPlayTest, TheHudAndTheTrayKeepOneMarginFromTheSidesAtEveryShape) {
    StartPlaying();
    const auto rect = [](const std::string& name) { return ScreenRectOf(*FindObjects(name).at(0)); };
    for (const Vec2 screen : {Vec2{2048, 1536}, Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{2560, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Engine::Display().size = screen;
        game->Step(2);
        // 40 units of a canvas that is at least 2560 by 1440, as on the case screen.
        const float margin = 40 * std::min(screen.x / 2560, screen.y / 1440);
        // The smaller ratio decides: 2048 by 1536 gives min(0.8, 1.07) and a margin of 32 pixels,
        // 2400 by 1080 gives min(0.94, 0.75) and 30. One pixel is allowed for rounding.
        EXPECT_NEAR(rect("Hud/Score").min.x, margin, 1);
        EXPECT_NEAR(rect("Prefab_TrayItemsView").min.x, margin, 1);
        EXPECT_NEAR(rect("Hud/Hints").max.x, screen.x - margin, 1);
        EXPECT_NEAR(rect("Prefab_TrayItemsView").max.x, screen.x - margin, 1);
    }
}

TEST_F(HiddenObjectPlayTest, AHiddenClockLeavesNoEmptyPanel) {
    StartPlaying();
    // Waiting for the clock first proves that it was there, so its absence below comes from
    // HideTimer.
    game->WaitFor("Hud/Clock");
    FindComponent<GameHudView>()->HideTimer();
    game->Step();
    EXPECT_TRUE(FindObjects("Hud/Clock").empty());
    EXPECT_FALSE(FindObjects("Hud/Score").empty());
}

TEST_F(HiddenObjectPlayTest, TheBoostedComboDrainsSlowlyAndNothingRunsDuringAPause) {
    Shared<GameModel>().BoosterActivationStates = {
        {BoosterType::Multiplier, true}, {BoosterType::Slowdown, true}, {BoosterType::Hints, true}};
    StartPlaying();
    // The partner brings two hints, and the booster three more.
    EXPECT_EQ(Shared<IHintsModel>().Available, 5);
    game->Wait(9.5);
    Shared<PauseGameSignal>().Dispatch();
    // Twenty seconds of pause change neither the multiplier nor the clock, and the tap made during
    // it is not taken.
    game->Wait(20);
    game->TapAt(PointOnPickup(Play().ActivePool().front()).value());
    EXPECT_EQ(Score().ScoreMultiplier, 3);
    EXPECT_THAT(TextsOf(*FindObject("Clock")), testing::ElementsAre("00:09"));

    Shared<ResumeGameSignal>().Dispatch();
    // That makes 10.5 seconds of play, in which the boosted multiplier has dropped from 3 to 2.
    // The next find is therefore worth 2 * 1000.
    game->Wait(1);
    EXPECT_EQ(Score().ScoreMultiplier, 2);
    EXPECT_TRUE(Score().MultiplierDrained);
    FindHiddenObject(*game);
    EXPECT_EQ(Score().Score, 2000);
    WaitFor(RunCommands<ResetScoreMultiplierCommand>());
    EXPECT_EQ(Score().ScoreMultiplier, 1);
    EXPECT_FALSE(Score().HasMultiplierCountdown());
}

TEST_F(HiddenObjectPlayTest, AClueIsCollectedOnceWhetherItsPopupOrItsFlightEndsLast) {
    Config().NoOfObjectsToFind.Values.fill(0);
    const auto clue = Scene().GetAvailableClues().front();
    // The id differs from the object's name only in its capitals, and must still match it.
    clue->VO().CrimeSceneObjectId = "GLOVE";
    // With no reading time the popup closes while the glove is still on its way to the tray; after
    // three seconds the flight has ended first. The clue is made available again for each round,
    // since the round before has discovered it.
    for (const double readingSeconds : {0.0, 3.0}) {
        clue->State.SetValue(CaseComponentState::Available);
        SCOPED_TRACE(readingSeconds);
        StartPlaying();
        int collections = 0;
        Shared<PickupCollectedSignal>().Add(this, [&] { ++collections; });
        EXPECT_EQ(Play().TotalPickupsToFindCount, 1);

        FindHiddenObject(*game, "glove");
        game->Wait(readingSeconds);
        EXPECT_EQ(collections, 0);
        if (readingSeconds > 0) {
            // It has landed in the tray under its popup, and counts as found.
            EXPECT_THAT(TextsOf(*FindObjects("Found/Count").at(0)), testing::ElementsAre("1/1"));
        }
        game->Tap("NewCaseComponent*/**/Buttons/*");
        WaitForState(PlayState::Success);
        // Two more seconds give a second collection the time to show itself.
        game->Wait(2);
        EXPECT_EQ(collections, 1);
    }
}

TEST_F(HiddenObjectPlayTest, OnlyTheCluesOwnPopupEndsItsPause) {
    Config().NoOfObjectsToFind.Values.fill(0);
    StartPlaying();
    FindHiddenObject(*game, "glove");
    game->Aim("NewCaseComponent*/**/Buttons/*");

    // Another popup comes up while the clue's own is still unanswered. Closing it must neither
    // count the clue as discovered nor end the round, although no other object is left to find.
    Shared<IPopupManager>().ShowNow(MakeMessagePopup("Aside", "", {ClosingButton("OK")}));
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    game->Wait(2);
    EXPECT_FALSE(Play().AllCluesDiscovered());
    EXPECT_EQ(Play().State.GetValue(), PlayState::Ready);

    game->Tap("NewCaseComponent*/**/Buttons/*");
    WaitForState(PlayState::Success);
}

struct TapAfterClue {
    // The delay between the find of the clue and the tap.
    double seconds;
    /// On the listed object nearest the middle of the screen, under the popup's panel; else on the room beside it.
    bool onObject;
};

/// A tap a moment after the find of a clue, where the popup that announces the clue stands.
class TapAfterClueTest : public HiddenObjectTest, public testing::WithParamInterface<TapAfterClue> {};

TEST_P(TapAfterClueTest, FindsWhatItTouchesOrIsVisiblyRefused) {
    StartPlaying();
    Ref<Pickup> target;
    const Vec2 middle = Engine::Display().size * 0.5F;
    // Until a target is chosen, this point at the left edge only fills the place. The first
    // candidate is taken whatever its distance, later ones only if they lie nearer the middle. The
    // glove is left out because it is found before the tap.
    Vec2 point{20, middle.y};
    for (const Ref<Pickup>& pickup : Play().ActivePool()) {
        const auto on = PointOnPickup(pickup);
        if (on && pickup->Name() != "glove" && (!target || Distance(*on, middle) < Distance(point, middle))) {
            target = pickup;
            point = *on;
        }
    }
    ASSERT_TRUE(target);
    if (!GetParam().onObject) {
        point = {20, middle.y};
    }

    FindHiddenObject(*game, "glove");
    game->Wait(GetParam().seconds);
    game->TapAt(point);
    std::vector<Rect> panel;
    for (int frame = 0; frame < 15; ++frame) {
        game->Step();
        for (const auto& shown : FindObjects("Popups/Shown/NewCaseComponent*/Panel")) {
            panel.push_back(ScreenRectOf(*shown));
        }
    }
    // A busy target was found by the tap, which is one accepted outcome. Otherwise the popup has
    // to be open, and its panel must have moved or changed size within the 15 frames as a sign of
    // refusal. A tap beside the panel is not aimed at the target, so there the refusal is what
    // gets checked.
    if (!target->IsBusy) {
        ASSERT_FALSE(panel.empty()) << "the popup went unread";
        EXPECT_EQ(panel.back().Contains(point), GetParam().onObject);
        EXPECT_TRUE(std::ranges::any_of(panel, [&](const Rect& rect) { return rect != panel.back(); }))
            << "the tap was lost without a sign";
    }
    game->Tap("NewCaseComponent*/**/Buttons/*");
    game->WaitGone("NewCaseComponent*");
    FindHiddenObject(*game, target->Name());
}

INSTANTIATE_TEST_SUITE_P(Moments, TapAfterClueTest,
                         testing::Values(TapAfterClue{0.3, true}, TapAfterClue{0.8, true}, TapAfterClue{1.5, true},
                                         TapAfterClue{0.3, false}, TapAfterClue{0.8, false}, TapAfterClue{1.5, false}));

TEST_F(HiddenObjectPlayTest, AClueThatTheCaseNoLongerKnowsIsCollectedWithoutAPopup) {
    Config().NoOfObjectsToFind.Values.fill(0);
    StartPlaying();
    // Changed after loading, the id no longer leads from the glove to a clue. The round must still
    // reach its end with no popup to close.
    Scene().GetAvailableClues().front()->VO().CrimeSceneObjectId = "mitten";
    FindHiddenObject(*game, "glove");
    WaitForState(PlayState::Success);
}

TEST_F(HiddenObjectPlayTest, TheTutorialsScriptFixesTheOrderAndHidesTheRest) {
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = {};
    // Too few to reach the script's clue.
    Config().NoOfObjectsToFind.Values.fill(1);
    Common().VisibleTrayItemsCount = 2;
    StartPlaying();
    const std::vector<std::string> script = Play().ActiveOverrides;

    FindAllHiddenObjects(*game);

    // The slice ends just past the glove, which the script has to contain. One object was asked
    // for, yet the count stretches until the clue is reached. Two objects show at a time and
    // either may be found first, so the finds are compared without regard to order.
    const std::vector upToClue(script.begin(), std::ranges::find(script, "glove") + 1);
    EXPECT_THAT(Play().ListOfPickedUpObjects, testing::UnorderedElementsAreArray(upToClue));
    EXPECT_EQ(Play().TotalPickupsToFindCount, std::ssize(upToClue));

    // A script that forgets the clue is given it.
    Play().ActiveOverrides = {"cat"};
    Play().InitialPool = {FindObject("Pivot/cat")->GetComponent<Pickup>()};
    Play().SetClues({FindObject("Pivot/glove")->GetComponent<Pickup>()});
    WaitFor(RunCommands<HOGGenerateInitialActivePickupsCommand>());
    EXPECT_THAT(Play().ListOfActiveObjects, testing::ElementsAre("cat", "glove"));
    EXPECT_EQ(Play().TotalPickupsToFindCount, 2);
}

TEST_F(HiddenObjectPlayTest, HintsPointUntilTheFindAndOnlyTheLastRecharges) {
    Scene().GetAvailableClues().front()->State.SetValue(CaseComponentState::Unknown);
    StartPlaying();
    auto& hints = Shared<IHintsModel>();
    // The partner's two hints are used up in turn, leaving 1 and then 0.
    for (const int left : {1, 0}) {
        game->WaitUntil([&] { return hints.State() == HintsState::Ready; }, "the hints");
        // Its target must come into view.
        game->Wheel({640, 360}, 20);
        game->Tap("Hints/Hint");
        game->WaitFor("HintsArrow");
        // Pointing at the target has undone the zoom made with the wheel.
        EXPECT_FLOAT_EQ(FindComponent<ZoomableScrollRect>()->Zoom(), 1);
        // A second press while a hint is pointing costs nothing.
        game->Tap("Hints/Hint");
        game->Wait(1);
        EXPECT_EQ(hints.Available, left);
        EXPECT_EQ(hints.HasPendingHintAddition(), left == 0);

        const Ref<Pickup> target = FindHiddenObject(*game, hints.UserHintPickup()->Name());
        game->WaitGone("HintsArrow");
        // Waits until the pool has let go of the object, so that the next hint starts without it.
        game->WaitUntil([&] { return std::ranges::count(Play().ActivePool(), target) == 0; }, "the collection");
    }
    // With no hint left the state is Busy until the recharge time has brought one back. The
    // recharge does not alter the number used.
    EXPECT_EQ(hints.State(), HintsState::Busy);
    game->Wait(Common().HintsRechargeSeconds);
    EXPECT_EQ(hints.Available, 1);
    EXPECT_EQ(hints.State(), HintsState::Ready);
    EXPECT_EQ(hints.HintsUsed, 2);

    // The free hint for an idle player can be cut short by the find.
    game->WaitUntil([] { return static_cast<bool>(FindComponent<PickupItemAnimation>()); }, "a shake");
    FindHiddenObject(*game, FindComponent<PickupItemAnimation>()->Node().name);
    FindAllHiddenObjects(*game);
    // Neither the shake nor the finds after it have taken the recharged hint.
    EXPECT_EQ(hints.Available, 1);

    WaitFor(RunCommands<ReleaseHintsPoolCommand, ReleaseGameSceneInputFeedbackPoolCommand>());
    for (const PoolType pool :
         {PoolType::HintsArrow, PoolType::HintsParticleAnimation, PoolType::GameSceneInputFeedback}) {
        // After the release the pools hand out nothing for these types, not even a new object.
        EXPECT_FALSE(Shared<IObjectPool>().GetPooledObject(pool));
    }
}

TEST_F(HiddenObjectPlayTest, TheHintButtonLooksUnavailableWhileItsBarsFillAndTakesAPressOnceTheyAreUp) {
    StartLoading();
    game->Aim("Hud/Hints");
    int hintsAsked = 0;
    Shared<ActivateUserHintSignal>().Add(this, [&] { ++hintsAsked; });
    const Ref<Button> button = FindComponent<HintsView>()->HintsButton;
    const Vec2 onButton = ScreenRectOf(*button->Object()).Center();
    // The signals follow each other at once, unlike in StartPlaying, whose two seconds of waiting
    // could hide part of the filling.
    Shared<StartSceneReadyAnimationSignal>().Dispatch();
    Shared<SceneReadyAnimationCompletedSignal>().Dispatch();
    Shared<SceneReadySignal>().Dispatch();
    auto& hints = Shared<IHintsModel>();
    int frames = 0;
    for (; hints.State() != HintsState::Ready; ++frames) {
        ASSERT_LT(frames, 150) << "the bars are still filling";
        EXPECT_FALSE(button->IsInteractable()) << frames << " frames into the game";
        // The tap takes the place of this frame's step. The check below for more than 10 frames
        // makes sure that it fell while the bars were still filling.
        if (frames == 5) {
            game->TapAt(onButton);
        } else {
            game->Step();
        }
    }
    EXPECT_GT(frames, 10);
    EXPECT_EQ(hintsAsked, 0) << "a press while the bars filled";
    EXPECT_TRUE(button->IsInteractable());
    game->Tap("Hints/Hint");
    EXPECT_EQ(hintsAsked, 1);
}

TEST_F(HiddenObjectPlayTest, OnlyARunOfMissesEarnsAPenalty) {
    Scene().GetAvailableClues().front()->State.SetValue(CaseComponentState::Unknown);
    StartPlaying();
    // Makes the given number of misses and tells whether the penalty panel is up. With 0 it only
    // looks.
    const auto miss = [&](int count) {
        while (count-- > 0) {
            MissHiddenObjects(*game);
        }
        return !FindObjects("Penalty/Panel").empty();
    };
    // Five misses in a run bring the penalty. The first run of four is broken by a find, the
    // second by the waiting time. The third stays alive: taps on the clock and the slots add
    // nothing to it, and the single miss after them is its fifth.
    EXPECT_FALSE(miss(4));
    FindHiddenObject(*game);
    EXPECT_FALSE(miss(4));
    game->Wait(Common().SecondsToRegisterPenaltyFailTouches);
    EXPECT_FALSE(miss(4));
    game->TapAt(ScreenRectOf(*FindObject("Clock")).Center());
    game->TapAt(ScreenRectOf(*FindObject("Slots")).Center());
    EXPECT_FALSE(miss(0));
    EXPECT_TRUE(miss(1));

    // A tap on an object during the penalty finds nothing, so the count stays at the one find made
    // above.
    game->TapAt(PointOnPickup(Play().ActivePool().front()).value());
    EXPECT_EQ(Play().TotalPickupsFoundCount, 1);
    game->WaitGone("Penalty/Panel");
    FindHiddenObject(*game);

    // A wait of zero turns the penalty off: six misses, one more than was enough before, bring up
    // no panel.
    Common().PenaltyTriggerWaitSeconds = 0;
    StartPlaying();
    // The first game's dispatcher is gone, and must not hear of this.
    game->Wheel({640, 360}, 1);
    EXPECT_FALSE(miss(6));
    FindHiddenObject(*game);
}

TEST_F(HiddenObjectPlayTest, OnlyASolidTexelUnderALiftedFingerIsAFind) {
    Common().ExtensionHitZoneSize = 40;
    StartPlaying();
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    const Ref<Pickup> pickup = *std::ranges::find_if_not(Play().ActivePool(), &Pickup::IsClue);
    auto& input = Engine::Get<Input>();

    // Searches the hit area for a point where no pickup answers. Even with an ExtensionHitZoneSize
    // of 40, a tap there is a miss.
    game->TapAt(FindPoint(ScreenRectOf(*pickup->GetComponent<UIPickup>()->Hit()), [](Vec2 point) {
                    return !PickupAt(point);
                }).value());
    EXPECT_EQ(misses, 1);

    const Vec2 point = PointOnPickup(pickup).value();
    input.FingerDown(Input::kMouse, point);
    game->Step(2);
    // A cancelled touch is neither a find nor a miss: the pickup stays free, and the count is
    // still 1 at the end.
    input.CancelFingers();
    game->Step(2);
    EXPECT_FALSE(pickup->IsBusy);

    input.FingerDown(Input::kMouse, point);
    input.FingerUp(Input::kMouse, point);
    game->Step(3);
    EXPECT_TRUE(pickup->IsBusy);
    EXPECT_EQ(misses, 1);
}

TEST_F(HiddenObjectPlayTest, ATapCountsOnWhatItsFingerCameDownOnWhereverTheRoomMovesMeanwhile) {
    StartPlaying();
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    auto& input = Engine::Get<Input>();
    // Presses on the pickup, shifts it while the finger is down, lifts at the old point and then
    // shifts it back, so that later steps meet it where it was.
    const auto tapWhileMoving = [&](const Ref<Pickup>& pickup, Vec2 shift) {
        const Vec2 point = PointOnPickup(pickup).value();
        input.FingerDown(Input::kMouse, point);
        game->Step(1);
        Transform& room = pickup->Node().transform;
        room.SetLocalPosition(room.LocalPosition() + shift);
        input.FingerUp(Input::kMouse, point);
        game->Step(3);
        room.SetLocalPosition(room.LocalPosition() - shift);
    };

    // As in the opening zoom, the item slides from under the finger before it lifts.
    const Ref<Pickup> first = Play().ActivePool().front();
    tapWhileMoving(first, {400, 0});
    EXPECT_TRUE(first->IsBusy);
    EXPECT_EQ(misses, 0);

    // Found by then, it is not found again.
    const Ref<Pickup> second = *std::ranges::find_if(
        Play().ActivePool(), [&](const Ref<Pickup>& pickup) { return pickup != first && !pickup->IsBusy; });
    // The first pickup may still be in the pool while it is being collected, which is why the
    // search above passes over it and over busy ones.
    const Vec2 point = PointOnPickup(second).value();
    input.FingerDown(Input::kMouse, point);
    game->Step(1);
    second->Deactivate();
    second->Node().transform.SetLocalPosition(second->Node().transform.LocalPosition() + Vec2{400, 0});
    input.FingerUp(Input::kMouse, point);
    game->Step(3);
    EXPECT_FALSE(second->IsBusy);
}

TEST_F(HiddenObjectPlayTest, SwipingZoomingAndPanningAreNoTapsAndLeaveTheObjectsHittable) {
    StartPlaying();
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    const Ref<Pickup> pickup = Play().ActivePool().front();
    const float width = ScreenRectOf(pickup->Node()).Width();

    // A swipe, a drag that ends on the pickup itself, a pinch, a turn of the wheel and a slow pan
    // follow one another. The second would be a find if only the place of lifting counted; its 60
    // pixels of travel rule it out.
    game->Drag({640, 360}, {840, 360});
    game->Drag(PointOnPickup(pickup).value() + Vec2{0, 60}, PointOnPickup(pickup).value());
    game->Pinch({640, 360}, 100, 110);
    game->Wheel(PointOnPickup(pickup).value(), 8);
    game->Drag({640, 340}, {670, 340}, 0.3, 0.2);
    EXPECT_GT(ScreenRectOf(pickup->Node()).Width(), width * 1.3F);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(Score().Score, 0);

    // On a phone, a tap that slides by a millimetre is still one.
    Engine::Display().dpi = 400;
    const Vec2 point = PointOnPickup(pickup).value();
    // At 400 pixels to the inch, 16 are 0.04 inch, or about 1 mm. The same tap also shows that the
    // pickup still answers after the zooming and panning.
    game->Drag(point - Vec2{16, 0}, point, 0.1);
    EXPECT_TRUE(pickup->IsBusy);
}

TEST_F(HiddenObjectPlayTest, NeitherAPauseNorAPenaltyIsCutShortByWhatEndsDuringIt) {
    Scene().GetAvailableClues().front()->State.SetValue(CaseComponentState::Unknown);
    auto& pause = Shared<PauseGameSignal>();
    auto& resume = Shared<ResumeGameSignal>();
    const auto takesTaps = [] { return Shared<IPickupTouchDispatcher>().TouchesEnabled(); };

    // The countdown.
    Shared<StartSceneReadyAnimationSignal>().AddOnce(this, [&] { pause.Dispatch(); });
    StartPlaying();
    game->Wait(1.5);
    EXPECT_FALSE(takesTaps());
    EXPECT_THAT(TextsOf(*FindObject("Clock")), testing::ElementsAre("00:00"));
    resume.Dispatch();

    // A drag, whose finger outlasts the pause.
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    auto& input = Engine::Get<Input>();
    // Zooming in first gives the room space to be dragged.
    game->Wheel({640, 360}, 4);
    input.FingerDown(0, {640, 360});
    input.FingerMove(0, {660, 360});
    game->WaitUntil([] { return Shared<IZoomService>().IsDragging(); }, "the drag");
    pause.Dispatch();
    EXPECT_FALSE(takesTaps());
    resume.Dispatch();
    game->Step(2);
    input.FingerUp(0, {660, 360});
    game->Step(2);
    // The finger lifted after the pause belongs to a drag, so it must cause neither a miss nor a
    // score.
    EXPECT_EQ(misses + Score().Score, 0);

    // A pause within a penalty, and the penalty within a pause.
    while (misses < Common().NumFailedTouchesForPenalty) {
        MissHiddenObjects(*game);
    }
    // Two reasons to refuse taps overlap here, and each has to end by itself. First the resume
    // leaves the penalty in force, then the penalty ends within a pause, and taps stay refused
    // until the second resume.
    pause.Dispatch();
    resume.Dispatch();
    EXPECT_FALSE(takesTaps());
    pause.Dispatch();
    game->WaitGone("Penalty/Panel");
    EXPECT_FALSE(takesTaps());
    resume.Dispatch();
    FindHiddenObject(*game);
}

TEST_F(HiddenObjectPlayTest, HoldingASlotRevealsItsPictureAndAHighlightPulsesUntilItIsStopped) {
    StartPlaying();
    auto& input = Engine::Get<Input>();
    const Vec2 slot = game->Aim("Slots/Slot");
    input.FingerDown(0, slot);
    // Holding first shows a percentage, caught here halfway, and the picture once that has gone.
    // Lifting the finger takes the whole preview away.
    game->ExpectText("Preview/Percentage", "50%");
    game->WaitGone("Preview/Percentage");
    EXPECT_FALSE(FindObjects("Preview/Picture").empty());
    input.FingerUp(0, slot);
    game->WaitGone("Preview");

    const auto item = FindComponent<UITrayItem>();
    const auto glow = item->Node().Find("Card/Highlight")->GetComponent<CanvasGroup>();
    item->Highlight();
    game->Wait(2);
    EXPECT_GT(glow->Alpha, 0.5F);
    item->Unhighlight();
    game->Wait(2);
    EXPECT_EQ(glow->Alpha, 0);
}

TEST_F(HiddenObjectPlayTest, AFindCountsAtEveryMomentOfTheOpeningZoom) {
    // Beat the clock starts play as soon as its introduction is closed, while the room may still draw back. The
    // tutorial's script puts the life ring first, whose hole slides under a tap that is aimed too early.
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = {};
    // The zoom lasts a second and a half.
    constexpr int kZoomFrames = 45;
    for (int frames = 0; frames <= kZoomFrames; ++frames) {
        // StartLoading and the bare signals replace StartPlaying, whose two seconds of waiting
        // would outlast the zoom. Steps of 0 to 45 frames, at 30 a second, try each frame of it
        // with a new round.
        StartLoading();
        game->Aim("Hud/Hints");
        Shared<StartSceneReadyAnimationSignal>().Dispatch();
        Shared<SceneReadyAnimationCompletedSignal>().Dispatch();
        Shared<SceneReadySignal>().Dispatch();
        game->Step(frames);
        EXPECT_NO_THROW(FindHiddenObject(*game, "life_ring")) << "play started " << frames << " frames into the zoom";
    }
}

TEST_F(HiddenObjectPlayTest, OnlyBeatingTheClockWithEveryClueWinsItsAchievement) {
    struct Case {
        GameplayModeType mode;
        PlayState end;
        bool clueFound;
        bool wins;
    };
    // The later rows each spoil one condition of the first: the second its ending, the third its
    // clue, and the last three its mode.
    const Case cases[] = {
        {GameplayModeType::HiddenObjectBeatTheClock, PlayState::Success, true, true},
        {GameplayModeType::HiddenObjectBeatTheClock, PlayState::TimerExpired, true, false},
        {GameplayModeType::HiddenObjectBeatTheClock, PlayState::Success, false, false},
        {GameplayModeType::HiddenObjectClassic, PlayState::Success, true, false},
        {GameplayModeType::SpotTheDifference, PlayState::Success, true, false},
        {GameplayModeType::TilesSwap, PlayState::Success, true, false},
    };
    StartPlaying();
    int wins = 0;
    Shared<AchievementBeatTheClockSignal>().Add(this, [&] { ++wins; });
    const Ref<Pickup> clue = FindObject("Pivot/glove")->GetComponent<Pickup>();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", EnumName(each.mode), static_cast<int>(each.end), each.clueFound));
        Scene().VO().GameplayModeType = each.mode;
        Play().SetClueState(clue, each.clueFound ? ClueState::Discovered : ClueState::Discovering);
        Play().State.SetValue(each.end);
        // The results model is shared, and would otherwise still hold the stars of the case
        // before.
        Shared<IGameResultsModel>().ResultsStars.clear();
        wins = 0;
        WaitFor(RunCommands<UpdateResultsModelCommand>());
        EXPECT_EQ(wins, each.wins ? 1 : 0);
    }
}

TEST_F(HiddenObjectPlayTest, BeatTheClockIsLostAtItsLimitOrWonBefore) {
    Scene().GetAvailableClues().front()->State.SetValue(CaseComponentState::Unknown);
    Scene().VO().GameplayModeType = GameplayModeType::HiddenObjectBeatTheClock;
    // The limit is 12 seconds whichever entry applies, so play is still open after 11.
    Config().SecondsForStar.Values.fill(12);
    StartPlaying();
    game->Wait(11);
    EXPECT_EQ(Play().State.GetValue(), PlayState::Ready);
    WaitForState(PlayState::TimerExpired);
    // In this mode the clock runs down to zero, where the classic one begins.
    game->ExpectText("Clock", "00:00");
    EXPECT_TRUE(std::ranges::none_of(FindComponents<UITrayItem>(), &UITrayItem::IsActive));

    StartPlaying();
    FindAllHiddenObjects(*game);
    EXPECT_EQ(Play().State.GetValue(), PlayState::Success);
    // The timer has to stop with the win, or it could still run out afterwards.
    EXPECT_FALSE(Shared<IGameTimerService>().GetTimer(GameTimerIds::Gameplay)->Running());
}

}  // namespace

}  // namespace tarnwick
