#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/asset_references.h"
#include "content/icons/generic_image.h"
#include "content/icons/task_detail_icon_type.h"
#include "content/icons/task_type.h"
#include "di/inject.h"
#include "engine/event/promise.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class AbstractLogger;
class IAssetProvider;
class IExtendedLocalizationManager;

/// A group of screens whose sprites are loaded and dropped together. Each is one bit of a set.
enum class AssetCacheContext { None = 0, Common = 1, SagaMap = 2, MainMenu = 4, Gameplay = 8, LandingMenu = 16 };
TARNWICK_ENUM(AssetCacheContext, None, Common, SagaMap, MainMenu, Gameplay, LandingMenu);

/// Keeps the small sprites that many screens show: `_assetCache->CurrencyIcons.at(type).CachedAsset()`.
/// A sprite is null while its context is not cached.
class AssetCache : public Injectable {
public:
    std::map<CurrencyType, SpriteReference> CurrencyIcons;
    std::map<CurrencyType, SpriteReference> ButtonCurrencyIcons;
    std::map<TaskDetailIconType, SpriteReference> TaskIcons;
    std::map<TaskType, SpriteReference> TaskTypeIcons;
    std::map<GenericImage, SpriteReference> GenericPopupImages;
    SpriteReference UnknownCulpritSprite;
    SpriteReference AdditionalInvestigationSprite;
    SpriteReference LandingLogoSprite;
    std::vector<SpriteReference> HardPackIcons;
    std::vector<SpriteReference> SoftPackIcons;

    void PostConstruct() override;

    /// Never fails. The context counts as cached from this call on, so a second call resolves at once.
    Promise<> CacheAssetsForContext(AssetCacheContext context);
    Promise<> UnloadAssetsForContext(AssetCacheContext context);
    bool IsContextCached(AssetCacheContext context) const;
    AssetCacheContext CachedContexts() const { return static_cast<AssetCacheContext>(_cachedContexts); }

private:
    struct ContextAssets {
        std::vector<SpriteReference> sprites;
        std::vector<std::string> bundles;
    };

    void RegisterCommonSprites();
    void RegisterMainMenuSprites();
    SpriteReference RegisterSprite(AssetCacheContext context, const std::string& spriteId, const std::string& bundleId);
    void RegisterBundle(AssetCacheContext context, const std::string& bundleId);
    Promise<> LoadSprites(AssetCacheContext context);
    void LogCachedContexts() const;

    Inject<IAssetProvider> _assetProvider{this};
    Inject<AbstractLogger> _logger{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};

    int _cachedContexts = 0;
    std::map<AssetCacheContext, ContextAssets> _contexts;
};

}  // namespace tarnwick
