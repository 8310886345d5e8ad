/*
 * Matches the products of the static data with what the app store offers, and passes purchases and
 * restores on to the store. Initialize sends the product ids, and the answer fills two maps,
 * suffix to product id and product id to entity, on which the id lookups and Buy depend. Until
 * then those lookups come back empty, and Buy and Restore return rejected promises, so callers
 * initialize first and wait for one of the two signals.
 */
#include "economy/purchase/in_app_purchase_service.h"

#include <algorithm>

#include "economy/purchase/in_app_purchase_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text/unicode.h"
#include "frame/logging/abstract_logger.h"
#include "profile/age_gate_model.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

// Null covers both a missing entity and one without product data, so callers need a single check.
std::shared_ptr<InAppPurchaseData> DataOf(const std::shared_ptr<Entity>& entity) {
    return entity ? entity->GetComponent<InAppPurchaseData>() : nullptr;
}

}  // namespace

// A suffix of "Coins_Small" gives "tarnwick.coins_small". The ids sent to the store and the ids
// looked up in its answer are both built here, so they agree.
std::string InAppPurchaseService::ProductIdOf(const std::string& productSuffix) {
    return Unicode::ToLower("tarnwick." + productSuffix);
}

std::vector<std::shared_ptr<Entity>> InAppPurchaseService::GetFilteredIAPs() const {
    const bool isAdult = _ageGateModel->IsAboveAgeGate();
    std::vector<std::shared_ptr<Entity>> offered;
    for (const auto& entity : _inAppPurchaseDatabase->EnumerateEntities()) {
        const auto data = DataOf(entity);
        // Each age group has its own flag, so a product may be offered to both groups, to one or
        // to neither.
        if (data && !data->isStarterPack && (isAdult ? data->showToAdults : data->showToKids)) {
            offered.push_back(entity);
        }
    }
    return offered;
}

std::vector<std::shared_ptr<Entity>> InAppPurchaseService::GetAllStarterPacks() const {
    std::vector<std::shared_ptr<Entity>> packs;
    for (const auto& entity : _inAppPurchaseDatabase->EnumerateEntities()) {
        const auto data = DataOf(entity);
        // The flag alone is not enough: the suffix must contain "starterpack" in lower case. A
        // flagged product without it appears in neither this list nor the filtered one.
        if (data && data->isStarterPack && data->packageSuffix.find("starterpack") != std::string::npos) {
            packs.push_back(entity);
        }
    }
    return packs;
}

std::shared_ptr<Entity> InAppPurchaseService::GetEntityFromProductSuffix(const std::string& suffix) const {
    const auto& entities = _inAppPurchaseDatabase->EnumerateEntities();
    const auto found = std::ranges::find_if(entities, [&](const std::shared_ptr<Entity>& entity) {
        const auto data = DataOf(entity);
        return data && data->packageSuffix == suffix;
    });
    // If two products share a suffix, the first in database order is returned.
    return found == entities.end() ? nullptr : *found;
}

std::optional<std::string> InAppPurchaseService::GetProductIdFromProductSuffix(const std::string& productSuffix) const {
    const auto found = _productSuffixToProductId.find(productSuffix);
    if (!IsInitialized() || found == _productSuffixToProductId.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::shared_ptr<RewardData> InAppPurchaseService::GetRewardDataFromProductId(const std::string& productId) const {
    const auto found = _productIdToIapEntity.find(productId);
    if (!IsInitialized() || productId.empty() || found == _productIdToIapEntity.end()) {
        return nullptr;
    }
    return found->second->GetComponent<RewardData>();
}

std::shared_ptr<InAppPurchaseData> InAppPurchaseService::GetInAppPurchaseDataFromProductId(
    const std::string& productId) const {
    const auto found = _productIdToIapEntity.find(productId);
    if (!IsInitialized() || productId.empty() || found == _productIdToIapEntity.end()) {
        return nullptr;
    }
    return DataOf(found->second);
}

std::optional<ProductMetadata> InAppPurchaseService::GetProductMetaDataFromProductSuffix(
    const std::string& productSuffix) const {
    const auto productId = GetProductIdFromProductSuffix(productSuffix);
    return productId ? Engine::Get<Purchasing>().Metadata(*productId) : std::nullopt;
}

void InAppPurchaseService::Initialize() {
    // A call while a request is under way, or after a success, does nothing and raises no signal.
    // After a failure another attempt is possible.
    if (_isInitializing || IsInitialized()) {
        return;
    }
    _isInitializing = true;
    _hasFailed = false;
    std::vector<std::string> productIds;
    for (const auto& entity : _inAppPurchaseDatabase->EnumerateEntities()) {
        if (const auto data = DataOf(entity); data && !data->packageSuffix.empty()) {
            productIds.push_back(ProductIdOf(data->packageSuffix));
        }
    }
    Engine::Get<Purchasing>()
        .Initialize(productIds)
        .Then(this, &InAppPurchaseService::OnInitialized)
        .Fail(this, &InAppPurchaseService::OnInitializationFailed);
}

void InAppPurchaseService::OnInitialized() {
    const Purchasing& purchasing = Engine::Get<Purchasing>();
    _isInitializing = false;
    for (const auto& entity : _inAppPurchaseDatabase->EnumerateEntities()) {
        const auto data = DataOf(entity);
        if (!data || data->packageSuffix.empty()) {
            continue;
        }
        const std::string productId = ProductIdOf(data->packageSuffix);
        // Products for which the store has no metadata stay out of the maps. The catalogue lists
        // still show them, but they have no product id here and Buy rejects them.
        if (purchasing.Metadata(productId)) {
            _productSuffixToProductId[data->packageSuffix] = productId;
            _productIdToIapEntity[productId] = entity;
        }
    }
    // Set once the maps are full and before the signal, because listeners may query the service at
    // once and the lookups refuse while this is false.
    _isInitialized = true;
    _logger->LogInfo("The app store offers {0} products", static_cast<int>(_productIdToIapEntity.size()));
    ServiceInitializationSucceededSignal.Dispatch();
}

void InAppPurchaseService::OnInitializationFailed(const Error& error) {
    _isInitializing = false;
    _hasFailed = true;
    _logger->LogInfo("Nothing is for sale: {0}", MessageOf(error));
    ServiceInitializationFailedSignal.Dispatch();
}

Promise<StoreReceipt> InAppPurchaseService::Buy(const std::string& productId) {
    if (!IsInitialized() || !_productIdToIapEntity.contains(productId)) {
        // A refusal is a rejected promise, so callers handle it in the same Fail path as a
        // purchase that the store turns down.
        return Promise<StoreReceipt>::Rejected(MakeError("The product " + productId + " is not for sale"));
    }
    return Engine::Get<Purchasing>().Buy(productId);
}

Promise<std::vector<StoreReceipt>> InAppPurchaseService::Restore() {
    if (!IsInitialized()) {
        return Promise<std::vector<StoreReceipt>>::Rejected(MakeError("The app store has not answered"));
    }
    return Engine::Get<Purchasing>().Restore();
}

}  // namespace tarnwick
