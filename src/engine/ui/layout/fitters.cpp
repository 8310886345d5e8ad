/*
 * Both controllers here resize their own object through its sizeDelta. One asks LayoutSources for
 * the wanted size, the other derives a side from its counterpart or both from the parent.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/reflect/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace tarnwick {
namespace {

/// Ignores rounding, which would otherwise make a still object tremble.
void Resize(Transform& transform, int axis, float size) {
    constexpr float kNegligible = 0.002F;
    // The change is added because sizeDelta counts from the stretch between the anchors: an object
    // stretched over a 300 wide parent needs -100, not 200, to become 200 wide.
    if (const float change = size - transform.Size()[axis]; std::abs(change) > kNegligible) {
        transform.sizeDelta[axis] += change;
    }
}

}  // namespace

void ContentSizeFitter::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields.Add("Horizontal", Horizontal);
    fields.Add("Vertical", Vertical);
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const FitMode mode = axis == kHorizontal ? Horizontal : Vertical;
    if (mode != FitMode::Unconstrained) {
        const LayoutRequest request = LayoutSources(Node()).Measure(axis);
        Resize(GetTransform(), axis, mode == FitMode::Min ? request.min : request.preferred);
    }
}

void AspectRatioFitter::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields.Add("Mode", Mode);
    fields.Add("AspectRatio", AspectRatio);
}

void AspectRatioFitter::ApplyLayout(int /*axis*/) {
    // The ratio is also a divisor, so zero, NaN and infinity leave the object as it is.
    if (!std::isnormal(AspectRatio)) {
        return;
    }
    Transform& transform = GetTransform();
    switch (Mode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight: Resize(transform, kVertical, transform.Size().x / AspectRatio); break;
        case AspectMode::HeightControlsWidth: Resize(transform, kHorizontal, transform.Size().y * AspectRatio); break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: FitToParent(); break;
    }
}

void AspectRatioFitter::FitToParent() {
    const SceneObject* parent = Node().ParentNode();
    if (!parent) {
        return;
    }
    const Vec2 room = parent->transform.Size();
    const float widthAtFullHeight = room.y * AspectRatio;
    // With a ratio of 1 in a 200 by 100 parent, the width at full height is 100: fitting gives 100
    // by 100, enveloping 200 by 200.
    const float width =
        Mode == AspectMode::FitInParent ? std::min(room.x, widthAtFullHeight) : std::max(room.x, widthAtFullHeight);
    Transform& transform = GetTransform();
    transform.anchorMin = {0, 0};
    transform.anchorMax = {1, 1};
    // The anchors now span the parent, so the size is stored as its difference from the room: -100
    // and 0 for the fitted example.
    transform.sizeDelta = Vec2{width, width / AspectRatio} - room;
}

}  // namespace tarnwick
