/*
 * Declares the concrete case model, which answers its queries from one flat list of components and
 * a tuple of lists by kind. Components enter both through Insert, and observers then keep the
 * current chapter and the signals in step with their states. Init and DeInit bracket the time in
 * which the case counts as open.
 */
#pragma once

#include "case/model/case_model_interface.h"

namespace tarnwick {

/// Owns the components of a case, keeps them in their order of display and follows the current chapter.
class CaseModel : public ICaseModel {
public:
    // The state starts as Unknown, the base's default; the definition's InitialState is not
    // applied here.
    explicit CaseModel(std::shared_ptr<CaseVO> definition) : ICaseModel(std::move(definition)) {}

    bool IsStarted() const override { return _isStarted; }
    void SetIsStarted(bool isStarted) override;

    bool IsInit() const override { return _isInit; }
    void Init() override;
    void DeInit() override;
    void Dispose() override;
    void Add(const std::shared_ptr<ICaseComponentModel>& model) override;
    void SortAllLists() override;

    std::shared_ptr<IChapterModel> CurrentChapter() const override { return _currentChapter; }
    // This and the other list getters return copies, so a caller may change its list, or add to
    // the case while looping over it. The models inside are shared.
    ModelList<IChapterModel> GetChapterModels() const override { return List<IChapterModel>(); }
    ModelList<ICrimeSceneModel> GetCrimeSceneModels() const override { return List<ICrimeSceneModel>(); }
    ModelList<ICutsceneModel> GetCutsceneModels(bool includeNestedExclusives) const override;
    ModelList<IForensicsClueModel> GetForensicsClueModels() const override { return List<IForensicsClueModel>(); }
    ModelList<ILaboratoryClueModel> GetLaboratoryClueModels() const override { return List<ILaboratoryClueModel>(); }
    ModelList<ISuspectModel> GetSuspectModels() const override { return List<ISuspectModel>(); }
    ModelList<ITraitModel> GetTraitModels() const override { return List<ITraitModel>(); }

    ModelList<ICaseComponentModel> GetCaseComponentModels() const override { return _components; }
    /// Also finds the clues' result cutscenes.
    std::shared_ptr<ICaseComponentModel> GetCaseComponentModelForVO(
        const ScriptableCaseComponentVO& definition) const override;
    bool IsTraitUnlocked(const TraitVO& trait) const override;
    bool IsClueInACrimeScene(const IClueModel& clue) const override;
    std::shared_ptr<ISuspectModel> GetCulprit() const override;

    CaseProgressionSaveData CopyToSaveData() const override;
    CaseProgressionDetailsSaveData CopyDetailsToSaveData() const override;
    void ReadFromSaveData(const CaseProgressionSaveData& record) override;
    void ReadFromSaveData(const ICaseComponentModelFactory& factory, const CaseComponentVOs& definitions,
                          const CaseProgressionDetailsSaveData& record) override;

private:
    // Picks the list by its type at compile time; a kind that is missing from the tuple does not
    // compile.
    template <class TModel>
    const ModelList<TModel>& List() const {
        return std::get<ModelList<TModel>>(_lists);
    }
    template <class TModel>
    void ObserveIfA(ICaseComponentModel& model, StateChangedSignal<TModel>& signal);

    // Returns false, changing nothing, for null or for a definition that already has a model here.
    // It does not observe the model.
    bool Insert(const std::shared_ptr<ICaseComponentModel>& model);
    void Observe(ICaseComponentModel& model);
    void ObserveNested(ICaseComponentModel& model);
    // Reached through the observer that the base registers on the case's own state.
    void OnStateValueChanged(const StateChange& change) override;
    void AnnounceChange();
    void UpdateCurrentChapter();

    /// In the order in which they were added.
    ModelList<ICaseComponentModel> _components;
    // Each type may stand here once, since std::get by type rejects duplicates. A new kind needs
    // an entry here and a line in Observe.
    std::tuple<ModelList<IChapterModel>, ModelList<ICrimeSceneModel>, ModelList<ICutsceneModel>,
               ModelList<IForensicsClueModel>, ModelList<ILaboratoryClueModel>, ModelList<ISuspectModel>,
               ModelList<ITraitModel>>
        _lists;
    // Null until some chapter is Active or Completed, and again after DeInit.
    std::shared_ptr<IChapterModel> _currentChapter;
    bool _isStarted = false;
    bool _isInit = false;
};

}  // namespace tarnwick
