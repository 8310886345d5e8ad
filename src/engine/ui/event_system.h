#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class PointerTracker;
struct Touch;

/// Turns touches and the wheel into pointer events. Only the current one does, and only while it is enabled:
/// disabling it blocks the UI and lets go of whatever is held, without a click. `Input` stays readable.
class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    /// The first one that was created, unless another was chosen. It may be disabled.
    static Ref<EventSystem> Current();
    static void SetCurrent(const Ref<EventSystem>& system);

    /// Every UI object under a screen point, front first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);

    /// A press outside the selected object clears the selection.
    const Ref<SceneObject>& SelectedObject() const { return _selected; }
    void SetSelectedObject(const Ref<SceneObject>& object) { _selected = object; }

protected:
    void OnCreated() override;

private:
    void Process();
    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    void CancelPointers();

    std::vector<std::unique_ptr<PointerTracker>> _pointers;
    Ref<SceneObject> _selected;
};

}  // namespace tarnwick
