/*
 * Opens a zip with libzip, collects its entry names and a fingerprint, and hands out entries whole
 * or in part. The constructor fills the names, the fingerprint and the file size once, so these
 * need no lock later, while the reads share one zip handle and take the mutex around it. Read
 * unpacks a whole entry and has its checksum compared. ReadPart goes straight to the middle of a
 * plain stored entry and falls back on Read for the others. A zip that cannot be opened gives an
 * AssetError, a failed read a std::runtime_error.
 */
#include "engine/scene/archive.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "engine/scene/asset.h"

namespace tarnwick {
namespace {

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::uint32_t CrcOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

Archive::Archive(std::filesystem::path path, std::uint32_t crc) : _path(std::move(path)), _zip(nullptr, &zip_discard) {
    int code = 0;
    _zip.reset(zip_open(_path.c_str(), ZIP_RDONLY, &code));
    if (!_zip) {
        throw AssetError(fmt::format("{}: {}", _path.string(), ErrorText(code)));
    }
    // A crc of 0 skips the check, and with it the reading of the whole file into memory.
    if (crc != 0 && crc != CrcOf(_path)) {
        throw AssetError(fmt::format("{}: the checksum does not match", _path.string()));
    }
    // A failure here does not throw: file_size then returns the largest value, and the minimum
    // taken in Read is the directory's figure.
    std::error_code ignored;
    _fileSize = std::filesystem::file_size(_path, ignored);
    zip_stat_t entry;
    for (zip_uint64_t index = 0; zip_stat_index(_zip.get(), index, 0, &entry) == 0; ++index) {
        _entries.emplace(entry.name);
        // The order of the entries counts, and the sum wraps at 64 bits. CRCs 2 and 3 give 2 *
        // 1000003 + 3 = 2000009, but 3 and 2 give 3000011.
        _fingerprint = _fingerprint * 1'000'003 + entry.crc;
    }
}

std::string Archive::Read(const std::string& entry) const {
    // Taken before the entry is opened, so that the entry is also closed before the lock is
    // released.
    const std::scoped_lock lock(_mutex);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(_zip.get(), entry.c_str(), 0), &zip_fclose);
    zip_stat_t stat;
    if (!file || zip_stat(_zip.get(), entry.c_str(), 0, &stat) != 0) {
        throw std::runtime_error(zip_strerror(_zip.get()));
    }
    // Read straight into place, as large as the directory says, but never larger than the entry's stored bytes could
    // grow to: deflate makes a byte into 1032 at the most, and the directory is anybody's to write, the stored size
    // too, which the file itself bounds. The read that comes back empty is what makes the library compare the entry's
    // checksum.
    constexpr zip_uint64_t kMostGrowth = 1032;
    const zip_uint64_t declared = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    const zip_uint64_t stored =
        (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? std::min<zip_uint64_t>(stat.comp_size, _fileSize) : 0;
    // Dividing first keeps the product from overflowing, as it is only formed when it is no larger
    // than the declared size. With 5000 declared, 5000 / 1032 is 4: 100 stored bytes reserve the
    // full 5000, but 4 reserve only 4128.
    std::string bytes(stored > declared / kMostGrowth ? declared : stored * kMostGrowth, '\0');
    std::size_t filled = 0;
    while (true) {
        std::array<char, 1 << 16> spill;
        // Once the reserved space is full, reads go to the spill buffer. They either return 0 and
        // end the loop, or bring bytes beyond the estimate, which are appended and leave the
        // string exactly full again.
        const bool isFull = filled == bytes.size();
        char* into = isFull ? spill.data() : bytes.data() + filled;
        const zip_int64_t count = zip_fread(file.get(), into, isFull ? spill.size() : bytes.size() - filled);
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(file.get()));
        }
        if (count == 0) {
            break;
        }
        if (isFull) {
            bytes.append(spill.data(), static_cast<std::size_t>(count));
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

std::size_t Archive::SizeOf(const std::string& entry) const {
    const std::scoped_lock lock(_mutex);
    zip_stat_t stat;
    if (zip_stat(_zip.get(), entry.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        throw std::runtime_error(zip_strerror(_zip.get()));
    }
    return stat.size;
}

std::string Archive::ReadPart(const std::string& entry, std::size_t offset, std::size_t count) const {
    std::unique_lock lock(_mutex);
    zip_stat_t stat;
    constexpr zip_uint64_t kNeeded = ZIP_STAT_INDEX | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if (zip_stat(_zip.get(), entry.c_str(), 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) {
        throw std::runtime_error(zip_strerror(_zip.get()));
    }
    // The offset is limited first, so that the subtraction cannot wrap. In an entry of 100 bytes,
    // offset 90 and count 20 give 10 bytes, and offset 150 gives none.
    offset = std::min<std::size_t>(offset, stat.size);
    count = std::min<std::size_t>(count, stat.size - offset);
    if (count == 0) {
        return {};
    }
    // Only a stored entry can be read from the middle.
    if (stat.comp_method != ZIP_CM_STORE || stat.encryption_method != ZIP_EM_NONE) {
        // Read takes the same mutex, which is not recursive, so holding it here would deadlock.
        lock.unlock();
        return Read(entry).substr(offset, count);
    }
    // A window onto just these bytes, which works out no checksum of them: only a whole read could compare it.
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> part(
        zip_source_zip(_zip.get(), _zip.get(), stat.index, 0, offset, static_cast<zip_int64_t>(count)),
        &zip_source_free);
    if (!part) {
        throw std::runtime_error(zip_strerror(_zip.get()));
    }
    if (zip_source_open(part.get()) != 0) {
        throw std::runtime_error(zip_error_strerror(zip_source_error(part.get())));
    }
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const zip_int64_t read = zip_source_read(part.get(), bytes.data() + filled, count - filled);
        if (read < 0) {
            // Copied before the source is closed, since the text belongs to the source's error.
            const std::string error = zip_error_strerror(zip_source_error(part.get()));
            zip_source_close(part.get());
            throw std::runtime_error(error);
        }
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    zip_source_close(part.get());
    bytes.resize(filled);
    return bytes;
}

}  // namespace tarnwick
