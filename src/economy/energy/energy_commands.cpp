/*
 * Pays the energy cost of the selected crime scene, holding the command until the flight ends if
 * one applies.
 */
#include "economy/energy/energy_commands.h"

#include "case/model/case_model_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void ConsumeEnergyCrimeSceneCommand::Execute() {
    const auto cost = _caseModel->CurrentlySelectedCrimeScene->GetCurrentPlayCost(true);
    if (!cost) {
        return;
    }
    // The id is built from amount, currency and direction, so only a flight registered with the
    // same three values is found.
    const std::string flightId = CurrencyAnimationService::GetTransactionId(
        cost->AmountOf(CurrencyType::Energy), CurrencyType::Energy, TransactionType::Debit);
    // Set up before spending, so that a completion raised by the spending is not missed.
    if (WaitsForFlight() && _currencyAnimationModel->RetrieveAnimationData(flightId)) {
        ReleaseOn(*_currencyAnimationCompleteSignal);
    }
    _currencyService->Spend(*cost, true);
}

bool ConsumeEnergyForCrimeSceneWithoutPartnerSelectorCommand::WaitsForFlight() const {
    // Strictly later: with the scene introduction as the last completed step, there is still no
    // wait.
    return _playerModel->Properties().LastCompletedTutorialStep > TutorialSteps::HOGSceneIntroduction;
}

}  // namespace tarnwick
