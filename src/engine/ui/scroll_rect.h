#pragma once

#include <array>

#include "engine/event/event.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class Scrollbar;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
TARNWICK_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
TARNWICK_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport);

/// Moves a content rectangle inside a viewport: it follows drags and the wheel, coasts, and is held in view.
class ScrollRectBase : public Component,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    bool IsActive() const { return IsActiveAndEnabled() && Content; }
    void StopMovement() { Velocity = {}; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Ref<SceneObject> Content;
    /// Unset, the component's own object is the viewport.
    Ref<SceneObject> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement MovementType = ScrollMovement::Elastic;
    /// Roughly the seconds that stretched content takes to spring back.
    float Elasticity = 0.1F;
    bool Inertia = true;
    /// The share of the velocity that is left after a second of coasting.
    float DecelerationRate = 0.135F;
    /// Units for each notch of the wheel.
    float ScrollSensitivity = 1;
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    ScrollbarVisibility HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float HorizontalScrollbarSpacing = 0;
    float VerticalScrollbarSpacing = 0;
    /// Units a second.
    Vec2 Velocity;
    /// Raised with the normalised position, at most once a frame.
    Event<Vec2> OnValueChanged;

protected:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    /// The own rectangle has another size than in the frame before.
    virtual void OnDimensionsChanged() {}
    /// Whether content that lies still outside its limits is brought back in this frame.
    virtual bool CorrectsRestingContent() const = 0;

    /// Ignores an axis that does not scroll.
    virtual void SetContentAnchoredPosition(Vec2 position);
    /// Measures both bounds. It never moves the content.
    void UpdateBounds();
    Transform& ViewRect() const { return Viewport ? Viewport->transform : GetTransform(); }
    /// In the viewport's space, and never smaller than the view.
    const Rect& ContentBounds() const { return _contentBounds; }
    const Rect& ViewBounds() const { return _viewBounds; }
    bool HasContentScaleChanged() const { return Content->transform.scale != _previous.Scale; }

private:
    /// What was last reported.
    struct Snapshot {
        Vec2 Position;
        Vec2 Scale;
        Rect ContentBounds;
        Rect ViewBounds;
    };

    /// One axis's scrollbar settings.
    struct Bar {
        Ref<Scrollbar> Control;
        ScrollbarVisibility Visibility;
        float Spacing;
    };

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Vec2 ContentPosition() const { return Content->transform.anchoredPosition; }
    Snapshot TakeSnapshot() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    Vec2 Coast(Vec2 offset, float seconds);
    void ReportChanges(Vec2 offset);
    void EnsureLayoutHasRebuilt();

    Bar BarOf(int axis) const;
    bool IsScrollingNeeded(int axis) const;
    bool ExpandsViewport(int axis) const;
    void ListenToScrollbars(const std::array<Ref<Scrollbar>, 2>& scrollbars);
    void LayOutScrollbars();
    void FitViewport();
    void UpdateScrollbarLayout();
    void UpdateScrollbarVisibility();
    void UpdateScrollbars(Vec2 offset);

    Rect _contentBounds;
    Rect _viewBounds;
    Snapshot _previous;
    Vec2 _ownSize;
    Vec2 _pointerStartLocalCursor;
    Vec2 _contentStartPosition;
    bool _dragging = false;
    bool _hasRebuiltLayout = false;
    std::array<Ref<Scrollbar>, 2> _heardScrollbars;
};

/// The standard scroll view, for lists.
class ScrollRect : public ScrollRectBase {
public:
    ScrollRect() { ScrollSensitivity = kUnitsPerNotch; }

private:
    static constexpr float kUnitsPerNotch = 120;

    bool CorrectsRestingContent() const override { return true; }
};

}  // namespace tarnwick
