/*
 * Implements the clue and crime scene models behind their interfaces. `ClueModel` holds what both
 * kinds of clue share, and `LaboratoryClueModel` adds the timer and the price of an analysis.
 * Changes travel upwards: a cutscene's state change reaches its clue and a clue's reaches its
 * scene, each through a private handler that takes a `StateChange`. Saving and restoring are
 * declared on the concrete classes, so callers need those types and not just the interfaces.
 */
#pragma once

#include "case/model/case_save_data.h"

namespace tarnwick {

class ICaseComponentModelFactory;

/// Owns a clue's result cutscenes, and makes each available when the clue reaches its state.
template <class TVO, class TInterface>
class ClueModel : public TInterface {
public:
    ClueModel(const std::shared_ptr<TVO>& definition, const ICaseComponentModelFactory& factory);

    const ModelList<ICutsceneModel>& ResultCutsceneModels() const override { return _resultCutscenes; }
    std::shared_ptr<ICutsceneModel> ClueCompletedCutscene() const override;
    ModelList<ICaseComponentModel> GetCaseComponentModels() const override;
    /// The newest discovery comes first.
    std::weak_ordering CompareTo(const ICaseComponentModel& other) const override;
    void Dispose() override;

    WrappedClueSaveData CopyToSaveData() const;
    void ReadFromSaveData(const WrappedClueSaveData& record);

private:
    void OnStateValueChanged(const StateChange& change) override;
    void OnCutsceneStateChanged(const StateChange& change);
    ModelList<ICutsceneModel> CutscenesPlayedOn(CaseComponentState state) const;

    ModelList<ICutsceneModel> _resultCutscenes;
};

// The constructor and the longer members are only declared above; these two pairs are instantiated
// elsewhere. A further pair of definition and interface needs an explicit instantiation of its
// own, or it will not link.
extern template class ClueModel<ForensicsClueVO, IForensicsClueModel>;
extern template class ClueModel<LaboratoryClueVO, ILaboratoryClueModel>;

using ForensicsClueModel = ClueModel<ForensicsClueVO, IForensicsClueModel>;

/// Follows a timer and a cost model, both of which outlive it.
class LaboratoryClueModel : public ClueModel<LaboratoryClueVO, ILaboratoryClueModel> {
public:
    using ClueModel::ClueModel;

    const std::shared_ptr<TimerModel>& Timer() const override { return _timer; }
    void SetTimer(std::shared_ptr<TimerModel> timer) override;
    float TimerProgress() const override;

    // While a cost model is set the price is live: if the model answers 12, so does this. Without
    // one the stored number is returned, which starts at 0, so a 0 alone does not tell a price of
    // nothing from no price yet.
    int AnalysisCost() const override { return _costModel ? _costModel->CurrentCost() : _frozenCost; }
    bool IsAnalysisCostValid() const override { return _costModel != nullptr; }
    void SetAnalysisCost(std::shared_ptr<ILaboratoryAnalysisCostModel> costModel) override;
    void UpdateAnalysisCost() override;

    void Dispose() override;

private:
    void OnTimerStarted();
    void OnTimerCollected();

    std::shared_ptr<TimerModel> _timer;
    std::shared_ptr<ILaboratoryAnalysisCostModel> _costModel;
    int _frozenCost = 0;
};

/// Owns the models of the clues as they lie in a scene, and passes their changes on.
class CrimeSceneModel : public ICrimeSceneModel {
public:
    CrimeSceneModel(const std::shared_ptr<CrimeSceneVO>& definition, const ICaseComponentModelFactory& factory);

    bool IsHOGVariant() const override;
    std::string GameplayModeSceneName() const override;
    std::shared_ptr<CostVO> GetCurrentPlayCost(bool energyOnly) const override;

    const ModelList<IClueModel>& ClueModels() const override { return _clues; }
    std::shared_ptr<IClueModel> GetClueByCrimeSceneObjectId(const std::string& objectId) const override;
    // This list and the next are built anew on each call from the clues' present states, so a kept
    // result does not follow later changes.
    ModelList<IClueModel> GetAvailableClues() const override { return CluesIn(CaseComponentState::Available); }
    ModelList<IClueModel> GetReadyClues() const override { return CluesIn(CaseComponentState::Ready); }
    // Copies the pointers into a list of the base type; the clue models themselves are shared with
    // the caller.
    ModelList<ICaseComponentModel> GetCaseComponentModels() const override { return {_clues.begin(), _clues.end()}; }
    void Dispose() override;

    CrimeSceneModelSaveData CopyToSaveData() const;
    void ReadFromSaveData(const CrimeSceneModelSaveData& record);

private:
    ModelList<IClueModel> CluesIn(CaseComponentState state) const;
    void OnClueStateChanged(const StateChange& change);

    ModelList<IClueModel> _clues;
};

}  // namespace tarnwick
