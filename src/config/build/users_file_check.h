#pragma once

#include "di/command.h"

namespace tarnwick {

/// Stops the start when the data folder's "BuildInfo.json" could not be read: its keys would otherwise be left out
/// without a word, though they may be what switches the backend on.
class CheckUsersBuildInfoCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
