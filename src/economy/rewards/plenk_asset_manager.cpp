#include "economy/rewards/plenk_asset_manager.h"

#include <fmt/core.h>

#include "config/build_info.h"
#include "content/library/content_logger.h"
#include "content/library/storage/asset_paths.h"
#include "core/extensions/string_extensions.h"
#include "economy/rewards/free_reward_manager.h"
#include "engine/engine.h"
#include "engine/platform/download.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"
#include "engine/reflect/codec.h"
#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr content::Logger kLogger{"ContentManager.PlenkAssetManager"};

/// The download facility also reads local files, which a catalogue must not point it at.
bool IsWebAddress(const std::string& url) {
    const std::optional<Url> parsed = Url::Parse(url);
    return parsed && (parsed->scheme == "http" || parsed->scheme == "https");
}

std::string DataValue(const std::string& name) {
    const std::string connectId = BuildInfo::ServiceConnectIdList(ServiceId::Plenk, ConfiguredItem::app).at(0);
    return fmt::format("service.plenk.app.data.{}.{}", connectId, name);
}

std::string ReadText(const fs::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    return text ? *text : throw std::runtime_error("There is no file " + path.string());
}

}  // namespace

std::string PlenkAssetManager::ServerToUse() {
    return BuildInfo::ServiceAppBasedConnectRootUrl(ServiceId::Plenk, ConfiguredItem::app);
}

fs::path PlenkAssetManager::PersistentDataPath() {
    return Engine::Options().dataFolder;
}

Routine PlenkAssetManager::DownloadCatalog() {
    const std::string url =
        fmt::format("{}listassets/{}?deviceModel={}&language={}&screenSize={}&assetQuality={}&api={}", ServerToUse(),
                    AppName, Device, Locale, SizeString, Quality, requiredVersion);
    if (!IsWebAddress(url)) {
        kLogger.Error("The asset catalogue is not requested from [{0}], which is no web address", url);
        co_return;
    }
    const Download request(url);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    if (!request.Error().empty()) {
        co_return;
    }
    try {
        BuildCatalog(request.Bytes());
    } catch (const std::exception& error) {
        kLogger.Warn("The asset catalogue cannot be read: {0}", error.what());
        co_return;
    }
    LoadConfigJson();
}

void PlenkAssetManager::BuildCatalog(const std::string& bytes) {
    const Json::Object response = ObjectToDictionary(Json::Parse(bytes));
    const Json* header = response.Find("response");
    if (header == nullptr) {
        throw JsonError("the catalogue has no \"response\"");
    }
    [[maybe_unused]] const Json* status = ObjectToDictionary(*header).Find("status");
    const Json* result = response.Find("result");
    if (result == nullptr) {
        throw JsonError("the catalogue has no \"result\"");
    }
    const Json::Object resultMap = ObjectToDictionary(*result);
    const Json* data = resultMap.Find("data");
    const Json entries = data == nullptr ? Json() : (data->IsString() ? Json::Parse(data->AsString()) : *data);
    if (!entries.IsArray()) {
        throw JsonError("the catalogue's \"data\" is no list");
    }
    std::vector<PlenkAsset> catalog;
    for (const Json& entry : entries.Items()) {
        catalog.push_back(PlenkAsset::ReadFromDictionary(ObjectToDictionary(entry)));
    }
    _catalog = std::move(catalog);
}

Json::Object PlenkAssetManager::ObjectToDictionary(const Json& value) {
    if (value.IsObject()) {
        return value.Members();
    }
    const Json parsed = Json::Parse(value.IsString() ? value.AsString() : value.Dump());
    return parsed.IsObject() ? parsed.Members() : throw value.Mismatch("an object");
}

void PlenkAssetManager::LoadConfigJson() {
    StartRoutine(DownloadAssetCoroutine("rewards.json", PersistentDataPath(),
                                        [this](const std::string& name) { OnRewardsJsonLoaded(name); }));
    _filter.emplace();
    StartRoutine(DownloadAssetCoroutine("filter.json", PersistentDataPath(),
                                        [this](const std::string& name) { OnFilterJsonLoaded(name); }));
    _tweaks.emplace();
    StartRoutine(DownloadAssetCoroutine("tweaks.json", PersistentDataPath(),
                                        [this](const std::string& name) { OnTweaksJsonLoaded(name); }));

    _localCatalog.emplace();
    const fs::path path = PersistentDataPath().string() + LOCAL_CATALOG_PATH;
    if (const std::optional<std::string> text = Files::Read(path)) {
        try {
            _localCatalog = FromJsonText<LocalCatalogMap>(*text);
        } catch (const std::exception& error) {
            // It is written whole each time, so the next download makes it sound again.
            kLogger.Warn("The local catalogue cannot be read, and starts empty: {0}", error.what());
        }
    }
}

void PlenkAssetManager::DownloadAsset(const std::string& assetName, const fs::path& folder, Callback callback) {
    StartRoutine(DownloadAssetCoroutine(assetName, folder, std::move(callback)));
}

Routine PlenkAssetManager::DownloadAssetCoroutine(std::string assetName, fs::path folder, Callback callback) {
    const PlenkAsset* asset = GetAsset(assetName);
    if (asset == nullptr) {
        co_return;
    }
    if (assetName.empty() || !StaysInsideFolder(assetName)) {
        kLogger.Error("The catalogue file [{0}] would be written outside [{1}]", assetName, folder.string());
        co_return;
    }
    // A catalogue that arrives meanwhile replaces this entry.
    const std::string url = asset->url;
    if (!IsWebAddress(url)) {
        kLogger.Error("The catalogue file [{0}] is not fetched from [{1}], which is no web address", assetName, url);
        co_return;
    }
    const Download request(url);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    if (!request.Error().empty()) {
        co_return;
    }
    const fs::path target = folder / assetName;
    fs::create_directories(target.parent_path());
    Files::Write(target, request.Bytes());
    UpdateLocalCatalog(assetName);
    if (callback) {
        callback(assetName);
    }
}

