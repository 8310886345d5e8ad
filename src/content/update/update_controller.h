#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/library/content_service_info.h"
#include "content/library/content_task.h"
#include "content/update/manifest_data.h"

namespace tarnwick {

class StorageController;

/// Keeps the downloadable content of each content service in step with what the service publishes. It weighs three
/// manifests per service: the local one of what the device holds, the baked one of what shipped, and the remote one.
/// A download lands in the repository storage, which the content manager reads before the shipped files, so that a
/// committed download shadows the shipped copy and deleting it brings that copy back.
///
/// Its tasks end with an error object that is a `content::Error`, or a plain text for a missing or unreadable remote
/// manifest. Nothing in the game creates one.
class UpdateController {
public:
    static constexpr const char* kNotInitializedError = "Not initialized. Did you call ContentManager.Init?";
    /// The status property under which an update carries its `AggregateAssetDownloadTask`.
    static constexpr const char* kAggregateAssetDownloadTaskKey = "AggregateAssetDownloadTask";

    UpdateController(std::shared_ptr<StorageController> storageController, ConfiguredItemStorageId storageRepository);

    bool IsInitialized() const { return _initialized; }

    /// Reconciles the manifests of each service in turn, and fetches its remote one. The first failure ends it, and
    /// leaves the controller as it was.
    TaskEnumerator<> Init(std::vector<ContentServiceInfo> services, std::vector<std::string> requirements = {});

    TaskEnumerator<> UpdateAsset(ConfiguredItem item, const std::string& assetId);
    /// Downloads the listed assets that differ from the local manifest, checks each against the remote manifest's
    /// digest, then commits and records it. A download that fails or does not match is not committed, and the task
    /// ends with its error once the others are recorded; a cancellation records nothing.
    TaskEnumerator<> UpdateAssetList(ConfiguredItem item, std::vector<std::string> assetIds);
    TaskEnumerator<> UpdateRequiredAssets(ConfiguredItem item);
    /// Whether the repository holds a valid copy of the remote version.
    bool IsAssetUpToDate(ConfiguredItem item, const std::string& assetId);

    bool HasBakedManifest(const ContentServiceInfo& service) const { return _bakedManifestDict.contains(service); }
    bool HasLocalManifest(const ContentServiceInfo& service) const { return _localManifestDict.contains(service); }
    bool HasRemoteManifest(const ContentServiceInfo& service) const { return _remoteManifestDict.contains(service); }
    /// The service must have one.
    ManifestData& FindBakedManifest(const ContentServiceInfo& service) { return _bakedManifestDict.at(service); }
    ManifestData& FindLocalManifest(const ContentServiceInfo& service) { return _localManifestDict.at(service); }
    ManifestData& FindRemoteManifest(const ContentServiceInfo& service) { return _remoteManifestDict.at(service); }
    /// The first service of `Init` for the item, or none; an update for an item without one fails.
    const ContentServiceInfo* FindContentServiceInfo(ConfiguredItem item) const;

    /// Removes the entries that need a capability the device lacks.
    static void StripUnsupportedAssetsFromManifest(ManifestData& manifest,
                                                   const std::vector<std::string>& requirements);
    /// -1, 0 or 1; a missing or empty version comes first.
    static int CompareVersion(const std::string& first, const std::string& second);

    // The steps of `Init`, for one service each.
    TaskEnumerator<> RevertAssetsLocalToBaked(ContentServiceInfo service);
    TaskEnumerator<> ValidateAssets(ContentServiceInfo service);
    TaskEnumerator<ManifestData> DownloadRemoteManifest(ContentServiceInfo service);
    TaskEnumerator<> RevertAssetsRemoteToBaked(ContentServiceInfo service);
    TaskEnumerator<> DeleteUnusedAssets(ContentServiceInfo service);
    TaskEnumerator<> DeleteOutdatedOptionalAssets(ContentServiceInfo service);

private:
    TaskEnumerator<> SaveLocalManifest(const ContentServiceInfo& service);
    /// Deletes the files of the keys; a key whose file is gone takes its baked entry when `revert`, else it leaves.
    TaskEnumerator<> DeleteAndForget(ContentServiceInfo service, std::vector<std::string> keys, bool revert);

    bool _initialized = false;
    std::shared_ptr<StorageController> _storageController;
    ConfiguredItemStorageId _storageRepository;
    std::vector<ContentServiceInfo> _contentServiceInfoList;
    std::vector<std::string> _requirementList;
    std::map<ContentServiceInfo, ManifestData> _bakedManifestDict;
    std::map<ContentServiceInfo, ManifestData> _localManifestDict;
    std::map<ContentServiceInfo, ManifestData> _remoteManifestDict;
};

}  // namespace tarnwick
