/*
 * Runs the two animated hints of the tile game on small scene templates: the hand that acts out a
 * swap over a line of dots, and the glint that sweeps across a resting tile. The templates carry
 * the timings, and the views replace the zero positions in them with ones that depend on the
 * tiles. The hand test drives its view directly and lets engine time pass between checks. The
 * sweep tests work through signals and models that they share with the view by way of the cross
 * context, which must be bound before the hint is placed.
 */
#include "minigames/tiles_swap/ts_hints.h"
#include "app/game_types.h"
#include "core/tween/tween_group.h"
#include "di/injector.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/template.h"
#include "frame/contexts/common_startup.h"
#include "frame/logging/game_logger.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/ts_play_model.h"
#include "support/engine_test.h"

namespace tarnwick {

namespace {

// A drag of one second with three dots, and moves of a fifth of a second around it.
constexpr const char* kHandAndDots = R"({
  "name": "TilesHint", "CanvasGroup": {},
  "TSHintsView": { "hand": "@Hand", "First": "@.#first", "Second": "@.#second", "Hand": "@.#hand",
                   "tsHintAnimation": "@Hand", "canvasGroup": "@.",
                   "DotsFadeTweenGroup": ["@Dot0#fade", "@Dot1#fade", "@Dot2#fade"],
                   "DotsCurveTweenGroup": ["@Dot0#curve", "@Dot1#curve", "@Dot2#curve"] },
  "TweenGroup#first": { "tweens": [{ "localScale": [1, 1.1], "duration": 0.5 }] },
  "TweenGroup#second": { "tweens": [{ "localScale": [1, 1.1], "duration": 0.5 }] },
  "TweenGroup#hand": { "tweens": [{ "localPosition": [[0, 0], [0, 0]], "duration": 1, "target": "@Hand" }] },
  "children": [
    { "name": "Hand", "TSHintAnimation": {}, "AnimatorControllerAnimationAdapter": {},
      "Animator": { "states": {
        "OnSelect": { "scale": [[0, 1], [0.2, 0.9]] }, "OnDrag": { "scale": [[0, 0.9], [1, 0.9]] },
        "OnRelease": { "scale": [[0, 0.9], [0.2, 1]] }, "OnReset": { "scale": [[0, 1]] } } } },
    { "name": "Dot0", "CanvasGroup": { "Alpha": 0 },
      "TweenGroup#curve": { "tweens": [{ "localPosition": [[0, 0], [0, 0]], "duration": 1 }] },
      "TweenGroup#fade": { "tweens": [{ "alpha": [0, 1], "duration": 0.1 }, { "localScale": [0.5, 1], "duration": 0.1 },
                                      { "alpha": [1, 0], "duration": 0.1, "sequenceId": 1 }] } },
    { "name": "Dot1", "CanvasGroup": { "Alpha": 0 },
      "TweenGroup#curve": { "tweens": [{ "localPosition": [[0, 0], [0, 0]], "duration": 1 }] },
      "TweenGroup#fade": { "tweens": [{ "alpha": [0, 1], "duration": 0.1 }, { "localScale": [0.5, 1], "duration": 0.1 },
                                      { "alpha": [1, 0], "duration": 0.1, "sequenceId": 1 }] } },
    { "name": "Dot2", "CanvasGroup": { "Alpha": 0 },
      "TweenGroup#curve": { "tweens": [{ "localPosition": [[0, 0], [0, 0]], "duration": 1 }] },
      "TweenGroup#fade": { "tweens": [{ "alpha": [0, 1], "duration": 0.1 }, { "localScale": [0.5, 1], "duration": 0.1 },
                                      { "alpha": [1, 0], "duration": 0.1, "sequenceId": 1 }] } }
  ]
})";

// Sweep starts at 10 by 10, so a later size of 400 by 300 can only come from a tile. The tween
// group sits on Sweeper, outside the Sweep object that moves under the chosen tile. The glint's x
// of 30 shifts both ends of its crossing.
constexpr const char* kSweep = R"({
  "name": "TilesIdleHint", "TilesSwapInactivityContextView": {},
  "children": [
    { "name": "Sweeper", "TSInactivityView": { "Root": "@Sweep", "TweenGroup": "@.#sweep", "CanvasGroup": "@Sweep" },
      "TweenGroup#sweep": { "tweens": [{ "localPosition": [[0, 0], [0, 0]], "duration": 1, "target": "@Sweep/Glint" }] },
      "children": [
        { "name": "Sweep", "rect": { "size": [10, 10] }, "CanvasGroup": { "Alpha": 0 },
          "children": [{ "name": "Glint", "rect": { "pos": [30, 0], "size": [50, 500] } }] }
      ] }
  ]
})";

