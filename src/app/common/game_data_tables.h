#pragma once

namespace tarnwick {

class GameData;

/// Gives the run-wide holder of static data its eight tables, in their order.
void AddGameDataTables(GameData& gameData);

}  // namespace tarnwick
