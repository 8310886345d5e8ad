#pragma once

#include "economy/store/store_signals.h"
#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_signals.h"
#include "ui_kit/zoom/zoom_mediator.h"

namespace tarnwick {

class IContentGateModel;
class IGameConfigDatabase;
class IPopupManager;
struct DisableMultiTouchSignal;
struct EnableMultiTouchSignal;
struct ShowContentGatePopupSignal;

/// Reports presses on the map's background.
class SagaMapTouchDispatcher : public Component, public IPointerDownHandler {
public:
    Event<PointerEventData> OnPointerDownSignal;

    void OnPointerDown(PointerEventData& event) override { OnPointerDownSignal.Dispatch(event); }
};

/// The picture of the town that the player pans and zooms.
class SagaMapView : public MediatedView {
public:
    Ref<tarnwick::SagaMapTouchDispatcher> SagaMapTouchDispatcher;
    Ref<tarnwick::ZoomableScrollRect> ZoomableScrollRect;
    Ref<SceneObject> ZoomHitZone;

    void Describe(Fields& fields) override;
};

/// Moves the map on request, reports presses and zooms, and holds it still under a popup or a store.
class SagaMapMediator : public ZoomMediator {
public:
    void OnRegister() override;

    ZoomableScrollRect& Scroll() const override { return *_view->ZoomableScrollRect; }
    /// Only the player zooms in on the map.
    Promise<> ZoomAt(Vec2) override { return Promise<>::Resolved(); }
    bool IsInHitzone(const Ref<SceneObject>& object) const override;

private:
    void EnableMapTouchServices();
    void DisableMapTouchServices();
    void OnStoreClosed(StoreType store);
    void OnCenterSagaMap(const SagaMapCenteringPayload& payload);

    InjectView<SagaMapView> _view{this};
    Inject<SagaMapPointerDownSignal> _sagaMapPointerDownSignal{this};
    Inject<SagaMapZoomChangedSignal> _sagaMapZoomChangedSignal{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<CenterSagaMapSignal> _centerSagaMapSignal{this};
    Inject<SagaMapCenteringCompletedSignal> _sagaMapCenteringCompletedSignal{this};
    Inject<StoreClosedSignal> _storeClosedSignal{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<IContentGateModel> _contentGateModel{this};
    Inject<ShowContentGatePopupSignal> _showContentGatePopupSignal{this};
    Inject<EnableMultiTouchSignal> _enableMultiTouchSignal{this};
    Inject<DisableMultiTouchSignal> _disableMultiTouchSignal{this};
};

}  // namespace tarnwick
