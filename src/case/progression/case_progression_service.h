#pragma once

#include "case/model/case_component_model.h"
#include "di/inject.h"

namespace tarnwick {

class CurrentCaseContextView;
class FSMProgressionTree;
class ICaseComponentModelFactory;
class ICaseModel;
class PlayerModel;
class PlayerProgressionService;
class SceneObject;
struct ResolveConflictedCaseSignal;

/// Brings the open case's model to life and moves its story on.
class ICaseProgressionService {
public:
    virtual ~ICaseProgressionService() = default;

    /// Fills the model from the structure and the saved progress. Throws, naming the case, if either is faulty; the
    /// error that it met is nested inside, so that the player can be told the cause.
    virtual void InitializeCaseStructure(const std::shared_ptr<Template>& structure, ICaseModel& caseModel) = 0;
    /// Goes on from where the player left off.
    virtual void Activate() = 0;
    virtual void DestroyCurrentCaseStructure() = 0;
};

/// Runs the graph that is authored in a `CaseStructure`.
class FSMCaseProgressionService : public ICaseProgressionService, public Injectable {
public:
    void InitializeCaseStructure(const std::shared_ptr<Template>& structure, ICaseModel& caseModel) override;
    void Activate() override;
    void DestroyCurrentCaseStructure() override;

private:
    void Deconstruct() override { DestroyCurrentCaseStructure(); }
    void BuildTree(const std::shared_ptr<Template>& structure);
    void InitCaseModel(ICaseModel& caseModel);
    std::string StoredDetails(const CaseVO& definition) const;

    Inject<ICaseComponentModelFactory> _caseComponentModelFactory{this};
    Inject<CurrentCaseContextView> _contextView{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<ResolveConflictedCaseSignal> _resolveConflictedCaseSignal{this};

    Ref<SceneObject> _fsmInstance;
    std::shared_ptr<FSMProgressionTree> _currentProgressionTree;
};

}  // namespace tarnwick
