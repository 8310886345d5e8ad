/*
 * Plays the tile game by drags and taps on the screen and checks the tiles after each gesture.
 * NextSwap picks a pair, SwapTiles exchanges it, and ExpectSwapCounted compares the result with
 * the number of tiles in play before. Gestures wait for tiles at rest and a game that takes
 * touches. The game may end during a wait, which is why several of the conditions also accept
 * IsOver.
 */
#include "driver/tiles_swap_play.h"

#include "config/game_config_database_interface.h"
#include "di/injector.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "minigames/frame/play_model.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_view.h"
#include "minigames/tiles_swap/tiles_touch_dispatcher.h"

namespace tarnwick {

namespace {

std::shared_ptr<IPlayModel> PlayModel() {
    return Injector::CrossContext().TryGet<IPlayModel>();
}

bool IsOver() {
    // Without a play model the game does not count as over, so a wait goes on until there is one.
    const auto play = PlayModel();
    return play && (play->State.GetValue() == PlayState::Success || play->State.GetValue() == PlayState::TimerExpired);
}

bool TakesTouches() {
    const auto play = PlayModel();
    const auto dispatcher = FindComponent<TilesPickupTouchDispatcher>();
    return play && play->State.GetValue() == PlayState::Ready && dispatcher && dispatcher->TouchesEnabled();
}

std::vector<Ref<TilesSwapPickup>> Tiles() {
    std::vector<Ref<TilesSwapPickup>> tiles;
    if (const auto play = PlayModel()) {
        for (const Ref<Pickup>& pickup : play->ActivePool()) {
            // A tile that has come home is no longer active, so the size of this list is the
            // number of tiles still to be placed.
            if (const auto tile = pickup.As<TilesSwapPickup>(); tile && tile->IsActive) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

bool AtRest(const std::vector<Ref<TilesSwapPickup>>& tiles) {
    // A selected tile counts as unrest, since the next tap would complete a swap with it. An empty
    // list is at rest.
    return std::ranges::none_of(tiles, [](const auto& tile) { return tile->IsMoving || tile->IsSelected; });
}

/// A tile away from its home, and the tile that rests there.
std::pair<Ref<TilesSwapPickup>, Ref<TilesSwapPickup>> NextSwap() {
    const auto tiles = Tiles();
    for (const auto& away : tiles) {
        if (away->IsValid()) {
            continue;
        }
        for (const auto& resting : tiles) {
            // The exchange brings the first tile home for certain: with A on cell 1 and at home on
            // cell 2, where B lies, the pair is A and B. Both come from the tiles in play, so a
            // locked one is never chosen.
            if (resting != away && resting->Position == away->Home()) {
                return {away, resting};
            }
        }
    }
    // CanSwapTiles takes the empty first tile to mean that there is no swap.
    return {};
}

Vec2 Middle(const Ref<TilesSwapPickup>& tile) {
    return ScreenRectOf(*tile->Object()).Center();
}

/// What the tray's counter shows, if it is there.
std::optional<std::string> TilesLeftShown() {
    for (const Ref<SceneObject>& number : FindObjects("Prefab_TSTrayProgressView/Count/Number")) {
        if (const auto texts = TextsOf(*number); !texts.empty()) {
            return texts.front();
        }
    }
    return std::nullopt;
}

/// After a swap: each of the two tiles that came home is locked, the other one stays in play, and the counter shows
/// the tiles still away. A swap may bring both home, where each rested on the other's home.
void ExpectSwapCounted(const Ref<TilesSwapPickup>& away, const Ref<TilesSwapPickup>& resting, std::size_t before) {
    std::size_t home = 0;
    for (const auto& tile : {away, resting}) {
        // Being home and being in play must exclude each other, so equal answers are the failure,
        // whichever way round.
        if (tile->IsValid() == tile->IsActive) {
            throw DriveError(fmt::format("{} is {} home but {} in play", tile->Object()->name,
                                         tile->IsValid() ? "at" : "away from", tile->IsActive ? "still" : "not"));
        }
        home += tile->IsValid() ? 1 : 0;
    }
    if (home == 0) {
        throw DriveError(fmt::format("{} was swapped onto its home but is not there", away->Object()->name));
    }
    const std::size_t left = Tiles().size();
    // With 8 tiles before, 7 must be left if one came home, and 6 if both did.
    if (left != before - home) {
        throw DriveError(fmt::format("{} tiles came home, but {} of {} are left", home, left, before));
    }
    // A counter that is not on the screen is not an error.
    if (const auto shown = TilesLeftShown(); shown && *shown != std::to_string(left)) {
        throw DriveError(fmt::format("{} tiles are left, but the counter shows {}", left, *shown));
    }
}

/// Drops a tile in play a few pixels inside each corner of every cell whose tile is home: fails unless the tile goes
/// back to its slot and no other moves. A neighbour that lies nearer than the cell's middle must not take the drop.
void DropOnLockedCells(GameDriver& game) {
    constexpr float kInside = 9;
    // Tiles leaves out the locked ones, so they are searched for in the scene, inactive objects
    // included.
    for (const Ref<TilesSwapPickup>& locked : FindComponents<TilesSwapPickup>(Inactive::Include)) {
        if (locked->IsActive || !locked->IsValid()) {
            continue;
        }
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            game.WaitUntil([] { return IsOver() || (TakesTouches() && AtRest(Tiles())); }, "the tiles to rest");
            const auto tiles = Tiles();
            // A game that is over, or has no tile left to drag, ends the whole test without a
            // failure.
            if (IsOver() || tiles.empty()) {
                return;
            }
            const Ref<TilesSwapPickup>& tile = tiles.front();
            const Ref<Canvas> canvas = tile->GetComponentInParent<Canvas>();
            const Vec2 middle = WorldToScreen(locked->TilePosition(), canvas ? canvas->EventCamera() : Camera::Main());
            // Half the size less 9 pixels, towards the corner: with tiles 100 pixels wide the drop
            // lands 41 pixels to the side of the middle. The size is that of the dragged tile.
            const Vec2 point = middle + corner * (ScreenRectOf(*tile->Object()).Size() / 2 - Vec2{kInside, kInside});
            std::vector<Vec2> slots;
            for (const auto& each : tiles) {
                // Copied before the drag, as the positions are read again afterwards to see
                // whether any tile has moved.
                slots.push_back(each->Position);
            }
            game.Drag(Middle(tile), point, 0.4);
            game.WaitUntil([&] { return AtRest(tiles) && TakesTouches(); }, "the dropped tile to go back");
            for (std::size_t index = 0; index < tiles.size(); ++index) {
                // Compares the slot and also the place where the tile is drawn, since a tile could
                // keep its slot and still be left lying elsewhere.
                if (tiles[index]->Position != slots[index] ||
                    tiles[index]->GetTransform().LocalPosition() != tiles[index]->Position) {
                    throw DriveError(
                        fmt::format("{}, dropped {} pixels inside a corner of {}, which is home, moved {} "
                                    "from {},{} to {},{} (at {},{})",
                                    tile->Object()->name, kInside, locked->Object()->name, tiles[index]->Object()->name,
                                    slots[index].x, slots[index].y, tiles[index]->Position.x, tiles[index]->Position.y,
                                    tiles[index]->GetTransform().LocalPosition().x,
                                    tiles[index]->GetTransform().LocalPosition().y));
                }
            }
        }
    }
}

}  // namespace

bool IsTilesSwap() {
    return static_cast<bool>(FindComponent<TilesSwapView>());
}

bool CanSwapTiles() {
    return TakesTouches() && AtRest(Tiles()) && NextSwap().first;
}

void SwapTiles(GameDriver& game, TileGesture gesture) {
    game.WaitUntil(CanSwapTiles, "tiles to swap");
    const auto [away, resting] = NextSwap();
    // Counted before the gesture, because a tile that comes home drops out of the list.
    const std::size_t before = Tiles().size();
    if (gesture == TileGesture::Drag) {
        game.Drag(Middle(away), Middle(resting), 0.4);
    } else {
        game.TapAt(Middle(away));
        // The second tap must find the first tile selected, or it would not complete the swap.
        game.WaitUntil([tile = away] { return tile->IsSelected; }, "the first tile to be selected");
        game.TapAt(Middle(resting));
    }
    // Only the two swapped tiles have to rest. The swap may also end the game, after which no
    // touches are taken.
    game.WaitUntil([&] { return IsOver() || (!away->IsMoving && !resting->IsMoving && TakesTouches()); },
                   "the swapped tiles to come to rest");
    ExpectSwapCounted(away, resting, before);
}

void DropOnEveryCell(GameDriver& game) {
    game.WaitUntil(CanSwapTiles, "tiles to swap");
    std::vector<Vec2> cells;
    for (const auto& tile : Tiles()) {
        // Noted as positions, not as tiles, because each drop puts another tile on the cell.
        cells.push_back(tile->Position);
    }
    // A finger seldom lands on the very middle: the cell takes a drop anywhere on it, halfway to each edge too.
    constexpr std::array kOnCell{Vec2{0, 0}, Vec2{0, 0.25F}, Vec2{0, -0.25F}, Vec2{0.25F, 0}, Vec2{-0.25F, 0}};
    for (const Vec2 cell : cells) {
        for (const Vec2 share : kOnCell) {
            game.WaitUntil([] { return IsOver() || (TakesTouches() && AtRest(Tiles())); }, "the tiles to rest");
            const auto tiles = Tiles();
            // Looked up again for each drop, since the last one has changed which tile lies here.
            // None is found once the cell's tile is locked.
            const auto target = std::ranges::find(tiles, cell, [](const auto& tile) { return tile->Position; });
            if (IsOver() || target == tiles.end()) {
                // Leaves this cell only. If the game is over, each remaining cell ends here in the
                // same way.
                break;
            }
            // A tile that the swap sends home is locked, and its cell takes no later drop: one that stays out is
            // taken where there is one.
            const auto staysOut = [&](const Ref<TilesSwapPickup>& tile) {
                // True if the swap sends neither tile home: the cell is not the home of the
                // dropped tile, nor is that tile's slot the home of the target.
                return tile != *target && tile->Home() != cell && (*target)->Home() != tile->Position;
            };
            auto dropped = std::ranges::find_if(tiles, staysOut);
            // Where every choice sends a tile home, any other tile is taken, and the cell may then
            // be locked for the remaining drops.
            if (dropped == tiles.end()) {
                dropped = std::ranges::find_if(tiles, [&](const auto& tile) { return tile != *target; });
            }
            const Ref<TilesSwapPickup> tile = *dropped;
            // A copy, since the swap changes the tile's position and the target is expected to end
            // up here.
            const Vec2 from = tile->Position;
            const Rect onScreen = ScreenRectOf(*(*target)->Object());
            // On a cell 80 pixels wide a share of 0.25 is 20 pixels from the middle, with the edge
            // at 40.
            game.Drag(Middle(tile), onScreen.Center() + share * onScreen.Size(), 0.4);
            game.WaitUntil([&] { return IsOver() || (AtRest(tiles) && TakesTouches()); }, "the dropped tile to rest");
            // Both halves of the exchange are checked, so a drop that a neighbour took fails as
            // surely as one that did nothing.
            if (tile->Position != cell || (*target)->Position != from) {
                // Searches for the tile that now lies in the old slot, to name it in the message.
                // The dropped tile itself is left out, so one that went back gives "none".
                const auto taker = std::ranges::find_if(
                    tiles, [&](const auto& each) { return each != tile && each->Position == from; });
                throw DriveError(fmt::format("{}, dropped on {} {}% right and {}% up of its middle, swapped with {}",
                                             tile->Object()->name, (*target)->Object()->name, share.x * 100,
                                             share.y * 100, taker == tiles.end() ? "none" : (*taker)->Object()->name));
            }
        }
    }
    // Comes last, as it needs locked tiles and the drops above may have sent some home. With none
    // locked it makes no drop.
    DropOnLockedCells(game);
}

void SwapAllTiles(GameDriver& game) {
    auto gesture = TileGesture::Drag;
    while (true) {
        // Accepts the end of the game too, since after the last swap there is no pair left to wait
        // for.
        game.WaitUntil([] { return IsOver() || CanSwapTiles(); }, "tiles to swap");
        if (IsOver()) {
            return;
        }
        SwapTiles(game, gesture);
        // Alternates, so that one board tries both gestures, beginning with a drag.
        gesture = gesture == TileGesture::Drag ? TileGesture::Taps : TileGesture::Drag;
    }
}

void BreakTilesSwapBoards() {
    const auto config = Injector::CrossContext().Get<IGameConfigDatabase>();
    std::string data = config->GetConfigData(GameConfigs::HiddenObjectGame);
    std::string oneTile;
    for (int stars = 0; stars <= 5; ++stars) {
        // The doubled braces are escapes of the format and come out single. Each row begins with a
        // comma because it follows the rows already there, so the list must not be empty.
        oneTile += fmt::format(R"(, {{"Id": "NoOfObjectsToFindWhen{}Stars", "Type": 0, "Value": "1"}})", stars);
    }
    // The later of two rows of one name wins.
    data.insert(data.rfind(']'), oneTile);
    config->SaveConfigData(GameConfigs::HiddenObjectGame, data);
}

}  // namespace tarnwick
