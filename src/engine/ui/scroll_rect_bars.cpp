// The half of ScrollRectBase that looks after its scrollbars.

#include "engine/ui/layout/layout_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

namespace tarnwick {
namespace {

constexpr float kNegligibleOverflow = 0.01F;

}  // namespace

ScrollRectBase::Bar ScrollRectBase::BarOf(int axis) const {
    return axis == 0 ? Bar{HorizontalScrollbar, HorizontalScrollbarVisibility, HorizontalScrollbarSpacing}
                     : Bar{VerticalScrollbar, VerticalScrollbarVisibility, VerticalScrollbarSpacing};
}

bool ScrollRectBase::IsScrollingNeeded(int axis) const {
    // The tolerance keeps rounding from showing a bar: content of 100.005 still fits a view of
    // 100.
    return _contentBounds.Size()[axis] > _viewBounds.Size()[axis] + kNegligibleOverflow;
}

// Viewport and bars have to be direct children of this object, because the size of a bar is taken
// straight off the viewport's sizeDelta, which only matches under a common parent.
bool ScrollRectBase::ExpandsViewport(int axis) const {
    const auto isAbsentOrChild = [this](const Ref<Scrollbar>& bar) { return !bar || bar->Node().Parent() == Object(); };
    const Bar bar = BarOf(axis);
    return bar.Control && bar.Visibility == ScrollbarVisibility::AutoHideAndExpandViewport && Viewport &&
           Viewport->Parent() == Object() && isAbsentOrChild(HorizontalScrollbar) && isAbsentOrChild(VerticalScrollbar);
}

void ScrollRectBase::ListenToScrollbars(const std::array<Ref<Scrollbar>, 2>& scrollbars) {
    // LayOutScrollbars calls this in each frame, so an unchanged pair must cost nothing. A changed
    // one is unsubscribed first, which keeps a bar from being heard twice.
    if (scrollbars == _heardScrollbars) {
        return;
    }
    for (const Ref<Scrollbar>& previous : std::exchange(_heardScrollbars, scrollbars)) {
        if (previous) {
            previous->OnValueChanged.RemoveAll(this);
        }
    }
    for (const int axis : {0, 1}) {
        if (const Ref<Scrollbar>& scrollbar = scrollbars.at(axis)) {
            scrollbar->OnValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(value, axis); });
        }
    }
}

void ScrollRectBase::LayOutScrollbars() {
    // SetNormalizedPosition can lead here on a disabled view, which must not subscribe again after
    // OnDisabled has let go of the bars.
    if (IsActiveAndEnabled()) {
        ListenToScrollbars({HorizontalScrollbar, VerticalScrollbar});
    }
    if (ExpandsViewport(0) || ExpandsViewport(1)) {
        // The order matters: the bars copy the room that FitViewport has worked out, and their
        // visibility depends on bounds measured after both.
        FitViewport();
        UpdateScrollbarLayout();
    }
    UpdateBounds();
    UpdateScrollbarVisibility();
}

void ScrollRectBase::UpdateScrollbarVisibility() {
    for (const int axis : {1, 0}) {
        if (const Bar bar = BarOf(axis); bar.Control && bar.Visibility != ScrollbarVisibility::Permanent) {
            bar.Control->SetActive(IsScrollingNeeded(axis));
        }
    }
}

/// Gives the viewport all the room that the scrollbars do not need.
void ScrollRectBase::FitViewport() {
    Transform& view = ViewRect();
    const auto measure = [this] {
        LayoutSystem::Rebuild(*Content);
        UpdateBounds();
    };
    view.Stretch();
    measure();
    // Each bar takes room across its own axis, which can make the other one necessary.
    for (const int axis : {1, 0, 1}) {
        const int across = 1 - axis;
        // A vertical bar 20 wide with a spacing of 5 sets sizeDelta.x to -25. Content that wraps
        // or fits tightly may then need the horizontal bar, whose height may in turn call for the
        // vertical one, hence the third pass. The test for 0 keeps that pass from taking the same
        // room twice.
        if (ExpandsViewport(axis) && IsScrollingNeeded(axis) && view.sizeDelta[across] == 0) {
            const Bar bar = BarOf(axis);
            view.sizeDelta[across] = -(bar.Control->GetTransform().Size()[across] + bar.Spacing);
            measure();
        }
    }
}

/// Shortens each bar by the room that the other one takes.
void ScrollRectBase::UpdateScrollbarLayout() {
    for (const int axis : {0, 1}) {
        if (const Bar bar = BarOf(axis); bar.Control && ExpandsViewport(1 - axis)) {
            Transform& track = bar.Control->GetTransform();
            track.anchorMin[axis] = 0;
            track.anchorMax[axis] = 1;
            track.anchoredPosition[axis] = 0;
            // The viewport's sizeDelta is negative by the room of the other bar, so this bar ends
            // where the viewport does.
            track.sizeDelta[axis] = ViewRect().sizeDelta[axis];
        }
    }
}

void ScrollRectBase::UpdateScrollbars(Vec2 offset) {
    for (const int axis : {0, 1}) {
        if (const Ref<Scrollbar> scrollbar = BarOf(axis).Control) {
            const float contentSize = _contentBounds.Size()[axis];
            // The handle shrinks while the content is stretched: with a view of 100, content of
            // 400 and an offset of 20 it covers 80 / 400 = 0.2 of the track, not 0.25.
            scrollbar->SetSize(contentSize > 0 ? (_viewBounds.Size()[axis] - std::abs(offset[axis])) / contentSize : 1);
            scrollbar->SetValue(NormalizedPosition()[axis]);
        }
    }
}

}  // namespace tarnwick
