#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "case/case_enums.h"
#include "engine/event/event.h"
#include "engine/reflect/ordered_map.h"
#include "profile/saved/booster_type.h"

namespace tarnwick {

class CostVO;
class ICaseModel;
struct InvestigationPartnerVO;
struct TaskModel;

/// The running game: a model of every case, the player's present choices and the open case's tasks.
class GameModel {
public:
    using Tasks = std::vector<std::shared_ptr<TaskModel>>;

    Event<MainMenuSectionEnum> ActiveMainMenuSectionChanged;
    Event<Tasks> ActiveTasksChanged;

    /// Whether the cases and costs have been filled in.
    bool Initialized = false;
    /// By id, in the order of the cases database.
    OrderedMap<std::string, std::shared_ptr<ICaseModel>> CaseModels;
    /// It stays after the case is left.
    std::string CurrentlySelectedCaseId;
    /// Cases with a higher number are "coming soon".
    int MaximumCaseNumber = 0;
    tarnwick::SagaMapState SagaMapState = tarnwick::SagaMapState::Default;

    // For definitions that have no cost of their own.
    std::shared_ptr<CostVO> DefaultCrimeSceneCost;
    std::shared_ptr<CostVO> DefaultCrimeSceneReducedCost;
    std::shared_ptr<CostVO> DefaultForensicsClueExaminationCost;
    std::shared_ptr<CostVO> DefaultLaboratoryClueFastTrackCost;
    std::shared_ptr<CostVO> DefaultInterrogationCost;
    std::shared_ptr<CostVO> DefaultAccuseCost;
    std::shared_ptr<CostVO> DefaultChapterCost;
    std::shared_ptr<CostVO> DefaultCaseUnlockCost;

    std::map<BoosterType, std::shared_ptr<CostVO>> BoosterCosts;
    /// Which boosters are switched on for the next play.
    std::map<BoosterType, bool> BoosterActivationStates;
    std::vector<std::shared_ptr<InvestigationPartnerVO>> InvestigationPartners;
    std::shared_ptr<InvestigationPartnerVO> SelectedPartnerVO;

    // These answer null when there is no such case.
    std::shared_ptr<ICaseModel> GetCase(const std::string& caseId) const;
    std::shared_ptr<ICaseModel> GetCase(int caseNumber) const;
    std::shared_ptr<ICaseModel> SelectedCase() const { return GetCase(CurrentlySelectedCaseId); }
    bool IsBoosterActive(BoosterType booster) const {
        return BoosterActivationStates.contains(booster) && BoosterActivationStates.at(booster);
    }
    bool IsCaseAvailable(int caseNumber) const { return caseNumber <= MaximumCaseNumber; }

    MainMenuSectionEnum ActiveMainMenuSection() const { return _activeMainMenuSection; }
    void SetActiveMainMenuSection(MainMenuSectionEnum section);

    /// In the order of display.
    const Tasks& ActiveTasks() const { return _activeTasks; }
    std::shared_ptr<TaskModel> GetActiveTask(const std::string& taskId) const;
    void AddActiveTask(const std::shared_ptr<TaskModel>& task);
    void RemoveActiveTask(const std::string& taskId);
    void ClearActiveTasks();

    /// Forgets the player's cases, tasks and boosters, and every listener.
    void Reset();

private:
    MainMenuSectionEnum _activeMainMenuSection = MainMenuSectionEnum::CrimeScenes;
    Tasks _activeTasks;
};

}  // namespace tarnwick
