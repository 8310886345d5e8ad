#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/library/content_task.h"

namespace tarnwick {

enum class BundleLoadState { Initializing, InProgress, Failure, Success };
TARNWICK_ENUM(BundleLoadState, Initializing, InProgress, Failure, Success);

/// How the loading of one bundle stands.
struct AssetBundleInfo {
    std::string Id;
    /// Null unless it is loaded.
    std::shared_ptr<Bundle> AssetBundle;
    BundleLoadState LoadState = BundleLoadState::Initializing;
    float Progress = 0;
    /// The text of the last failure.
    std::string Error;
    std::int64_t CurrentSizeInBytes = 0;
    std::int64_t MaxSizeInBytes = 0;
};

/// The library's register of loaded bundles: each is read once, and later requests join or reuse that read. It counts
/// no references, so an unload acts at once, and makes a load that is under way fail.
class AssetBundleController {
public:
    using BundleReader = std::function<BundleTask(const std::string& bundleId)>;

    explicit AssetBundleController(BundleReader read) : _read(std::move(read)) {}

    BundleTask LoadAssetBundle(std::string bundleId);
    /// Ends with the error of the first that failed; the others stay loaded.
    ContentTask<> LoadAssetBundleList(std::vector<std::string> bundleIds);

    void UnloadAssetBundle(const std::string& bundleId, bool unloadAllLoadedObjects);
    void UnloadAssetBundleList(const std::vector<std::string>& bundleIds, bool unloadAllLoadedObjects);
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

    /// Logs an error and gives null if there is none.
    std::shared_ptr<const AssetBundleInfo> FindAssetBundleInfo(const std::string& bundleId) const;
    std::vector<std::shared_ptr<const AssetBundleInfo>> FindAssetBundleInfoList() const;
    bool IsAssetBundleLoaded(const std::string& bundleId) const;

private:
    BundleTask ReadOrJoin(const std::string& bundleId);
    BundleTask Read(std::shared_ptr<AssetBundleInfo> info);
    static BundleTask Join(std::shared_ptr<AssetBundleInfo> info);

    BundleReader _read;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>> _assetBundleInfoDict;
};

}  // namespace tarnwick
