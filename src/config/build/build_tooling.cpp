/*
 * Answers questions about how the game is built, for the most part by putting together a
 * configuration key and reading it. Helpers add the fixed part of a key; keys with a {} in them
 * then go to the Platform readers, keys without one to the plain readers. A variant's settings
 * take two steps: BuildId names the variant and GameValue looks into its dictionary. Nothing is
 * kept between calls, but BuildId throws when no variant is chosen, so BuildIsEnabled has to be
 * asked first.
 */
#include "config/build/build_tooling.h"

#include <algorithm>

#include "config/build/build_keys.h"
#include "engine/reflect/codec.h"

namespace tarnwick::BuildInfo {
namespace {

using namespace detail;

// The {} stays in the key for the Platform readers, so the result is not one for GetString or
// GetBool. With the rest NeedsRebuild, the item is asked for build.{}.NeedsRebuild.
std::string BuildKey(ConfiguredItem item, const std::string& rest) {
    return ItemKey(item, "build.{}." + rest);
}

std::string PipelineKey(const std::string& rest) {
    return ItemKey(ConfiguredItem::asset, "pipeline.convert-psd.data." + rest);
}

/// Null when the variant does not set it.
Json GameValue(const std::string& buildId, const std::string& name) {
    // Two lookups: the variant's dictionary is found under its id, and its entries are named by
    // keys without the id. For the id demo and the name scene.List, that is the entry
    // game.info.scene.List of the dictionary game.info.demo, both put through AppKey.
    return GetDictionary(AppKey("game.info." + buildId))[AppKey("game.info." + name)];
}

bool GameNeedsBundles(const std::string& buildId) {
    // Comparing with a true Json makes an unset value count as no, without a separate test for
    // null.
    return GameValue(buildId, "NeedsBundles") == Json(true);
}

}  // namespace

bool AppSceneNeedsIncludeFromEditor() {
    return GetBool(AppKey("scene.NeedsIncludeFromEditor"));
}

TextList AppSceneList() {
    return GetEnumerable(AppKey("scene.List"));
}

bool AppNeedsBundles() {
    // Once variants are enabled, the chosen variant's setting takes the place of the platform's,
    // which is then not read.
    return GameInfo::BuildIsEnabled() ? GameInfo::NeedsBundles() : PlatformBool(AppKey("{}.NeedsBundles"));
}

AssetDistributionMethod GetAssetDistributionMethod() {
    return AssetDistributionMethod::CDN;
}

ConfiguredItem BuildConfiguredItem() {
    return MemberNamed(GetString("client.vendric.build.ConfiguredItemId"), ConfiguredItem::none, "ConfiguredItem");
}

std::vector<ConfiguredItem> BuildConfiguredItemList() {
    return MembersNamed<ConfiguredItem>(GetEnumerable("client.vendric.build.ConfiguredItemIdList"));
}

std::string ConfiguredItemBuildUseProvider(ConfiguredItem item) {
    return PlatformString(BuildKey(item, "UseProvider"));
}

bool ConfiguredItemBuildNeedsRebuild(ConfiguredItem item) {
    return PlatformBool(BuildKey(item, "NeedsRebuild"));
}

bool ConfiguredItemBuildNeedsAppendHashToAssetId(ConfiguredItem item) {
    return PlatformBool(BuildKey(item, "NeedsAppendHashToAssetId"));
}

std::filesystem::path ConfiguredItemBuildCachePath(ConfiguredItem item) {
    // Game id and item name become folders below the configured root, so items that share a root
    // keep separate caches. The root cache and the game g1 give cache/g1/ and then the item's
    // name.
    return std::filesystem::path(GetString(ItemKey(item, "build.CachePath"))) / AppGameId() / EnumName(item);
}

TextList ConfiguredItemIncludeInBuildCachePatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "IncludeInBuildCachePatternList"));
}

TextList ConfiguredItemExcludeInBuildCachePatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "ExcludeInBuildCachePatternList"));
}

TextList ConfiguredItemIncludeUpdateRequiredPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "IncludeUpdateRequiredPatternList"));
}

