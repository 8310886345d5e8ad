#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

enum class FileAccess { Default, OwnerOnly };

/// A file refused for its size before it is read whole. Its message says so in words fit to show the player, such as
/// "it is larger than 8 MB".
class FileTooLargeError : public std::filesystem::filesystem_error {
public:
    FileTooLargeError(const std::filesystem::path& path, std::size_t maxBytes);
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

/// Whole-file input and output, usable from any thread. Failures throw std::filesystem::filesystem_error.
namespace Files {

/// The file's bytes, or nothing when there is no such file. Only a regular file, or a link to one, is read, since a
/// pipe or a device may never answer or never end: anything else throws, and a file of more than `maxBytes` throws
/// FileTooLargeError.
std::optional<std::string> Read(const std::filesystem::path& path,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Replaces the file so that a crash leaves either its old or its new content. The folder must exist.
void Write(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Default);

/// Renames durably, replacing a file at `to`.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// Moves a file that must not be overwritten to the first free name "<name>.damaged<N>", which it returns.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Whether the error means that the disk or the user's quota is full.
bool IsStorageFull(const std::exception& error);

}  // namespace Files

/// Replaces several files that belong together: all are written and synced, and so is their folder, before the first
/// is renamed. A crash in between may leave some renamed and others beside their target as "<name>.writing"; the
/// caller's records must tell which belong together (see `docs/saves.md`).
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    /// Discards whatever has not been committed.
    ~FileBatch();

    /// Writes the bytes beside `path`. After a failure the batch must be dropped, not committed.
    void Stage(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Default);
    /// Puts the files in place, in the order they were staged. If that fails once one is in place, the others stay
    /// staged beside their targets.
    void Commit();

    /// Where a file waits until it is put in place.
    static std::filesystem::path StagedPath(const std::filesystem::path& target);

private:
    struct StagedFile {
        std::filesystem::path temporary;
        std::filesystem::path target;
    };

    std::vector<StagedFile> _staged;
};

enum class FileOperation { Create, Write, Sync, Rename, SyncFolder };

/// One step of a durable write.
struct FileStep {
    FileOperation Operation;
    /// The file being replaced, the target of a rename, or the folder that is synced.
    const std::filesystem::path& Path;
    /// The file that the step changes: the temporary that is created, written or synced, or the one renamed.
    const std::filesystem::path& File;
    /// What a write adds to the end of `File`.
    std::string_view Bytes;
};

/// While it lives, sees each step of every durable write and may fail it. Tests prove crash safety with it.
class FileInterceptor {
public:
    /// Returns the `errno` with which the step fails, or 0 to let it happen.
    using Hook = std::function<int(FileOperation, const std::filesystem::path&)>;
    using StepHook = std::function<int(const FileStep&)>;

    explicit FileInterceptor(Hook hook);
    /// Sees what each step writes and where, so that a test can replay the steps on a model of the disk.
    static FileInterceptor OfSteps(StepHook hook) { return FileInterceptor(std::move(hook), Steps()); }
    FileInterceptor(const FileInterceptor&) = delete;
    FileInterceptor& operator=(const FileInterceptor&) = delete;
    ~FileInterceptor();

private:
    struct Steps {};
    FileInterceptor(StepHook hook, Steps);
};

}  // namespace tarnwick
