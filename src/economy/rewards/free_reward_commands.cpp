#include "economy/rewards/free_reward_commands.h"

#include <fmt/format.h>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "economy/rewards/reward_popup_request.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/saving/save_buffer.h"
#include "profile/tutorial_status.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void CheckFreeRewardCommand::Execute() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    FreeRewardManager::Instance().AwardFreeRewards(
        _playerModel->Properties().AwardedFreeRewardIds,
        [this](const FreeReward& reward) { _freeRewardSignal->Dispatch(reward); });
}

void CheckMissedFreeRewardCommand::Execute() {
    if (_gameModel->SagaMapState != SagaMapState::GoToNextCase && HasSeenARevealEnd()) {
        CheckFreeRewardCommand::Execute();
    }
}

bool CheckMissedFreeRewardCommand::HasSeenARevealEnd() const {
    if (!_playerModel->GetPlayerProfile()) {
        return false;
    }
    const auto unlocked = _gameModel->GetCase(_playerModel->Properties().LastUnlockedCaseId);
    return unlocked && unlocked->VO().CaseNumber > 1;
}

void AwardPlayerFreeRewardCommand::Execute() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    _currencyService->Collect(CurrencyType::Soft, _freeReward->Coins, true);
    _currencyService->Collect(CurrencyType::Hard, _freeReward->Bucks, true);
    _playerModel->Properties().AwardedFreeRewardIds.push_back(_freeReward->ID);
    // The tutorial saves at its own points; a save here would store its case in mid-step.
    if (!IsTutorialRunning(*_applicationModel, *_playerModel)) {
        _saveBuffer->RequestSave();
    }
}

void RememberFreeRewardsCommand::Execute() {
    if (_playerModel->GetPlayerProfile()) {
        FreeRewardManager::Instance().RememberAwarded(_playerModel->Properties().AwardedFreeRewardIds);
    }
}

void FreeRewardPopupCommand::Execute() {
    ReleaseOn(_popupManager->OnNoPopupLeft());
    _popupManager->ShowNow(
        MakeRewardPopup(*_localizationManager, {.Popup = PopupAssetReferences::FreeRewardPopup,
                                                .Id = PopupAssetReferences::FreeRewardPopup.PopupId,
                                                .Title = fmt::format("+{}/+{}", _freeReward->Coins, _freeReward->Bucks),
                                                .Description = _localizationManager->GetString("ID_FREE_REWARD"),
                                                .Sound = SoundEventNames::NewReward}));
}

}  // namespace tarnwick
