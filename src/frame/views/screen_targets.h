#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/event/delegate.h"
#include "engine/event/ref.h"
#include "engine/math/rect.h"

namespace tarnwick {

class SceneObject;

/// A part of a screen that something laid over the screens may point the player at, such as the tutorial's
/// spotlight: its object, held weakly, and what keeps it from the player for a while.
struct ScreenTarget {
    Ref<SceneObject> Object;
    /// Called with true to keep the player from the target, with false to give it back. Empty: the target has
    /// nothing of its own to hold, beyond its control.
    Delegate<bool> Hold;

    explicit operator bool() const { return Object || Hold; }
    /// Where the target lies on the screen, in pixels from the bottom left, through the camera that draws it.
    Rect ScreenRect() const;
    /// Holds the target; its control, when it has one, stops taking taps.
    void SetHeld(bool held) const;
};

/// The screens' targets by name. A feature's mediator registers the controls that may be pointed at as its view
/// registers; an entry goes with its object, and a name registered again points at the newer object.
class ScreenTargets {
public:
    /// The run's registry.
    static ScreenTargets& Current();

    /// A target whose object is empty names a hold alone, such as a game's idle hints.
    void Register(std::string name, Ref<SceneObject> object, Delegate<bool> hold = {});
    /// The target of that name while its object, or for a hold alone its owner, is there; empty otherwise.
    ScreenTarget Find(std::string_view name) const;
    /// Holds or gives back a target of that name, if there is one.
    void SetHeld(std::string_view name, bool held) const;

private:
    struct Entry {
        ScreenTarget target;
        bool holdAlone = false;
    };
    std::map<std::string, Entry, std::less<>> _targets;
};

/// Where an object lies on the screen, in pixels from the bottom left, through the camera of its canvas or the main
/// camera.
Rect ScreenRectOf(const SceneObject& object);

}  // namespace tarnwick
