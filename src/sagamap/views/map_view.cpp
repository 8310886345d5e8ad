/*
 * Connects the zoomable map to the rest of the game through signals. Presses and zoom changes go
 * out; requests to centre the map, and news of stores and popups, come in. Opening a store or a
 * popup turns off multi-touch and zooming together, and closing turns them back on. Centering
 * works out one clamped destination and then either jumps or glides there.
 */
#include "sagamap/views/map_view.h"

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/gate/content_gate_model.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/scene/scene_object.h"
#include "frame/helpers/rect_transform_extensions.h"
#include "frame/views/screen_targets.h"
#include "signals/economy_signals.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/zoom/zoom_service_interface.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

void SagaMapView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("SagaMapTouchDispatcher", SagaMapTouchDispatcher);
    fields.Add("ZoomableScrollRect", ZoomableScrollRect);
    fields.Add("ZoomHitZone", ZoomHitZone).Optional();
}

void SagaMapMediator::OnRegister() {
    _openStoreSignal->Add(this, &SagaMapMediator::DisableMapTouchServices);
    _storeClosedSignal->Add(this, &SagaMapMediator::OnStoreClosed);
    _centerSagaMapSignal->Add(this, &SagaMapMediator::OnCenterSagaMap);
    _view->SagaMapTouchDispatcher->OnPointerDownSignal.Add(this, [this] { _sagaMapPointerDownSignal->Dispatch(); });

    const CommonVO& config = *_gameConfigDatabase->CommonConfig;
    Scroll().Configure(config.SagaMapMinZoom, config.SagaMapMaxZoom, config.ZoomSpeed);
    Scroll().WindowToContentChanged.Add(this, [this] { _sagaMapZoomChangedSignal->Dispatch(Scroll().Zoom()); });
    ZoomMediator::OnRegister();

    // Listens to the number of popups rather than to single ones: going from 2 to 1 still disables
    // touch, and only a count of zero enables it.
    _popupManager->PopupsCount().Register(this, [this](const ObservableChangeset<int>& change) {
        change.newValue > 0 ? DisableMapTouchServices() : EnableMapTouchServices();
    });
}

bool SagaMapMediator::IsInHitzone(const Ref<SceneObject>& object) const {
    return Overlaps(_view->ZoomHitZone, object);
}

void SagaMapMediator::EnableMapTouchServices() {
    _enableMultiTouchSignal->Dispatch();
    _zoomService->SetZoomEnabled(true);
}

void SagaMapMediator::DisableMapTouchServices() {
    _disableMultiTouchSignal->Dispatch();
    _zoomService->SetZoomEnabled(false);
}

void SagaMapMediator::OnStoreClosed(StoreType store) {
    // First, so that the gate's popup has the last word.
    EnableMapTouchServices();
    // The store type is tested first, so closing another store leaves the flag set for later. The
    // exchange clears it as it is read, so one request shows the popup once.
    if (store == StoreType::HardCurrency &&
        std::exchange(_contentGateModel->RequireContentGatePopupUponHardCurrencyStoreClose, false)) {
        _showContentGatePopupSignal->Dispatch();
    }
}

void SagaMapMediator::OnCenterSagaMap(const SagaMapCenteringPayload& payload) {
    // The economy bar's mediator registers it; hidden, it takes no room.
    const Ref<SceneObject> bar = ScreenTargets::Current().Find("EconomyBar").Object;
    const Vec2 barOffset{0, bar && bar->IsActiveInHierarchy() ? bar->transform.Size().y : 0};
    // A target near the map's edge stays off centre, or the void beyond would show.
    const Vec2 destination = Scroll().ClampPosition(-payload.Target->transform.anchoredPosition - barOffset);

    // Speed left over from a drag would otherwise carry the content away from the destination.
    Scroll().StopMovement();
    if (!payload.Animate) {
        // A jump ends here without the completion signal, which is dispatched only when the
        // animated move finishes.
        Scroll().Content->transform.anchoredPosition = destination;
        return;
    }
    Tweens::MoveAnchored(Scroll().Content, destination, std::chrono::duration<float>(payload.AnimationTime).count())
        .WithEase(EaseType::easeInOutQuart)
        // The wheel may shrink the map on the way.
        .OnUpdate({&Scroll(), &ZoomableScrollRect::KeepContentInView})
        .OnComplete({this, [this, payload] { _sagaMapCenteringCompletedSignal->Dispatch(payload); }});
}

}  // namespace tarnwick
