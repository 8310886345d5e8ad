/*
 * Brings case models into line with the player's profile, stored summaries and timers. A reload
 * reads each case's summary and marks a model whose text is unreadable, which keeps the storing
 * functions from overwriting that text. A case in conflict is first put to the player in a popup
 * and then reset. The timer commands make laboratory clues `Ready` when their timers have
 * completed.
 */
#include "case/lifecycle/case_progress_commands.h"

#include "case/case_signals.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/case_save_data.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "config/game_config_database_interface.h"
#include "engine/log.h"
#include "frame/native/local_notification_service_interface.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

using enum CaseComponentState;

void ReloadCaseModelProgressionCommand::Execute() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    const CaseVOs& cases = _casesDatabase->GetCases();
    for (const auto& definition : cases) {
        const auto caseModel = _gameModel->GetCase(definition->Id);
        if (!caseModel) {
            continue;
        }
        // Applies to a profile that names no unlocked case yet. If several cases start as
        // `Available`, the first in the list wins, since the field is filled from then on.
        if (profile.LastUnlockedCaseId.empty() && definition->InitialState == Available) {
            profile.LastUnlockedCaseId = definition->Id;
        }
        // Has to precede the conflict check below, which judges the progress read here.
        ReadSummary(*caseModel);

        // The tutorial cannot go on in the middle of a case that is about to be reset.
        if (definition == cases.front() && caseModel->IsConflicted() && !profile.IsTutorialCompleted()) {
            profile.LastCompletedTutorialStep = TutorialSteps::None;
            profile.lastAnalyticsTutorialComplete = -1;
        }
    }
}

void ReloadCaseModelProgressionCommand::ReadSummary(ICaseModel& caseModel) {
    const CaseVO& definition = caseModel.VO();
    // The model is closed before anything is read into it, and a missing or empty summary leaves
    // it that way.
    caseModel.DeInit();
    caseModel.CaseVersion = definition.Version;

    // Cleared before each attempt, so that an earlier failure does not outlast a summary that can
    // now be read.
    caseModel.UnreadableProgress = nullptr;
    try {
        const auto stored =
            _playerModel->GetInventoryModel()->GetProgressionForCase(definition.Id, definition.CaseNumber);
        const auto summary = _playerProgressionService->Read(stored, _playerModel->Properties());
        if (summary && !summary->empty()) {
            caseModel.ReadFromSaveData(CaseProgressionSaveData::Parse(*summary));
        }
    } catch (const std::exception& error) {
        Log::Error("The summary of the case \"{}\" cannot be read: {}", definition.Id, error.what());
        // The failure stays with this one case and the reload goes on with the next. While the
        // mark is set, `StoreCaseSummary` and `StoreCaseDocuments` write nothing for the case.
        caseModel.UnreadableProgress = std::current_exception();
    }
}

void UpdatePlayerProfileCaseUnlockProgressionCommand::Execute() {
    // An unknown id fails the command before the model or the profile has been touched.
    const auto nextCase = _gameModel->GetCase(_caseUnlockPayload->NextCaseId);
    if (!nextCase) {
        Fail();
        return;
    }
    StoreCaseSummary(*nextCase, *_playerProgressionService, *_playerModel->GetInventoryModel());
    nextCase->State.SetValue(Available);

    PlayerProfileProperties& profile = _playerModel->Properties();
    profile.CaseGateLockCaseId.clear();
    profile.HasPendingCaseUnlockType = true;
    profile.LastCaseUnlockType = _caseUnlockPayload->CaseUnlockType;
}

void ShowCaseResetPopupIfConflictsCommand::Execute() {
    // During the tutorial the player is not asked, and the reset then gives no refund either. The
    // id must belong to a case in the game model, as the result is used unchecked.
    if (!_gameModel->GetCase(*_caseId)->IsConflicted() || !_playerModel->Properties().IsTutorialCompleted()) {
        return;
    }
    const auto question = std::make_shared<GenericPopupModel>(
        _localization->GetString("ID_CASERESET_TITLE"),
        CompositeFormat(_localization->GetString("ID_CASERESET_BODY"), _config->CommonConfig->BucksGivenOnCaseReset),
        PopupButtons{ClosingButton(_localization->GetString("ID_OK"), {this, [this] { _isAccepted = true; }}),
                     RefusingButton(_localization->GetString("ID_CANCEL"))});
    const auto popup = MakePopup({.AssetReference = PopupAssetReferences::GenericPopup,
                                  .Data = question,
                                  .Id = "CaseResetPopup",
                                  .Unique = true});

    // Keeps the command open until the popup has closed. Only the OK button sets `_isAccepted`, so
    // closing it in another way ends in `Fail`.
    Retain();
    _popupManager->ShowNow(popup).Finally(this, [this] { _isAccepted ? Release() : Fail(); });
}

void ResolveConflictedCaseCommand::Execute() {
    ICaseModel& caseModel = *_caseModel;
    // A fresh clue would take its old timer on, and become `Ready` before it was even found.
    for (const auto& clue : caseModel.GetLaboratoryClueModels()) {
        _timeService->RemoveTimer(clue->VO().Id);
    }

    // The key, the stars and the money spent are read before `DeInit`, since the model starts
    // afresh after it.
    const std::string localizationFileKey = caseModel.LocalizationFileKey;
    const int stars = caseModel.StarsAttained.GetValue();
    // The bonus is added to the hard currency only. With 30 `Hard` and 200 `Soft` spent and a
    // bonus of 10, the refund is 40 `Hard` and 200 `Soft`.
    const auto refund = std::make_shared<RewardData>(std::vector<TransactionItemVO>{
        {CurrencyType::Hard, caseModel.HardCurrencyUsed + _config->CommonConfig->BucksGivenOnCaseReset},
        {CurrencyType::Soft, caseModel.SoftCurrencyUsed}});

    caseModel.DeInit();
    caseModel.Init();
    // The case's texts are still loaded, and `UnloadCaseLocalizationCommand` needs this key to
    // drop them.
    caseModel.LocalizationFileKey = localizationFileKey;
    caseModel.SpeedRunModeActivated = true;
    if (_playerModel->Properties().IsTutorialCompleted()) {
        caseModel.StarsAccumulated = stars;
        caseModel.PendingRewardPopups.push_back(refund);
    }
    caseModel.State.SetValue(Available);
}

void SetModelTimersCommand::Execute() {
    // A conflicted case is to be reset, which removes its clues' timers, so they are not tied to
    // it here.
    if (_caseModel->IsConflicted()) {
        return;
    }
    for (const auto& clue : _caseModel->GetLaboratoryClueModels()) {
        if (!clue->Timer()) {
            clue->SetTimer(_timeService->GetTimer(clue->VO().Id));
        }
        const auto timer = clue->Timer();
        // A running timer gets a notification. A completed one moves only an `Active` clue to
        // `Ready`, so a clue in any other state keeps it.
        if (timer && !timer->Completed) {
            _localNotificationService->RegisterTimerNotification(LocalNotifcationType::EVIDENCE_ANALYZED, timer->Id);
        } else if (timer && clue->StateValue() == Active) {
            clue->State.SetValue(Ready);
        }
    }
}

void UpdateModelTimersCommand::Execute() {
    for (const auto& clue : _caseModel->GetLaboratoryClueModels()) {
        // Clues without a timer are passed over. If the completed timer belongs to none of this
        // case's clues, nothing changes.
        if (clue->Timer() && clue->Timer()->Id == *_timerId) {
            clue->State.SetValue(Ready);
        }
    }
}

}  // namespace tarnwick
