/*
 * Keeps the registered currency flights by id and holds back input and saving while there are
 * some. Registering puts a flight in the map; completing it takes it out and announces the
 * completion, whether or not anything flew. Flights that will not start are dropped a frame later,
 * and removing the last entry releases input and, if so configured, saving. The id is built from
 * amount, currency and direction, so later calls can find a flight without holding its data.
 */
#include "economy/flights/currency_animation_service.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "frame/lifecycle/application_signals.h"
#include "profile/saving/save_buffer.h"
#include "signals/economy_signals.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

void CurrencyAnimationService::PostConstruct() {
    _applicationQuitSignal->Add(this, [this] { _isQuitting = true; });
}

std::string CurrencyAnimationService::GetTransactionId(int amount, CurrencyType currencyType,
                                                       TransactionType transactionType) {
    // Widened before the sign is dropped, since the absolute value of the smallest int does not
    // fit an int.
    return fmt::format("{}{}{}", std::abs(std::int64_t{amount}), EnumName(currencyType), EnumName(transactionType));
}

std::shared_ptr<CurrencyAnimationData> CurrencyAnimationService::CreateAnimationData(int amount,
                                                                                     CurrencyType currencyType,
                                                                                     TransactionType transactionType,
                                                                                     Vec2 position,
                                                                                     std::string soundCompletionId) {
    return std::make_shared<CurrencyAnimationData>(CurrencyAnimationData{
        .id = GetTransactionId(amount, currencyType, transactionType),
        .amount = std::abs(amount),
        .currencyType = currencyType,
        .dynamicPosition = position,
        .transactionType = transactionType,
        .soundCompletionId = std::move(soundCompletionId),
    });
}

void CurrencyAnimationService::RegisterForTransaction(int amount, CurrencyType currencyType,
                                                      TransactionType transactionType, Vec2 position,
                                                      std::string soundCompletionId) {
    const auto data =
        CreateAnimationData(amount, currencyType, transactionType, position, std::move(soundCompletionId));
    _currentTransactions.insert_or_assign(data->id, data);
    // A further transaction with a different id changes neither the block nor the suspension; both
    // last until the map is empty again.
    if (_currentTransactions.size() == 1) {
        _enableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::CurrencyAnimation);
        _saveBuffer->DisableSave(true);
    }
}

void CurrencyAnimationService::UnregisterForTransaction(const std::string& key) {
    // An unknown key ends here too, so completing a transaction twice does not release input or
    // saving a second time.
    if (_currentTransactions.erase(key) == 0 || !_currentTransactions.empty()) {
        return;
    }
    _disableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::CurrencyAnimation);
    if (_enableSaveAfterTransaction) {
        _saveBuffer->EnableSave();
    }
}

std::shared_ptr<CurrencyAnimationData> CurrencyAnimationService::RetrieveAnimationData(const std::string& key) const {
    return _currentTransactions.contains(key) ? _currentTransactions.at(key) : nullptr;
}

void CurrencyAnimationService::CleanupAnimData(int amount, CurrencyType currencyType, TransactionType transactionType) {
    UnregisterForTransaction(GetTransactionId(amount, currencyType, transactionType));
}

// Finds the currency by looking for its name inside the id, so "Soft" matches "25SoftDebit".
void CurrencyAnimationService::CleanupAnimDataByCurrency(CurrencyType currencyType) {
    const std::vector<std::string> keys = _currentTransactions.Keys();
    const auto key = std::ranges::find_if(
        keys, [&](const std::string& id) { return id.find(EnumName(currencyType)) != std::string::npos; });
    if (key != keys.end()) {
        UnregisterForTransaction(*key);
    }
}

void CurrencyAnimationService::Drop(const std::string& key) {
    // A transaction already in flight is left alone, and an unknown key does nothing.
    if (auto data = RetrieveAnimationData(key); data && !data->isFlying) {
        StartRoutine(DropNextFrame(std::move(data)));
    }
}

void CurrencyAnimationService::DropUnlessFlying(int change, CurrencyType currencyType) {
    // Experience flies on request, not when its balance changes.
    if (currencyType == CurrencyType::Xp) {
        return;
    }
    // The sign selects the direction: -25 looks for a debit of 25, and 25 for a credit. A change
    // of 0 passes both tests and drops a zero debit as well as a zero credit.
    if (change <= 0) {
        Drop(GetTransactionId(change, currencyType, TransactionType::Debit));
    }
    if (change >= 0) {
        Drop(GetTransactionId(change, currencyType, TransactionType::Credit));
    }
}

void CurrencyAnimationService::DropAll() {
    // The flights go with the rest of the game, and what waits for them must not run on into its teardown.
    if (_isQuitting) {
        return;
    }
    // Goes through the keys rather than the map, because Complete erases entries along the way.
    for (const std::string& key : _currentTransactions.Keys()) {
        Complete(key);
    }
}

void CurrencyAnimationService::Complete(const std::string& key) {
    // Removed first, so that listeners find the transaction gone and, if it was the last, input
    // already released. The signal goes out even if the key was not registered.
    ConsumeAnimationData(key);
    _currencyAnimationCompleteSignal->Dispatch();
}

Routine CurrencyAnimationService::DropNextFrame(std::shared_ptr<CurrencyAnimationData> data) {
    co_await NextFrame();
    // Things may have changed during the frame. Comparing the pointer, not just the id, spares a
    // new registration that took over the same id, and the flag spares a flight that has started
    // since.
    if (RetrieveAnimationData(data->id) == data && !data->isFlying) {
        Complete(data->id);
    }
}

}  // namespace tarnwick
