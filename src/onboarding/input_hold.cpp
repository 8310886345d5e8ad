/*
 * Switches off buttons, scroll views and toggles, remembering how each was set, and later puts
 * them back from those records. A control is recorded when it is switched off, and its record
 * lives until the restore, which empties all three lists. The tracker is held apart from these,
 * through a target that is looked up once and then kept. The pickup methods keep no record: they
 * only deactivate.
 */
#include "onboarding/input_hold.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"

namespace tarnwick {

namespace {

/// Buttons of the standard popups stay usable whatever the tutorial points at.
bool IsPopupButton(const SceneObject& object) {
    return object.name.starts_with("GenericPopupButtonView");
}

}  // namespace

void InputHold::DeactivateButtons() {
    for (const Ref<Button>& button : FindComponents<Button>()) {
        // A held button now reads as not interactable; recording it again would store false, and
        // the restore would then leave it off.
        if (IsPopupButton(button->Node()) || std::ranges::any_of(_buttons, [&](const SelectableState& held) {
                return held.control.Get() == button.Get();
            })) {
            continue;
        }
        _buttons.push_back({Ref<Selectable>(button.Get()), button->Interactable});
        button->Interactable = false;
    }
    for (const Ref<ScrollRectBase>& scroll : FindComponents<ScrollRectBase>()) {
        if (std::ranges::any_of(_scrolRect,
                                [&](const ScrollState& held) { return held.scroll.Get() == scroll.Get(); })) {
            continue;
        }
        _scrolRect.push_back({scroll, scroll->Enabled()});
        scroll->SetEnabled(false);
    }
    DeactivateToggles();
}

void InputHold::DeactivateToggles() {
    for (const Ref<Toggle>& toggle : FindComponents<Toggle>()) {
        if (std::ranges::any_of(_toggles,
                                [&](const SelectableState& held) { return held.control.Get() == toggle.Get(); })) {
            continue;
        }
        _toggles.push_back({Ref<Selectable>(toggle.Get()), toggle->Interactable});
        toggle->Interactable = false;
    }
}

void InputHold::RestoreButtons() {
    // Taking the list out leaves it empty, so a second restore does nothing and the next hold
    // records afresh. Controls gone in the meantime are skipped.
    for (const SelectableState& held : std::exchange(_buttons, {})) {
        if (held.control) {
            held.control->Interactable = held.interactable;
        }
    }
    for (const SelectableState& held : std::exchange(_toggles, {})) {
        if (held.control) {
            held.control->Interactable = held.interactable;
        }
    }
    for (const ScrollState& held : std::exchange(_scrolRect, {})) {
        if (held.scroll) {
            held.scroll->SetEnabled(held.enabled);
        }
    }
}

void InputHold::DisableTrackerCloseButtons() {
    if (!_tracker) {
        _tracker = ScreenTargets::Current().Find("Tracker");
    }
    // Only its hold: the tablet itself is no control.
    if (_tracker.Hold) {
        _tracker.Hold(true);
    }
}

void InputHold::RestoreTrackerCloseButtons() {
    // Does nothing unless an earlier hold has found a tracker.
    if (_tracker.Hold) {
        _tracker.Hold(false);
    }
}

Ref<Pickup> InputHold::GetActivePickupByName(IPlayModel& playModel, const std::string& name) {
    Ref<Pickup> found;
    // The loop goes on after a match, since the items behind it must be deactivated too. Without a
    // match the result is empty.
    for (const Ref<Pickup>& item : playModel.ActivePool()) {
        if (!item) {
            continue;
        }
        item->Deactivate();
        if (item->Node().name == name) {
            found = item;
        }
    }
    return found;
}

void InputHold::DeactivateNewPickup(const Ref<Pickup>& item) {
    if (item) {
        item->Deactivate();
    }
}

}  // namespace tarnwick
