#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Graphic;
class LayoutGroup;

/// Overrides the sizes that its object asks of a layout. A negative value overrides nothing.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// The parent's group leaves the object alone.
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    /// Shares of whatever room is left.
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
};

/// What an object asks for along one axis.
struct LayoutRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// The components that decide an object's request: its group or else its graphic, overridden by its element.
class LayoutSources {
public:
    explicit LayoutSources(const SceneObject& object);

    LayoutRequest Measure(int axis) const;
    bool IsIgnored() const;

private:
    Ref<LayoutElement> _element;
    Ref<LayoutGroup> _group;
    Ref<Graphic> _graphic;
};

float PreferredWidth(const SceneObject& object);
/// At the object's present width.
float PreferredHeight(const SceneObject& object);

}  // namespace tarnwick
