/*
 * Declares the story models that are saved with a case. Cutscenes and traits need no more than
 * `LeafModel`; a chapter adds links to cutscenes to it, while a suspect holds child models and so
 * has a larger record. A chapter's links have to be made before its progress means anything, and
 * they are not part of its record.
 */
#pragma once

#include "case/model/case_save_data.h"

namespace tarnwick {

class ICaseComponentModelFactory;

/// A model that saves nothing but its state and unlock time.
template <class TInterface>
class LeafModel : public TInterface {
public:
    using TInterface::TInterface;

    // Not virtual: the helpers that gather and read records select models by concrete type, so a
    // model must be a `LeafModel` of its interface to be found by them.
    ComponentSaveData CopyToSaveData() const { return {this->CopyProgression()}; }
    void ReadFromSaveData(const ComponentSaveData& record) { this->ReadProgression(record.CaseComponentProgression); }
};

using CutsceneModel = LeafModel<ICutsceneModel>;
using TraitModel = LeafModel<ITraitModel>;

/// Measures its progress on cutscene models that belong to the case.
class ChapterModel : public LeafModel<IChapterModel> {
public:
    explicit ChapterModel(const std::shared_ptr<ChapterVO>& definition);

    const ModelList<ICutsceneModel>& ChapterCutscenes() const override { return _cutscenes; }
    void LinkChapterCutscenes(const ModelList<ICutsceneModel>& allModels) override;
    // Drops the links only; the cutscene models live on with the case. The progress figure keeps
    // its last value until the next refresh.
    void UnlinkChapterCutscenes() override { _cutscenes.clear(); }
    void RefreshChapterProgression() override;
    void Dispose() override;

private:
    ModelList<ICutsceneModel> _cutscenes;
};

/// Owns a suspect's traits and interrogations, and keeps at most one interrogation on offer.
class SuspectModel : public ISuspectModel {
public:
    // The definition must not be null, since its lists of traits and interrogations are read at
    // once.
    SuspectModel(const std::shared_ptr<SuspectVO>& definition, const ICaseComponentModelFactory& factory);

    const ModelList<ITraitModel>& TraitModels() const override { return _traits; }
    const ModelList<ICutsceneModel>& InterrogationCutsceneModels() const override { return _interrogations; }
    std::shared_ptr<ICutsceneModel> CurrentInterrogationCutscene() const override { return _currentInterrogation; }
    ModelList<ITraitModel> GetMatchingTraits(CaseComponentState minimumState, bool includeImplicit) const override;
    bool HasAllTraits(const ModelList<ITraitModel>& traits) const override;
    ModelList<ICaseComponentModel> GetCaseComponentModels() const override;
    void Dispose() override;

    SuspectModelSaveData CopyToSaveData() const;
    void ReadFromSaveData(const SuspectModelSaveData& record);

private:
    void OnTraitStateChanged(const StateChange& change);
    void OnInterrogationStateChanged(const StateChange& change);

    ModelList<ITraitModel> _traits;
    ModelList<ICutsceneModel> _interrogations;
    // Null, or one of the models in `_interrogations`. It is not saved, but derived from their
    // states after a restore.
    std::shared_ptr<ICutsceneModel> _currentInterrogation;
};

}  // namespace tarnwick
