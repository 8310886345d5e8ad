/*
 * Plays the reveal of a newly unlocked case as a series of commands, from blocking input to giving
 * it back. The steps share a CaseUnlockPayload, which names the case the player comes from and the
 * one to reveal. A step that animates holds the sequence through Await or PanTo, dispatches its
 * request, and releases on the matching report. A step whose node or path is missing returns
 * without holding, so that EndSagaMapGoToNextCaseCommand can still be reached. The profile is
 * updated before the animations, while SagaMapState stays GoToNextCase until
 * UpdateNextCaseNodeState resets it.
 */
#include "sagamap/commands/unlock_commands.h"

#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "profile/player_model.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_path.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void TrySagaMapGoToNextCaseCommand::Execute() {
    if (_gameModel->SagaMapState == SagaMapState::GoToNextCase) {
        const PlayerProfileProperties& profile = _playerModel->Properties();
        // The current case is the one that InitSagaMapCommand::FocusCaseId picks in this state, so
        // the reveal sets out from where the view already is.
        _sagaMapGoToNextCaseSignal->Dispatch(
            {.CurrentCaseId = profile.LastAccessedCaseId, .NextCaseId = profile.LastUnlockedCaseId});
    }
}

Ref<SagaMapCaseNodeView> CaseUnlockCommand::FindNode(const std::string& caseId) const {
    auto node = _sagaMapModel->GetCaseNodeView(caseId);
    if (!node) {
        Log::Warning("The map has no node for the case \"{}\"", caseId);
    }
    return node;
}

std::shared_ptr<NeighbourhoodModel> CaseUnlockCommand::LockedNeighbourhood() const {
    // Asks the map model directly and not through FindNode, so a missing node gives null here
    // without a warning. A node whose neighbourhood is unknown gives null too.
    const auto node = _sagaMapModel->GetCaseNodeView(_payload->NextCaseId);
    const auto neighbourhood = node ? _sagaMapModel->GetNeighbourhoodModel(node->NeighbourhoodId) : nullptr;
    return neighbourhood && neighbourhood->State == NeighbourhoodState::Locked ? neighbourhood : nullptr;
}

// Must be called before the request is dispatched, or a report that comes at once would be lost.
// Reports about other cases leave the listener in place.
void CaseUnlockCommand::Await(Event<std::string>& report, const std::string& caseId, const Action& then) {
    Retain();
    report.Add(this, [this, &report, caseId, then](const std::string& reportedId) {
        if (reportedId == caseId) {
            report.RemoveAll(this);
            then();
        }
    });
}

void CaseUnlockCommand::PanTo(const Ref<SceneObject>& target, const std::string& tag, const Action& then) {
    Retain();
    _sagaMapCenteringCompletedSignal->Add(this, [this, tag, then](const SagaMapCenteringPayload& completed) {
        // The tag tells this pan from others on the same signal, such as the way to a
        // neighbourhood from the way back.
        if (completed.Id == tag) {
            // Stops listening before `then` runs, because `then` may lead to another PanTo, whose
            // new listener on this signal would otherwise be removed as well.
            _sagaMapCenteringCompletedSignal->RemoveAll(this);
            then();
        }
    });
    // The config holds fractional seconds and the payload whole milliseconds, so 0.75 becomes 750
    // ms.
    const std::chrono::duration<float> time(_gameConfigDatabase->AnimationsConfig->SagaMapNextCaseCenteringSeconds);
    _centerSagaMapSignal->Dispatch({.Id = tag,
                                    .Target = target,
                                    .Animate = true,
                                    .AnimationTime = std::chrono::round<std::chrono::milliseconds>(time)});
}

void StartSagaMapGoToNextCaseCommand::Execute() {
    _enableGlobalInputBlockingSignal->Dispatch();
}

