#pragma once

#include <exception>

#include "case/model/case_counters.h"
#include "case/model/evidence_model_interfaces.h"
#include "profile/saved/medal_type.h"

namespace tarnwick {

class ICaseComponentModelFactory;
class RewardData;
struct CaseProgressionDetailsSaveData;
struct CaseProgressionSaveData;

/// The player's progress with one case. A closed case holds only its summary: its state, version, stars attained,
/// medal and whether it was started. The open one holds all its components too, and announces their changes.
class ICaseModel : public CaseComponentModel<CaseVO>, public ICaseComponentModelContainer, public CaseCounters {
public:
    using CaseComponentModel::CaseComponentModel;

    /// Carries the component, and whether it was `Unknown` until now.
    template <class TModel>
    using StateChangedSignal = Event<std::shared_ptr<TModel>, bool>;

    Event<std::shared_ptr<ICaseModel>> CaseChangedSignal;
    Event<std::shared_ptr<IChapterModel>> ChapterChangedSignal;
    /// Carries the parent, the child, and whether the child was `Unknown` until now.
    Event<std::shared_ptr<ICaseComponentModel>, std::shared_ptr<ICaseComponentModel>, bool>
        NestedCaseComponentStateChangedSignal;
    StateChangedSignal<IChapterModel> ChapterStateChangedSignal;
    StateChangedSignal<ICrimeSceneModel> CrimeSceneStateChangedSignal;
    StateChangedSignal<ICutsceneModel> CutsceneStateChangedSignal;
    StateChangedSignal<IForensicsClueModel> ForensicsClueStateChangedSignal;
    StateChangedSignal<ILaboratoryClueModel> LaboratoryClueStateChangedSignal;
    StateChangedSignal<ISuspectModel> SuspectStateChangedSignal;
    StateChangedSignal<ITraitModel> TraitStateChangedSignal;

    /// The version of the definition that the progress was made with.
    int CaseVersion = 0;
    /// Analyses are short and cheap, because the player has been through them before a reset.
    bool SpeedRunModeActivated = false;
    tarnwick::CaseUnlockType CaseUnlockType = tarnwick::CaseUnlockType::Free;
    MedalType HighestMedalObtained = MedalType::None;
    /// All the stars won, and those of them that are left to spend.
    Observable<int> StarsAttained{this};
    int StarsAccumulated = 0;
    Observable<bool> IsCaseStartedForTheFirstTime{this};
    Observable<bool> IsCulpritArrested{this};
    Observable<bool> IsNextCaseUnlocked{this};
    Observable<bool> FulfilledCaseTrackerConsumables{this};

    // Popups that are still owed to the player.
    std::vector<std::string> PendingUnlockPopupVOIds;
    std::vector<MedalType> PendingMedalPopups;
    std::vector<std::shared_ptr<RewardData>> PendingRewardPopups;
    /// By task id.
    OrderedMap<std::string, TaskState> ActiveTasksStates;

    std::string LocalizationFileKey;
    /// Why the stored summary could not be read, or null. Such a case does not open, and its stored texts are kept
    /// as they are: saved over with what little is known of it, the progress in them would be lost.
    std::exception_ptr UnreadableProgress;
    std::shared_ptr<ICrimeSceneModel> CurrentlySelectedCrimeScene;
    std::shared_ptr<IForensicsClueModel> ForensicsClueBeingAnalyzed;

    bool IsConflicted() const { return CaseVersion != VO().Version; }
    bool AllowAccusation() const { return StateValue() == CaseComponentState::Ready; }
    virtual bool IsStarted() const = 0;
    virtual void SetIsStarted(bool isStarted) = 0;

    /// Whether the case is open. Until then it has no components.
    virtual bool IsInit() const = 0;
    virtual void Init() = 0;
    /// Forgets all progress, except how the case was unlocked.
    virtual void DeInit() = 0;
    /// Ignores null, and a second model of one definition.
    virtual void Add(const std::shared_ptr<ICaseComponentModel>& model) = 0;
    virtual void SortAllLists() = 0;

    /// Null only before the case is started.
    virtual std::shared_ptr<IChapterModel> CurrentChapter() const = 0;
    virtual ModelList<IChapterModel> GetChapterModels() const = 0;
    virtual ModelList<ICrimeSceneModel> GetCrimeSceneModels() const = 0;
    /// The nested exclusives are the clues' result cutscenes.
    virtual ModelList<ICutsceneModel> GetCutsceneModels(bool includeNestedExclusives) const = 0;
    virtual ModelList<IForensicsClueModel> GetForensicsClueModels() const = 0;
    virtual ModelList<ILaboratoryClueModel> GetLaboratoryClueModels() const = 0;
    virtual ModelList<ISuspectModel> GetSuspectModels() const = 0;
    virtual ModelList<ITraitModel> GetTraitModels() const = 0;

    virtual bool IsTraitUnlocked(const TraitVO& trait) const = 0;
    virtual bool IsClueInACrimeScene(const IClueModel& clue) const = 0;
    /// The first suspect who has every trait of the case, or null.
    virtual std::shared_ptr<ISuspectModel> GetCulprit() const = 0;

    // The two progress documents. The records share nothing with the model, so a worker may serialise them.
    virtual CaseProgressionSaveData CopyToSaveData() const = 0;
    virtual CaseProgressionDetailsSaveData CopyDetailsToSaveData() const = 0;
    virtual void ReadFromSaveData(const CaseProgressionSaveData& record) = 0;
    /// Builds the recorded components of those `definitions`; `Init` then takes them on.
    virtual void ReadFromSaveData(const ICaseComponentModelFactory& factory, const CaseComponentVOs& definitions,
                                  const CaseProgressionDetailsSaveData& record) = 0;
};

}  // namespace tarnwick
