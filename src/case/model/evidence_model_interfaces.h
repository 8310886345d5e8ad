#pragma once

#include <map>

#include "case/definitions/evidence_vos.h"
#include "case/model/story_model_interfaces.h"

namespace tarnwick {

class TimerModel;

/// A clue has two models. Its crime scene's is `Available` while hidden there, `Ready` once found and `Completed`
/// once handed in; that makes the case's `Available`, to be examined or analysed.
class IClueModel : public CaseComponentModel<ClueVO>, public ICaseComponentModelContainer {
public:
    using CaseComponentModel::CaseComponentModel;

    Event<std::shared_ptr<IClueModel>, std::shared_ptr<ICutsceneModel>, StateChange> ResultCutsceneStateChangedSignal;

    virtual const ModelList<ICutsceneModel>& ResultCutsceneModels() const = 0;
    /// The cutscene that tells the result, or null.
    virtual std::shared_ptr<ICutsceneModel> ClueCompletedCutscene() const = 0;
};

/// A clue for the forensic kit.
class IForensicsClueModel : public CaseComponentModel<ForensicsClueVO, IClueModel> {
public:
    using CaseComponentModel<ForensicsClueVO, IClueModel>::CaseComponentModel;
};

/// The price of finishing one analysis at once, which falls as its time runs out.
class ILaboratoryAnalysisCostModel {
public:
    virtual ~ILaboratoryAnalysisCostModel() = default;

    Event<> CostChangedSignal;

    virtual int CurrentCost() const = 0;
    virtual void UpdateCost(float timeRemainingInSeconds) = 0;
    virtual std::string GetInitialCostMinMaxString() const = 0;
    virtual std::string GetCurrentCostMinMaxString() const = 0;
};

/// A clue for the laboratory. It follows its timer: `Active` when that starts, `Ready` when it completes and
/// `Completed` when it is collected.
class ILaboratoryClueModel : public CaseComponentModel<LaboratoryClueVO, IClueModel> {
public:
    using CaseComponentModel<LaboratoryClueVO, IClueModel>::CaseComponentModel;

    Event<> AnalysisCostChangedSignal;
    // The price brackets in which the analysis began and was collected; empty until then.
    std::string InitialMinMaxCostBracket;
    std::string CurrentMinMaxCostBracket;

    /// Null before the analysis and after it.
    virtual const std::shared_ptr<TimerModel>& Timer() const = 0;
    virtual void SetTimer(std::shared_ptr<TimerModel> timer) = 0;
    /// From 0 to 1, and 1 without a timer.
    virtual float TimerProgress() const = 0;

    /// Once collected, the price at that moment.
    virtual int AnalysisCost() const = 0;
    virtual bool IsAnalysisCostValid() const = 0;
    virtual void SetAnalysisCost(std::shared_ptr<ILaboratoryAnalysisCostModel> costModel) = 0;
    virtual void UpdateAnalysisCost() = 0;
};

/// What all the plays of a crime scene have added up to.
struct CrimeSceneResults {
    int Score = 0;
    int HighScore = 0;
    int StarsAttained = 0;
    /// Of the next star, from 0 to 1.
    float PartialStarFill = 0;
    int PointsToNextStar = 0;
    /// By the number of stars held when playing.
    std::map<int, int> PlayCountByStar;

    int GetPlayCount(int star) const { return PlayCountByStar.contains(star) ? PlayCountByStar.at(star) : 0; }
    void SetPlayCount(int star, int value) { PlayCountByStar[star] = value; }
};

/// A crime scene with its results and its own models of the clues hidden in it.
class ICrimeSceneModel : public CaseComponentModel<CrimeSceneVO>,
                         public ICaseComponentModelContainer,
                         public CrimeSceneResults {
public:
    using CaseComponentModel::CaseComponentModel;

    Event<std::shared_ptr<ICrimeSceneModel>, std::shared_ptr<IClueModel>, StateChange> ClueStateChangedSignal;
    /// For the analytics; not saved.
    int NbPlays = 0;

    bool Unlocked() const { return StateValue() != CaseComponentState::Unknown; }
    virtual bool IsHOGVariant() const = 0;
    virtual std::string GameplayModeSceneName() const = 0;
    virtual std::shared_ptr<CostVO> GetCurrentPlayCost(bool energyOnly) const = 0;

    virtual const ModelList<IClueModel>& ClueModels() const = 0;
    virtual std::shared_ptr<IClueModel> GetClueByCrimeSceneObjectId(const std::string& objectId) const = 0;
    virtual ModelList<IClueModel> GetAvailableClues() const = 0;
    virtual ModelList<IClueModel> GetReadyClues() const = 0;
};

}  // namespace tarnwick
