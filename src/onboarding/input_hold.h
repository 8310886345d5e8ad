#pragma once

#include <string>
#include <vector>

#include "engine/event/ref.h"
#include "engine/event/tracked.h"
#include "frame/views/screen_targets.h"

namespace tarnwick {

class IPlayModel;
class Pickup;
class ScrollRectBase;
class Selectable;

/// What the tutorial keeps from the player while it points at one control: every other button, toggle and scroll
/// view of the screens, the tracker's close buttons and a game's items. Each goes back as it was.
class InputHold : public Tracked {
public:
    /// Switches off every button, toggle and scroll view except the standard popups' buttons. Controls still held
    /// from an earlier call keep their first record, which holds their own state.
    void DeactivateButtons();
    void DeactivateToggles();
    /// Puts back every held control that is still there.
    void RestoreButtons();

    /// Holds the tracker's close buttons and info bubbles through its target "Tracker"; the first tracker seen is the
    /// one held from then on.
    void DisableTrackerCloseButtons();
    /// Gives the held tracker its close buttons and info bubbles back.
    void RestoreTrackerCloseButtons();

    /// Freezes every item of the game's active pool, and gives the last of them named `name`.
    static Ref<Pickup> GetActivePickupByName(IPlayModel& playModel, const std::string& name);
    /// Freezes an item that joins the pool.
    void DeactivateNewPickup(const Ref<Pickup>& item);

private:
    struct SelectableState {
        Ref<Selectable> control;
        bool interactable = true;
    };
    struct ScrollState {
        Ref<ScrollRectBase> scroll;
        bool enabled = true;
    };
    std::vector<SelectableState> _buttons;
    std::vector<ScrollState> _scrolRect;
    std::vector<SelectableState> _toggles;
    ScreenTarget _tracker;
};

}  // namespace tarnwick
