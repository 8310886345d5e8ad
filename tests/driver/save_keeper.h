#pragma once

#include <filesystem>

#include "engine/event/tracked.h"

namespace tarnwick {

/// Keeps a copy of the running game's data folder each time that it has changed, for the monkey to start from.
class SaveKeeper : public Tracked {
public:
    /// Each copy in the folder is named after the seconds that the calendar had run.
    explicit SaveKeeper(std::filesystem::path folder);

private:
    void KeepIfChanged();

    std::filesystem::path _folder;
    std::filesystem::file_time_type _lastChange = std::filesystem::file_time_type::min();
};

}  // namespace tarnwick
