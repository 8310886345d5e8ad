/*
 * Keeps the state of one component and stamps the time at which it leaves Unknown, by observing
 * its own state. Saving copies id, state and stamp into a record, and reading one back goes
 * through the same observer. Containers search the list that their subclass supplies, by
 * definition or by id.
 */
#include "case/model/case_component_model.h"

#include "case/model/case_save_data.h"
#include "content/cached_asset_loader.h"
#include "frame/helpers/list_search.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

ICaseComponentModel::ICaseComponentModel(std::shared_ptr<ScriptableCaseComponentVO> definition,
                                         CaseComponentState initialState)
    : State(this, initialState), _definition(std::move(definition)) {
    ObserveOwnState();
}

std::weak_ordering ICaseComponentModel::CompareTo(const ICaseComponentModel& other) const {
    return _definition->CompareTo(*other._definition);
}

void ICaseComponentModel::Dispose() {
    if (_definition) {
        _definition->Dispose();
    }
    State.Dispose();
}

void ICaseComponentModel::OnStateValueChanged(const StateChange& change) {
    // Unknown to Active sets the stamp; a later Active to Completed leaves it as it was.
    if (change.previousValue == CaseComponentState::Unknown) {
        UnlockTimestamp = TimeUtils::GetCurrentEpochTime();
    }
}

void ICaseComponentModel::ObserveOwnState() {
    // The method is virtual, so a subclass's override is what runs, and it must call this class's
    // version to keep the stamp.
    State.Register(this, &ICaseComponentModel::OnStateValueChanged);
}

CaseComponentProgressionSaveData ICaseComponentModel::CopyProgression() const {
    return {CaseComponentVOIdentifier(), StateValue(), UnlockTimestamp};
}

void ICaseComponentModel::ReadProgression(const CaseComponentProgressionSaveData& record) {
    State.SetValue(record.StateValue);
    // After the state, whose change stamps the present time.
    UnlockTimestamp = record.UnlockTimestamp;
}

std::shared_ptr<ICaseComponentModel> ICaseComponentModelContainer::GetCaseComponentModelForVO(
    const ScriptableCaseComponentVO& definition) const {
    // Compares addresses, not contents: a second definition object with an equal id does not match
    // here, though the look-up by id would find its model.
    return SafeFind(GetCaseComponentModels(),
                    [&](const auto& model) { return model->CaseComponentVO().get() == &definition; });
}

std::shared_ptr<ICaseComponentModel> ICaseComponentModelContainer::GetCaseComponentModelById(
    const std::string& id) const {
    return SafeFind(GetCaseComponentModels(),
                    [&](const auto& model) { return model->CaseComponentVOIdentifier() == id; });
}

SpritePayloads CaseComponentModelUtils::GetLoadCachedSpritePayloads(const ModelList<ICaseComponentModel>& models) {
    SpritePayloads payloads;
    for (const auto& model : models) {
        // Assumes that no model in the list is null.
        std::ranges::move(model->CaseComponentVO()->GetLoadCachedSpritePayloads(), std::back_inserter(payloads));
    }
    return payloads;
}

}  // namespace tarnwick
