/*
 * Checks the rules of the tile swapping game: the shuffle, the grid of cells, the tile that a
 * released one swaps with, how far a drag can go, the hint's partner, and the play model's ending
 * and pool. The free functions are called with plain numbers, while the board tests lay tiles
 * under one support object and hand the pool they build to the function under test. The signal
 * tests wire a model or a dispatcher through an injector, so bindings come first, then creation or
 * injection, then the signals.
 */
#include "di/injector.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_board.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"
#include "minigames/tiles_swap/tiles_touch_dispatcher.h"
#include "minigames/tiles_swap/ts_hints.h"
#include "minigames/tiles_swap/ts_play_model.h"
#include "minigames/tiles_swap/ts_ready_prompt.h"
#include "support/engine_test.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

namespace {

using TilesSwapTest = EngineTest;

TEST_F(TilesSwapTest, TheShuffleLeavesNoTileAtHomeAndFillsEveryHome) {
    for (int count = 2; count <= 12; ++count) {
        for (int run = 0; run < 200; ++run) {
            const std::vector<int> targets = TilesDerangement(count);
            // The sorted copy must read 0 to count - 1, which shows that each index turns up
            // exactly once. The unsorted list is kept to check that no index k maps to k.
            std::vector<int> homes = targets;
            std::ranges::sort(homes);
            for (int k = 0; k < count; ++k) {
                ASSERT_NE(targets[k], k) << count << " tiles";
                ASSERT_EQ(homes[k], k) << count << " tiles";
            }
        }
    }
    // Two tiles have a single arrangement that moves both, so the result is exact even though the
    // draw is random.
    EXPECT_EQ(TilesDerangement(2), (std::vector{1, 0}));
}

TEST_F(TilesSwapTest, ThreeTilesAlwaysTurnInACycle) {
    std::set<std::vector<int>> outcomes;
    for (int run = 0; run < 200; ++run) {
        outcomes.insert(TilesDerangement(3));
    }
    // Three items have six orders, and just these two leave none in place. Comparing the whole set
    // also demands that both turn up within the 200 runs, so a shuffle that keeps giving one cycle
    // fails.
    EXPECT_EQ(outcomes, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
}

TEST_F(TilesSwapTest, TheBoardsCellsCoverItsAreaWhateverTheTileSize) {
    struct Case {
        Vec2 tile;
        std::size_t cells;
        Vec2 highestHome;
    };
    // Cells start at (-1000, -350) and repeat by whole tile sizes. Tiles of 480 by 360 give
    // columns at -1000, -520, -40, 440 and 920 and rows at -350 and 10, which makes 5 * 2 = 10
    // cells.
    for (const auto& [tile, cells, highestHome] : {
             Case{{400, 350}, 18, {1000, 350}},
             Case{{480, 360}, 10, {920, 10}},
             Case{{280, 210}, 32, {960, 280}},
         }) {
        const auto board = TilesSwapBoardCells(tile);
        EXPECT_EQ(board.size(), cells) << tile.x;
        // The order of the list is checked as well: the first cell is the bottom left one and the
        // last is the top right one.
        EXPECT_EQ(TilesSwapHome(board.front(), tile), (Vec2{-1000, -350}));
        EXPECT_EQ(TilesSwapHome(board.back(), tile), highestHome) << tile.x;
    }
}

class TilesSwapBoardTest : public EngineTest {
protected:
    // Puts a tile's middle at a point of the board and adds the tile to the pool. The size fixes
    // the cells that the tests count in; the caller gets the concrete type back to set its fields.
    Ref<TilesSwapPickup> AddTile(const char* name, Vec2 at) {
        const auto tile = SceneObject::Create(name, _board);
        tile->transform.SetSize({200, 300});
        tile->transform.SetLocalPosition(at);
        const auto pickup = tile->AddComponent<TilesSwapPickup>();
        _pool.emplace_back(pickup);
        return pickup;
    }

    // The pool contains the released tile too, so the search itself has to leave it out.
    Ref<Pickup> TargetOf(const Ref<TilesSwapPickup>& released) {
        return TilesPickupTouchDispatcher::TargetOfRelease(_pool, released);
    }

    Ref<SceneObject> _board = SceneObject::Create("PuzzlePieceSupport");
    Pickups _pool;
};

TEST_F(TilesSwapBoardTest, AReleasedTileSwapsWithTheTileInTheCellUnderItsMiddleOrWithNone) {
    // Cells of 200 by 300: three in play along the bottom, one in play above the left one, one on its way into the top
    // right, and the top middle one locked and out of the pool.
    const auto left = AddTile("left", {0, 0});
    const auto middle = AddTile("middle", {200, 0});
    const auto right = AddTile("right", {400, 0});
    const auto above = AddTile("above", {0, 300});
    const auto flying = AddTile("flying", {400, 300});
    // A moving tile cannot be taken, yet a release over its cell must not fall through to a
    // neighbour either.
    flying->IsMoving = true;
    const auto dragged = AddTile("dragged", {-1000, -1000});
    struct Case {
        const char* where;
        Vec2 at;
        Ref<TilesSwapPickup> taker;
    };
    // A cell reaches 100 to each side of its middle and 150 up and down. So (-90, 140) still
    // belongs to left, and (400, 160) lies 10 above the top edge of right's cell, in the cell of
    // the moving tile. At (109, 159) a search for the nearest resting tile would find one, where
    // the cell rule gives none.
    for (const auto& [where, at, taker] : {
             Case{"on the middle of a cell", {200, 0}, middle},
             Case{"a quarter off the middle, towards a neighbour", {250, 0}, middle},
             Case{"near the edge, towards the cell above", {-90, 140}, left},
             // The point that a screen gives for the middle of "above" is a rounding error off it.
             Case{"on the middle, as a screen gives it", {0.00006F, 299.99997F}, above},
             Case{"9 units inside the corner of the locked cell", {109, 159}, {}},
             Case{"on the middle of the locked cell", {200, 300}, {}},
             Case{"over the tile on its way, by its neighbour", {400, 160}, {}},
             Case{"off the board", {700, 0}, {}},
         }) {
        dragged->GetTransform().SetLocalPosition(at);
        EXPECT_EQ(TargetOf(dragged), Ref<Pickup>(taker)) << where;
    }
    // Its own cell is no other tile's: let go where it rests, it takes none.
    dragged->GetTransform().SetLocalPosition({-1000, -1000});
    EXPECT_FALSE(TargetOf(dragged));
    EXPECT_FALSE(TargetOf(right)) << "nothing rests in the cell under it but itself";
}

TEST_F(TilesSwapTest, ADraggedTileStaysInItsCanvasWhateverItsSize) {
    struct Case {
        const char* what;
        Vec2 point;
        Vec2 halfTile;
        Vec2 at;
    };
    // A canvas of 2000 by 1000, with 190 kept for the HUD and 250 for the tray.
    for (const auto& [what, point, halfTile, at] : {
             Case{"inside", {300, -100}, {100, 100}, {300, -100}},
             Case{"past the top right", {2000, 2000}, {100, 100}, {900, 210}},
             Case{"past the bottom left", {-2000, -2000}, {100, 100}, {-900, -150}},
             Case{"wider than the canvas, in the middle", {0, 0}, {1200, 100}, {-200, 0}},
             Case{"wider than the canvas, on the left", {-500, 0}, {1200, 100}, {200, 0}},
             Case{"taller than the room left", {0, 0}, {100, 400}, {0, -90}},
             Case{"taller than the room left, at the bottom", {0, -400}, {100, 400}, {0, 150}},
         }) {
        EXPECT_EQ(KeepDraggedTileIn(point, {1000, 500}, halfTile, 190, 250), at) << what;
    }
}

TEST_F(TilesSwapBoardTest, TheHintsPartnerIsTheTileThatRestsOnTheHintTilesHome) {
    const auto hint = AddTile("hint", {0, 0});
    const auto partner = AddTile("partner", {200, 0});
    const auto other = AddTile("other", {400, 0});
    // Init comes before the positions change, so that the slots the tiles were made at count as
    // their homes.
    for (const auto& tile : {hint, partner, other}) {
        tile->Init();
    }
    // The two trade places, which leaves partner on (0, 0), the home of hint. The third tile stays
    // on its own home, and the search must not return a tile as its own partner.
    hint->Position = {200, 0};
    partner->Position = {0, 0};
    EXPECT_EQ(PartnerOf(_pool, hint), partner);
    EXPECT_FALSE(PartnerOf(_pool, other)) << "a tile at its own home has no partner";
    EXPECT_FALSE(PartnerOf(_pool, nullptr));

    // The partner swapped away: the tile now on the hint tile's home takes its place.
    partner->Position = {400, 0};
    other->Position = {0, 0};
    EXPECT_EQ(PartnerOf(_pool, hint), other);
}

// The change from Ready to an outcome ends the game, not the outcome by itself. The first three
// values come without Ready before them and count nothing; after Ready the first Success counts,
// and the second finds the state already changed.
TEST_F(TilesSwapTest, OnlyLeavingReadyForAnOutcomeEndsTheGameOnce) {
    const auto injector = std::make_shared<Injector>();
    injector->Bind<EndSignal>().ToSingleton();
    const auto play = injector->Create<TSPlayModel>();
    int endings = 0;
    injector->Get<EndSignal>()->Add([&] { ++endings; });

    play->State.SetValue(PlayState::Success);
    play->State.SetValue(PlayState::TimerExpired);
    play->State.SetValue(PlayState::Init);
    EXPECT_EQ(endings, 0);
    play->State.SetValue(PlayState::Ready);
    play->State.SetValue(PlayState::Success);
    play->State.SetValue(PlayState::Success);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(play->AllCluesDiscovered());
}

TEST_F(TilesSwapTest, APauseThatEndsBeforePlayBeginsLeavesTheTilesStill) {
    const auto injector = std::make_shared<Injector>();
    injector->Bind<EndSignal>().ToSingleton();
    injector->Bind<IPlayModel>().ToValue(std::static_pointer_cast<IPlayModel>(injector->Create<TSPlayModel>()));
    injector->BindSingletons<PickupTouchFailedSignal, PickupTouchSucceededSignal, PauseGameSignal, ResumeGameSignal,
                             ReleaseTileSignal>();
    const auto dispatcher = SceneObject::Create("TouchDispatcher")->AddComponent<TilesPickupTouchDispatcher>();
    injector->InjectInto(*dispatcher);
    const auto pause = injector->Get<PauseGameSignal>();
    const auto resume = injector->Get<ResumeGameSignal>();

    // The quit prompt, brought up and put away while the tiles are being shuffled.
    pause->Dispatch();
    // Resume brings back what held before the pause instead of switching touches on outright. They
    // were off here, so they stay off.
    resume->Dispatch();
    EXPECT_FALSE(dispatcher->TouchesEnabled());

    dispatcher->SetTouchesEnabled(true);
    pause->Dispatch();
    EXPECT_FALSE(dispatcher->TouchesEnabled());
    resume->Dispatch();
    EXPECT_TRUE(dispatcher->TouchesEnabled());

    // A penalty that runs switches the touches off again on a resume, after the dispatcher has heard it.
    resume->Add([&] { dispatcher->SetTouchesEnabled(false); });
    pause->Dispatch();
    resume->Dispatch();
    EXPECT_FALSE(dispatcher->TouchesEnabled());
}

// A tile added twice takes two places in the pool but one in the list of names. Each removal takes
// out one entry and reports whether it found one, so the second still succeeds and the third does
// not, while the name is noted as picked up once.
TEST_F(TilesSwapBoardTest, ThePoolListsEachNameOnceAndRemovesATileOnce) {
    TSPlayModel play;
    const auto tile = AddTile("PuzzlePiece_0", {0, 0});
    play.AddToActivePool(tile);
    play.AddToActivePool(tile);
    EXPECT_EQ(play.ActivePool().size(), 2U);
    EXPECT_EQ(play.ListOfActiveObjects, std::vector<std::string>{"PuzzlePiece_0"});

    EXPECT_TRUE(play.RemoveFromActivePool(tile));
    EXPECT_TRUE(play.RemoveFromActivePool(tile));
    EXPECT_FALSE(play.RemoveFromActivePool(tile));
    EXPECT_EQ(play.ListOfPickedUpObjects, std::vector<std::string>{"PuzzlePiece_0"});
    EXPECT_TRUE(play.ListOfActiveObjects.empty());
}

}  // namespace

}  // namespace tarnwick
