/*
 * Gives build code typed answers from the configuration: flags, texts, paths and pattern lists,
 * many of them per configured item. The functions hold no state, and a caller passes the item each
 * time. Those in GameInfo speak for the project's variants, and the ones that go through BuildId
 * need a chosen variant.
 */
#pragma once

#include <filesystem>

#include "config/build_info.h"

/// The settings that describe how a build is made, rather than how it runs.
namespace tarnwick::BuildInfo {

bool AppSceneNeedsIncludeFromEditor();
TextList AppSceneList();
bool AppNeedsBundles();
AssetDistributionMethod GetAssetDistributionMethod();
ConfiguredItem BuildConfiguredItem();
std::vector<ConfiguredItem> BuildConfiguredItemList();
std::string ConfiguredItemBuildUseProvider(ConfiguredItem item);
bool ConfiguredItemBuildNeedsRebuild(ConfiguredItem item);
bool ConfiguredItemBuildNeedsAppendHashToAssetId(ConfiguredItem item);
std::filesystem::path ConfiguredItemBuildCachePath(ConfiguredItem item);
// The pattern lists come in pairs, include and exclude, under separate keys; matching files
// against them is left to the caller.
TextList ConfiguredItemIncludeInBuildCachePatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInBuildCachePatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeUpdateRequiredPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeUpdateRequiredPatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeInStreamingAssetsPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInStreamingAssetsPatternList(ConfiguredItem item);
TextList ConfiguredItemIncludeInResourcesPatternList(ConfiguredItem item);
TextList ConfiguredItemExcludeInResourcesPatternList(ConfiguredItem item);
TextList ConfiguredItemDeviceRequirementsIncludePatternKeyList(ConfiguredItem item);
TextList ConfiguredItemDeviceRequirementsExcludePatternKeyList(ConfiguredItem item);
// The patternKey becomes the last part of the configuration key, so it must be spelled as it is
// there.
TextList ConfiguredItemDeviceRequirementsList(ConfiguredItem item, const std::string& patternKey);
bool DataBuildNeedsExportGDoc();
std::string DataBuildUseGDocDataVersion();
std::string DataTargetPlatformSubtargetPath();
std::string ProjectTexturesRepository();
std::string ProjectPrefabsRepository();
bool RebuildAssetPipeline();
bool UseHitImage();
std::filesystem::path ServiceSVNLocalRootPath();

/// The variant of the game that is built, where one project yields several.
namespace GameInfo {

bool BuildIsEnabled();
TextList BuildIdList();
// Throws std::runtime_error when the id is empty or None; NeedsBundles, SceneList and SceneLoadId
// pass that on.
std::string BuildId();
bool NeedsBundles();
TextList SceneList();
std::optional<std::string> SceneLoadId();
bool HasAnyBundlesToBuild();

}  // namespace GameInfo
}  // namespace tarnwick::BuildInfo
