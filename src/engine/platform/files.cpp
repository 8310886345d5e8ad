#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <set>

#include "engine/platform/file_descriptor.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kDefaultMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

std::mutex interceptorMutex;
FileInterceptor::StepHook interceptorHook;

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

int InterceptedError(const FileStep& step) {
    const std::lock_guard lock(interceptorMutex);
    return interceptorHook ? interceptorHook(step) : 0;
}

/// Makes a system call, again if a signal interrupts it, and throws when it fails.
template <class Call>
auto Perform(const char* what, const fs::path& path, Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            Fail(what, path, errno);
        }
    }
}

template <class Call>
auto Perform(const FileStep& step, const char* what, Call call) {
    if (const int error = InterceptedError(step)) {
        Fail(what, step.Path, error);
    }
    return Perform(what, step.Path, call);
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

void Rename(const fs::path& from, const fs::path& to) {
    Perform({FileOperation::Rename, to, from}, "cannot replace", [&] { return ::rename(from.c_str(), to.c_str()); });
}

void SyncFolder(const fs::path& folder) {
    const FileDescriptor handle(
        Perform("cannot open", folder, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    Perform({FileOperation::SyncFolder, folder, folder}, "cannot sync", [&] {
        // Some file systems cannot sync a folder at all; that is no reason to refuse every save.
        return ::fsync(handle.Get()) == 0 || errno == EINVAL ? 0 : -1;
    });
}

/// "64 kB" rather than "65536 bytes", where it is exact.
std::string SizeInWords(std::size_t bytes) {
    constexpr std::size_t kKilobyte = 1024;
    if (bytes >= kKilobyte * kKilobyte && bytes % (kKilobyte * kKilobyte) == 0) {
        return fmt::format("{} MB", bytes / (kKilobyte * kKilobyte));
    }
    if (bytes >= kKilobyte && bytes % kKilobyte == 0) {
        return fmt::format("{} kB", bytes / kKilobyte);
    }
    return fmt::format("{} bytes", bytes);
}

}  // namespace

FileTooLargeError::FileTooLargeError(const fs::path& path, std::size_t maxBytes)
    : fs::filesystem_error("cannot read", path, std::make_error_code(std::errc::file_too_large)),
      _message("it is larger than " + SizeInWords(maxBytes)) {}

std::optional<std::string> Files::Read(const fs::path& path, std::size_t maxBytes) {
    // Without waiting for a writer, so that a pipe is refused below rather than waited for.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("cannot open", path, errno);
    }
    struct stat status {};
    Perform("cannot read", path, [&] { return ::fstat(file.Get(), &status); });
    if (!S_ISREG(status.st_mode)) {
        Fail("cannot read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    // A file may still grow while it is read, so the reading below keeps to the limit too.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw FileTooLargeError(path, maxBytes);
    }
    // A regular file is then read as any other, for a file system that would answer "try again".
    Perform("cannot read", path, [&] { return ::fcntl(file.Get(), F_SETFL, 0); });
    std::string bytes;
    std::array<char, 65536> buffer;
    while (const auto count =
               Perform("cannot read", path, [&] { return ::read(file.Get(), buffer.data(), buffer.size()); })) {
        if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) {
            throw FileTooLargeError(path, maxBytes);
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes, FileAccess access) {
    FileBatch batch;
    batch.Stage(path, bytes, access);
    batch.Commit();
}

void Files::Move(const fs::path& from, const fs::path& to) {
    Rename(from, to);
    SyncFolder(FolderOf(to));
}

fs::path Files::SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = path.string() + ".damaged" + std::to_string(number);
        if (!fs::exists(aside)) {
            Move(path, aside);
            return aside;
        }
    }
}

bool Files::IsStorageFull(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return systemError != nullptr && (systemError->code() == std::errc::no_space_on_device ||
                                      systemError->code() == std::error_condition(EDQUOT, std::generic_category()));
}

FileBatch::~FileBatch() {
    for (const StagedFile& file : _staged) {
        ::unlink(file.temporary.c_str());
    }
}

void FileBatch::Stage(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path temporary = StagedPath(path);
    std::erase_if(_staged, [&](const StagedFile& file) { return file.target == path; });
    _staged.push_back({temporary, path});

    // What a crash left behind may have wider permissions, so it is not reused.
    ::unlink(temporary.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kDefaultMode;
    const FileDescriptor file(Perform({FileOperation::Create, path, temporary}, "cannot create", [&] {
        return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }));
    while (!bytes.empty()) {
        const auto written = Perform({FileOperation::Write, path, temporary, bytes}, "cannot write",
                                     [&] { return ::write(file.Get(), bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Perform({FileOperation::Sync, path, temporary}, "cannot sync", [&] { return ::fsync(file.Get()); });
}

void FileBatch::Commit() {
    std::set<fs::path> folders;
    for (const StagedFile& file : _staged) {
        folders.insert(FolderOf(file.target));
    }
    // Once one file is in place, every other must be found whole beside its target, even after a power cut.
    if (_staged.size() > 1) {
        for (const fs::path& folder : folders) {
            SyncFolder(folder);
        }
    }
    for (auto file = _staged.begin(); file != _staged.end(); ++file) {
        try {
            Rename(file->temporary, file->target);
        } catch (const fs::filesystem_error&) {
            // Once one file is in place, the others are the only copy of the batch: they stay to be put in place later.
            if (file != _staged.begin()) {
                _staged.clear();
            }
            throw;
        }
    }
    _staged.clear();
    for (const fs::path& folder : folders) {
        SyncFolder(folder);
    }
}

fs::path FileBatch::StagedPath(const fs::path& target) {
    return target.string() + ".writing";
}

FileInterceptor::FileInterceptor(Hook hook)
    : FileInterceptor([hook = std::move(hook)](const FileStep& step) { return hook(step.Operation, step.Path); },
                      Steps()) {}

FileInterceptor::FileInterceptor(StepHook hook, Steps) {
    const std::lock_guard lock(interceptorMutex);
    interceptorHook = std::move(hook);
}

FileInterceptor::~FileInterceptor() {
    const std::lock_guard lock(interceptorMutex);
    interceptorHook = nullptr;
}

}  // namespace tarnwick
