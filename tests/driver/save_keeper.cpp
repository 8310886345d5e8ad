/*
 * Looks over the data folder in the UiEvents phase and copies it whole when the newest write time
 * in it has risen since the last look.
 */
#include "driver/save_keeper.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/background_work.h"

namespace tarnwick {

namespace fs = std::filesystem;

SaveKeeper::SaveKeeper(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    Engine::On(FramePhase::UiEvents).Add(this, &SaveKeeper::KeepIfChanged);
}

void SaveKeeper::KeepIfChanged() {
    // A worker may be in the middle of a save.
    if (!Engine::Get<BackgroundWork>().IsIdle()) {
        return;
    }
    const fs::path& data = Engine::Options().dataFolder;
    const fs::file_time_type before = _lastChange;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        _lastChange = std::max(_lastChange, entry.last_write_time());
    }
    if (_lastChange != before) {
        // Rounded up and padded to nine digits, so that names sort by time: 61.2 seconds give
        // 000000062. A later change within the same second replaces that copy.
        const auto age = std::chrono::ceil<std::chrono::seconds>(Engine::Get<Clock>().UtcNow() - Clock::kManualStart);
        const fs::path copy = _folder / fmt::format("{:09}", age.count());
        fs::remove_all(copy);
        fs::copy(data, copy, fs::copy_options::recursive);
    }
}

}  // namespace tarnwick
