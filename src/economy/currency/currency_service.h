/*
 * Declares the service through which the game reads, checks, spends and collects currencies.
 * Requests come either as a currency stack or as a type with an amount. Balances are looked up by
 * type, and listeners follow a balance through the signal kept for its currency.
 */
#pragma once

#include <map>

#include "frame/services/base_service.h"
#include "profile/currency_service_interface.h"

namespace tarnwick {

class CurrencyAnimationService;
class GameModel;
class PlayerModel;
struct CurrencySpentSignal;
struct MissingCurrencySignal;

/// Keeps no balance itself. One that has no home, for lack of a profile or a selected case, reads 0 and stays so.
class CurrencyService : public BaseService, public ICurrencyService {
public:
    using ICurrencyService::CanAfford;
    using ICurrencyService::Spend;

    // Hands out a reference, so listeners attach to the shared signal itself and not to a copy.
    CurrencyChangeSignal& GetChangeSignalForCurrency(CurrencyType currencyType) override;
    bool CanAfford(const ICurrencyStack& stack, bool showWarning) override;
    bool CanAfford(CurrencyType type, int amount, bool showWarning) override;
    bool Spend(const ICurrencyStack& stack, bool giveFeedback) override;
    bool Spend(CurrencyType type, int amount, bool giveFeedback) override;
    void Collect(const ICurrencyStack& stack, bool giveFeedback) override;
    void Collect(CurrencyType type, int amount, bool giveFeedback) override;
    int GetCurrencyAmount(CurrencyType currencyType) override;
    void SetSkipCurrencyForCase(int hardCurrencyAmount, const std::string& timerID) override;

private:
    // A pointer can also say that the balance has no home, which a reference could not.
    int* FindBalance(CurrencyType type);
    void ApplyCurrencyChange(CurrencyType type, int change, bool giveFeedback);

    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<MissingCurrencySignal> _missingCurrencySignal{this};
    Inject<CurrencySpentSignal> _currencySpentSignal{this};

    // Inserting into a std::map does not move its other elements, so a signal reference given out
    // earlier stays valid when further currencies get an entry.
    std::map<CurrencyType, CurrencyChangeSignal> _currencySignalMap;
};

}  // namespace tarnwick
