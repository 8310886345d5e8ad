#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct zip;

namespace tarnwick {

/// An open zip file, readable from any thread. It stays readable if the file is deleted or replaced.
class Archive {
public:
    /// Throws `AssetError`. A `crc` other than 0 must be the CRC-32 of the whole file.
    Archive(std::filesystem::path path, std::uint32_t crc);

    const std::filesystem::path& Path() const { return _path; }
    const std::set<std::string, std::less<>>& Entries() const { return _entries; }
    /// Tells the versions of one file apart.
    std::uint64_t Fingerprint() const { return _fingerprint; }
    /// Throws `std::runtime_error` for a damaged entry.
    std::string Read(const std::string& entry) const;
    /// Throws `std::runtime_error` for an entry that is not there.
    std::size_t SizeOf(const std::string& entry) const;
    /// Up to `count` bytes of the entry from `offset` on, fewer where it ends. Only a whole read checks them, so this
    /// is for what a later whole read will check, as a header. Throws `std::runtime_error` for a damaged entry.
    std::string ReadPart(const std::string& entry, std::size_t offset, std::size_t count) const;

private:
    std::filesystem::path _path;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::set<std::string, std::less<>> _entries;
    std::uint64_t _fingerprint = 0;
    /// The size of the file when it was opened, which no entry's stored bytes can pass.
    std::uintmax_t _fileSize = 0;
    mutable std::mutex _mutex;
};

}  // namespace tarnwick
