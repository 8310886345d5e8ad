/*
 * Keeps assets as files in the engine's data folder and checks them against expected digests. A
 * download is saved as a temporary file, can be hashed there, and becomes the asset when
 * CommitAsset moves it to its final path. A digest file beside the asset stands in for hashing
 * only while it is at least as new as the asset, so whatever replaces content must leave a newer
 * file time. Exceptions from reading, writing, moving and removing end in Attempt, which logs them
 * and gives an error status.
 */
#include "content/library/storage/persistent_data_storage.h"

#include <fstream>

#include "config/build/security_utility.h"
#include "content/library/storage/data_readers.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/bundle.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using content::ErrorCode;

// Binary mode leaves line ends alone, so a digest covers the exact bytes. A failed open throws,
// because reading on would look like an empty file.
std::ifstream OpenToRead(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("Cannot read " + path);
    }
    return stream;
}

std::string DigestOf(const std::string& path) {
    std::ifstream stream = OpenToRead(path);
    return SecurityUtility::Md5Digest(stream);
}

std::string FirstLineOf(const std::string& path) {
    std::string line;
    // getline drops the line break that is written after each digest, so the result can be
    // compared with a hash directly.
    std::getline(OpenToRead(path), line);
    return line;
}

}  // namespace

PersistentDataStorage::PersistentDataStorage()
    : ReadableFileSystemStorageBase(Engine::Options().dataFolder, {"ContentManager.PersistentDataStorage"}) {
    // A bundle here takes the place of the shipped one at the same relative path, so this reader
    // inspects it before giving it out.
    _readers.AddReader(FileSystemAssetBundleReader(/*forceUseLoadFromCacheOrDownload=*/false,
                                                   std::pair(Engine::Options().dataFolder, Bundle::StreamingFolder())));
}

bool PersistentDataStorage::IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) {
    if (!DoesAssetExist(item, assetId)) {
        _logger.Debug("Asset is invalid aAssetId=[{0}]. (File Missing)", assetId);
        return false;
    }
    // This stays false if HasDigest throws, so an asset that cannot be read counts as invalid. The
    // status is not needed, as Attempt has logged the error.
    bool isValid = false;
    Attempt(ErrorCode::Other, [&] { isValid = HasDigest(item, assetId, hash); });
    return isValid;
}

bool PersistentDataStorage::HasDigest(ConfiguredItem item, const std::string& assetId, const std::string& hash) {
    const std::string path = GetPath(item, assetId);
    const std::string digestPath = GetDigestPath(item, assetId);
    // An asset written at 10:00 with a digest from 10:01 is judged by that digest alone, and a
    // mismatch is final without hashing the file. If the asset is written again at 10:05, the
    // digest is out of date and the file is hashed. Equal times count as up to date.
    if (IsFile(digestPath) && fs::last_write_time(path) <= fs::last_write_time(digestPath)) {
        const bool matches = FirstLineOf(digestPath) == hash;
        if (!matches) {
            _logger.Debug("Invalid aAssetId=[{0}]. (Incorrect hash)", assetId);
        }
        return matches;
    }

    _logger.Debug(
        "aAssetId=[{0}] did not match any digested file or digested file is older. Creating and validating md5 hash "
        "file.",
        assetId);
    if (DigestOf(path) != hash) {
        _logger.Debug("Asset is invalid aAssetId=[{0}]. (Incorrect hash)", assetId);
        return false;
    }
    // The digest is stored only after the content matched. The answer does not depend on this
    // write, since the asset itself has just been hashed.
    SaveAssetToFile(digestPath, hash + '\n');
    _logger.Debug("Asset is valid aAssetId=[{0}]. (Hash file created)", assetId);
    return true;
}

ContentTask<std::string> PersistentDataStorage::DigestAsset(ConfiguredItem item, std::string assetId) {
    using Status = ContentStatus<std::string>;
    const std::string path = GetPath(item, assetId);
    if (!IsFile(path)) {
        _logger.Error("Failed to hash assetId=[{0}] filePath=[{1}] does not exist", assetId, path);
        co_yield Status::CreateError(
            {fmt::format("Failed to hash asset [{0}]; filePath=[{1}] does not exist", assetId, path)});
        co_return;
    }
    std::string digest;
    const auto outcome = Attempt(ErrorCode::Other, [&] {
        digest = DigestOf(path);
        // This writes directly instead of through SaveAssetToFile, whose own Attempt would swallow
        // the exception; here a failed write fails the whole task. The folder exists, since the
        // asset was found in it.
        Files::Write(GetDigestPath(item, assetId), digest + '\n');
        _logger.Debug("Hash file created for assetId=[{0}]", assetId);
    });
    co_yield outcome.IsSuccess() ? Status::CreateSuccess(digest) : Status(outcome);
}

