/*
 * Passes each asset request to the storage that its StorageId selects. Find is the common gate: it
 * looks the storage up, casts it to the readable or writable interface that the request needs, and
 * refuses ids that lead out of the folder. Methods that return a task turn a refusal into a failed
 * task, and those that return a plain value answer false or 0. Saving, committing, deleting and
 * digesting run through WithPause, while a load is returned as the storage gives it.
 */
#include "content/library/storage/storage_controller.h"

#include <algorithm>

#include "config/build_info.h"
#include "content/library/storage/asset_paths.h"
#include "content/library/storage/persistent_data_storage.h"

namespace tarnwick {
namespace {

using content::ErrorCode;

constexpr content::Logger kLogger{"ContentManager.StorageController"};

// Steps the task and reports it as active at least once, even if that step finished it. A task
// that does all its work in one step therefore takes two: the first does the work, the second
// gives the result, and the caller gets a turn in between.
template <class T>
ContentTask<T> WithPause(ContentTask<T> task) {
    do {
        task.Advance();
        co_yield ContentStatus<T>::CreateActive();
    } while (task.IsActive());
    co_yield task.Status();
}

}  // namespace

StorageController::StorageController() {
    // The map owns the storages and Find hands out bare pointers into it. The tasks of
    // PersistentDataStorage use their storage while they run, so they must not outlive this
    // controller.
    _storages[StorageId::persistent] = std::make_unique<PersistentDataStorage>();
    _storages[StorageId::streaming] = std::make_unique<StreamingAssetsStorage>();
    _storages[StorageId::resource] = std::make_unique<ResourcesStorage>();
}

// Gives either a storage or a null pointer with an error that is already logged, so callers need
// to test only the pointer. The verb serves the message alone.
template <class Side>
StorageController::Route<Side> StorageController::Find(std::string_view verb, StorageId storageId,
                                                       const std::string& assetId) const {
    const auto refuse = [&](const std::string& reason, ErrorCode code) {
        const std::string message = fmt::format("Unable to {} aAssetId=[{}] {}", verb, assetId, reason);
        // The message is passed as an argument, not as the format, since an asset id may contain
        // braces.
        kLogger.Error("{}", message);
        return Route<Side>{nullptr, {message, code}};
    };
    const std::string storageName = fmt::format("aStorageId=[{}]", EnumName(storageId));

    // This test has to come before the lookup below, because at() throws for a missing key.
    if (!_storages.contains(storageId)) {
        return refuse("no implementation for " + storageName, ErrorCode::StorageImplementationNotFound);
    }
    // What a storage can do is told by the interfaces it implements: PersistentDataStorage has
    // both, so either cast succeeds. A storage without the requested one gives null and is refused
    // below.
    auto* side = dynamic_cast<Side*>(_storages.at(storageId).get());
    if (side == nullptr) {
        return std::same_as<Side, IReadableStorage>
                   ? refuse(storageName + " is not readable", ErrorCode::StorageNotReadable)
                   : refuse(storageName + " is not writable", ErrorCode::StorageNotWritable);
    }
    // Asset ids may come from a remote manifest, and become paths that are written and deleted.
    if (!StaysInsideFolder(assetId)) {
        return refuse("is not a path inside " + storageName, ErrorCode::Other);
    }
    // An empty id gets this far, as it has neither a root nor a ".." segment.
    // PersistentDataStorage refuses it itself when saving or committing.
    return {side, {}};
}

ContentTask<> StorageController::LoadAsset(TypeId type, StorageId storageId, ConfiguredItem item,
                                           const std::string& assetId, const AssetHash& hash) const {
    const auto [storage, error] = Find<IReadableStorage>("load", storageId, assetId);
    if (storage == nullptr) {
        return FailedTask(error);
    }
    kLogger.Debug("Checking for storageId=[{0}] configuredItem=[{1}] assetId=[{2}]", EnumName(storageId),
                  EnumName(item), assetId);
    // The hash comes from the caller, but both compression types are looked up by item. The bundle
    // reader picks its route by the second of them.
    return storage->LoadAsset(type, item, assetId,
                              {hash, BuildInfo::ConfiguredItemBuildPackageCompressionType(item),
                               BuildInfo::ConfiguredItemBuildAssetBundleCompressionType(item)});
}

bool StorageController::DoesAssetExists(StorageId storageId, ConfiguredItem item, const std::string& assetId) const {
    // A refused request answers false just like a missing asset; only the log tells them apart.
    const auto* storage = Find<IReadableStorage>("check", storageId, assetId).storage;
    return storage && storage->DoesAssetExist(item, assetId);
}

std::int64_t StorageController::FindAssetSize(StorageId storageId, ConfiguredItem item,
                                              const std::string& assetId) const {
    const auto* storage = Find<IReadableStorage>("determine size for", storageId, assetId).storage;
    // A refused request gives 0, so a size of 0 does not prove that the asset was found.
    return storage ? storage->FindAssetSize(item, assetId) : 0;
}

bool StorageController::DoesTemporaryAssetExist(StorageId storageId, ConfiguredItem item,
                                                const std::string& assetId) const {
    // Temporary files belong to the writable interface, so asking a storage without it logs an
    // error and answers false.
    const auto* storage = Find<IWritableStorage>("check", storageId, assetId).storage;
    return storage && storage->DoesTemporaryAssetExist(item, assetId);
}

std::int64_t StorageController::FindTemporaryAssetSize(StorageId storageId, ConfiguredItem item,
                                                       const std::string& assetId) const {
    const auto* storage = Find<IWritableStorage>("determine size for", storageId, assetId).storage;
    return storage ? storage->FindTemporaryAssetSize(item, assetId) : 0;
}

bool StorageController::IsAssetValid(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                     const std::string& hash) {
    // The storage is not const here because validating can write: PersistentDataStorage stores a
    // digest file after a match.
    auto* storage = Find<IWritableStorage>("validate", storageId, assetId).storage;
    return storage && storage->IsAssetValid(item, assetId, hash);
}

ContentTask<> StorageController::SaveAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                           std::string bytes) {
    const auto [storage, error] = Find<IWritableStorage>("save", storageId, assetId);
    // The storage's task takes the id by value, so the caller's string need not live until the
    // task is stepped.
    return storage ? WithPause(storage->SaveAsset(item, assetId, std::move(bytes))) : FailedTask(error);
}

