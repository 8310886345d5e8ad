#pragma once

#include <memory>
#include <string>

#include "di/signal.h"
#include "profile/saved/currency_type.h"
#include "profile/saved/transaction_type.h"

namespace tarnwick {

class ICurrencyStack;

/// Carries the difference actually applied, its direction, and whether to give feedback.
using CurrencyChangeSignal = Signal<int, TransactionType, bool>;

/// The one way to read and change a balance. None falls below 0, and energy is never refused.
/// Stars belong to the selected case, and everything else to the player's profile.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual CurrencyChangeSignal& GetChangeSignalForCurrency(CurrencyType currencyType) = 0;

    /// A refusal drops the flight registered for the debit. The warning is a `MissingCurrencySignal` for each currency
    /// that is short.
    virtual bool CanAfford(const ICurrencyStack& stack, bool showWarning) = 0;
    virtual bool CanAfford(CurrencyType type, int amount, bool showWarning) = 0;
    bool CanAfford(const ICurrencyStack& stack) { return CanAfford(stack, true); }

    /// All or nothing, and never with a warning.
    virtual bool Spend(const ICurrencyStack& stack, bool giveFeedback) = 0;
    virtual bool Spend(CurrencyType type, int amount, bool giveFeedback) = 0;
    /// For a cost that may be absent, which is free.
    bool Spend(const std::shared_ptr<const ICurrencyStack>& stack, bool giveFeedback) {
        return !stack || Spend(*stack, giveFeedback);
    }

    virtual void Collect(const ICurrencyStack& stack, bool giveFeedback) = 0;
    virtual void Collect(CurrencyType type, int amount, bool giveFeedback) = 0;

    virtual int GetCurrencyAmount(CurrencyType currencyType) = 0;

    /// Adds to the selected case's tally of bucks paid to skip a wait. It moves no currency.
    virtual void SetSkipCurrencyForCase(int hardCurrencyAmount, const std::string& timerID) = 0;
};

}  // namespace tarnwick
