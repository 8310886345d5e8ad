/*
 * Works out what an object asks of a layout. LayoutSources looks the components up once, and
 * Measure combines those running at that moment; groups and fitters both size objects from the
 * result.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/reflect/fields.h"
#include "engine/render/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace tarnwick {
namespace {

template <class T>
bool IsRunning(const Ref<T>& component) {
    // Checked at every measurement, so switching a component on or off takes effect without a new
    // lookup.
    return component && component->IsActiveAndEnabled();
}

void Override(float& value, float with) {
    // Zero does override: it can cancel a size that the group or graphic asks for.
    if (with >= 0) {
        value = with;
    }
}

}  // namespace

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("IgnoreLayout", IgnoreLayout);
    fields.Add("MinWidth", MinWidth);
    fields.Add("MinHeight", MinHeight);
    fields.Add("PreferredWidth", PreferredWidth);
    fields.Add("PreferredHeight", PreferredHeight);
    fields.Add("FlexibleWidth", FlexibleWidth);
    fields.Add("FlexibleHeight", FlexibleHeight);
}

LayoutSources::LayoutSources(const SceneObject& object)
    : _element(object.GetComponent<LayoutElement>()),
      _group(object.GetComponent<LayoutGroup>()),
      _graphic(object.GetComponent<Graphic>()) {}

LayoutRequest LayoutSources::Measure(int axis) const {
    LayoutRequest request;
    // A running group hides the graphic, whose size counts only without one. A graphic sets no
    // minimum, so it may be squeezed to nothing.
    if (IsRunning(_group)) {
        request = _group->Measure(axis);
    } else if (IsRunning(_graphic)) {
        request.preferred = _graphic->PreferredSize(axis);
    }
    if (IsRunning(_element)) {
        const LayoutElement& element = *_element;
        Override(request.min, Vec2{element.MinWidth, element.MinHeight}[axis]);
        Override(request.preferred, Vec2{element.PreferredWidth, element.PreferredHeight}[axis]);
        Override(request.flexible, Vec2{element.FlexibleWidth, element.FlexibleHeight}[axis]);
    }
    // Done after the overrides, so that preferred is never below min: a MinWidth of 80 over a
    // preferred width of 50 gives 80 for both.
    request.preferred = std::max(request.preferred, request.min);
    return request;
}

bool LayoutSources::IsIgnored() const {
    return IsRunning(_element) && _element->IgnoreLayout;
}

float PreferredWidth(const SceneObject& object) {
    return LayoutSources(object).Measure(kHorizontal).preferred;
}

float PreferredHeight(const SceneObject& object) {
    return LayoutSources(object).Measure(kVertical).preferred;
}

}  // namespace tarnwick
