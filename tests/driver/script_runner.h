#pragma once

#include "driver/command_table.h"
#include "driver/game_driver.h"

namespace tarnwick {

/// Plays a script and tells, on the standard error stream, where and why it failed. False if it did.
///
/// Each stretch between two `restart` lines runs in a process of its own, so even a crash is reported with its line.
/// The caller must not have started an engine or a thread.
bool RunScript(const Script& script, const CommandTable& commands, DriverOptions options,
               const std::filesystem::path& failureScreenshot);

}  // namespace tarnwick
