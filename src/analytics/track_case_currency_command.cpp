/*
 * Books a balance change on the counters of the selected case. Execute hands the injected currency
 * and signed change to Count, which splits the change into an amount spent and an amount received,
 * and then asks for a save unless the currency is Soft or Energy. With no case selected, nothing
 * is counted or saved.
 */
#include "analytics/track_case_currency_command.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "engine/math/saturating.h"
#include "profile/profile_signals.h"

namespace tarnwick {
namespace {

void Count(CaseCounters& counters, CurrencyType currency, int change) {
    // At most one of the two is above zero: a change of -3 gives spent 3 and received 0, and a
    // change of 5 gives spent 0 and received 5.
    const int spent = std::max(-change, 0);
    const int received = std::max(change, 0);
    // A saved counter may already be at the top of its range.
    const auto add = [](int& counter, int amount) { counter = SaturatingAdd(counter, amount); };
    // Packs of all three sizes share the totals, while the counter of a size grows only by packs
    // spent.
    const auto countPacks = [&](int& usedOfThisSize) {
        add(usedOfThisSize, spent);
        add(counters.EnergyPacksUsed, spent);
        add(counters.EnergyPacksCollected, received);
    };
    switch (currency) {
        case CurrencyType::Soft: add(counters.SoftCurrencyUsed, spent); break;
        case CurrencyType::Hard: add(counters.HardCurrencyUsed, spent); break;
        case CurrencyType::Energy:
            add(counters.EnergyUsed, spent);
            add(counters.EnergyReceived, received);
            break;
        case CurrencyType::EnergyConsumableSmall: countPacks(counters.ConsumablesSmallUsed); break;
        case CurrencyType::EnergyConsumableMedium: countPacks(counters.ConsumablesMediumUsed); break;
        case CurrencyType::EnergyConsumableLarge: countPacks(counters.ConsumablesLargeUsed); break;
        case CurrencyType::BoosterHints: add(counters.BoosterHintUsed, spent); break;
        default: break;
    }
}

}  // namespace

void TrackCaseCurrencyTransactionCommand::Execute() {
    if (const auto caseModel = _gameModel->SelectedCase()) {
        Count(*caseModel, *_currencyType, *_change);
        // This test looks only at the currency, so one that Count passes over still asks for a
        // save.
        if (*_currencyType != CurrencyType::Soft && *_currencyType != CurrencyType::Energy) {
            _requestSaveSignal->Dispatch();
        }
    }
}

}  // namespace tarnwick