const PlenkAsset* PlenkAssetManager::GetAsset(const std::string& name) const {
    if (!_catalog) {
        return nullptr;
    }
    const auto first = [&](const auto& matches) -> const PlenkAsset* {
        const auto found = std::ranges::find_if(*_catalog, matches);
        return found == _catalog->end() ? nullptr : &*found;
    };
    if (const PlenkAsset* named = first([&](const PlenkAsset& asset) { return asset.assetName == name; })) {
        return named;
    }
    if (const PlenkAsset* prefixed = first([&](const PlenkAsset& asset) {
            return asset.assetName.size() == MAX_ASSET_NAME_LENGTH && name.starts_with(asset.assetName);
        })) {
        return prefixed;
    }
    return first([&](const PlenkAsset& asset) { return asset.fileName == name; });
}

std::optional<std::string> PlenkAssetManager::GetUrlForAsset(const std::string& name) const {
    const PlenkAsset* asset = GetAsset(name);
    return asset ? std::optional(asset->url) : std::nullopt;
}

std::int64_t PlenkAssetManager::GetSizeForAsset(const std::string& name) const {
    const PlenkAsset* asset = GetAsset(name);
    return asset ? asset->sizeOnServer : 0;
}

bool PlenkAssetManager::ShouldDownload(const std::string& name) const {
    const PlenkAsset* asset = GetAsset(name);
    if (asset == nullptr) {
        return false;
    }
    const auto* local = _localCatalog ? _localCatalog->Find(name) : nullptr;
    if (local == nullptr) {
        return true;
    }
    const std::optional<int> localVersion =
        *local ? StringExtensions::TryParseInt((*local)->assetVersion) : std::nullopt;
    const std::optional<int> publishedVersion = StringExtensions::TryParseInt(asset->assetVersion);
    return localVersion && publishedVersion && *localVersion < *publishedVersion;
}

void PlenkAssetManager::UpdateLocalCatalog(const std::string& name) {
    if (!_localCatalog) {
        _localCatalog.emplace();
    }
    const PlenkAsset* asset = GetAsset(name);
    _localCatalog->insert_or_assign(name, asset ? std::make_shared<PlenkAsset>(*asset) : nullptr);
    // Written beside and then renamed, so that a crash never leaves half a catalogue.
    Files::Write(PersistentDataPath().string() + LOCAL_CATALOG_PATH, ToJsonText(*_localCatalog));
}

std::vector<std::string> PlenkAssetManager::GetAllBundlesWithPattern(const std::string& pattern) const {
    std::vector<std::string> prefixes;
    if (_filter) {
        for (const auto& [key, prefix] : *_filter) {
            if (key.find(pattern) != std::string::npos && std::ranges::count(prefixes, prefix) == 0) {
                prefixes.push_back(prefix);
            }
        }
    }
    std::vector<std::string> names;
    if (_catalog) {
        for (const PlenkAsset& asset : *_catalog) {
            if (std::ranges::any_of(prefixes,
                                    [&](const std::string& prefix) { return asset.assetName.starts_with(prefix); })) {
                names.push_back(asset.assetName);
            }
        }
    }
    return names;
}

std::string PlenkAssetManager::GetDownloadPath(const std::string& name) const {
    if (!_catalog) {
        return name;
    }
    const auto found = std::ranges::find(*_catalog, name, &PlenkAsset::assetName);
    if (found == _catalog->end()) {
        return name;
    }
    const std::size_t separator = name.find('_');
    const std::optional<int> caseNumber =
        separator == std::string::npos ? std::nullopt : StringExtensions::TryParseInt(name.substr(0, separator));
    return caseNumber ? fmt::format("case{}/{}", *caseNumber, found->fileName) : found->fileName;
}

void PlenkAssetManager::OnRewardsJsonLoaded(const std::string& /*name*/) {
    FreeRewardManager::Instance().LoadFreeRewards(ReadText(PersistentDataPath() / "rewards.json"));
}

void PlenkAssetManager::OnFilterJsonLoaded(const std::string& /*name*/) {
    try {
        _filter = FromJsonText<std::map<std::string, std::string>>(ReadScrambled("filter.json"));
    } catch (const std::exception& error) {
        kLogger.Warn("The catalogue's filter cannot be read: {0}", error.what());
    }
}

void PlenkAssetManager::OnTweaksJsonLoaded(const std::string& /*name*/) {
    try {
        _tweaks = FromJsonText<std::map<std::string, int>>(ReadScrambled("tweaks.json"));
    } catch (const std::exception& error) {
        kLogger.Warn("The catalogue's tweaks cannot be read: {0}", error.what());
    }
}

std::string PlenkAssetManager::ReadScrambled(const std::string& name) {
    const std::string key = BuildInfo::GetString(DataValue("Version2Sig"), "");
    const int start = BuildInfo::GetInt(DataValue("Version2SigStart"), 0);
    return unobfuscate(ReadText(PersistentDataPath() / name), key, static_cast<std::size_t>(std::max(start, 0)));
}

std::string PlenkAssetManager::unobfuscate(const std::string& source, const std::string& key, std::size_t start) {
    const std::u16string keyUnits = Unicode::ToUtf16(key);
    if (keyUnits.empty()) {
        return source;
    }
    std::u16string units = Unicode::ToUtf16(source);
    std::size_t next = start % keyUnits.size();
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(unit - keyUnits[next]);
        next = (next + 1) % keyUnits.size();
    }
    return Unicode::FromUtf16(units);
}

}  // namespace tarnwick
