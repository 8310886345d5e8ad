#pragma once

#include "engine/event/delegate.h"
#include "engine/event/ref.h"
#include "engine/event/tracked.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace tarnwick {

class CanvasGroup;
class SceneObject;
class TweenGroup;
struct SpotlightProperties;

/// A hole cut in the tutorial's grey overlay to show one target, opened and closed by its own pair of tween groups.
/// The overlay has two, so that two suspects can be lit side by side.
class TutorialSpotlight : public Tracked {
public:
    TutorialSpotlight() = default;
    /// `shown` is the group that the closing hides; `closed` runs when the hole has closed.
    TutorialSpotlight(Ref<TweenGroup> in, Ref<TweenGroup> out, Ref<CanvasGroup> shown, Delegate<> closed = {})
        : _in(std::move(in)), _out(std::move(out)), _shown(std::move(shown)), _closed(std::move(closed)) {}

    /// Ends a running opening or closing before a new opening: a closing one finishes closing, with its listeners.
    void Settle() const;
    /// Opens the hole around `area`, a rectangle of the world of the overlay's canvas, at its configured scale or
    /// larger, so that its round cut shows the whole of the area, corners too; runs `action` once it is open.
    void Open(const Rect& area, const SpotlightProperties& spot, const Delegate<>& action);
    /// Moves and sizes the hole to an area that has moved or changed its size, as a card does while it opens.
    void Fit(const Rect& area);
    /// Closes the hole, then runs `action`; at once where the overlay is not shown.
    void Close(const Delegate<>& action);
    /// Where the hole lies once open, in the world of the overlay's canvas; empty while it is closed.
    Rect Hole() const;
    bool IsOpen() const { return _open; }

    /// The scale of the smallest round hole, at least `configured`, whose ellipse holds a rectangle of `shown`, both
    /// in sizes of the hole at scale 1.
    static Vec2 EnclosingScale(Vec2 shown, Vec2 configured);

private:
    Ref<SceneObject> Mask() const;
    Rect Hole(Vec2 scale) const;
    void CompleteOut();

    Ref<TweenGroup> _in;
    Ref<TweenGroup> _out;
    Ref<CanvasGroup> _shown;
    Delegate<> _closed;
    Vec2 _configured{1, 1};
    Vec2 _scale{1, 1};
    bool _open = false;
};

}  // namespace tarnwick
