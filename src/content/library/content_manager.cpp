/*
 * Loads assets by trying the storages configured for their item in turn until one succeeds.
 * Bundles take the same path, because the bundle controller reads through LoadAsset. The log level
 * is restored from the preferences when the singleton awakes, and Init creates the controller that
 * Dependencies hands out.
 */
#include "content/library/content_manager.h"

#include "config/build_info.h"
#include "engine/platform/preferences.h"

namespace tarnwick {
namespace {

constexpr content::Logger kLogger{"ContentManager"};

}  // namespace

// The reader keeps a pointer to this manager, so it can be used only as long as the manager lives.
ContentManager::ContentManager()
    : _assetBundleController([this](const std::string& bundleId) {
          return LoadAsset<std::shared_ptr<Bundle>>(AssetBundleConfiguredItem, bundleId);
      }) {}

void ContentManager::OnSingletonAwake() {
    const int stored =
        Engine::Get<Preferences>().GetInt(kLogLevelKey, static_cast<int>(content::Logger::kDefaultLogLevel));
    // This also writes the level back, so the default of the first run is stored and a default
    // changed later no longer applies there.
    SetLogLevel(static_cast<content::LogLevel>(stored));
}

ContentTask<> ContentManager::Init(const std::vector<std::shared_ptr<ContentServiceInfo>>& /*contentServiceList*/,
                                   const std::vector<std::string>& /*deviceRequirementList*/) {
    kLogger.Trace("Init - IN");
    // A repeated call keeps the controller and the dependencies already declared in it.
    if (!_assetBundleDependencyController) {
        _assetBundleDependencyController = std::make_unique<CustomAssetBundleDependencyController>();
    }
    kLogger.Debug("AssetBundleDependencyController initialized using [{0}]",
                  TypeName<CustomAssetBundleDependencyController>());
    kLogger.Trace("Init - OUT");
    co_yield ContentStatus<>::CreateSuccess();
}

ContentTask<> ContentManager::LoadFromAnywhere(TypeId type, ConfiguredItem item, std::string assetId, AssetHash hash) {
    // The loop holds a reference into the map across its yields. That works because a std::map
    // does not move its entries when loads of other items add theirs.
    for (const ConfiguredItemStorageId storageId : FindConfiguredItemStorageIdList(item)) {
        ContentTask<> load = _storageController.LoadAsset(type, storageId, item, assetId, hash);
        while (load.Advance()) {
            co_yield load.Status();
        }
        // A failed status is not passed on, since it would end the task before the next storage
        // had its turn.
        if (load.HasSucceeded()) {
            kLogger.Debug("Found configuredItem=[{0}] assetId=[{1}] in storageId=[{2}]", EnumName(item), assetId,
                          EnumName(storageId));
            co_yield load.Status();
            co_return;
        }
        // A file that is there but cannot be used is worth a word: it is the player's or a download's, and a later
        // storage, in the end the game's own copy, is used in its place.
        if (_storageController.DoesAssetExists(storageId, item, assetId) &&
            _unusable.emplace(storageId, assetId).second) {
            kLogger.Warn("{0} of storageId=[{1}] cannot be used, so the next storage is tried: {2}", assetId,
                         EnumName(storageId), load.Error().Message);
        } else {
            // Reached for an asset that is not there and for an unusable one that was already
            // warned about. The text is passed as an argument, so braces in it are not taken for
            // placeholders.
            kLogger.Debug("{}", load.Error().ToString());
        }
    }
    // An empty storage list ends here too. The error names only the asset; the reasons of the
    // single storages are in the log.
    const std::string message =
        fmt::format("Couldn't load asset configuredItem=[{0}] assetId=[{1}] from anywhere", EnumName(item), assetId);
    kLogger.Error("{}", message);
    co_yield ContentStatus<>::CreateError({message});
}

// Looks at these two storages whatever the item's configured list says, and does not try to read
// the file, so true is no promise that a load will succeed.
bool ContentManager::DoesAssetExist(ConfiguredItem item, const std::string& assetId) const {
    return _storageController.DoesAssetExists(ConfiguredItemStorageId::persistent, item, assetId) ||
           _storageController.DoesAssetExists(ConfiguredItemStorageId::streaming, item, assetId);
}

const std::vector<ConfiguredItemStorageId>& ContentManager::FindConfiguredItemStorageIdList(ConfiguredItem item) {
    if (!_configuredItemStorageIdListDict.contains(item)) {
        _configuredItemStorageIdListDict.emplace(item, BuildInfo::ConfiguredItemStorageIdList(item));
    }
    return _configuredItemStorageIdListDict.at(item);
}

// Though const, it gives a changeable controller, which lets the const
// AddDependentAssetBundleIdList add to it.
IAssetBundleDependencyController& ContentManager::Dependencies() const {
    if (!IsInitialized()) {
        throw std::logic_error("The content manager has not been initialized");
    }
    return *_assetBundleDependencyController;
}

void ContentManager::AddDependentAssetBundleIdList(const std::string& bundleId,
                                                   const std::vector<std::string>& dependencyIds) const {
    // With an empty list this does nothing, even before Init.
    for (const std::string& dependencyId : dependencyIds) {
        Dependencies().AddDependentAssetBundleId(bundleId, dependencyId);
    }
}

void ContentManager::SetLogLevel(content::LogLevel level) {
    content::Logger::SetLevel(level);
    Engine::Get<Preferences>().SetInt(kLogLevelKey, static_cast<int>(level));
    // Log ignores the level, so the confirmation appears even after switching to none.
    kLogger.Log("Log level set to [{0}]", EnumName(level));
}

std::string ContentManager::SetLogLevelCommand(int level) {
    SetLogLevel(static_cast<content::LogLevel>(level));
    // For 2 the reply ends in [2 - debug].
    return fmt::format("ContentManager LogLevel set to [{0} - {1}]", level, EnumName(content::Logger::Level()));
}

}  // namespace tarnwick
