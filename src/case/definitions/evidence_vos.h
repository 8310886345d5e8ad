#pragma once

#include "case/definitions/story_vos.h"
#include "config/mode_types.h"

namespace tarnwick {

class TimeGateVO;

/// A cutscene that becomes available when its clue reaches a state.
struct ClueCutsceneEntry {
    std::shared_ptr<tarnwick::CutsceneVO> CutsceneVO;
    CaseComponentState PlayOnState = CaseComponentState::Completed;

    void Describe(Fields& fields);
};

/// A piece of evidence, hidden in a crime scene.
class ClueVO : public ScriptableEnclosingCaseComponentVO, public ICosting {
public:
    /// The name of its pickup in the scene.
    std::string CrimeSceneObjectId;
    std::vector<ClueCutsceneEntry> ClueCutsceneEntries;

    void Describe(Fields& fields) override;
    bool ReverseOrdering() const override { return true; }
    CaseComponentVOs GetExclusiveComponentVOs() const override;
};

/// A clue that the player examines in a minigame.
class ForensicsClueVO : public ClueVO {
public:
    MinigameModeType MinigameMode = MinigameModeType::Jigsaw;
    SpriteReference CompletedSprite;
    std::string CoverNameKey;
    GameObjectReference MinigamePrefab;

    void Describe(Fields& fields) override;
    std::vector<IAssetDatabaseReference*> GetAssetDatabaseReferences() override;
};

/// A clue that the laboratory analyses in real time. Its cost is its time gate: the price of not waiting.
class LaboratoryClueVO : public ClueVO {
public:
    // The scientist's lines, by the state of the analysis.
    std::string StartDialog;
    std::string InstantDialog;
    std::string CollectDialog;
    std::string CompleteDialog;

    void Describe(Fields& fields) override;

    std::shared_ptr<TimeGateVO> GetTimeGateVO() const { return _overrideTimeGate ? _overrideTimeGate : _timeGate; }
    /// Overrides the authored one, which is never changed.
    void SetTimeGateVO(std::shared_ptr<TimeGateVO> timeGate) { _overrideTimeGate = std::move(timeGate); }
    std::shared_ptr<CostVO> GetCostVO() const override;
    void SetCostVO(std::shared_ptr<CostVO> cost) override;

private:
    std::shared_ptr<TimeGateVO> _timeGate;
    std::shared_ptr<TimeGateVO> _overrideTimeGate;
};

/// A place that the player searches. Its cost is that of one play.
class CrimeSceneVO : public ScriptableEnclosingCaseComponentVO, public ICosting {
public:
    bool AvailableByDefault = false;
    int StarsToAttain = 0;
    GameObjectReference VisualsPrefab;
    tarnwick::GameplayModeType GameplayModeType = tarnwick::GameplayModeType::None;
    /// The price of a play once every star is won.
    std::shared_ptr<CostVO> CompletedCostVO;
    std::vector<std::shared_ptr<ClueVO>> Clues;

    void Describe(Fields& fields) override;
    CaseComponentVOs GetCaseComponentVOs() const override { return {Clues.begin(), Clues.end()}; }
};

}  // namespace tarnwick
