#pragma once

#include "di/mediator.h"
#include "engine/event/event.h"
#include "engine/event/promise.h"

namespace tarnwick {

class IZoomService;
class ZoomableScrollRect;

/// What the zoom service asks of the zoomable view that is on screen.
class IZoomMediator {
public:
    virtual ~IZoomMediator() = default;

    /// The source of the drag and zoom states and of their events.
    virtual ZoomableScrollRect& Scroll() const = 0;
    virtual void SetZoomEnabled(bool enabled) = 0;
    virtual Promise<> ResetZoom() = 0;
    virtual Promise<> ZoomAt(Vec2 position) = 0;
    virtual bool IsInHitzone(const Ref<SceneObject>& object) const = 0;
};

/// The base of the mediators of zoomable views. It is the zoom service's mediator for as long as it is registered.
class ZoomMediator : public Mediator, public IZoomMediator {
public:
    void OnRegister() override;
    void OnRemove() override;

    void SetZoomEnabled(bool enabled) override;
    Promise<> ResetZoom() override;
    Promise<> ZoomAt(Vec2 position) override;

protected:
    Inject<IZoomService> _zoomService{this};

private:
    Promise<> StartZoom(Vec2 pivot, float limit);
    Routine ZoomOverTime(Vec2 pivot, float limit, Promise<> done);
};

}  // namespace tarnwick
