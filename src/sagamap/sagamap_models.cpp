/*
 * Fills a node's model from its case, and keeps the map's views, models and neighbourhoods in
 * three separate tables by id. Commands and mediators reach one another's nodes through these
 * tables, so a part of the map can be found only between its registration and its removal.
 */
#include "sagamap/sagamap_models.h"

#include "case/model/case_model_interface.h"
#include "engine/render/sprite.h"

namespace tarnwick {
namespace {

// Serves both Ref and shared_ptr, since either can be made from nullptr. Using find leaves the
// table unchanged when an id is unknown.
template <class Handle>
Handle Lookup(const std::map<std::string, Handle>& handles, const std::string& id) {
    const auto entry = handles.find(id);
    return entry == handles.end() ? nullptr : entry->second;
}

}  // namespace

// Leaves the node state and the popup and download fields alone, so a second call while the popup
// is up does not mark it as closed.
void SagaMapCaseNodeModel::Init(const ICaseModel& caseModel) {
    const CaseVO& definition = caseModel.VO();
    CaseId = definition.Id;
    CaseNumber = definition.CaseNumber;
    IsVisible = true;
    CaseDescriptionKey = definition.DescriptionKey;
    MaxStars = definition.MaxStars;
    CaseSprite = definition.Sprite.CachedAsset();
    StarsAttained = caseModel.StarsAttained.GetValue();
    HighestMedalObtained = caseModel.HighestMedalObtained;
    IsConflicted = caseModel.IsConflicted();
}

void SagaMapModel::RegisterCaseNodeView(const std::string& id, const Ref<SagaMapCaseNodeView>& view) {
    _caseNodeViews[id] = view;
}

Ref<SagaMapCaseNodeView> SagaMapModel::GetCaseNodeView(const std::string& id) const {
    return Lookup(_caseNodeViews, id);
}

void SagaMapModel::RegisterCaseNodeModel(const std::string& id, std::shared_ptr<ISagaMapCaseNodeModel> model) {
    // Ownership is shared, so a model that someone still holds outlives its removal from the
    // table.
    _caseNodeModels[id] = std::move(model);
}

std::shared_ptr<ISagaMapCaseNodeModel> SagaMapModel::GetCaseNodeModel(const std::string& id) const {
    return Lookup(_caseNodeModels, id);
}

void SagaMapModel::RegisterNeighbourhoodModel(const std::string& id, std::shared_ptr<NeighbourhoodModel> model) {
    _neighbourhoodModels[id] = std::move(model);
}

std::shared_ptr<NeighbourhoodModel> SagaMapModel::GetNeighbourhoodModel(const std::string& id) const {
    return Lookup(_neighbourhoodModels, id);
}

}  // namespace tarnwick
