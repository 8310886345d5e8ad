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

}  // namespace tarnwick
