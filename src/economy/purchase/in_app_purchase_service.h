#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/inject.h"
#include "di/signal.h"
#include "engine/event/promise.h"
#include "engine/platform/purchasing.h"

namespace tarnwick {

class AbstractLogger;
class AgeGateModel;
class Entity;
class InAppPurchaseData;
class InAppPurchaseDatabase;
class RewardData;

/// The catalogue of products sold for real money, and the game's one link to the app store that sells them.
/// The catalogue's lists read the static data alone and work before the store has answered.
class InAppPurchaseService : public Injectable {
public:
    /// The products of the store, in order, offered to the player's age group; never a starter pack.
    std::vector<std::shared_ptr<Entity>> GetFilteredIAPs() const;
    std::vector<std::shared_ptr<Entity>> GetAllStarterPacks() const;
    std::shared_ptr<Entity> GetEntityFromProductSuffix(const std::string& suffix) const;

    /// These answer nothing until the store has answered.
    std::optional<std::string> GetProductIdFromProductSuffix(const std::string& productSuffix) const;
    std::shared_ptr<RewardData> GetRewardDataFromProductId(const std::string& productId) const;
    std::shared_ptr<InAppPurchaseData> GetInAppPurchaseDataFromProductId(const std::string& productId) const;
    std::optional<ProductMetadata> GetProductMetaDataFromProductSuffix(const std::string& productSuffix) const;

    /// The store has answered with its products.
    bool IsInitialized() const { return _isInitialized; }
    /// The store could not be reached or sells nothing here.
    bool HasFailed() const { return _hasFailed; }

    /// Asks the store for every product of the catalogue, once. One of the two signals below ends it.
    void Initialize();
    /// Resolves with the receipt once the player has paid; fails when the purchase does not happen.
    Promise<StoreReceipt> Buy(const std::string& productId);
    /// Every purchase that the store knows of for this player.
    Promise<std::vector<StoreReceipt>> Restore();

    Signal<> ServiceInitializationSucceededSignal;
    Signal<> ServiceInitializationFailedSignal;

    /// The store's product id for a suffix: "tarnwick." and the suffix, in lower case.
    static std::string ProductIdOf(const std::string& productSuffix);

private:
    void OnInitialized();
    void OnInitializationFailed(const Error& error);

    Inject<InAppPurchaseDatabase> _inAppPurchaseDatabase{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<AbstractLogger> _logger{this};

    std::map<std::string, std::string> _productSuffixToProductId;
    std::map<std::string, std::shared_ptr<Entity>> _productIdToIapEntity;
    bool _isInitializing = false;
    bool _isInitialized = false;
    bool _hasFailed = false;
};

}  // namespace tarnwick
