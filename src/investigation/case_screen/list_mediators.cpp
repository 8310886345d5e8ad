#include "investigation/case_screen/list_mediators.h"

#include "ui_kit/flow/transition_signals.h"

namespace tarnwick {

void AbstractListViewMediator::PostConstruct() {
    if (!_listView->Initialized()) {
        _listView->Init();
    }
    RefreshData();
}

void CaseComponentElementMediator::OnRegister() {
    if (!_element->Initialized()) {
        Init();
    }
}

void CaseComponentElementMediator::Init() {
    _element->DataWillChangeSignal.Add(this, &CaseComponentElementMediator::OnViewDataWillChange);
    _element->DataChangedSignal.Add(this, &CaseComponentElementMediator::OnViewDataChanged);
    _transitionCompleteSignal->Add(this, &CaseComponentElementMediator::OnTransitionComplete);
    RegisterState();
    _element->LocalizationManager = _localizationManager.Shared();
    _element->Init();
    DoRefreshView();
}

void CaseComponentElementMediator::RegisterState() {
    if (const auto model = ObservedModel()) {
        model->State.Register(this, &CaseComponentElementMediator::OnDataStateChanged);
    }
}

void CaseComponentElementMediator::UnregisterState() {
    ObservedModel()->State.Unregister(this, &CaseComponentElementMediator::OnDataStateChanged);
}

void CaseComponentElementMediator::OnDataStateChanged(const StateChange& /*change*/) {
    RefreshState();
}

void CaseComponentElementMediator::DoRefreshView() {
    _element->RefreshView();
    _refreshPending = false;
}

bool CaseComponentElementMediator::CanRefreshView() const {
    return _loadingScreenModel->MainLoadingTransitionDirection != TransitionDirection::Out;
}

void CaseComponentElementMediator::RefreshState() {
    if (CanRefreshView()) {
        DoRefreshView();
    } else {
        _refreshPending = true;
    }
}

void CaseComponentElementMediator::OnViewDataWillChange() {
    if (ObservedModel()) {
        UnregisterState();
    }
}

void CaseComponentElementMediator::OnViewDataChanged() {
    if (ObservedModel()) {
        RegisterState();
        DoRefreshView();
    }
}

void CaseComponentElementMediator::OnTransitionComplete() {
    if (_refreshPending) {
        RefreshState();
    }
}

}  // namespace tarnwick