class TSHintsTest : public EngineTest {
protected:
    // A base constructor runs first, so the game types are registered before TSInactivityTest
    // places its template.
    TSHintsTest() { RegisterGameTypes(); }
};

TEST_F(TSHintsTest, TheHandPressesDragsAndLetsGoAgainAndAgainOverDotsSpreadAlongTheDrag) {
    const auto view = Instantiate(Template::Parse(kHandAndDots))->GetComponent<TSHintsView>();
    view->Init();
    std::vector<std::string> moves;
    // Notes each move by its state name as it ends, which gives the order that the checks below
    // compare.
    view->tsHintAnimation->transitionCompleted.Add([&](const std::string& key) { moves.push_back(key); });
    const auto hand = view->hand;
    const auto picture = SceneObject::Create("Picture");
    const auto other = SceneObject::Create("Other");

    // The press and the start of the drag share one spot, and the release and the destination
    // share another, so hand and dots follow one straight line of 400 units.
    view->DragHandPosition = view->SelectHandPosition = {0, 0, 0};
    view->ReleaseHandPosition = view->Destionation = {400, 0, 0};
    view->Play(picture, other);
    EXPECT_EQ(view->canvasGroup->Alpha, 1);
    // The dots lie at a quarter, a half and three quarters of the way.
    for (const auto& [dot, x] : {std::pair{0, 100.0F}, {1, 200.0F}, {2, 300.0F}}) {
        EXPECT_NEAR(view->DotsCurveTweenGroup[dot]->Object()->transform.LocalPosition().x, x, 0.5F) << dot;
    }

    // The press takes 0.2 seconds, so at 0.3 it alone has ended and the drag is under way.
    RunFor(0.3F);
    EXPECT_EQ(moves, std::vector<std::string>{"OnSelect"});
    // Each dot shows as the hand passes it.
    for (const auto& [dot, delay] : {std::pair{0, 0.25F}, {1, 0.5F}, {2, 0.75F}}) {
        // A dot's delay is its share of the one second drag, so a quarter of the way gives 0.25
        // seconds. Alpha and scale wait together, and the fade out in sequence 1 gets no delay of
        // its own.
        const auto& fade = view->DotsFadeTweenGroup[dot]->tweenParameter;
        EXPECT_FLOAT_EQ(fade[0]->delay, delay);
        EXPECT_FLOAT_EQ(fade[1]->delay, delay);
        EXPECT_FLOAT_EQ(fade[2]->delay, 0);
    }
    // At 0.9 seconds the drag has run for about 0.7 of its second, which puts the hand near 280 at
    // an even speed. The wide limits leave room for the length of a frame.
    RunFor(0.6F);
    EXPECT_GT(hand->transform.LocalPosition().x, 100);
    EXPECT_LT(hand->transform.LocalPosition().x, 400);

    // This reaches 1.8 seconds: the press ends at 0.2, the drag at 1.2, the release at 1.4 and the
    // second press at 1.6. The second drag is then about 0.2 seconds old, with the hand near 80.
    // OnReset leaves no entry in the list.
    RunFor(0.9F);
    EXPECT_EQ(moves, (std::vector<std::string>{"OnSelect", "OnDrag", "OnRelease", "OnSelect"}));
    EXPECT_LT(hand->transform.LocalPosition().x, 100) << "the hand starts again from the tile's slot";

    // The move under way may still end, but no other follows it.
    view->Stop();
    // Two seconds is longer than a whole round of 1.4, so a loop that still ran would show up as a
    // second OnRelease. The fifth entry allowed is the drag that was under way.
    RunFor(2);
    EXPECT_LE(moves.size(), 5U) << testing::PrintToString(moves);
    EXPECT_EQ(std::ranges::count(moves, "OnRelease"), 1) << testing::PrintToString(moves);
    EXPECT_EQ(view->canvasGroup->Alpha, 0);
    for (const auto& fade : view->DotsFadeTweenGroup) {
        EXPECT_EQ(fade->GetComponent<CanvasGroup>()->Alpha, 0);
    }
}

