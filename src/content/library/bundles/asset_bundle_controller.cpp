/*
 * Loads bundles through the given reader and keeps a shared record of each load, keyed by bundle
 * id. LoadAssetBundle either starts a read, which writes its state and result to the record, or
 * joins, which polls the record until the load has ended. A waiting task therefore ends only once
 * the reading task is advanced or dropped, or the bundle is unloaded. An unload detaches the
 * record and marks it failed, which is how tasks that still hold it learn of it.
 */
#include "content/library/bundles/asset_bundle_controller.h"

#include <algorithm>

#include "content/library/content_logger.h"
#include "engine/scene/bundle.h"

namespace tarnwick {
namespace {

using Status = ContentStatus<std::shared_ptr<Bundle>>;

constexpr content::Logger kLogger{"ContentManager.AssetBundleController"};

// A failure counts as finished, hence the progress of 1. AssetBundle is left alone, so a loaded
// record has to be emptied first, as UnloadAssetBundle does.
void MarkFailed(AssetBundleInfo& info, std::string error) {
    info.LoadState = BundleLoadState::Failure;
    info.Progress = 1;
    info.Error = std::move(error);
}

/// Fails a record whose read is dropped halfway, so that nobody waits for it for ever.
struct ReadGuard {
    AssetBundleInfo& info;

