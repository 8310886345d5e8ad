#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/library/storage/storages.h"
#include "core/serialization/serializer.h"

namespace tarnwick {

/// Runs a task that loads a text, and decodes that as JSON. `toError` makes the error of the exception being handled.
template <class T, class V, class ToError>
TaskEnumerator<T, V> DecodeJsonTask(ContentTask<std::string> load, ToError toError) {
    using Status = TaskEnumeratorStatus<T, V>;
    while (load.Advance()) {
        co_yield Status(load.Current());
    }
    Status outcome(load.Current());
    if (load.HasSucceeded()) {
        try {
            outcome = Status::CreateSuccess(Serializer::JsonDecode<T>(load.Data()));
        } catch (const std::exception&) {
            outcome = Status::CreateError(toError(std::current_exception()));
        }
    }
    co_yield outcome;
}

/// Routes each read and write to the storage that the caller names. A request that no storage can take, or whose
/// asset id would lead out of the storage, is logged and gives false, 0 or a failed task.
///
/// An asset loads as a `ByteArray`, a `std::string`, or a `shared_ptr` to a `Texture` or a `Bundle`.
class StorageController {
public:
    using StorageId = ConfiguredItemStorageId;

    StorageController();

    template <class T>
    ContentTask<T> LoadAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                             const AssetHash& hash = {}) const {
        return ForwardTask<T>(LoadAsset(TypeId::Of<T>(), storageId, item, assetId, hash));
    }
    ContentTask<> LoadAsset(TypeId type, StorageId storageId, ConfiguredItem item, const std::string& assetId,
                            const AssetHash& hash) const;

    template <class T>
    ContentTask<T> LoadJson(StorageId storageId, ConfiguredItem item, const std::string& assetId) const {
        return DecodeJsonTask<T, content::Error>(
            LoadAsset<std::string>(storageId, item, assetId), [](const Error& error) {
                return content::Error{MessageOf(error), content::ErrorCode::UnhandledException};
            });
    }

    bool DoesAssetExists(StorageId storageId, ConfiguredItem item, const std::string& assetId) const;
    std::int64_t FindAssetSize(StorageId storageId, ConfiguredItem item, const std::string& assetId) const;
    bool DoesTemporaryAssetExist(StorageId storageId, ConfiguredItem item, const std::string& assetId) const;
    std::int64_t FindTemporaryAssetSize(StorageId storageId, ConfiguredItem item, const std::string& assetId) const;
    bool IsAssetValid(StorageId storageId, ConfiguredItem item, const std::string& assetId, const std::string& hash);

    // Each of these takes two steps, so that a caller with many files to write leaves frames in between.
    ContentTask<> SaveAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId, std::string bytes);
    ContentTask<> SaveTemporaryAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                     std::string bytes);
    ContentTask<> CommitAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    ContentTask<> DeleteAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    ContentTask<std::string> DigestAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    ContentTask<std::string> DigestTemporaryAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    ContentTask<> DeleteTemporaryAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);

private:
    /// One side of a storage, or why there is none.
    template <class Side>
    struct Route {
        Side* storage = nullptr;
        content::Error error;
    };

    template <class Side>
    Route<Side> Find(std::string_view verb, StorageId storageId, const std::string& assetId) const;

    std::map<StorageId, std::unique_ptr<IStorage>> _storages;
};

}  // namespace tarnwick
