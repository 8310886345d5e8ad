#pragma once

#include "driver/command_table.h"

namespace tarnwick {

/// Every command that scripts can use.
CommandTable AllCommands();

// One for each file of this folder.
void AddWaitCommands(CommandTable& commands);
void AddTouchCommands(CommandTable& commands);
void AddDeviceCommands(CommandTable& commands);
void AddInspectionCommands(CommandTable& commands);
void AddMonkeyCommand(CommandTable& commands);
void AddForensicCommands(CommandTable& commands);
void AddCrimeSceneCommands(CommandTable& commands);
void AddDialogCommands(CommandTable& commands);
void AddCaseCommands(CommandTable& commands);
void AddSaveCommands(CommandTable& commands);
void AddEconomyCommands(CommandTable& commands);
void AddBuildInfoCommands(CommandTable& commands);
void AddDebuggerCommands(CommandTable& commands);
void AddTutorialCommands(CommandTable& commands);

/// Saves the player's tutorial as completed, through the game's own save. At the landing menu, the profile is first
/// read or made as Play does.
void CompleteTutorial(GameDriver& game);

}  // namespace tarnwick
