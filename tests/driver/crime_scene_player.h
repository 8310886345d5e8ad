#pragma once

#include <optional>
#include <string>

#include "engine/event/ref.h"
#include "engine/math/vec.h"

namespace tarnwick {

class GameDriver;
class Pickup;

/// A point on the screen, clear of the HUD and the tray, at which a finger would hit the active pickup.
std::optional<Vec2> PointOnPickup(const Ref<Pickup>& pickup);

/// Whether the tray names a pickup that could be tapped now.
bool CanFindHiddenObject();
/// Where to tap it.
Vec2 PointOnNextHiddenObject();
/// Waits until the tray names the pickup, or without a name any pickup, and it is at rest; then taps it in the room.
Ref<Pickup> FindHiddenObject(GameDriver& game, const std::string& name = {});
/// Plays the game to its end, and presses on through the popup of each clue.
void FindAllHiddenObjects(GameDriver& game);
/// Waits until taps count, and taps the room where nothing is to be found.
void MissHiddenObjects(GameDriver& game);
/// Points a crime scene of the open case at a hand-made room without a single object, in the data folder.
void EmptyCrimeScene(const std::string& sceneId);

}  // namespace tarnwick
