#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"

namespace tarnwick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as this frame sees it, in screen pixels from the bottom left.
struct Touch {
    int FingerId = 0;
    Vec2 Position;
    Vec2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
    /// 1 is an ordinary press. It stays 0 on a device that does not measure it.
    float Pressure = 0;

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// The keys that the game and its debugging windows listen to. Letters are there for shortcuts such as Ctrl+L.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Delete,
    KeypadEnter,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    C,
    L,
    V,
    X,
    Y,
    Z,
};

/// The lower-case name of a key, as "f1", "tab", "up" or "l".
std::string_view KeyName(Key key);
/// The key of a name that `KeyName` gives, in any case; none for another name.
std::optional<Key> KeyNamed(std::string_view name);

/// A key as it went down, with whether Ctrl was held.
struct KeyPress {
    Key key = Key::Escape;
    bool control = false;

    bool operator==(const KeyPress&) const = default;
};

/// Turns a device's raw events into a state that holds still for a whole frame.
///
/// Every touch is seen to begin and to end, in different frames, however quick the tap was.
class Input : public Tracked {
public:
    /// Whatever number the device knows a finger by. The game sees small ids that start at 0.
    using DeviceFinger = std::int64_t;

    /// The left mouse button. Its moves also count while it is up.
    static constexpr DeviceFinger kMouse = -1;

    Input();

    // Raw events. They take effect when the next frame begins.
    void FingerDown(DeviceFinger finger, Vec2 position);
    void FingerMove(DeviceFinger finger, Vec2 position);
    void FingerUp(DeviceFinger finger, Vec2 position);
    void FingerPressure(DeviceFinger finger, float pressure);
    /// Ends every touch without a release, as when the window is minimised.
    void CancelFingers();
    void TurnWheel(Vec2 notches);
    void PressKey(Key key, bool control = false);
    void TypeText(std::string_view utf8);

    /// The fingers in the order they went down, including those that lift in this frame.
    std::span<const Touch> Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// Throws `std::out_of_range` beyond `TouchCount()`.
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    bool IsAnyFingerDown() const;

    /// Where the first finger is, or where it or the mouse was last seen.
    Vec2 MousePosition() const { return _mousePosition; }
    /// This frame's wheel notches; y is positive away from the player.
    Vec2 MouseScrollDelta() const { return _scrollDelta; }

    /// With or without Ctrl.
    bool WasKeyPressed(Key key) const;
    bool WasKeyPressedWithControl(Key key) const;
    /// This frame's keys, in the order they went down.
    std::span<const KeyPress> PressedKeys() const { return _pressedKeys; }
    bool WasBackPressed() const { return WasKeyPressed(Key::Escape); }
    /// This frame's typing as UTF-8, with '\b' for Backspace and '\n' for either Enter.
    const std::string& TypedText() const { return _typedText; }

    /// While off, a finger that lands beside another is ignored until it lifts.
    bool MultiTouchEnabled = true;

private:
    /// Applies one raw event, or answers false when it must wait for the next frame.
    using RawEvent = std::function<bool()>;

    void BeginFrame();
    void ForgetLastFrame();
    bool Begin(DeviceFinger finger, Vec2 position);
    bool Continue(DeviceFinger finger, Vec2 position, TouchPhase phase);
    Touch* Find(DeviceFinger finger);
    int FreeFingerId() const;

    std::deque<RawEvent> _queue;
    std::vector<Touch> _touches;
    std::vector<DeviceFinger> _deviceFingers;  // Parallel to _touches.
    Vec2 _mousePosition;
    Vec2 _scrollDelta;
    std::vector<KeyPress> _pressedKeys;
    std::string _typedText;
};

}  // namespace tarnwick
