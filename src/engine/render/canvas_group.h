#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Fades, disables or lets pointers through everything on and under its object.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    /// The groups above this one have no say.
    bool IgnoreParentGroups = false;

    void Describe(Fields& fields) override;

    /// False if a group that has a say over `object` is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace tarnwick