TextList ConfiguredItemExcludeUpdateRequiredPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "ExcludeUpdateRequiredPatternList"));
}

TextList ConfiguredItemIncludeInStreamingAssetsPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "IncludeInStreamingAssetsPatternList"));
}

TextList ConfiguredItemExcludeInStreamingAssetsPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "ExcludeInStreamingAssetsPatternList"));
}

TextList ConfiguredItemIncludeInResourcesPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "IncludeInResourcesPatternList"));
}

TextList ConfiguredItemExcludeInResourcesPatternList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "ExcludeInResourcesPatternList"));
}

TextList ConfiguredItemDeviceRequirementsIncludePatternKeyList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "device.requirements.IncludePatternKeyList"));
}

TextList ConfiguredItemDeviceRequirementsExcludePatternKeyList(ConfiguredItem item) {
    return PlatformList(BuildKey(item, "device.requirements.ExcludePatternKeyList"));
}

TextList ConfiguredItemDeviceRequirementsList(ConfiguredItem item, const std::string& patternKey) {
    return PlatformList(BuildKey(item, "device.requirements.key." + patternKey));
}

bool DataBuildNeedsExportGDoc() {
    return PlatformBool(BuildKey(ConfiguredItem::data, "NeedsExportGDoc"));
}

std::string DataBuildUseGDocDataVersion() {
    return PlatformString(BuildKey(ConfiguredItem::data, "UseGDocDataVersion"));
}

std::string DataTargetPlatformSubtargetPath() {
    // Unlike AppBuildTargetPlatformSubPath, this asks no push flag: branch, subtarget and version
    // are in the path whatever those flags say.
    return fmt::format("{}/{}/data/{}/{}/{}", AppEnvId(), AppBranchId(), EnumName(AppBuildTargetPlatform()),
                       EnumName(AppBuildTargetPlatformSubtarget()), AppVersionBuildId());
}

std::string ProjectTexturesRepository() {
    return GetString(PipelineKey("output.TexturePath"));
}

std::string ProjectPrefabsRepository() {
    return GetString(PipelineKey("output.PrefabPath"));
}

bool RebuildAssetPipeline() {
    return GetBool(PipelineKey("NeedsRebuild"));
}

bool UseHitImage() {
    return GetBool(PipelineKey("UseHitImage"));
}

std::filesystem::path ServiceSVNLocalRootPath() {
    // A relative setting is resolved against the working directory at the time of the call.
    return std::filesystem::absolute(ServiceDataValueAsString(ServiceId::SVN, ConfiguredItem::app, "LocalRootPath"));
}

bool GameInfo::BuildIsEnabled() {
    return PlatformBool(AppKey("game.build.{}.IsEnabled"));
}

TextList GameInfo::BuildIdList() {
    return GetEnumerable(AppKey("game.build.IdList"));
}

std::string GameInfo::BuildId() {
    std::string id = GetString(AppKey("game.build.Id"));
    if (id.empty()) {
        throw std::runtime_error("GameInfo.BuildId may not be null or empty");
    }
    // The text None also says that no variant is chosen. The match is exact, upper and lower case
    // included.
    if (id == "None") {
        throw std::runtime_error("GameInfo.BuildId may not None, check if GameInfo.BuildIsEnabled first");
    }
    return id;
}

bool GameInfo::NeedsBundles() {
    return GameNeedsBundles(BuildId());
}

TextList GameInfo::SceneList() {
    return FromJson<TextList>(GameValue(BuildId(), "scene.List"));
}

std::optional<std::string> GameInfo::SceneLoadId() {
    const Json id = GameValue(BuildId(), "scene.load.Id");
    // A value that is not a text, null included, counts as not set.
    return id.IsString() ? std::optional(id.AsString()) : std::nullopt;
}

bool GameInfo::HasAnyBundlesToBuild() {
    // Goes through the listed variants rather than the chosen one, so it does not need a valid
    // BuildId. An empty list gives false.
    return std::ranges::any_of(BuildIdList(), GameNeedsBundles);
}

}  // namespace tarnwick::BuildInfo
