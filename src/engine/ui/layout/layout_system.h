#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Indices into a `Vec2`.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// A component that sizes its own object or places its children. While it is active and enabled it is asked every
/// frame, so nothing has to be marked as changed.
class LayoutController : public Component {
public:
    LayoutController();

    /// Widths are settled everywhere before any height.
    virtual void ApplyLayout(int axis) = 0;
};

/// Runs the layout controllers after the late update of each frame: `Engine::Get<LayoutSystem>()`.
class LayoutSystem : public Tracked {
public:
    LayoutSystem();

    /// Raised before and after everything is laid out. `AddOnce` asks for the next rebuild only.
    Event<> PreLayout;
    Event<> PostLayout;

    /// Lays everything out now, with both events. Does nothing during a rebuild.
    void RebuildAll();
    /// Lays one object and its descendants out now.
    static void Rebuild(const SceneObject& root);
    bool IsRebuilding() const { return _isRebuilding; }

private:
    std::vector<Ref<LayoutController>> _controllers;
    std::optional<std::uint64_t> _revision;
    bool _isRebuilding = false;
};

}  // namespace tarnwick