    ~ReadGuard() {
        // In any other state the read has ended or an unload has failed the record already, and
        // its error text must stay.
        if (info.LoadState == BundleLoadState::InProgress) {
            MarkFailed(info, "The load was abandoned");
        }
    }
};

}  // namespace

BundleTask AssetBundleController::LoadAssetBundle(std::string bundleId) {
    BundleTask load = ReadOrJoin(bundleId);
    while (load.Advance()) {
        co_yield load.Status();
    }
    co_yield load.Status();
}

BundleTask AssetBundleController::ReadOrJoin(const std::string& bundleId) {
    auto& info = _assetBundleInfoDict[bundleId];
    if (!info) {
        info = std::make_shared<AssetBundleInfo>();
        info->Id = bundleId;
    }
    // A failed bundle is read again on its old record, so asking once more is the retry.
    const bool isUnread =
        info->LoadState == BundleLoadState::Initializing || info->LoadState == BundleLoadState::Failure;
    return isUnread ? Read(info) : Join(info);
}

BundleTask AssetBundleController::Read(std::shared_ptr<AssetBundleInfo> info) {
    kLogger.Debug("Loading bundleId=[{0}]", info->Id);
    // Set before the reader is first advanced, so that a request made between two steps joins this
    // read instead of starting another.
    info->LoadState = BundleLoadState::InProgress;
    BundleTask read = _read(info->Id);
    {
        const ReadGuard guard{*info};
        while (read.Advance()) {
            info->Progress = read.Progress();
            co_yield read.Status();
        }
        // An unload may have failed the record between two steps. Testing for InProgress keeps a
        // late result from turning the detached record back into a loaded one.
        if (info->LoadState == BundleLoadState::InProgress && read.HasError()) {
            MarkFailed(*info, read.Error().ToString());
            kLogger.Error("bundleId=[{0}] failed to load asset from storage", info->Id);
        } else if (info->LoadState == BundleLoadState::InProgress) {
            *info = {.Id = info->Id, .AssetBundle = read.Data(), .LoadState = BundleLoadState::Success, .Progress = 1};
            kLogger.Debug("bundleId=[{0}] loaded successfully!", info->Id);
        }
    }
    // If the reader succeeds after an unload, its bundle was not stored, so the caller gets the
    // unload's error rather than a bundle that the register does not know.
    const bool wasUnloadedMeanwhile = read.HasSucceeded() && !info->AssetBundle;
    co_yield wasUnloadedMeanwhile ? Status::CreateError({info->Error}) : read.Status();
}

BundleTask AssetBundleController::Join(std::shared_ptr<AssetBundleInfo> info) {
    if (info->LoadState == BundleLoadState::Success) {
        kLogger.Debug("bundleId=[{0}] already loaded", info->Id);
        co_yield Status::CreateSuccess(info->AssetBundle);
        co_return;
    }
    kLogger.Debug("bundleId=[{0}] load in progress waiting on results", info->Id);
    // If a failed read is retried before this task looks again, the wait goes on with the retry.
    while (info->LoadState == BundleLoadState::InProgress) {
        co_yield Status::CreateActive().SetProgress(info->Progress);
    }
    if (info->LoadState == BundleLoadState::Success) {
        kLogger.Debug("bundleId=[{0}] resulted successfully!", info->Id);
        co_yield Status::CreateSuccess(info->AssetBundle);
    } else {
        kLogger.Error("bundleId=[{0}] resulted with error; {1}", info->Id, info->Error);
        co_yield Status::CreateError({info->Error});
    }
}

ContentTask<> AssetBundleController::LoadAssetBundleList(std::vector<std::string> bundleIds) {
    std::vector<BundleTask> loads;
    for (const std::string& bundleId : bundleIds) {
        loads.push_back(LoadAssetBundle(bundleId));
    }
    do {
        float progress = 0;
        for (BundleTask& load : loads) {
            const bool isRunning = load.IsActive() && load.Advance();
            // A load that has ended counts as 1, even if it failed: of two loads, one ended and
            // one at 0.5, the sum is 0.5 + 0.25 = 0.75.
            progress += (isRunning ? load.Progress() : 1) / static_cast<float>(loads.size());
        }
        co_yield ContentStatus<>::CreateActive().SetProgress(progress);
    } while (std::ranges::any_of(loads, &BundleTask::IsActive));

    // The first in the order of the list, not in time, since the search waits until all have
    // ended.
    const auto failed = std::ranges::find_if(loads, &BundleTask::HasError);
    co_yield failed == loads.end() ? ContentStatus<>::CreateSuccess() : ContentStatus<>::CreateError(failed->Error());
}

void AssetBundleController::UnloadAssetBundle(const std::string& bundleId, bool unloadAllLoadedObjects) {
    // Taken out of the register first, so that a later request makes a new record and reads again.
    // The extracted node keeps this one alive until the method returns.
    const auto record = _assetBundleInfoDict.extract(bundleId);
    if (!record) {
        return;
    }
    AssetBundleInfo& info = *record.mapped();
    kLogger.Debug("Unloading bundleId=[{0}]", info.Id);
    if (info.AssetBundle) {
        std::exchange(info.AssetBundle, nullptr)->Unload(unloadAllLoadedObjects);
    } else {
        kLogger.Debug("bundleId=[{0}] was never loaded, cleaning up references", info.Id);
    }
    // For the tasks that still look at the record.
    MarkFailed(info, "The bundle was unloaded");
}

void AssetBundleController::UnloadAssetBundleList(const std::vector<std::string>& bundleIds,
                                                  bool unloadAllLoadedObjects) {
    for (const std::string& bundleId : bundleIds) {
        UnloadAssetBundle(bundleId, unloadAllLoadedObjects);
    }
}

void AssetBundleController::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Goes through a copied list because each unload removes an entry from the map. The copy also
    // keeps alive the Id that is passed by reference.
    for (const auto& info : FindAssetBundleInfoList()) {
        UnloadAssetBundle(info->Id, unloadAllLoadedObjects);
    }
}

// A record is given in whatever state it is, so the caller still has to look at LoadState.
std::shared_ptr<const AssetBundleInfo> AssetBundleController::FindAssetBundleInfo(const std::string& bundleId) const {
    if (!_assetBundleInfoDict.contains(bundleId)) {
        kLogger.Error("AssetBundleInfo not found [{0}], try loading it first!", bundleId);
        return nullptr;
    }
    return _assetBundleInfoDict.at(bundleId);
}

std::vector<std::shared_ptr<const AssetBundleInfo>> AssetBundleController::FindAssetBundleInfoList() const {
    std::vector<std::shared_ptr<const AssetBundleInfo>> infos;
    for (const auto& [bundleId, info] : _assetBundleInfoDict) {
        infos.push_back(info);
    }
    return infos;
}

bool AssetBundleController::IsAssetBundleLoaded(const std::string& bundleId) const {
    const auto record = _assetBundleInfoDict.find(bundleId);
    return record != _assetBundleInfoDict.end() && record->second->LoadState == BundleLoadState::Success;
}

}  // namespace tarnwick