void UpdatePlayerProfileGoToNextCaseCommand::Execute() {
    const auto nextCase = _gameModel->GetCase(_payload->NextCaseId);
    if (!nextCase) {
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    // A case that is gated or not yet available skips this, and so keeps its entry in
    // CaseGateLockCaseId. Clearing the entry for an open case keeps InitSagaMapCommand from
    // finding it there and making the same reveal due again.
    if (!nextCase->VO().HasGateLock && _gameModel->IsCaseAvailable(nextCase->VO().CaseNumber)) {
        profile.HasPendingCaseUnlockType = true;
        profile.LastCaseUnlockType = CaseUnlockType::Free;
        profile.CaseGateLockCaseId.clear();
    }
    // Only the profile learns of the unlock here. The model's State stays Locked, which
    // PlayNeighbourhoodUnlockAnimationCommand needs in order to play at all.
    if (const auto neighbourhood = LockedNeighbourhood()) {
        profile.UnlockedNeighbourhoodIds.push_back(neighbourhood->Id);
    }
    StoreCaseSummary(*nextCase, *_playerProgressionService, *_playerModel->GetInventoryModel());
}

void PlayNeighbourhoodUnlockAnimationCommand::Execute() {
    if (const auto neighbourhood = LockedNeighbourhood()) {
        PanTo(neighbourhood->CenterAnchor, neighbourhood->Id,
              {this, [this, id = neighbourhood->Id] {
                   // Runs once the map has reached the neighbourhood. The listener is added before
                   // the unlock is requested, and CenterBack then starts the second pan, which
                   // releases the command.
                   _unlockAnimationsCompletedSignal->AddOnce(this,
                                                             &PlayNeighbourhoodUnlockAnimationCommand::CenterBack);
                   _unlockSagaMapNeighbourhoodSignal->Dispatch(id);
               }});
    }
}

void PlayNeighbourhoodUnlockAnimationCommand::CenterBack() {
    if (const auto node = FindNode(_payload->CurrentCaseId)) {
        PanTo(node->Object(), "CenterBackOnNodeId", Released());
    } else {
        // The first pan already holds the sequence, so without this release a missing node would
        // leave it waiting.
        Release();
    }
}

void PlayGoToNextCaseCurrentCaseBounceAnimationCommand::Execute() {
    if (FindNode(_payload->CurrentCaseId)) {
        Await(*_caseNodeBounceAnimationCompletedSignal, _payload->CurrentCaseId, Released());
        _playCaseNodeBounceAnimationSignal->Dispatch(_payload->CurrentCaseId);
    }
}

void PlayGoToNextCasePathAnimationCommand::Execute() {
    const std::string& caseId = _payload->NextCaseId;
    const auto leadsThere = [&](const Ref<SagaMapPathView>& path) { return path->LeadsTo(caseId); };
    // Only an existing path can report that it has been drawn, so this is checked before the wait
    // begins.
    if (std::ranges::none_of(FindComponents<SagaMapPathView>(), leadsThere)) {
        Log::Warning("The map has no path to the case \"{}\"", caseId);
        return;
    }
    Await(*_mapPathShowCompletedSignal, caseId, Released());
    _showConnectingMapPathSignal->Dispatch({.CaseId = caseId, .Animate = true});
}

void UnlockSagaMapCaseNodeCommand::Execute() {
    if (FindNode(_payload->NextCaseId)) {
        Await(*_sagaMapCaseNodeHiddenSignal, _payload->NextCaseId, {this, &UnlockSagaMapCaseNodeCommand::OnHidden});
        _hideSagaMapCaseNodeSignal->Dispatch(_payload->NextCaseId);
    }
}

void UnlockSagaMapCaseNodeCommand::OnHidden() {
    Await(*_sagaMapCaseNodeShownSignal, _payload->NextCaseId, Released());
    // The refresh falls between hiding and showing, so that the node changes its look while it is
    // out of sight.
    _refreshSagaMapCaseNodeViewSignal->Dispatch(_payload->NextCaseId);
    _showSagaMapCaseNodeSignal->Dispatch(_payload->NextCaseId);
}

void UpdateNextCaseNodeState::Execute() {
    // Reset even if the node turns out to be missing, so that TrySagaMapGoToNextCaseCommand does
    // not start this reveal again.
    _gameModel->SagaMapState = SagaMapState::Default;
    UnlockSagaMapCaseNodeCommand::Execute();
}

void PlayGoToNextCaseMapAnimationCommand::Execute() {
    if (const auto node = FindNode(_payload->NextCaseId)) {
        // The empty tag matches a completion without an id. CenterOnSagaMapCaseNodeCommand sends
        // no id either, but its jump is not animated and so reports no completion.
        PanTo(node->Object(), {}, Released());
    }
}

void GoToNextCaseShowCaseNodeIndicatorCommand::Execute() {
    _showSagaMapCaseNodeIndicatorSignal->Dispatch(_payload->NextCaseId);
}

void EndSagaMapGoToNextCaseCommand::Execute() {
    _disableGlobalInputBlockingSignal->Dispatch();
    _sagaMapCaseNodeAnimationCompleteSignal->Dispatch(_payload->NextCaseId);

    const auto nextCase = _gameModel->GetCase(_payload->NextCaseId);
    // Selecting the node opens its popup, where ChooseState picks one of the coming-soon states
    // for such a case.
    if (nextCase && !_gameModel->IsCaseAvailable(nextCase->VO().CaseNumber)) {
        _sagaMapCaseNodeSelectedSignal->Dispatch(_payload->NextCaseId);
    }
    if (!_popupManager->IsQueueEmpty()) {
        _popupManager->Show();
    }
}

}  // namespace tarnwick
