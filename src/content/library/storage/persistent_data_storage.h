#pragma once

#include "content/library/storage/storages.h"

namespace tarnwick {

/// The data folder, which is also the cache of downloads. Beside an asset's file lie "<file>.download", which waits
/// for its commit, and "<file>.digest", which spares hashing it again. Each task does its work in its first step.
class PersistentDataStorage : public ReadableFileSystemStorageBase, public IWritableStorage {
public:
    PersistentDataStorage();

    bool IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) override;
    ContentTask<std::string> DigestAsset(ConfiguredItem item, std::string assetId) override;
    ContentTask<std::string> DigestTemporaryAsset(ConfiguredItem item, std::string assetId) override;
    bool DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const override;
    ContentTask<> SaveAsset(ConfiguredItem item, std::string assetId, std::string bytes) override;
    ContentTask<> SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::string bytes) override;
    ContentTask<> CommitAsset(ConfiguredItem item, std::string assetId) override;
    ContentTask<> DeleteAsset(ConfiguredItem item, std::string assetId) override;
    ContentTask<> DeleteTemporaryAsset(ConfiguredItem item, std::string assetId) override;

private:
    std::string GetTemporaryPath(ConfiguredItem item, const std::string& assetId) const;
    std::string GetDigestPath(ConfiguredItem item, const std::string& assetId) const;
    bool HasDigest(ConfiguredItem item, const std::string& assetId, const std::string& hash);

    ContentStatus<> RefuseEmptyId() const;
    ContentStatus<> SaveAssetToFile(const std::filesystem::path& filePath, const std::string& bytes) const;
    /// Logs an exception of the operation and gives it as an error.
    ContentStatus<> Attempt(content::ErrorCode code, const std::function<void()>& operation) const;
};

}  // namespace tarnwick
