#pragma once

#include <string>

namespace tarnwick {

class GameDriver;

inline constexpr int kUntilWon = 100;

/// From the map, opens a case whether or not it is unlocked, and goes on to its desk.
void JumpToCase(GameDriver& game, const std::string& caseId);
/// Dismisses whatever follows a dialog, until the case screen is free.
void ClearDesk(GameDriver& game);
/// Makes a clue of the open case ready to be examined, as if it had been found, and grants the stars for that.
void GiveForensicClue(const std::string& clueId);
/// Makes a crime scene of the open case available, as if the case had come to it.
void OpenCrimeScene(const std::string& sceneId);

// Whether that game has started and is not yet won.
bool CanSolveJigsaw();
bool CanDustClue();
bool CanDigPile();

// Each plays the game that has started by touches alone, until it is won or has made so many moves.
void SolveJigsaw(GameDriver& game, int moves = kUntilWon);
void DustClue(GameDriver& game, int strokes = kUntilWon);
void DigPile(GameDriver& game, int digs = kUntilWon);

}  // namespace tarnwick