ContentTask<std::string> PersistentDataStorage::DigestTemporaryAsset(ConfiguredItem item, std::string assetId) {
    using Status = ContentStatus<std::string>;
    const std::string path = GetTemporaryPath(item, assetId);
    // An empty id would still give a path ending in ".download", so it is tested for separately.
    if (assetId.empty() || !IsFile(path)) {
        co_yield Status::CreateError(
            {fmt::format("Failed to hash asset [{0}]; filePath=[{1}] does not exist", assetId, path)});
        co_return;
    }
    std::string digest;
    // No digest file is written, because that file describes the committed asset and this content
    // is not committed yet.
    const auto outcome = Attempt(ErrorCode::Other, [&] { digest = DigestOf(path); });
    co_yield outcome.IsSuccess() ? Status::CreateSuccess(digest) : Status(outcome);
}

bool PersistentDataStorage::DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const {
    return IsFile(GetTemporaryPath(item, assetId));
}

std::int64_t PersistentDataStorage::FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const {
    return DetermineFileSize(GetTemporaryPath(item, assetId), assetId);
}

// The id and bytes are taken by value because the work waits for the task's first step, when the
// caller's strings may be gone.
ContentTask<> PersistentDataStorage::SaveAsset(ConfiguredItem item, std::string assetId, std::string bytes) {
    co_yield assetId.empty() ? RefuseEmptyId() : SaveAssetToFile(GetPath(item, assetId), bytes);
}

ContentTask<> PersistentDataStorage::SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::string bytes) {
    co_yield assetId.empty() ? RefuseEmptyId() : SaveAssetToFile(GetTemporaryPath(item, assetId), bytes);
}

ContentTask<> PersistentDataStorage::CommitAsset(ConfiguredItem item, std::string assetId) {
    const auto commit = [&] {
        const std::string from = GetTemporaryPath(item, assetId);
        const std::string to = GetPath(item, assetId);
        _logger.Trace("Copying asset from [{0}] to [{1}]", from, to);
        // A renamed file keeps its time, and a digest of the old content must not look newer than it.
        fs::last_write_time(from, fs::file_time_type::clock::now());
        // The time is set before the move, so the new content never stands at its final path with
        // an old time. Saved at 10:00 and committed at 10:05 beside an old digest from 10:02, it
        // would otherwise be judged by that digest.
        Files::Move(from, to);
    };
    co_yield assetId.empty() ? RefuseEmptyId() : Attempt(ErrorCode::UnhandledException, commit);
}

ContentTask<> PersistentDataStorage::DeleteAsset(ConfiguredItem item, std::string assetId) {
    const auto removeFiles = [&] {
        // Files that are not there are skipped, so deleting an asset twice succeeds. A removal
        // that throws ends the loop and leaves the remaining files in place.
        for (const std::string& path :
             {GetPath(item, assetId), GetTemporaryPath(item, assetId), GetDigestPath(item, assetId)}) {
            if (IsFile(path)) {
                fs::remove(path);
            }
        }
    };
    co_yield Attempt(ErrorCode::Other, removeFiles);
}

ContentTask<> PersistentDataStorage::DeleteTemporaryAsset(ConfiguredItem item, std::string assetId) {
    const std::string path = GetTemporaryPath(item, assetId);
    // Removing a file that does not exist is no error, so the task then succeeds.
    co_yield assetId.empty() ? RefuseEmptyId() : Attempt(ErrorCode::Other, [&] { fs::remove(path); });
}

std::string PersistentDataStorage::GetTemporaryPath(ConfiguredItem item, const std::string& assetId) const {
    // The suffix goes after the whole path, which keeps the temporary file in the asset's own
    // folder.
    return GetPath(item, assetId) + ".download";
}

std::string PersistentDataStorage::GetDigestPath(ConfiguredItem item, const std::string& assetId) const {
    return GetPath(item, assetId) + ".digest";
}

ContentStatus<> PersistentDataStorage::RefuseEmptyId() const {
    _logger.Error("aAssetId is null");
    return ContentStatus<>::CreateError({"aAssetId is null or empty", ErrorCode::NullReferenceException});
}

ContentStatus<> PersistentDataStorage::SaveAssetToFile(const fs::path& filePath, const std::string& bytes) const {
    return Attempt(ErrorCode::Other, [&] {
        // An id may name sub-folders that do not exist yet; for existing ones this does nothing.
        fs::create_directories(filePath.parent_path());
        Files::Write(filePath, bytes);
    });
}

ContentStatus<> PersistentDataStorage::Attempt(ErrorCode code, const std::function<void()>& operation) const {
    try {
        operation();
        return ContentStatus<>::CreateSuccess();
    } catch (const std::exception& error) {
        _logger.Error("{}", error.what());
        // Full storage overrides the caller's code: CommitAsset passes UnhandledException, yet a
        // full disk gives StorageFull, so callers can tell it apart.
        return ContentStatus<>::CreateError(
            {error.what(), Files::IsStorageFull(error) ? ErrorCode::StorageFull : code});
    }
}

}  // namespace tarnwick
