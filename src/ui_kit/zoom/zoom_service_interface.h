#pragma once

#include "engine/event/event.h"
#include "engine/event/promise.h"
#include "engine/event/ref.h"
#include "engine/math/vec.h"

namespace tarnwick {

class IZoomMediator;
class SceneObject;

/// The way to whichever zoomable view is on screen. Positions are screen pixels.
class IZoomService {
public:
    virtual ~IZoomService() = default;

    Event<> DragStart;
    Event<> DragEnd;
    Event<> ZoomStart;
    Event<> ZoomEnd;

    virtual void Register(const Ref<IZoomMediator>& mediator) = 0;
    virtual void Unregister(const Ref<IZoomMediator>& mediator) = 0;

    virtual bool IsDragging() const = 0;
    virtual bool IsZooming() const = 0;
    virtual bool ZoomEnabled() const = 0;
    virtual void SetZoomEnabled(bool enabled) = 0;
    /// How far a pinch zooms the view on screen; 1 when there is none.
    virtual float ZoomSpeed() const = 0;
    virtual void SetZoomSpeed(float speed) = 0;

    /// Animates out to the least zoom.
    virtual Promise<> ResetZoom() = 0;
    /// Animates in to the greatest zoom.
    virtual Promise<> ZoomAt(Vec2 position) = 0;
    virtual void ZoomAroundPivot(Vec2 pivot, Vec2 targetScale) = 0;
    /// Whether any of the object's rectangle is in view.
    virtual bool IsInHitZone(const Ref<SceneObject>& object) const = 0;
};

}  // namespace tarnwick
