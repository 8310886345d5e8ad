/*
 * Shows the penalty and blocks play while it lasts. Touch signals pass through the mediator to the
 * model, whose own signals come back to switch zoom, touches and the overlay. PenaltyEnabled
 * decides whether misses are counted at all.
 */
#include "minigames/frame/penalty/penalty_view.h"

#include <fmt/format.h>

#include "core/tween/tween_group.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/penalty/penalty_model.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/input/touch_dispatcher_interface.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

void GamePenaltyView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Title", Title);
    fields.Add("Coundown", Coundown);
    fields.Add("Content", Content);
}

void GamePenaltyView::RefreshView() {
    // The cast drops fractions, so 2.9 seconds shows as "02" and the last part-second as "00".
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(Timer->CurrentTimeSpan());
    Coundown->SetText(fmt::format("{:02}", left.count()));
}

void GamePenaltyMediator::OnRegister() {
    _model->PenaltyTriggered.Add(this, [this] { SetPenalised(true); });
    _model->PenaltyUpdated.Add(&*_view, &GamePenaltyView::RefreshView);
    _model->PenaltyCompleted.Add(this, [this] { SetPenalised(false); });
    _pickupTouchFailedSignal->Add(this, &GamePenaltyMediator::OnTouchFailed);
    _pickupTouchSucceededSignal->Add(this, [this] { _model->HandleTouchSucceeded(); });
    _resumeGameSignal->Add(this, &GamePenaltyMediator::OnResume);
    // Misses after the end no longer count, though a penalty already running is not cut short by
    // this.
    _endSignal->AddOnce(this, [this] { PenaltyEnabled = false; });
    // Holding this target stops the counting of misses, and letting go turns it on again.
    ScreenTargets::Current().Register("Hud.Penalty", {},
                                      Delegate<bool>(this, [this](bool held) { PenaltyEnabled = !held; }));

    // RefreshView reads this timer without a check, so it must be set before the first penalty
    // signal.
    _view->Timer = _model->PenaltyTimer;
    _view->Title->SetText(_localizationManager->GetString("ID_HOG_SPAMTEXT"));
    _view->Content->SetActive(false);
}

void GamePenaltyMediator::OnRemove() {
    _model->Clean();
}

void GamePenaltyMediator::OnTouchFailed() {
    // Only misses are gated; a successful touch still reaches the model and can end a penalty.
    if (PenaltyEnabled) {
        _model->HandleTouchFailed();
    }
}

void GamePenaltyMediator::OnResume() {
    // The dispatcher, which listens first, has just switched itself on.
    if (_touchDispatcher && _model->PenaltyTimer && _model->PenaltyTimer->Running()) {
        // Without this, pausing and resuming would give touches back before the penalty is over.
        _touchDispatcher->SetTouchesEnabled(false);
    }
}

void GamePenaltyMediator::SetPenalised(bool isPenalised) {
    _zoomService->SetZoomEnabled(!isPenalised);
    if (_touchDispatcher) {
        _touchDispatcher->SetTouchesEnabled(!isPenalised);
    }
    // The countdown is refreshed before the overlay appears, so that it does not open with an old
    // number.
    _view->RefreshView();
    _view->Content->SetActive(isPenalised);
    if (isPenalised && _view->inTween) {
        _view->inTween->PlayGroup();
    }
}

}  // namespace tarnwick
