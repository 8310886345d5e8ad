#pragma once

#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

/// Passes requests on to the mediator that registered last, and that one's events back. Without a mediator nothing
/// moves and every request is done at once.
class ZoomService : public IZoomService {
public:
    void Register(const Ref<IZoomMediator>& mediator) override;
    void Unregister(const Ref<IZoomMediator>& mediator) override;

    bool IsDragging() const override;
    bool IsZooming() const override;
    bool ZoomEnabled() const override { return _zoomEnabled; }
    void SetZoomEnabled(bool enabled) override;
    float ZoomSpeed() const override;
    void SetZoomSpeed(float speed) override;

    Promise<> ResetZoom() override;
    Promise<> ZoomAt(Vec2 position) override;
    void ZoomAroundPivot(Vec2 pivot, Vec2 targetScale) override;
    bool IsInHitZone(const Ref<SceneObject>& object) const override;

private:
    Ref<IZoomMediator> _zoomMediator;
    /// Ends the forwarding of the mediator's events when it is dropped.
    std::unique_ptr<Tracked> _forwarding;
    bool _zoomEnabled = true;
};

}  // namespace tarnwick
