#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "content/library/content_logger.h"
#include "content/library/content_task.h"
#include "content/library/storage/load_options.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

/// A place that holds the files of the configured items.
class IStorage {
public:
    virtual ~IStorage() = default;
};

/// The side of a storage that loads.
class IReadableStorage : public IStorage {
public:
    /// The task's data is a value of `type`.
    virtual ContentTask<> LoadAsset(TypeId type, ConfiguredItem item, const std::string& assetId,
                                    const LoadOptions& options) const = 0;
    virtual bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const = 0;
};

/// The side of a storage that keeps downloads: one is saved as a temporary asset, committed and then digested.
class IWritableStorage {
public:
    virtual ~IWritableStorage() = default;

    /// Whether the asset exists and has that digest.
    virtual bool IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) = 0;
    virtual ContentTask<std::string> DigestAsset(ConfiguredItem item, std::string assetId) = 0;
    /// The digest of the download that waits for its commit, so that it can be checked first. Nothing is stored.
    virtual ContentTask<std::string> DigestTemporaryAsset(ConfiguredItem item, std::string assetId) = 0;
    virtual bool DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual std::int64_t FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual ContentTask<> SaveAsset(ConfiguredItem item, std::string assetId, std::string bytes) = 0;
    virtual ContentTask<> SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::string bytes) = 0;
    virtual ContentTask<> CommitAsset(ConfiguredItem item, std::string assetId) = 0;
    virtual ContentTask<> DeleteAsset(ConfiguredItem item, std::string assetId) = 0;
    /// Only the download that waits for its commit; the committed file stays.
    virtual ContentTask<> DeleteTemporaryAsset(ConfiguredItem item, std::string assetId) = 0;
};

/// A storage's readers, by the type that each gives.
class ReaderTable {
public:
    template <class Reader>
    void AddReader(Reader reader) {
        _readers.emplace(
            TypeId::Of<typename Reader::Value>(),
            [reader](const std::string& path, const LoadOptions& options) { return reader.Load(path, options); });
    }

    bool Contains(TypeId type) const { return _readers.contains(type); }
    /// Fails if there is no reader of that type.
    ContentTask<> Load(TypeId type, const std::string& path, const LoadOptions& options) const;

private:
    std::map<TypeId, std::function<AnyTaskEnumerator(const std::string&, const LoadOptions&)>> _readers;
};

/// A folder in which an asset is the file "<item>/<asset id>".
class ReadableFileSystemStorageBase : public IReadableStorage {
public:
    ContentTask<> LoadAsset(TypeId type, ConfiguredItem item, const std::string& assetId,
                            const LoadOptions& options) const override;
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const override;

protected:
    ReadableFileSystemStorageBase(std::filesystem::path root, content::Logger logger);

    std::string GetPath(ConfiguredItem item, const std::string& assetId) const;
    static bool IsFile(const std::string& path);
    /// Logs an error and gives 0 if it is missing.
    std::int64_t DetermineFileSize(const std::string& path, const std::string& assetId) const;

    ReaderTable _readers;
    content::Logger _logger;

private:
    std::filesystem::path _root;
};

/// The files that ship with the game.
class StreamingAssetsStorage : public ReadableFileSystemStorageBase {
public:
    StreamingAssetsStorage();
};

/// The engine's resources, by the bare name of the asset id.
class ResourcesStorage : public IReadableStorage {
public:
    ResourcesStorage();

    ContentTask<> LoadAsset(TypeId type, ConfiguredItem item, const std::string& assetId,
                            const LoadOptions& options) const override;
    // These two are not supported, and throw.
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const override;

private:
    ReaderTable _readers;
};

}  // namespace tarnwick
