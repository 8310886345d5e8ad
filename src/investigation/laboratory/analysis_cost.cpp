/*
 * Prices the skipping of laboratory analyses from a table of times and costs. The service finds
 * the bracket around a duration and keeps one price model per clue id. The model interpolates
 * inside its bracket and, once the remaining time drops below it, asks the service for the next
 * one down. The command at the end hands the clues of the case their models; in a speed run it
 * goes round the service and the table. The table's rows must be sorted by rising time.
 */
#include "investigation/laboratory/analysis_cost.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "case/definitions/time_gate_vo.h"
#include "case/model/case_model_interface.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "config/tables/laboratory_analysis_cost_data.h"
#include "investigation/laboratory/laboratory_signals.h"

namespace tarnwick {
namespace {

LaboratoryAnalysisCostMinMax Between(const LaboratoryAnalysisCostData& lower, const LaboratoryAnalysisCostData& upper) {
    return {.MaxCost = upper.Value, .MinCost = lower.Value, .MaxTime = upper.Key, .MinTime = lower.Key};
}

std::string TimesOf(const LaboratoryAnalysisCostMinMax& bracket) {
    return fmt::format("[{}_{}]", bracket.MinTime, bracket.MaxTime);
}

}  // namespace

LaboratoryAnalysisCostModel::LaboratoryAnalysisCostModel(std::string id, float startTimeInSeconds,
                                                         LaboratoryAnalysisCostMinMax costMinMax)
    : Id(std::move(id)),
      StartTimeInSeconds(startTimeInSeconds),
      CostMinMax(costMinMax),
      _initialCostMinMax(costMinMax) {
    // The service is not set yet at this point, so this first price comes from the bracket passed
    // in. The callback is registered afterwards, so that it answers to later changes.
    LaboratoryAnalysisCostModel::UpdateCost(startTimeInSeconds);
    Cost.Register(this, [this] { CostChangedSignal.Dispatch(); });
}

// Follows a straight line between the two rows. With 10 at 60 s and 40 at 120 s the slope is 0.5,
// so 90 s left costs 0.5 * 30 + 10 = 25.
void LaboratoryAnalysisCostModel::UpdateCost(float timeRemainingInSeconds) {
    if (LaboratoryAnalysisCostService && timeRemainingInSeconds < static_cast<float>(CostMinMax.MinTime)) {
        CostMinMax = LaboratoryAnalysisCostService->GetCostMinMax(timeRemainingInSeconds);
    }
    const auto [maxCost, minCost, maxTime, minTime] = CostMinMax;
    // A bracket made of one row twice has no width. The slope of 0 avoids a division by zero and
    // leaves the row's own cost as a flat price.
    const float slope =
        maxTime > minTime ? static_cast<float>(maxCost - minCost) / static_cast<float>(maxTime - minTime) : 0;
    const float cost = slope * (timeRemainingInSeconds - static_cast<float>(minTime)) + static_cast<float>(minCost);
    // The floor also covers an all-zero bracket, whose price comes out as 1.
    Cost.SetValue(std::max(kMinCostAllowed, static_cast<int>(std::lround(cost))));
}

std::string LaboratoryAnalysisCostModel::GetInitialCostMinMaxString() const {
    return TimesOf(_initialCostMinMax);
}

std::string LaboratoryAnalysisCostModel::GetCurrentCostMinMaxString() const {
    return TimesOf(CostMinMax);
}

// The clue needs a time gate, whose full duration becomes the start time, even if the analysis is
// already running.
auto ILaboratoryAnalysisCostService::CreateAnalysisCost(const ILaboratoryClueModel& clue) -> CostModel {
    return CreateAnalysisCost(clue.VO().Id, static_cast<float>(clue.VO().GetTimeGateVO()->TimeInSeconds()));
}

auto LaboratoryAnalysisCostService::CreateAnalysisCost(const std::string& id, float startTimeInSeconds) -> CostModel {
    // Creates an empty entry for a new id, which is filled below. For a known id the start time is
    // ignored and the existing model is shared, with whatever bracket it has reached.
    CostModel& model = _costModels[id];
    if (!model) {
        model =
            std::make_shared<LaboratoryAnalysisCostModel>(id, startTimeInSeconds, GetCostMinMax(startTimeInSeconds));
        // Set after construction; from here on UpdateCost can move the bracket.
        model->LaboratoryAnalysisCostService = this;
    }
    return model;
}

auto LaboratoryAnalysisCostService::GetAnalysisCost(const std::string& id) const -> CostModel {
    return _costModels.contains(id) ? _costModels.at(id) : nullptr;
}

// For rows at 60, 120 and 300 s: 90 gives 60 to 120, exactly 120 gives that row twice, 30 gives
// the first row twice and 400 the last row twice. Times outside the table therefore cost a flat
// price.
LaboratoryAnalysisCostMinMax LaboratoryAnalysisCostService::GetCostMinMax(float timeInSeconds) const {
    const auto& rows = _laboratoryAnalysisCostDatabase->Data();
    if (rows.empty()) {
        return {};
    }
    // The tolerance keeps a time that is a rounding error above a row's key from slipping into the
    // next bracket.
    const auto isOn = [&](const auto& row) { return Approximately(timeInSeconds, static_cast<float>(row.Key)); };
    const auto upper = std::ranges::find_if(
        rows, [&](const auto& row) { return timeInSeconds < static_cast<float>(row.Key) || isOn(row); });
    if (upper == rows.end()) {
        return Between(rows.back(), rows.back());
    }
    return Between(upper == rows.begin() || isOn(*upper) ? *upper : *std::prev(upper), *upper);
}

// The signal goes out when a price was really removed, so a repeated call for the same id stays
// silent.
void LaboratoryAnalysisCostService::CollectAnalysisCost(const std::string& id) {
    if (_costModels.erase(id) > 0) {
        _analysisCostCollectedSignal->Dispatch(id);
    }
}

void SetLaboratoryAnalysisCostModelsCommand::Execute() {
    if (_caseModel->SpeedRunModeActivated) {
        SetSpeedRunCosts();
        return;
    }
    for (const auto& clue : _caseModel->GetLaboratoryClueModels()) {
        clue->SetAnalysisCost(_costService->CreateAnalysisCost(*clue));
    }
}

// The clues share a single time gate, but each gets its own model. These models are not stored in
// the service and have none set, so their zero bracket stays and the price remains at
// kMinCostAllowed however much time is left.
void SetLaboratoryAnalysisCostModelsCommand::SetSpeedRunCosts() {
    const CommonVO& config = *_gameConfigDatabase->CommonConfig;
    const int seconds = config.SpeedRunLaboratoryClueCompletionTime;
    const auto timeGate = std::make_shared<TimeGateVO>();
    timeGate->SetTimeInSeconds(seconds);
    timeGate->ApplyCostVO(CostVO(CurrencyType::Hard, config.SpeedRunLaboratoryClueBuyoutCost));
    for (const auto& clue : _caseModel->GetLaboratoryClueModels()) {
        clue->VO().SetTimeGateVO(timeGate);
        clue->SetAnalysisCost(std::make_shared<LaboratoryAnalysisCostModel>(clue->VO().Id, static_cast<float>(seconds),
                                                                            LaboratoryAnalysisCostMinMax{}));
    }
}

}  // namespace tarnwick
