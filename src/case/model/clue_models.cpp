/*
 * Implements what both kinds of clue share, and the timed analysis of laboratory clues. A clue
 * builds models for its result cutscenes, makes them available when it reaches the state they are
 * tied to, and passes their state changes on through its own signal. A laboratory clue also
 * follows a timer, whose events drive its state, and a cost model that is updated from the time
 * remaining. Both are attached from outside and let go once the result is collected or the clue is
 * disposed.
 */
#include "case/definitions/time_gate_vo.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/evidence_models.h"
#include "case/model/model_records.h"
#include "case/model/story_models.h"
#include "profile/saved/timer_model.h"

namespace tarnwick {

using enum CaseComponentState;

template <class TVO, class TInterface>
ClueModel<TVO, TInterface>::ClueModel(const std::shared_ptr<TVO>& definition, const ICaseComponentModelFactory& factory)
    : TInterface(definition),
      _resultCutscenes(factory.CreateAll<ICutsceneModel>(definition->GetExclusiveComponentVOs())) {
    CaseComponentModelsStateUtils::RegisterStates(_resultCutscenes, this, &ClueModel::OnCutsceneStateChanged);
}

template <class TVO, class TInterface>
std::shared_ptr<ICutsceneModel> ClueModel<TVO, TInterface>::ClueCompletedCutscene() const {
    // Where several cutscenes are tied to `Completed`, the first in the definition's order is
    // taken.
    const auto cutscenes = CutscenesPlayedOn(Completed);
    return cutscenes.empty() ? nullptr : cutscenes.front();
}

template <class TVO, class TInterface>
ModelList<ICaseComponentModel> ClueModel<TVO, TInterface>::GetCaseComponentModels() const {
    return {_resultCutscenes.begin(), _resultCutscenes.end()};
}

template <class TVO, class TInterface>
std::weak_ordering ClueModel<TVO, TInterface>::CompareTo(const ICaseComponentModel& other) const {
    // The operands are swapped so that later unlocks sort first: for a clue unlocked at 200
    // against one at 100, `100 <=> 200` is less, which puts the first ahead. Equal timestamps fall
    // back to the base order, reversed by comparing 0 with its result.
    if (this->UnlockTimestamp != other.UnlockTimestamp) {
        return other.UnlockTimestamp <=> this->UnlockTimestamp;
    }
    return 0 <=> TInterface::CompareTo(other);
}

template <class TVO, class TInterface>
void ClueModel<TVO, TInterface>::Dispose() {
    TInterface::Dispose();
    // The member is emptied before the cutscenes are disposed, so a repeated call finds none left.
    DisposeAll(std::exchange(_resultCutscenes, {}));
    this->ResultCutsceneStateChangedSignal.Clear();
}

template <class TVO, class TInterface>
WrappedClueSaveData ClueModel<TVO, TInterface>::CopyToSaveData() const {
    return {{{this->CopyProgression()}, RecordsOf<CutsceneModel>(_resultCutscenes)}};
}

template <class TVO, class TInterface>
void ClueModel<TVO, TInterface>::ReadFromSaveData(const WrappedClueSaveData& record) {
    // The clue comes first: its state offers cutscenes that may have been played already.
    this->ReadProgression(record.ClueModel.CaseComponentProgression);
    ReadRecords<CutsceneModel>(_resultCutscenes, record.ClueModel.ResultCutsceneModels);
}

template <class TVO, class TInterface>
void ClueModel<TVO, TInterface>::OnStateValueChanged(const StateChange& change) {
    TInterface::OnStateValueChanged(change);
    // The present state of a cutscene is not checked here, which is why saved cutscene states must
    // be read after the clue's own.
    for (const auto& cutscene : CutscenesPlayedOn(change.newValue)) {
        cutscene->State.SetValue(Available);
    }
}

template <class TVO, class TInterface>
void ClueModel<TVO, TInterface>::OnCutsceneStateChanged(const StateChange& change) {
    this->ResultCutsceneStateChangedSignal.Dispatch(this->template As<IClueModel>(),
                                                    ChangedModel<ICutsceneModel>(change), change);
}

template <class TVO, class TInterface>
ModelList<ICutsceneModel> ClueModel<TVO, TInterface>::CutscenesPlayedOn(CaseComponentState state) const {
    ModelList<ICaseComponentModel> cutscenes;
    for (const ClueCutsceneEntry& entry : this->VO().ClueCutsceneEntries) {
        if (entry.PlayOnState == state) {
            cutscenes.push_back(this->GetCaseComponentModelForVO(*entry.CutsceneVO));
        }
    }
    return ModelsOfKind<ICutsceneModel>(cutscenes);
}

// The template's members are defined in this source file, so the two kinds in use are instantiated
// here for other files to link against.
template class ClueModel<ForensicsClueVO, IForensicsClueModel>;
template class ClueModel<LaboratoryClueVO, ILaboratoryClueModel>;

// Handlers are taken off the old timer before it is replaced, so it can no longer change this
// clue. Null just detaches.
void LaboratoryClueModel::SetTimer(std::shared_ptr<TimerModel> timer) {
    if (_timer) {
        _timer->OnStarted.RemoveAll(this);
        _timer->OnCompleted.RemoveAll(this);
        _timer->OnCollected.RemoveAll(this);
    }
    _timer = std::move(timer);
    if (_timer) {
        _timer->OnStarted.Add(this, &LaboratoryClueModel::OnTimerStarted);
        // Registered under `this` like the other two, so `RemoveAll(this)` also finds the lambda.
        _timer->OnCompleted.Add(this, [this] { State.SetValue(Ready); });
        _timer->OnCollected.Add(this, &LaboratoryClueModel::OnTimerCollected);
    }
}

float LaboratoryClueModel::TimerProgress() const {
    const auto gate = VO().GetTimeGateVO();
    // Without a running timer or a positive duration the progress counts as full, which also keeps
    // the division below from dividing by zero.
    if (!_timer || _timer->IsComplete() || !gate || gate->TimeInSeconds() <= 0) {
        return 1;
    }
    // With 150 of 600 seconds left this is 0.25, giving a progress of 0.75. With 900 left, the
    // clamp turns 1.5 into 1 and the progress is 0.
    const float left = static_cast<float>(_timer->TimeRemaining()) / static_cast<float>(gate->TimeInSeconds());
    return 1 - std::clamp(left, 0.f, 1.f);
}

void LaboratoryClueModel::SetAnalysisCost(std::shared_ptr<ILaboratoryAnalysisCostModel> costModel) {
    if (_costModel) {
        _costModel->CostChangedSignal.RemoveAll(this);
    }
    _costModel = std::move(costModel);
    if (_costModel) {
        _costModel->CostChangedSignal.Add(this, [this] { AnalysisCostChangedSignal.Dispatch(); });
    }
}

void LaboratoryClueModel::UpdateAnalysisCost() {
    if (_costModel && _timer) {
        _costModel->UpdateCost(static_cast<float>(_timer->TimeRemaining()));
    }
}

void LaboratoryClueModel::Dispose() {
    // Both are detached before the base is disposed, so neither can call back into a disposed
    // clue.
    SetTimer(nullptr);
    SetAnalysisCost(nullptr);
    ClueModel::Dispose();
}

void LaboratoryClueModel::OnTimerStarted() {
    State.SetValue(Active);
    UpdateAnalysisCost();
}

void LaboratoryClueModel::OnTimerCollected() {
    State.SetValue(Completed);
    // The cost and its bracket texts are copied while the cost model is still attached, because it
    // is let go just below.
    if (_costModel) {
        InitialMinMaxCostBracket = _costModel->GetInitialCostMinMaxString();
        CurrentMinMaxCostBracket = _costModel->GetCurrentCostMinMaxString();
        _frozenCost = _costModel->CurrentCost();
    }
    SetTimer(nullptr);
    SetAnalysisCost(nullptr);
}

}  // namespace tarnwick
