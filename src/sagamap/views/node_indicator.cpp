/*
 * Places a marker at a case node and plays it in and out. The mediator decides whether a request
 * applies and finds the node; the view runs the animations and reports back through events that
 * become signals. Hiding lasts until the outro ends, and a new show may interrupt it.
 */
#include "sagamap/views/node_indicator.h"

#include "engine/reflect/fields.h"
#include "frame/views/screen_targets.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_animations.h"

namespace tarnwick {

void SagaMapCaseNodeIndicatorView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Container", Container);
    fields.Add("AnimationView", _animationView);
}

void SagaMapCaseNodeIndicatorView::Show(Vec2 worldPosition) {
    // Must come first: it completes a hide still in progress, and any later it would switch off
    // the container just shown.
    FinishHiding();
    GetTransform().SetPosition(worldPosition);
    _animationView->Reset();
    Container->transform.scale = {1, 1};
    Container->SetActive(true);
    ShowCompletedSignal.Dispatch();
    _animationView->PlayIdle();
}

void SagaMapCaseNodeIndicatorView::Hide() {
    _isHiding = true;
    _animationView->AnimationCompleted.Add(this, &SagaMapCaseNodeIndicatorView::OnAnimationCompleted);
    _animationView->PlayOutro();
}

void SagaMapCaseNodeIndicatorView::OnAnimationCompleted(const std::string& key) {
    if (key == _animationView->OutroAnimationkey) {
        FinishHiding();
    }
}

void SagaMapCaseNodeIndicatorView::FinishHiding() {
    // Clearing the flag while reading it lets the outro's end and an interrupting show both call
    // this, with one report per hide.
    if (std::exchange(_isHiding, false)) {
        Container->SetActive(false);
        HideCompletedSignal.Dispatch();
    }
}

void SagaMapCaseNodeIndicatorMediator::OnRegister() {
    _view->Container->SetActive(false);
    ScreenTargets::Current().Register("Map.Indicator", _view->Container);
    _showSignal->Add(this, &SagaMapCaseNodeIndicatorMediator::OnShow);
    _hideSignal->Add(this, &SagaMapCaseNodeIndicatorMediator::OnHide);
    _view->ShowCompletedSignal.Add(this, [this] { _shownSignal->Dispatch(); });
    _view->HideCompletedSignal.Add(this, [this] { _hiddenSignal->Dispatch(); });
}

// An empty id stands for the node last pointed at, which is remembered only when the marker was
// really placed.
void SagaMapCaseNodeIndicatorMediator::OnShow(const std::string& caseId) {
    if (std::exchange(_isShown, true)) {
        return;
    }
    // The node of a case that is coming soon is hidden on later visits, and is then nothing to point at.
    const auto node = _sagaMapModel->GetCaseNodeView(caseId.empty() ? _lastCaseNodeCaseId : caseId);
    if (node && node->Node().IsActiveSelf()) {
        _lastCaseNodeCaseId = node->CaseId;
        _view->Show(node->GetCaseIndicatorAnchor()->transform.Position());
    }
}

void SagaMapCaseNodeIndicatorMediator::OnHide() {
    // Cleared when the outro starts, not when it ends, so a show request in between is accepted.
    if (std::exchange(_isShown, false)) {
        _view->Hide();
    } else {
        // Whoever asked is waiting for the report.
        _hiddenSignal->Dispatch();
    }
}

}  // namespace tarnwick
