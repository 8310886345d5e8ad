/*
 * Builds the script commands' table by passing it through each group's function in turn; a name
 * that two groups share makes CommandTable::Add throw, and then no table is returned.
 */
#include "driver/commands/commands.h"

namespace tarnwick {

CommandTable AllCommands() {
    CommandTable commands;
    AddWaitCommands(commands);
    AddTouchCommands(commands);
    AddDeviceCommands(commands);
    AddInspectionCommands(commands);
    AddMonkeyCommand(commands);
    AddForensicCommands(commands);
    AddCrimeSceneCommands(commands);
    AddDialogCommands(commands);
    AddCaseCommands(commands);
    AddSaveCommands(commands);
    AddEconomyCommands(commands);
    AddBuildInfoCommands(commands);
    AddDebuggerCommands(commands);
    AddTutorialCommands(commands);
    return commands;
}

}  // namespace tarnwick
