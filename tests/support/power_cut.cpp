/*
 * Records file steps through an interceptor, then replays them over the folder's first content to
 * work out what a cut could leave. `Replay` builds a model that keeps synced and unsynced state
 * apart; `Written` reads it as the running system would, and `After` combines the ways in which
 * the unsynced part may turn out. The disks are plain maps, which `Restore` puts back into the
 * folder.
 */
#include "support/power_cut.h"

#include <fstream>
#include <optional>
#include <ranges>
#include <set>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

enum class PendingWrites { Kept, Dropped, Garbled };

// Flips bits in every seventh byte from the first and keeps the length: of 10 bytes, those at 0
// and 7 change.
std::string Garble(std::string bytes) {
    for (std::size_t index = 0; index < bytes.size(); index += 7) {
        bytes[index] = static_cast<char>(bytes[index] ^ 0x5A);
    }
    return bytes;
}

}  // namespace

// The members' order matters: the files are read before the recorder exists, and the recorder,
// whose callback uses the others, is destroyed first.
PowerCut::PowerCut(fs::path folder)
    : _folder(std::move(folder)),
      _before(Read(_folder)),
      _recorder(FileInterceptor::OfSteps([this](const FileStep& step) {
          const fs::path relative = step.File.lexically_relative(_folder);
          // A path outside the folder becomes relative with a leading "..", as "/b/x" seen from
          // "/a" is "../b/x", and is left out.
          if (_isRecording && !relative.empty() && *relative.begin() != "..") {
              _steps.push_back(
                  {step.Operation, step.Path.lexically_relative(_folder), relative, std::string(step.Bytes)});
          }
          return 0;
      })) {}

PowerCut::Disk PowerCut::Read(const fs::path& folder) {
    Disk disk;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            disk[entry.path().lexically_relative(folder)] = Files::Read(entry.path()).value();
        }
    }
    return disk;
}

/// The disk after some steps, as far as it is known which of them are safe.
struct PowerCut::Model {
    /// A file's content: what is synced, and what was written after.
    struct Content {
        std::string Synced;
        std::string Pending;
    };

    /// A new name or a rename that its folder has not synced yet.
    struct NameChange {
        // The folder whose sync makes the change safe; for a rename, that of the new name.
        fs::path Folder;
        std::optional<fs::path> From;
        fs::path To;
        int File = 0;
    };

    // Names refer to contents by index, so a rename moves only a name, and a file that has been
    // replaced keeps its bytes for a synced name that still points at it.
    std::vector<Content> contents;
    /// The names that are safe, and those that the system shows.
    std::map<fs::path, int> synced;
    std::map<fs::path, int> current;
    std::vector<NameChange> pending;
};

// Files found at the start count as synced, in name and content. A step on a name that the model
// does not know throws from `at`.
PowerCut::Model PowerCut::Replay(std::size_t steps) const {
    Model model;
    auto& [contents, synced, current, pending] = model;
    for (const auto& [path, bytes] : _before) {
        synced[path] = static_cast<int>(contents.size());
        contents.push_back({bytes, ""});
    }
    current = synced;
    for (const Step& step : _steps | std::views::take(steps)) {
        switch (step.Operation) {
            case FileOperation::Create:
                // Creating over an existing name takes a new index. If "a" was file 0, `current`
                // now says 1 while `synced` says 0 until the folder is synced.
                current[step.File] = static_cast<int>(contents.size());
                pending.push_back({step.File.parent_path(), std::nullopt, step.File, current[step.File]});
                contents.emplace_back();
                break;
            case FileOperation::Write: contents.at(current.at(step.File)).Pending += step.Bytes; break;
            case FileOperation::Sync: {
                Model::Content& content = contents.at(current.at(step.File));
                // Makes the bytes safe but not the name, which waits for its folder's sync.
                content.Synced += std::exchange(content.Pending, "");
                break;
            }
            case FileOperation::Rename:
                pending.push_back({step.Path.parent_path(), step.File, step.Path, current.at(step.File)});
                current[step.Path] = current.at(step.File);
                current.erase(step.File);
                break;
            case FileOperation::SyncFolder: {
                // The recorded folder itself is "." when made relative, while the parent of a file
                // directly in it is empty; without this the two would not match.
                const fs::path folder = step.Path == "." ? fs::path() : step.Path;
                // The predicate also does the work: each change it drops from `pending` is first
                // carried over to `synced`.
                std::erase_if(pending, [&](const Model::NameChange& change) {
                    if (change.Folder != folder) {
                        return false;
                    }
                    if (change.From) {
                        synced.erase(*change.From);
                    }
                    synced[change.To] = change.File;
                    return true;
                });
                break;
            }
        }
    }
    return model;
}

PowerCut::Disk PowerCut::Written(std::size_t steps) const {
    const Model model = Replay(steps);
    Disk disk;
    for (const auto& [path, file] : model.current) {
        disk[path] = model.contents.at(file).Synced + model.contents.at(file).Pending;
    }
    return disk;
}

std::vector<PowerCut::Disk> PowerCut::After(std::size_t steps) const {
    const auto [contents, synced, current, pending] = Replay(steps);
    // Each unsynced change of names is kept or lost on its own; a rename of a name that was lost has nothing to move.
    std::set<Disk> disks;
    // Bounds the work to 4096 combinations of names; changes after the twelfth are not varied but
    // tried in each one.
    const std::size_t changes = std::min<std::size_t>(pending.size(), 12);
    // Each bit of `kept` stands for one change. Take the creation of "t" and its rename to "a": 0
    // keeps neither, 1 leaves "t", 2 has no "t" to rename, and 3 leaves "a".
    for (std::size_t kept = 0; kept < (std::size_t{1} << changes); ++kept) {
        std::map<fs::path, int> names = synced;
        for (std::size_t index = 0; index < pending.size(); ++index) {
            const Model::NameChange& change = pending[index];
            if (index < changes && (kept & (std::size_t{1} << index)) == 0) {
                continue;
            }
            if (change.From) {
                const auto from = names.find(*change.From);
                // The name may also belong to an older file, when the creation that replaced it
                // was lost; that file must not be moved in its stead.
                if (from == names.end() || from->second != change.File) {
                    continue;
                }
                names.erase(from);
            }
            names[change.To] = change.File;
        }
        // One choice applies to the unsynced bytes of all files in a disk. Without such bytes the
        // three disks are equal, and the set keeps one.
        for (const PendingWrites writes : {PendingWrites::Kept, PendingWrites::Dropped, PendingWrites::Garbled}) {
            Disk disk;
            for (const auto& [path, file] : names) {
                const Model::Content& content = contents.at(file);
                disk[path] = content.Synced + (writes == PendingWrites::Kept      ? content.Pending
                                               : writes == PendingWrites::Garbled ? Garble(content.Pending)
                                                                                  : "");
            }
            disks.insert(std::move(disk));
        }
    }
    return {disks.begin(), disks.end()};
}

void PowerCut::Restore(const Disk& disk) const {
    // `Read` has finished its listing before the first removal, so the loop does not delete under
    // a running iterator. Folders stay, even when empty.
    for (const auto& [path, bytes] : Read(_folder)) {
        fs::remove(_folder / path);
    }
    for (const auto& [path, bytes] : disk) {
        fs::create_directories((_folder / path).parent_path());
        std::ofstream(_folder / path, std::ios::binary) << bytes;
    }
}

}  // namespace tarnwick
