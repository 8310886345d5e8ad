/*
 * Reads where content is stored, how it is packed and pushed, and how it is downloaded. The
 * provider of an item's package decides the name of its manifest, and the four push flags decide
 * which folders AppBuildTargetPlatformSubPath puts into a path. That path also ends up in the
 * file-based service addresses, so a change to it moves the place where content is looked for.
 */
#include <algorithm>

#include "config/build/build_keys.h"
#include "engine/log.h"

namespace tarnwick::BuildInfo {
namespace {

using namespace detail;

std::string ContentManagerKey(const std::string& rest) {
    return AppKey("submodule.quill-vendric-contentmanager." + rest);
}

}  // namespace

// The order of the list is the order of the search. The configured list is used if it names a
// storage, otherwise the shipped one.
std::vector<ConfiguredItemStorageId> ConfiguredItemStorageIdList(ConfiguredItem item) {
    const std::string key = ItemKey(item, "{}.ConfiguredItemStorageIdOrderList");
    std::vector<ConfiguredItemStorageId> storages = MembersNamed<ConfiguredItemStorageId>(PlatformList(key));
    if (storages.empty()) {
        storages = MembersNamed<ConfiguredItemStorageId>(ShippedPlatformList(key, "names no storage"));
    }
    // Where the shipped order has the bundles that ship with the game, they are always looked for, last if the
    // player's order leaves them out: without them the game cannot even show why it stops, and a folder that holds
    // every bundle still comes first.
    constexpr ConfiguredItemStorageId kShipped = ConfiguredItemStorageId::streaming;
    const auto shippedOrder = MembersNamed<ConfiguredItemStorageId>(ShippedPlatformList(key));
    // Both counts matter: a shipped order without streaming adds nothing, and a list that already
    // has it keeps its own order. If the shipped order has streaming and the configured one does
    // not, it goes to the end.
    if (std::ranges::count(shippedOrder, kShipped) > 0 && std::ranges::count(storages, kShipped) == 0) {
        Log::Warning("BuildInfo: key [{0}] leaves out the shipped bundles, so they are looked for last",
                     PlatformKeyInUse(key));
        storages.push_back(kShipped);
    }
    return storages;
}

std::string ConfiguredItemPackageUseProvider(ConfiguredItem item) {
    return PlatformString(ItemKey(item, "package.{}.UseProvider"));
}

// The provider names are matched exactly. ContentManager adds .manifest.json.txt to the item's
// name, Vendric uses the bare name, and another provider has no manifest, which the caller sees as
// an empty optional.
std::optional<std::string> ConfiguredItemManifestFileName(ConfiguredItem item) {
    const std::string provider = ConfiguredItemPackageUseProvider(item);
    if (provider == "ContentManager") {
        return EnumName(item) + ".manifest.json.txt";
    }
    return provider == "Vendric" ? std::optional(EnumName(item)) : std::nullopt;
}

ConfiguredItemPackageCompressionType ConfiguredItemBuildPackageCompressionType(ConfiguredItem item) {
    return PlatformMember(ItemKey(item, "build.{}.PackageCompressionType"), ConfiguredItemPackageCompressionType::none,
                          "CompressionType");
}

// Reads the bundle item's key whichever item is asked about, so a setting under another item has
// no effect here.
AssetBundleCompressionType ConfiguredItemBuildAssetBundleCompressionType(ConfiguredItem /*item*/) {
    return PlatformMember(ItemKey(ConfiguredItem::bundle, "build.{}.AssetBundleCompressionType"),
                          AssetBundleCompressionType::uncompressed, "AssetBundleCompressionType");
}

bool ConfiguredItemPushNeedsBranching(ConfiguredItem item) {
    return PlatformBool(ItemKey(item, "push.{}.NeedsBranching"));
}

bool ConfiguredItemPushNeedsPlatformTargetSubtarget(ConfiguredItem item) {
    return PlatformBool(ItemKey(item, "push.{}.NeedsPlatformTargetSubtarget"));
}

// Counts in the path only together with NeedsVersioning; without that flag the path has no version
// folder.
bool ConfiguredItemPushNeedsActiveVersion(ConfiguredItem item) {
    return PlatformBool(ItemKey(item, "push.{}.NeedsActiveVersion"));
}

bool ConfiguredItemPushNeedsVersioning(ConfiguredItem item) {
    return PlatformBool(ItemKey(item, "push.{}.NeedsVersioning"));
}

// Environment, item and platform are fixed parts; branch, subtarget and version come in by flag.
// In the environment live, with versioning and active version on and the other two off, the path
// is live/, the item, the platform and then active.
std::string AppBuildTargetPlatformSubPath(ConfiguredItem item) {
    std::string path = AppEnvId();
    if (ConfiguredItemPushNeedsBranching(item)) {
        path += "/" + AppBranchId();
    }
    path += "/" + EnumName(item) + "/" + EnumName(AppBuildTargetPlatform());
    if (ConfiguredItemPushNeedsPlatformTargetSubtarget(item)) {
        path += "/" + EnumName(AppBuildTargetPlatformSubtarget());
    }
    // The word active stands in for the build id, so the path stays the same from one version to
    // the next.
    const std::string version =
        ConfiguredItemPushNeedsActiveVersion(item) ? "active" : ConfiguredItemVersionBuildId(item);
    return ConfiguredItemPushNeedsVersioning(item) ? path + "/" + version : path;
}

int AppContentManagerDownloadConcurrentCount() {
    return PlatformInt(ContentManagerKey("download.{}.ConcurrentCount"));
}

int AppContentManagerDownloadRetryCount() {
    return PlatformInt(ContentManagerKey("download.{}.RetryCount"));
}

int AppContentManagerDownloadTimeoutSeconds() {
    return PlatformInt(ContentManagerKey("download.{}.TimeoutSeconds"));
}

bool AppContentManagerDownloadUseDownloadedFileSize() {
    return PlatformBool(ContentManagerKey("download.{}.UseDownloadedFileSizeCheck"));
}

bool AppContentManagerShouldDeleteOutdatedOptionalAssets() {
    return PlatformBool(ContentManagerKey("{}.ShouldDeleteOutdatedOptionalAssets"));
}

}  // namespace tarnwick::BuildInfo
