#pragma once

#include "case/definitions/case_component_vo.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_models.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class IGameConfigDatabase;
class PlayerModel;
class SagaMapEnvironmentAssetAnimation;
class Text;

/// A neighbourhood's id and name.
class NeighbourhoodVO : public ScriptableCaseComponentVO {};

/// A part of town: its name plate, its cover while it is locked, and its decorations. Its data is a
/// `NeighbourhoodModel`.
class SagaMapNeighbourhoodView : public MediatedView {
public:
    tarnwick::NeighbourhoodVO NeighbourhoodVO;
    /// Its first child is what fades away.
    Ref<SceneObject> LockedOverlay;
    Ref<SceneObject> NamePlate;
    Ref<Text> NamePlateLabel;
    Ref<SceneObject> CenterAnchor;
    /// In the order in which they unlock.
    std::vector<Ref<SagaMapEnvironmentAssetAnimation>> MapDecorations;

    Event<> UnlockAnimationsCompletedSignal;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    void RefreshNamePlate();
    void AnimateUnlock();

private:
    void PlayMapDecorationsUnlockAnimation();

    std::size_t _buildingAnimationIndex = 0;
};

/// Builds a neighbourhood's model, shows its name while the map is zoomed out, and unlocks it on request.
class SagaMapNeighbourhoodMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void BuildModel();
    void OnSagaMapZoomChanged(float zoom);
    void OnUnlockNeighbourhood(const std::string& id);

    InjectView<SagaMapNeighbourhoodView> _view{this};
    Inject<UnlockSagaMapNeighbourhoodSignal> _unlockSagaMapNeighbourhoodSignal{this};
    Inject<SagaMapZoomChangedSignal> _sagaMapZoomChanged{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<SagaMapNeighbourhoodUnlockAnimationsCompletedSignal> _unlockAnimationsCompletedSignal{this};

    std::shared_ptr<NeighbourhoodModel> _model = std::make_shared<NeighbourhoodModel>();
};

}  // namespace tarnwick
