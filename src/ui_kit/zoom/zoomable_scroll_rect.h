#pragma once

#include "ui_kit/custom_scroll_rect.h"

namespace tarnwick {

struct Touch;

/// A scroll view whose content is also zoomed, by a pinch or the wheel. Pivots are screen pixels.
class ZoomableScrollRect : public CustomScrollRect {
public:
    /// A pinch raises both in every frame.
    Event<> ZoomStart;
    Event<> ZoomEnd;
    Event<> DragStart;
    Event<> DragEnd;
    /// The visible part of the content was moved or rescaled.
    Event<> WindowToContentChanged;

    /// With both set, there is no zooming over a collider of the second layer unless one of the first is there too.
    std::string HitLayerName;
    std::string UILayerName;
    /// The change of scale for ten notches of the wheel, or for a pinch of 100 pixels.
    float ZoomSpeed = 1;
    float MinZoom = 1;
    float MaxZoom = 2;

    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    /// Sets the limits and the speed, and the game's two layers.
    void Configure(float minZoom, float maxZoom, float zoomSpeed);

    bool IsZooming() const { return _isZooming; }
    bool IsDragging() const { return _isDragging; }
    float Zoom() const { return Content->transform.scale.x; }
    Vec2 LastZoomPivot() const { return _lastZoomPivot; }

    void ZoomAroundPivot(Vec2 pivot, Vec2 targetScale) { ZoomBy(pivot, targetScale.x - Zoom()); }
    /// Changes the scale within the limits, keeping the content under the pivot in place. It works while disabled.
    void ZoomBy(Vec2 pivot, float delta);
    /// The anchored position nearest to `position` at which clamped content still fills the view.
    Vec2 ClampPosition(Vec2 position);
    void KeepContentInView() { SetContentAnchoredPosition(ClampPosition(Content->transform.anchoredPosition)); }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDimensionsChanged() override;

private:
    void SetZooming(bool isZooming);
    void SetDragging(bool isDragging);
    bool CanDrag();
    float ScrollWheelSpeed() const;
    float ScaledZoomSpeed() const { return ZoomSpeed / PinchDivisor(); }
    float PinchDivisor() const;
    bool AcceptsZoomAt(Vec2 screenPoint) const;
    void Pinch(const Touch& a, const Touch& b);
    void SimulateDrag(Vec2 movement);
    void UpdateViewport();

    Vec2 _lastZoomPivot;
    bool _isZooming = false;
    bool _isDragging = false;
    bool _simulatingDrag = false;
};

}  // namespace tarnwick
