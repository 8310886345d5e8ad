#pragma once

namespace tarnwick {

class GameDriver;

/// How a finger swaps two tiles: drags one onto the other, or taps one and then the other.
enum class TileGesture { Drag, Taps };

/// Whether a tiles swap is on the screen, started or not.
bool IsTilesSwap();
/// Whether a tiles swap takes touches now and has a tile to move.
bool CanSwapTiles();
/// Waits until the tiles take touches; then moves a tile that is away from its home onto it, swapping it with the tile
/// that rests there, and waits until both have come to rest. Fails unless exactly those of the two that came home are
/// locked, and the tray's counter shows the tiles still away.
void SwapTiles(GameDriver& game, TileGesture gesture = TileGesture::Drag);
/// Drags a tile by its middle onto each cell that holds a tile in play, one after another, on the cell's middle and
/// halfway from there to each edge; fails unless the tile of that cell takes every drop. Then drops one 9 pixels inside
/// each corner of each cell whose tile is home, and fails unless it goes back and nothing swaps.
void DropOnEveryCell(GameDriver& game);
/// Plays the tiles swap to its end, by drags and taps in turn.
void SwapAllTiles(GameDriver& game);
/// From now on, as a broken configuration would, gives every board of a tiles swap a single tile.
void BreakTilesSwapBoards();

}  // namespace tarnwick
