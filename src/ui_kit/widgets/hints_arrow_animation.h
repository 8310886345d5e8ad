#pragma once

#include "engine/scene/component.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

/// The arrow that bounces above whatever the player should tap.
class HintsArrowAnimation : public Component, public IPoolable {
public:
    /// Becomes the parent's last child, with its tip on the top edge of `reference`.
    void Init(const Ref<SceneObject>& parent, const SceneObject& reference) const;
    void Play() const;
    void Stop() const;
    void Reset() override { SetActive(false); }
};

}  // namespace tarnwick
