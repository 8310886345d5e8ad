/*
 * Keeps the content on the device in step with what its services publish, through coroutines that
 * the caller drives with `Advance`. For each service it holds a local manifest (what the device
 * has), a baked one (what shipped) and a remote one (what is published). `Init` fills all three,
 * mends the local one against the stored files and the other two, and must succeed before an
 * update may run. An update compares hashes, downloads what differs, checks and commits each file,
 * and records it in the local manifest, which is saved at the end.
 */
#include "content/update/update_controller.h"

#include <algorithm>

#include "config/build_info.h"
#include "content/library/storage/storage_controller.h"
#include "content/update/asset_downloads.h"
#include "core/extensions/string_extensions.h"
#include "core/serialization/serializer.h"
#include "engine/platform/download.h"
#include "engine/scene/bundle_cache.h"

namespace tarnwick {
namespace {

using Status = TaskEnumeratorStatus<>;
using content::ErrorCode;

constexpr content::Logger kLogger{"ContentManager.UpdateController"};

content::Error NotInitialized() {
    return {UpdateController::kNotInitializedError, ErrorCode::Other};
}

content::Error NoServiceFor(ConfiguredItem item) {
    return {"No content service serves configuredItem=[" + EnumName(item) + "]", ErrorCode::Other};
}

// The callers go on after a failed deletion and leave the asset's manifest entry as it was, so
// that the entry still describes the file that remains.
void LogDeletionFailure(const ContentTask<>& deletion) {
    kLogger.Error("{}", deletion.Error().ToString());
}

}  // namespace

UpdateController::UpdateController(std::shared_ptr<StorageController> storageController,
                                   ConfiguredItemStorageId storageRepository)
    : _storageController(std::move(storageController)), _storageRepository(storageRepository) {}

// Gives the first service that serves the item, or null. The pointer leads into
// `_contentServiceInfoList`, which `Init` replaces, so it must not be kept across a yield.
const ContentServiceInfo* UpdateController::FindContentServiceInfo(ConfiguredItem item) const {
    const auto found = std::ranges::find(_contentServiceInfoList, item, &ContentServiceInfo::Item);
    return found == _contentServiceInfoList.end() ? nullptr : &*found;
}

// The manifest is encoded at the moment of the call, so a change made afterwards needs another
// save.
TaskEnumerator<> UpdateController::SaveLocalManifest(const ContentServiceInfo& service) {
    return _storageController->SaveAsset(_storageRepository, service.Item, service.ManifestFileName(),
                                         Serializer::JsonEncode(FindLocalManifest(service)));
}

// Handles the services one after another. The first step that fails ends the whole run with its
// status, and the services behind it are not processed.
TaskEnumerator<> UpdateController::Init(std::vector<ContentServiceInfo> services,
                                        std::vector<std::string> requirements) {
    kLogger.Trace("Init - IN");
    _contentServiceInfoList = std::move(services);
    _requirementList = std::move(requirements);
    Status status = Status::CreateActive();

    // Loops over a copy because the body suspends many times, and another `Init` in the meantime
    // would replace the member list under the loop.
    for (const ContentServiceInfo& service : std::vector(_contentServiceInfoList)) {
        const std::string id = service.Id();
        const std::string name = service.ManifestFileName();
        kLogger.Debug("Initializing contentServiceInfo=[{0}]", id);

        kLogger.Debug("Checking for local manifest [{0}] for contentServiceInfo=[{1}]", name, id);
        auto local = _storageController->LoadJson<ManifestData>(_storageRepository, service.Item, name);
        while (local.Advance()) {
            co_yield Status::CreateActive();
        }
        // A local manifest that cannot be loaded, for whatever reason, counts as an empty one. The
        // same goes for the baked one below, so the later steps find an entry for both.
        if (local.HasSucceeded()) {
            kLogger.Debug("Found local manifest [{0}] for contentServiceInfo=[{1}]", name, id);
            _localManifestDict.insert_or_assign(service, local.Data());
        } else {
            kLogger.Warn("No local manifest [{0}] found for contentServiceInfo=[{1}]", name, id);
            _localManifestDict.insert_or_assign(service, ManifestData());
        }

        kLogger.Debug("Checking for baked manifest [{0}] for contentServiceInfo=[{1}]", name, id);
        auto baked = _storageController->LoadJson<ManifestData>(ConfiguredItemStorageId::streaming, service.Item, name);
        while (baked.Advance()) {
            co_yield Status::CreateActive();
        }
        if (baked.HasSucceeded()) {
            kLogger.Debug("Found baked manifest [{0}] for contentServiceInfo=[{1}]", name, id);
            _bakedManifestDict.insert_or_assign(service, baked.Data());
        } else {
            kLogger.Warn("No baked manifest [{0}] found for contentServiceInfo=[{1}]", name, id);
            _bakedManifestDict.insert_or_assign(service, ManifestData());
        }

        // Order matters: the first step gives up local files that the shipped ones make needless,
        // and the second then checks what is left. Each is driven to its end before the next is
        // advanced.
        std::vector<TaskEnumerator<>> steps;
        steps.push_back(RevertAssetsLocalToBaked(service));
        steps.push_back(ValidateAssets(service));
        for (TaskEnumerator<>& step : steps) {
            while (step.Advance()) {
                co_yield Status::CreateActive();
            }
            if (!step.HasSucceeded()) {
                status = step.Status();
                break;
            }
        }
        // The `break` above leaves only the loop over the steps, so the failure has to be tested
        // again to leave the loop over the services.
        if (!status.IsActive()) {
            break;
        }

        // The local repairs are complete and saved by now. A remote manifest that cannot be
        // fetched or decoded still makes `Init` fail.
        auto remote = DownloadRemoteManifest(service);
        while (remote.Advance()) {
            co_yield Status::CreateActive();
        }
        if (!remote.HasSucceeded()) {
            status = Status::CreateError(remote.Current().Error());
            break;
        }

        // These steps compare with the remote manifest, so they can run only after its download.
        // Assets published just as they shipped are settled first, then entries that are no longer
        // published go, and last, if the build asks for it, outdated assets that did not ship.
        steps.clear();
        steps.push_back(RevertAssetsRemoteToBaked(service));
        steps.push_back(DeleteUnusedAssets(service));
        if (BuildInfo::AppContentManagerShouldDeleteOutdatedOptionalAssets()) {
            steps.push_back(DeleteOutdatedOptionalAssets(service));
        }
        for (TaskEnumerator<>& step : steps) {
            while (step.Advance()) {
                co_yield Status::CreateActive();
            }
            if (!step.HasSucceeded()) {
                status = step.Status();
                break;
            }
        }
        if (!status.IsActive()) {
            break;
        }
    }

    // No step set a result, so all services went through; only then are updates let in.
    if (status.IsActive()) {
        status = Status::CreateSuccess();
        _initialized = true;
    }
    kLogger.Trace("Init - OUT");
    co_yield status;
}

// Gives up local files where the shipped copy is from a later build or is identical. The service
// is taken by value, here and in the other steps, because a coroutine may outlive the argument its
// caller passed.
TaskEnumerator<> UpdateController::RevertAssetsLocalToBaked(ContentServiceInfo service) {
    const std::string id = service.Id();
    kLogger.Trace("RevertLocalAssetsToBaked for contentServiceInfo=[{0}] - IN", id);
    Status status = Status::CreateActive();
    if (!HasBakedManifest(service) || !HasLocalManifest(service)) {
        kLogger.Debug("HasBakedManifest=[{0}] HasLocalManifest=[{1}]", HasBakedManifest(service),
                      HasLocalManifest(service));
    } else {
        kLogger.Debug("Comparing local assets to baked for contentServiceInfo=[{0}]", id);
        const ManifestData& bakedManifest = FindBakedManifest(service);
        bool changed = false;
        // `local` refers into the manifest across the yields below, so no entry may be added or
        // removed while this loop runs; it only edits entries in place.
        for (auto& [key, local] : FindLocalManifest(service).Content) {
            const AssetData* baked = bakedManifest.Content.Find(key);
            if (baked == nullptr) {
                continue;
            }
            // A local build 4 against a baked build 7 is deleted. A later or equal local build is
            // deleted only if its file exists and has the baked hash; otherwise the entry is left
            // alone.
            if (local.BuildId < baked->BuildId) {
                kLogger.Debug(
                    "Baked BuildId [{0}] greater than Local BuildId [{1}] for asset [{2}]. Reverting to baked version "
                    "to preserve space.",
                    baked->BuildId, local.BuildId, local.Name);
            } else if (_storageController->DoesAssetExists(_storageRepository, service.Item, local.Name) &&
                       baked->Hash == local.Hash) {
                kLogger.Debug(
                    "Baked and local Hash [{0}] are the same for asset [{1}]. Reverting to baked version to to "
                    "preserve space.",
                    baked->Hash, local.Name);
            } else {
                continue;
            }
            kLogger.Debug("Deleting local asset [{0}].", local.Name);
            auto deletion = _storageController->DeleteAsset(_storageRepository, service.Item, local.Name);
            while (deletion.Advance()) {
                co_yield status;
            }
            if (deletion.HasError()) {
                LogDeletionFailure(deletion);
            } else {
                // The hash is not taken over. If it differs from the baked one, `ValidateAssets`,
                // which runs next, finds no file and no matching hash, and lists the entry to be
                // replaced by the whole baked one.
                local.VersionId = baked->VersionId;
                local.BuildId = baked->BuildId;
            }
            // Set even if the deletion failed, so any attempt leads to a save and a cleared bundle
            // cache.
            changed = true;
        }
        if (!changed) {
            kLogger.Debug("All local assets are up to date for contentServiceInfo=[{0}]", id);
        } else {
            kLogger.Debug("Saving local Manifest [{0}] for contentServiceInfo=[{1}]", service.ManifestFileName(), id);
            auto save = SaveLocalManifest(service);
            while (save.Advance()) {
                co_yield status;
            }
            // The save's result becomes the result of the step; failed deletions were only logged.
            // The cache is cleared whether or not the save succeeded.
            status = save.Status();
            BundleCache::Clear();
        }
    }
    kLogger.Trace("RevertLocalAssetsToBaked for contentServiceInfo=[{0}] - OUT", id);
    // Still active means that nothing needed doing or a manifest was missing, and both count as
    // success. The steps below end in the same way.
    co_yield status.IsActive() ? Status::CreateSuccess() : status;
}

// Checks each local entry against its stored file. Invalid keys are collected first and handled
// after the loop, because `DeleteAndForget` changes the very map that is being walked.
TaskEnumerator<> UpdateController::ValidateAssets(ContentServiceInfo service) {
    const std::string id = service.Id();
    kLogger.Trace("ValidateAssets for contentServiceInfo=[{0}] - IN", id);
    Status status = Status::CreateActive();
    if (!HasBakedManifest(service) || !HasLocalManifest(service)) {
        kLogger.Debug("HasBakedManifest=[{0}] HasLocalManifest=[{1}]", HasBakedManifest(service),
                      HasLocalManifest(service));
    } else {
        kLogger.Debug("Verifying downloaded files for contentServiceInfo=[{0}]", id);
        // The loop below checks all the files without a yield, so the caller gets a turn before it
        // starts.
        co_yield status;
        const ManifestData& bakedManifest = FindBakedManifest(service);
        std::vector<std::string> invalid;
        for (const auto& [key, local] : FindLocalManifest(service).Content) {
            if (!_storageController->DoesAssetExists(_storageRepository, service.Item, local.Name)) {
                const AssetData* baked = bakedManifest.Content.Find(local.Name);
                // An entry without a file is in order if the shipped copy has the same hash, since
                // that copy then provides the asset. With another hash, or no shipped copy,
                // nothing on the device matches the entry.
                if (baked != nullptr && baked->Hash == local.Hash) {
                    continue;
                }
                if (baked != nullptr) {
                    kLogger.Debug(
                        "Invalidating [{0}]. (Does not exist in storage and the local version has incorrect "
                        "Hash)",
                        local.Name);
                } else {
                    kLogger.Debug("Invalidating [{0}]. (File Missing)", local.Name);
                }
                invalid.push_back(key);
            } else if (!_storageController->IsAssetValid(_storageRepository, service.Item, local.Name, local.Hash)) {
                invalid.push_back(key);
            }
        }
        if (invalid.empty()) {
            kLogger.Debug("All local files are valid for contentServiceInfo [{0}]", id);
            status = Status::CreateSuccess();
        } else {
            kLogger.Debug("Count=[{0}] local files are invalid for contentServiceInfo [{1}]", invalid.size(), id);
            // With `revert` set, an asset that shipped falls back to its baked entry, and one that
            // did not loses its entry, so the next update that names it will download it.
            auto deletion = DeleteAndForget(service, std::move(invalid), /*revert=*/true);
            while (deletion.Advance()) {
                co_yield status;
            }
            kLogger.Debug("Saving local manifest=[{0}] for contentServiceInfo [{1}]", service.ManifestFileName(), id);
            auto save = SaveLocalManifest(service);
            while (save.Advance()) {
                co_yield status;
            }
            status = save.Status();
        }
    }
    kLogger.Trace("ValidateAssets for contentServiceInfo=[{0}] - OUT", id);
    co_yield status.IsActive() ? Status::CreateSuccess() : status;
}

// Deletes the file of each key, then either restores the baked entry or removes the local one. It
// changes the manifest in memory only, so callers must save it afterwards. It ends in success even
// if some deletions failed.
TaskEnumerator<> UpdateController::DeleteAndForget(ContentServiceInfo service, std::vector<std::string> keys,
                                                   bool revert) {
    for (const std::string& key : keys) {
        kLogger.Debug("Deleting local asset [{0}].", key);
        auto deletion = _storageController->DeleteAsset(_storageRepository, service.Item, key);
        while (deletion.Advance()) {
            co_yield Status::CreateActive();
        }
        // The entry stays because its file may still be there; the other keys are still handled.
        if (deletion.HasError()) {
            LogDeletionFailure(deletion);
            continue;
        }
        // Looked up after the deletion has ended, rather than held across its yields.
        ManifestData& local = FindLocalManifest(service);
        const AssetData* baked = revert ? FindBakedManifest(service).Content.Find(key) : nullptr;
        if (baked != nullptr) {
            kLogger.Debug("Reverting assetId=[{0}] to baked manifest", key);
            local.Content.insert_or_assign(key, *baked);
        } else {
            kLogger.Debug("Removing assetId=[{0}] from local manifest", key);
            local.Content.erase(key);
        }
    }
    co_yield Status::CreateSuccess();
}

// Fetches, decodes and filters the published manifest. Failures are gathered as text in `error`,
// so that success and failure meet in one final yield; a `co_yield` is not allowed inside a
// `catch` handler.
TaskEnumerator<ManifestData> UpdateController::DownloadRemoteManifest(ContentServiceInfo service) {
    using ManifestStatus = TaskEnumeratorStatus<ManifestData>;
    kLogger.Trace("DownloadRemoteManifest - IN");
    const std::string url = service.ManifestUrl();
    kLogger.Debug("Downloading remote manifest from [{0}]", url);
    std::string error;
    std::shared_ptr<ManifestData> manifest;
    {
        // The enclosing block ends the request before the final yield, where the coroutine may
        // stay suspended for long.
        const Download request(url);
        while (!request.IsDone()) {
            co_yield ManifestStatus::CreateActive();
        }
        if (!request.Error().empty()) {
            error = fmt::format("Failed to download [{0}]; {1}", url, request.Error());
        } else {
            try {
                manifest = Serializer::JsonDecode<std::shared_ptr<ManifestData>>(request.Bytes());
                // A body can decode without an exception and still give a null pointer, which
                // would be dereferenced below.
                if (!manifest) {
                    error = "Error deserializing the remote manifest; it holds no manifest";
                }
            } catch (const std::exception& failure) {
                error = std::string("Error deserializing the remote manifest; ") + failure.what();
            }
        }
    }
    ManifestStatus status = ManifestStatus::CreateActive();
    if (error.empty()) {
        // Filtered before it is stored, so an asset this device does not support counts as
        // unpublished everywhere else: `DeleteUnusedAssets` drops its local entry, and
        // `UpdateAssetList` does not find it. If the download fails, a manifest stored earlier
        // stays in place.
        StripUnsupportedAssetsFromManifest(*manifest, _requirementList);
        _remoteManifestDict.insert_or_assign(service, *manifest);
        status = ManifestStatus::CreateSuccess(*manifest);
    } else {
        kLogger.Error("{}", error);
        status = ManifestStatus(Status::CreateError(error));
    }
    kLogger.Trace("DownloadRemoteManifest - OUT");
    co_yield status;
}

// Removes the assets that need a capability missing from `requirements`. Needs are separated by
// semicolons and must all be met: with only `a` available, an asset that needs `a;b` goes, while
// one that needs `a` or nothing stays.
void UpdateController::StripUnsupportedAssetsFromManifest(ManifestData& manifest,
                                                          const std::vector<std::string>& requirements) {
    kLogger.Trace("StripUnsupportedAssetsFromManifest - IN");
    std::vector<std::string> stripped;
    for (const auto& [key, asset] : manifest.Content) {
        if (asset.DeviceRequirements.empty()) {
            continue;
        }
        for (const std::string& capability : StringExtensions::Split(asset.DeviceRequirements, ";")) {
            if (std::ranges::find(requirements, capability) == requirements.end()) {
                kLogger.Debug("Stripping asset [{0}], requires device capability [{1}]", key, capability);
                stripped.push_back(key);
                // One missing capability is enough, and stopping here also keeps the key from
                // being listed twice.
                break;
            }
        }
    }
    // Erased in a second pass, because erasing during the walk would disturb the iteration.
    for (const std::string& key : stripped) {
        manifest.Content.erase(key);
    }
    kLogger.Trace("StripUnsupportedAssetsFromManifest - OUT");
}

// Where the service publishes exactly what shipped, deletes any downloaded copy and records the
// published entry as local. `UpdateAssetList` then sees equal hashes and does not download the
// asset.
TaskEnumerator<> UpdateController::RevertAssetsRemoteToBaked(ContentServiceInfo service) {
    kLogger.Trace("RevertAssetsRemoteToBaked - IN");
    Status status = Status::CreateActive();
    if (!HasRemoteManifest(service)) {
        kLogger.Debug("No remote manifest, skipping!");
    } else if (!HasBakedManifest(service)) {
        kLogger.Debug("No baked manifest");
    } else {
        const ManifestData& bakedManifest = FindBakedManifest(service);
        // Indexing creates an empty local manifest if there is none yet, so this step does not ask
        // for one first.
        ManifestData& local = _localManifestDict[service];
        for (const auto& [key, remote] : FindRemoteManifest(service).Content) {
            const AssetData* baked = bakedManifest.Content.Find(key);
            // An asset that did not ship, or has changed since, is left for an update to fetch.
            if (baked == nullptr || baked->Hash != remote.Hash) {
                continue;
            }
            if (_storageController->DoesAssetExists(_storageRepository, service.Item, remote.Name)) {
                kLogger.Debug("Reverting [{0}] to the built in version.", remote.Name);
                auto deletion = _storageController->DeleteAsset(_storageRepository, service.Item, remote.Name);
                while (deletion.Advance()) {
                    co_yield status;
                }
            }
            local.Content.insert_or_assign(key, remote);
        }
        kLogger.Debug("Saving local Manifest [{0}] for ConfiguredItem [{1}]", service.ManifestFileName(),
                      EnumName(service.Item));
        // Saved on every run, even if no entry changed.
        auto save = SaveLocalManifest(service);
        while (save.Advance()) {
            co_yield status;
        }
        status = save.Status();
    }
    kLogger.Trace("RevertAssetsRemoteToBaked - OUT");
    co_yield status.IsActive() ? Status::CreateSuccess() : status;
}

// Removes local assets that the service no longer publishes, including those whose needs the
// device does not meet, since they were filtered out of the remote manifest.
TaskEnumerator<> UpdateController::DeleteUnusedAssets(ContentServiceInfo service) {
    const std::string id = service.Id();
    kLogger.Trace("DeleteUnusedAssets for contentServiceInfo=[{0}] - IN", id);
    Status status = Status::CreateActive();
    if (!HasRemoteManifest(service) || !HasLocalManifest(service)) {
        kLogger.Debug("HasRemoteManifest=[{0}] HasLocalManifest=[{1}]", HasRemoteManifest(service),
                      HasLocalManifest(service));
    } else {
        kLogger.Debug("Comparing local assets to remote for contentServiceInfo=[{0}]", id);
        const ManifestData& remote = FindRemoteManifest(service);
        std::vector<std::string> unused;
        for (const auto& [key, local] : FindLocalManifest(service).Content) {
            if (!remote.Content.contains(key)) {
                unused.push_back(key);
            }
        }
        // With nothing unused there is no save. Otherwise entries are removed and not reverted, so
        // a baked entry does not bring an unpublished asset back.
        if (!unused.empty()) {
            auto deletion = DeleteAndForget(service, std::move(unused), /*revert=*/false);
            while (deletion.Advance()) {
                co_yield status;
            }
            kLogger.Debug("Saving local Manifest [{0}] for contentServiceInfo=[{1}]", service.ManifestFileName(), id);
            auto save = SaveLocalManifest(service);
            while (save.Advance()) {
                co_yield status;
            }
            status = save.Status();
        }
    }
    kLogger.Trace("DeleteUnusedDownloadedAssets for contentServiceInfo=[{0}] - OUT", id);
    co_yield status.IsActive() ? Status::CreateSuccess() : status;
}

// Frees the space of downloaded assets that a newer version has replaced. Optional here means that
// the asset is not in the baked manifest; its `Required` flag is not looked at.
TaskEnumerator<> UpdateController::DeleteOutdatedOptionalAssets(ContentServiceInfo service) {
    const std::string id = service.Id();
    kLogger.Trace("DeleteOutdatedOptionalAssets for contentServiceInfo=[{0}] - IN", id);
    Status status = Status::CreateActive();
    if (!HasRemoteManifest(service) || !HasLocalManifest(service)) {
        kLogger.Debug("HasRemoteManifest=[{0}] HasLocalManifest=[{1}]", HasRemoteManifest(service),
                      HasLocalManifest(service));
    } else {
        kLogger.Debug("Comparing local assets to remote for contentServiceInfo=[{0}]", id);
        const ManifestData noneShipped;
        // Without a baked manifest no asset counts as shipped, so each local one can be outdated.
        const ManifestData& baked = HasBakedManifest(service) ? FindBakedManifest(service) : noneShipped;
        const ManifestData& remote = FindRemoteManifest(service);
        std::vector<std::string> outdated;
        for (const auto& [key, local] : FindLocalManifest(service).Content) {
            const AssetData* published = remote.Content.Find(key);
            // An asset that is not published at all is passed over here; `DeleteUnusedAssets`,
            // which runs earlier in `Init`, deals with those.
            if (!baked.Content.contains(key) && published != nullptr && published->Hash != local.Hash) {
                outdated.push_back(key);
            }
        }
        if (outdated.empty()) {
            kLogger.Debug("All optional files are valid for contentServiceInfo [{0}]", id);
            status = Status::CreateSuccess();
        } else {
            kLogger.Debug("Count=[{0}] optional files are invalid for contentServiceInfo [{1}]", outdated.size(), id);
            // Once its entry is gone, the asset counts as not held, and an update that names it
            // downloads the new version.
            auto deletion = DeleteAndForget(service, std::move(outdated), /*revert=*/false);
            while (deletion.Advance()) {
                co_yield status;
            }
            kLogger.Debug("Saving local manifest=[{0}] for contentServiceInfo [{1}]", service.ManifestFileName(), id);
            auto save = SaveLocalManifest(service);
            while (save.Advance()) {
                co_yield status;
            }
            status = save.Status();
        }
    }
    kLogger.Trace("DeleteOutdatedOptionalAssets for contentServiceInfo=[{0}] - OUT", id);
    co_yield status.IsActive() ? Status::CreateSuccess() : status;
}

TaskEnumerator<> UpdateController::UpdateAsset(ConfiguredItem item, const std::string& assetId) {
    return UpdateAssetList(item, {assetId});
}

// Brings the named assets up to the published version. Ids that the remote manifest lacks are
// logged and skipped, so a list made up of such ids ends in success. Downloading takes the first
// half of the progress, and checking and committing the second.
TaskEnumerator<> UpdateController::UpdateAssetList(ConfiguredItem item, std::vector<std::string> assetIds) {
    if (!_initialized) {
        co_yield Status::CreateError(NotInitialized());
        co_return;
    }
    const ContentServiceInfo* served = FindContentServiceInfo(item);
    if (served == nullptr) {
        kLogger.Error("{}", NoServiceFor(item).Message);
        co_yield Status::CreateError(NoServiceFor(item));
        co_return;
    }
    // Copied because `served` points into the service list, which `Init` may replace while this
    // coroutine is suspended.
    const ContentServiceInfo service = *served;
    Status status = Status::CreateActive();
    kLogger.Trace("UpdateAssetList - IN");
    std::shared_ptr<AggregateAssetDownloadTask> aggregate;
    float progress = 0;
    // `UpdateAssetTask` looks for the downloads in the current status only, so each status yielded
    // while they exist has to carry them.
    const auto withAggregate = [&](Status yielded) {
        if (aggregate) {
            yielded.SetProperty(kAggregateAssetDownloadTaskKey, aggregate);
        }
        return yielded;
    };
    // What it yields while it works: it ends only with its last status.
    const auto working = [&] { return withAggregate(Status::CreateActive()).SetProgress(progress); };

    if (!HasRemoteManifest(service)) {
        status = Status::CreateError(std::string("No remote manifest."));
    } else {
        // A copy, so that the references taken from it below hold across the yields even if the
        // stored manifest is replaced.
        const ManifestData remote = FindRemoteManifest(service);
        AggregateAssetDownloadTaskFactory factory(BuildInfo::AppContentManagerDownloadConcurrentCount(),
                                                  BuildInfo::AppContentManagerDownloadRetryCount());
        const bool useDownloadedFileSize = BuildInfo::AppContentManagerDownloadUseDownloadedFileSize();
        for (const std::string& id : assetIds) {
            const AssetData* published = remote.Content.Find(id);
            // The local entry decides, not the file: `Init` has already matched the entries with
            // the stored and shipped files. No entry, or another hash, means a download.
            const AssetData* local = FindLocalManifest(service).Content.Find(id);
            if (published == nullptr) {
                kLogger.Error("Could not find asset in remote manifest [{0}]", id);
            } else if (local != nullptr && local->Hash == published->Hash) {
                kLogger.Debug("Skipping asset [{0}] already up to date", id);
            } else {
                kLogger.Debug("Queing assetId=[{0}] for download.", id);
                factory.AddAssetDownloadTaskFactory(
                    {_storageController, _storageRepository, service, id, published->Size, useDownloadedFileSize});
            }
        }

        if (factory.AssetDownloadTaskFactoryList().empty()) {
            kLogger.Debug("No assets to download");
            status = Status::CreateSuccess();
        } else {
            kLogger.Debug("count=[{0}] files to download.", factory.AssetDownloadTaskFactoryList().size());
            // The downloads start inside this call; the loop then steps them and passes their
            // progress on at half weight, so 0.6 is shown as 0.3.
            aggregate = factory.Create();
            while (aggregate->Advance()) {
                progress = aggregate->Progress() * 0.5F;
                co_yield working();
            }
            progress = 0.5F;
            // An error does not end the work: assets that did finish are still committed and
            // recorded below, while `status` keeps the error.
            if (aggregate->HasError()) {
                kLogger.Error("{}", aggregate->Error().ToString());
                status = Status::CreateError(aggregate->Error());
            }
            // A cancelled update commits nothing. Finished ".download" files are not removed here,
            // so a later update can reuse them if the file size option is on.
            if (aggregate->HasBeenCanceled()) {
                kLogger.Debug("AggregateAssetDownloadTask has been canceled");
                status = Status::CreateCanceled();
            } else {
                kLogger.Debug("All assets done downloading");
                const auto& completed = aggregate->CompletedTaskList();
                std::optional<content::Error> mismatch;
                std::size_t recorded = 0;
                for (const auto& download : completed) {
                    // The list also holds failed attempts, those that were retried and those that
                    // were stopped, and none of them left a file to commit.
                    if (!download->HasSucceeded()) {
                        continue;
                    }
                    const std::string& id = download->AssetId();
                    // Present for certain, since the ids were queued from this same copy of the
                    // manifest.
                    const AssetData& published = remote.Content.at(id);

                    // A damaged download must not shadow the shipped copy, so it is checked before it replaces
                    // anything.
                    auto check = _storageController->DigestTemporaryAsset(_storageRepository, item, id);
                    while (check.Advance()) {
                        co_yield working();
                    }
                    // A digest that cannot be computed is treated like a wrong one: the file is
                    // thrown away and the asset's local entry stays as it was.
                    if (check.HasError() || check.Data() != published.Hash) {
                        const content::Error error =
                            check.HasError()
                                ? check.Error()
                                : content::Error{fmt::format("Downloaded assetId=[{0}] has digest [{1}], not [{2}]", id,
                                                             check.Data(), published.Hash)};
                        kLogger.Error("{}", error.ToString());
                        // If it stayed, a damaged file of the right size could count as downloaded
                        // in the next update and fail the check again.
                        auto discard = _storageController->DeleteTemporaryAsset(_storageRepository, item, id);
                        while (discard.Advance()) {
                            co_yield working();
                        }
                        // Keeps the first mismatch to report at the end; the remaining assets are
                        // still processed.
                        mismatch = mismatch.value_or(error);
                        continue;
                    }

                    kLogger.Debug("Committing assetId=[{0}]", id);
                    auto commit = _storageController->CommitAsset(_storageRepository, item, id);
                    while (commit.Advance()) {
                        co_yield working();
                    }
                    // Unlike a mismatch, a failed commit ends the loop, but the assets recorded so
                    // far are still saved below.
                    if (commit.HasError()) {
                        status = Status::CreateError(commit.Error());
                        break;
                    }
                    kLogger.Debug("Digesting assetId=[{0}]", id);
                    // Only a failure to read and digest the committed file counts here; the value
                    // was compared before the commit.
                    auto digest = _storageController->DigestAsset(_storageRepository, item, id);
                    while (digest.Advance()) {
                        co_yield working();
                    }
                    if (digest.HasError()) {
                        status = Status::CreateError(digest.Error());
                        break;
                    }
                    kLogger.Debug("Updating local manifest for assetId=[{0}]", id);
                    // Recorded only once the file is in place, so an earlier exit leaves the old
                    // entry and the asset is downloaded again next time.
                    FindLocalManifest(service).Content.insert_or_assign(id, published);
                    ++recorded;
                    // One of four recorded gives a share of 0.25 and a progress of 0.625. Failed
                    // attempts count in the divisor, so the share may stay below 1; the last
                    // status sets the progress to 1 itself.
                    const float share =
                        std::clamp(static_cast<float>(recorded) / static_cast<float>(completed.size()), 0.0F, 1.0F);
                    progress = std::clamp(share * 0.5F + 0.5F, 0.0F, 1.0F);
                    co_yield working();
                }
                // Saved once for all assets, and also after a failure, so the manifest matches the
                // files that were committed.
                auto save = SaveLocalManifest(service);
                while (save.Advance()) {
                    co_yield working();
                }
                if (status.IsActive()) {
                    // An error set earlier stands. Otherwise a failed save is reported first, then
                    // the first mismatch, and only without either is the update a success.
                    status = save.HasSucceeded() && mismatch ? Status::CreateError(*mismatch) : save.Status();
                }
            }
        }
        // The last status carries the downloads too, so they can still be inspected after the end.
        if (aggregate) {
            status = withAggregate(status);
        }
        // Set for failures and cancellations as well: the progress tells that the work is over,
        // not that it succeeded.
        status.SetProgress(1);
    }
    kLogger.Trace("UpdateAssetList - OUT");
    co_yield status;
}

// Collects the required assets from the remote manifest and leaves the rest to `UpdateAssetList`.
// It needs the manifest before that call, so it makes the same checks first. If nothing is
// required, the update ends in success.
TaskEnumerator<> UpdateController::UpdateRequiredAssets(ConfiguredItem item) {
    if (!_initialized) {
        co_yield Status::CreateError(NotInitialized());
        co_return;
    }
    const ContentServiceInfo* service = FindContentServiceInfo(item);
    if (service == nullptr) {
        kLogger.Error("{}", NoServiceFor(item).Message);
        co_yield Status::CreateError(NoServiceFor(item));
        co_return;
    }
    if (!HasRemoteManifest(*service)) {
        co_yield Status::CreateError(std::string("No remote manifest."));
        co_return;
    }
    // By the key, which every other look-up uses: an entry's name is the manifest writer's to get wrong, and one that
    // differs would leave a required asset unfetched while the update counts as a success.
    std::vector<std::string> ids;
    for (const auto& [key, remote] : FindRemoteManifest(*service).Content) {
        if (remote.Required) {
            ids.push_back(key);
        }
    }
    auto update = UpdateAssetList(item, std::move(ids));
    // The inner statuses are passed on unchanged, with the downloads they carry, so
    // `UpdateAssetTask` works on this update too. The last one is yielded after the loop, because
    // `Advance` gives false once the inner update has ended.
    while (update.Advance()) {
        co_yield update.Status();
    }
    co_yield update.Status();
}

// Compares the file in the writable storage with the published hash and does not look at the local
// manifest. If the controller is not initialized, or the service, manifest or entry is missing,
// the answer is false.
bool UpdateController::IsAssetUpToDate(ConfiguredItem item, const std::string& assetId) {
    if (!_initialized) {
        kLogger.Error("{}", kNotInitializedError);
        return false;
    }
    const ContentServiceInfo* service = FindContentServiceInfo(item);
    if (service == nullptr || !HasRemoteManifest(*service)) {
        return false;
    }
    const AssetData* remote = FindRemoteManifest(*service).Content.Find(assetId);
    return remote != nullptr && _storageController->IsAssetValid(_storageRepository, item, assetId, remote->Hash);
}

// Compares dotted versions number by number and gives -1, 0 or 1. Numbers are compared as such,
// not as text, so `1.10` comes after `1.9`.
int UpdateController::CompareVersion(const std::string& first, const std::string& second) {
    // An empty version comes before a non-empty one, and two empty ones are equal.
    if (first.empty() || second.empty()) {
        return first.empty() == second.empty() ? 0 : (first.empty() ? -1 : 1);
    }
    const auto parts = [](const std::string& text) {
        std::vector<int> numbers;
        for (const std::string& part : StringExtensions::Split(text, ".")) {
            // A part that does not parse as a number counts as 0.
            numbers.push_back(StringExtensions::TryParseInt(part).value_or(0));
        }
        numbers.resize(4, -1);
        return numbers;
    };
    const auto order = parts(first) <=> parts(second);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace tarnwick
