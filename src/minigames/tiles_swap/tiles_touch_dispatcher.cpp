#include "minigames/tiles_swap/tiles_touch_dispatcher.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

void TilesPickupTouchDispatcher::PostConstruct() {
    _releaseTileSignal->Add(this, &TilesPickupTouchDispatcher::OnReleaseTile);
    // Heard before the penalty's mediator, which switches the touches off again on a resume while it runs.
    _pauseGameSignal->Add(this, [this] { _enabled = false; });
    // The end of a pause during the opening, as of the quit prompt that the back button brings up, would otherwise let
    // the tiles be moved while they are still being shuffled.
    _resumeGameSignal->Add(this, [this] { _enabled = _hasStarted; });
}

void TilesPickupTouchDispatcher::SetTouchesEnabled(bool enabled) {
    _enabled = enabled;
    _hasStarted = _hasStarted || enabled;
}

Ref<Pickup> TilesPickupTouchDispatcher::TargetOfRelease(const std::vector<Ref<Pickup>>& pool,
                                                        const Ref<Pickup>& released) {
    return TileUnder(pool, released);
}

void TilesPickupTouchDispatcher::OnReleaseTile(const Ref<Pickup>& tile) {
    if (!_enabled) {
        return;
    }
    if (const Ref<Pickup> target = TargetOfRelease(_playModel->ActivePool(), tile)) {
        _pickupTouchSucceededSignal->Dispatch(target);
    } else {
        _pickupTouchFailedSignal->Dispatch();
    }
}

void TilesPickupTouchDispatcher::OnUpdate() {
    if (!_enabled) {
        return;
    }
    for (const Touch& touch : Engine::Get<Input>().Touches()) {
        if (touch.FingerId != 0 || touch.Phase != TouchPhase::Ended) {
            continue;
        }
        LastTouchPosition = touch.Position;
        const Vec2 world = ScreenToWorld(touch.Position, Camera::Main());
        // A press of the HUD's hint or pause button is no miss.
        if (CollidersAt(world, Layer::Hit).empty() && CollidersAt(world, Layer::UI).empty()) {
            _pickupTouchFailedSignal->Dispatch();
        }
    }
}

}  // namespace tarnwick
