#pragma once

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "case/definitions/case_component_vo.h"
#include "frame/observable.h"

namespace tarnwick {

struct CaseComponentProgressionSaveData;

template <class TModel>
using ModelList = std::vector<std::shared_ptr<TModel>>;
using StateChange = ObservableChangeset<CaseComponentState>;

/// The player's progress with one definition. Models are always held by `shared_ptr`.
class ICaseComponentModel : public Tracked, public std::enable_shared_from_this<ICaseComponentModel> {
public:
    explicit ICaseComponentModel(std::shared_ptr<ScriptableCaseComponentVO> definition,
                                 CaseComponentState initialState = CaseComponentState::Unknown);

    Observable<CaseComponentState> State;
    /// The epoch time at which it last left `Unknown`.
    int UnlockTimestamp = 0;

    const std::shared_ptr<ScriptableCaseComponentVO>& CaseComponentVO() const { return _definition; }
    const std::string& CaseComponentVOIdentifier() const { return _definition->Id; }
    CaseComponentState StateValue() const { return State.GetValue(); }

    /// This model as another of its types, or null: `model->As<ISuspectModel>()`.
    template <class TModel>
    std::shared_ptr<TModel> As() {
        return std::dynamic_pointer_cast<TModel>(shared_from_this());
    }

    /// The order of display among models of one kind.
    virtual std::weak_ordering CompareTo(const ICaseComponentModel& other) const;
    /// Lets go of the definition's assets and of every observer; the state then reads `Unknown`.
    virtual void Dispose();

protected:
    virtual void OnStateValueChanged(const StateChange& change);
    /// Needed again only after `Dispose`.
    void ObserveOwnState();

    CaseComponentProgressionSaveData CopyProgression() const;
    void ReadProgression(const CaseComponentProgressionSaveData& record);

private:
    std::shared_ptr<ScriptableCaseComponentVO> _definition;
};

/// Gives a model its definition's own type.
template <class TVO, class Base = ICaseComponentModel>
class CaseComponentModel : public Base {
public:
    explicit CaseComponentModel(std::shared_ptr<TVO> definition,
                                CaseComponentState initialState = CaseComponentState::Unknown)
        : Base(std::move(definition), initialState) {}

    TVO& VO() const { return static_cast<TVO&>(*this->CaseComponentVO()); }
    /// To keep the definition or pass it on.
    std::shared_ptr<TVO> TypedVO() const { return std::static_pointer_cast<TVO>(this->CaseComponentVO()); }
};

/// A model that holds others. Look-ups answer null when nothing fits.
class ICaseComponentModelContainer {
public:
    virtual ~ICaseComponentModelContainer() = default;

    virtual ModelList<ICaseComponentModel> GetCaseComponentModels() const = 0;
    virtual std::shared_ptr<ICaseComponentModel> GetCaseComponentModelForVO(
        const ScriptableCaseComponentVO& definition) const;
    std::shared_ptr<ICaseComponentModel> GetCaseComponentModelById(const std::string& id) const;
};

/// The model whose state changed, for an observer of several.
template <class TModel>
std::shared_ptr<TModel> ChangedModel(const StateChange& change) {
    return change.context.As<ICaseComponentModel>()->As<TModel>();
}

/// The models that are a `TModel`, in their order.
template <class TModel, class TBase>
ModelList<TModel> ModelsOfKind(const ModelList<TBase>& models) {
    ModelList<TModel> matches;
    for (const auto& model : models) {
        if (auto match = std::dynamic_pointer_cast<TModel>(model)) {
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

/// Observes the states of many models with one `(this, &Class::Method)`.
namespace CaseComponentModelsStateUtils {

template <class TModel, class... Callback>
void RegisterStates(const ModelList<TModel>& models, Callback... callback) {
    for (const auto& model : models) {
        model->State.Register(callback...);
    }
}

template <class TModel, class... Callback>
void UnregisterStates(const ModelList<TModel>& models, Callback... callback) {
    for (const auto& model : models) {
        model->State.Unregister(callback...);
    }
}

}  // namespace CaseComponentModelsStateUtils

namespace CaseComponentModelUtils {

/// What a `CachedAssetLoader` needs to load every picture of these models' definitions.
std::vector<LoadCachedAssetPayload<Sprite>> GetLoadCachedSpritePayloads(const ModelList<ICaseComponentModel>& models);

}  // namespace CaseComponentModelUtils

}  // namespace tarnwick
