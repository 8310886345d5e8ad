/*
 * Takes a forensic clue through its examination: checking the price, spending it, opening a game
 * or the scanner, and closing the clue as solved or abandoned. The commands share two pieces of
 * state, the fee's IsDue flag and the case model's ForensicsClueBeingAnalyzed. The fee has to be
 * worked out before the clue turns Active, because Active is what marks it as paid for.
 */
#include "minigames/frame/forensic/examination_commands.h"

#include "case/model/case_model_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "profile/saving/save_buffer_commands.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void ValidateForensicClueMinigameRequestCommand::Execute() {
    // Stored rather than asked again later: once the clue is Active, its state no longer tells a
    // first start from a resumed one.
    _fee->IsDue = _clue->StateValue() != CaseComponentState::Active;
    // A resumed examination skips this check, so it is granted even to a player with no stars
    // left. When the price can't be met, neither signal goes out.
    if (_fee->IsDue && !_currencyService->CanAfford(*_clue->VO().GetCostVO())) {
        return;
    }
    if (_clue->VO().MinigameMode == MinigameModeType::None) {
        _withoutMinigameGrantedSignal->Dispatch(_clue.Shared());
    } else {
        _withMinigameGrantedSignal->Dispatch(_clue.Shared());
    }
}

void SetCurrentForensicClueBeingAnalyzedCommand::Execute() {
    _caseModel->ForensicsClueBeingAnalyzed = _clue.Shared();
}

void SetForensicsClueBeingAnalyzedToActiveCommand::Execute() {
    if (const auto& clue = _caseModel->ForensicsClueBeingAnalyzed) {
        clue->State.SetValue(CaseComponentState::Active);
    }
}

void ConsumeStarsForForensicClueMinigameCommand::Execute() {
    if (!_fee->IsDue) {
        return;
    }
    const auto cost = _clue->VO().GetCostVO();
    const int stars = std::max(0, cost->AmountOf(CurrencyType::Stars));
    // The id is built from amount, currency and direction, so it finds the card's flight only if
    // that was registered with the same three values.
    const auto flight = CurrencyAnimationService::GetTransactionId(stars, CurrencyType::Stars, TransactionType::Debit);
    if (_currencyAnimationService->RetrieveAnimationData(flight)) {
        // The wait and its listener are set up before Spend, so a completion raised while spending
        // is not missed.
        Retain();
        _currencyAnimationService->DisableSaveAfterTransaction();
        _currencyAnimationCompleteSignal->AddOnce(this, &ConsumeStarsForForensicClueMinigameCommand::OnStarsLanded);
    }
    _currencyService->Spend(*cost, true);
    // A price without stars starts no flight, and nothing else would end the wait.
    _currencyAnimationService->Drop(flight);
    _analyticsCurrencySignal->Dispatch({CurrencyType::Stars, -stars, CurrencyAcquisitionType::Use, "forensic_clue"});
}

void ConsumeStarsForForensicClueMinigameCommand::OnStarsLanded() {
    _currencyAnimationService->EnableSaveAfterTransaction();
    Release();
}

std::string LoadMinigameForForensicClueCommand::SceneName() const {
    // Needs a clue under examination, as the pointer is followed unchecked.
    switch (_caseModel->ForensicsClueBeingAnalyzed->VO().MinigameMode) {
        case MinigameModeType::Jigsaw: return "JigsawPuzzle";
        case MinigameModeType::Pile: return "TrashPile";
        case MinigameModeType::Dusting: return "Dusting";
        default: return {};
    }
}

void StartExamineScannerCommand::Execute() {
    if (_caseModel->ForensicsClueBeingAnalyzed) {
        _forensicScannerStartSignal->Dispatch(_clue.Shared());
    }
}

void SetCurrentForensicClueCompletedCommand::Execute() {
    // A copy, so the clue outlives the reset below. The state changes first, while the case model
    // still names the clue.
    if (const auto clue = _caseModel->ForensicsClueBeingAnalyzed) {
        clue->State.SetValue(CaseComponentState::Completed);
        _caseModel->ForensicsClueBeingAnalyzed.reset();
    }
}

void AbandonExaminationCommand::Execute() {
    // The clue's state is left alone, so the next validation reads Active and finds no fee due.
    _caseModel->ForensicsClueBeingAnalyzed.reset();
    _saveBuffer->EnableSave();
}

}  // namespace tarnwick
