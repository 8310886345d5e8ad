#include "engine/ui/layout/layout_system.h"

#include "engine/log.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

/// Bounds the work when controllers contradict each other.
constexpr int kMaxPasses = 8;

/// Answers whether the controller resized its own object.
bool Apply(LayoutController& controller, int axis) {
    const Vec2 before = controller.GetTransform().sizeDelta;
    try {
        controller.ApplyLayout(axis);
    } catch (const std::exception& error) {
        Log::Error("Cannot lay out {}: {}", controller.Node().Path(), error.what());
    }
    return controller.GetTransform().sizeDelta != before;
}

/// Parents come first, so one pass is enough unless an object resizes itself after its parent has measured it.
void Settle(const std::vector<Ref<LayoutController>>& controllers) {
    bool resized = true;
    for (int pass = 0; resized && pass < kMaxPasses; ++pass) {
        resized = false;
        for (const int axis : {kHorizontal, kVertical}) {
            for (const Ref<LayoutController>& controller : controllers) {
                if (controller && controller->IsActiveAndEnabled()) {
                    resized |= Apply(*controller, axis);
                }
            }
        }
    }
}

}  // namespace

LayoutController::LayoutController() {
    Engine::Get<LayoutSystem>();
}

LayoutSystem::LayoutSystem() {
    Engine::On(FramePhase::Layout).Add(this, &LayoutSystem::RebuildAll);
}

void LayoutSystem::RebuildAll() {
    if (std::exchange(_isRebuilding, true)) {
        return;
    }
    PreLayout.Dispatch();
    const World& world = Engine::Get<World>();
    if (std::exchange(_revision, world.Revision()) != world.Revision()) {
        _controllers = world.FindComponents<LayoutController>();
    }
    Settle(_controllers);
    PostLayout.Dispatch();
    _isRebuilding = false;
}

void LayoutSystem::Rebuild(const SceneObject& root) {
    Settle(root.GetComponentsInChildren<LayoutController>());
}

}  // namespace tarnwick
