#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace tarnwick {

/// Records each step of the durable writes under a folder while it lives, and tells what a power cut after any of
/// them may leave. As the most careful storage engines assume, a write survives only once its file is synced, and a
/// new name or a rename only once its folder is: until then each write may be kept, dropped or garbled, and each
/// change of names kept or lost, whatever became of the others.
class PowerCut {
public:
    /// A folder's files by their path under it.
    using Disk = std::map<std::filesystem::path, std::string>;

    /// Takes the files under the folder, as they are now, to be safely on the disk.
    explicit PowerCut(std::filesystem::path folder);

    /// Records no more steps, so that the states can be tried out on the folder.
    void Stop() { _isRecording = false; }
    std::size_t Steps() const { return _steps.size(); }
    /// Every different state in which the folder may be found after a cut that followed the first `steps` steps.
    std::vector<Disk> After(std::size_t steps) const;
    /// What the folder held after so many steps, had there been no cut.
    Disk Written(std::size_t steps) const;
    /// Gives the folder the files of the disk, and no others.
    void Restore(const Disk& disk) const;

    static Disk Read(const std::filesystem::path& folder);

private:
    struct Model;
    struct Step {
        FileOperation Operation;
        std::filesystem::path Path;
        std::filesystem::path File;
        std::string Bytes;
    };

    Model Replay(std::size_t steps) const;

    std::filesystem::path _folder;
    Disk _before;
    std::vector<Step> _steps;
    bool _isRecording = true;
    FileInterceptor _recorder;
};

}  // namespace tarnwick
