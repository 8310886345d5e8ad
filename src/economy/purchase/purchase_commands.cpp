/*
 * Takes a real-money purchase from the store's receipt to the player's balance. Buying and
 * restoring wait for the store, enter the receipts in the ledger as pending and dispatch pending
 * records in a signal. The reward command works through such a list: it marks each transaction
 * completed, collects its currency, announces the total and asks for a save. The ledger's
 * completed entries decide what is paid, so a receipt that comes again grants nothing.
 */
#include "economy/purchase/purchase_commands.h"

#include <fmt/format.h>

#include "config/build_info.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "economy/store/store_signals.h"
#include "engine/log.h"
#include "engine/text/unicode.h"
#include "frame/logging/abstract_logger.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"

namespace tarnwick {
namespace {

PurchaseReceiptRecord RecordOf(const StoreReceipt& receipt) {
    PurchaseReceiptRecord record;
    record.Store = receipt.Store;
    record.TransactionId = receipt.TransactionId;
    record.Payload = receipt.Payload;
    record.ProductId = receipt.ProductId;
    return record;
}

}  // namespace

void InitializeInAppPurchaseServiceCommand::Execute() {
    _inAppPurchaseService->Initialize();
}

void BuyProductCommand::Execute() {
    // Keeps the command alive until the store answers; OnBought and OnFailed each release it.
    Retain();
    _inAppPurchaseService->Buy(*_productId)
        .Then(this, &BuyProductCommand::OnBought)
        .Fail(this, &BuyProductCommand::OnFailed);
}

void BuyProductCommand::OnBought(const StoreReceipt& receipt) {
    const PurchaseReceiptRecord record = RecordOf(receipt);
    // Entered before the grant is dispatched, so the ledger still holds the purchase if the grant
    // does not go through. The result can be ignored, as a transaction already completed is turned
    // away when the reward is granted.
    _inAppPurchaseTransactionModel->AddPendingTransaction(record);
    _inAppRewardSignal->Dispatch(InAppPurchasePendings{{record}});
    Release();
}

void BuyProductCommand::OnFailed(const Error& error) {
    _logger->LogInfo("The purchase of {0} failed: {1}", *_productId, MessageOf(error));
    // Clears the animation data for the reward's first currency line. There is no reward to look
    // up if the store has not answered or does not list the product, and then this step is
    // skipped.
    if (const auto reward = _inAppPurchaseService->GetRewardDataFromProductId(*_productId);
        reward && !reward->currencyRewards.empty()) {
        const TransactionItemVO& line = reward->currencyRewards.front();
        _currencyAnimationModel->CleanupAnimData(line.amount, line.currencyType, TransactionType::Credit);
    }
    _buyProductFailSignal->Dispatch();
    Release();
}

void RestorePurchasesCommand::Execute() {
    Retain();
    _inAppPurchaseService->Restore()
        .Then(this, &RestorePurchasesCommand::OnRestored)
        .Fail(this, &RestorePurchasesCommand::OnFailed);
}

void RestorePurchasesCommand::OnRestored(const std::vector<StoreReceipt>& receipts) {
    for (const StoreReceipt& receipt : receipts) {
        // Refused for a transaction that the ledger knows already.
        _inAppPurchaseTransactionModel->AddPendingTransaction(RecordOf(receipt));
    }
    // Listening starts before the dispatch, since the grant may answer within it. The command
    // stays retained until that answer, and AddOnce keeps later grants from reaching it.
    _inAppRewardSucceededSignal->AddOnce(this, &RestorePurchasesCommand::OnGranted);
    // Sends everything pending, not just what the store returned now, so an earlier purchase that
    // was never granted gets another try.
    _inAppRewardSignal->Dispatch(InAppPurchasePendings{_inAppPurchaseTransactionModel->GetTransactionPending()});
}

void RestorePurchasesCommand::OnFailed(const Error& error) {
    _logger->LogInfo("Restoring the purchases failed: {0}", MessageOf(error));
    _restorePurchasesFailedSignal->Dispatch();
    Release();
}

void RestorePurchasesCommand::OnGranted(int hardCurrency) {
    _restorePurchasesSucceededSignal->Dispatch(hardCurrency);
    Release();
}

void InAppRewardCommand::Execute() {
    int hardTotal = 0;
    for (const PurchaseReceiptRecord& record : _inAppPurchasePendings->InAppPurchases) {
        const auto product = _inAppPurchaseService->GetInAppPurchaseDataFromProductId(record.ProductId);
        const auto reward = _inAppPurchaseService->GetRewardDataFromProductId(record.ProductId);
        if (!product || !reward) {
            // A record whose product cannot be resolved is not completed, so if the ledger holds
            // it as pending, a later restore sends it again.
            continue;
        }
        // A transaction that the store hands over twice is paid for once.
        if (!_inAppPurchaseTransactionModel->AddCompleteTransaction(record)) {
            _logger->LogInfo("The transaction {0} was granted before", record.TransactionId);
            continue;
        }
        // Runs after the transaction is marked completed. Lines of 100 hard and 500 soft currency
        // are both collected, but add only 100 to the announced total.
        for (const TransactionItemVO& line : reward->currencyRewards) {
            _currencyService->Collect(line.currencyType, line.amount, true);
            if (line.currencyType == CurrencyType::Hard) {
                hardTotal += line.amount;
            }
        }
        const auto metadata = _inAppPurchaseService->GetProductMetaDataFromProductSuffix(product->packageSuffix);
        const int firstAmount = reward->currencyRewards.empty() ? 0 : reward->currencyRewards.front().amount;
        ReportPurchase(product->packageSuffix, metadata, firstAmount);
    }
    // Dispatched even when the total is 0, because a waiting restore releases itself on this
    // signal. One save then covers the whole list.
    _inAppRewardSucceededSignal->Dispatch(hardTotal);
    _savePlayerProfileFireAndForgetSignal->Dispatch(
        {.SaveLocally = true, .SaveRemotely = BuildInfo::BackendCommunicationEnabled()});
}

void InAppRewardCommand::ReportPurchase(const std::string& productSuffix,
                                        const std::optional<ProductMetadata>& metadata, int amount) {
    // Without the store's price the money action cannot be told; the grant stands all the same.
    if (!metadata) {
        _logger->LogInfo("No price is known for {0}; its purchase goes unreported", productSuffix);
        return;
    }
    const PlayerProfileProperties& player = _playerModel->Properties();
    // The case number is padded to three digits and the chapter is not: case 7 in chapter 2 gives
    // "Case 007" and "Chapter 2".
    const std::string caseKey = fmt::format("Case {:03}", player.LastUnlockedCaseNumber);
    const std::string chapter = fmt::format("Chapter {}", player.LastUnlockedChapterNumber);
    _analyticsNamedEventSignal->Dispatch("monetization." + productSuffix, {{caseKey, chapter}});
    _logger->LogDebug("Purchase monetization.{0}: {1} {2}", productSuffix, caseKey, chapter);

    _analyticsKVXInAppCurrencySignal->Dispatch(
        {CurrencyType::Hard, amount, CurrencyAcquisitionType::Buy, productSuffix});
    const std::string locale = Unicode::ToUpper(_localizationManager->GetCountryCode());
    // The price is reported with a minus sign in front, so 1.99 becomes "-1.99".
    const std::string amountPaid = fmt::format("-{}", metadata->localizedPrice);
    _analyticsKVXMoneyActionSignal->Dispatch({
        .productId = productSuffix,
        .isoCurrencyCode = metadata->isoCurrencyCode,
        .locale = locale,
        .amountPaid = amountPaid,
        .level = player.CurrentLevel,
    });
    _logger->LogDebug("Money action: {0} {1} {2} in {3}, level {4}", productSuffix, amountPaid,
                      metadata->isoCurrencyCode, locale, player.CurrentLevel);
}

}  // namespace tarnwick
