#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/file_descriptor.h"

namespace tarnwick {

/// The program's folder under "$XDG_DATA_HOME" or "~/.local/share". Throws when the user has no home.
std::filesystem::path DefaultDataFolder(std::string_view programName);

/// Creates the data folder, owner-only, and keeps other copies of the program out of it while it lives.
class DataFolderLock {
public:
    /// Throws std::runtime_error, with a line fit for the player, when the folder is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor _file;
};

}  // namespace tarnwick
