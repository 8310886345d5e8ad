#pragma once

#include "di/command.h"

namespace tarnwick {

/// Stops the start when the data folder's "BuildInfo.json" could not be read: its keys would otherwise be left out
/// without a word, though they may be what switches the backend on.
class CheckUsersBuildInfoCommand : public Command {
public:
    void Execute() override;
};

/// Stops the start when the data folder's preferences or keychain could not be read: playing on would write over the
/// preferences, and a keychain too large to be one is not the game's to set aside.
class CheckUsersDeviceFilesCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
