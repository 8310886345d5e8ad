/*
 * Feeds touches and the mouse wheel to the interface once per frame, through whichever event
 * system is current. Each finger gets a tracker when it goes down, which follows it until it is
 * lifted or cancelled. The wheel needs no tracker and goes straight to whatever lies under the
 * mouse. When the system is no longer live, its open trackers are released as cancelled.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/ui/event_delivery.h"
#include "engine/ui/pointer_tracker.h"

#if TARNWICK_DEBUGGER
#include "engine/imgui/imgui_layer.h"
#endif

namespace tarnwick {
namespace {

struct CurrentEventSystem {
    Ref<EventSystem> System;
};

/// Whether the debugging windows lie over the point: what is under them takes no touch.
bool IsUnderDebugWindow([[maybe_unused]] Vec2 point) {
#if TARNWICK_DEBUGGER
    const ImGuiLayer* layer = Engine::Find<ImGuiLayer>();
    return layer && layer->Covers(point);
#else
    return false;
#endif
}

}  // namespace

// Both are defined here, where `PointerTracker` is complete, as destroying the owned trackers
// requires.
EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

Ref<EventSystem> EventSystem::Current() {
    return Engine::Get<CurrentEventSystem>().System;
}

void EventSystem::SetCurrent(const Ref<EventSystem>& system) {
    Engine::Get<CurrentEventSystem>().System = system;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (const Ref<Graphic>& graphic : GraphicsAt(screenPoint)) {
        hits.push_back({graphic->Object(), graphic->GetCanvas()->EventCamera()});
    }
    return hits;
}

void EventSystem::OnCreated() {
    if (!Current()) {
        SetCurrent(this);
    }
    Engine::On(FramePhase::UiEvents).Add(this, &EventSystem::Process);
}

void EventSystem::Process() {
    // Takes over when there is no current system, for instance after the previous one was unset.
    if (!Current() && IsActiveAndEnabled()) {
        SetCurrent(this);
    }
    // Any handler may block input, and the block must already hold for the next finger.
    const auto isLive = [this] { return IsActiveAndEnabled() && Current().Get() == this; };

    if (isLive()) {
        Deliver(_selected, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    for (const Touch& touch : Engine::Get<Input>().Touches()) {
        if (isLive()) {
            ProcessTouch(touch);
        }
    }
    if (isLive()) {
        ProcessWheel();
    } else {
        CancelPointers();
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        // No tracker is made, so the finger's later moves and its release find none and are
        // ignored too.
        if (IsUnderDebugWindow(touch.Position)) {
            return;
        }
        PointerTracker& pointer = *_pointers.emplace_back(std::make_unique<PointerTracker>(touch));
        // Pressing outside the selected object deselects it. This comes before the press, so that
        // a selection made by a press handler stays.
        if (_selected && !pointer.IsOver(*_selected)) {
            _selected = nullptr;
        }
        pointer.Press();
        return;
    }

    const auto found = std::ranges::find(_pointers, touch.FingerId, &PointerTracker::Id);
    if (found == _pointers.end()) {
        return;  // It went down while input was blocked.
    }
    PointerTracker& pointer = **found;
    // The move comes first even for the last touch, so the release happens at the final position.
    pointer.Move(touch);
    if (!touch.IsDown()) {
        // Only a touch that ended counts as completed; a cancelled one releases with false.
        pointer.Release(touch.Phase == TouchPhase::Ended);
        _pointers.erase(found);
    }
}

void EventSystem::ProcessWheel() {
    const Input& input = Engine::Get<Input>();
    if (input.MouseScrollDelta() == Vec2{} || IsUnderDebugWindow(input.MousePosition())) {
        return;
    }
    const std::vector<RaycastResult> hits = RaycastAll(input.MousePosition());
    if (!hits.empty()) {
        PointerEventData event{
            .Position = input.MousePosition(), .ScrollDelta = input.MouseScrollDelta(), .CurrentRaycast = hits.front()};
        // The topmost hit decides: the event goes to its nearest ancestor, itself included, that
        // handles scrolling, and objects further behind get nothing. Without such an ancestor the
        // delivery does nothing.
        Deliver(FindHandler<IScrollHandler>(hits.front().Object), &IScrollHandler::OnScroll, event);
    }
}

void EventSystem::CancelPointers() {
    // The list is emptied before any handler runs, so handlers cannot disturb the loop. A finger
    // still down is then ignored until it touches anew.
    for (const auto& pointer : std::exchange(_pointers, {})) {
        pointer->Release(false);
    }
}

}  // namespace tarnwick
