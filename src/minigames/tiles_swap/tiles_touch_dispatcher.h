#pragma once

#include "di/inject.h"
#include "engine/scene/component.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

class IPlayModel;
class Pickup;
struct PauseGameSignal;
struct PickupTouchFailedSignal;
struct PickupTouchSucceededSignal;
struct ReleaseTileSignal;
struct ResumeGameSignal;

/// The tiles' gate of input. The tiles take their own presses; this judges where a released tile lands, and takes a
/// tap beside every tile, though not one on the HUD or the tray, for a miss.
class TilesPickupTouchDispatcher : public Component, public InjectionTarget, public IPickupTouchDispatcher {
public:
    void PostConstruct() override;
    bool TouchesEnabled() const override { return _enabled; }
    void SetTouchesEnabled(bool enabled) override;

    /// The tile in play that rests in the cell under the released one's middle, if it can take it.
    static Ref<Pickup> TargetOfRelease(const std::vector<Ref<Pickup>>& pool, const Ref<Pickup>& released);

private:
    void OnUpdate() override;
    void OnReleaseTile(const Ref<Pickup>& tile);

    Inject<PickupTouchFailedSignal> _pickupTouchFailedSignal{this};
    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<IPlayModel> _playModel{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<ReleaseTileSignal> _releaseTileSignal{this};
    bool _enabled = false;
    /// Play has begun: touches were switched on once.
    bool _hasStarted = false;
};

}  // namespace tarnwick
