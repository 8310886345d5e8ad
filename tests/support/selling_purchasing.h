#pragma once

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/platform/purchasing.h"

namespace tarnwick {

/// An app store that sells every product it was asked for at 0.99 a piece, and remembers what it sold.
/// `Engine::Provide<Purchasing>(store)` before the game starts.
class SellingPurchasing : public Purchasing {
public:
    /// The next purchase is refused, as when the player cancels it.
    bool refuseNextPurchase = false;
    /// Restoring fails, as when the store cannot be reached.
    bool refuseRestore = false;
    /// Products whose price the store no longer tells, though it still sells them.
    std::set<std::string> unquoted;

    std::vector<std::string> requested;
    std::vector<StoreReceipt> sold;

    Promise<> Initialize(const std::vector<std::string>& productIds) override {
        requested = productIds;
        return Promise<>::Resolved();
    }

    std::optional<ProductMetadata> Metadata(const std::string& productId) const override {
        if (!IsOffered(productId) || unquoted.contains(productId)) {
            return std::nullopt;
        }
        return ProductMetadata{.localizedPriceString = "$0.99", .localizedPrice = 0.99, .isoCurrencyCode = "USD"};
    }

    Promise<StoreReceipt> Buy(const std::string& productId) override {
        if (std::exchange(refuseNextPurchase, false) || !IsOffered(productId)) {
            return Promise<StoreReceipt>::Rejected(MakeError("The purchase was cancelled"));
        }
        const int number = static_cast<int>(sold.size()) + 1;
        sold.push_back({.Store = "TestStore",
                        .TransactionId = fmt::format("transaction-{}", number),
                        .Payload = fmt::format("receipt {} for {}", number, productId),
                        .ProductId = productId});
        return Promise<StoreReceipt>::Resolved(sold.back());
    }

    Promise<std::vector<StoreReceipt>> Restore() override {
        if (refuseRestore) {
            return Promise<std::vector<StoreReceipt>>::Rejected(MakeError("The store cannot be reached"));
        }
        return Promise<std::vector<StoreReceipt>>::Resolved(sold);
    }

private:
    bool IsOffered(const std::string& productId) const {
        return std::ranges::find(requested, productId) != requested.end();
    }
};

}  // namespace tarnwick
