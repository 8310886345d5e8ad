/*
 * Works out where the user's data belongs and claims that folder for one running copy.
 * DefaultDataFolder only computes a path; DataFolderLock creates the folder and holds a lock on a
 * file inside it for as long as its descriptor stays open.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty path.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

std::runtime_error Unwritable(const fs::path& folder, std::error_code error) {
    return std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

fs::path DefaultDataFolder(std::string_view programName) {
    // A relative XDG_DATA_HOME is ignored, as is an unset one, and HOME is tried next.
    if (const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / programName;
    }
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share" / programName;
    }
    throw std::runtime_error("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code error;
    // True only if the folder was created just now, so one that already exists keeps its
    // permissions.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (error) {
        throw Unwritable(folder, error);
    }
    // The lock file of an earlier run opens even when the folder has become read-only.
    if (::access(folder.c_str(), W_OK) == 0) {
        _file = FileDescriptor(::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    }
    if (!_file) {
        // The error number comes from whichever call failed, access or open.
        throw Unwritable(folder, std::error_code(errno, std::generic_category()));
    }
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (::flock(_file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy is already using the data folder {}", folder.string()));
    }
}

}  // namespace tarnwick
