#pragma once

#include <string>
#include <vector>

#include "di/signal.h"
#include "profile/saved/purchase_records.h"

namespace tarnwick {

/// Bought products that are ready to be granted, in the order to grant them.
struct InAppPurchasePendings {
    std::vector<PurchaseReceiptRecord> InAppPurchases;
};

struct BuyProductSignal : Signal<std::string> {};  // the product id, in lower case
struct BuyProductFailSignal : Signal<> {};
struct ProductUnavailablePopupSignal : Signal<> {};
struct InAppRewardSignal : Signal<InAppPurchasePendings> {};
struct InAppRewardSucceededSignal : Signal<int> {};  // the bucks granted
struct RestorePurchasesFailedSignal : Signal<> {};

}  // namespace tarnwick
