#pragma once

#include <string>

#include "di/command.h"
#include "economy/purchase/purchase_signals.h"
#include "engine/platform/purchasing.h"

namespace tarnwick {

class AbstractLogger;
class CurrencyAnimationService;
class ICurrencyService;
class IExtendedLocalizationManager;
class InAppPurchaseService;
class InAppPurchaseTransactionModel;
class PlayerModel;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsKVXMoneyActionSignal;
struct AnalyticsNamedEventSignal;
struct RestorePurchasesSucceededSignal;
struct SavePlayerProfileFireAndForgetSignal;

/// Asks the app store for the catalogue's products. It does not wait: the bucks store shows a wait until the answer.
class InitializeInAppPurchaseServiceCommand : public Command {
public:
    void Execute() override;

private:
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
};

/// Buys a product from the app store, records the purchase as pending and hands it to the grant. A failed purchase
/// takes back the flight that the store registered for it, which would otherwise hold input.
class BuyProductCommand : public Command {
public:
    void Execute() override;

private:
    void OnBought(const StoreReceipt& receipt);
    void OnFailed(const Error& error);

    Inject<std::string> _productId{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<InAppRewardSignal> _inAppRewardSignal{this};
    Inject<BuyProductFailSignal> _buyProductFailSignal{this};
    Inject<AbstractLogger> _logger{this};
};

/// Grants what the app store says this player bought and the ledger has not granted yet, then reports the bucks.
class RestorePurchasesCommand : public Command {
public:
    void Execute() override;

private:
    void OnRestored(const std::vector<StoreReceipt>& receipts);
    void OnFailed(const Error& error);
    void OnGranted(int hardCurrency);

    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<InAppRewardSignal> _inAppRewardSignal{this};
    Inject<InAppRewardSucceededSignal> _inAppRewardSucceededSignal{this};
    Inject<RestorePurchasesSucceededSignal> _restorePurchasesSucceededSignal{this};
    Inject<RestorePurchasesFailedSignal> _restorePurchasesFailedSignal{this};
    Inject<AbstractLogger> _logger{this};
};

/// Turns bought products into currency, once each: a transaction that the ledger has completed already grants nothing.
class InAppRewardCommand : public Command {
public:
    void Execute() override;

private:
    void ReportPurchase(const std::string& productSuffix, const std::optional<ProductMetadata>& metadata, int amount);

    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<AbstractLogger> _logger{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<InAppPurchasePendings> _inAppPurchasePendings{this};
    Inject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<InAppRewardSucceededSignal> _inAppRewardSucceededSignal{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};
    Inject<AnalyticsKVXMoneyActionSignal> _analyticsKVXMoneyActionSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
};

}  // namespace tarnwick
