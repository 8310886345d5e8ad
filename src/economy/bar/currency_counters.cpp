/*
 * Adds to the common counter what single currencies need: the energy counter's text and ceiling,
 * and what a press on a store button sets off.
 */
#include "economy/bar/currency_counters.h"

#include <fmt/format.h>

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/store/store_signals.h"

namespace tarnwick {

std::string EconomyBarEnergyView::GetValueText() const {
    // With bounds of 0 and 30, a balance of 45 reads "45/30".
    return fmt::format("{0}/{1}", CurrentValue(), MaxValue() - MinValue());
}

void EconomyBarSoftCurrencyMediator::OnStoreButtonClick() {
    _openStoreSignal->Dispatch(StoreType::SoftCurrency);
    _analyticsUIStoreOpenSignal->Dispatch(CurrencyType::Soft, ActivationType::Manual);
}

void EconomyBarHardCurrencyMediator::OnStoreButtonClick() {
    _checkForIAPsSignal->Dispatch(ActivationType::Manual);
}

void EconomyBarEnergyMediator::Init() {
    EconomyBarCurrencyMediator::Init();
    // Follows the base Init, which has already shown the balance; SetBounds redraws it against the
    // ceiling. The common config must be loaded by now.
    _view->SetBounds(0, _gameConfigDatabase->CommonConfig->EnergyTotal);
}

void EconomyBarEnergyMediator::OnStoreButtonClick() {
    _openStoreSignal->Dispatch(StoreType::Energy);
    _analyticsUIStoreOpenSignal->Dispatch(CurrencyType::Energy, ActivationType::Manual);
}

}  // namespace tarnwick
