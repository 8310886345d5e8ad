#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/promise.h"

namespace tarnwick {

/// What the app store tells about one of its products, in the player's own currency.
struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// A purchase as the app store reports it.
struct StoreReceipt {
    std::string Store;
    std::string TransactionId;
    /// The store's own receipt text.
    std::string Payload;
    std::string ProductId;
};

/// The app store's in-app purchasing. Product ids are the store's. Every answer arrives on the main thread, perhaps
/// before the call returns.
class Purchasing {
public:
    virtual ~Purchasing() = default;

    /// A desktop has no app store: it answers every request with a failure.
    static std::shared_ptr<Purchasing> CreateDefault();

    /// Asks the store for these products. The promise fails when the store cannot be reached or sells nothing here.
    virtual Promise<> Initialize(const std::vector<std::string>& productIds) = 0;
    /// Empty for a product that the store does not offer, and before initialisation has succeeded.
    virtual std::optional<ProductMetadata> Metadata(const std::string& productId) const = 0;
    /// Resolves with the receipt once the player has paid; fails when the purchase is cancelled or refused.
    virtual Promise<StoreReceipt> Buy(const std::string& productId) = 0;
    /// Resolves with the receipts of everything this player has bought; fails when the store cannot tell.
    virtual Promise<std::vector<StoreReceipt>> Restore() = 0;
};

}  // namespace tarnwick