/// A board of three tiles 400 by 300, a hints model and the sweep in its own context.
class TSInactivityTest : public TSHintsTest {
protected:
    // The sweep has a context of its own and finds its models and signals in the cross context, so
    // these are bound before it is placed. ToValue hands over the fixture's own instances, which
    // lets a test change a model or send a signal that the view sees. The members exist by then,
    // since their initialisers run before the constructor's body.
    TSInactivityTest() {
        Engine::Get<CommonStartup>().SetCommonStartupIsCompleted(true);
        Injector::CrossContext().Bind<AbstractLogger>().ToSingleton<NullLogger>();
        Injector::CrossContext().Bind<EndSignal>().ToSingleton();
        Injector::CrossContext().Bind<IPlayModel>().ToValue(std::static_pointer_cast<IPlayModel>(play));
        Injector::CrossContext().Bind<IHintsModel>().ToValue(std::static_pointer_cast<IHintsModel>(hints));
        Injector::CrossContext().Bind<PlayInactivityHintAnimationSignal>().ToValue(playSignal);
        Injector::CrossContext().Bind<StopInactivityHintAnimationSignal>().ToValue(stopSignal);
        for (int n = 0; n < 3; ++n) {
            const auto tile = SceneObject::Create("PuzzlePiece_" + std::to_string(n), support);
            tile->transform.SetSize({400, 300});
            const auto pickup = tile->AddComponent<TilesSwapPickup>();
            pickup->IsActive = true;
            play->AddToActivePool(pickup);
            tiles.push_back(pickup);
        }
        // Placing comes after the tiles are made, because the sweep takes its size from them.
        view = PlaceTSInactivityHint(Template::Parse(kSweep), support);
        Step();
    }

    // The sweep's root becomes a child of the tile it crosses, so its parent tells which tile was
    // chosen.
    Ref<SceneObject> Swept() const { return view->Root->Parent(); }

    std::shared_ptr<TSPlayModel> play = std::make_shared<TSPlayModel>();
    std::shared_ptr<HintsModel> hints = std::make_shared<HintsModel>();
    std::shared_ptr<PlayInactivityHintAnimationSignal> playSignal =
        std::make_shared<PlayInactivityHintAnimationSignal>();
    std::shared_ptr<StopInactivityHintAnimationSignal> stopSignal =
        std::make_shared<StopInactivityHintAnimationSignal>();
    Ref<SceneObject> support = SceneObject::Create("PuzzlePieceSupport");
    std::vector<Ref<TilesSwapPickup>> tiles;
    Ref<TSInactivityView> view;
};

TEST_F(TSInactivityTest, TheSweepIsSizedToATileAndCrossesItFromOneTileLeftToOneTileRight) {
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Root->transform.Size(), (Vec2{400, 300}));
    const TweenData& glint = *view->TweenGroup->MainTweenData();
    // The ends lie one tile width to either side of the glint's own x: 30 - 400 = -370 and 30 +
    // 400 = 430. Both are well past the tile's edges, 200 from its middle.
    EXPECT_EQ(glint.FromVector3, (Vec3{-370, 0, 0}));
    EXPECT_EQ(glint.ToVector3, (Vec3{430, 0, 0}));
    // A support object without tiles offers no size to take, and the call returns an empty
    // reference.
    EXPECT_FALSE(PlaceTSInactivityHint(Template::Parse(kSweep), SceneObject::Create("Empty")));
}

TEST_F(TSInactivityTest, TheSweepChoosesARestingTileThatIsNotTheHintsAndStopsForItsLockOnly) {
    // One tile is busy and another is the user's hint, so a single candidate remains. Several
    // rounds are played because a free pick among the three could still land on the right one now
    // and then.
    tiles[0]->IsBusy = true;
    hints->SetUserHintPickup(tiles[1]);
    for (int run = 0; run < 10; ++run) {
        playSignal->Dispatch();
        ASSERT_EQ(Swept(), tiles[2]->Object());
        EXPECT_EQ(view->CanvasGroup->Alpha, 1);
    }
    EXPECT_EQ(view->Root->SiblingIndex(), tiles[2]->Node().ChildCount() - 1);

    // Another tile locked: the sweep hides, and its glint goes on unseen.
    stopSignal->Dispatch();
    EXPECT_EQ(view->CanvasGroup->Alpha, 0);
    EXPECT_TRUE(view->TweenGroup->IsPlaying());

    playSignal->Dispatch();
    // The stop signal names no tile, so the view goes by IsActive of the tile it crosses. The flag
    // has to be cleared before the signal for the tween to stop and not just hide.
    tiles[2]->IsActive = false;
    stopSignal->Dispatch();
    EXPECT_FALSE(view->TweenGroup->IsPlaying());
    EXPECT_EQ(view->CanvasGroup->Alpha, 0);

    // Once it has crossed, it hides by itself.
    tiles[2]->IsActive = true;
    playSignal->Dispatch();
    // The crossing takes one second, and no stop signal is sent in the meantime.
    RunFor(1.2F);
    EXPECT_EQ(view->CanvasGroup->Alpha, 0);
}

}  // namespace

}  // namespace tarnwick
