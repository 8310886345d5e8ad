/*
 * Turns the keys of the build settings into typed values, names and labels. Nothing is cached
 * here: a getter forms its key and asks the store again at each call, so merged settings take
 * effect at the next call. The App getters for versions, builds, branches and commits pass
 * ConfiguredItem::app to the general ones, and the labels and the update check are put together
 * from those. Where a getter passes a default, a missing key yields that default.
 */
#include "config/build/build_keys.h"
#include "config/build/build_tooling.h"
#include "core/extensions/string_extensions.h"
#include "engine/log.h"
#include "engine/text/unicode.h"

namespace tarnwick::BuildInfo {
namespace {

using namespace detail;

// Accepts two to four parts, none negative: "1.2.3" gives {1, 2, 3}, while "7" has too few parts
// and "1.x" has one that is no number, so both throw. The count is tested inside the loop, before
// a part is stored.
std::vector<int> VersionParts(std::string_view version) {
    const TextList pieces = StringExtensions::Split(version, ".");
    std::vector<int> parts;
    for (const std::string& piece : pieces) {
        const int part = StringExtensions::TryParseInt(piece).value_or(-1);
        if (part < 0 || pieces.size() < 2 || pieces.size() > 4) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
        }
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

std::string AppId() {
    return GetString(AppKey("Id"));
}

std::string AppName() {
    return GetString(AppKey("Name"));
}

std::string AppProductName() {
    return GetString(AppKey("ProductName"));
}

std::string AppCompanyName() {
    return GetString(AppKey("CompanyName"));
}

std::string AppEnvId() {
    return GetString(AppKey("EnvId"));
}

std::string AppMilestoneId() {
    return GetString(AppKey("MilestoneId"));
}

// With the name "Quiz" and the game build "7" this is "Quiz_7"; with game builds disabled it is
// "Quiz".
std::string AppGameId() {
    return GameInfo::BuildIsEnabled() ? AppName() + "_" + GameInfo::BuildId() : AppName();
}

std::string AppFullLabel() {
    return fmt::format("{0}-{1}+{2}.{3}.{4}.{5}.{6}", AppGameId(), AppVersionId(), AppMilestoneId(), AppBuildId(),
                       AppBranchId(), AppCommitId(), AppEnvId());
}

// Version 1.2.0, milestone m3 and build 45 give "1.2.0.m3+45"; an empty milestone takes its dot
// with it and leaves "1.2.0+45".
std::string AppShortLabel() {
    const std::string milestone = AppMilestoneId();
    return fmt::format("{0}{1}+{2}", AppVersionId(), milestone.empty() ? "" : "." + milestone, AppBuildId());
}

std::string BundleBuildIdentifier() {
    // The "{}" passes through ItemKey untouched, because it sits in an argument and not in the
    // format string. PlatformString then replaces it: on Android the key is
    // "client.vendric.bundle.build.android.Identifier", with "default" in place of "android" as
    // the fallback.
    return PlatformString(ItemKey(ConfiguredItem::bundle, "build.{}.Identifier"));
}

BuildConfiguration AppBuildConfiguration() {
    const std::string name = GetString(AppKey("BuildConfiguration"));
    // The condition tests the optional and not the enum, so Debug passes although its value is 0.
    // An empty name means Debug; any other name that is no member's throws below.
    if (const auto configuration =
            name.empty() ? BuildConfiguration::Debug : EnumExtensions::TryParse<BuildConfiguration>(name)) {
        return *configuration;
    }
    throw std::runtime_error(fmt::format("Could not find enum value for BuildConfiguration with [{0}]", name));
}

bool AppBuildIsDebug() {
    return AppBuildConfiguration() == BuildConfiguration::Debug;
}

bool AppBuildIsRelease() {
    return AppBuildConfiguration() == BuildConfiguration::Release;
}

bool AppBuildIsProfile() {
    return AppBuildConfiguration() == BuildConfiguration::Profile;
}

StoreId AppStoreId() {
    return EnumExtensions::GetEnumFromString<StoreId>(GetString(AppKey("StoreId")));
}

// Platform keys are built from this value, so its own key must not hold a "{}" to be filled in:
// reading it through PlatformString would call this function again without end.
TargetPlatform AppBuildTargetPlatform() {
    return EnumExtensions::GetEnumFromString<TargetPlatform>(GetString(AppKey("build.TargetPlatform")));
}

TargetPlatformSubtarget AppBuildTargetPlatformSubtarget() {
    return EnumExtensions::GetEnumFromString<TargetPlatformSubtarget>(
        GetString(AppKey("build.TargetPlatformSubtarget"), ""));
}

bool AppAndroidNeedsAPKExpansionFiles() {
    // The "*" is a literal part of the key and not a pattern. For GooglePlay the key with
    // "android.googleplay" is read first, and the one with "android.*" supplies its default.
    const auto keyOf = [](const std::string& store) { return AppKey("android." + store + ".NeedsAPKExpansionFiles"); };
    return GetBool(keyOf(Unicode::ToLower(EnumName(AppStoreId()))), GetBool(keyOf("*")));
}

int AppAndroidBuildVersionCode() {
    return GetInt(AppKey("android.BuildVersionCode"));
}

// The item picks the key's third segment: for bundle the key is "client.vendric.bundle.VersionId".
std::string ConfiguredItemVersionId(ConfiguredItem item) {
    return GetString(ItemKey(item, "VersionId"));
}

int ConfiguredItemBuildId(ConfiguredItem item) {
    return GetInt(ItemKey(item, "BuildId"));
}

std::string ConfiguredItemMinimumVersionId(ConfiguredItem item) {
    return GetString(ItemKey(item, "MinimumVersionId"));
}

int ConfiguredItemMinimumBuildId(ConfiguredItem item) {
    return GetInt(ItemKey(item, "MinimumBuildId"));
}

std::string ConfiguredItemBranchId(ConfiguredItem item) {
    return GetString(ItemKey(item, "BranchId"));
}

std::string ConfiguredItemCommitId(ConfiguredItem item) {
    return GetString(ItemKey(item, "CommitId"));
}

std::string ConfiguredItemVersionBuildId(ConfiguredItem item) {
    return ConfiguredItemVersionId(item);
}

std::string ConfiguredItemMinimumVersionBuildId(ConfiguredItem item) {
    return fmt::format("{0}.{1}", ConfiguredItemMinimumVersionId(item), ConfiguredItemMinimumBuildId(item));
}

std::string AppVersionId() {
    return ConfiguredItemVersionId(ConfiguredItem::app);
}

int AppBuildId() {
    return ConfiguredItemBuildId(ConfiguredItem::app);
}

std::string AppVersionBuildId() {
    return ConfiguredItemVersionBuildId(ConfiguredItem::app);
}

std::string AppMinimumVersionId() {
    return ConfiguredItemMinimumVersionId(ConfiguredItem::app);
}

int AppMinimumBuildId() {
    return ConfiguredItemMinimumBuildId(ConfiguredItem::app);
}

std::string AppMinimumVersionBuildId() {
    return ConfiguredItemMinimumVersionBuildId(ConfiguredItem::app);
}

std::string AppBranchId() {
    return ConfiguredItemBranchId(ConfiguredItem::app);
}

std::string AppCommitId() {
    return ConfiguredItemCommitId(ConfiguredItem::app);
}

// Parts are compared as numbers from the left, so 1.10 is newer than 1.9, and 1.2 comes before
// 1.2.0 because it is shorter. An empty version is older than one that is not, two empty ones are
// equal, and in neither case is the other text parsed.
int CompareVersion(std::string_view a, std::string_view b) {
    const auto order = a.empty() || b.empty() ? a.size() <=> b.size() : VersionParts(a) <=> VersionParts(b);
    if (order == 0) {
        return 0;
    }
    return order < 0 ? -1 : 1;
}

bool AppNeedsUpdate() {
    try {
        return CompareVersion(AppMinimumVersionBuildId(), fmt::format("{0}.{1}", AppVersionId(), AppBuildId())) > 0;
    } catch (const std::exception& error) {
        Log::Error("BuildInfo.AppNeedsUpdate: Error parsing version info");
        Log::Error("BuildInfo.AppNeedsUpdate: [{0}]", error.what());
        return false;
    }
}

bool BackendCommunicationEnabled() {
    return GetBool(AppKey("BackendCommunicationEnabled"));
}

bool FacebookEnabled() {
    return GetBool(AppKey("FacebookEnabled"));
}

int SaveWithBackendDelayInMinutes() {
    return GetInt(AppKey("SaveWithBackendDelayInMinutes"), 2);
}

int MaximumCaseNumber() {
    return GetInt(ItemKey(ConfiguredItem::data, "MaximumCaseNumber"));
}

std::string AppTweenLibId() {
    return GetString(AppKey("tween.lib.Id"), "TweenEngine");
}

std::string KeyChainCipherKeyText() {
    return GetString(AppKey("keychain.CipherKeyText"));
}

std::string OrvaneAuthorizationToken() {
    // This key and the next two do not fit ItemKey's pattern of a configured item, so they are
    // written out in full.
    return GetString("service.orvane.Authorization.Token", "");
}

std::string Proxy() {
    return GetString("client.vendric.project.tarnwick.proxy", "");
}

std::string FacebookId() {
    return GetString("service.krn-facebook.data.FacebookId", "");
}

std::string AppleStoreID() {
    return GetString(AppKey("ios.appstore.id"), "");
}

std::string AppleStoreURL() {
    return GetString(AppKey("AppleStoreURL"), "");
}

std::string GooglePlayStoreURL() {
    return GetString(AppKey("GooglePlayStoreURL"), "");
}

// A single element that is not a text makes the whole list unfit, and the shipped list, if it
// fits, is used instead.
TextList ConfigurationPullRefreshIgnoreHttpErrorPatternList() {
    return GetEnumerable(ItemKey(ConfiguredItem::configuration, "pull.IgnoreHttpErrorPatternList"));
}

}  // namespace tarnwick::BuildInfo
