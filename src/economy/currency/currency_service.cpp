/*
 * Keeps the player's balances and tells the rest of the game about each change. Spend and Collect
 * both end in ApplyCurrencyChange, which clamps and stores the balance, dispatches the signals and
 * then tidies the animation data. FindBalance decides where a currency lives: stars in the
 * selected case, the others in the player's profile. Listeners can count on the new balance being
 * stored before a signal reaches them.
 */
#include "economy/currency/currency_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/math/saturating.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/economy_signals.h"

namespace tarnwick {

CurrencyChangeSignal& CurrencyService::GetChangeSignalForCurrency(CurrencyType currencyType) {
    return _currencySignalMap[currencyType];
}

bool CurrencyService::CanAfford(const ICurrencyStack& stack, bool showWarning) {
    // Every line is examined, so that each shortage is reported.
    bool isAffordable = true;
    for (const auto& [type, amount] : stack.GetCurrencies()) {
        // The call stands on the left of &&, because the other way round a first shortage would
        // skip the remaining lines.
        isAffordable = CanAfford(type, amount, showWarning) && isAffordable;
    }
    return isAffordable;
}

bool CurrencyService::CanAfford(CurrencyType type, int amount, bool showWarning) {
    // Energy always passes, even when the balance is too low. The clamp in ApplyCurrencyChange
    // then stops it at 0.
    if (type == CurrencyType::Energy || GetCurrencyAmount(type) >= amount) {
        return true;
    }
    // A flight registered for this payment must go, as no payment will follow.
    _currencyAnimationModel->CleanupAnimData(amount, type, TransactionType::Debit);
    if (showWarning) {
        _missingCurrencySignal->Dispatch(type);
    }
    return false;
}

bool CurrencyService::Spend(const ICurrencyStack& stack, bool giveFeedback) {
    // All or nothing: one line that falls short leaves every balance untouched. No warning is
    // given from here.
    if (!CanAfford(stack, false)) {
        return false;
    }
    for (const auto& [type, amount] : stack.GetCurrencies()) {
        ApplyCurrencyChange(type, -amount, giveFeedback);
    }
    return true;
}

bool CurrencyService::Spend(CurrencyType type, int amount, bool giveFeedback) {
    return Spend(CostVO(type, amount), giveFeedback);
}

void CurrencyService::Collect(const ICurrencyStack& stack, bool giveFeedback) {
    for (const auto& [type, amount] : stack.GetCurrencies()) {
        ApplyCurrencyChange(type, amount, giveFeedback);
    }
}

void CurrencyService::Collect(CurrencyType type, int amount, bool giveFeedback) {
    ApplyCurrencyChange(type, amount, giveFeedback);
}

int CurrencyService::GetCurrencyAmount(CurrencyType currencyType) {
    const int* balance = FindBalance(currencyType);
    // Without a selected case or a profile there is no balance, which reads as 0.
    return balance ? *balance : 0;
}

void CurrencyService::SetSkipCurrencyForCase(int hardCurrencyAmount, const std::string& timerID) {
    if (const auto selectedCase = _gameModel->SelectedCase()) {
        int& used = selectedCase->HardCurrencyUsedToSkipForTimer[timerID];
        // Repeated skips of one timer add up, and the total stops at the limit of int instead of
        // overflowing.
        used = SaturatingAdd(used, hardCurrencyAmount);
    }
}

int* CurrencyService::FindBalance(CurrencyType type) {
    if (type == CurrencyType::Stars) {
        const auto selectedCase = _gameModel->SelectedCase();
        return selectedCase ? &selectedCase->StarsAccumulated : nullptr;
    }
    // The pointer leads into the current case or profile, so use it at once and do not keep it.
    return _playerModel->GetPlayerProfile() ? &_playerModel->Properties().Currencies[type] : nullptr;
}

void CurrencyService::ApplyCurrencyChange(CurrencyType type, int change, bool giveFeedback) {
    const int oldBalance = GetCurrencyAmount(type);
    // The sum is formed in 64 bits, since 2147483640 plus 10 would overflow an int; it is held at
    // 2147483647. A balance of 3 less 5 ends at 0.
    if (int* balance = FindBalance(type)) {
        *balance = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{oldBalance} + change, 0, std::numeric_limits<int>::max()));
    }

    const bool isStars = type == CurrencyType::Stars;
    // Gains are dispatched here too, told apart by their sign. This signal carries the requested
    // change, not the clamped one.
    if (change != 0 && !isStars) {
        _currencySpentSignal->Dispatch(type, change);
    }
    // Stars notify their listeners even when the change is 0.
    if (change != 0 || isStars) {
        // Listeners get what really changed: 3 energy less a cost of 5 gives -3. A difference of 0
        // counts as a debit.
        const int difference = GetCurrencyAmount(type) - oldBalance;
        GetChangeSignalForCurrency(type).Dispatch(
            difference, difference > 0 ? TransactionType::Credit : TransactionType::Debit, giveFeedback);
    }
    // Comes last, so that listeners of the change signal can still use the animation data.
    _currencyAnimationModel->DropUnlessFlying(change, type);
}

}  // namespace tarnwick
