/*
 * Stands in for an app store on a machine that has none: each request returns a promise already
 * rejected with the same message, so callers take their failure path at once.
 */
#include "engine/platform/purchasing.h"

namespace tarnwick {
namespace {

constexpr const char* kNoStore = "This device has no app store";

/// A computer without an app store: nothing is ever for sale.
class DesktopPurchasing : public Purchasing {
public:
    Promise<> Initialize(const std::vector<std::string>& /*productIds*/) override {
        return Promise<>::Rejected(MakeError(kNoStore));
    }
    // Initialisation cannot succeed here, so no product has metadata, and callers must cope with
    // the empty value.
    std::optional<ProductMetadata> Metadata(const std::string& /*productId*/) const override { return std::nullopt; }
    Promise<StoreReceipt> Buy(const std::string& /*productId*/) override {
        return Promise<StoreReceipt>::Rejected(MakeError(kNoStore));
    }
    Promise<std::vector<StoreReceipt>> Restore() override {
        return Promise<std::vector<StoreReceipt>>::Rejected(MakeError(kNoStore));
    }
};

}  // namespace

std::shared_ptr<Purchasing> Purchasing::CreateDefault() {
    return std::make_shared<DesktopPurchasing>();
}

}  // namespace tarnwick
