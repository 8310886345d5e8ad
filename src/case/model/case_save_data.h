#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/model/case_counters.h"
#include "case/model/evidence_model_interfaces.h"
#include "profile/saved/currency_stack.h"
#include "profile/saved/medal_type.h"

// The records of a case's two progress documents. Defaults are left out, and empty collections are written.
namespace tarnwick {

/// The progress that every component has.
struct CaseComponentProgressionSaveData {
    std::string CaseComponentVOIdentifier;
    CaseComponentState StateValue = CaseComponentState::Unknown;
    int UnlockTimestamp = 0;

    void Describe(Fields& fields);
};

/// The record of a component, and all there is to that of a chapter, a cutscene or a trait.
struct ComponentSaveData {
    CaseComponentProgressionSaveData CaseComponentProgression;

    const std::string& Id() const { return CaseComponentProgression.CaseComponentVOIdentifier; }
    void Describe(Fields& fields);
};
using ChapterModelSaveData = ComponentSaveData;
using CutsceneModelSaveData = ComponentSaveData;
using TraitModelSaveData = ComponentSaveData;

/// A clue with its result cutscenes.
struct ClueModelSaveData : ComponentSaveData {
    std::vector<CutsceneModelSaveData> ResultCutsceneModels;

    void Describe(Fields& fields);
};

/// Both kinds of clue wrap their record once more.
struct WrappedClueSaveData {
    ClueModelSaveData ClueModel;

    const std::string& Id() const { return ClueModel.Id(); }
    void Describe(Fields& fields);
};
using ForensicsClueModelSaveData = WrappedClueSaveData;
using LaboratoryClueModelSaveData = WrappedClueSaveData;

/// A suspect with its interrogations and traits.
struct SuspectModelSaveData : ComponentSaveData {
    std::vector<CutsceneModelSaveData> CastedInterrogationCutsceneModels;
    std::vector<TraitModelSaveData> CastedTraitModels;

    void Describe(Fields& fields);
};

/// A crime scene with its results and clues.
struct CrimeSceneModelSaveData : ComponentSaveData, CrimeSceneResults {
    std::vector<ForensicsClueModelSaveData> CastedForensicsClueModels;
    std::vector<LaboratoryClueModelSaveData> CastedLaboratoryClueModels;

    void Describe(Fields& fields);
};

/// A reward that is yet to be granted.
struct RewardSaveData {
    std::optional<std::string> Id;
    std::vector<TransactionItemVO> currencyRewards;
    /// Not saved: the lines that reading left out, because their currency was none of them.
    int LinesLeftOut = 0;

    void Describe(Fields& fields);
};

/// The summary document: what the map shows of a case.
struct CaseProgressionSaveData : ComponentSaveData {
    int CaseVersion = 0;
    MedalType HighestMedalObtained = MedalType::None;
    int StarsAttainedValue = 0;
    bool IsStarted = false;

    void Describe(Fields& fields);
    std::string Serialize() const;
    /// Also reads the form of earlier versions of the game. Throws `JsonError`.
    static CaseProgressionSaveData Parse(std::string_view text);
};

/// The details document: everything else about an open case.
struct CaseProgressionDetailsSaveData : CaseCounters {
    bool SpeedRunModeActivated = false;
    int StarsAccumulated = 0;
    bool IsCaseStartedForTheFirstTime = false;
    bool IsCulpritArrestedValue = false;
    bool IsNextCaseUnlockedValue = false;
    bool FulfilledCaseTrackerConsumablesValue = false;
    std::vector<CrimeSceneModelSaveData> CastedCrimeSceneModels;
    std::vector<CutsceneModelSaveData> CastedCutsceneModels;
    std::vector<ForensicsClueModelSaveData> CastedForensicsClueModels;
    std::vector<LaboratoryClueModelSaveData> CastedLaboratoryClueModels;
    std::vector<SuspectModelSaveData> CastedSuspectModels;
    std::vector<TraitModelSaveData> CastedTraitModels;
    std::vector<ChapterModelSaveData> CastedChapterModels;
    std::vector<std::string> PendingUnlockPopupVOIds;
    std::vector<MedalType> PendingMedalPopups;
    std::vector<RewardSaveData> PendingRewardPopups;
    OrderedMap<std::string, TaskState> ActiveTasksStates;
    tarnwick::CaseUnlockType CaseUnlockType = tarnwick::CaseUnlockType::Free;

    void Describe(Fields& fields);
    std::string Serialize() const;
    /// Also reads the form of earlier versions of the game. Throws `JsonError`.
    static CaseProgressionDetailsSaveData Parse(std::string_view text);
};

}  // namespace tarnwick
