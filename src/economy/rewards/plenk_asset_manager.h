#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/singleton_behaviour.h"
#include "economy/rewards/plenk_asset.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/routine.h"

namespace tarnwick {

/// The client of the publisher's asset catalogue. It keeps the catalogue of published assets in memory, fetches the
/// three configuration files that it names into the data folder, hands the rewards on to the free-reward manager,
/// and remembers in the local catalogue which version of each file it fetched.
///
/// The catalogue's host and the key that unscrambles its configuration files are settings of the build
/// configuration. Only "http" and "https" addresses are fetched, and a name is written only inside its folder.
class PlenkAssetManager : public IndestructibleSingletonBehaviour<PlenkAssetManager> {
public:
    using LocalCatalogMap = OrderedMap<std::string, std::shared_ptr<PlenkAsset>>;
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* AppName = "tarnwickvexhollowplimb";
    static constexpr int MAX_ASSET_NAME_LENGTH = 40;
    static constexpr const char* Device = "android";
    static constexpr const char* Locale = "ge";
    static constexpr const char* SizeString = "0768x1024";
    static constexpr const char* Quality = "hq";
    static constexpr const char* requiredVersion = "2";
    static constexpr const char* LOCAL_CATALOG_PATH = "/LocalCatalog";

    /// Since the last catalogue; none before the first.
    const std::optional<std::vector<PlenkAsset>>& Catalog() const { return _catalog; }
    void SetCatalog(std::optional<std::vector<PlenkAsset>> catalog) { _catalog = std::move(catalog); }
    const std::optional<LocalCatalogMap>& LocalCatalog() const { return _localCatalog; }
    void SetLocalCatalog(std::optional<LocalCatalogMap> localCatalog) { _localCatalog = std::move(localCatalog); }
    const std::optional<std::map<std::string, std::string>>& Filter() const { return _filter; }
    const std::optional<std::map<std::string, int>>& Tweaks() const { return _tweaks; }

    /// The base address of the catalogue service.
    static std::string ServerToUse();
    /// Requests the catalogue; when it arrives, loads the configuration files and the local catalogue.
    Routine DownloadCatalog();
    /// Replaces the catalogue; throws if the response cannot be read.
    void BuildCatalog(const std::string& bytes);
    /// A JSON object as a map, or a text that holds one. Throws for anything else.
    static Json::Object ObjectToDictionary(const Json& value);
    void LoadConfigJson();

    /// Fetches a catalogue file into the folder under the requested name, and then calls back.
    void DownloadAsset(const std::string& assetName, const std::filesystem::path& folder, Callback callback);
    Routine DownloadAssetCoroutine(std::string assetName, std::filesystem::path folder, Callback callback);

    /// By its name, a 40-character name that begins the given one, or else its file name.
    const PlenkAsset* GetAsset(const std::string& name) const;
    std::optional<std::string> GetUrlForAsset(const std::string& name) const;
    std::int64_t GetSizeForAsset(const std::string& name) const;
    /// Whether the catalogue has a newer version than the one fetched, or it was never fetched.
    bool ShouldDownload(const std::string& name) const;
    /// Records the catalogue's entry for the name, and rewrites the local catalogue file.
    void UpdateLocalCatalog(const std::string& name);
    std::vector<std::string> GetAllBundlesWithPattern(const std::string& pattern) const;
    /// A case's files go to "case<N>/", where the name begins with "<N>_".
    std::string GetDownloadPath(const std::string& name) const;

    void OnRewardsJsonLoaded(const std::string& name);
    void OnFilterJsonLoaded(const std::string& name);
    void OnTweaksJsonLoaded(const std::string& name);

    /// Each character less the code of a key character, the key taken in turn from `start` and wrapping.
    static std::string unobfuscate(const std::string& source, const std::string& key, std::size_t start = 0);

private:
    static std::filesystem::path PersistentDataPath();
    /// The text of a file of the data folder that is unscrambled with the configured key.
    static std::string ReadScrambled(const std::string& name);

    std::optional<std::vector<PlenkAsset>> _catalog;
    std::optional<LocalCatalogMap> _localCatalog;
    std::optional<std::map<std::string, std::string>> _filter;
    std::optional<std::map<std::string, int>> _tweaks;
};

}  // namespace tarnwick
