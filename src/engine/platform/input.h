#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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

enum class Key { Escape, Enter, Backspace };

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
    void PressKey(Key key);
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

    bool WasKeyPressed(Key key) const;
    bool WasBackPressed() const { return WasKeyPressed(Key::Escape); }
    /// This frame's typing as UTF-8, with '\b' for Backspace and '\n' for Enter.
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
    std::vector<Key> _pressedKeys;
    std::string _typedText;
};

}  // namespace tarnwick
