#pragma once

#include <map>
#include <memory>
#include <string>

#include "case/model/evidence_model_interfaces.h"
#include "di/command.h"
#include "frame/observable.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class ILaboratoryAnalysisCostService;
struct AnalysisCostCollectedSignal;
struct LaboratoryAnalysisCostData;
template <class T>
class IConfigDatabase;

/// A bracket of the price table: two neighbouring rows, or one row twice.
struct LaboratoryAnalysisCostMinMax {
    int MaxCost = 0;
    int MinCost = 0;
    int MaxTime = 0;
    int MinTime = 0;
};

/// The price of skipping one analysis, interpolated within its bracket.
class LaboratoryAnalysisCostModel : public ILaboratoryAnalysisCostModel, public Tracked {
public:
    static constexpr int kMinCostAllowed = 1;

    LaboratoryAnalysisCostModel(std::string id, float startTimeInSeconds, LaboratoryAnalysisCostMinMax costMinMax);

    /// Without one the bracket never moves.
    Ref<ILaboratoryAnalysisCostService> LaboratoryAnalysisCostService;
    /// The clue's.
    const std::string Id;
    const float StartTimeInSeconds;
    LaboratoryAnalysisCostMinMax CostMinMax;
    Observable<int> Cost{this};

    int CurrentCost() const override { return Cost.GetValue(); }
    /// The bracket only ever moves down.
    void UpdateCost(float timeRemainingInSeconds) override;
    std::string GetInitialCostMinMaxString() const override;
    std::string GetCurrentCostMinMaxString() const override;

private:
    const LaboratoryAnalysisCostMinMax _initialCostMinMax;
};

/// Makes and keeps the skip prices of the open case.
class ILaboratoryAnalysisCostService {
public:
    using CostModel = std::shared_ptr<LaboratoryAnalysisCostModel>;

    virtual ~ILaboratoryAnalysisCostService() = default;

    CostModel CreateAnalysisCost(const ILaboratoryClueModel& clue);
    /// Answers the price that the id has already, if any.
    virtual CostModel CreateAnalysisCost(const std::string& id, float startTimeInSeconds) = 0;
    /// Null when there is none.
    virtual CostModel GetAnalysisCost(const std::string& id) const = 0;
    /// All zero for an empty table.
    virtual LaboratoryAnalysisCostMinMax GetCostMinMax(float timeInSeconds) const = 0;
    /// Forgets the price of a finished analysis.
    virtual void CollectAnalysisCost(const std::string& id) = 0;
};

/// Takes its brackets from the static data's price table.
class LaboratoryAnalysisCostService : public ILaboratoryAnalysisCostService, public Injectable {
public:
    CostModel CreateAnalysisCost(const std::string& id, float startTimeInSeconds) override;
    CostModel GetAnalysisCost(const std::string& id) const override;
    LaboratoryAnalysisCostMinMax GetCostMinMax(float timeInSeconds) const override;
    void CollectAnalysisCost(const std::string& id) override;

private:
    Inject<IConfigDatabase<LaboratoryAnalysisCostData>> _laboratoryAnalysisCostDatabase{this};
    Inject<AnalysisCostCollectedSignal> _analysisCostCollectedSignal{this};
    std::map<std::string, CostModel> _costModels;
};

/// Gives every laboratory clue of the opening case its price. In a speed run, analyses are short and cost the least.
class SetLaboratoryAnalysisCostModelsCommand : public Command {
public:
    void Execute() override;

private:
    void SetSpeedRunCosts();

    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ILaboratoryAnalysisCostService> _costService{this};
};

}  // namespace tarnwick
