/*
 * Wraps bundle and sprite cache operations in commands that forward to the asset provider, the
 * asset cache or the bundle cache. Most tie their own end to the promise they get back, while two
 * are done when Execute returns.
 */
#include "content/commands/bundle_commands.h"

#include "content/asset_cache.h"
#include "content/asset_provider.h"
#include "content/content_signals.h"
#include "engine/scene/bundle_cache.h"
#include "frame/file_utils.h"
#include "frame/services/runners.h"

namespace tarnwick {

void LoadSceneFromBundleCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->LoadScene(_payload->SceneName));
}

void LoadStaticDataBundleCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->PreloadAssetBundle(FileUtils::StaticDataBundleId));
}

void UnloadStaticDataBundleCommand::Execute() {
    // Holds the command open across the routine, which releases or fails it with the outcome of
    // the unload.
    Retain();
    _routineRunner->StartRoutine(UnloadAfterFrame());
}

Routine UnloadStaticDataBundleCommand::UnloadAfterFrame() {
    // The unload ends the life of the bundle's assets, so code still running in this frame can
    // finish with them first.
    co_await EndOfFrame();
    ReleaseOrFailWith(
        _assetProvider->UnloadAssetBundle(FileUtils::StaticDataBundleId, /*unloadAllLoadedObjects=*/true));
}

void PreloadCommonAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->CacheAssetsForContext(AssetCacheContext::Common));
}

void PreloadLandingMenuAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->CacheAssetsForContext(AssetCacheContext::LandingMenu));
}

void UnloadLandingMenuAssetsCommand::Execute() {
    _assetCache->UnloadAssetsForContext(AssetCacheContext::LandingMenu);
}

void ClearAssetBundlesCacheCommand::Execute() {
    BundleCache::Clear();
}

}  // namespace tarnwick
