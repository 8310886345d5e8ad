/*
 * Replays the announcements that the case model still lists as pending, and switches the
 * monitoring of that case on and off. The replay takes each pending list out of the model and
 * sends its entries out as signals. The notification service answers those for components and
 * medals only while it is monitoring, so monitoring has to start before the replay runs.
 */
#include "investigation/discoveries/progress_notification_commands.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "investigation/discoveries/progress_notification_service_interface.h"
#include "signals/economy_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void RequeuePendingPopupsCommand::Execute() {
    if (std::exchange(_progressNotificationService->PendingPopupsProcessed, true)) {
        return;
    }
    // Each announcement puts itself on its list again.
    for (const std::string& id : std::exchange(_caseModel->PendingUnlockPopupVOIds, {})) {
        if (const auto component = _caseModel->GetCaseComponentModelById(id)) {
            _forceModelNofiticationSignal->Dispatch(component);
        }
    }
    RequeueSuspectTraits();
    // The list is taken out first because the service adds the medal to `PendingMedalPopups` again
    // during the dispatch, which would otherwise change the vector under the loop.
    for (const MedalType medal : std::exchange(_caseModel->PendingMedalPopups, {})) {
        _forceMedalNotificationSignal->Dispatch(medal);
    }
    for (const auto& reward : std::exchange(_caseModel->PendingRewardPopups, {})) {
        _newRewardPopupSignal->Dispatch(reward);
    }
    // A cutscene shows the queue when it ends, but there may be none to come.
    if (_cutsceneService->GetCutsceneCount() == 0 && !_popupManager->IsQueueEmpty()) {
        _popupManager->Show();
    }
}

void RequeuePendingPopupsCommand::RequeueSuspectTraits() {
    for (const auto& suspect : _caseModel->GetSuspectModels()) {
        // The search stops at the first trait between the two states, so a suspect with three such
        // traits causes one dispatch, not three.
        const auto unseen = std::ranges::find_if(suspect->TraitModels(), [](const auto& trait) {
            return trait->StateValue() > CaseComponentState::Unknown &&
                   trait->StateValue() < CaseComponentState::Completed;
        });
        if (unseen != suspect->TraitModels().end()) {
            _forceNestedModelNofiticationSignal->Dispatch(suspect, *unseen);
        }
    }
}

void EnableProgressNotificationCommand::Execute() {
    _progressNotificationService->StartMonitoring(_caseModel.Shared());
}

void DisableProgressNotificationCommand::Execute() {
    _progressNotificationService->StopMonitoring();
}

}  // namespace tarnwick