ContentTask<> StorageController::SaveTemporaryAsset(StorageId storageId, ConfiguredItem item,
                                                    const std::string& assetId, std::string bytes) {
    const auto [storage, error] = Find<IWritableStorage>("save", storageId, assetId);
    return storage ? WithPause(storage->SaveTemporaryAsset(item, assetId, std::move(bytes))) : FailedTask(error);
}

// SaveTemporaryAsset must have finished for the same item and id. PersistentDataStorage moves that
// file to the asset's path, and without it the task ends in an error.
ContentTask<> StorageController::CommitAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    const auto [storage, error] = Find<IWritableStorage>("commit", storageId, assetId);
    return storage ? WithPause(storage->CommitAsset(item, assetId)) : FailedTask(error);
}

ContentTask<> StorageController::DeleteAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    const auto [storage, error] = Find<IWritableStorage>("delete", storageId, assetId);
    // In PersistentDataStorage this removes the temporary and digest files along with the asset,
    // whereas DeleteTemporaryAsset leaves the asset and its digest alone.
    return storage ? WithPause(storage->DeleteAsset(item, assetId)) : FailedTask(error);
}

ContentTask<std::string> StorageController::DigestAsset(StorageId storageId, ConfiguredItem item,
                                                        const std::string& assetId) {
    const auto [storage, error] = Find<IWritableStorage>("digest", storageId, assetId);
    // The type is spelled out because both branches must give the same kind of task, here one of a
    // string.
    return storage ? WithPause(storage->DigestAsset(item, assetId)) : FailedTask<std::string>(error);
}

ContentTask<std::string> StorageController::DigestTemporaryAsset(StorageId storageId, ConfiguredItem item,
                                                                 const std::string& assetId) {
    const auto [storage, error] = Find<IWritableStorage>("digest", storageId, assetId);
    // Callers can compare this digest with the expected hash before CommitAsset replaces the
    // current asset.
    return storage ? WithPause(storage->DigestTemporaryAsset(item, assetId)) : FailedTask<std::string>(error);
}

ContentTask<> StorageController::DeleteTemporaryAsset(StorageId storageId, ConfiguredItem item,
                                                      const std::string& assetId) {
    const auto [storage, error] = Find<IWritableStorage>("delete", storageId, assetId);
    return storage ? WithPause(storage->DeleteTemporaryAsset(item, assetId)) : FailedTask(error);
}

}  // namespace tarnwick
