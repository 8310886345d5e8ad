/*
 * Records which sprites and bundles belong to each context, then loads and releases them a whole
 * context at a time. `PostConstruct` does the registering and fills both the public icon members
 * and `_contexts`, from which caching and unloading take their work, so it has to run before
 * either. Caching loads the bundles first and the sprites after them, and unloading goes in the
 * opposite order. Which contexts are cached is kept as bits in `_cachedContexts`.
 */
#include "content/asset_cache.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/cached_asset_loader.h"
#include "content/provider/bundle_list_processor.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {
namespace {

constexpr const char* kLandingLogoBundleId = "included/landing_logo_assets";
// Sprite names are built by counting up to this number, so raising it to 6 calls for a
// "hard_pack_6" in the common UI bundle.
constexpr int kHardPackCount = 5;
constexpr int kSoftPackCount = 3;

}  // namespace

void AssetCache::PostConstruct() {
    RegisterCommonSprites();
    RegisterMainMenuSprites();
    // The locale is read once, at this point, and becomes part of the sprite's name: "en" would
    // give "en_Tex_Tarnwick_Logo".
    LandingLogoSprite = RegisterSprite(AssetCacheContext::LandingMenu,
                                       _localizationManager->GetLocale() + "_Tex_Tarnwick_Logo", kLandingLogoBundleId);
    // No sprite registered here names this bundle, so it has to be listed by itself to be loaded
    // with the common context.
    RegisterBundle(AssetCacheContext::Common, FileUtils::CommonAssetsBundleId);
}

void AssetCache::RegisterCommonSprites() {
    const auto sprite = [this](const std::string& name) {
        return RegisterSprite(AssetCacheContext::Common, name, FileUtils::CommonUIBundleId);
    };

    // These icons are registered once and then inserted into both maps below. Calling `sprite`
    // separately for each map would enter them in the context twice.
    const std::map<CurrencyType, SpriteReference> consumables{
        {CurrencyType::BoosterSlowdown, sprite("Tex_UI_Button_Booster_SlowDown")},
        {CurrencyType::BoosterHints, sprite("Tex_UI_Button_Booster_Hints")},
        {CurrencyType::BoosterMultiplier, sprite("Tex_UI_Button_Booster_Multiplier")},
        {CurrencyType::EnergyConsumableSmall, sprite("Tex_Ui_Icon_EnergyConsumableSmall")},
        {CurrencyType::EnergyConsumableMedium, sprite("Tex_Ui_Icon_EnergyConsumableMedium")},
        {CurrencyType::EnergyConsumableLarge, sprite("Tex_Ui_Icon_EnergyConsumableLarge")},
    };
    CurrencyIcons = {
        {CurrencyType::Energy, sprite("Tex_Ui_Icon_PopUp_Energy")},
        {CurrencyType::Hard, sprite("Tex_Ui_Icon_PopUp_HardCurrency")},
        {CurrencyType::Soft, sprite("Tex_Ui_Icon_PopUp_SoftCurrency")},
        {CurrencyType::Stars, sprite("Tex_Ui_Icon_PopUp_Star")},
        {CurrencyType::Xp, sprite("Tex_Ui_Icon_PopUp_Xp")},
    };
    // `Xp` has no entry here, unlike in `CurrencyIcons`, so code that looks up a button icon must
    // allow for a missing one.
    ButtonCurrencyIcons = {
        {CurrencyType::Energy, sprite("Tex_Ui_Icon_energy_LARGE")},
        {CurrencyType::Hard, sprite("Tex_Ui_Icon_dollars_LARGE")},
        {CurrencyType::Soft, sprite("Tex_Ui_Icon_coin_LARGE")},
        {CurrencyType::Stars, sprite("Tex_Ui_Icon_Star_LARGE")},
    };
    CurrencyIcons.insert(consumables.begin(), consumables.end());
    ButtonCurrencyIcons.insert(consumables.begin(), consumables.end());

    GenericPopupImages = {
        {GenericImage::Default, sprite("Tex_UI_Popup_Generic_Default")},
        {GenericImage::BackToMap, sprite("Tex_UI_Popup_Generic_BackToMap")},
        {GenericImage::MissingStars, sprite("Tex_UI_Icon_PopUp_NotEnoughStars")},
        {GenericImage::BronzeMedal, sprite("Tex_Ui_Icon_PopUp_Medal_01")},
        {GenericImage::SilverMedal, sprite("Tex_Ui_Icon_PopUp_Medal_02")},
        {GenericImage::GoldMedal, sprite("Tex_Ui_Icon_PopUp_Medal_03")},
    };
    // Packs count from 1 and the list from 0, so "hard_pack_1" lands at index 0 and "hard_pack_5"
    // at index 4. The icons are appended, while the maps above are assigned, so registering a
    // second time would double them.
    for (int pack = 1; pack <= kHardPackCount; ++pack) {
        HardPackIcons.push_back(sprite(fmt::format("hard_pack_{}", pack)));
    }
    for (int pack = 1; pack <= kSoftPackCount; ++pack) {
        SoftPackIcons.push_back(sprite(fmt::format("soft_pack_{}", pack)));
    }
}

