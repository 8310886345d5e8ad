/*
 * Starts a preload or an unload request for each listed bundle and gathers them into a batch kept
 * in `_run`, which replaces the previous batch and supplies the returned promise.
 */
#include "content/provider/bundle_list_processor.h"

#include "content/asset_provider.h"

namespace tarnwick {

Promise<> BundleListProcessor::Run(Process process) {
    _currentProcess = process;
    std::vector<PromiseBase> requests;
    for (const std::string& bundleId : _bundles) {
        requests.push_back(process == Process::Loading
                               ? _assetProvider.PreloadAssetBundle(bundleId)
                               : _assetProvider.UnloadAssetBundle(bundleId, /*unloadAllLoadedObjects=*/true));
    }
    return _run.emplace(requests).Done();
}

}  // namespace tarnwick
