#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class GameTimer;
class IGamePenaltyModel;
class IPickupTouchDispatcher;
class IZoomService;
class Text;
struct EndSignal;
struct PickupTouchFailedSignal;
struct PickupTouchSucceededSignal;
struct ResumeGameSignal;

/// Tells a player who taps at random how long to wait.
class GamePenaltyView : public MediatedView {
public:
    Ref<Text> Title;
    Ref<Text> Coundown;
    Ref<SceneObject> Content;
    Ref<GameTimer> Timer;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Reports taps to the penalty model, and locks the scene while a penalty lasts.
class GamePenaltyMediator : public Mediator {
public:
    /// Whether misses count.
    bool PenaltyEnabled = true;

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnTouchFailed();
    void OnResume();
    void SetPenalised(bool isPenalised);

    InjectView<GamePenaltyView> _view{this};
    Inject<IGamePenaltyModel> _model{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IZoomService> _zoomService{this};
    OptionalInject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<PickupTouchFailedSignal> _pickupTouchFailedSignal{this};
    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<EndSignal> _endSignal{this};
};

}  // namespace tarnwick
