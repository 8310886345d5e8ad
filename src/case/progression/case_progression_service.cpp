/*
 * Opens a case by instantiating its authored structure, building the progression tree from it and
 * filling the case model. The tree comes first because it supplies the definitions that decide
 * which component models are needed. Saved progress is read next, models still lacking are added,
 * and only then is the tree's state initialized. `Activate` is a separate step that needs this to
 * have succeeded.
 */
#include "case/progression/case_progression_service.h"

#include "case/case_signals.h"
#include "case/lifecycle/current_case_context_view.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model_interface.h"
#include "case/model/case_save_data.h"
#include "case/progression/progression_tree.h"
#include "di/context.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"

namespace tarnwick {

void FSMCaseProgressionService::InitializeCaseStructure(const std::shared_ptr<Template>& structure,
                                                        ICaseModel& caseModel) {
    try {
        BuildTree(structure);
        InitCaseModel(caseModel);
        _currentProgressionTree->InitializeProgressionState();
    } catch (const std::exception& error) {
        std::throw_with_nested(
            AssetError(fmt::format("The case \"{}\" cannot be opened: {}", caseModel.VO().Id, error.what())));
    }
}

void FSMCaseProgressionService::Activate() {
    _currentProgressionTree->Activate();
}

// The tree goes before the instance whose states it was built from. The handle is emptied as it is
// taken, so a second call does nothing.
void FSMCaseProgressionService::DestroyCurrentCaseStructure() {
    _currentProgressionTree = nullptr;
    if (const auto instance = std::exchange(_fsmInstance, {})) {
        instance->Destroy();
    }
}

void FSMCaseProgressionService::BuildTree(const std::shared_ptr<Template>& structure) {
    if (!structure) {
        throw AssetError("its structure is missing");
    }
    _fsmInstance = Instantiate(structure, _contextView->Object());
    _fsmInstance->name = "Case Structure FSM";
    _currentProgressionTree = std::make_shared<FSMProgressionTree>(_fsmInstance->GetComponent<CaseStructure>()->States,
                                                                   _contextView->GetContext()->Injections());
}

void FSMCaseProgressionService::InitCaseModel(ICaseModel& caseModel) {
    // An error kept from an earlier read is thrown here, inside the caller's `try`, so it too ends
    // up nested in the error that names the case.
    if (caseModel.UnreadableProgress) {
        std::rethrow_exception(caseModel.UnreadableProgress);
    }
    const CaseComponentVOs definitions = _currentProgressionTree->AssociatedCaseComponentVOs();
    const std::string details = StoredDetails(caseModel.VO());
    if (!details.empty()) {
        caseModel.ReadFromSaveData(*_caseComponentModelFactory, definitions,
                                   CaseProgressionDetailsSaveData::Parse(details));
    }
    // A conflict is considered only when saved details were read. It is then handed to the signal
    // in place of `Init`; a case without details always takes `Init`.
    if (!details.empty() && caseModel.IsConflicted()) {
        _resolveConflictedCaseSignal->Dispatch(caseModel.As<ICaseModel>());
    } else {
        caseModel.Init();
    }

    // Fills the gaps after the restore: if the structure defines A and B and only A has a model by
    // now, B is created fresh and A keeps its progress.
    for (const auto& definition : definitions) {
        if (!caseModel.GetCaseComponentModelForVO(*definition)) {
            caseModel.Add(_caseComponentModelFactory->Create(definition));
        }
    }
    caseModel.SortAllLists();
    caseModel.CaseVersion = caseModel.VO().Version;
}

std::string FSMCaseProgressionService::StoredDetails(const CaseVO& definition) const {
    const auto stored =
        _playerModel->GetInventoryModel()->GetProgressionDetailsForCase(definition.Id, definition.CaseNumber);
    // No result becomes an empty string, which `InitCaseModel` treats as a case without saved
    // progress.
    return _playerProgressionService->Read(stored, _playerModel->Properties()).value_or("");
}

}  // namespace tarnwick
