/*
 * Models a crime scene with its clues: it builds the clue models from the definition, answers
 * questions about mode, cost and clues, and forwards clue state changes with itself as sender.
 * Saving splits its one list of clues into two by kind, and reading hands the same list to both.
 */
#include "case/model/case_component_model_factory.h"
#include "case/model/evidence_models.h"
#include "case/model/model_records.h"
#include "config/gameplay_mode_type_utils.h"
#include "frame/helpers/list_search.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

CrimeSceneModel::CrimeSceneModel(const std::shared_ptr<CrimeSceneVO>& definition,
                                 const ICaseComponentModelFactory& factory)
    : ICrimeSceneModel(definition,
                       definition->AvailableByDefault ? CaseComponentState::Available : CaseComponentState::Unknown),
      _clues(factory.CreateAll<IClueModel>(definition->Clues)) {
    CaseComponentModelsStateUtils::RegisterStates(_clues, this, &CrimeSceneModel::OnClueStateChanged);
}

bool CrimeSceneModel::IsHOGVariant() const {
    return GameplayModeTypeUtils::IsHOGVariant(VO().GameplayModeType);
}

std::string CrimeSceneModel::GameplayModeSceneName() const {
    return GameplayModeTypeUtils::GameplayModeSceneName(VO().GameplayModeType);
}

std::shared_ptr<CostVO> CrimeSceneModel::GetCurrentPlayCost(bool energyOnly) const {
    // The completed cost applies only when the stars are exactly those to attain: with 5 to
    // attain, 4 still takes the regular cost. A missing cost is returned as null, even if only
    // energy is asked for.
    const auto cost = StarsAttained == VO().StarsToAttain ? VO().CompletedCostVO : VO().GetCostVO();
    return cost && energyOnly ? cost->AsUniqueCurrency(CurrencyType::Energy) : cost;
}

std::shared_ptr<IClueModel> CrimeSceneModel::GetClueByCrimeSceneObjectId(const std::string& objectId) const {
    return SafeFind(_clues, [&](const auto& clue) { return clue->VO().CrimeSceneObjectId == objectId; });
}

void CrimeSceneModel::Dispose() {
    ICrimeSceneModel::Dispose();
    DisposeAll(_clues);
}

CrimeSceneModelSaveData CrimeSceneModel::CopyToSaveData() const {
    // `*this` fills the record's `CrimeSceneResults` base, and the same clue list is passed once
    // for each kind.
    return {{CopyProgression()}, *this, RecordsOf<ForensicsClueModel>(_clues), RecordsOf<LaboratoryClueModel>(_clues)};
}

void CrimeSceneModel::ReadFromSaveData(const CrimeSceneModelSaveData& record) {
    ReadProgression(record.CaseComponentProgression);
    // Naming the base's operator copies only the results; progress and clues are read separately.
    CrimeSceneResults::operator=(record);
    ReadRecords<ForensicsClueModel>(_clues, record.CastedForensicsClueModels);
    ReadRecords<LaboratoryClueModel>(_clues, record.CastedLaboratoryClueModels);
}

ModelList<IClueModel> CrimeSceneModel::CluesIn(CaseComponentState state) const {
    return SafeFindAll(_clues, [&](const auto& clue) { return clue->StateValue() == state; });
}

void CrimeSceneModel::OnClueStateChanged(const StateChange& change) {
    ClueStateChangedSignal.Dispatch(As<ICrimeSceneModel>(), ChangedModel<IClueModel>(change), change);
}

}  // namespace tarnwick
