/*
 * Carries boosters from purchase through stock to the next game. The currency service holds the
 * stock, and the activation states in the game model record which boosters are on. Resetting
 * derives the states from the stock, buying sets one, and spending reads them.
 */
#include "economy/boosters/booster_commands.h"

#include "case/model/game_model.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

using BoosterTypeExtensions::ToMappedCurrencyType;

void ResetActiveBoostersCommand::Execute() {
    for (const BoosterType booster : EnumValues<BoosterType>()) {
        // The last argument turns the warning off, so an empty stock only leaves the booster off.
        _gameModel->BoosterActivationStates[booster] =
            _currencyService->CanAfford(ToMappedCurrencyType(booster), 1, false);
    }
}

void ActivateBoosterCommand::Execute() {
    const CostVO& cost = *_gameModel->BoosterCosts.at(*_boosterType);
    // Set before Collect, whose change signal makes the booster's indicator read this state again.
    _gameModel->BoosterActivationStates[*_boosterType] = true;
    _currencyService->Spend(cost, true);
    _analyticsKVXInAppCurrencySignal->Dispatch({CurrencyType::Soft, -cost.AmountOf(CurrencyType::Soft),
                                                CurrencyAcquisitionType::Use, std::string(EnumName(*_boosterType))});
    _currencyService->Collect(ToMappedCurrencyType(*_boosterType), 1, true);
}

void SpendBoostersCommand::Execute() {
    for (const auto& [booster, isActive] : _gameModel->BoosterActivationStates) {
        if (isActive) {
            _currencyService->Spend(ToMappedCurrencyType(booster), 1, true);
        }
    }
}

}  // namespace tarnwick
