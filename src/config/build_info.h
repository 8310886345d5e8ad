#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/build/build_enums.h"
#include "engine/reflect/json.h"

/// The build's configuration: one map from dotted keys to values, filled on first use from the resource
/// "BuildInfo.json", and then from a file of that name in the data folder if the user has put one there.
///
/// Nothing is cached. A getter throws when its key is missing and it has no fallback. A value of the wrong kind is
/// logged, and the shipped value or else the fallback is used in its place.
namespace tarnwick::BuildInfo {

using TextList = std::vector<std::string>;

std::string GetString(const std::string& key, std::optional<std::string> defaultValue = {});
bool GetBool(const std::string& key, bool defaultValue = false);
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
TextList GetEnumerable(const std::string& key, std::optional<TextList> defaultValue = {});
Json::Object GetDictionary(const std::string& key);
Json GetAsObject(const std::string& key);
/// Whether the key has a value, of whatever kind.
bool Contains(const std::string& key);

/// Throws unless the text is a JSON object.
Json::Object CreateFromJson(std::string_view text);
/// Adds or replaces keys; none is ever removed.
void UpdateData(const Json::Object& values);
void UpdateData(std::string_view json);
/// Starts again from the built-in defaults, which a text that is a JSON object replaces altogether.
void Load(std::string fileContent);
const std::string& FileContent();
/// Throws, naming the file and why, when the data folder has a file that could not be read, whose keys are then left
/// out.
void CheckUsersFile();

// Identity.
std::string AppId();
std::string AppName();
std::string AppProductName();
std::string AppCompanyName();
std::string AppEnvId();
std::string AppMilestoneId();
std::string AppGameId();
std::string AppFullLabel();
std::string AppShortLabel();
std::string BundleBuildIdentifier();
BuildConfiguration AppBuildConfiguration();
bool AppBuildIsDebug();
bool AppBuildIsRelease();
bool AppBuildIsProfile();
StoreId AppStoreId();
TargetPlatform AppBuildTargetPlatform();
TargetPlatformSubtarget AppBuildTargetPlatformSubtarget();
bool AppAndroidNeedsAPKExpansionFiles();
int AppAndroidBuildVersionCode();

// Versions.
std::string ConfiguredItemVersionId(ConfiguredItem item);
int ConfiguredItemBuildId(ConfiguredItem item);
std::string ConfiguredItemMinimumVersionId(ConfiguredItem item);
int ConfiguredItemMinimumBuildId(ConfiguredItem item);
std::string ConfiguredItemBranchId(ConfiguredItem item);
std::string ConfiguredItemCommitId(ConfiguredItem item);
/// The version alone: content paths do not change with the build number.
std::string ConfiguredItemVersionBuildId(ConfiguredItem item);
std::string ConfiguredItemMinimumVersionBuildId(ConfiguredItem item);
std::string AppVersionId();
int AppBuildId();
std::string AppVersionBuildId();
std::string AppMinimumVersionId();
int AppMinimumBuildId();
std::string AppMinimumVersionBuildId();
std::string AppBranchId();
std::string AppCommitId();
/// -1, 0 or 1. An empty text ranks lowest; any other must be two to four numbers with dots between them.
int CompareVersion(std::string_view a, std::string_view b);
/// Never throws: a version that cannot be read is logged and needs no update.
bool AppNeedsUpdate();

// Switches and settings.
bool BackendCommunicationEnabled();
bool FacebookEnabled();
int SaveWithBackendDelayInMinutes();
int MaximumCaseNumber();
std::string AppTweenLibId();
/// Changing it cuts every player off from their saves.
std::string KeyChainCipherKeyText();
std::string OrvaneAuthorizationToken();
std::string Proxy();
std::string FacebookId();
std::string AppleStoreID();
std::string AppleStoreURL();
std::string GooglePlayStoreURL();
TextList ConfigurationPullRefreshIgnoreHttpErrorPatternList();

// Content.
std::vector<ConfiguredItemStorageId> ConfiguredItemStorageIdList(ConfiguredItem item);
std::string ConfiguredItemPackageUseProvider(ConfiguredItem item);
std::optional<std::string> ConfiguredItemManifestFileName(ConfiguredItem item);
ConfiguredItemPackageCompressionType ConfiguredItemBuildPackageCompressionType(ConfiguredItem item);
/// That of the bundle item, whichever is asked for.
AssetBundleCompressionType ConfiguredItemBuildAssetBundleCompressionType(ConfiguredItem item);
bool ConfiguredItemPushNeedsBranching(ConfiguredItem item);
bool ConfiguredItemPushNeedsPlatformTargetSubtarget(ConfiguredItem item);
bool ConfiguredItemPushNeedsActiveVersion(ConfiguredItem item);
bool ConfiguredItemPushNeedsVersioning(ConfiguredItem item);
std::string AppBuildTargetPlatformSubPath(ConfiguredItem item);
int AppContentManagerDownloadConcurrentCount();
int AppContentManagerDownloadRetryCount();
/// How long one download may take in all; 0 keeps the built-in limit.
int AppContentManagerDownloadTimeoutSeconds();
bool AppContentManagerDownloadUseDownloadedFileSize();
bool AppContentManagerShouldDeleteOutdatedOptionalAssets();

// Services. An empty connect id means the first of the service's list.
TextList ServiceConnectIdList(ServiceId service, ConfiguredItem item);
std::string BuildServiceConnectProtocol(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string BuildServiceConnectHostId(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string BuildServiceConnectHostPort(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string BuildServiceConnectRootPath(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string ServiceAppBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string ServiceFileBasedConnectRootUrl(ServiceId service, ConfiguredItem item, const std::string& connectId = {});
std::string ServiceFileBasedConnectRootManifestUrl(ServiceId service, ConfiguredItem item,
                                                   const std::string& connectId = {});
std::string ServiceDataValueAsString(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                                     const std::string& connectId = {});
bool ServiceDataValueAsBool(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                            const std::string& connectId = {});
TextList ServiceDataValueAsStringEnumerable(ServiceId service, ConfiguredItem item, const std::string& dataKey,
                                            const std::string& connectId = {});
/// A list that is no list of texts pins the gateway to no key at all.
TextList QuilloryGameGatewayCertificatePinningInfo();
bool QuilloryGameGatewayEnableCertificateExpirationCheck();
/// Between one and ten seconds; the longest when the setting is no number.
int QuilloryGameGatewayRequestTimeoutMs();
int QuilloryGameGatewayConnectTimeoutMs();

}  // namespace tarnwick::BuildInfo