void AssetCache::RegisterMainMenuSprites() {
    const auto sprite = [this](const std::string& name) {
        return RegisterSprite(AssetCacheContext::MainMenu, name, FileUtils::MainMenuAssetsBundleId);
    };

    TaskIcons = {
        {TaskDetailIconType::Energy, sprite("Tex_Ui_Icon_Cost_Energy")},
        {TaskDetailIconType::Star, sprite("Tex_Ui_Icon_Cost_Star")},
        {TaskDetailIconType::Timer, sprite("Tex_Ui_Icon_Cost_Timer")},
    };
    TaskTypeIcons = {
        {TaskType::AccuseSuspect, sprite("Tex_UI_Icon_Task_Accuse")},
        {TaskType::AnalyzeClue, sprite("Tex_UI_Icon_Task_Analyze")},
        {TaskType::ExamineClue, sprite("Tex_UI_Icon_Task_Examine")},
        {TaskType::InspectClue, sprite("Tex_UI_Icon_Task_Inspect")},
        {TaskType::TalkToSuspect, sprite("Tex_UI_Icon_Task_Talk")},
        {TaskType::UnlockNewCase, sprite("Tex_UI_Icon_Task_Unlock_Case")},
        {TaskType::UnlockNewChapter, sprite("Tex_UI_Icon_Task_Unlock_Chapter")},
        {TaskType::VisitCrimeScene, sprite("Tex_UI_Icon_Task_Investigate")},
    };
    UnknownCulpritSprite = sprite("Tex_UI_Icon_Task_Thumbnail_AccuseSuspect");
    AdditionalInvestigationSprite = sprite("Tex_UI_Icon_Task_Thumbnail_AdditionalInvestigation");
}

SpriteReference AssetCache::RegisterSprite(AssetCacheContext context, const std::string& spriteId,
                                           const std::string& bundleId) {
    // Listing the bundle along with the sprite ensures that caching the context loads the bundle
    // before it asks for the sprite.
    RegisterBundle(context, bundleId);
    return _contexts[context].sprites.emplace_back(spriteId, bundleId);
}

void AssetCache::RegisterBundle(AssetCacheContext context, const std::string& bundleId) {
    std::vector<std::string>& bundles = _contexts[context].bundles;
    // Many sprites share a bundle, and listing it once keeps a context from loading or unloading
    // it for every sprite. The check covers this context alone, so another context may list the
    // same bundle.
    if (std::ranges::find(bundles, bundleId) == bundles.end()) {
        bundles.push_back(bundleId);
    }
}

bool AssetCache::IsContextCached(AssetCacheContext context) const {
    // This needs each context to have a bit of its own: if three contexts had the values 1, 2 and
    // 4, a mask of 5 would mean that the first and the third are cached.
    return (_cachedContexts & static_cast<int>(context)) != 0;
}

Promise<> AssetCache::CacheAssetsForContext(AssetCacheContext context) {
    if (context == AssetCacheContext::None || IsContextCached(context)) {
        return Promise<>::Resolved();
    }
    // The bit is set when the load starts and not when it ends. A second call in the meantime
    // starts no second load, and its promise resolves at once, which may be before the assets are
    // there.
    _cachedContexts |= static_cast<int>(context);
    _logger->LogInfo("[AssetCaching] Caching context: {0}", EnumName(context));
    LogCachedContexts();

    Promise<> cached;
    // `Finally` goes on to the sprites whether or not the bundles loaded, so the caller's promise
    // ends with the outcome of the sprite load.
    BundleListProcessor(*_assetProvider, _contexts[context].bundles).Load().Finally(this, [this, context, cached] {
        LoadSprites(context).ForwardTo(cached);
    });
    return cached;
}

Promise<> AssetCache::LoadSprites(AssetCacheContext context) {
    CachedAssetLoader<Sprite> loader(*_assetProvider);
    for (const SpriteReference& sprite : _contexts[context].sprites) {
        _logger->LogInfo("[AssetCaching] Caching sprite: {0} -> {1}", sprite.BundleName, sprite.AssetName);
        loader.Add(sprite);
    }
    return loader.LoadAll();
}

Promise<> AssetCache::UnloadAssetsForContext(AssetCacheContext context) {
    // Without this check, a context that was never cached or is already unloaded would have its
    // bundles unloaded with no load to match.
    if (!IsContextCached(context)) {
        return Promise<>::Resolved();
    }
    // Clears the bit of this context alone: taking 2 out of a mask of 7 leaves 5.
    _cachedContexts &= ~static_cast<int>(context);
    _logger->LogInfo("[AssetCaching] Unloading context: {0}", EnumName(context));
    LogCachedContexts();

    // The sprites are let go before the bundles that they come from. Their entries stay
    // registered, and caching the context again goes through the same list.
    for (SpriteReference& sprite : _contexts[context].sprites) {
        sprite.Dispose();
    }
    return BundleListProcessor(*_assetProvider, _contexts[context].bundles).Unload();
}

void AssetCache::LogCachedContexts() const {
    std::vector<std::string> names;
    // Walks the enum's values and not the bits of the mask, so that each can be logged by name. A
    // value of 0 has no bit to match and is never listed.
    for (const AssetCacheContext context : EnumValues<AssetCacheContext>()) {
        if (IsContextCached(context)) {
            names.push_back(EnumName(context));
        }
    }
    _logger->LogInfo("[AssetCaching] Cached contexts: {0}", fmt::to_string(fmt::join(names, ", ")));
}

}  // namespace tarnwick
