/*
 * Moves a case between its live model and the two records it is saved as. The summary record holds
 * the case's own progress; the details record holds counters, flags, popups, tasks and a list of
 * records for each kind of component. Writing copies plain values out of the model. Reading sets
 * them back, and for the details it also has the factory build component models, fills them from
 * their records and inserts them into the case.
 */
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model.h"
#include "case/model/evidence_models.h"
#include "case/model/model_records.h"
#include "case/model/story_models.h"
#include "frame/helpers/list_search.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

// An empty id is stored as no id at all, and `RewardOf` turns a missing id back into an empty
// string, so the two undo each other.
RewardSaveData RecordOf(const std::shared_ptr<RewardData>& reward) {
    return {reward->Id.empty() ? std::nullopt : std::optional(reward->Id), reward->currencyRewards};
}

std::shared_ptr<RewardData> RewardOf(const RewardSaveData& record) {
    auto reward = std::make_shared<RewardData>(record.currencyRewards);
    reward->Id = record.Id.value_or("");
    return reward;
}

/// Turns records back into models, passing over those of components that the case no longer has.
struct ModelRestorer {
    const ICaseComponentModelFactory& factory;
    const CaseComponentVOs& definitions;
    ModelList<ICaseComponentModel> models{};

    // The cast decides what is kept: if the factory gives nothing, or a model of another kind than
    // `TModel`, the record is skipped. An id saved in the suspect list whose definition now yields
    // a trait model is therefore dropped, not read into the wrong type.
    template <class TModel, class TRecord>
    void CreateModels(const std::vector<TRecord>& records) {
        for (const TRecord& record : records) {
            const auto definition = SafeFind(definitions, [&](const auto& known) { return known->Id == record.Id(); });
            if (const auto model = std::dynamic_pointer_cast<TModel>(factory.Create(definition))) {
                model->ReadFromSaveData(record);
                models.push_back(model);
            }
        }
    }
};

}  // namespace

CaseProgressionSaveData CaseModel::CopyToSaveData() const {
    // The values fill the record by position, with the inner braces for its `ComponentSaveData`
    // base. `CaseVersion` and `StarsAttainedValue` are both ints, so swapping them here or in the
    // struct would still compile.
    return {{CopyProgression()}, CaseVersion, HighestMedalObtained, StarsAttained.GetValue(), _isStarted};
}

void CaseModel::ReadFromSaveData(const CaseProgressionSaveData& record) {
    ReadProgression(record.CaseComponentProgression);
    CaseVersion = record.CaseVersion;
    HighestMedalObtained = record.HighestMedalObtained;
    StarsAttained.SetValue(record.StarsAttainedValue);
    SetIsStarted(record.IsStarted);
}

CaseProgressionDetailsSaveData CaseModel::CopyDetailsToSaveData() const {
    CaseProgressionDetailsSaveData record;
    // The cast limits the assignment to the `CaseCounters` base that model and record share, so a
    // counter added there is copied without a line here. The fields outside that base need their
    // own lines below, and matching ones in `ReadFromSaveData`.
    static_cast<CaseCounters&>(record) = *this;
    record.SpeedRunModeActivated = SpeedRunModeActivated;
    record.StarsAccumulated = StarsAccumulated;
    record.IsCaseStartedForTheFirstTime = IsCaseStartedForTheFirstTime.GetValue();
    record.IsCulpritArrestedValue = IsCulpritArrested.GetValue();
    record.IsNextCaseUnlockedValue = IsNextCaseUnlocked.GetValue();
    record.FulfilledCaseTrackerConsumablesValue = FulfilledCaseTrackerConsumables.GetValue();

    record.CastedCrimeSceneModels = RecordsOf<CrimeSceneModel>(GetCrimeSceneModels());
    record.CastedCutsceneModels = RecordsOf<CutsceneModel>(GetCutsceneModels(false));
    record.CastedForensicsClueModels = RecordsOf<ForensicsClueModel>(GetForensicsClueModels());
    record.CastedLaboratoryClueModels = RecordsOf<LaboratoryClueModel>(GetLaboratoryClueModels());
    record.CastedSuspectModels = RecordsOf<SuspectModel>(GetSuspectModels());
    record.CastedTraitModels = RecordsOf<TraitModel>(GetTraitModels());
    record.CastedChapterModels = RecordsOf<ChapterModel>(GetChapterModels());

    record.PendingUnlockPopupVOIds = PendingUnlockPopupVOIds;
    record.PendingMedalPopups = PendingMedalPopups;
    std::ranges::transform(PendingRewardPopups, std::back_inserter(record.PendingRewardPopups), RecordOf);
    record.ActiveTasksStates = ActiveTasksStates;
    record.CaseUnlockType = CaseUnlockType;
    return record;
}

void CaseModel::ReadFromSaveData(const ICaseComponentModelFactory& factory, const CaseComponentVOs& definitions,
                                 const CaseProgressionDetailsSaveData& record) {
    CaseCounters::operator=(record);
    SpeedRunModeActivated = record.SpeedRunModeActivated;
    StarsAccumulated = record.StarsAccumulated;
    IsCaseStartedForTheFirstTime.SetValue(record.IsCaseStartedForTheFirstTime);
    IsCulpritArrested.SetValue(record.IsCulpritArrestedValue);
    IsNextCaseUnlocked.SetValue(record.IsNextCaseUnlockedValue);
    FulfilledCaseTrackerConsumables.SetValue(record.FulfilledCaseTrackerConsumablesValue);

    // One restorer gathers the models of all kinds in a single list, in the order of the calls
    // below. It holds references to the factory and definitions, so it must not outlive this call.
    ModelRestorer restorer{factory, definitions};
    restorer.CreateModels<CrimeSceneModel>(record.CastedCrimeSceneModels);
    restorer.CreateModels<CutsceneModel>(record.CastedCutsceneModels);
    restorer.CreateModels<ForensicsClueModel>(record.CastedForensicsClueModels);
    restorer.CreateModels<LaboratoryClueModel>(record.CastedLaboratoryClueModels);
    restorer.CreateModels<SuspectModel>(record.CastedSuspectModels);
    restorer.CreateModels<TraitModel>(record.CastedTraitModels);
    restorer.CreateModels<ChapterModel>(record.CastedChapterModels);
    // Models join the case only after every list has been read, so each already carries its saved
    // state when `Insert` receives it.
    for (const auto& model : restorer.models) {
        Insert(model);
    }

    PendingUnlockPopupVOIds = record.PendingUnlockPopupVOIds;
    PendingMedalPopups = record.PendingMedalPopups;
    // The transform appends, so the list has to be emptied first. With two popups pending and two
    // in the record, the case would otherwise end up with four.
    PendingRewardPopups.clear();
    std::ranges::transform(record.PendingRewardPopups, std::back_inserter(PendingRewardPopups), RewardOf);
    ActiveTasksStates = record.ActiveTasksStates;
    CaseUnlockType = record.CaseUnlockType;
}

}  // namespace tarnwick
