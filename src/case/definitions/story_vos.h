#pragma once

#include "case/definitions/case_component_vo.h"

namespace tarnwick {

/// A dialog that belongs to the case's progress. Only an interrogation's cost is ever paid.
class CutsceneVO : public ScriptableCaseComponentVO, public ICosting {
public:
    /// Its share in its chapter's progress.
    float ProgressionWeight = 1;
    std::string ScriptID;

    void Describe(Fields& fields) override;
};

/// A part of the story, told in cutscenes. Its cost is that of unlocking it.
class ChapterVO : public ScriptableEnclosingCaseComponentVO, public ICosting {
public:
    int ChapterNumber = 0;
    bool IsFirstChapter = false;
    bool IsAdditionalInvestigation = false;
    std::vector<std::shared_ptr<CutsceneVO>> Cutscenes;

    void Describe(Fields& fields) override;
    std::weak_ordering CompareTo(const ScriptableCaseComponentVO& other) const override;
    bool ContainsVO(const ScriptableCaseComponentVO& definition) const override;
};

/// Something that the investigation can reveal about a suspect.
class TraitVO : public ScriptableCaseComponentVO {
public:
    /// Kept out of the lists that the player sees.
    bool IsImplicit = false;

    /// Of the text that describes it on a suspect rather than on the culprit.
    std::string SuspectDescriptionKey() const { return DescriptionKey + "_SUSPECT"; }

    void Describe(Fields& fields) override;
};

/// A suspect, whose cost is that of an accusation.
class SuspectVO : public ScriptableEnclosingCaseComponentVO, public ICosting {
public:
    std::string ProfessionKey;
    std::string HeightKey;
    std::string WeightKey;
    std::string EyeColorKey;
    std::string SpeciesKey;
    std::string OtherKey;
    std::vector<std::shared_ptr<TraitVO>> Traits;
    std::vector<std::shared_ptr<CutsceneVO>> InterrogationCutscenes;

    void Describe(Fields& fields) override;
    std::vector<IAssetDatabaseReference*> GetAssetDatabaseReferences() override;
    CaseComponentVOs GetCaseComponentVOs() const override;
};

}  // namespace tarnwick
