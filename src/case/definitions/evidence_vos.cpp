/*
 * Lists the serialised fields of clues, crime scenes and time gates, and decides where a clue's
 * cost comes from. A forensics clue uses the plain cost of ICosting, while a laboratory clue
 * answers with its time gate, which is itself a CostVO. Each Describe calls its base first, so
 * inherited fields lead.
 */
#include "case/definitions/evidence_vos.h"

#include "case/definitions/time_gate_vo.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void TimeGateVO::Describe(Fields& fields) {
    CostVO::Describe(fields);
    fields.Add("TimeInMinutes", TimeInMinutes);
}

void ClueCutsceneEntry::Describe(Fields& fields) {
    fields.Add("CutsceneVO", CutsceneVO).Required();
    fields.Add("PlayOnState", PlayOnState);
}

// Adds no cost field although a clue is ICosting: the derived kinds choose between DescribeCost
// and a time gate.
void ClueVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("CrimeSceneObjectId", CrimeSceneObjectId);
    fields.Add("ClueCutsceneEntries", ClueCutsceneEntries);
}

// Gives one item for each entry, in authored order; a cutscene named by two entries appears twice.
CaseComponentVOs ClueVO::GetExclusiveComponentVOs() const {
    CaseComponentVOs cutscenes;
    for (const ClueCutsceneEntry& entry : ClueCutsceneEntries) {
        cutscenes.push_back(entry.CutsceneVO);
    }
    return cutscenes;
}

void ForensicsClueVO::Describe(Fields& fields) {
    ClueVO::Describe(fields);
    fields.Add("MinigameMode", MinigameMode);
    fields.Add("CompletedSprite", CompletedSprite);
    fields.Add("CoverNameKey", CoverNameKey);
    DescribeCost(fields);
    fields.Add("MinigamePrefab", MinigamePrefab);
}

// Spells out the inherited sprites too, since this list replaces the base one.
std::vector<IAssetDatabaseReference*> ForensicsClueVO::GetAssetDatabaseReferences() {
    return {&Sprite, &IconSprite, &CompletedSprite, &MinigamePrefab};
}

void LaboratoryClueVO::Describe(Fields& fields) {
    ClueVO::Describe(fields);
    fields.Add("TimeGateVO", _timeGate);
    fields.Add("StartDialog", StartDialog);
    fields.Add("InstantDialog", InstantDialog);
    fields.Add("CollectDialog", CollectDialog);
    fields.Add("CompleteDialog", CompleteDialog);
}

// The override wins over the authored gate; the result is null when neither exists.
std::shared_ptr<CostVO> LaboratoryClueVO::GetCostVO() const {
    return GetTimeGateVO();
}

// The cost is dereferenced and must not be null. Its currencies go into the override, which later
// calls reuse, so the authored gate keeps its price.
void LaboratoryClueVO::SetCostVO(std::shared_ptr<CostVO> cost) {
    if (!_overrideTimeGate) {
        _overrideTimeGate = std::make_shared<TimeGateVO>();
    }
    _overrideTimeGate->ApplyCostVO(*cost);
}

void CrimeSceneVO::Describe(Fields& fields) {
    ScriptableCaseComponentVO::Describe(fields);
    fields.Add("AvailableByDefault", AvailableByDefault);
    fields.Add("StarsToAttain", StarsToAttain);
    fields.Add("VisualsPrefab", VisualsPrefab);
    fields.Add("GameplayModeType", GameplayModeType);
    // This is the ordinary price of a play; CompletedCostVO below is a separate object, not a
    // change to it.
    DescribeCost(fields);
    fields.Add("CompletedCostVO", CompletedCostVO);
    fields.Add("Clues", Clues);
}

}  // namespace tarnwick
